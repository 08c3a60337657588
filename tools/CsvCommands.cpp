/*
 * Runs the CSV forms of export and import. csvFile reads the "--csv FILE" option that both share,
 * and each command then opens a JournalStore at location and passes the file to JournalCsv.
 * csvFile's one int carries three outcomes: 0 to go on, -1 after --help was printed, and any other
 * value as the exit status, which the callers turn back into 0 for help. A CumuletError raised
 * while the store is opened or used becomes a message on err with status 1, and import passes it
 * to importFailure.
 */
#include "tools/Commands.h"
#include "tools/ToolArguments.h"

#include "backup/Backups.h"
#include "core/Errors.h"
#include "core/JournalStore.h"
#include "core/WriteResult.h"
#include "csv/JournalCsv.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

namespace cumulet::tool {

namespace {

// Parses "--csv FILE"; 0 when a file was named, otherwise the exit status.
int csvFile(const QStringList& args, const char* command, const QString& description,
            QTextStream& out, QTextStream& err, QString& fileName) {
    const QString usage =
        QStringLiteral("cumulet-tool %1 --csv FILE").arg(QString::fromLatin1(command));
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    const QCommandLineOption csvOption(QStringLiteral("csv"),
                                       toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The CSV file.")),
                                       QStringLiteral("FILE"));
    parser.addOption(csvOption);
    // parseArguments gives a value when the run ends here, and 0 means help was shown. Since 0
    // already means "file named" for this function, help becomes -1: "--help" gives -1 and the
    // caller returns 0.
    if (const std::optional<int> done = parseArguments(parser, usage, args, out, err))
        return *done == 0 ? -1 : *done;
    // No positional argument is allowed, because the file comes only through --csv.
    if (const std::optional<int> bad = checkPositionals(parser, 0, usage, err))
        return *bad;
    // An unset option also reads as empty, so this covers a missing --csv as well as --csv "".
    if (parser.value(csvOption).isEmpty())
        return usageError(
            toolText(QT_TRANSLATE_NOOP("cumulet-tool", "Missing value after '--csv'.")), usage,
            err);
    fileName = parser.value(csvOption);
    return 0;
}

} // namespace

int runCsvExport(const JournalLocation& location, const QStringList& args, QTextStream& out,
                 QTextStream& err) {
    QString fileName;
    // Any nonzero status stops here: a negative one after help becomes exit 0, and any other is
    // passed on unchanged.
    if (const int status = csvFile(
            args, "export",
            toolText(QT_TRANSLATE_NOOP("cumulet-tool", "Writes the whole journal as a CSV file.")),
            out, err, fileName))
        return status < 0 ? 0 : status;
    try {
        JournalStore store(location);
        const WriteResult written = JournalCsv::exportJournal(userFile(fileName), store.journal());
        if (!written) {
            err << written.cannotCreate(fileName) << '\n';
            return 1;
        }
    } catch (const CumuletError& error) {
        err << error.message() << '\n';
        return 1;
    }
    return 0;
}

int runCsvImport(const JournalLocation& location, const QStringList& args, QTextStream& out,
                 QTextStream& err) {
    QString fileName;
    if (const int status = csvFile(
            args, "import",
            toolText(QT_TRANSLATE_NOOP(
                "cumulet-tool", "Merges a CSV file into the journal. A line that cannot be read is "
                                "skipped and named, and the status is then 3.")),
            out, err, fileName))
        return status < 0 ? 0 : status;
    try {
        // The days go straight to the database: the journal is not read into memory.
        JournalStore store(location);
        const std::optional<JournalCsv::Report> report =
            JournalCsv::importFile(userFile(fileName), store,
                                   Backups::aroundImport(location.folder(), userFile(fileName)));
        if (!report) {
            err << toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                              "Cannot open file %1 (or it is not UTF-8 text)"))
                       .arg(fileName)
                << '\n';
            return 1;
        }
        // The summary goes to out and each problem to err, so a script can keep the result apart
        // from the messages.
        out << report->summary() << '\n';
        for (const QString& problem : report->problems)
            err << problem << '\n';
        // A file without the header was not read at all.
        if (report->refused || report->stopped)
            return 1;
        // As the exchange import: a script learns from the status alone that days are missing.
        return report->skipped > 0 ? 3 : 0;
    } catch (const CumuletError& error) {
        // importFailure receives the message and err and returns the exit status.
        return importFailure(error.message(), err);
    }
}

} // namespace cumulet::tool
