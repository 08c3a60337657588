#pragma once

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

namespace cumulet {

// The short date format, long time format and decimal separator that shape every
// date and number text of the program. Read once from the system; tests make their own.
class RegionalSettings {
public:
    // Settings of a locale. A two-digit year in its short date format is widened to four
    // digits, and the C locale (no regional convention at all) uses ISO dates.
    static RegionalSettings fromLocale(const QLocale& locale);
    static RegionalSettings fromFormats(QString shortDateFormat, QChar decimalSeparator,
                                        QString longTimeFormat = QStringLiteral("HH:mm:ss"));

    // The settings every text form of the program uses: the system's, unless
    // setCurrent() replaced them.
    static const RegionalSettings& current();
    static void setCurrent(const RegionalSettings& settings);

    const QString& shortDateFormat() const { return m_shortDateFormat; }
    const QString& longTimeFormat() const { return m_longTimeFormat; }
    QChar decimalSeparator() const { return m_decimalSeparator; }

    // A date in the short date format: the DateText.
    QString DateText(QDate date) const;
    // A date and time: the DateText, then the time after a blank unless it is midnight.
    QString dateTimeText(const QDateTime& dateTime) const;
    // A date in the short date format, optionally followed by blanks and a time of day
    // ("14:05", "2:05:09 PM"). The text must have the format's order and separators: day and
    // month may have one or two digits, a two-digit year is read in the century window around
    // today, blanks and right-to-left marks around a separator are optional, and so is a
    // text the format puts before the first or after the last number (" г.", a final ".").
    // Nothing is returned for any other text.
    std::optional<QDateTime> parseDateTime(const QString& text) const;
    // As parseDateTime, the calendar day only.
    std::optional<QDate> parseDate(const QString& text) const;
    // A day as a person types it into a date box: in the short date format (read as
    // parseDate reads it, without a time of day) or in ISO form, yyyy-MM-dd, both with or
    // without leading zeros. Blanks around the text are dropped; nothing for any other text.
    std::optional<QDate> parseTypedDate(const QString& text) const;

    // General number format: at most 15 significant digits, no trailing zeros, the decimal
    // separator only when needed; exponent form ("1E15", "-1.5E-6") below 0.00001 or from 10^15.
    QString floatText(double value) const;
    // The same format with fewer significant digits (at least one), the exponent form from
    // 10^significantDigits: the text of a value that has to fit a narrower place.
    QString floatText(double value, int significantDigits) const;
    // The exponent form of that format whatever the magnitude ("9.9999E-5", "1.5E0").
    QString exponentText(double value, int significantDigits) const;
    // Optional sign, digits with the decimal separator, optional exponent; blanks around allowed.
    std::optional<double> parseFloat(QStringView text) const;
    // The same settings with another decimal separator: those a file's numbers were written
    // under when only their separator differs from these.
    RegionalSettings withDecimalSeparator(QChar separator) const;

    // Decimal integer text.
    static QString integerText(qint64 value) { return QString::number(value); }
    // Optional sign and decimal digits; nothing outside [minimum, maximum].
    static std::optional<qint64> parseInteger(const QString& text, qint64 minimum, qint64 maximum);

private:
    RegionalSettings() = default;
    void analyseDateFormat();
    void checkTimeFormat();
    // Reads the date at pos and moves pos past it (and past the format's closing text).
    std::optional<QDate> readDate(const QString& text, qsizetype& pos) const;
    // The general number format with 1 to 15 significant digits (in exponent form when
    // asked), without the quick way of hundredths.
    QString generalText(double value, int digits, bool exponentForm) const;

    QString m_shortDateFormat;
    QString m_longTimeFormat;
    QChar m_decimalSeparator = QLatin1Char('.');
    // The short date format as day, month and year fields ('d', 'M', 'y' with their width)
    // and the literal texts between them (field 0), when it has no other kind of field; empty
    // otherwise. Dates are then written and read without QLocale, which is too slow for a
    // lookup per day of a century and too lenient about separators.
    struct DatePart {
        char field = 0;
        int width = 0;
        QString literal;
        // Of a literal: its characters that a text must have (not blanks or direction
        // marks), and whether it has a blank.
        QString visible;
        bool hasBlank = false;
    };
    std::vector<DatePart> m_dateParts;
};

} // namespace cumulet
