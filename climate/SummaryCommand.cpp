#include "SummaryCommand.h"

#include "ClimateJournal.h"
#include "JournalStore.h"
#include "MainWindowServices.h"
#include "SummaryF.h"

namespace cumulet {

void RunSummaryCommand(MainWindowServices& main) {
    JournalStore& store = main.store();
    // A changed day pending in the day view is stored first, so that the summary counts it.
    store.ADOTable1.CheckBrowseMode();
    const bool fahrenheit = ClimateJournal::fahrenheitSetting(store.ADOTable2);
    TSummaryForm form(
        ClimateJournal::fromTable(store.ADOTable1, fahrenheit),
        [&main](QDate day) {
            main.setSelectedDay(day);
            main.selectDay();
        },
        main.mainWidget());
    form.exec();
}

} // namespace cumulet
