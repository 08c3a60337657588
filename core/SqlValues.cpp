/*
 * Converts values between the fields' QVariant forms and what the SQLite engine stores and
 * returns. Dates are stored as text, "YYYY-MM-DD" optionally with a time of day. isoDayText and
 * toDatabase write that text, and parseStoredDate reads it back. fromDatabase and toDatabase apply
 * each field type's rules in the two directions, and momentOf puts dates and date-times on one
 * seconds scale for comparisons. typeOfDeclaration, sameFamily and typeName map between declared
 * column types and FieldType.
 */
#include "core/SqlValues.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>

namespace cumulet::sqlvalues {

// Each digit is computed arithmetically, so a year of 987 gives 0, 9, 8, 7 and is zero-padded to
// four places. Invalid dates and years outside 1 to 9999 fall back to QDate::toString.
QString isoDayText(QDate date) {
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (!date.isValid() || year < 1 || year > 9999)
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    const char16_t text[10] = {char16_t(u'0' + year / 1000),
                               char16_t(u'0' + year / 100 % 10),
                               char16_t(u'0' + year / 10 % 10),
                               char16_t(u'0' + year % 10),
                               u'-',
                               char16_t(u'0' + month / 10),
                               char16_t(u'0' + month % 10),
                               u'-',
                               char16_t(u'0' + day / 10),
                               char16_t(u'0' + day % 10)};
    return QString(reinterpret_cast<const QChar*>(text), 10);
}

// Example: a"b becomes "a""b", outer quotes included.
QString quoted(const QString& identifier) {
    QString text = identifier;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString storableText(QString text) {
    // Read through constData, so that a text with nothing to replace, which is nearly every
    // text, is never copied.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.constData()[i].unicode();
        // Everything below the surrogate range needs no change, so the common case costs one
        // comparison per character.
        if (c < 0xD800)
            continue;
        // A well-formed pair is skipped whole, so its low half is never seen alone as an unpaired
        // surrogate.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            text.constData()[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        // Characters from U+E000 up to U+FFFD pass through; only the two noncharacters and lone
        // surrogates become U+FFFD.
        if (c == 0xFFFE || c == 0xFFFF || QChar::isSurrogate(c))
            text[i] = QChar(0xFFFD);
    }
    return text;
}

std::optional<FieldType> typeOfDeclaration(const QString& declared) {
    // The order of the tests matters: DATETIME also contains TIME and is caught first, and
    // SMALLINT must be tested before INT, which it contains. Examples: BIGINT maps to an integer,
    // VARCHAR(40) to a memo, BLOB to nothing.
    const QString type = declared.toUpper();
    if (type.contains(QStringLiteral("DATE")) || type.contains(QStringLiteral("TIME")))
        return FieldType::Date;
    if (type.contains(QStringLiteral("SMALLINT")))
        return FieldType::SmallInt;
    if (type.contains(QStringLiteral("INT")))
        return FieldType::Integer;
    if (type.contains(QStringLiteral("DOUBLE")) || type.contains(QStringLiteral("REAL")) ||
        type.contains(QStringLiteral("FLOA")))
        return FieldType::Float;
    if (type.contains(QStringLiteral("TEXT")) || type.contains(QStringLiteral("CHAR")) ||
        type.contains(QStringLiteral("CLOB")))
        return FieldType::Memo;
    return std::nullopt;
}

namespace {

bool isIntegerType(FieldType type) {
    return type == FieldType::SmallInt || type == FieldType::Integer;
}

} // namespace

// Memo and String count as different here, though typeName gives both as TEXT.
bool sameFamily(FieldType a, FieldType b) {
    return a == b || (isIntegerType(a) && isIntegerType(b));
}

QString typeName(FieldType type) {
    switch (type) {
    case FieldType::Date:
        return QStringLiteral("DATETIME");
    case FieldType::SmallInt:
        return QStringLiteral("SMALLINT");
    case FieldType::Integer:
        return QStringLiteral("INTEGER");
    case FieldType::Float:
        return QStringLiteral("DOUBLE");
    case FieldType::Memo:
    case FieldType::String:
        return QStringLiteral("TEXT");
    }
    // Reached only for a value outside the enumerators.
    return QString();
}

QVariant parseStoredDate(const QString& text) {
    auto digit = [&](qsizetype i) { return text[i].unicode() - '0'; };
    auto isDigitAt = [&](qsizetype i) {
        return text[i].unicode() >= '0' && text[i].unicode() <= '9';
    };
    // The fixed shape is checked before any digit is read: at least ten characters, dashes at
    // positions 4 and 7, and digits at the eight other positions.
    if (text.size() < 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return QVariant();
    for (qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!isDigitAt(i))
            return QVariant();
    }
    const QDate date(digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3),
                     digit(5) * 10 + digit(6), digit(8) * 10 + digit(9));
    // QDate rejects impossible days such as month 13 or the 30th of February, and those give null
    // too.
    if (!date.isValid())
        return QVariant();
    if (text.size() == 10)
        return date;
    // The character at position 10 is not checked, so a space or a T both work. The eight
    // characters after it must be HH:mm:ss, and anything beyond them, such as fractions of a
    // second, is ignored.
    const QTime time = QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss"));
    // An unreadable time or exactly midnight yields the plain date, so a value stored at 00:00:00
    // reads back as a QDate.
    if (!time.isValid() || time == QTime(0, 0))
        return date;
    // The time is taken as UTC, so no local zone shifts it.
    return QDateTime(date, time, Qt::UTC);
}

qint64 momentOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = value.toDateTime();
        // Seconds are the Julian day × 86400 plus the seconds into the day, with milliseconds
        // dropped, so 06:00 sits 21600 above the plain date. The value's own date and time are
        // used, with no conversion between zones.
        return dt.date().toJulianDay() * 86400 + dt.time().msecsSinceStartOfDay() / 1000;
    }
    // Anything that is not a QDateTime is read as a date, at second 0 of its day.
    return value.toDate().toJulianDay() * 86400;
}

QVariant fromDatabase(FieldType type, const QVariant& value) {
    if (value.isNull())
        return QVariant();
    switch (type) {
    case FieldType::Date:
        if (value.typeId() == QMetaType::QString)
            return parseStoredDate(value.toString());
        if (value.typeId() == QMetaType::QDate)
            return value;
        // A QDateTime goes through its ISO text and parseStoredDate, so one at midnight becomes a
        // QDate, just as stored text does.
        if (value.typeId() == QMetaType::QDateTime)
            return parseStoredDate(value.toDateTime().toString(Qt::ISODate));
        return QVariant();
    case FieldType::SmallInt:
    case FieldType::Integer: {
        bool ok = false;
        // An integer that converts directly is used as it is. Otherwise a finite floating value is
        // truncated, so 3.7 becomes 3, and anything else becomes null.
        const qlonglong number = value.toLongLong(&ok);
        if (ok)
            return static_cast<int>(number);
        const double real = value.toDouble(&ok);
        return ok && std::isfinite(real) ? QVariant(static_cast<int>(real)) : QVariant();
    }
    case FieldType::Float: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        return ok ? QVariant(number) : QVariant();
    }
    case FieldType::Memo:
    case FieldType::String:
        return value.toString();
    }
    return QVariant();
}

QVariant toDatabase(FieldType type, const QVariant& value) {
    // A null is bound as a typed null of the column's kind; every other type, dates included, gets
    // a null string.
    if (value.isNull()) {
        switch (type) {
        case FieldType::SmallInt:
        case FieldType::Integer:
            return QVariant(QMetaType::fromType<int>());
        case FieldType::Float:
            return QVariant(QMetaType::fromType<double>());
        default:
            return QVariant(QMetaType::fromType<QString>());
        }
    }
    if (type == FieldType::Date) {
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return isoDayText(value.toDate());
    }
    if (value.typeId() == QMetaType::QString) {
        // The engine takes U+FEFF or U+FFFE at the start of a bound text as a byte-order
        // mark: it drops the first and reads a text beginning with the second byte-swapped.
        // A mark of its own in front, which the engine drops, keeps the text as it is.
        const QString text = value.toString();
        if (text.startsWith(QChar(0xFEFF)) || text.startsWith(QChar(0xFFFE)))
            return QString(QChar(0xFEFF) + text);
    }
    return value;
}

} // namespace cumulet::sqlvalues
