/*
 * Runs the exchange-file forms of export and import, and hands "--csv" to the CSV commands before
 * any parsing. Both commands use parseFileArgument, which takes one FILE positional and reduces
 * the tool's parse result to Run, Help or Bad (exit 0 or 2). Both also use openForExchange, which
 * must run before ExchangeFile touches the store. The exit status follows one scheme: 0 when done,
 * 1 when the file or journal failed, 2 for a usage problem or dates the user must settle, and 3
 * when done but with values cut or lines skipped.
 */
#include "backup/Backups.h"
#include "core/Errors.h"
#include "core/JournalStore.h"
#include "core/WriteResult.h"
#include "exchange/DateOrder.h"
#include "exchange/ExchangeFile.h"
#include "tools/Commands.h"
#include "tools/ToolArguments.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

namespace cumulet::tool {

namespace {

// Skipped lines named one by one on standard error before the rest is only counted.
constexpr qsizetype shownSkippedLines = 20;

// The result of parseFileArgument: Run goes on, Help ends with status 0, and Bad ends with status
// 2.
enum class Parsed { Run, Help, Bad };

// Parses "FILE" plus the options already added to parser, by the tool's conventions: --help
// prints the usage to out, a problem is one line on err.
Parsed parseFileArgument(QCommandLineParser& parser, const QStringList& args, const QString& usage,
                         const QString& description, QTextStream& out, QTextStream& err,
                         QString& fileName) {
    parser.setApplicationDescription(description);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The exchange file.")));
    // A set value ends the run: 0 after --help, and anything else a parse error already reported.
    if (const std::optional<int> done = parseArguments(parser, usage, args, out, err))
        return *done == 0 ? Parsed::Help : Parsed::Bad;
    // checkPositionals is asked for one positional, along with the text for a missing FILE. Any
    // value it returns counts as Bad, whatever its number.
    if (checkPositionals(parser, 1, usage, err,
                         toolText(QT_TRANSLATE_NOOP("cumulet-tool", "Missing FILE."))))
        return Parsed::Bad;
    // This is reached only after checkPositionals accepted the count, so the list has an element.
    fileName = parser.positionalArguments().first();
    return Parsed::Run;
}

// The journal is only checked, not read into its table: the exchange reads and writes it
// straight in the database, which is quicker for a whole journal. Checked first, so that a
// folder without a journal is told as such.
void openForExchange(JournalStore& store) {
    store.journal().checkStructure();
    store.settings().Open();
}

} // namespace

int runExport(const JournalLocation& location, const QStringList& args, QTextStream& out,
              QTextStream& err) {
    // The raw arguments are searched for "--csv" so that the CSV form takes over before this
    // parser, which requires FILE, sees them.
    if (args.contains(QStringLiteral("--csv")))
        return runCsvExport(location, args, out, err);
    QCommandLineParser parser;
    // Taken by runCsvExport above; here only for the help to show it.
    parser.addOption({QStringLiteral("csv"),
                      toolText(QT_TRANSLATE_NOOP(
                          "cumulet-tool", "Write the journal as a CSV file <FILE> instead.")),
                      QStringLiteral("FILE")});
    QString fileName;
    switch (parseFileArgument(
        parser, args, QStringLiteral("cumulet-tool export FILE"),
        toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                   "Writes the journal as an exchange file. A value "
                                   "longer than its column is written as the column "
                                   "allows; each is told, and the status is then 3.")),
        out, err, fileName)) {
    case Parsed::Help:
        return 0;
    case Parsed::Bad:
        return 2;
    case Parsed::Run:
        break;
    }
    try {
        JournalStore store(location);
        openForExchange(store);
        // Receives each value that had to be shortened to fit its column during the export.
        ExchangeFit losses;
        const WriteResult written =
            ExchangeFile::exportFile(userFile(fileName), store, {}, &losses);
        if (!written) {
            err << written.cannotCreate(fileName) << '\n';
            return 1;
        }
        // The file is written all the same: a value cut is told, never a day left out.
        for (const QString& loss : losses.lossTexts())
            err << loss << '\n';
        // For example, two cut values give two lines on err and status 3, and the file is kept.
        return losses.lossCount() > 0 ? 3 : 0;
    } catch (const CumuletError& error) {
        err << error.message() << '\n';
        return 1;
    }
}

int runImport(const JournalLocation& location, const QStringList& args, QTextStream& out,
              QTextStream& err) {
    // As in runExport, the CSV form is picked before this parser would demand FILE.
    if (args.contains(QStringLiteral("--csv")))
        return runCsvImport(location, args, out, err);
    QCommandLineParser parser;
    const QCommandLineOption dates(
        QStringLiteral("dates"),
        toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                   "The order of the file's dates: system, dmy, mdy or ymd.")),
        QStringLiteral("order"));
    parser.addOption(dates);
    // Taken by runCsvImport above; here only for the help to show it.
    parser.addOption({QStringLiteral("csv"),
                      toolText(QT_TRANSLATE_NOOP(
                          "cumulet-tool", "Merge the CSV file <FILE> instead (no other option).")),
                      QStringLiteral("FILE")});
    QString fileName;
    switch (parseFileArgument(
        parser, args, QStringLiteral("cumulet-tool import FILE [--dates system|dmy|mdy|ymd]"),
        toolText(QT_TRANSLATE_NOOP(
            "cumulet-tool",
            "Merges an exchange file into the journal. The order of the file's "
            "dates is found from the dates themselves; --dates gives it. A line that "
            "cannot be read is skipped and named, and the status is then 3.")),
        out, err, fileName)) {
    case Parsed::Help:
        return 0;
    case Parsed::Bad:
        return 2;
    case Parsed::Run:
        break;
    }
    // When left empty, the importer finds the date order from the file itself; when set, it
    // decides the order.
    std::optional<DateOrder::Kind> forced;
    if (parser.isSet(dates)) {
        // fromWord gives no value for a word other than system, dmy, mdy or ymd. That is a usage
        // error (2) reported before the journal is opened.
        forced = DateOrder::fromWord(parser.value(dates));
        if (!forced) {
            err << toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                              "--dates must be system, dmy, mdy or ymd, not '%1'."))
                       .arg(parser.value(dates))
                << '\n';
            return 2;
        }
    }
    try {
        JournalStore store(location);
        openForExchange(store);
        // An empty optional means the file could not be opened; every other failure comes back in
        // report->outcome.
        const std::optional<ImportReport> report =
            ExchangeFile::importFile(userFile(fileName), store, forced, {},
                                     Backups::aroundImport(location.folder(), userFile(fileName)));
        if (!report) {
            err << toolText(QT_TRANSLATE_NOOP("cumulet-tool", "Cannot open file %1")).arg(fileName)
                << '\n';
            return 1;
        }
        // Every outcome but Imported ends the run here. Stopped adds no message of its own.
        switch (report->outcome) {
        case ImportReport::Outcome::NotExchangeFile:
            err << toolText(
                       QT_TRANSLATE_NOOP("cumulet-tool", "'%1' is not a Cumulet exchange file."))
                       .arg(fileName)
                << '\n';
            return 1;
        // Status 2 because the user can run again with one of the printed options. For example,
        // candidates dmy and mdy print "Give --dates dmy or --dates mdy."
        case ImportReport::Outcome::DatesAmbiguous: {
            err << toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                              "The dates of '%1' read in several orders that give "
                                              "different days; nothing was imported:"))
                       .arg(fileName)
                << '\n';
            for (const QString& example : report->candidateExamples)
                err << "  " << example << '\n';
            QStringList options;
            for (const DateOrder::Kind kind : report->candidates)
                options << QStringLiteral("--dates ") + DateOrder::word(kind);
            err << toolText(QT_TRANSLATE_NOOP("cumulet-tool", "Give %1."))
                       .arg(options.join(toolText(QT_TRANSLATE_NOOP("cumulet-tool", " or "))))
                << '\n';
            return 2;
        }
        case ImportReport::Outcome::DecimalsAmbiguous:
            err << report->decimalsAmbiguousText(fileName) << '\n';
            return 1;
        case ImportReport::Outcome::Stopped:
            return 1;
        case ImportReport::Outcome::Imported:
            break;
        }
        out << report->summary() << '\n';
        // skippedTexts is given the limit of 20 lines.
        for (const QString& line : report->skippedTexts(shownSkippedLines))
            err << line << '\n';
        // Checked after the summary and the skipped lines, so what was read is still reported
        // before status 1.
        if (!report->unitStored) {
            // The record lines are read all the same.
            err << toolText(QT_TRANSLATE_NOOP("cumulet-tool", "Error while writing data.")) << '\n';
            return 1;
        }
        // For example, 5 skipped lines give status 3 even though the other lines are in the
        // journal.
        return report->linesSkipped > 0 ? 3 : 0;
    } catch (const CumuletError& error) {
        // importFailure returns the exit status for an error raised while opening or importing.
        return importFailure(error.message(), err);
    }
}

} // namespace cumulet::tool
