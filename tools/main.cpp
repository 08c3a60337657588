// cumulet-tool: the journal's operations without a window, over the journal in the
// working folder (or the one --journal names), through the same code as the windows. File
// names on the command line are taken from the working folder, which the tool never changes.
#include "backup/JournalSwap.h"
#include "core/Errors.h"
#include "core/JournalLock.h"
#include "core/ReplacingFile.h"
#include "core/Translations.h"
#include "tools/Commands.h"
#include "tools/ToolArguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

using namespace cumulet::tool;

namespace {

struct Command {
    const char* name;
    int (*run)(const cumulet::JournalLocation& location, const QStringList& args, QTextStream& out,
               QTextStream& err);
    const char* summary;
    // A command run by a program of its own beside this one. Painting a report needs Qt's
    // GUI library, and every other command would otherwise load it at start: half the time
    // this program takes to start.
    const char* program = nullptr;
};

// One line per command; `cumulet-tool help NAME` and `NAME --help` ask the command itself.
const Command commands[] = {
    {"init", runInit,
     QT_TRANSLATE_NOOP("cumulet-tool", "Create an empty journal (cu.mdb and setup.mdb).")},
    {"export", runExport,
     QT_TRANSLATE_NOOP("cumulet-tool", "Write the journal to an exchange file.")},
    {"import", runImport,
     QT_TRANSLATE_NOOP("cumulet-tool", "Merge an exchange file into the journal.")},
    {"import-table", runImportTable,
     QT_TRANSLATE_NOOP("cumulet-tool",
                       "Merge a table from elsewhere (CSV or TSV) into the journal, its columns "
                       "mapped.")},
    {"stats", runStats, QT_TRANSLATE_NOOP("cumulet-tool", "Print the statistics of a date range.")},
    {"report", nullptr,
     QT_TRANSLATE_NOOP("cumulet-tool", "Save the report of a date range as PDF."),
     "cumulet-tool-report"},
    {"find", runFind,
     QT_TRANSLATE_NOOP("cumulet-tool", "List the days whose notes, type or temperatures match.")},
    {"on-this-day", runOnThisDay,
     QT_TRANSLATE_NOOP("cumulet-tool", "List a calendar day in every year of the journal.")},
    {"summary", runSummary,
     QT_TRANSLATE_NOOP("cumulet-tool", "Print the climate summary per year or per month.")},
    {"backup", runBackup,
     QT_TRANSLATE_NOOP("cumulet-tool", "Back up the journal now and print the backup's path.")},
    {"backups", runBackups, QT_TRANSLATE_NOOP("cumulet-tool", "List the backups, newest first.")},
    {"restore", runRestore,
     QT_TRANSLATE_NOOP("cumulet-tool", "Restore a backup, after backing up the journal as it is.")},
};

const Command* findCommand(const QString& name) {
    for (const Command& command : commands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// Runs the command's own program in this process's place, with the command's arguments and
// the journal folder when one was given; it starts in the folder this one started in, so
// that it takes relative file names from there too. Returns only when it cannot be started.
int runApart(const Command& command, const QStringList& args, bool onJournal,
             const QString& journalFolder, QTextStream& err) {
    const QString program =
        QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(command.program));
    std::vector<QByteArray> words{QFile::encodeName(program)};
    if (onJournal) {
        words.push_back(QByteArrayLiteral("--journal"));
        words.push_back(QFile::encodeName(journalFolder));
    }
    for (const QString& arg : args)
        words.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    err.flush();
    ::execv(argv.front(), argv.data());
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    err << "cumulet-tool: "
        << toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The %1 command cannot start: '%2': %3."))
               .arg(QLatin1String(command.name), program, reason)
        << '\n';
    return 1;
}

QString overview(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    // Without the application object Qt cannot name the program in the usage line.
    text.replace(QStringLiteral("<executable_name>"), QStringLiteral("cumulet-tool"));
    // Qt words the headings before the application object can load its translation.
    text.replace(QStringLiteral("Usage: "),
                 cumulet::translations::text("QCommandLineParser", "Usage: %1").arg(QString()));
    for (const char* heading : {"Options:", "Arguments:"})
        text.replace(QLatin1String(heading),
                     cumulet::translations::text("QCommandLineParser", heading));
    text += u'\n' +
            cumulet::translations::text("cumulet-tool",
                                        QT_TRANSLATE_NOOP("cumulet-tool", "Commands:")) +
            u'\n';
    for (const Command& command : commands)
        text += QStringLiteral("  %1%2\n")
                    .arg(QLatin1String(command.name), -13)
                    .arg(cumulet::translations::text("cumulet-tool", command.summary));
    text += u'\n' +
            cumulet::translations::text(
                "cumulet-tool",
                QT_TRANSLATE_NOOP("cumulet-tool",
                                  "'cumulet-tool help COMMAND' shows a command's options.")) +
            u'\n';
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    quietQtMessages();
    QCoreApplication::setApplicationName(QStringLiteral("Cumulet"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CUMULET_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);

    // Read before the application object exists, which depends on the command.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(cumulet::translations::text(
        "cumulet-tool",
        QT_TRANSLATE_NOOP(
            "cumulet-tool",
            "Works on the Cumulet journal in the working folder, without a window.")));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        cumulet::translations::text("cumulet-tool",
                                    QT_TRANSLATE_NOOP("cumulet-tool", "Show this help and exit.")));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        cumulet::translations::text(
            "cumulet-tool", QT_TRANSLATE_NOOP("cumulet-tool", "Show the version and exit.")));
    const QCommandLineOption journal(
        QStringLiteral("journal"),
        cumulet::translations::text(
            "cumulet-tool",
            QT_TRANSLATE_NOOP("cumulet-tool", "Work on the journal in <folder> instead of the "
                                              "working folder. File names are still taken from "
                                              "the working folder.")),
        QStringLiteral("folder"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(journal);
    parser.addPositionalArgument(
        QStringLiteral("command"),
        cumulet::translations::text("cumulet-tool",
                                    QT_TRANSLATE_NOOP("cumulet-tool", "The command to run.")),
        QStringLiteral("COMMAND [ARGUMENTS]"));
    // Everything after the command word is the command's own.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(arguments)) {
        err << "cumulet-tool: " << parser.errorText() << ' '
            << toolText(QT_TRANSLATE_NOOP("cumulet-tool", "Try 'cumulet-tool --help'.")) << '\n';
        return 2;
    }
    if (parser.isSet(help)) {
        out << overview(parser);
        return 0;
    }
    if (parser.isSet(version)) {
        out << "cumulet-tool " << CUMULET_VERSION << '\n';
        return 0;
    }
    QStringList words = parser.positionalArguments();
    if (words.isEmpty()) {
        err << "cumulet-tool: "
            << toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                          "No command given. Try 'cumulet-tool --help'."))
            << '\n';
        return 2;
    }
    if (words.first() == QStringLiteral("help")) {
        if (words.size() == 1) {
            out << overview(parser);
            return 0;
        }
        words = QStringList{words.at(1), QStringLiteral("--help")};
    }
    const Command* command = findCommand(words.first());
    if (!command) {
        err << "cumulet-tool: "
            << toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                          "Unknown command '%1'. Try 'cumulet-tool --help'."))
                   .arg(words.first())
            << '\n';
        return 2;
    }
    const QString folder = parser.isSet(journal) ? parser.value(journal) : QString();
    // An export killed before its rename leaves its new file beside the target. Those in the
    // folder the tool starts in (where a relative name lands) and in the journal's are found
    // and removed here; elsewhere nobody knows where to look.
    cumulet::ReplacingFile::sweepLeftovers(QDir::currentPath());
    if (parser.isSet(journal))
        cumulet::ReplacingFile::sweepLeftovers(folder);
    if (command->program) {
        // The program takes the journal folder itself, and says so when it cannot enter it.
        const QCoreApplication app(argc, argv);
        cumulet::translations::install();
        return runApart(*command, words.mid(1), parser.isSet(journal), folder, err);
    }
    const std::optional<cumulet::JournalLocation> location =
        parser.isSet(journal) ? journalLocation(folder, err)
                              : cumulet::JournalLocation::workingFolder();
    if (!location)
        return 1;

    const QCoreApplication app(argc, argv);
    cumulet::translations::install();
    // What a restore stopped half-way left is finished before any command reads the journal.
    try {
        cumulet::JournalSwap::recover(location->folder());
    } catch (const cumulet::CumuletError& error) {
        err << error.message() << '\n';
        return 1;
    }
    journalLock(*location).holdShared();
    return command->run(*location, words.mid(1), out, err);
}
