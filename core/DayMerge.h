#pragma once

#include <QDate>
#include <QHash>
#include <QVariant>

#include <memory>

namespace cumulet {

class Connection;
class EngineStatement;
class JournalStore;
class Table;

// Whole days merged into the journal, as the imports merge them: a day's values overwrite
// the first record of that calendar day (in the order the journal opens in) or make a new
// record, so no day that had at most one record gets two. All of it is one transaction.
//
// The days go straight to the database through two statements prepared on the engine of
// the journal's own connection: a century of them is written without the journal table
// holding or hearing of each record, and without the cost that Qt's binding adds to each
// value. The table, when open, reads its rows again once at the end.
class DayMerge {
public:
    // A day's values as the journal's fields keep them: the type an int, the temperatures
    // doubles, the note a text; a null value clears the field.
    struct Day {
        QDate day;
        QVariant type;
        QVariant temp1;
        QVariant temp2;
        QVariant temp3;
        QVariant note;
    };

    // Commits a pending record of the journal table (the commit rule), checks the journal's
    // fields, begins the transaction and reads which days the journal holds. Throws what the
    // commit or the database throws.
    explicit DayMerge(JournalStore& store);
    // Undoes everything unless committed.
    ~DayMerge();
    DayMerge(const DayMerge&) = delete;
    DayMerge& operator=(const DayMerge&) = delete;

    // Writes one day; true when it added a record, false when it overwrote one. A single
    // statement, so a failure leaves nothing of the day. Throws StorageError when the file
    // takes no change at all (read-only, full, damaged) or the engine ended the transaction
    // itself, DatabaseError when only this day was refused.
    bool write(const Day& day);
    // Makes the merge last. Throws what the database throws (and then undoes it).
    void commit();

private:
    void readDays();
    void endTransaction(bool keep);

    Table& m_journal;
    Connection& m_connection;
    std::unique_ptr<EngineStatement> m_insert;
    std::unique_ptr<EngineStatement> m_update;
    // The record each calendar day is written to, by Julian day number.
    QHash<qint64, qint64> m_rowOfDay;
    bool m_open = false;
};

} // namespace cumulet
