/*
 * Builds one SELECT over the journal's stored fields, ordered by the first field and then rowid.
 * Each next() converts every column of the row into its field's QVariant, and text() formats a
 * held value with the current regional settings.
 */
#include "core/JournalRows.h"

#include "core/Connection.h"
#include "core/EngineStatement.h"
#include "core/JournalStore.h"
#include "core/RegionalSettings.h"
#include "core/Schema.h"
#include "core/SqlValues.h"

#include <QStringList>

namespace cumulet {

JournalRows::JournalRows(JournalStore& store)
    : m_fields(Schema::journalFields(false))
    , m_values(ColumnCount) {
    store.journal().checkStructure();
    QStringList columns;
    for (const FieldDef& field : m_fields)
        columns << sqlvalues::quoted(field.name);
    // The order the journal table opens in: by date, then as stored.
    m_rows = std::make_unique<EngineStatement>(
        store.journalConnection(),
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %3, rowid")
            .arg(columns.join(QStringLiteral(", ")), sqlvalues::quoted(Schema::journalTable()),
                 columns.first()));
}

JournalRows::~JournalRows() = default;

bool JournalRows::next() {
    if (!m_rows->nextRow())
        return false;
    // Statement column i, m_fields[i] and m_values[i] name the same field, so ColumnCount must
    // equal the number of fields journalFields(false) gives.
    for (int i = 0; i < ColumnCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        m_values[slot] = sqlvalues::fromDatabase(m_fields[slot].type, m_rows->columnValue(i));
    }
    return true;
}

QString JournalRows::text(Column column) const {
    const auto slot = static_cast<std::size_t>(column);
    return Field::textOf(m_fields[slot].type, m_values[slot], RegionalSettings::current());
}

} // namespace cumulet
