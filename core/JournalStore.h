#pragma once

#include "core/Connection.h"
#include "core/DataSource.h"
#include "core/JournalLocation.h"
#include "core/JournalLock.h"
#include "core/Table.h"

namespace cumulet {

// What the main window owns for data: the journal and the settings, each as a connection,
// a table and a data source, and the journal folder's lock, held shared from the start (see
// JournalLock). The files are those of the location it is given.
//
// The members carry the main window's names, because the main window exposes them under
// those names. Everything outside the main window reaches them through the accessors below,
// so the window's vocabulary does not spread through the libraries.
class JournalStore {
public:
    explicit JournalStore(const JournalLocation& location);

    // Fills TypText from the text of Typ: "0" empty, "1".."12" the type's name, else null.
    static void ADOTable1CalcFields(Table& table);

    // Opens the journal table, then the settings table; an open table stays as it is.
    void open();

    Table& journal() { return ADOTable1; }
    Table& settings() { return ADOTable2; }
    Connection& journalConnection() { return ADOConnection1; }
    Connection& settingsConnection() { return ADOConnection2; }
    // The journal's data source: the one the bound controls listen to.
    DataSource& journalSource() { return DataSource1; }
    // The lock this window holds on the journal folder: a restore makes it exclusive.
    JournalLock& lock() { return m_lock; }
    const JournalLocation& location() const { return m_location; }

    Connection ADOConnection1;
    Table ADOTable1;
    DataSource DataSource1;
    Connection ADOConnection2;
    Table ADOTable2;
    DataSource DataSource2;

private:
    JournalLocation m_location;
    JournalLock m_lock;
};

} // namespace cumulet
