#pragma once

#include <QDate>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace cumulet {

class Connection;
class EngineStatement;
class JournalStore;
class Table;

// Whole days merged into the journal, as the imports merge them: a day's values overwrite
// the first record of that calendar day (in the order the journal opens in) or make a new
// record, so no day that had at most one record gets two. All of it is one transaction, and
// so is the unit an import brings: while the settings table is open, the settings file is
// attached to the journal's connection, and the engine commits both files together through
// its super-journal, or neither. Cumulet never changes a file's journal mode, but another
// tool may have put either file in WAL mode; the engine then commits each file whole but not
// the two as one, so a crash in the commit may keep the days without the unit or the unit
// without the days (the backup taken before the import holds both as they were).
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

    // The unit of the settings record whose key is `key`, as its field keeps it.
    struct Unit {
        QVariant key;
        QVariant value;
    };

    // Commits a pending record of the journal table (the commit rule), checks the journal's
    // fields, attaches the settings file when the settings table is open, begins the
    // transaction and reads which days the journal holds. Throws what the commit or the
    // database throws.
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
    // The unit kept with the days: written at the commit, in the same transaction, and only
    // when a day was written, so that an import that stores no day changes no unit. Needs the
    // settings table open when the merge began.
    void setUnit(const Unit& unit);
    // Makes the merge last; the open tables then read their rows again. Throws what the
    // database throws (and then undoes it).
    void commit();

private:
    void attachSettings();
    void detachSettings() noexcept;
    void writeUnit();
    void readDays();
    void endTransaction(bool keep);

    Table& m_journal;
    Table& m_settings;
    Connection& m_connection;
    std::unique_ptr<EngineStatement> m_insert;
    std::unique_ptr<EngineStatement> m_update;
    // The record each calendar day is written to, by Julian day number from
    // m_firstDay. An array rather than a hash: filling a hash with a millennium's days cost a
    // tenth of the import. The days of four-digit years bound it (at most 29 MB for a journal
    // that spans them all; 3 MB for a millennium).
    std::optional<qint64> rowOf(qint64 julianDay) const;
    void setRowOf(qint64 julianDay, qint64 rowid);
    std::vector<qint64> m_rowOfDay;
    qint64 m_firstDay = 0;
    std::optional<Unit> m_unit;
    qsizetype m_daysWritten = 0;
    bool m_open = false;
    bool m_settingsAttached = false;
};

} // namespace cumulet
