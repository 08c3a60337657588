#pragma once

#include "Connection.h"
#include "DataSource.h"
#include "Table.h"

namespace cumulet {

// What the main window owns for data: the journal and the settings, each as a connection,
// a table and a data source. The files are looked for in the working folder.
class JournalStore {
public:
    JournalStore();

    // Fills TypText from the text of Typ: "0" empty, "1".."12" the type's name, else null.
    static void ADOTable1CalcFields(Table& table);

    Connection ADOConnection1;
    Table ADOTable1;
    DataSource DataSource1;
    Connection ADOConnection2;
    Table ADOTable2;
    DataSource DataSource2;
};

} // namespace cumulet
