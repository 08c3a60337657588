// cumulet-tool: the journal's operations without a window, over the journal in the
// working folder, through the same code as the windows.
#include "Commands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>
#include <memory>

using namespace cumulet::tool;

namespace {

int usage(QTextStream& err) {
    err << "Usage:\n"
           "  cumulet-tool init\n"
           "  cumulet-tool export FILE\n"
           "  cumulet-tool import FILE\n"
           "  cumulet-tool stats --from YYYY-MM-DD --to YYYY-MM-DD --mode temp|type "
           "--period day|week|month [--types 1,2,...]\n"
           "  cumulet-tool report --from YYYY-MM-DD --to YYYY-MM-DD --pdf FILE\n"
           "  cumulet-tool find [WORDS...] [--type NAME|CODE]... [--below T | --above T] "
           "[--from YYYY-MM-DD] [--to YYYY-MM-DD]\n"
           "  cumulet-tool on-this-day [--date YYYY-MM-DD]\n"
           "  cumulet-tool summary [--year YYYY] [--csv]\n"
           "  cumulet-tool export --csv FILE | import --csv FILE\n"
           "  cumulet-tool backup | backups | restore FILE\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool needsFonts = argc > 1 && QByteArray(argv[1]) == "report";
    std::unique_ptr<QCoreApplication> app;
    if (needsFonts) {
        // Painting a report needs fonts, not a screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Cumulet"));

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return usage(err);
    const QString command = args.first();
    const QStringList rest = args.mid(1);
    if (command == QStringLiteral("init"))
        return runInit(rest, out, err);
    if (command == QStringLiteral("summary"))
        return runSummary(rest, out, err);
    if (command == QStringLiteral("export") && rest.filter(QStringLiteral("--csv")).size() > 0)
        return runCsvExport(rest, out, err);
    if (command == QStringLiteral("import") && rest.filter(QStringLiteral("--csv")).size() > 0)
        return runCsvImport(rest, out, err);
    if (command == QStringLiteral("export"))
        return runExport(rest, out, err);
    if (command == QStringLiteral("import"))
        return runImport(rest, out, err);
    if (command == QStringLiteral("stats"))
        return runStats(rest, out, err);
    if (command == QStringLiteral("report"))
        return runReport(rest, out, err);
    if (command == QStringLiteral("find"))
        return runFind(rest, out, err);
    if (command == QStringLiteral("on-this-day"))
        return runOnThisDay(rest, out, err);
    if (command == QStringLiteral("backup"))
        return runBackup(rest, out, err);
    if (command == QStringLiteral("backups"))
        return runBackups(rest, out, err);
    if (command == QStringLiteral("restore"))
        return runRestore(rest, out, err);
    return usage(err);
}
