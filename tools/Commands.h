#pragma once

#include <QStringList>

class QTextStream;

namespace cumulet::tool {

// Each command takes its arguments (after the command word), works on the journal in the
// working folder, writes results to out and messages to err, and returns the exit status.
int runInit(const QStringList& args, QTextStream& out, QTextStream& err);
int runExport(const QStringList& args, QTextStream& out, QTextStream& err);
int runImport(const QStringList& args, QTextStream& out, QTextStream& err);
int runStats(const QStringList& args, QTextStream& out, QTextStream& err);
int runReport(const QStringList& args, QTextStream& out, QTextStream& err);
int runFind(const QStringList& args, QTextStream& out, QTextStream& err);
int runOnThisDay(const QStringList& args, QTextStream& out, QTextStream& err);
int runSummary(const QStringList& args, QTextStream& out, QTextStream& err);
// "export --csv FILE" and "import --csv FILE": the journal as CSV.
int runCsvExport(const QStringList& args, QTextStream& out, QTextStream& err);
int runCsvImport(const QStringList& args, QTextStream& out, QTextStream& err);
// "import-table FILE --date COL ...": a table from elsewhere, its columns mapped.
int runImportTable(const QStringList& args, QTextStream& out, QTextStream& err);
int runBackup(const QStringList& args, QTextStream& out, QTextStream& err);
int runBackups(const QStringList& args, QTextStream& out, QTextStream& err);
int runRestore(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace cumulet::tool
