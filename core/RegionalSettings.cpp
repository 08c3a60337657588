#include "core/RegionalSettings.h"

#include <QVarLengthArray>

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

// Left-to-right and right-to-left marks: invisible, written around separators by some
// settings (Arabic), and dropped or added by editors and other programs.
bool isDirectionMark(QChar c) {
    return c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C);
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
    settings.checkTimeFormat();
    return settings;
}

const RegionalSettings& RegionalSettings::current() {
    return currentSettings();
}

void RegionalSettings::setCurrent(const RegionalSettings& settings) {
    currentSettings() = settings;
}

void RegionalSettings::analyseDateFormat() {
    m_dateParts.clear();
    auto addLiteral = [this](const QString& text) {
        if (text.isEmpty())
            return;
        if (!m_dateParts.empty() && m_dateParts.back().field == 0)
            m_dateParts.back().literal += text;
        else
            m_dateParts.push_back({0, 0, text, {}, false});
    };
    int days = 0;
    int months = 0;
    int years = 0;
    const QString& format = m_shortDateFormat;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            // Quoted text is written as it stands; two quotes stand for one.
            QString quoted;
            qsizetype k = i + 1;
            if (k < format.size() && format[k] == QLatin1Char('\'')) {
                addLiteral(QStringLiteral("'"));
                i = k + 1;
                continue;
            }
            for (; k < format.size(); ++k) {
                if (format[k] == QLatin1Char('\'')) {
                    if (k + 1 < format.size() && format[k + 1] == QLatin1Char('\'')) {
                        quoted += QLatin1Char('\'');
                        ++k;
                        continue;
                    }
                    break;
                }
                quoted += format[k];
            }
            addLiteral(quoted);
            i = k + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        if (c == QLatin1Char('d') && run <= 2) {
            m_dateParts.push_back({'d', static_cast<int>(run), {}, {}, false});
            ++days;
        } else if (c == QLatin1Char('M') && run <= 2) {
            m_dateParts.push_back({'M', static_cast<int>(run), {}, {}, false});
            ++months;
        } else if (c == QLatin1Char('y') && run == 4) {
            m_dateParts.push_back({'y', 4, {}, {}, false});
            ++years;
        } else if (c.isLetter()) {
            m_dateParts.clear(); // names of months or days, eras: left to QLocale
            return;
        } else {
            addLiteral(format.mid(i, run));
        }
        i += run;
    }
    bool separated = true;
    for (std::size_t k = 1; k < m_dateParts.size(); ++k) {
        if (m_dateParts[k].field != 0 && m_dateParts[k - 1].field != 0)
            separated = false; // "ddMMyyyy" cannot be read back with optional leading zeros
    }
    if (days != 1 || months != 1 || years != 1 || !separated) {
        m_dateParts.clear();
        return;
    }
    for (DatePart& part : m_dateParts) {
        for (const QChar c : std::as_const(part.literal)) {
            if (c.isSpace())
                part.hasBlank = true;
            else if (!isDirectionMark(c))
                part.visible += c;
        }
    }
}

void RegionalSettings::checkTimeFormat() {
    // A time of day is written in the long time format only where it reads back; "H.mm.ss" or
    // "H시 m분" would make a date with a time a text the program cannot read again.
    for (const QTime time : {QTime(9, 5, 7), QTime(14, 5, 7), QTime(0, 30, 0), QTime(12, 0, 1)}) {
        const std::optional<QTime> back = parseTime(QLocale::c().toString(time, m_longTimeFormat));
        if (!back || *back != time) {
            m_longTimeFormat = QStringLiteral("HH:mm:ss");
            return;
        }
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
    text.reserve(16);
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
            text += part.literal;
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

namespace {

bool isBlank(QChar c) {
    return c.isSpace() || isDirectionMark(c);
}

// Matches a literal text of the date format at pos: its visible characters in order, with
// blanks and direction marks optional around them. A literal made of blanks only needs at
// least one blank. Blanks after the last visible character are left to the caller when
// keepTrailing is set. Moves pos only on a match.
bool matchLiteral(const QString& text, qsizetype& pos, const QString& visible, bool hasBlank,
                  bool keepTrailing) {
    qsizetype p = pos;
    auto skip = [&text, &p] {
        bool blank = false;
        while (p < text.size() && isBlank(text[p])) {
            blank = blank || text[p].isSpace();
            ++p;
        }
        return blank;
    };
    if (visible.isEmpty()) {
        const bool blank = skip();
        if (hasBlank && !blank)
            return false;
        pos = p;
        return true;
    }
    skip();
    for (qsizetype k = 0; k < visible.size(); ++k) {
        if (p >= text.size() || text[p] != visible[k])
            return false;
        ++p;
        if (k + 1 < visible.size() || !keepTrailing)
            skip();
    }
    pos = p;
    return true;
}

} // namespace

std::optional<QDate> RegionalSettings::readDate(const QString& text, qsizetype& pos) const {
    int day = 0;
    int month = 0;
    int year = 0;
    qsizetype p = pos;
    for (std::size_t i = 0; i < m_dateParts.size(); ++i) {
        const DatePart& part = m_dateParts[i];
        if (part.field == 0) {
            const bool first = i == 0;
            const bool last = i + 1 == m_dateParts.size();
            // A text before the first or after the last number may be left out.
            if (!matchLiteral(text, p, part.visible, part.hasBlank, last) && !first && !last)
                return std::nullopt;
            continue;
        }
        int value = 0;
        const int digits = readNumber(text, p, value);
        if (digits == 0)
            return std::nullopt;
        switch (part.field) {
        case 'd':
            if (digits > 2)
                return std::nullopt;
            day = value;
            break;
        case 'M':
            if (digits > 2)
                return std::nullopt;
            month = value;
            break;
        default:
            if (digits == 3 || digits > 4)
                return std::nullopt;
            year = digits <= 2 ? expandTwoDigitYear(value) : value;
            break;
        }
    }
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    pos = p;
    return date;
}

std::optional<QDateTime> RegionalSettings::parseDateTime(const QString& input) const {
    QString text = input.trimmed();
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    text = text.mid(begin, end - begin);
    if (text.isEmpty())
        return std::nullopt;

    QDate date;
    QString timePart;
    if (!m_dateParts.empty()) {
        qsizetype pos = 0;
        const std::optional<QDate> read = readDate(text, pos);
        if (!read)
            return std::nullopt;
        date = *read;
        // A time of day follows the date after a blank, or nothing does.
        if (pos < text.size()) {
            if (!text[pos].isSpace())
                return std::nullopt;
            timePart = text.mid(pos).trimmed();
        }
    } else {
        date = QLocale::c().toDate(text, m_shortDateFormat);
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

std::optional<QDate> RegionalSettings::parseTypedDate(const QString& input) const {
    const QString text = input.trimmed();
    if (!m_dateParts.empty()) {
        qsizetype pos = 0;
        if (const std::optional<QDate> read = readDate(text, pos); read && pos == text.size())
            return read;
    } else if (const QDate read = QLocale::c().toDate(text, m_shortDateFormat); read.isValid()) {
        return read;
    }
    // ISO form, which every setting reads the same way.
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString RegionalSettings::floatText(double value) const {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");

    // Hundredths of a degree, the values a journal holds, are written from their integer:
    // a decimal of at most 15 significant digits is the 15-digit rounding of the double
    // nearest to it (15-digit steps are wider than twice a double's own), and the division
    // below is that nearest double. Five times quicker than rounding to a precision.
    const double hundredths = std::nearbyint(value * 100);
    if (std::fabs(hundredths) < 1e15 && hundredths / 100 == value) {
        const auto whole = static_cast<qint64>(hundredths);
        const qint64 magnitude = whole < 0 ? -whole : whole;
        QString text = QString::number(magnitude / 100);
        if (const qint64 fraction = magnitude % 100; fraction != 0) {
            text += m_decimalSeparator;
            text += QLatin1Char(static_cast<char>('0' + fraction / 10));
            if (fraction % 10 != 0)
                text += QLatin1Char(static_cast<char>('0' + fraction % 10));
        }
        return whole < 0 ? QLatin1Char('-') + text : text;
    }

    return generalText(value, 15, false);
}

QString RegionalSettings::floatText(double value, int significantDigits) const {
    if (significantDigits >= 15 || std::isnan(value) || std::isinf(value) || value == 0)
        return floatText(value);
    return generalText(value, std::max(1, significantDigits), false);
}

QString RegionalSettings::exponentText(double value, int significantDigits) const {
    if (std::isnan(value) || std::isinf(value) || value == 0)
        return floatText(value);
    return generalText(value, std::clamp(significantDigits, 1, 15), true);
}

QString RegionalSettings::generalText(double value, int digits, bool exponentForm) const {
    // Round to the significant digits first. to_chars rounds exactly as printf does, at a
    // fraction of its cost.
    char scientific[64];
    const std::to_chars_result rounded =
        std::to_chars(scientific, scientific + sizeof scientific, value,
                      std::chars_format::scientific, digits - 1);
    const char* const e = std::find(scientific, rounded.ptr, 'e');
    // The exponent is that of the rounded value.
    const char* exponentBegin = e + 1;
    if (exponentBegin < rounded.ptr && *exponentBegin == '+')
        ++exponentBegin;
    int exponent = 0;
    std::from_chars(exponentBegin, rounded.ptr, exponent);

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
    if (exponentForm || exponent < -5 || exponent >= digits) {
        text = trimmed(scientific, e) + QLatin1Char('E') + QString::number(exponent);
    } else {
        char fixed[64];
        const std::to_chars_result written =
            std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed,
                          std::max(0, digits - 1 - exponent));
        text = trimmed(fixed, written.ptr);
    }
    if (m_decimalSeparator != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), m_decimalSeparator);
    return text;
}

RegionalSettings RegionalSettings::withDecimalSeparator(QChar separator) const {
    RegionalSettings settings = *this;
    settings.m_decimalSeparator = separator;
    return settings;
}

std::optional<double> RegionalSettings::parseFloat(QStringView input) const {
    const QStringView text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // The number as the C locale writes it, in a buffer of its own: an import reads three
    // per line. A text too long for it is no number of a journal field anyway, but is read
    // the same way.
    QVarLengthArray<char, 64> latin;
    latin.reserve(text.size());
    qsizetype i = 0;
    if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))
        latin.append(static_cast<char>(text[i++].unicode()));
    int mantissaDigits = 0;
    int fractionDigits = 0;
    // Exact while there are at most 15 digits, which is all the quick reading below uses;
    // longer texts stop adding to it, so that a row of digits cannot overflow it.
    qint64 mantissa = 0;
    const auto addDigit = [&](QChar digit) {
        if (mantissaDigits < 16)
            mantissa = mantissa * 10 + (digit.unicode() - '0');
    };
    while (i < text.size() && isDigit(text[i])) {
        addDigit(text[i]);
        latin.append(static_cast<char>(text[i++].unicode()));
        ++mantissaDigits;
    }
    if (i < text.size() && text[i] == m_decimalSeparator) {
        latin.append('.');
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            addDigit(text[i]);
            latin.append(static_cast<char>(text[i++].unicode()));
            ++mantissaDigits;
            ++fractionDigits;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i == text.size() && mantissaDigits <= 15) {
        // A decimal of at most 15 digits, as the journal's temperatures are: its integer and
        // the power of ten are both exact doubles, so one division rounds it correctly, as
        // the general reading would, for a fraction of the cost.
        static constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double magnitude =
            static_cast<double>(mantissa) / powersOfTen[static_cast<std::size_t>(fractionDigits)];
        return latin.front() == '-' ? -magnitude : magnitude;
    }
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
    const double value = QByteArrayView(latin.constData(), latin.size()).toDouble(&ok);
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
