#pragma once

#include <QDate>
#include <QString>

namespace cumulet {

class Field;
class Table;

// Finds the journal record of one day. After a successful find the record's fields are read
// through their text forms, so that they read exactly as the journal shows them.
class DayLookup {
public:
    virtual ~DayLookup() = default;

    // True when the day has a record, which then stays the one the readers below read.
    virtual bool find(QDate day) = 0;
    virtual QString datumText() const = 0;
    virtual QString typText() const = 0;
    virtual QString temp2Text() const = 0;
};

// The journal store's indexed day lookup (Locate on Datum with the day's DateText) on an open
// journal table, whose fields Datum, Typ and Temp2 it reads. Moves the table's current record.
class TableDayLookup : public DayLookup {
public:
    // Throws CumuletError when the table is closed or lacks one of the three fields.
    explicit TableDayLookup(Table& journal);

    bool find(QDate day) override;
    QString datumText() const override;
    QString typText() const override;
    QString temp2Text() const override;

private:
    Table& m_journal;
    const Field& m_datum;
    const Field& m_typ;
    const Field& m_temp2;
};

} // namespace cumulet
