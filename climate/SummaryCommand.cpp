#include "climate/SummaryCommand.h"

#include "climate/ClimateJournal.h"
#include "climate/SummaryF.h"
#include "core/JournalStore.h"
#include "ui/MainWindowServices.h"

namespace cumulet {

void RunSummaryCommand(MainWindowServices& main) {
    JournalStore& store = main.store();
    const bool fahrenheit = ClimateJournal::fahrenheitSetting(store.settings());
    TSummaryForm form(
        ClimateJournal::fromTable(store.journal(), fahrenheit),
        [&main](QDate day) { main.showDay(day); }, main.mainWidget());
    form.reread = [&main, &store, fahrenheit]() -> std::optional<ClimateJournal> {
        if (!main.takeOutsideChanges())
            return std::nullopt;
        return ClimateJournal::fromTable(store.journal(), fahrenheit);
    };
    form.exec();
}

} // namespace cumulet
