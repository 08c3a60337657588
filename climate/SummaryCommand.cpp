/*
 * Shows the Summary modally over the journal, read in the settings' unit, and shows in the main
 * window the days chosen there.
 */
#include "climate/SummaryCommand.h"

#include "climate/ClimateJournal.h"
#include "climate/SummaryF.h"
#include "core/JournalStore.h"
#include "ui/BusyCursor.h"
#include "ui/MainWindowServices.h"

#include <optional>

namespace cumulet {

void RunSummaryCommand(MainWindowServices& main) {
    JournalStore& store = main.store();
    const bool fahrenheit = ClimateJournal::fahrenheitSetting(store.settings());
    std::optional<BusyCursor> busy(std::in_place);
    TSummaryForm form(
        ClimateJournal::fromTable(store.journal(), fahrenheit),
        [&main](QDate day) { main.showDay(day); }, main.mainWidget());
    form.reread = [&main, &store, fahrenheit]() -> std::optional<ClimateJournal> {
        // Without outside changes, nothing is read again.
        if (!main.takeOutsideChanges())
            return std::nullopt;
        const BusyCursor rereading;
        return ClimateJournal::fromTable(store.journal(), fahrenheit);
    };
    // The busy cursor covers only the first read and the form's construction, and ends before exec
    // blocks.
    busy.reset();
    form.exec();
}

} // namespace cumulet
