#pragma once

#include "core/JournalLocation.h"

#include <QStringList>

class QTextStream;

namespace cumulet::tool {

// Each command takes its arguments (after the command word), works on the journal at location,
// writes results to out and messages to err, and returns the exit status.
int runInit(const JournalLocation& location, const QStringList& args, QTextStream& out,
            QTextStream& err);
int runExport(const JournalLocation& location, const QStringList& args, QTextStream& out,
              QTextStream& err);
int runImport(const JournalLocation& location, const QStringList& args, QTextStream& out,
              QTextStream& err);
int runStats(const JournalLocation& location, const QStringList& args, QTextStream& out,
             QTextStream& err);
int runReport(const JournalLocation& location, const QStringList& args, QTextStream& out,
              QTextStream& err);
int runFind(const JournalLocation& location, const QStringList& args, QTextStream& out,
            QTextStream& err);
int runOnThisDay(const JournalLocation& location, const QStringList& args, QTextStream& out,
                 QTextStream& err);
int runSummary(const JournalLocation& location, const QStringList& args, QTextStream& out,
               QTextStream& err);
// "export --csv FILE" and "import --csv FILE": the journal as CSV.
int runCsvExport(const JournalLocation& location, const QStringList& args, QTextStream& out,
                 QTextStream& err);
int runCsvImport(const JournalLocation& location, const QStringList& args, QTextStream& out,
                 QTextStream& err);
// "import-table FILE --date COL ...": a table from elsewhere, its columns mapped.
int runImportTable(const JournalLocation& location, const QStringList& args, QTextStream& out,
                   QTextStream& err);
int runBackup(const JournalLocation& location, const QStringList& args, QTextStream& out,
              QTextStream& err);
int runBackups(const JournalLocation& location, const QStringList& args, QTextStream& out,
               QTextStream& err);
int runRestore(const JournalLocation& location, const QStringList& args, QTextStream& out,
               QTextStream& err);

} // namespace cumulet::tool
