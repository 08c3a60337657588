/*
 * Opens the main window over a generated journal; the window's deleter holds the store, so the
 * store outlives the window.
 */
#include "bench/MainWindowBench.h"

#include "app/MainF.h"
#include "bench/JournalGenerator.h"
#include "core/Clock.h"
#include "core/JournalStore.h"

#include <QApplication>
#include <QDir>

namespace cumulet::bench {

void MainWindowDeleter::operator()(TMainForm* form) const {
    delete form;
}

StartedMainWindow startMainWindow(int years) {
    // Set before the store and window exist, to the generated journal's last day.
    Clock::setToday(lastGeneratedDay);
    auto store = std::make_shared<JournalStore>(JournalLocation(journalFolder(years)));
    StartedMainWindow form(new TMainForm(*store), MainWindowDeleter{store});
    form->FormShow();
    form->show();
    QApplication::setActiveWindow(form.get());
    // Handles the pending show and paint events before the window is returned.
    QApplication::processEvents();
    return form;
}

} // namespace cumulet::bench
