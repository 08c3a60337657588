#pragma once

#include "core/Field.h"

#include <QVariant>
#include <memory>
#include <vector>

namespace cumulet {

class EngineStatement;
class JournalStore;

// The journal's records read straight from the database one at a time, in the order the
// journal table opens in: for readers of the whole journal, such as an export, that need
// neither hold it nor move the table. Read through the engine's own statement, which spares
// each value Qt's conversion of its text to UTF-16 and back.
class JournalRows {
public:
    // The stored fields, in the order of Schema::journalFields.
    enum Column { Datum, Typ, Temp1, Temp2, Temp3, Notering, ColumnCount };

    // Checks the journal's fields and starts reading. Throws what the database throws.
    explicit JournalRows(JournalStore& store);
    ~JournalRows();
    JournalRows(const JournalRows&) = delete;
    JournalRows& operator=(const JournalRows&) = delete;
    // Moves to the next record; false after the last. Throws what the database throws.
    bool next();
    // The current record's value as its field keeps it, and its text form.
    const QVariant& value(Column column) const {
        return m_values[static_cast<std::size_t>(column)];
    }
    QString text(Column column) const;

private:
    std::vector<FieldDef> m_fields;
    std::unique_ptr<EngineStatement> m_rows;
    std::vector<QVariant> m_values;
};

} // namespace cumulet
