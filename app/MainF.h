#pragma once

#include "app/ViewModeServices.h"
#include "core/JournalStore.h"
#include "ui/MainWindowServices.h"

#include <QMainWindow>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;

namespace cumulet {

class DayView;
class ImportPanel;
class ListViewPanel;
class MenuStates;
class PreferencesPanel;
class TFindForm;

// The main window: the menu, the status bar and the journal store, with the day view
// (Details mode) and the panels laid over it. It wires the menu to the views and offers them
// the services they need; each view owns its controls and handlers.
class TMainForm : public QMainWindow, public MainWindowServices, public ViewModeServices {
    Q_OBJECT
public:
    // The window over a store that its maker owns and keeps until the window is gone.
    explicit TMainForm(JournalStore& store, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The show sequence: opens both tables, reads the unit, selects today. Throws what opening
    // a table throws (a database that cannot be opened).
    void FormShow();
    // Closes both tables; nothing pending is posted.
    void FormClose();
    // Whether the window may close: the day shown is committed first, and a refused commit
    // asks the user (see DayView::commitBeforeClosing).
    bool FormCloseQuery();

    void Print1Click();
    void Importdata1Click();
    void Exit1Click();
    void Restorefrombackup1Click();
    void Importtable1Click();
    void List1Click();
    void Details1Click();
    void PreviousDay1Click();
    void NextDay1Click();
    void oday1Click();
    void Delete1Click();
    void First1Click();
    void Previous1Click();
    void Next1Click();
    void Last1Click();
    void Statistics1Click();
    void Preferences1Click();
    void CumuletHelp1Click();
    void About1Click();
    void Find1Click();
    void OnThisDay1Click();
    // The day in Details mode, the window raised: where the Find window leads.
    void showFoundDay(QDate day);
    void Summary1Click();
    void ExportCSV1Click();

    // MainWindowServices
    JournalStore& store() override { return m_store; }
    QWidget* mainWidget() override { return this; }
    void setStatusText(const QString& text) override;
    bool listShown() const override;
    void showViewGuidance() override;
    QDate selectedDay() const override;
    void setSelectedDay(QDate day) override;
    void selectDay() override;
    void showDay(QDate day) override { showFoundDay(day); }
    void previousDay() override;
    void nextDay() override;
    QDate currentRecordDate() const override;
    void showSequence() override;
    QString unitText() const override;
    bool takeOutsideChanges() override;
    std::unique_ptr<ImportBackupPrompt> importBackup(const QString& importedFile) override;

    // ViewModeServices
    void setListMode(bool list) override;
    void setListMenuEnabled(bool enabled) override;
    void focusDatePicker() override;

    QString statusText() const;
    DayView& dayView() { return *m_dayView; }
    ListViewPanel& listView() { return *m_listView; }
    PreferencesPanel& preferences() { return *m_preferences; }
    MenuStates& menuStates() { return *m_menus; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The journal and the controls keep the names the program has always given them; only
    // this window reaches them, tests through the widgets' object names.
    JournalStore& m_store;
    Connection& ADOConnection1;
    Table& ADOTable1;
    DataSource& DataSource1;
    Connection& ADOConnection2;
    Table& ADOTable2;
    DataSource& DataSource2;

    QMenu* File1;
    QAction* Print1;
    QAction* N2;
    QAction* Importdata1;
    QAction* N3;
    QAction* Exit1;
    QAction* NBackup;
    QAction* Restorefrombackup1;
    QAction* Importtable1;
    QMenu* View1;
    QAction* List1;
    QAction* Details1;
    QAction* N5;
    QAction* PreviousDay1;
    QAction* NextDay1;
    QAction* oday1;
    QAction* OnThisDay1 = nullptr;
    QMenu* Edit1;
    QAction* Delete1;
    QAction* Find1 = nullptr;
    QMenu* List2;
    QAction* First1;
    QAction* Previous1;
    QAction* Next1;
    QAction* Last1;
    QMenu* ools1;
    QAction* Statistics1;
    QAction* N1;
    QAction* Preferences1;
    QMenu* Help1;
    QAction* CumuletHelp1;
    QAction* N4;
    QAction* About1;
    QAction* Summary1 = nullptr;
    QAction* ExportCSV1 = nullptr;

    QWidget* ClientArea;
    QStatusBar* StatusBar1;

    // The one Find window, made the first time it is asked for.
    TFindForm& findForm();
    void buildMenu();
    // Moves the focus to the picker after the focused box has handed over its text; a text
    // that does not convert is thrown and the focus stays.
    void handOverAndFocusDatePicker();
    // Runs a command that leaves the day view for another window or a file: the day shown
    // is committed first (a refusal is thrown, and the command does not run), and however
    // the command ends, the day view selects the picker's day again. A commit moves the
    // journal's current record (an untouched new day is dropped), so without the second
    // selection the boxes would show, and a type chosen next would change, another day.
    // ReadAgain: the journal is read again after the commit, failures ignored.
    enum class Reread { No, ReadAgain };
    void leaveDayViewFor(const std::function<void()>& command, Reread reread = Reread::No);

    MenuStates* m_menus = nullptr;
    QLabel* m_statusPanel = nullptr;
    DayView* m_dayView = nullptr;
    ListViewPanel* m_listView = nullptr;
    PreferencesPanel* m_preferences = nullptr;
    ImportPanel* m_importPanel = nullptr;
    bool m_listMode = false;
    bool m_placed = false;
};

} // namespace cumulet
