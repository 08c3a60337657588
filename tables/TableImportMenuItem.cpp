/*
 * Runs File > Import table... from start to end: it picks a file, reads it under a busy cursor,
 * refuses one with no header or rows, lets TableImportDialog map the columns, and then runs
 * TableImport with the backup prompt's hooks. A cancel, an error thrown by the import or a stopped
 * import each end with an empty string, so the status bar shows nothing.
 */
#include "tables/TableImportMenuItem.h"

#include "core/Errors.h"
#include "core/JournalStore.h"
#include "core/UnitSetting.h"
#include "tables/TableImportDialog.h"
#include "ui/BusyCursor.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowServices.h"

#include <QCoreApplication>
#include <optional>

namespace cumulet {

namespace {

// The lines a box shows of the skipped ones; the rest are counted.
constexpr qsizetype ShownProblems = 20;

} // namespace

QString runTableImportMenuItem(MainWindowServices& main) {
    QWidget* window = main.mainWidget();
    // Where open dialogs start: the documents folder, then the last folder chosen.
    const QString fileName = Dialogs::openFileName(window, QString());
    if (fileName.isEmpty())
        return {};
    std::optional<TableFile> table;
    {
        // The braces end the busy cursor once the file is read, before any error box appears.
        const BusyCursor busy;
        table = TableFile::read(fileName);
    }
    // A file with a header but no data rows is refused here, just as an empty one is, before the
    // dialog opens.
    if (table->header().isEmpty() || table->rowCount() == 0) {
        Dialogs::error(window, QCoreApplication::translate("TableImportDialog",
                                                           "'%1' holds no rows of a table.")
                                   .arg(fileName));
        return {};
    }
    JournalStore& store = main.store();
    const bool fahrenheit = UnitSetting::fahrenheit(store.settings());
    TableImportDialog dialog(*table, fileName, fahrenheit, window);
    if (dialog.exec() != QDialog::Accepted)
        return {};

    // The backup prompt is made before the import runs and its hooks go into the run; after a
    // stopped run it is the one that reports the failure.
    const std::unique_ptr<ImportBackupPrompt> backup = main.importBackup(fileName);
    TableImport::Report report;
    try {
        const BusyCursor busy;
        report = TableImport::run(store, *table, dialog.options(), backup->hooks());
    } catch (const CumuletError& error) {
        // One transaction over both files: neither has changed.
        Dialogs::error(
            window, Dialogs::withFullStop(error.message()) +
                        QCoreApplication::translate("TableImportDialog", " Nothing was imported."));
        return {};
    }
    if (report.stopped) {
        backup->tellFailure();
        return {};
    }
    if (report.skipped > 0) {
        // With 25 problems, the first 20 are listed and a last line reads "... and 5 more."
        QStringList shown = report.problems.mid(0, ShownProblems);
        if (report.problems.size() > ShownProblems)
            shown << QCoreApplication::translate("TableImportDialog", "... and %1 more.")
                         .arg(report.problems.size() - ShownProblems);
        Dialogs::message(window,
                         report.summary() + QStringLiteral("\n\n") + shown.join(QLatin1Char('\n')));
    }
    // The summary is returned even when no line was skipped and no box was shown.
    return report.summary();
}

} // namespace cumulet
