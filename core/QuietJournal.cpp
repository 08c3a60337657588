#include "QuietJournal.h"

#include "DataSource.h"
#include "Errors.h"
#include "JournalStore.h"
#include "Table.h"

namespace cumulet {

QuietJournal::QuietJournal(JournalStore& store)
    : m_store(store)
    , m_wasFiltered(store.ADOTable1.Filtered()) {
    m_store.ADOTable1.setFiltered(false);
    m_store.DataSource1.setDataSet(nullptr);
}

QuietJournal::~QuietJournal() {
    m_store.DataSource1.setDataSet(&m_store.ADOTable1);
    try {
        m_store.ADOTable1.setFiltered(m_wasFiltered);
    } catch (const CumuletError&) {
        // Nothing is pending after a merge, so switching the filter has nothing to post.
    }
}

} // namespace cumulet
