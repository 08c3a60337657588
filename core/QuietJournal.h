#pragma once

namespace cumulet {

class JournalStore;

// While a bulk merge looks days up and writes them, the journal's filter is off and its data
// source (the bound controls, the grid) is detached, so that no control hears of each record;
// on destruction both come back and the controls hear of the new records once. Switching the
// filter off commits a pending record first, which throws what that commit throws.
class QuietJournal {
public:
    explicit QuietJournal(JournalStore& store);
    ~QuietJournal();
    QuietJournal(const QuietJournal&) = delete;
    QuietJournal& operator=(const QuietJournal&) = delete;

private:
    JournalStore& m_store;
    bool m_wasFiltered;
};

} // namespace cumulet
