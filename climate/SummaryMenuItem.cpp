#include "climate/SummaryMenuItem.h"

#include "climate/ClimateJournal.h"
#include "climate/SummaryF.h"
#include "core/JournalStore.h"
#include "core/UnitSetting.h"
#include "ui/BusyCursor.h"
#include "ui/Guard.h"
#include "ui/MainWindowServices.h"

#include <QEvent>
#include <QPointer>
#include <memory>
#include <optional>
#include <utility>

namespace cumulet {

namespace {

// Notes when the main window was in use: the days may have changed there since the Summary
// last read them.
class MainWindowUse : public QObject {
public:
    explicit MainWindowUse(QWidget* main, QObject* owner)
        : QObject(owner)
        , m_main(main) {
        main->installEventFilter(this);
    }
    ~MainWindowUse() override {
        if (m_main)
            m_main->removeEventFilter(this);
    }
    MainWindowUse(const MainWindowUse&) = delete;
    MainWindowUse& operator=(const MainWindowUse&) = delete;

    bool takeUsed() { return std::exchange(m_used, false); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_main && event->type() == QEvent::WindowActivate)
            m_used = true;
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_main;
    bool m_used = false;
};

} // namespace

void runSummaryMenuItem(MainWindowServices& main) {
    QWidget* mainWidget = main.mainWidget();
    // One Summary beside the main window, as Find: a day it shows is seen at once.
    if (auto* open = mainWidget->findChild<TSummaryForm*>(QStringLiteral("SummaryForm"))) {
        open->raise();
        open->activateWindow();
        return;
    }
    JournalStore& store = main.store();
    const bool fahrenheit = UnitSetting::fahrenheit(store.settings());
    std::optional<BusyCursor> busy(std::in_place);
    auto* form =
        new TSummaryForm(ClimateJournal::fromTable(store.journal(), fahrenheit), mainWidget);
    // A day that cannot be shown is told over the Summary, where it was asked for.
    QObject::connect(form, &TSummaryForm::dayChosen, form, [&main, form](QDate day) {
        guarded(form, [&main, day] { main.showDay(day); });
    });
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setModal(false);
    auto* use = new MainWindowUse(mainWidget, form);
    form->setReread([&main, &store, fahrenheit, use]() -> std::optional<ClimateJournal> {
        const bool changedElsewhere = main.takeOutsideChanges();
        if (!use->takeUsed() && !changedElsewhere)
            return std::nullopt;
        const BusyCursor rereading;
        return ClimateJournal::fromTable(store.journal(), fahrenheit);
    });
    busy.reset();
    form->show();
    form->raise();
    form->activateWindow();
}

} // namespace cumulet
