#pragma once

#include "core/Connection.h"
#include "core/DataSource.h"
#include "core/JournalLocation.h"
#include "core/Table.h"
#include "report/ReportLayout.h"

#include <QDate>
#include <QString>
#include <vector>

namespace cumulet {

class Field;

// The report over a range of days, without a window: its own connection and table over the
// journal at the location it is given, the record selection, the type text, and the pages built
// from the selected records. It only reads the journal.
class JournalReport {
public:
    explicit JournalReport(const JournalLocation& location);
    virtual ~JournalReport();
    JournalReport(const JournalReport&) = delete;
    JournalReport& operator=(const JournalReport&) = delete;

    // Opens the table and sorts it by date. Throws DatabaseError when the journal cannot be
    // opened.
    void FormCreate();
    // Closes the table; a failure is ignored.
    void FormClose() noexcept;

    // The selection: a record whose calendar day lies from FromDate to ToDate, both
    // included. A record whose date does not read as a date is left out.
    bool ADOTable1FilterRecord(Table& table) const;
    // Sets QRTyp to the name of the current record's type ("1".."12"), else to empty.
    void DataSource1DataChange(const Field* field);

    // The selected records, read from the first in date order, with the bounds now in force.
    // Throws what the table throws.
    std::vector<ReportRow> selectedRows();
    // The report's pages as it runs now: the selected records, today's date and the unit texts.
    ReportLayout run();

    // The days the report covers, both included.
    void setRange(QDate from, QDate to);
    // The unit over the three temperature columns ("°C", "°F").
    void setUnitLabels(const QString& unit);
    bool isOpen() const { return ADOTable1.Active(); }
    // The type text of the record read last; empty when none was read or it has no type.
    const QString& typeText() const { return QRTyp; }

    // The pages of the days from..to with unit over the temperature columns, for a caller
    // without a window: the journal in location is opened, read and closed again. Throws
    // DatabaseError.
    static ReportLayout pagesFor(const JournalLocation& location, QDate from, QDate to,
                                 const QString& unit);

private:
    Connection ADOConnection1;
    Table ADOTable1;
    DataSource DataSource1;
    QDate FromDate;
    QDate ToDate;
    QString QRTyp;
    QString QRT1;
    QString QRT2;
    QString QRT3;
};

} // namespace cumulet
