// cumulet-tool-report: cumulet-tool's report command, which the tool starts in its place.
// It is a program of its own because painting needs Qt's GUI library, which the tool's
// other commands then need not load.
#include "core/Translations.h"
#include "tools/Commands.h"
#include "tools/ToolArguments.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char* argv[]) {
    cumulet::tool::quietQtMessages();
    QCoreApplication::setApplicationName(QStringLiteral("Cumulet"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CUMULET_VERSION));
    // Read before the application object takes away any argument Qt knows as its own.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    // The report is read by people: it speaks their language, as the window's does.
    cumulet::translations::install();
    QTextStream out(stdout);
    QTextStream err(stderr);
    // cumulet-tool gives the journal folder first and starts this program in the folder it was
    // started in, where relative file names are taken from.
    std::optional<cumulet::JournalLocation> location = cumulet::JournalLocation::workingFolder();
    if (args.size() >= 2 && args.first() == QStringLiteral("--journal")) {
        location = cumulet::tool::journalLocation(args.at(1), err);
        args = args.mid(2);
    }
    if (!location)
        return 1;
    // Made, not held: the report only reads, but the PDF must not be written over the
    // journal's own files (JournalFiles).
    cumulet::tool::journalLock(*location);
    return cumulet::tool::runReport(*location, args, out, err);
}
