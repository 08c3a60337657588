// Text forms of dates and numbers under explicit regional settings, and the catalogue.
#include "core/RegionalSettings.h"
#include "core/WeatherTypes.h"
#include "tests/support/TestSupport.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

using namespace cumulet;
using cumulet::test::settingsFor;

// Each private slot is a test that QTest runs in declaration order. A slot ending in _data fills a
// table, and QTest then runs the slot of the same name once per row, with QFETCH reading the row's
// columns by the names given to addColumn.
class TextFormsTest : public QObject {
    Q_OBJECT
private slots:
    void dateText_data();
    void dateText();
    void dateRoundTrip_data();
    void dateRoundTrip();
    void everyLocaleRoundTrip_data();
    void everyLocaleRoundTrip();
    void parseDate_data();
    void parseDate();
    void parseTypedDate_data();
    void parseTypedDate();
    void floatText_data();
    void floatText();
    void floatTextRoundsAsPrintf();
    void fewerDigits_data();
    void fewerDigits();
    void parseFloat_data();
    void parseFloat();
    void parseFloatReadsAsStrtod();
    void parseInteger_data();
    void parseInteger();
    void catalogue();
    void nameOfText_data();
    void nameOfText();
};

// Each row pairs a locale name and a day with the exact short date text expected. en_US keeps no
// leading zeros, while de_DE and en_GB pad the day and month to two digits.
void TextFormsTest::dateText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    // Two-digit years are widened, so 2004 never comes back as 1904.
    QTest::newRow("en_US") << "en_US" << QDate(2004, 3, 1) << "3/1/2004";
    QTest::newRow("de_DE") << "de_DE" << QDate(2004, 3, 1) << "01.03.2004";
    QTest::newRow("sv_SE") << "sv_SE" << QDate(2004, 3, 1) << "2004-03-01";
    QTest::newRow("en_GB") << "en_GB" << QDate(2004, 3, 1) << "01/03/2004";
    // Under "C" the text is year first with zero padding, so 31 Dec 1999 gives "1999-12-31".
    QTest::newRow("C is ISO") << "C" << QDate(1999, 12, 31) << "1999-12-31";
}

// settingsFor builds the RegionalSettings for a locale name. The comparison is exact, so any extra
// blank or mark in DateText fails the row.
void TextFormsTest::dateText() {
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QCOMPARE(settingsFor(locale).DateText(date), text);
}

// One row per locale name, with the name itself as the row's tag.
void TextFormsTest::dateRoundTrip_data() {
    QTest::addColumn<QString>("locale");
    for (const char* locale : {"C", "en_US", "en_GB", "sv_SE", "de_DE"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

void TextFormsTest::dateRoundTrip() {
    QFETCH(QString, locale);
    const RegionalSettings settings = settingsFor(locale);
    // A stride of 373 days is one common year plus 8 days, so each sample moves to a different day
    // and month. For example, 1900-01-01 steps to 1901-01-09, because 1900 is not a leap year.
    // This gives about 197 samples from 1900 to 2100.
    for (QDate day(1900, 1, 1); day.year() < 2101; day = day.addDays(373)) {
        const std::optional<QDate> back = settings.parseDate(settings.DateText(day));
        QVERIFY2(back.has_value(), qPrintable(settings.DateText(day)));
        QCOMPARE(*back, day);
    }
    // 29 February 2004 is checked directly, because the 373-day walk is not sure to land on a leap
    // day.
    QCOMPARE(*settings.parseDate(settings.DateText(QDate(2004, 2, 29))), QDate(2004, 2, 29));
}

// One row per locale that Qt lists for any language, script and territory. The size check makes a
// Qt build with few locales fail here, rather than run a test that covers almost nothing.
void TextFormsTest::everyLocaleRoundTrip_data() {
    QTest::addColumn<QLocale>("locale");
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(locales.size() > 300);
    QSet<QString> names;
    for (const QLocale& locale : locales) {
        // Some names stand for two scripts (bs_BA, sr_BA): the tag tells them apart.
        QString name = locale.name() + QLatin1Char(' ') + locale.bcp47Name();
        // Appending '+' until the name is unseen keeps each row's tag distinct, so a failure names
        // one locale. For example, a second "xx_YY xx" would become "xx_YY xx+".
        while (names.contains(name))
            name += QLatin1Char('+');
        names.insert(name);
        QTest::newRow(qPrintable(name)) << locale;
    }
}

// Every date text the program writes reads back to its day, with and without a time of day,
// under every regional setting Qt knows: blanks after the separators ("yyyy. MM. dd."),
// suffixes (" г."), right-to-left marks, blanks as separators ("dd/MM yyyy").
void TextFormsTest::everyLocaleRoundTrip() {
    QFETCH(QLocale, locale);
    // fromLocale takes the QLocale object itself, so locales with no plain name for settingsFor
    // are still covered.
    const RegionalSettings settings = RegionalSettings::fromLocale(locale);
    // The days cover a leap day, the first and last days of years, the turn from 1999 to 2000,
    // one- and two-digit days and months, and years 1 and 9999, which QDate accepts at the edges
    // of four-digit years.
    const QDate days[] = {QDate(2024, 2, 29), QDate(2026, 12, 31), QDate(2004, 3, 1),
                          QDate(2000, 1, 1),  QDate(1999, 12, 31), QDate(1900, 1, 10),
                          QDate(1, 1, 1),     QDate(9999, 12, 31), QDate(2026, 12, 15)};
    for (const QDate day : days) {
        const QString text = settings.DateText(day);
        // An empty text reports the locale's short format, so the failing pattern can be seen in
        // the output.
        QVERIFY2(!text.isEmpty(), qPrintable(settings.shortDateFormat()));
        const std::optional<QDate> back = settings.parseDate(text);
        QVERIFY2(back.has_value(), qPrintable(text));
        QCOMPARE(*back, day);
        // Blanks around the text, as an edit box may leave them.
        QCOMPARE(settings.parseDate(QLatin1Char(' ') + text + QLatin1Char(' ')), back);
        // 14:05:09 needs a 12-hour format to read PM back. 00:00:01 sets hour zero. 9:30 has no
        // seconds.
        for (const QTime time : {QTime(14, 5, 9), QTime(0, 0, 1), QTime(9, 30)}) {
            // Building the moment in UTC keeps any local time-zone rule from shifting the time or
            // making it invalid.
            const QDateTime moment(day, time, Qt::UTC);
            const QString timed = settings.dateTimeText(moment);
            const std::optional<QDateTime> read = settings.parseDateTime(timed);
            QVERIFY2(read.has_value(), qPrintable(timed));
            QCOMPARE(*read, moment);
        }
    }
}

// These rows go through parseDateTime, so a date with no time is expected at midnight UTC. An
// invalid QDateTime marks a text that must not parse.
void TextFormsTest::parseDate_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected"); // invalid: must not parse
    const QDateTime none;
    // day builds the midnight UTC value that parseDateTime gives for a text holding only a date.
    auto day = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC); };
    QTest::newRow("us single digits") << "en_US"
                                      << "3/1/2004" << day(2004, 3, 1);
    QTest::newRow("us two digits") << "en_US"
                                   << "03/01/2004" << day(2004, 3, 1);
    QTest::newRow("us with time") << "en_US"
                                  << "3/1/2004 2:05:09 PM"
                                  << QDateTime(QDate(2004, 3, 1), QTime(14, 5, 9), Qt::UTC);
    QTest::newRow("de with time") << "de_DE"
                                  << "01.03.2004 10:30:00"
                                  << QDateTime(QDate(2004, 3, 1), QTime(10, 30), Qt::UTC);
    QTest::newRow("de short") << "de_DE"
                              << "1.3.2004" << day(2004, 3, 1);
    QTest::newRow("sv") << "sv_SE"
                        << "2004-03-01" << day(2004, 3, 1);
    QTest::newRow("blanks around") << "sv_SE"
                                   << "  2004-03-01 " << day(2004, 3, 1);
    QTest::newRow("29 Feb leap") << "en_GB"
                                 << "29/02/2004" << day(2004, 2, 29);
    // 29/02/2005 must be rejected because 2005 is not a leap year, so the parser checks the
    // calendar and not only the range of each field.
    QTest::newRow("29 Feb common") << "en_GB"
                                   << "29/02/2005" << none;
    QTest::newRow("day 32") << "en_GB"
                            << "32/01/2005" << none;
    // Under en_US the order is month/day/year, so 13 lands in the month field and is rejected.
    QTest::newRow("month 13") << "en_US"
                              << "13/1/2005" << none;
    // sv_SE separates with dashes, so the same digits with points do not parse.
    QTest::newRow("wrong order") << "sv_SE"
                                 << "01.03.2004" << none;
    QTest::newRow("trailing text") << "en_US"
                                   << "3/1/2004x" << none;
    QTest::newRow("letters") << "en_US"
                             << "March 1" << none;
    QTest::newRow("empty") << "en_US"
                           << "" << none;
    QTest::newRow("bad time") << "en_US"
                              << "3/1/2004 25:00" << none;
    // A three-digit year is rejected, while the next rows show that two digits are widened. The
    // year field therefore takes two or four digits and nothing in between.
    QTest::newRow("three digit year") << "en_US"
                                      << "3/1/204" << none;
    QTest::newRow("two digit year widened") << "en_US"
                                            << "3/1/04" << day(2004, 3, 1);
    QTest::newRow("two digit year gb") << "en_GB"
                                       << "01/03/04" << day(2004, 3, 1);
    // Only the format's own separators, in its order.
    QTest::newRow("german text under us") << "en_US"
                                          << "01.03.2004" << none;
    QTest::newRow("dashes under us") << "en_US"
                                     << "3-1-2004" << none;
    QTest::newRow("mixed separators") << "en_US"
                                      << "3/1.2004" << none;
    QTest::newRow("slashes under de") << "de_DE"
                                      << "01/03/2004" << none;
    QTest::newRow("dashes under de") << "de_DE"
                                     << "01-03-2004" << none;
    QTest::newRow("dots under sv") << "sv_SE"
                                   << "2004.03.01" << none;
    QTest::newRow("point not in format") << "de_DE"
                                         << "1.3.2004." << none;
    // With no blank between year and time, the year field would run into the hour, so the text is
    // rejected.
    QTest::newRow("time glued to year") << "en_US"
                                        << "3/1/200410:00" << none;
    // A time without seconds is accepted and reads as 10:00:00.
    QTest::newRow("us time no seconds")
        << "en_US"
        << "3/1/2004 10:00" << QDateTime(QDate(2004, 3, 1), QTime(10, 0), Qt::UTC);
    // Blanks after the separators, and a closing point.
    QTest::newRow("hu") << "hu_HU"
                        << "2026. 12. 15." << day(2026, 12, 15);
    // The blanks and the closing point of hu_HU are both optional. These two rows drop one of them
    // each.
    QTest::newRow("hu without blanks") << "hu_HU"
                                       << "2026.12.15." << day(2026, 12, 15);
    QTest::newRow("hu without point") << "hu_HU"
                                      << "2026. 12. 15" << day(2026, 12, 15);
    QTest::newRow("hu with time") << "hu_HU"
                                  << "2026. 12. 15. 10:30:00"
                                  << QDateTime(QDate(2026, 12, 15), QTime(10, 30), Qt::UTC);
    QTest::newRow("hu slashes") << "hu_HU"
                                << "2026/12/15" << none;
    // Day first is the wrong order for hu_HU, even with its own separators.
    QTest::newRow("hu day first") << "hu_HU"
                                  << "15. 12. 2026." << none;
    // sk_SK has blanks after its points but no closing point. Its time may have a one-digit hour,
    // as in 8:05.
    QTest::newRow("sk") << "sk_SK"
                        << "10. 12. 2026" << day(2026, 12, 10);
    QTest::newRow("sk with time") << "sk_SK"
                                  << "10. 12. 2026 8:05"
                                  << QDateTime(QDate(2026, 12, 10), QTime(8, 5), Qt::UTC);
    QTest::newRow("sk with slashes") << "sk_SK"
                                     << "10/12/2026" << none;
    // ko_KR has the same shape as hu_HU, here with a one-digit day.
    QTest::newRow("ko") << "ko_KR"
                        << "2026. 12. 5." << day(2026, 12, 5);
    // A closing word, which may be left out.
    QTest::newRow("bg") << "bg_BG" << QString::fromUtf8("15.12.2026 г.") << day(2026, 12, 15);
    // The closing word may be left out.
    QTest::newRow("bg without word") << "bg_BG"
                                     << "15.12.2026" << day(2026, 12, 15);
    QTest::newRow("bg with time") << "bg_BG" << QString::fromUtf8("15.12.2026 г. 10:30:00")
                                  << QDateTime(QDate(2026, 12, 15), QTime(10, 30), Qt::UTC);
    // Only the locale's own closing word is accepted in that place, not just any word followed by
    // a point.
    QTest::newRow("bg other word") << "bg_BG"
                                   << "15.12.2026 x." << none;
    // Right-to-left marks before the separators may be there or not.
    QTest::newRow("ar") << "ar_SA" << QString::fromUtf8("15\u200f/12\u200f/2026")
                        << day(2026, 12, 15);
    QTest::newRow("ar without marks") << "ar_SA"
                                      << "15/12/2026" << day(2026, 12, 15);
    // Points are not the separator of ar_SA, with or without marks.
    QTest::newRow("ar dots") << "ar_SA"
                             << "15.12.2026" << none;
    // A blank is the separator itself.
    QTest::newRow("kkj") << "kkj_CM"
                         << "15/12 2026" << day(2026, 12, 15);
    // The blank separator of kkj_CM is required, and the slash may not replace it.
    QTest::newRow("kkj without blank") << "kkj_CM"
                                       << "15/122026" << none;
    QTest::newRow("kkj slashes") << "kkj_CM"
                                 << "15/12/2026" << none;
}

// Comparing has_value with isValid lets one column cover both texts that parse and texts that must
// fail. The value is compared only when one was read.
void TextFormsTest::parseDate() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    const std::optional<QDateTime> parsed = settingsFor(locale).parseDateTime(text);
    QCOMPARE(parsed.has_value(), expected.isValid());
    if (parsed)
        QCOMPARE(*parsed, expected);
}

// parseTypedDate takes a date only. It accepts the locale's own order, and also year-month-day
// with dashes under every locale tested, with or without leading zeros. It rejects a time of day,
// a short ISO year, another locale's order and unfinished input.
void TextFormsTest::parseTypedDate_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected"); // invalid: must not parse
    const QDate none;
    const QDate june(2014, 6, 15);
    QTest::newRow("en_US") << "en_US"
                           << "6/15/2014" << june;
    QTest::newRow("en_US leading zeros") << "en_US"
                                         << "06/15/2014" << june;
    // en_US also reads ISO year-month-day, even though its own order is month first.
    QTest::newRow("en_US ISO") << "en_US"
                               << "2014-06-15" << june;
    QTest::newRow("en_US ISO without zeros") << "en_US"
                                             << "2014-6-5" << QDate(2014, 6, 5);
    QTest::newRow("de_DE") << "de_DE"
                           << "15.6.2014" << june;
    QTest::newRow("de_DE ISO") << "de_DE"
                               << "2014-06-15" << june;
    QTest::newRow("hu_HU") << "hu_HU"
                           << "2014. 06. 15." << june;
    QTest::newRow("hu_HU without blanks") << "hu_HU"
                                          << "2014.6.15" << june;
    QTest::newRow("C") << "C"
                       << "2014-06-15" << june;
    QTest::newRow("blanks around") << "de_DE"
                                   << " 15.06.2014 " << june;
    QTest::newRow("29 February, common year") << "en_US"
                                              << "2/29/2023" << none;
    QTest::newRow("ISO 30 February") << "de_DE"
                                     << "2024-02-30" << none;
    // In the dashed ISO form the year must have four digits. "14-06-15" is not widened the way a
    // two-digit year is in the locale's own form.
    QTest::newRow("ISO with a short year") << "en_US"
                                           << "14-06-15" << none;
    // Unlike parseDateTime, parseTypedDate rejects a trailing time of day.
    QTest::newRow("a time of day") << "en_US"
                                   << "6/15/2014 10:00" << none;
    QTest::newRow("another setting's order") << "en_US"
                                             << "15.06.2014" << none;
    QTest::newRow("unfinished") << "en_US"
                                << "6/15" << none;
    QTest::newRow("empty") << "en_US"
                           << "" << none;
}

// The same valid-or-nothing check as parseDate, applied to parseTypedDate.
void TextFormsTest::parseTypedDate() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    const std::optional<QDate> parsed = settingsFor(locale).parseTypedDate(text);
    QCOMPARE(parsed.has_value(), expected.isValid());
    if (parsed)
        QCOMPARE(*parsed, expected);
}

// floatText gives at most 15 significant digits and drops trailing zeros. It switches to an
// exponent form below 1e-5 or from 1e15 upward, written with a capital E, no plus sign and no
// padding. It uses the locale's decimal separator in both forms.
void TextFormsTest::floatText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("twelve and a half") << "en_US" << 12.5 << "12.5";
    QTest::newRow("comma separator") << "de_DE" << 12.5 << "12,5";
    QTest::newRow("minus three") << "sv_SE" << -3.0 << "-3";
    QTest::newRow("zero") << "en_US" << 0.0 << "0";
    QTest::newRow("15 significant digits") << "en_US" << 1.0 / 3.0 << "0.333333333333333";
    // 0.1 + 0.2 is 0.30000000000000004 as a double. At 15 digits this is 0.300000000000000, and
    // dropping the zeros leaves "0.3".
    QTest::newRow("rounding drops zeros") << "en_US" << 0.1 + 0.2 << "0.3";
    QTest::newRow("long negative") << "en_US" << -12.3456789012 << "-12.3456789012";
    QTest::newRow("1e-5 is plain") << "en_US" << 0.00001 << "0.00001";
    QTest::newRow("below 1e-5") << "en_US" << 0.0000015 << "1.5E-6";
    QTest::newRow("below 1e-5 comma") << "de_DE" << -0.0000015 << "-1,5E-6";
    QTest::newRow("below 10^15") << "en_US" << 999999999999999.0 << "999999999999999";
    QTest::newRow("10^15") << "en_US" << 1e15 << "1E15";
    QTest::newRow("large") << "en_US" << 1.25e20 << "1.25E20";
    // 999999999999999.9 rounds at 15 digits to 1.00000000000000E15. The form is chosen after
    // rounding, so exponent 15 gives "1E15".
    QTest::newRow("rounds up to 10^15") << "en_US" << 999999999999999.9 << "1E15";
}

// The text must match exactly, separator and exponent form included.
void TextFormsTest::floatText() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(settingsFor(locale).floatText(value), text);
}

// The general format with fewer significant digits, and its exponent form, for values that
// must fit a narrower place.
void TextFormsTest::fewerDigits_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("general");
    QTest::addColumn<QString>("exponent");
    // At 6 digits, 123456789012 rounds to 1.23457 with exponent 11. Because 11 is at least 6, the
    // general form also switches to the exponent form. The limit follows the digit count rather
    // than 15.
    QTest::newRow("rounded, exponent from 10^digits")
        << "en_US" << 123456789012.0 << 6 << "1.23457E11"
        << "1.23457E11";
    // 123456 has exponent 5, which is below 6, so it stays plain. exponentText always uses the
    // exponent form.
    QTest::newRow("plain below 10^digits") << "en_US" << 123456.0 << 6 << "123456"
                                           << "1.23456E5";
    // 0.000099999 has exponent -5, which is not below -5, so the general form stays plain.
    QTest::newRow("small values stay plain from 1e-5")
        << "en_US" << 0.000099999 << 5 << "0.000099999"
        << "9.9999E-5";
    // -9.99 at 2 digits rounds to -10.0. The carry raises the exponent to 1, and dropping the
    // trailing zeros gives "-1E1".
    QTest::newRow("rounding carries") << "de_DE" << -9.99 << 2 << "-10"
                                      << "-1E1";
    QTest::newRow("comma separator") << "de_DE" << 1.26 << 2 << "1,3"
                                     << "1,3E0";
    // A digit count of 0 still gives one digit, so 7.5 rounds to 8.
    QTest::newRow("one digit at least") << "en_US" << 7.5 << 0 << "8"
                                        << "8E0";
    // At 15 digits, floatText gives the same text as its one-argument form.
    QTest::newRow("15 digits is the usual form") << "en_US" << 12.5 << 15 << "12.5"
                                                 << "1.25E1";
}

void TextFormsTest::fewerDigits() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, general);
    QFETCH(QString, exponent);
    const RegionalSettings settings = settingsFor(locale);
    QCOMPARE(settings.floatText(value, digits), general);
    QCOMPARE(settings.exponentText(value, digits), exponent);
    // Either text reads back as the value rounded to those digits.
    QCOMPARE(settings.parseFloat(exponent), settings.parseFloat(general));
}

// The text form against printf's own rounding to 15 significant digits, over the values a
// journal holds (tenths and hundredths of a degree) and random doubles of every magnitude:
// the shortest digits are taken only where they are those same digits.
void TextFormsTest::floatTextRoundsAsPrintf() {
    // Every value is written under en_US, so the reference text with a point can be compared
    // directly.
    const RegionalSettings settings = settingsFor(QStringLiteral("en_US"));
    // expected builds the reference text. "%.14e" rounds to 15 significant digits, and the
    // exponent is read after the 'e', so it is the exponent after rounding. For example, 1/3 gives
    // "3.33333333333333e-01". With exponent -1 it is printed again in fixed form with 14 - (-1) =
    // 15 decimals, giving "0.333333333333333". Outside -5 to 14, the trimmed mantissa is joined to
    // 'E' and the plain exponent.
    const auto expected = [](double value) {
        char scientific[64];
        std::snprintf(scientific, sizeof scientific, "%.14e", value);
        const QString text = QString::fromLatin1(scientific);
        const qsizetype e = text.indexOf(QLatin1Char('e'));
        const int exponent = text.mid(e + 1).toInt();
        // Zeros are stripped only when a point is present, so an integer such as "100" keeps its
        // zeros.
        const auto trimmed = [](QString digits) {
            if (digits.contains(QLatin1Char('.'))) {
                while (digits.endsWith(QLatin1Char('0')))
                    digits.chop(1);
                if (digits.endsWith(QLatin1Char('.')))
                    digits.chop(1);
            }
            return digits;
        };
        if (exponent < -5 || exponent >= 15)
            return trimmed(text.left(e)) + QLatin1Char('E') + QString::number(exponent);
        char fixed[400];
        // The number of decimals makes 15 significant digits in all. Exponent 2 gives 12 decimals,
        // and exponent 14 gives none through std::max.
        std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, 14 - exponent), value);
        return trimmed(QString::fromLatin1(fixed));
    };
    // These values sit on the limits of the forms and of double: sums that are not exact, values
    // just under 1e-5 and just under or over 1e15 after rounding, the smallest subnormal, the
    // largest double, and 1e23, which double cannot hold exactly.
    QList<double> values = {0.1 + 0.2,
                            1.0 / 3.0,
                            2.0 / 3.0,
                            9.9999999999999995e-6,
                            0.000009999999999999999,
                            999999999999999.4,
                            999999999999999.6,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(),
                            123456789012345.67,
                            1e22,
                            1e23};
    // Each k gives tenths and hundredths by division and by multiplication, because k / 10.0 and k
    // * 0.1 can differ in the last bit. k * 0.01 + 0.005 gives values near a half-way point in the
    // third decimal.
    for (int k = -1000; k <= 1000; ++k)
        values << k / 10.0 << k / 100.0 << k * 0.1 << k * 0.01 + 0.005;
    // The seed is fixed, so every run checks the same values.
    QRandomGenerator random(20261216);
    for (int i = 0; i < 20000; ++i) {
        quint64 bits = random.generate64();
        double value = 0;
        // Random 64-bit patterns read as doubles cover every exponent, subnormals included.
        // Patterns that give NaN or infinity are left out by isfinite.
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value))
            values << value;
        // generateDouble gives a value in [0, 1), and bounded(-8, 18) gives a power from -8 to 17,
        // since its upper bound is excluded.
        values << random.generateDouble() * std::pow(10.0, random.bounded(-8, 18));
    }
    for (const double value : values) {
        // Zero is skipped in this loop, so only nonzero values are compared with the printf text.
        if (value == 0)
            continue;
        QCOMPARE(settings.floatText(value), expected(value));
        // The negated value is checked too, so the sign is written the way printf writes it.
        QCOMPARE(settings.floatText(-value), expected(-value));
    }
}

// parseFloat accepts only the locale's decimal separator and at most one leading sign. It takes an
// exponent with E or e, lets the separator lead or trail, and allows blanks around the number. It
// rejects grouping, a dangling exponent and a value too large for a double.
void TextFormsTest::parseFloat_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("point") << "en_US"
                           << "12.5" << true << 12.5;
    QTest::newRow("comma") << "de_DE"
                           << "12,5" << true << 12.5;
    // Under de_DE the point is neither the decimal separator nor read as grouping, so "12.5"
    // fails.
    QTest::newRow("point under comma locale") << "de_DE"
                                              << "12.5" << false << 0.0;
    QTest::newRow("sign") << "en_US"
                          << "+3" << true << 3.0;
    QTest::newRow("minus") << "en_US"
                           << "-3" << true << -3.0;
    QTest::newRow("exponent") << "en_US"
                              << "1.5E-6" << true << 1.5e-6;
    QTest::newRow("exponent lower") << "en_US"
                                    << "2e3" << true << 2000.0;
    QTest::newRow("leading separator") << "en_US"
                                       << ".5" << true << 0.5;
    QTest::newRow("trailing separator") << "en_US"
                                        << "5." << true << 5.0;
    QTest::newRow("blanks") << "en_US"
                            << " 7 " << true << 7.0;
    QTest::newRow("dangling exponent") << "en_US"
                                       << "1E" << false << 0.0;
    QTest::newRow("only sign") << "en_US"
                               << "-" << false << 0.0;
    QTest::newRow("two signs") << "en_US"
                               << "+-1" << false << 0.0;
    QTest::newRow("thousands") << "en_US"
                               << "1,000" << false << 0.0;
    // 1E999 is beyond the largest double and is rejected rather than read as infinity.
    QTest::newRow("overflow") << "en_US"
                              << "1E999" << false << 0.0;
    QTest::newRow("letters") << "en_US"
                             << "warm" << false << 0.0;
}

// The value is compared only when the row expects a number.
void TextFormsTest::parseFloat() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const std::optional<double> parsed = settingsFor(locale).parseFloat(text);
    QCOMPARE(parsed.has_value(), ok);
    if (ok)
        QCOMPARE(*parsed, value);
}

// Every decimal text reads as the C library's correctly rounded reading of it: short ones
// (the temperatures a journal holds) and long ones, under a point and a comma locale.
void TextFormsTest::parseFloatReadsAsStrtod() {
    const RegionalSettings point = settingsFor(QStringLiteral("en_US"));
    const RegionalSettings comma = settingsFor(QStringLiteral("de_DE"));
    // -0 checks the sign of zero. Texts longer than 15 or 17 digits, and one with many leading
    // zeros, need correct rounding over every digit and not only the first few.
    QStringList texts = {u"0"_qs,
                         u"-0"_qs,
                         u"0.1"_qs,
                         u"-12.34"_qs,
                         u"999999999999999"_qs,
                         u"9999999999999999"_qs,
                         u"0.000000000000001"_qs,
                         u"123456789.012345"_qs,
                         u"1234567890.12345678"_qs,
                         u"000000000000000000012.5"_qs,
                         u"-4444444444444444444441"_qs,
                         u"98765432109876543210987654321.5"_qs};
    // QString::number does not depend on the locale. It always writes a point and no grouping, so
    // these texts cover every tenth and hundredth from -20 to 20.
    for (int k = -2000; k <= 2000; ++k)
        texts << QString::number(k / 100.0, 'f', 2) << QString::number(k / 10.0, 'f', 1);
    QRandomGenerator random(1216);
    for (int i = 0; i < 20000; ++i) {
        // Each text has 1 to 18 digits and a minus sign half the time. The point goes in at size
        // minus 0 to digits-1, so it may close the text ("123.") but always comes after the first
        // digit. For example, "-4821" with an offset of 2 becomes "-48.21".
        const int digits = random.bounded(1, 19);
        QString text = random.bounded(2) ? u"-"_qs : QString();
        for (int d = 0; d < digits; ++d)
            text += QLatin1Char(static_cast<char>('0' + random.bounded(10)));
        text.insert(text.size() - random.bounded(0, digits), QLatin1Char('.'));
        texts << text;
    }
    for (const QString& text : texts) {
        const double expected = std::strtod(text.toLatin1().constData(), nullptr);
        const std::optional<double> read = point.parseFloat(text);
        QVERIFY2(read, qPrintable(text));
        // Zero and minus zero compare equal with ==, so the sign bit is compared separately.
        QCOMPARE(std::signbit(*read), std::signbit(expected));
        // The check uses an exact ==, because QCOMPARE on doubles compares with a tolerance and
        // would let a one-bit difference pass.
        QVERIFY2(*read == expected, qPrintable(text));
        QString local = text;
        // The same digits with a comma must give the very same double under de_DE.
        local.replace(QLatin1Char('.'), QLatin1Char(','));
        QVERIFY2(comma.parseFloat(local) == expected, qPrintable(local));
    }
}

// The bounds -32768 and 32767 are both accepted, and the values one past each end are rejected. A
// decimal point, empty input and a value past 64 bits are rejected too.
void TextFormsTest::parseInteger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("value");
    QTest::newRow("plain") << "12" << true << qint64(12);
    QTest::newRow("negative") << "-32768" << true << qint64(-32768);
    QTest::newRow("upper bound") << "32767" << true << qint64(32767);
    QTest::newRow("above") << "32768" << false << qint64(0);
    QTest::newRow("below") << "-32769" << false << qint64(0);
    QTest::newRow("decimal") << "1.0" << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("huge") << "99999999999999999999999" << false << qint64(0);
}

void TextFormsTest::parseInteger() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qint64, value);
    // parseInteger is static and takes its bounds from the caller. It uses no regional settings.
    const std::optional<qint64> parsed = RegionalSettings::parseInteger(text, -32768, 32767);
    QCOMPARE(parsed.has_value(), ok);
    if (ok)
        QCOMPARE(*parsed, value);
}

// The drop-down list has a blank first entry followed by 12 names. find returns null for code 13,
// and name gives an empty text for codes 0 and -1.
void TextFormsTest::catalogue() {
    const QStringList items = WeatherTypes::dropDownItems();
    QCOMPARE(items.size(), 13);
    QCOMPARE(items.first(), QStringLiteral(" "));
    QCOMPARE(items.at(3), QStringLiteral("Mostly sunny"));
    QCOMPARE(items.last(), QStringLiteral("Defense fog"));
    QCOMPARE(WeatherTypes::find(4)->caption, QStringLiteral("P Cloudy"));
    QCOMPARE(WeatherTypes::find(12)->picture, QStringLiteral("PicDefenseFog"));
    QCOMPARE(WeatherTypes::colorName(1), QStringLiteral("#fbea8c"));
    QCOMPARE(WeatherTypes::colorName(9), QStringLiteral("#000000"));
    QVERIFY(WeatherTypes::find(13) == nullptr);
    QVERIFY(WeatherTypes::name(0).isEmpty());
    QVERIFY(WeatherTypes::name(-1).isEmpty());
    // Every code from 1 to 12 has a resource path under the Qt resource prefix ":/weather/".
    for (int code = 1; code <= 12; ++code)
        QVERIFY(WeatherTypes::find(code)->resource.startsWith(QStringLiteral(":/weather/")));
}

// The text must be a plain decimal code. "01" and "-1" are not found, and neither is 13. "0" is
// found and gives the empty name.
void TextFormsTest::nameOfText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << "0" << true << "";
    QTest::newRow("1") << "1" << true << "Sunny";
    QTest::newRow("12") << "12" << true << "Defense fog";
    QTest::newRow("13") << "13" << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("leading zero") << "01" << false << "";
    QTest::newRow("negative") << "-1" << false << "";
}

// The name is compared only when the text is expected to be found.
void TextFormsTest::nameOfText() {
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(QString, name);
    const std::optional<QString> result = WeatherTypes::nameOfText(text);
    QCOMPARE(result.has_value(), found);
    if (found)
        QCOMPARE(*result, name);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication with no GUI. The moc file is included
// here because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TextFormsTest)
#include "tst_textforms.moc"
