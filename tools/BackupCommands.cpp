/*
 * Implements the tool's backup, backups and restore commands. Each builds its own
 * QCommandLineParser and runs it through the shared parse helper; a value from that helper ends
 * the command with that exit code, and no value lets it go on. The command then calls the backup
 * classes for the folder given by the JournalLocation and writes results to out. A CumuletError is
 * written to err with exit code 1. Restore first checks the journal's condition to choose between
 * keeping a damaged or missing journal aside and restoring with a safety backup.
 */
#include "backup/BackupCatalogue.h"
#include "backup/Backups.h"
#include "backup/JournalRestore.h"
#include "core/Errors.h"
#include "tools/Commands.h"
#include "tools/ToolArguments.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

namespace cumulet::tool {

namespace {

// The conventions of every command, for one that takes `positionals` arguments.
std::optional<int> parse(QCommandLineParser& parser, const QStringList& args, const QString& usage,
                         const QString& description, int positionals, QTextStream& out,
                         QTextStream& err) {
    // The description is set before parseArguments runs so that it is in place for that call. The
    // missing-file message is passed for every command, including those that take no positionals.
    parser.setApplicationDescription(description);
    if (const std::optional<int> done = parseArguments(parser, usage, args, out, err))
        return done;
    return checkPositionals(
        parser, positionals, usage, err,
        toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The backup file is missing.")));
}

// A field of the listing as one piece of one line: the imported file's name in a backup's
// reason may hold a tab or a line break, which would split the line or the field. Written as
// C writes them, the backslash doubled so that the text reads back as it was.
QString listed(const QString& field) {
    QString text;
    text.reserve(field.size());
    for (const QChar c : field) {
        if (c == u'\\')
            text += QStringLiteral("\\\\");
        else if (c == u'\t')
            text += QStringLiteral("\\t");
        else if (c == u'\n')
            text += QStringLiteral("\\n");
        else if (c == u'\r')
            text += QStringLiteral("\\r");
        else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                 c == QChar::ParagraphSeparator)
            text += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text;
}

} // namespace

int runBackup(const JournalLocation& location, const QStringList& args, QTextStream& out,
              QTextStream& err) {
    QCommandLineParser parser;
    if (const std::optional<int> done = parse(
            parser, args, QStringLiteral("cumulet-tool backup"),
            toolText(QT_TRANSLATE_NOOP(
                "cumulet-tool", "Backs up the journal in the working folder into its 'backups' "
                                "folder and prints the backup's path.")),
            0, out, err))
        return *done;
    try {
        // Only a CumuletError is caught here; the printed path uses the platform's separators.
        const BackupInfo made = Backups::take(location.folder(), BackupKind::Manual);
        out << QDir::toNativeSeparators(made.filePath) << '\n';
    } catch (const CumuletError& error) {
        err << error.message() << '\n';
        return 1;
    }
    return 0;
}

int runBackups(const JournalLocation& location, const QStringList& args, QTextStream& out,
               QTextStream& err) {
    QCommandLineParser parser;
    if (const std::optional<int> done = parse(
            parser, args, QStringLiteral("cumulet-tool backups"),
            toolText(QT_TRANSLATE_NOOP(
                "cumulet-tool", "Lists the journal's backups, newest first, one per line: date "
                                "and time, kind, days, last day and file name, separated by "
                                "tabs. A tab, line break or backslash in the imported file's "
                                "name is written as \\t, \\n or \\\\.")),
            0, out, err))
        return *done;
    // Each backup gives exactly five tab-separated fields. An invalid lastDay still writes an
    // empty field, so the columns stay aligned. The time has no zone, in the form
    // 2024-01-31T09:05:00.
    for (const BackupInfo& each : BackupCatalogue::list(location.folder())) {
        out << each.when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) << '\t'
            << listed(each.reason()) << '\t' << each.days << '\t'
            << (each.lastDay.isValid() ? each.lastDay.toString(Qt::ISODate) : QString()) << '\t'
            << listed(each.fileName()) << '\n';
    }
    return 0;
}

int runRestore(const JournalLocation& location, const QStringList& args, QTextStream& out,
               QTextStream& err) {
    QCommandLineParser parser;
    // Passing 1 as positionals to parse below matches this single FILE argument.
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The backup: a path, or a name in the 'backups' "
                                                   "folder.")));
    if (const std::optional<int> done = parse(
            parser, args, QStringLiteral("cumulet-tool restore FILE"),
            toolText(QT_TRANSLATE_NOOP(
                "cumulet-tool", "Replaces the journal and settings in the working folder with "
                                "the backup FILE, after backing them up as they are now.")),
            1, out, err))
        return *done;
    const QString folder = location.folder();
    try {
        // The current directory is passed along with the argument, so a relative path given on the
        // command line can be resolved against where the tool was run.
        const QString file = BackupCatalogue::resolve(folder, parser.positionalArguments().first(),
                                                      QDir::currentPath());
        // A journal that is damaged or missing cannot be backed up first: the very case a
        // backup is for. It is kept aside instead, as the window does at start-up.
        const JournalRestore::JournalCondition condition = JournalRestore::journalCondition(folder);
        if (condition == JournalRestore::JournalCondition::Damaged ||
            condition == JournalRestore::JournalCondition::Missing) {
            const QString kept =
                JournalRestore::restoreDamaged(folder, file, &journalLock(location));
            out << "Restored " << QDir::toNativeSeparators(file);
            // An empty result from restoreDamaged means there was no journal to keep, as in the
            // Missing case.
            if (kept.isEmpty())
                out << "; there was no journal to keep.\n";
            else
                out << "; the damaged journal is kept as " << QDir::toNativeSeparators(kept)
                    << ".\n";
            return 0;
        }
        // The returned BackupInfo describes the journal as it was before the restore, and its path
        // is reported so that the user can undo the restore.
        const BackupInfo safety =
            JournalRestore::restore(folder, file, true, &journalLock(location));
        out << "Restored " << QDir::toNativeSeparators(file) << "; the journal as it was is in "
            << QDir::toNativeSeparators(safety.filePath) << '\n';
    } catch (const CumuletError& error) {
        err << error.message() << '\n';
        return 1;
    }
    return 0;
}

} // namespace cumulet::tool
