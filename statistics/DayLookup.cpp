/*
 * Reads one journal day through the table. The constructor checks that the table is open and
 * resolves the Datum, Typ and Temp2 fields once. find moves the table to the day's record, and the
 * readers return each field's edit text for the current record.
 */
#include "statistics/DayLookup.h"

#include "core/Errors.h"
#include "core/Field.h"
#include "core/JournalFields.h"
#include "core/Lookups.h"
#include "core/Table.h"

namespace cumulet {

namespace {
// A table that never opened has no fields to name; say what is wrong instead.
Table& opened(Table& journal) {
    if (!journal.Active())
        throw CumuletError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    return journal;
}
} // namespace

// m_journal is declared first, so opened runs before any FieldByName call.
TableDayLookup::TableDayLookup(Table& journal)
    : m_journal(opened(journal))
    , m_datum(journal.FieldByName(JournalField::Datum))
    , m_typ(journal.FieldByName(JournalField::Typ))
    , m_temp2(journal.FieldByName(JournalField::Temp2)) {}

bool TableDayLookup::find(QDate day) {
    // Moves the table's current record; the readers then read whichever record is current.
    return Lookups::locateDay(m_journal, day);
}

QString TableDayLookup::datumText() const {
    return m_datum.EditText();
}

QString TableDayLookup::typText() const {
    return m_typ.EditText();
}

QString TableDayLookup::temp2Text() const {
    return m_temp2.EditText();
}

} // namespace cumulet
