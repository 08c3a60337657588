/*
 * Converts between the values a table holds and the texts or typed values a field is read and set
 * with. A Field keeps only its definition and index: reads go to the table's active values, and
 * writes go to the vector the table hands out, followed by fieldChanged. Texts are parsed with the
 * current regional settings. A date at midnight is kept as a plain date, any other as a date-time,
 * and integers are checked against their type's range.
 */
#include "core/Field.h"

#include "core/Errors.h"
#include "core/RegionalSettings.h"
#include "core/SqlValues.h"
#include "core/Table.h"

#include <limits>

namespace cumulet {

Field::Field(Table& table, FieldDef def, int index)
    : m_table(table)
    , m_def(std::move(def))
    , m_index(index) {}

bool Field::IsNull() const {
    return m_table.activeValues()[static_cast<std::size_t>(m_index)].isNull();
}

QVariant Field::AsVariant() const {
    return value();
}

const QVariant& Field::value() const {
    return m_table.activeValues()[static_cast<std::size_t>(m_index)];
}

// Null, text and number values all give an invalid date.
QDate Field::dayOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::QDateTime:
        return value.toDateTime().date();
    default:
        return QDate();
    }
}

// Null gives empty text for every type; a date that carries a time of day is written with it.
QString Field::textOf(FieldType type, const QVariant& value, const RegionalSettings& settings) {
    if (value.isNull())
        return QString();
    switch (type) {
    case FieldType::Date:
        if (value.typeId() == QMetaType::QDateTime)
            return settings.dateTimeText(value.toDateTime());
        return settings.DateText(value.toDate());
    case FieldType::SmallInt:
    case FieldType::Integer:
        return RegionalSettings::integerText(value.toLongLong());
    case FieldType::Float:
        return settings.floatText(value.toDouble());
    case FieldType::Memo:
    case FieldType::String:
        return value.toString();
    }
    return QString();
}

QString Field::nameForUser() const {
    if (!m_def.label.isEmpty())
        return m_def.label;
    return QStringLiteral("field '%1'").arg(m_def.name);
}

QString Field::EditText() const {
    // Read in place: a copy of the value costs more than the text when a century is read.
    return textOf(m_def.type, m_table.activeValues()[static_cast<std::size_t>(m_index)],
                  RegionalSettings::current());
}

QVariant Field::convertText(const QString& text, bool keepEmptyText) const {
    // With keepEmptyText an empty text becomes an empty string whatever the field's type, not
    // null.
    if (text.isEmpty())
        return keepEmptyText ? QVariant(QStringLiteral("")) : QVariant();
    const RegionalSettings& settings = RegionalSettings::current();
    switch (m_def.type) {
    case FieldType::Date: {
        const std::optional<QDateTime> value = settings.parseDateTime(text);
        if (!value)
            throw ConversionError(
                QStringLiteral("'%1' is not a valid date for %2").arg(text, nameForUser()));
        // Midnight collapses to a plain date, so "5.3.2021 00:00" and "5.3.2021" store the same
        // value.
        if (value->time() == QTime(0, 0))
            return value->date();
        return *value;
    }
    case FieldType::SmallInt:
    case FieldType::Integer: {
        const bool small = m_def.type == FieldType::SmallInt;
        const qint64 minimum = small ? -32768 : std::numeric_limits<qint32>::min();
        const qint64 maximum = small ? 32767 : std::numeric_limits<qint32>::max();
        // A first, wide parse tells text that is no integer ("abc": the invalid-integer message)
        // from a number out of range ("40000" for a SmallInt passes here, fails below with the
        // range -32768 to 32767).
        if (!RegionalSettings::parseInteger(text, std::numeric_limits<qint32>::min() * qint64(1000),
                                            std::numeric_limits<qint32>::max() * qint64(1000)))
            throw ConversionError(QStringLiteral("'%1' is not a valid integer value for %2")
                                      .arg(text, nameForUser()));
        const std::optional<qint64> value = RegionalSettings::parseInteger(text, minimum, maximum);
        if (!value)
            throw ConversionError(
                QStringLiteral("'%1' is not a valid value for %2. The allowed range is %3 to %4")
                    .arg(text, nameForUser())
                    .arg(minimum)
                    .arg(maximum));
        // The range check keeps the value within 32 bits, so the narrowing cannot lose digits.
        return static_cast<int>(*value);
    }
    case FieldType::Float: {
        const std::optional<double> value = settings.parseFloat(text);
        if (!value)
            throw ConversionError(QStringLiteral("'%1' is not a valid floating point value for %2")
                                      .arg(text, nameForUser()));
        return *value;
    }
    case FieldType::Memo:
    case FieldType::String:
        return sqlvalues::storableText(text);
    }
    return QVariant();
}

// The conversion finishes before the assignment, so a ConversionError leaves the old value and
// fieldChanged is not called.
void Field::setEditText(const QString& text) {
    std::vector<QVariant>* values = m_table.writableValues(*this);
    (*values)[static_cast<std::size_t>(m_index)] = convertText(text, false);
    m_table.fieldChanged(*this);
}

void Field::setAsVariant(const QVariant& value) {
    std::vector<QVariant>* values = m_table.writableValues(*this);
    QVariant converted;
    if (value.isNull()) {
        converted = QVariant();
    } else if (value.typeId() == QMetaType::QString) {
        // A string is parsed like edit text, except that an empty one is kept.
        converted = convertText(value.toString(), true);
    } else {
        switch (m_def.type) {
        case FieldType::Date:
            // A date-time with a time of day keeps its date and time, now marked UTC; one at
            // midnight becomes a plain date.
            if (value.typeId() == QMetaType::QDateTime && value.toDateTime().time() != QTime(0, 0))
                converted =
                    QDateTime(value.toDateTime().date(), value.toDateTime().time(), Qt::UTC);
            else if (value.canConvert<QDate>() && value.toDate().isValid())
                converted = value.toDate();
            else
                throw ConversionError(QStringLiteral("'%1' is not a valid date for %2")
                                          .arg(value.toString(), nameForUser()));
            break;
        case FieldType::SmallInt:
        case FieldType::Integer:
            // Going through text gives the same range check and messages: 70000 set on a SmallInt
            // throws the range error naming "70000".
            converted = convertText(QString::number(value.toLongLong()), false);
            break;
        case FieldType::Float:
            converted = value.toDouble();
            break;
        case FieldType::Memo:
        case FieldType::String:
            converted = sqlvalues::storableText(value.toString());
            break;
        }
    }
    (*values)[static_cast<std::size_t>(m_index)] = converted;
    m_table.fieldChanged(*this);
}

} // namespace cumulet
