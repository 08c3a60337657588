#include "backup/Backups.h"
#include "core/Errors.h"
#include "tools/Commands.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

namespace cumulet::tool {

namespace {

// Parses the command's options; returns -1 to go on, or the exit status to end with.
int parse(QCommandLineParser& parser, const QStringList& args, const QString& usage,
          int positionals, QTextStream& out, QTextStream& err) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this text."));
    parser.addOption(help);
    if (!parser.parse(QStringList{QStringLiteral("cumulet-tool")} + args)) {
        err << parser.errorText() << '\n';
        return 2;
    }
    if (parser.isSet(help)) {
        out << usage;
        return 0;
    }
    if (parser.positionalArguments().size() != positionals) {
        err << (parser.positionalArguments().size() < positionals
                    ? QStringLiteral("The backup file is missing.")
                    : QStringLiteral("Unexpected argument '%1'.")
                          .arg(parser.positionalArguments().value(positionals)))
            << '\n';
        return 2;
    }
    return -1;
}

} // namespace

int runBackup(const QStringList& args, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    const int status = parse(parser, args,
                             QStringLiteral("Usage: cumulet-tool backup\n"
                                            "Backs up the journal in the working folder into its "
                                            "'backups' folder and prints the backup's path.\n"),
                             0, out, err);
    if (status >= 0)
        return status;
    try {
        const BackupInfo made = Backups::take(QDir::currentPath(), BackupKind::Manual);
        out << QDir::toNativeSeparators(made.filePath) << '\n';
    } catch (const CumuletError& error) {
        err << error.message() << '\n';
        return 1;
    }
    return 0;
}

int runBackups(const QStringList& args, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    const int status =
        parse(parser, args,
              QStringLiteral("Usage: cumulet-tool backups\n"
                             "Lists the journal's backups, newest first, one per line: date and "
                             "time, kind, days, last day and file name, separated by tabs.\n"),
              0, out, err);
    if (status >= 0)
        return status;
    for (const BackupInfo& each : Backups::list(QDir::currentPath())) {
        out << each.when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) << '\t' << each.reason()
            << '\t' << each.days << '\t'
            << (each.lastDay.isValid() ? each.lastDay.toString(Qt::ISODate) : QString()) << '\t'
            << each.fileName() << '\n';
    }
    return 0;
}

int runRestore(const QStringList& args, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    const int status =
        parse(parser, args,
              QStringLiteral("Usage: cumulet-tool restore FILE\n"
                             "Replaces the journal and settings in the working folder with the "
                             "backup FILE (a path, or a name in the 'backups' folder), after "
                             "backing them up as they are now.\n"),
              1, out, err);
    if (status >= 0)
        return status;
    const QString folder = QDir::currentPath();
    try {
        const QString file = Backups::resolve(folder, parser.positionalArguments().first());
        const BackupInfo safety = Backups::restore(folder, file, true);
        out << "Restored " << QDir::toNativeSeparators(file) << "; the journal as it was is in "
            << QDir::toNativeSeparators(safety.filePath) << '\n';
    } catch (const CumuletError& error) {
        err << error.message() << '\n';
        return 1;
    }
    return 0;
}

} // namespace cumulet::tool
