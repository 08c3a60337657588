#include "DayLookup.h"

#include "Field.h"
#include "Lookups.h"
#include "Table.h"

namespace cumulet {

TableDayLookup::TableDayLookup(Table& journal)
    : m_journal(journal)
    , m_datum(journal.FieldByName(QStringLiteral("Datum")))
    , m_typ(journal.FieldByName(QStringLiteral("Typ")))
    , m_temp2(journal.FieldByName(QStringLiteral("Temp2"))) {}

bool TableDayLookup::find(QDate day) {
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
