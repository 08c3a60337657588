#pragma once

#include "core/ImportLimits.h"
#include "core/JournalImport.h"
#include "core/WriteResult.h"

#include <QString>
#include <QStringList>
#include <optional>

class QIODevice;

namespace cumulet {

class JournalStore;
class Table;

// The journal as CSV (RFC 4180, UTF-8): the header `date,type,type_name,morning,day,evening,
// note`, then one record per day with an ISO date, the type code and name, temperatures with
// a point as decimal separator and the note, quoted with its line breaks where it has any.
class JournalCsv {
public:
    static QString header();

    // The visible records of an open journal table (so in List mode the listed days), in date
    // order, as CSV text. Reads in place: the current record does not move.
    static QString write(const Table& journal);
    // write() to a file, replaced only once all of it is written; failed, with the system's
    // reason, when it cannot be.
    static WriteResult exportFile(const QString& fileName, const Table& journal);
    // Every record of the journal (a table that need not be open: it is only checked) in date
    // order, read straight from the database and written as it is read, to a file replaced
    // only once all of it is written. The same text as write() over the open, unfiltered table.
    static WriteResult exportJournal(const QString& fileName, Table& journal);

    struct Report {
        qsizetype lines = 0; // records read after the header
        qsizetype added = 0;
        qsizetype replaced = 0;
        qsizetype skipped = 0;
        QStringList problems; // one per skipped line: "Line N: why"
        bool refused = false; // the first record was not the header: nothing was read
        bool stopped = false; // the backup said no: nothing was stored
        // "Read N lines: A days added, R replaced, S skipped."
        QString summary() const;
    };

    // Merges CSV text into the journal by day, by the exchange import's rules and
    // JournalImport's way, with `backup` around it: a day that has a record is overwritten
    // field by field (an empty field clears it), another is inserted; a record that fails is
    // skipped and reported, and stores nothing. A failure of the database itself is thrown and
    // leaves the journal as it was. Text whose first record is not the header is refused whole
    // (nothing is read, nothing backed up) with the problem in the report and every line
    // skipped.
    static Report read(const QString& text, JournalStore& store,
                       const JournalImport::Backup& backup = {});
    // read() over a file, read in pieces as the records are stored; nothing when it cannot be
    // opened or read or is not UTF-8 (and then nothing is stored). A file, a record or a
    // count of lines beyond the limits throws TooLargeError, storing nothing.
    static std::optional<Report> importFile(const QString& fileName, JournalStore& store,
                                            const JournalImport::Backup& backup = {});
    // The same from an open device (a pipe need not end), named fileName in messages.
    static std::optional<Report> importFrom(QIODevice& device, const QString& fileName,
                                            JournalStore& store,
                                            const JournalImport::Backup& backup = {},
                                            const ImportLimits& limits = {});
};

} // namespace cumulet
