/*
 * Writes the journal to a CSV file the user names, through JournalCsv::exportFile. When the
 * journal is filtered, the dialog's caption gives the count of listed days. A failed write is
 * reported over the main window.
 */
#include "climate/CsvExportMenuItem.h"

#include "core/JournalStore.h"
#include "core/WriteResult.h"
#include "csv/JournalCsv.h"
#include "ui/BusyCursor.h"
#include "ui/Dialogs.h"
#include "ui/ImageExport.h"
#include "ui/MainWindowServices.h"
#include <QCoreApplication>

namespace cumulet {

void runCsvExportMenuItem(MainWindowServices& main) {
    Table& journal = main.store().journal();
    const bool listed = journal.Filtered();
    const QString caption =
        listed ? QCoreApplication::translate("CsvExport", "Export CSV: the %1 days listed")
                     .arg(journal.RecordCount())
               : QCoreApplication::translate("CsvExport", "Export CSV: the whole journal");
    const QString name =
        ImageExport::saveFileName(main.mainWidget(), caption, QStringLiteral("WeatherData.csv"),
                                  {QCoreApplication::translate("CsvExport", "CSV file (*.csv)")});
    if (name.isEmpty())
        return;
    // The busy cursor lives only inside this lambda, so it is gone before any error message
    // appears.
    const WriteResult saved = [&] {
        const BusyCursor busy;
        return JournalCsv::exportFile(name, journal);
    }();
    if (!saved)
        Dialogs::message(main.mainWidget(), saved.cannotCreate(name));
}

} // namespace cumulet
