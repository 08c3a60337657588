#include "bench/MainWindowBench.h"

#include "app/MainF.h"
#include "bench/JournalGenerator.h"
#include "core/Clock.h"

#include <QApplication>
#include <QDir>

namespace cumulet::bench {

std::unique_ptr<TMainForm> startMainWindow(int years) {
    QDir::setCurrent(journalFolder(years));
    Clock::setToday(lastGeneratedDay);
    auto form = std::make_unique<TMainForm>();
    form->FormShow();
    form->show();
    QApplication::setActiveWindow(form.get());
    QApplication::processEvents();
    return form;
}

} // namespace cumulet::bench
