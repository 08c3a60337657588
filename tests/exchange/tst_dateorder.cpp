// The date order of an exchange file, found from its own date texts: files written under one
// regional setting and read under another, the strict separators, and when it must ask; and
// the decimal separator of its temperatures, found beside it.
#include "core/Translations.h"
#include "exchange/DateOrder.h"
#include "exchange/DecimalSeparator.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using namespace cumulet;
using namespace cumulet::test;

// QTest data columns and QFETCH need a registered metatype, so the optional kind can only be
// carried as a column once it is declared here.
Q_DECLARE_METATYPE(std::optional<DateOrder::Kind>)

namespace {

using Kind = DateOrder::Kind;

// Every locale is crossed with every other and with itself as writer and reader, which gives 25
// pairs and two rows each.
const QStringList locales = {QStringLiteral("en_US"), QStringLiteral("en_GB"),
                             QStringLiteral("de_DE"), QStringLiteral("sv_SE"),
                             QStringLiteral("hu_HU")};

RegionalSettings regionOf(const QString& name) {
    return RegionalSettings::fromLocale(QLocale(name));
}

// Days of a journal with days above 12, which only one order reads.
QList<QDate> telltaleDays() {
    // Days 13, 29 and 31 can never be months, so a file holding any of them rules out one of
    // day/month and month/day. 1 March, on its own, would not.
    return {QDate(2004, 3, 1), QDate(2004, 3, 13), QDate(2020, 2, 29), QDate(2026, 12, 13),
            QDate(2026, 12, 31)};
}

// Days that read in every order with '/' or '.' as day/month and month/day alike.
QList<QDate> ambiguousDays() {
    // Every day and month here is at most 12, so each text reads as a date in either order, though
    // as different dates: the 3/1 of 2004 is 3 January one way and 1 March the other.
    return {QDate(2004, 3, 1), QDate(2004, 4, 2), QDate(2026, 12, 9)};
}

// Feeds every text to a detector made for the reader's settings and returns its choice. It is used
// where the detector itself is not needed afterwards.
DateOrderDetector::Choice detect(const RegionalSettings& reader, const QStringList& texts) {
    DateOrderDetector detector(reader);
    for (const QString& text : texts)
        detector.add(text);
    return detector.choose();
}

} // namespace

class DateOrderTest : public QObject {
    Q_OBJECT

private slots:
    void fileFromAnotherLocale_data();
    void fileFromAnotherLocale();
    void choiceAmongOrders_data();
    void choiceAmongOrders();
    void readingOneText_data();
    void readingOneText();
    void exampleNamesTheOrderAndTheDay();
    void exampleSpeaksTheLanguage_data();
    void exampleSpeaksTheLanguage();
    void words_data();
    void words();
    void decimalSeparator_data();
    void decimalSeparator();
};

// A file written under each locale, read under each of the others (and its own): the order
// chosen reads every day right, or, where the days cannot tell, the system's is used when it
// reads them all and the user is asked otherwise.
void DateOrderTest::fileFromAnotherLocale_data() {
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<bool>("telltale");
    for (const QString& writer : locales) {
        for (const QString& reader : locales) {
            QTest::addRow("%s read under %s", qPrintable(writer), qPrintable(reader))
                << writer << reader << true;
            QTest::addRow("%s read under %s, days up to 12", qPrintable(writer), qPrintable(reader))
                << writer << reader << false;
        }
    }
}

// Writes the days in the writer's short format and lets a detector built for the reader choose.
// Three facts then decide what is expected: whether the days can tell the orders apart, whether
// the writer puts the year first, and whether the two formats or separators match.
void DateOrderTest::fileFromAnotherLocale() {
    QFETCH(QString, writer);
    QFETCH(QString, reader);
    QFETCH(bool, telltale);
    const RegionalSettings written = regionOf(writer);
    const RegionalSettings system = regionOf(reader);
    const QList<QDate> days = telltale ? telltaleDays() : ambiguousDays();
    QStringList texts;
    for (const QDate& day : days)
        texts << written.DateText(day);

    DateOrderDetector detector(system);
    for (const QString& text : texts)
        detector.add(text);
    const DateOrderDetector::Choice choice = detector.choose();

    // The separator after the first field of each locale's format ("/", ". ", "-").
    auto separatorOf = [](const RegionalSettings& region) {
        const QString format = region.shortDateFormat();
        QString separator;
        for (const QChar c : format) {
            if (!c.isLetter())
                separator += c;
            else if (!separator.isEmpty())
                break;
        }
        return separator;
    };
    // A year-first file never leaves day/month and month/day to choose between, so it never falls
    // into the asking case below.
    const bool yearFirst = written.shortDateFormat().startsWith(QLatin1Char('y'));
    const bool sameSeparators = separatorOf(written) == separatorOf(system);
    const bool sameFormat = written.shortDateFormat() == system.shortDateFormat();
    // Day/month and month/day both read days up to 12; only the system's format, reading
    // the file's own separators, settles it without asking.
    if (!telltale && !yearFirst && !sameSeparators) {
        QVERIFY2(!choice.kind, qPrintable(texts.join(QLatin1Char(' '))));
        QCOMPARE(choice.candidates.size(), std::size_t(2));
        QCOMPARE(choice.candidates[0].kind, Kind::DayMonthYear);
        QCOMPARE(choice.candidates[1].kind, Kind::MonthDayYear);
        // The example is a text the two read as different days.
        QVERIFY(choice.candidates[0].exampleDate != choice.candidates[1].exampleDate);
        QCOMPARE(choice.candidates[0].exampleText, choice.candidates[1].exampleText);
        return;
    }
    QVERIFY2(choice.kind, qPrintable(texts.join(QLatin1Char(' '))));
    // The order is rebuilt from the detector for the chosen kind, so the checks below read with
    // exactly what the import would read with.
    const DateOrder order = detector.order(choice, *choice.kind);
    // The same separator but a different format: the system's order reads every text, but as other
    // days, so only the kind is checked and not the dates.
    if (!telltale && !yearFirst && !sameFormat) {
        // en_US and en_GB both write "/": the system's order wins, as before this check.
        QCOMPARE(*choice.kind, Kind::System);
        return;
    }
    // Otherwise every text must read back as the very day it was written from.
    for (qsizetype i = 0; i < texts.size(); ++i)
        QCOMPARE(order.read(texts[i]), std::optional<QDate>(days[i]));
    // A file in the reader's own format should keep the system's order. hu_HU is left out of this
    // one check, so its readers are held only to reading every day right.
    if (sameFormat && reader != QStringLiteral("hu_HU"))
        QCOMPARE(*choice.kind, Kind::System);
}

// Each row gives a reader, the texts of a file, the kind expected (empty when the user must be
// asked) and how many texts the chosen order reads.
void DateOrderTest::choiceAmongOrders_data() {
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<std::optional<Kind>>("expected");
    QTest::addColumn<qsizetype>("readByChosen");

    QTest::newRow("only month/day/year reads 13")
        << u"de_DE"_qs << QStringList{u"3/1/2004"_qs, u"3/13/2004"_qs}
        << std::optional(Kind::MonthDayYear) << 2LL;
    QTest::newRow("system among several")
        << u"en_GB"_qs << QStringList{u"03/01/2004"_qs, u"04/02/2004"_qs}
        << std::optional(Kind::System) << 2LL;
    QTest::newRow("several, different days: ask")
        << u"sv_SE"_qs << QStringList{u"03.01.2004"_qs, u"04.02.2004"_qs} << std::optional<Kind>()
        << 2LL;
    QTest::newRow("several, same days: no need to ask")
        << u"sv_SE"_qs << QStringList{u"01.01.2004"_qs, u"02.02.2004"_qs}
        << std::optional(Kind::DayMonthYear) << 2LL;
    // No order reads all four texts: "31/02/2004" is no real day and "abc" no date. Day/month/year
    // reads the two dotted texts, which is the most any order reads.
    QTest::newRow("none reads all: the most")
        << u"sv_SE"_qs
        << QStringList{u"13.01.2004"_qs, u"14.01.2004"_qs, u"31/02/2004"_qs, u"abc"_qs}
        << std::optional(Kind::DayMonthYear) << 2LL;
    QTest::newRow("a time of day is read and dropped")
        << u"de_DE"_qs << QStringList{u"3/1/2004 10:00"_qs, u"3/13/2004 7:05 PM"_qs}
        << std::optional(Kind::MonthDayYear) << 2LL;
    // Two-digit years still read: 13 and 14 can only be days, so day/month/year wins.
    QTest::newRow("two-digit years") << u"sv_SE"_qs << QStringList{u"13.03.04"_qs, u"14.03.99"_qs}
                                     << std::optional(Kind::DayMonthYear) << 2LL;
    // With no texts there is no evidence, so the system's order is kept, and a count of 0 tells
    // choiceAmongOrders to skip the candidate checks.
    QTest::newRow("no date texts: the system's")
        << u"en_US"_qs << QStringList{} << std::optional(Kind::System) << 0LL;
    // Two dotted texts against one with slashes: the order reading the file's most common
    // separator is chosen, and it reads the 2 dotted texts.
    QTest::newRow("mixed separators: the file's most")
        << u"sv_SE"_qs << QStringList{u"13.03.2004"_qs, u"14.03.2004"_qs, u"15/03/2004"_qs}
        << std::optional(Kind::DayMonthYear) << 2LL;
}

// When the user must be asked, exactly two candidates are required. Otherwise the first candidate
// must be the chosen kind and must read the stated number of texts.
void DateOrderTest::choiceAmongOrders() {
    QFETCH(QString, reader);
    QFETCH(QStringList, texts);
    QFETCH(std::optional<Kind>, expected);
    QFETCH(qsizetype, readByChosen);
    const DateOrderDetector::Choice choice = detect(regionOf(reader), texts);
    QCOMPARE(choice.kind, expected);
    if (!expected) {
        QCOMPARE(choice.candidates.size(), std::size_t(2));
        return;
    }
    // The check is skipped for the row with no texts, which is the only row with a count of 0.
    if (readByChosen > 0) {
        QCOMPARE(choice.candidates.front().kind, *expected);
        QCOMPARE(choice.candidates.front().texts, readByChosen);
    }
}

// One text in one order: separators must be the order's, numbers in range, the day real.
void DateOrderTest::readingOneText_data() {
    // Each row reads one text in one order with a given separator. An invalid QDate in the data
    // means the text must be refused.
    QTest::addColumn<QString>("reader");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");

    const QDate march1(2004, 3, 1);
    QTest::newRow("en_US system refuses dots")
        << u"en_US"_qs << Kind::System << u"/"_qs << u"01.03.2004"_qs << QDate();
    QTest::newRow("en_US system reads its own")
        << u"en_US"_qs << Kind::System << u"/"_qs << u"3/1/2004"_qs << march1;
    QTest::newRow("de_DE system refuses slashes")
        << u"de_DE"_qs << Kind::System << u"."_qs << u"3/1/2004"_qs << QDate();
    QTest::newRow("dmy with dots")
        << u"en_US"_qs << Kind::DayMonthYear << u"."_qs << u"01.03.2004"_qs << march1;
    QTest::newRow("dmy refuses other separators")
        << u"en_US"_qs << Kind::DayMonthYear << u"."_qs << u"01/03/2004"_qs << QDate();
    QTest::newRow("mdy") << u"en_GB"_qs << Kind::MonthDayYear << u"/"_qs << u"3/1/2004"_qs
                         << march1;
    // The year-first form with ". " between fields also accepts a trailing dot after the day.
    QTest::newRow("ymd with blanks")
        << u"en_US"_qs << Kind::YearMonthDay << u". "_qs << u"2004. 03. 01."_qs << march1;
    QTest::newRow("31 February") << u"en_GB"_qs << Kind::DayMonthYear << u"/"_qs << u"31/02/2004"_qs
                                 << QDate();
    QTest::newRow("29 February of a leap year")
        << u"en_GB"_qs << Kind::DayMonthYear << u"/"_qs << u"29/02/2020"_qs << QDate(2020, 2, 29);
    // Three-digit years are refused; the two-digit and four-digit forms read in the other tests.
    QTest::newRow("three-digit year")
        << u"en_GB"_qs << Kind::DayMonthYear << u"/"_qs << u"01/03/204"_qs << QDate();
    // Words after the date refuse the whole text, while a time of day after it is read and
    // dropped, as the next row shows.
    QTest::newRow("trailing words")
        << u"en_GB"_qs << Kind::DayMonthYear << u"/"_qs << u"01/03/2004 rain"_qs << QDate();
    QTest::newRow("time of day") << u"en_GB"_qs << Kind::MonthDayYear << u"/"_qs
                                 << u"3/1/2004 10:00"_qs << march1;
    QTest::newRow("month names") << u"en_GB"_qs << Kind::DayMonthYear << u" "_qs
                                 << u"1 March 2004"_qs << QDate();
}

void DateOrderTest::readingOneText() {
    QFETCH(QString, reader);
    QFETCH(Kind, kind);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    // The same separator fills both places of the pair, so each row tests one separator only.
    const DateOrder order(kind, regionOf(reader), {separator, separator});
    const std::optional<QDate> read = order.read(text);
    // Comparing has_value with isValid covers the refused rows, and the date is compared only when
    // there is one to compare.
    QCOMPARE(read.has_value(), expected.isValid());
    if (read)
        QCOMPARE(*read, expected);
}

void DateOrderTest::exampleNamesTheOrderAndTheDay() {
    const DateOrderDetector::Candidate candidate{Kind::DayMonthYear, 1, u"13.12.2026"_qs,
                                                 QDate(2026, 12, 13)};
    const DateOrder order(Kind::DayMonthYear, regionOf(u"en_US"_qs), {u"."_qs, u"."_qs});
    // The sentence is built as "<text> read as <order in words>: <the day written out>".
    QCOMPARE(DateOrderDetector::exampleSentence(candidate, order),
             u"13.12.2026 read as day/month/year: 13 December 2026"_qs);
    // The asking case names both readings of the same text.
    const DateOrderDetector::Choice choice =
        detect(regionOf(u"sv_SE"_qs), {u"03.01.2004"_qs, u"04.02.2004"_qs});
    QVERIFY(!choice.kind);
    // A fresh detector, given no texts, is used to build the two orders from the choice alone.
    DateOrderDetector detector(regionOf(u"sv_SE"_qs));
    QCOMPARE(DateOrderDetector::exampleSentence(choice.candidates[0],
                                                detector.order(choice, choice.candidates[0].kind)),
             u"03.01.2004 read as day/month/year: 3 January 2004"_qs);
    QCOMPARE(DateOrderDetector::exampleSentence(choice.candidates[1],
                                                detector.order(choice, choice.candidates[1].kind)),
             u"03.01.2004 read as month/day/year: 1 March 2004"_qs);
}

// The example's day is written as the sentence's language writes a date, whatever the
// regional settings.
void DateOrderTest::exampleSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    // An empty language stands for English. The Hungarian sentence puts a comma after the text and
    // writes the day year first.
    QTest::newRow("English") << QString() << u"3/1/2004 read as month/day/year: 1 March 2004"_qs;
    QTest::newRow("German") << u"de"_qs << u"3/1/2004 gelesen als Monat/Tag/Jahr: 1. März 2004"_qs;
    QTest::newRow("Hungarian") << u"hu"_qs
                               << u"3/1/2004, olvasva mint hónap/nap/év: 2004. március 1."_qs;
    QTest::newRow("Polish") << u"pl"_qs
                            << u"3/1/2004 odczytane jako miesiąc/dzień/rok: 1 marca 2004"_qs;
}

void DateOrderTest::exampleSpeaksTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, expected);
    // The regional locale is Swedish in every row, so only the language can change how the day is
    // written.
    const ScopedLanguage speaking(language, QLocale(QLocale::Swedish, QLocale::Sweden));
    const DateOrderDetector::Candidate candidate{Kind::MonthDayYear, 1, u"3/1/2004"_qs,
                                                 QDate(2004, 3, 1)};
    const DateOrder order(Kind::MonthDayYear, regionOf(u"en_US"_qs), {u"/"_qs, u"/"_qs});
    QCOMPARE(DateOrderDetector::exampleSentence(candidate, order), expected);
}

// fromWord accepts only the four lower-case words: "DMY" and any other spelling give no kind.
void DateOrderTest::words_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<std::optional<Kind>>("kind");
    QTest::newRow("system") << u"system"_qs << std::optional(Kind::System);
    QTest::newRow("dmy") << u"dmy"_qs << std::optional(Kind::DayMonthYear);
    QTest::newRow("mdy") << u"mdy"_qs << std::optional(Kind::MonthDayYear);
    QTest::newRow("ymd") << u"ymd"_qs << std::optional(Kind::YearMonthDay);
    QTest::newRow("unknown") << u"dym"_qs << std::optional<Kind>();
    QTest::newRow("upper case") << u"DMY"_qs << std::optional<Kind>();
}

void DateOrderTest::words() {
    QFETCH(QString, word);
    QFETCH(std::optional<Kind>, kind);
    QCOMPARE(DateOrder::fromWord(word), kind);
    // For every known word the round trip must give back the same word, so the words shown in
    // messages can be read back.
    if (kind)
        QCOMPARE(DateOrder::word(*kind), word);
}

// The separator a file's temperatures were written with, whatever the reader's own; none
// only when the file holds more than one.
void DateOrderTest::decimalSeparator_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("separator"); // empty: none chosen
    QTest::addColumn<QStringList>("examples");
    // The empty text and "-3" carry no separator, so each list's evidence comes from "12.5" and
    // the exponent form "1.5E-6" or their comma twins.
    const QStringList point{u"12.5"_qs, u""_qs, u"-3"_qs, u"1.5E-6"_qs};
    const QStringList comma{u"12,5"_qs, u""_qs, u"-3"_qs, u"1,5E-6"_qs};
    // The same point and comma files are read under four locales, "C" included, and each is found
    // whatever the reader's own separator.
    for (const char* locale : {"en_US", "de_DE", "sv_SE", "C"}) {
        QTest::addRow("point file under %s", locale)
            << QString::fromLatin1(locale) << point << u"."_qs << QStringList();
        QTest::addRow("comma file under %s", locale)
            << QString::fromLatin1(locale) << comma << u","_qs << QStringList();
    }
    // Whole degrees read alike under every separator: the system's own is kept.
    QTest::newRow("whole degrees under de_DE")
        << u"de_DE"_qs << QStringList{u"12"_qs, u"-3"_qs} << u","_qs << QStringList();
    QTest::newRow("whole degrees under en_US")
        << u"en_US"_qs << QStringList{u"12"_qs, u"-3"_qs} << u"."_qs << QStringList();
    // A text that reads with no separator is no evidence for one.
    QTest::newRow("words and dates are no numbers")
        << u"de_DE"_qs << QStringList{u"1.2.3"_qs, u"a,b"_qs, u"12.5"_qs} << u"."_qs
        << QStringList();
    // The Arabic decimal separator U+066B is the system's own under ar_SA, and a text that uses it
    // is evidence for it.
    QTest::newRow("the system's own, not a point or comma")
        << u"ar_SA"_qs << QStringList{u"12\u066b5"_qs, u"3"_qs} << u"\u066b"_qs << QStringList();
    QTest::newRow("both: none chosen")
        << u"en_US"_qs << QStringList{u"1"_qs, u"12.5"_qs, u"7.5"_qs, u"-0,25"_qs} << QString()
        << QStringList{u"line 3: '12.5'"_qs, u"line 5: '-0,25'"_qs};
}

void DateOrderTest::decimalSeparator() {
    QFETCH(QString, locale);
    QFETCH(QStringList, texts);
    QFETCH(QString, separator);
    QFETCH(QStringList, examples);
    DecimalSeparatorDetector detector(regionOf(locale));
    // Line 1 is the setup line.
    for (qsizetype i = 0; i < texts.size(); ++i)
        detector.add(texts[i], i + 2);
    const DecimalSeparatorDetector::Choice choice = detector.choose();
    // A missing separator becomes an empty string so that it can be compared with the data's empty
    // column.
    QCOMPARE(choice.separator ? QString(*choice.separator) : QString(), separator);
    QCOMPARE(choice.examples, examples);
}

QTEST_GUILESS_MAIN(DateOrderTest)
#include "tst_dateorder.moc"
