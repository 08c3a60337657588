#include "RegionalSettings.h"

#include <QByteArray>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace cumulet {

namespace {

RegionalSettings& currentSettings() {
    static RegionalSettings settings = RegionalSettings::fromLocale(QLocale::system());
    return settings;
}

QString widenYear(QString format) {
    // "M/d/yy" would store 1 March 2004 as "3/1/04" and read it back as 1904.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

QString withoutTimeZone(QString format) {
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Reads a run of decimal digits at pos; returns the number of digits read.
int readNumber(const QString& text, qsizetype& pos, int& value) {
    int digits = 0;
    value = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        if (digits >= 9)
            return 0;
        value = value * 10 + (text[pos].unicode() - '0');
        ++pos;
        ++digits;
    }
    return digits;
}

int expandTwoDigitYear(int year) {
    // Within fifty years of the current year, either way.
    const int now = QDate::currentDate().year();
    int century = now - now % 100;
    int result = century + year;
    if (result > now + 50)
        result -= 100;
    else if (result <= now - 50)
        result += 100;
    return result;
}

std::optional<QTime> parseTime(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*([AaPp][Mm])?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    const int second = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    const QString ampm = match.captured(4).toUpper();
    if (!ampm.isEmpty()) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        hour = hour % 12 + (ampm == QStringLiteral("PM") ? 12 : 0);
    }
    const QTime time(hour, minute, second);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

} // namespace

RegionalSettings RegionalSettings::fromLocale(const QLocale& locale) {
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    if (locale.language() == QLocale::C)
        dateFormat = QStringLiteral("yyyy-MM-dd");
    QString separator = locale.decimalPoint();
    return fromFormats(dateFormat, separator.isEmpty() ? QLatin1Char('.') : separator.at(0),
                       withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

RegionalSettings RegionalSettings::fromFormats(QString shortDateFormat, QChar decimalSeparator,
                                               QString longTimeFormat) {
    RegionalSettings settings;
    settings.m_shortDateFormat = widenYear(std::move(shortDateFormat));
    settings.m_decimalSeparator = decimalSeparator;
    settings.m_longTimeFormat = std::move(longTimeFormat);
    settings.analyseDateFormat();
    return settings;
}

const RegionalSettings& RegionalSettings::current() {
    return currentSettings();
}

void RegionalSettings::setCurrent(const RegionalSettings& settings) {
    currentSettings() = settings;
}

void RegionalSettings::analyseDateFormat() {
    int order = 0;
    m_numericDate = !m_shortDateFormat.contains(QStringLiteral("MMM"));
    QChar previous;
    for (QChar c : m_shortDateFormat) {
        if (c != previous) {
            if (c == QLatin1Char('d'))
                m_dayPos = order++;
            else if (c == QLatin1Char('M'))
                m_monthPos = order++;
            else if (c == QLatin1Char('y'))
                m_yearPos = order++;
        }
        previous = c;
    }
    if (order != 3)
        m_numericDate = false;

    m_dateParts.clear();
    if (!m_numericDate)
        return;
    for (qsizetype i = 0; i < m_shortDateFormat.size();) {
        const QChar c = m_shortDateFormat[i];
        qsizetype run = 1;
        while (i + run < m_shortDateFormat.size() && m_shortDateFormat[i + run] == c)
            ++run;
        const char field = c == QLatin1Char('d')   ? 'd'
                           : c == QLatin1Char('M') ? 'M'
                           : c == QLatin1Char('y') ? 'y'
                                                   : 0;
        const bool known = (field == 'd' || field == 'M') ? run <= 2 : field == 'y' && run == 4;
        if (field != 0 && known) {
            m_dateParts.push_back({field, static_cast<int>(run), QChar()});
        } else if (field == 0 && !c.isLetter() && c != QLatin1Char('\'')) {
            for (qsizetype k = 0; k < run; ++k)
                m_dateParts.push_back({0, 0, c});
        } else {
            m_dateParts.clear(); // a field QLocale has to write
            return;
        }
        i += run;
    }
}

QString RegionalSettings::DateText(QDate date) const {
    if (!date.isValid())
        return QString();
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (m_dateParts.empty() || year < 1 || year > 9999)
        return QLocale::c().toString(date, m_shortDateFormat);
    QString text;
    text.reserve(12);
    auto number = [&text](int value, int width) {
        char digits[4];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0 && count < 4);
        for (int pad = count; pad < width; ++pad)
            text += QLatin1Char('0');
        while (count > 0)
            text += QLatin1Char(digits[--count]);
    };
    for (const DatePart& part : m_dateParts) {
        switch (part.field) {
        case 'd':
            number(day, part.width);
            break;
        case 'M':
            number(month, part.width);
            break;
        case 'y':
            number(year, 4);
            break;
        default:
            text += part.separator;
            break;
        }
    }
    return text;
}

QString RegionalSettings::dateTimeText(const QDateTime& dateTime) const {
    if (!dateTime.isValid())
        return QString();
    QString text = DateText(dateTime.date());
    if (dateTime.time() != QTime(0, 0))
        text += QLatin1Char(' ') + QLocale::c().toString(dateTime.time(), m_longTimeFormat);
    return text;
}

std::optional<QDateTime> RegionalSettings::parseDateTime(const QString& input) const {
    const QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;

    QString datePart = text;
    QString timePart;
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (m_numericDate && blank > 0) {
        datePart = text.left(blank);
        timePart = text.mid(blank + 1).trimmed();
    }

    QDate date;
    if (m_numericDate) {
        // Three numbers in the format's order, separated by the format's separators.
        int numbers[3] = {0, 0, 0};
        int digits[3] = {0, 0, 0};
        qsizetype pos = 0;
        for (int i = 0; i < 3; ++i) {
            digits[i] = readNumber(datePart, pos, numbers[i]);
            if (digits[i] == 0)
                return std::nullopt;
            if (i < 2) {
                if (pos >= datePart.size() || isDigit(datePart[pos]) || datePart[pos].isLetter())
                    return std::nullopt;
                ++pos;
            }
        }
        // A trailing separator (as in "1.3.2004.") is tolerated, nothing else.
        if (pos < datePart.size() && !(pos + 1 == datePart.size() && datePart[pos].isPunct()))
            return std::nullopt;
        if (digits[m_dayPos] > 2 || digits[m_monthPos] > 2 || digits[m_yearPos] > 4 ||
            digits[m_yearPos] == 3)
            return std::nullopt;
        int year = numbers[m_yearPos];
        if (digits[m_yearPos] <= 2)
            year = expandTwoDigitYear(year);
        date = QDate(year, numbers[m_monthPos], numbers[m_dayPos]);
    } else {
        date = QLocale::c().toDate(datePart, m_shortDateFormat);
    }
    if (!date.isValid())
        return std::nullopt;

    QTime time(0, 0);
    if (!timePart.isEmpty()) {
        const std::optional<QTime> parsed = parseTime(timePart);
        if (!parsed)
            return std::nullopt;
        time = *parsed;
    }
    return QDateTime(date, time, Qt::UTC);
}

std::optional<QDate> RegionalSettings::parseDate(const QString& text) const {
    const std::optional<QDateTime> dateTime = parseDateTime(text);
    if (!dateTime)
        return std::nullopt;
    return dateTime->date();
}

QString RegionalSettings::floatText(double value) const {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");

    // Round to 15 significant digits first; the exponent is that of the rounded value.
    // to_chars rounds exactly as printf does, at a fraction of its cost.
    char scientific[64];
    const std::to_chars_result rounded = std::to_chars(scientific, scientific + sizeof scientific,
                                                       value, std::chars_format::scientific, 14);
    *rounded.ptr = '\0';
    const char* e = std::strchr(scientific, 'e');
    const int exponent = std::atoi(e + 1);

    // Trailing zeros of the fraction, and a point left alone, are dropped.
    auto trimmed = [](const char* begin, const char* end) {
        if (std::find(begin, end, '.') != end) {
            while (end[-1] == '0')
                --end;
            if (end[-1] == '.')
                --end;
        }
        return QString::fromLatin1(begin, end - begin);
    };
    QString text;
    if (exponent < -5 || exponent >= 15) {
        text = trimmed(scientific, e) + QLatin1Char('E') + QString::number(exponent);
    } else {
        char fixed[64];
        const std::to_chars_result written =
            std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed,
                          std::max(0, 14 - exponent));
        text = trimmed(fixed, written.ptr);
    }
    if (m_decimalSeparator != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), m_decimalSeparator);
    return text;
}

std::optional<double> RegionalSettings::parseFloat(const QString& input) const {
    const QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    QByteArray latin;
    latin.reserve(text.size());
    qsizetype i = 0;
    if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))
        latin.append(static_cast<char>(text[i++].unicode()));
    int mantissaDigits = 0;
    while (i < text.size() && isDigit(text[i])) {
        latin.append(static_cast<char>(text[i++].unicode()));
        ++mantissaDigits;
    }
    if (i < text.size() && text[i] == m_decimalSeparator) {
        latin.append('.');
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            latin.append(static_cast<char>(text[i++].unicode()));
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        latin.append('e');
        ++i;
        if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            latin.append(static_cast<char>(text[i++].unicode()));
        int exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) {
            latin.append(static_cast<char>(text[i++].unicode()));
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    bool ok = false;
    const double value = latin.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> RegionalSettings::parseInteger(const QString& input, qint64 minimum,
                                                     qint64 maximum) {
    const QString text = input.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i].unicode() - '0');
        if (value > (qint64(1) << 40))
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

} // namespace cumulet
