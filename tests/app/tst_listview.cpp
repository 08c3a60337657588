// The List view driven offscreen: entering and leaving it, the range, the sort selectors and
// their Space rotation, the List menu, and the grid over the journal.
#include "exchange/LinePreview.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/Named.h"
#include "ui/DBGrid.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QHeaderView>
#include <QPlainTextEdit>

using namespace cumulet;
using namespace cumulet::test;

namespace {

// The status-bar text the main window is expected to show while the List view is open, as checked
// in entryShowsLastEightDays.
const QString listStatus =
    QStringLiteral("These are non changeable values.  Use SPACE-key to change sortorder quickly.");

// Today is 12 March 2024; the last eight days hold seven records, one day has none, and
// the days around them have records outside the range.
void fillWeek(const JournalFolder& folder) {
    // One journal row for fillWeek: the day of March 2024, then the type code and three
    // temperatures as text, where an empty string leaves that field blank.
    struct Day {
        int day;
        const char* typ;
        const char* t1;
        const char* t2;
        const char* t3;
    };
    // Nine days: 4, 5, 6, 8, 9, 10, 11, 12 and 13, with no 7. With today on the 12th, the default
    // range 5..12 keeps the seven rows 5,6,8,9,10,11,12, and 4 and 13 fall outside it. Blank
    // fields sit on several days so that each sort has a row without its key to put first.
    const Day days[] = {
        {4, "3", "1", "1", "1"},       {5, "5", "3", "8", "1"},   {6, "2", "-1", "", "4"},
        {8, "", "7", "10", ""},        {9, "9", "", "2", "6"},    {10, "1", "3", "5", "5"},
        {11, "12", "0.5", "12", "-2"}, {12, "7", "10", "6", "3"}, {13, "4", "2", "2", "2"},
    };
    // Each row is stored through addDay before the window starts, so the journal already holds all
    // nine when start() opens it.
    for (const Day& d : days)
        addDay(folder, QDate(2024, 3, d.day), QString::fromLatin1(d.typ), QString::fromLatin1(d.t1),
               QString::fromLatin1(d.t2), QString::fromLatin1(d.t3));
}

// The main-window fixture with fillWeek's rows already in its folder, plus lookups and readers for
// the List view's grid and sort boxes.
class ListWindow : public MainWindowFixture {
public:
    // The rows go in from the constructor, ahead of any start(), and a test can still add more
    // rows to the folder before starting.
    ListWindow() { fillWeek(folder); }

    // The journal grid, looked up by object name on every call.
    DBGrid* grid() const { return find<DBGrid>(QStringLiteral("DBGrid1")); }
    // Sort box n, from 1 to 5, named cb1..cb5. gridColumns shows that box n sits over grid column
    // n-1.
    QCheckBox* box(int n) const { return find<QCheckBox>(QStringLiteral("cb%1").arg(n)); }
    // The grid's column of dates, top to bottom, as days of March ("5,6,8").
    QString days() const {
        // Takes the second '/'-separated field of each date cell, the day in the "3/9/2024" form
        // that the tests type, so a cell of 3/5/2024 gives "5". An empty grid gives an empty
        // string.
        QStringList shown;
        const QAbstractItemModel* rows = grid()->model();
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QString date = rows->index(row, 0).data().toString();
            shown << date.section(QLatin1Char('/'), 1, 1);
        }
        return shown.join(QLatin1Char(','));
    }
    // The day of the selected row, or 0.
    int selectedDay() const {
        const QModelIndex current = grid()->currentIndex();
        // Without a valid current index, or with a current row that is not selected, the answer is
        // 0. toBeforeFromIsEmpty uses this for an empty list.
        if (!current.isValid() || !grid()->selectionModel()->isRowSelected(current.row(), {}))
            return 0;
        return grid()
            ->model()
            ->index(current.row(), 0)
            .data()
            .toString()
            .section(QLatin1Char('/'), 1, 1)
            .toInt();
    }
    // Returns n for the one checked box among cb1..cb5, or 0 when none is checked. It returns -1
    // when two or more are checked: the second hit turns n into -1, and -1 stays, because it is
    // non-zero.
    int checkedBox() const {
        int checked = 0;
        for (int n = 1; n <= 5; ++n) {
            if (box(n)->isChecked())
                checked = checked ? -1 : n;
        }
        return checked;
    }
};

} // namespace

// Each slot builds its own ListWindow, so no journal, range or sort state carries from one test
// into the next.
class TestListView : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void gridColumns();
    void entryShowsLastEightDays();
    void secondEntryResetsRangeAndSort();
    void spaceRotatesSort_data();
    void spaceRotatesSort();
    void clearingCheckedBoxKeepsRows();
    void rangeAppliesOnRefreshOrSort();
    void toBeforeFromIsEmpty();
    void detailsShowsSelectedRow();
    void detailsFromEmptyListShowsToday();
    void detailsInDetailsModeOnNewDayShowsToday();
    void listMenuMovesRecord();
    void recordsWithoutDatePassedOver();
    void exportFollowsSort();
};

// Each row gives a child of DetaljPanel and its expected rectangle. Width and height default to
// -1, and QRect then reports a negative width, which tells layout() to check only the position
// (Label2).
void TestListView::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    auto row = [](const char* name, int x, int y, int w = -1, int h = -1) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(x, y, w, h);
    };
    row("Panel6", 0, 0, 465, 22);
    row("DBGrid1", 16, 40, 433, 153);
    row("cb1", 71, 43, 15, 15);
    row("cb2", 217, 43, 15, 15);
    row("cb3", 282, 43, 15, 15);
    row("cb4", 346, 43, 15, 15);
    row("cb5", 411, 43, 15, 15);
    row("Label2", 20, 205);
    row("FDatum", 86, 201, 86, 21);
    row("Bevel1", 176, 211, 10, 2);
    row("TDatum", 190, 201, 86, 21);
    row("BitBtn3", 374, 198, 75, 25);
}

// Checks the panel right after start, without entering the List view. The control must be a direct
// child of DetaljPanel, not only somewhere under it.
void TestListView::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    ListWindow main;
    main.start();
    QWidget* panel = main.find(QStringLiteral("DetaljPanel"));
    QWidget* control = panel->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), panel);
    QCOMPARE(control->pos(), place.topLeft());
    if (place.width() >= 0)
        QCOMPARE(control->size(), place.size());
}

// Builds the grid through the List1 action and checks the captions, column titles and widths, how
// each sort box lines up over its column, and the grid's view settings.
void TestListView::gridColumns() {
    ListWindow main;
    TMainForm& form = main.start();
    test::named<QAction>(form, "List1")->trigger();
    DBGrid* grid = main.grid();
    QCOMPARE(main.find<QLabel>(QStringLiteral("Panel6"))->text(), QStringLiteral(" List"));
    QCOMPARE(main.find<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("Date range:"));
    QCOMPARE(main.find<QPushButton>(QStringLiteral("BitBtn3"))->text(), QStringLiteral("Refresh"));
    QVERIFY(!main.find<QPushButton>(QStringLiteral("BitBtn3"))->icon().isNull());
    const QStringList titles{QStringLiteral("Date"), QStringLiteral("Weather type"),
                             QStringLiteral("Morning"), QStringLiteral("Day"),
                             QStringLiteral("Evening")};
    const QList<int> widths{68, 145, 64, 64, 64};
    QCOMPARE(grid->model()->columnCount(), 5);
    for (int column = 0; column < 5; ++column) {
        QCOMPARE(grid->model()->headerData(column, Qt::Horizontal).toString(), titles[column]);
        QCOMPARE(grid->columnWidth(column), widths[column]);
        // The box sits at the right end of its title cell.
        const int boxRight = main.box(column + 1)->geometry().right() + 1 - grid->x();
        const int cellRight = grid->columnRightEdge(column);
        QVERIFY2(qAbs(cellRight - boxRight) <= 4,
                 qPrintable(QStringLiteral("column %1: box ends at %2, cell at %3")
                                .arg(column)
                                .arg(boxRight)
                                .arg(cellRight)));
        // The box's top must fall inside the horizontal header's height, so it sits in the title
        // row and not over the data.
        QVERIFY(main.box(column + 1)->geometry().top() - grid->y() <
                grid->horizontalHeader()->height());
        QVERIFY(main.box(column + 1)->isVisible());
        QVERIFY(main.box(column + 1)->text().isEmpty());
    }
    QVERIFY(!grid->verticalHeader()->isVisible());
    QVERIFY(grid->horizontalHeader()->isVisible());
    QCOMPARE(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QVERIFY(!grid->horizontalHeader()->sectionsMovable());
    QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(grid->showGrid());
    // Whole rows selected, and shown so without the focus.
    QCOMPARE(grid->palette().color(QPalette::Inactive, QPalette::Highlight),
             grid->palette().color(QPalette::Active, QPalette::Highlight));
    // Tab leaves the grid for the range (no keyboard trap); the row stays.
    QVERIFY(grid->hasFocus());
    main.press(Qt::Key_Tab);
    QWidget* from = main.find(QStringLiteral("FDatum"));
    // Focus may land on the date edit itself or on a widget inside it, so either is accepted.
    QVERIFY(from == QApplication::focusWidget() || from->isAncestorOf(QApplication::focusWidget()));
    // The row selected on entry, day 12, stays selected after focus leaves.
    QCOMPARE(main.selectedDay(), 12);
    // Cells show text forms; a blank type shows blank.
    QCOMPARE(grid->model()->index(5, 1).data().toString(), QStringLiteral("Defense fog"));
    QCOMPARE(grid->model()->index(5, 2).data().toString(), QStringLiteral("0.5"));
    QCOMPARE(grid->model()->index(2, 1).data().toString(), QString());
    QCOMPARE(grid->model()->index(2, 4).data().toString(), QString());
}

void TestListView::entryShowsLastEightDays() {
    ListWindow main;
    TMainForm& form = main.start();
    // Ctrl+L opens the List view, the same as the List1 action in the other tests.
    main.press(Qt::Key_L, Qt::ControlModifier);
    QVERIFY(main.find(QStringLiteral("DetaljPanel"))->isVisible());
    // The default range is the eight days ending today, 5..12 March. Day 7 has no record, so seven
    // rows show.
    QCOMPARE(main.days(), QStringLiteral("5,6,8,9,10,11,12"));
    QCOMPARE(main.selectedDay(), 12);
    QCOMPARE(main.journal().RecNo(), 6);
    QCOMPARE(main.status(), listStatus);
    // The date box is the one checked on entry, and the rows are in date order.
    QCOMPARE(main.checkedBox(), 1);
    QCOMPARE(main.find<QDateEdit>(QStringLiteral("FDatum"))->date(), QDate(2024, 3, 5));
    QCOMPARE(main.find<QDateEdit>(QStringLiteral("TDatum"))->date(), QDate(2024, 3, 12));
    QVERIFY(main.grid()->hasFocus());
    // The menus of List mode.
    QVERIFY(test::named<QAction>(form, "List1")->isChecked());
    QVERIFY(!test::named<QAction>(form, "Details1")->isChecked());
    // The Edit and "ools1" menus, and the day-stepping and editing actions, are disabled in List
    // mode. The record moves, the mode switches, printing, import, exit and help stay enabled.
    QVERIFY(!test::named<QMenu>(form, "Edit1")->menuAction()->isEnabled());
    QVERIFY(!test::named<QMenu>(form, "ools1")->menuAction()->isEnabled());
    QVERIFY(test::named<QMenu>(form, "List2")->menuAction()->isEnabled());
    for (QAction* off :
         {test::named<QAction>(form, "PreviousDay1"), test::named<QAction>(form, "NextDay1"),
          test::named<QAction>(form, "oday1"), test::named<QAction>(form, "Delete1"),
          test::named<QAction>(form, "Statistics1"), test::named<QAction>(form, "Preferences1")})
        QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
    for (QAction* on :
         {test::named<QAction>(form, "First1"), test::named<QAction>(form, "Previous1"),
          test::named<QAction>(form, "Next1"), test::named<QAction>(form, "Last1"),
          test::named<QAction>(form, "List1"), test::named<QAction>(form, "Details1"),
          test::named<QAction>(form, "Print1"), test::named<QAction>(form, "Importdata1"),
          test::named<QAction>(form, "Exit1"), test::named<QAction>(form, "CumuletHelp1"),
          test::named<QAction>(form, "About1")})
        QVERIFY2(on->isEnabled(), qPrintable(on->objectName()));
    QVERIFY(!main.find(QStringLiteral("BitBtn1"))->isVisible());
    QVERIFY(!main.find(QStringLiteral("BitBtn2"))->isVisible());
    // Page Down is no day step here.
    main.press(Qt::Key_PageUp);
    QCOMPARE(main.picked(), QDate(2024, 3, 12));
}

void TestListView::secondEntryResetsRangeAndSort() {
    ListWindow main;
    TMainForm& form = main.start();
    test::named<QAction>(form, "List1")->trigger();
    // Two presses of Space move the check from box 1 through 2 to 3.
    main.press(Qt::Key_Space);
    main.press(Qt::Key_Space);
    QCOMPARE(main.checkedBox(), 3);
    main.find<QDateEdit>(QStringLiteral("FDatum"))->setFocus(Qt::TabFocusReason);
    main.type(QStringLiteral("2/5/2024"));
    // Tab leaves the date edit, which makes the typed 5 February the from-date.
    main.press(Qt::Key_Tab);
    QCOMPARE(main.find<QDateEdit>(QStringLiteral("FDatum"))->date(), QDate(2024, 2, 5));
    test::named<QAction>(form, "Details1")->trigger();
    QVERIFY(!main.find(QStringLiteral("DetaljPanel"))->isVisible());
    // Entering the List view again brings back the defaults: the date box checked, the from-date 5
    // March, and the full seven-row list with day 12 selected.
    test::named<QAction>(form, "List1")->trigger();
    QCOMPARE(main.checkedBox(), 1);
    QCOMPARE(main.find<QDateEdit>(QStringLiteral("FDatum"))->date(), QDate(2024, 3, 5));
    QCOMPARE(main.days(), QStringLiteral("5,6,8,9,10,11,12"));
    QCOMPARE(main.selectedDay(), 12);
}

// Each row names the widget given focus before Space is pressed: the grid and both range pickers
// rotate the sort.
void TestListView::spaceRotatesSort_data() {
    QTest::addColumn<QString>("from");
    QTest::newRow("grid") << "DBGrid1";
    QTest::newRow("From") << "FDatum";
    QTest::newRow("To") << "TDatum";
}

void TestListView::spaceRotatesSort() {
    QFETCH(QString, from);
    ListWindow main;
    TMainForm& form = main.start();
    // The model tester watches the grid's model through every resort and reports inconsistent
    // model signals as QtTest failures.
    QAbstractItemModelTester tester(main.grid()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    test::named<QAction>(form, "List1")->trigger();
    main.focus(from);
    // After each Space: which box is checked, the day order that follows, and the day selected.
    struct Step {
        int box;
        const char* days;
        int selected;
    };
    // Rows without the key come first; equal keys keep date order.
    const Step steps[] = {
        {2, "8,10,6,5,12,9,11", 8},  // type: blank, Sunny, Clear, Cloudy, Rain, Thunder, fog
        {3, "9,6,11,5,10,8,12", 12}, // morning
        {4, "6,9,10,12,5,8,11", 11}, // day
        {5, "8,11,5,12,6,10,9", 9},  // evening
        {1, "5,6,8,9,10,11,12", 12}, // date
    };
    // Space moves the check 1→2→3→4→5 and back to 1. For example, morning values in range are
    // 9:blank, 6:-1, 11:0.5, 5:3, 10:3, 8:7, 12:10, which gives "9,6,11,5,10,8,12", with 5 before
    // 10 on the tie. The type order matches the codes 1,2,5,7,9,12 taken as numbers.
    for (const Step& step : steps) {
        main.press(Qt::Key_Space);
        QCOMPARE(main.checkedBox(), step.box);
        QCOMPARE(main.days(), QString::fromLatin1(step.days));
        QCOMPARE(main.selectedDay(), step.selected);
        // The form's current record has to follow the grid's selection after every resort.
        QCOMPARE(main.form->currentRecordDate(), QDate(2024, 3, step.selected));
    }
}

void TestListView::clearingCheckedBoxKeepsRows() {
    ListWindow main;
    TMainForm& form = main.start();
    test::named<QAction>(form, "List1")->trigger();
    // Clicking box 4 sorts by the day temperature: 6 blank, 9:2, 10:5, 12:6, 5:8, 8:10, 11:12.
    QTest::mouseClick(main.box(4), Qt::LeftButton);
    QCOMPARE(main.checkedBox(), 4);
    QCOMPARE(main.days(), QStringLiteral("6,9,10,12,5,8,11"));
    // Clicking the checked box again unchecks it and leaves the rows in their last order and
    // selection.
    QTest::mouseClick(main.box(4), Qt::LeftButton);
    QCOMPARE(main.checkedBox(), 0);
    QCOMPARE(main.days(), QStringLiteral("6,9,10,12,5,8,11"));
    QCOMPARE(main.selectedDay(), 11);
    main.grid()->setFocus();
    // With no box checked, Space does not start the rotation: nothing gets checked and the order
    // stays the same.
    main.press(Qt::Key_Space);
    QCOMPARE(main.checkedBox(), 0);
    QCOMPARE(main.days(), QStringLiteral("6,9,10,12,5,8,11"));
    // A click on another box sorts again; box 2 is by type, with day 8 selected.
    QTest::mouseClick(main.box(2), Qt::LeftButton);
    QCOMPARE(main.checkedBox(), 2);
    QCOMPARE(main.selectedDay(), 8);
}

void TestListView::rangeAppliesOnRefreshOrSort() {
    ListWindow main;
    TMainForm& form = main.start();
    QAbstractItemModelTester tester(main.grid()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    test::named<QAction>(form, "List1")->trigger();
    auto* from = main.find<QDateEdit>(QStringLiteral("FDatum"));
    auto* to = main.find<QDateEdit>(QStringLiteral("TDatum"));
    // Typing a new first day changes nothing yet; the day typed is taken on leaving.
    from->setFocus(Qt::TabFocusReason);
    main.type(QStringLiteral("3/9/2024"));
    QCOMPARE(main.days(), QStringLiteral("5,6,8,9,10,11,12"));
    QTest::mouseClick(main.find(QStringLiteral("BitBtn3")), Qt::LeftButton);
    QCOMPARE(from->date(), QDate(2024, 3, 9));
    // The range is now 9..12 March, so days 5, 6 and 8 drop out and the grid gets focus back.
    QCOMPARE(main.days(), QStringLiteral("9,10,11,12"));
    QVERIFY(main.grid()->hasFocus());
    // The last day too, then a sort box.
    to->setFocus(Qt::TabFocusReason);
    main.type(QStringLiteral("3/13/2024"));
    QCOMPARE(main.days(), QStringLiteral("9,10,11,12"));
    // A sort-box click also takes the typed to-date. Morning values for 9..13 are 9:blank, 11:0.5,
    // 13:2, 10:3, 12:10, which gives "9,11,13,10,12"; day 13 is now inside the range.
    QTest::mouseClick(main.box(3), Qt::LeftButton);
    QCOMPARE(to->date(), QDate(2024, 3, 13));
    QCOMPARE(main.days(), QStringLiteral("9,11,13,10,12"));
}

void TestListView::toBeforeFromIsEmpty() {
    ListWindow main;
    TMainForm& form = main.start();
    test::named<QAction>(form, "List1")->trigger();
    auto* to = main.find<QDateEdit>(QStringLiteral("TDatum"));
    to->setFocus(Qt::TabFocusReason);
    // A to-date of 12 February, before the from-date of 5 March, matches no record, so the grid is
    // empty and nothing is selected.
    main.type(QStringLiteral("2/12/2024"));
    QTest::mouseClick(main.find(QStringLiteral("BitBtn3")), Qt::LeftButton);
    QCOMPARE(to->date(), QDate(2024, 2, 12));
    QCOMPARE(main.days(), QString());
    QCOMPARE(main.selectedDay(), 0);
    // The menu's moves find nothing to move to.
    main.press(Qt::Key_Home);
    main.press(Qt::Key_Down);
    QCOMPARE(main.grid()->model()->rowCount(), 0);
}

void TestListView::detailsShowsSelectedRow() {
    ListWindow main;
    TMainForm& form = main.start();
    test::named<QAction>(form, "List1")->trigger();
    // Row 2 in date order is day 8. Clicking its centre selects it and makes it the form's current
    // record.
    const QRect row = main.grid()->visualRect(main.grid()->model()->index(2, 0));
    QTest::mouseClick(main.grid()->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(main.selectedDay(), 8);
    QCOMPARE(form.currentRecordDate(), QDate(2024, 3, 8));
    // Ctrl+D switches to the day view on day 8 with the journal in Edit state. DBEdit3 shows "10",
    // which is day 8's second temperature in fillWeek.
    main.press(Qt::Key_D, Qt::ControlModifier);
    QVERIFY(!main.find(QStringLiteral("DetaljPanel"))->isVisible());
    QCOMPARE(main.picked(), QDate(2024, 3, 8));
    QCOMPARE(main.journal().State(), DataSetState::Edit);
    QCOMPARE(main.status(), QStringLiteral("These are changeable values."));
    QCOMPARE(main.find<QLineEdit>(QStringLiteral("DBEdit3"))->text(), QStringLiteral("10"));
    QVERIFY(main.holdsFocus(QStringLiteral("DateP")));
    QVERIFY(test::named<QAction>(form, "Details1")->isChecked());
    QVERIFY(!test::named<QAction>(form, "List1")->isChecked());
    QVERIFY(test::named<QMenu>(form, "Edit1")->menuAction()->isEnabled());
    QVERIFY(test::named<QMenu>(form, "ools1")->menuAction()->isEnabled());
    QVERIFY(!test::named<QMenu>(form, "List2")->menuAction()->isEnabled());
    QVERIFY(test::named<QAction>(form, "Delete1")->isEnabled());
    QVERIFY(main.find(QStringLiteral("BitBtn1"))->isVisible());
    // The filter is off: the day view reaches days outside the range again.
    main.press(Qt::Key_PageUp);
    main.press(Qt::Key_PageUp);
    main.press(Qt::Key_PageUp);
    main.press(Qt::Key_PageUp);
    QCOMPARE(main.picked(), QDate(2024, 3, 4));
    QCOMPARE(main.status(), QStringLiteral("These are changeable values."));
    // Passing through the day before left nothing behind.
    QCOMPARE(main.folder.journalRows().size(), 9);
}

void TestListView::detailsFromEmptyListShowsToday() {
    // Today is 1 June, and the only record is 8 March.
    MainWindowFixture main(QDate(2024, 6, 1));
    addDay(main.folder, QDate(2024, 3, 8), QStringLiteral("2"));
    TMainForm& form = main.start();
    // Page Up moves to 31 May. In the List view the range 25 May..1 June holds no record, so the
    // grid is empty.
    main.press(Qt::Key_PageUp);
    test::named<QAction>(form, "List1")->trigger();
    QCOMPARE(main.find<DBGrid>(QStringLiteral("DBGrid1"))->model()->rowCount(), 0);
    // Going from the empty list to Details lands on today in Insert state, and the folder still
    // holds only its one row.
    test::named<QAction>(form, "Details1")->trigger();
    QCOMPARE(main.picked(), QDate(2024, 6, 1));
    QCOMPARE(main.journal().State(), DataSetState::Insert);
    QVERIFY(main.folder.journalRows().size() == 1);
}

void TestListView::detailsInDetailsModeOnNewDayShowsToday() {
    ListWindow main;
    TMainForm& form = main.start();
    // Five presses of Page Up step from 12 March to the 7th, which has no record, so the journal
    // is in Insert state there.
    main.press(Qt::Key_PageUp);
    main.press(Qt::Key_PageUp);
    main.press(Qt::Key_PageUp);
    main.press(Qt::Key_PageUp);
    main.press(Qt::Key_PageUp);
    QCOMPARE(main.picked(), QDate(2024, 3, 7));
    QCOMPARE(main.journal().State(), DataSetState::Insert);
    // Details1 triggered while the day view is already open goes back to today. Nothing was stored
    // for the 7th, so the row count is still nine.
    test::named<QAction>(form, "Details1")->trigger();
    QCOMPARE(main.picked(), QDate(2024, 3, 12));
    QVERIFY(test::named<QAction>(form, "Details1")->isChecked());
    QCOMPARE(main.folder.journalRows().size(), 9);
}

void TestListView::listMenuMovesRecord() {
    ListWindow main;
    TMainForm& form = main.start();
    test::named<QAction>(form, "List1")->trigger();
    // Home, Down and Up move the selection row by row through the date order 5,6,8,…; End selects
    // the last row and makes it the current record.
    main.press(Qt::Key_Home);
    QCOMPARE(main.selectedDay(), 5);
    main.press(Qt::Key_Down);
    main.press(Qt::Key_Down);
    QCOMPARE(main.selectedDay(), 8);
    main.press(Qt::Key_Up);
    QCOMPARE(main.selectedDay(), 6);
    main.press(Qt::Key_End);
    QCOMPARE(main.selectedDay(), 12);
    QCOMPARE(form.currentRecordDate(), QDate(2024, 3, 12));
    // From a range picker too: the menu takes its keys while it is enabled.
    main.find(QStringLiteral("TDatum"))->setFocus(Qt::MouseFocusReason);
    main.press(Qt::Key_Home);
    QCOMPARE(main.selectedDay(), 5);
    QCOMPARE(main.find<QDateEdit>(QStringLiteral("TDatum"))->date(), QDate(2024, 3, 12));
}

void TestListView::recordsWithoutDatePassedOver() {
    ListWindow main;
    // A row with a NULL date goes straight into the CU table before start, besides fillWeek's
    // rows.
    main.folder.execJournal(
        QStringLiteral("INSERT INTO CU (Datum, Typ, Temp1) VALUES (NULL, 3, 1.5)"));
    TMainForm& form = main.start();
    test::named<QAction>(form, "List1")->trigger();
    // The undated row shows neither in the date list nor after sorting by type, and no dialog text
    // is recorded.
    QCOMPARE(main.days(), QStringLiteral("5,6,8,9,10,11,12"));
    QTest::mouseClick(main.box(2), Qt::LeftButton);
    QCOMPARE(main.days(), QStringLiteral("8,10,6,5,12,9,11"));
    QVERIFY(Dialogs::takeShownTexts().isEmpty());
}

void TestListView::exportFollowsSort() {
    ListWindow main;
    TMainForm& form = main.start();
    test::named<QAction>(form, "List1")->trigger();
    // Sorts by morning, then leaves the List view before opening the import window, so the sort
    // order has to outlast the mode change.
    QTest::mouseClick(main.box(3), Qt::LeftButton);
    test::named<QAction>(form, "Details1")->trigger();
    test::named<QAction>(form, "Importdata1")->trigger();
    auto* preview = main.find<LinePreview>(QStringLiteral("RichEdit1"));
    QVERIFY(preview);
    QStringList days;
    // Reads each "WDATA " line, takes its first space-separated field as the date, and keeps the
    // day from that date.
    for (const QString& line : preview->toPlainText().split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("WDATA ")))
            days << line.mid(6).section(QLatin1Char(' '), 0, 0).section(QLatin1Char('/'), 1, 1);
    }
    // Every record of the journal, in morning temperature order.
    QCOMPARE(days.join(QLatin1Char(',')), QStringLiteral("9,6,11,4,13,5,10,8,12"));
}

// QTEST_MAIN supplies main(), which creates the application and runs every private slot. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestListView)
#include "tst_listview.moc"
