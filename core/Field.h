#pragma once

#include <QString>
#include <QVariant>

namespace cumulet {

class Table;
class RegionalSettings;

enum class FieldType {
    Date,     // a calendar day, possibly with a time of day
    SmallInt, // 16-bit signed integer
    Integer,  // 32-bit signed integer
    Float,    // double
    Memo,     // text of any length
    String,   // short text (calculated fields)
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Memo;
    bool calculated = false;
    // The field as the user knows it ("the evening temperature"), for messages; empty: the
    // field's name is used.
    QString label = {};
    // A value here is what makes a new record worth storing: a new record whose content
    // fields are all empty is dropped by the commit rule, however it was touched. A table
    // without content fields stores any touched new record.
    bool content = false;
};

// One field of a table's current record. Reads go to the current record; writes are
// allowed while the table edits or inserts (and for calculated fields while they are computed).
class Field {
public:
    const QString& FieldName() const { return m_def.name; }
    FieldType DataType() const { return m_def.type; }
    bool Calculated() const { return m_def.calculated; }
    int index() const { return m_index; }
    bool isContent() const { return m_def.content; }
    // How messages name the field: its label, or "field 'Name'" when it has none.
    QString nameForUser() const;

    bool IsNull() const;
    // The value in its text form; empty when null.
    QString EditText() const;
    // Empty text sets null; any other text is parsed by the field's type. Throws
    // ConversionError naming the text and the field, leaving the value, when it does not
    // parse; throws CumuletError when the table is not editing.
    void setEditText(const QString& text);
    // The typed value: null, QDate/QDateTime, int, double or QString.
    QVariant AsVariant() const;
    // The same value in place, without a copy: for a pass over every record, such as a filter.
    const QVariant& value() const;
    // A text is converted as setEditText does, except that a memo keeps an empty text.
    void setAsVariant(const QVariant& value);

    // The text form of a value of the given type.
    static QString textOf(FieldType type, const QVariant& value, const RegionalSettings& settings);
    // The calendar day of a date value, or an invalid date.
    static QDate dayOf(const QVariant& value);

private:
    friend class Table;
    Field(Table& table, FieldDef def, int index);
    QVariant convertText(const QString& text, bool keepEmptyText) const;

    Table& m_table;
    FieldDef m_def;
    int m_index;
};

} // namespace cumulet
