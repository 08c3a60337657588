#include "climate/SummaryCommand.h"

#include "climate/ClimateJournal.h"
#include "climate/SummaryF.h"
#include "core/JournalStore.h"
#include "ui/MainWindowServices.h"

namespace cumulet {

void RunSummaryCommand(MainWindowServices& main) {
    JournalStore& store = main.store();
    // A changed day pending in the day view is stored first, so that the summary counts it.
    store.journal().CheckBrowseMode();
    const bool fahrenheit = ClimateJournal::fahrenheitSetting(store.settings());
    TSummaryForm form(
        ClimateJournal::fromTable(store.journal(), fahrenheit),
        [&main](QDate day) {
            main.setSelectedDay(day);
            main.selectDay();
        },
        main.mainWidget());
    form.exec();
}

} // namespace cumulet
