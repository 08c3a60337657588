#include "app/MainF.h"

#include "about/AboutF.h"
#include "about/Help.h"
#include "app/DayView.h"
#include "app/ListViewPanel.h"
#include "app/MenuStates.h"
#include "app/PreferencesPanel.h"
#include "backup/BackupPrompts.h"
#include "backup/RestoreF.h"
#include "climate/CsvExportMenuItem.h"
#include "climate/SummaryMenuItem.h"
#include "core/Clock.h"
#include "core/DataSource.h"
#include "core/JournalFields.h"
#include "core/Lookups.h"
#include "core/RegionalSettings.h"
#include "exchange/ImportPanel.h"
#include "report/PrintF.h"
#include "report/PrintMenuItem.h"
#include "search/FindF.h"
#include "statistics/StatF.h"
#include "tables/TableImportMenuItem.h"
#include "ui/DatePicker.h"
#include "ui/EnterAsTab.h"
#include "ui/FocusRules.h"
#include "ui/FormScale.h"
#include "ui/Guard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <limits>

namespace cumulet {

namespace {

constexpr int ClientWidth = 478;
constexpr int ClientHeight = 295;
constexpr int StatusBarHeight = 19;

const QString& celsius() {
    static const QString text = QStringLiteral("\u00b0C");
    return text;
}

const QString& fahrenheit() {
    static const QString text = QStringLiteral("\u00b0F");
    return text;
}

} // namespace

TMainForm::TMainForm(JournalStore& store, QWidget* parent)
    : QMainWindow(parent)
    , m_store(store)
    , ADOConnection1(m_store.ADOConnection1)
    , ADOTable1(m_store.ADOTable1)
    , DataSource1(m_store.DataSource1)
    , ADOConnection2(m_store.ADOConnection2)
    , ADOTable2(m_store.ADOTable2)
    , DataSource2(m_store.DataSource2) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(FormScale::font(font()));

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setFixedSize(ClientWidth, ClientHeight - StatusBarHeight);
    setCentralWidget(ClientArea);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(FormScale::px(StatusBarHeight));
    m_statusPanel = new QLabel(StatusBar1);
    m_statusPanel->setObjectName(QStringLiteral("StatusBar1Panel"));
    // The window is of fixed size: a long text (an import report) is clipped rather than
    // widening it, and is whole in the tooltip.
    m_statusPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    StatusBar1->addWidget(m_statusPanel, 1);
    setStatusBar(StatusBar1);

    m_dayView = new DayView(m_store, ClientArea);
    m_listView = new ListViewPanel(*this, *this, ClientArea);
    m_preferences = new PreferencesPanel(*this, ClientArea);
    m_importPanel = new ImportPanel(*this, ClientArea);
    new CoveredControls(ClientArea);
    // The panels are laid out at the design size, then all grow together.
    FormScale::apply(ClientArea);
    ClientArea->setFixedSize(FormScale::px(ClientWidth),
                             FormScale::px(ClientHeight - StatusBarHeight));

    connect(m_dayView, &DayView::statusTextChanged, this, &TMainForm::setStatusText);
    connect(m_dayView, &DayView::datePicked, this,
            [this] { guarded(this, [this] { m_dayView->DatePChange(); }); });
    connect(m_dayView, &DayView::typeChosen, this,
            [this] { guarded(this, [this] { m_dayView->DayCBChange(); }); });
    connect(m_dayView, &DayView::previousDayAsked, this,
            [this] { guarded(this, [this] { PreviousDay1Click(); }); });
    connect(m_dayView, &DayView::nextDayAsked, this,
            [this] { guarded(this, [this] { NextDay1Click(); }); });

    buildMenu();
    connect(m_dayView, &DayView::deleteAvailable, this,
            [this](bool available) { m_menus->setItemEnabled(Delete1, available); });

    new EnterAsTab(this);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TMainForm::~TMainForm() {
    // A report still open goes while this window is whole: its going turns Print on again.
    qDeleteAll(findChildren<TPrintForm*>(Qt::FindDirectChildrenOnly));
}

void TMainForm::buildMenu() {
    m_menus = new MenuStates(this);
    auto menu = [this](const char* name, const QString& title) {
        QMenu* made = menuBar()->addMenu(title);
        made->setObjectName(QString::fromLatin1(name));
        made->menuAction()->setObjectName(QString::fromLatin1(name));
        return made;
    };
    auto item = [this](QMenu* owner, const char* name, const QString& caption,
                       const QKeySequence& shortcut, void (TMainForm::*handler)()) {
        QAction* made = owner->addAction(caption);
        made->setObjectName(QString::fromLatin1(name));
        made->setShortcut(shortcut);
        made->setShortcutContext(Qt::WindowShortcut);
        connect(made, &QAction::triggered, this,
                [this, handler] { guarded(this, [this, handler] { (this->*handler)(); }); });
        return made;
    };
    auto separator = [](QMenu* owner, const char* name) {
        QAction* made = owner->addSeparator();
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };

    File1 = menu("File1", QCoreApplication::translate("TMainForm", "&File"));
    Print1 = item(File1, "Print1", QCoreApplication::translate("TMainForm", "&Print..."),
                  QKeySequence(Qt::CTRL | Qt::Key_P), &TMainForm::Print1Click);
    N2 = separator(File1, "N2");
    Importdata1 =
        item(File1, "Importdata1", QCoreApplication::translate("TMainForm", "&Import/Export..."),
             QKeySequence(), &TMainForm::Importdata1Click);
    N3 = separator(File1, "N3");
    Exit1 = item(File1, "Exit1", QCoreApplication::translate("TMainForm", "E&xit"),
                 QKeySequence(Qt::CTRL | Qt::Key_Q), &TMainForm::Exit1Click);
    NBackup = separator(File1, "NBackup");
    ExportCSV1 =
        item(File1, "ExportCSV1", QCoreApplication::translate("TMainForm", "Export &CSV..."),
             QKeySequence(Qt::CTRL | Qt::Key_E), &TMainForm::ExportCSV1Click);
    Restorefrombackup1 =
        item(File1, "Restorefrombackup1",
             QCoreApplication::translate("TMainForm", "&Restore from backup..."),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), &TMainForm::Restorefrombackup1Click);
    Importtable1 =
        item(File1, "Importtable1", QCoreApplication::translate("TMainForm", "Import &table..."),
             QKeySequence(), &TMainForm::Importtable1Click);

    View1 = menu("View1", QCoreApplication::translate("TMainForm", "&View"));
    List1 = item(View1, "List1", QCoreApplication::translate("TMainForm", "&List"),
                 QKeySequence(Qt::CTRL | Qt::Key_L), &TMainForm::List1Click);
    Details1 = item(View1, "Details1", QCoreApplication::translate("TMainForm", "&Details"),
                    QKeySequence(Qt::CTRL | Qt::Key_D), &TMainForm::Details1Click);
    N5 = separator(View1, "N5");
    PreviousDay1 =
        item(View1, "PreviousDay1", QCoreApplication::translate("TMainForm", "&Previous Day"),
             QKeySequence(Qt::Key_PageUp), &TMainForm::PreviousDay1Click);
    NextDay1 = item(View1, "NextDay1", QCoreApplication::translate("TMainForm", "&Next Day"),
                    QKeySequence(Qt::Key_PageDown), &TMainForm::NextDay1Click);
    oday1 = item(View1, "oday1", QCoreApplication::translate("TMainForm", "&Today"), QKeySequence(),
                 &TMainForm::oday1Click);
    List1->setCheckable(true);
    Details1->setCheckable(true);
    Details1->setChecked(true);

    Edit1 = menu("Edit1", QCoreApplication::translate("TMainForm", "&Edit"));
    Delete1 = item(Edit1, "Delete1", QCoreApplication::translate("TMainForm", "&Delete"),
                   QKeySequence(Qt::CTRL | Qt::Key_Delete), &TMainForm::Delete1Click);

    List2 = menu("List2", QCoreApplication::translate("TMainForm", "&List"));
    First1 = item(List2, "First1", QCoreApplication::translate("TMainForm", "&First"),
                  QKeySequence(Qt::Key_Home), &TMainForm::First1Click);
    Previous1 = item(List2, "Previous1", QCoreApplication::translate("TMainForm", "&Previous"),
                     QKeySequence(Qt::Key_Up), &TMainForm::Previous1Click);
    Next1 = item(List2, "Next1", QCoreApplication::translate("TMainForm", "&Next"),
                 QKeySequence(Qt::Key_Down), &TMainForm::Next1Click);
    Last1 = item(List2, "Last1", QCoreApplication::translate("TMainForm", "&Last"),
                 QKeySequence(Qt::Key_End), &TMainForm::Last1Click);

    ools1 = menu("ools1", QCoreApplication::translate("TMainForm", "&Tools"));
    Statistics1 =
        item(ools1, "Statistics1", QCoreApplication::translate("TMainForm", "&Statistics..."),
             QKeySequence(Qt::CTRL | Qt::Key_S), &TMainForm::Statistics1Click);
    N1 = separator(ools1, "N1");
    Preferences1 =
        item(ools1, "Preferences1", QCoreApplication::translate("TMainForm", "&Preferences..."),
             QKeySequence(), &TMainForm::Preferences1Click);
    Summary1 = item(ools1, "Summary1", QCoreApplication::translate("TMainForm", "S&ummary..."),
                    QKeySequence(Qt::CTRL | Qt::Key_U), &TMainForm::Summary1Click);

    Help1 = menu("Help1", QCoreApplication::translate("TMainForm", "&Help"));
    CumuletHelp1 =
        item(Help1, "CumuletHelp1", QCoreApplication::translate("TMainForm", "Cumulet &Help"),
             QKeySequence(Qt::Key_F1), &TMainForm::CumuletHelp1Click);
    N4 = separator(Help1, "N4");
    About1 = item(Help1, "About1", QCoreApplication::translate("TMainForm", "&About..."),
                  QKeySequence(), &TMainForm::About1Click);

    OnThisDay1 = item(View1, "OnThisDay1", QCoreApplication::translate("TMainForm", "&On This Day"),
                      QKeySequence(Qt::CTRL | Qt::Key_T), &TMainForm::OnThisDay1Click);
    Find1 = item(Edit1, "Find1", QCoreApplication::translate("TMainForm", "&Find..."),
                 QKeySequence(Qt::CTRL | Qt::Key_F), &TMainForm::Find1Click);
    for (QMenu* each : {File1, View1, Edit1, List2, ools1, Help1})
        m_menus->addMenu(each);
    // Find and Summary read the journal as the list shows it too: their keys act in List mode,
    // where their menus are off. The window holds them too, for a shortcut of a disabled
    // menu's item is not looked for.
    for (QAction* everyMode : {Find1, Summary1}) {
        m_menus->keepReachable(everyMode);
        addAction(everyMode);
    }

    // F10 goes to the menu bar, as on every desktop, from any control of the window.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setObjectName(QStringLiteral("MenuBarKey"));
    connect(menuKey, &QShortcut::activated, this, [this] {
        for (QAction* title : menuBar()->actions()) {
            if (title->isEnabled() && title->isVisible()) {
                menuBar()->setActiveAction(title);
                return;
            }
        }
    });
}

// ---- services for the views ----

void TMainForm::setStatusText(const QString& text) {
    m_statusPanel->setText(text);
    m_statusPanel->setToolTip(text);
}

QString TMainForm::statusText() const {
    return m_statusPanel->text();
}

QDate TMainForm::selectedDay() const {
    return m_dayView->pickedDay();
}

void TMainForm::setSelectedDay(QDate day) {
    m_dayView->pickDayQuietly(day);
}

void TMainForm::selectDay() {
    m_dayView->DatePChange();
}

void TMainForm::previousDay() {
    PreviousDay1Click();
}

void TMainForm::nextDay() {
    NextDay1Click();
}

QDate TMainForm::currentRecordDate() const {
    return m_dayView->CurrentRecordDate();
}

void TMainForm::showSequence() {
    FormShow();
}

QString TMainForm::unitText() const {
    return m_dayView->unitText();
}

bool TMainForm::listShown() const {
    return m_listMode;
}

void TMainForm::showViewGuidance() {
    if (m_listMode)
        m_listView->showGuidance();
    else
        m_dayView->DatePChange();
}

void TMainForm::setListMode(bool list) {
    m_listMode = list;
    List1->setChecked(list);
    Details1->setChecked(!list);
    m_menus->setMenuEnabled(Edit1, !list);
    m_menus->setMenuEnabled(ools1, !list);
    for (QAction* dayItem : {PreviousDay1, NextDay1, oday1})
        m_menus->setItemEnabled(dayItem, !list);
    m_menus->setMenuEnabled(List2, list);
    m_dayView->setDayButtonsVisible(!list);
}

void TMainForm::setListMenuEnabled(bool enabled) {
    m_menus->setMenuEnabled(List2, enabled);
}

void TMainForm::focusDatePicker() {
    m_dayView->focusDatePicker();
}

void TMainForm::handOverAndFocusDatePicker() {
    if (auto* bound = dynamic_cast<DataLink*>(focusWidget()))
        bound->updateData();
    // A date being typed is the day the command works on.
    m_dayView->finishTypingDate();
    focusDatePicker();
}

void TMainForm::leaveDayViewFor(const std::function<void()>& command, Reread reread) {
    // The list has nothing typed to hand over, and its grid keeps the focus: the picker lies
    // covered under it.
    if (!m_listMode)
        handOverAndFocusDatePicker();
    ADOTable1.CheckBrowseMode();
    if (reread == Reread::ReadAgain) {
        try {
            ADOTable1.Refresh();
        } catch (const std::exception& error) {
            // The command still runs over the rows as they were read, and reads its own days
            // where it needs the file as it is now; the reason is not lost.
            qWarning("Cumulet: the journal could not be read again: %s", error.what());
        }
    }
    // Shown again at once as well: a modal window leaves the day view in sight.
    if (!m_listMode)
        m_dayView->DatePChange();
    const auto back = qScopeGuard([this] {
        // The list shows its range and no day; a guard's work must not throw, so a failure
        // to select the day is shown here, as a handler shows it.
        if (!m_listMode)
            guarded(this, [this] {
                if (ADOTable1.Active())
                    m_dayView->DatePChange();
            });
    });
    command();
}

std::unique_ptr<ImportBackupPrompt> TMainForm::importBackup(const QString& importedFile) {
    return std::make_unique<BackupPrompts::ImportBackup>(this, m_store.location().folder(),
                                                         importedFile);
}

bool TMainForm::takeOutsideChanges() {
    // What the user is typing stays as it is: the post that stores it finds the day as
    // the file has it by then.
    if (!ADOTable1.Active() || ADOTable1.Modified() || DataSource1.holdsTypedText() ||
        !ADOTable1.changedElsewhere())
        return false;
    ADOTable1.Refresh();
    if (!m_listMode)
        m_dayView->DatePChange();
    return true;
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        guarded(this, [this] { takeOutsideChanges(); });
}

// ---- show and close ----

void TMainForm::FormShow() {
    setWindowTitle(QStringLiteral("Cumulet"));
    m_menus->setMenuEnabled(List2, false);
    m_dayView->pickDayQuietly(Clock::today());
    ADOTable1.Open();
    ADOTable2.Open();
    if (Lookups::locateSettings(ADOTable2)) {
        const std::optional<qint64> unit = RegionalSettings::parseInteger(
            ADOTable2.FieldByName(SettingsField::Gradformat).EditText(),
            std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        const qint64 value = unit ? *unit : 0;
        if (value == 0)
            m_dayView->setUnitText(celsius());
        else if (value == 1)
            m_dayView->setUnitText(fahrenheit());
    }
    m_dayView->DatePChange();
    focusDatePicker();
}

void TMainForm::FormClose() {
    ADOTable1.Close();
    ADOTable2.Close();
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_placed)
        return;
    // Centred when first shown, once the menu bar and the frame have their sizes.
    m_placed = true;
    if (const QScreen* screen = this->screen()) {
        QRect placed(QPoint(0, 0), frameGeometry().size());
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
}

bool TMainForm::FormCloseQuery() {
    return m_dayView->commitBeforeClosing();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    BackupPrompts::backupOnClose(this, m_store);
    event->accept();
}

void TMainForm::Exit1Click() {
    close();
}

void TMainForm::Restorefrombackup1Click() {
    // A typed value goes into the journal first, so the safety backup holds it.
    leaveDayViewFor([this] {
        if (m_listMode)
            Details1Click();
        RunRestoreCommand(*this);
    });
}

void TMainForm::Importtable1Click() {
    // A typed value goes into the journal first, so the backup before the import holds it.
    // The report is shown once the day is shown again, which says its own guidance.
    QString report;
    leaveDayViewFor([this, &report] { report = runTableImportMenuItem(*this); });
    if (!report.isEmpty())
        setStatusText(report);
}

void TMainForm::oday1Click() {
    FormShow();
}

// ---- the day view ----

void TMainForm::PreviousDay1Click() {
    m_dayView->PreviousDay1Click();
}

void TMainForm::NextDay1Click() {
    m_dayView->NextDay1Click();
}

void TMainForm::Delete1Click() {
    m_dayView->Delete1Click();
}

// ---- the list view ----

void TMainForm::List1Click() {
    // The menu ticked the item itself; the mode decides the ticks.
    List1->setChecked(m_listMode);
    Details1->setChecked(!m_listMode);
    m_importPanel->closeForOtherView();
    m_listView->List1Click();
}

void TMainForm::Details1Click() {
    List1->setChecked(m_listMode);
    Details1->setChecked(!m_listMode);
    m_importPanel->closeForOtherView();
    m_listView->Details1Click();
}

void TMainForm::First1Click() {
    m_listView->First1Click();
}

void TMainForm::Previous1Click() {
    m_listView->Previous1Click();
}

void TMainForm::Next1Click() {
    m_listView->Next1Click();
}

void TMainForm::Last1Click() {
    m_listView->Last1Click();
}

// ---- panels and windows ----

void TMainForm::Preferences1Click() {
    m_preferences->Preferences1Click();
}

void TMainForm::Importdata1Click() {
    m_importPanel->Importdata1Click();
}

void TMainForm::Statistics1Click() {
    // The window charts what the file holds, so the day being typed is stored first; a record
    // that cannot be stored stops the command, still pending. The window only reads, through a
    // connection of its own and a range at a time, so the journal's rows stay open here.
    // Afterwards the day shows what the file holds then: a refresh reads again only what
    // another program changed meanwhile.
    leaveDayViewFor(
        [this] {
            // A guard's work must not throw, so a failure to read is shown here, as a handler
            // shows it.
            const auto reread =
                qScopeGuard([this] { guarded(this, [this] { ADOTable1.Refresh(); }); });
            TStatForm form(store().location(), this);
            form.exec();
        },
        Reread::ReadAgain);
}

void TMainForm::Print1Click() {
    // A day that cannot be stored stops the printout: the report would leave it out.
    leaveDayViewFor(
        [this] {
            // The preview is not modal: no second print command while it is open.
            m_menus->setItemEnabled(Print1, false);
            auto enableAgain = qScopeGuard([this] { m_menus->setItemEnabled(Print1, true); });
            if (const TPrintForm* report = runPrintMenuItem(*this)) {
                enableAgain.dismiss();
                connect(report, &QObject::destroyed, this,
                        [this] { m_menus->setItemEnabled(Print1, true); });
            }
        },
        Reread::ReadAgain);
}

void TMainForm::CumuletHelp1Click() {
    OpenManual(this);
}

// ---- Find and On This Day ----

void TMainForm::Find1Click() {
    findForm().showFind();
}

void TMainForm::OnThisDay1Click() {
    findForm().showOnThisDay(selectedDay());
}

TFindForm& TMainForm::findForm() {
    if (auto* open = findChild<TFindForm*>(QStringLiteral("FindForm")))
        return *open;
    auto* form = new TFindForm(*this, this);
    // A day that cannot be shown (a pending record that cannot be stored) is told over the
    // Find window, where it was asked for.
    connect(form, &TFindForm::dayChosen, this,
            [this, form](QDate day) { guarded(form, [this, day] { showFoundDay(day); }); });
    return *form;
}

void TMainForm::showFoundDay(QDate day) {
    if (m_listMode)
        Details1Click();
    setSelectedDay(day);
    selectDay();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TMainForm::About1Click() {
    TAboutForm form(this);
    form.exec();
}

void TMainForm::Summary1Click() {
    leaveDayViewFor([this] { runSummaryMenuItem(*this); });
}

void TMainForm::ExportCSV1Click() {
    leaveDayViewFor([this] { runCsvExportMenuItem(*this); });
}

} // namespace cumulet
