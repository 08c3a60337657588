/*
 * Creates an empty journal and settings file at location and refuses when either is already there.
 * Both paths are checked before anything is made, so an existing file is never touched. The
 * journal is created first, then the settings, and on a CumuletError the journal file is removed
 * again.
 */
#include "core/Errors.h"
#include "core/Schema.h"
#include "tools/Commands.h"
#include "tools/ToolArguments.h"

#include <QCommandLineParser>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace cumulet::tool {

int runInit(const JournalLocation& location, const QStringList& args, QTextStream& out,
            QTextStream& err) {
    const QString usage = QStringLiteral("cumulet-tool init");
    QCommandLineParser parser;
    parser.setApplicationDescription(toolText(QT_TRANSLATE_NOOP(
        "cumulet-tool", "Creates an empty journal (cu.mdb and setup.mdb, readable by their owner "
                        "only) in the working folder; never overwrites one.")));
    // Unlike the CSV parser, this returns 0 after help as it is.
    if (const std::optional<int> done = parseArguments(parser, usage, args, out, err))
        return *done;
    if (const std::optional<int> bad = checkPositionals(parser, 0, usage, err))
        return *bad;
    const QString journal = location.journalFile();
    const QString settings = location.settingsFile();
    // One existing file is enough to stop: a settings file alone, with no journal, still gives
    // status 1 and creates nothing.
    for (const QString& path : {journal, settings}) {
        if (QFileInfo::exists(path)) {
            err << toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                              "'%1' already exists: nothing was created.\n"))
                       .arg(path);
            return 1;
        }
    }
    try {
        Schema::createJournal(journal);
        Schema::createSettings(settings);
    } catch (const CumuletError& error) {
        // Both files or neither: a journal without settings would not open.
        QFile::remove(journal);
        err << error.message() << '\n';
        return 1;
    }
    return 0;
}

} // namespace cumulet::tool
