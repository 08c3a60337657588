// The bound controls driven through their widgets: the one-line box, the note box, the grid
// and its model, and the date picker.
#include "core/Errors.h"
#include "core/JournalFields.h"
#include "core/JournalStore.h"
#include "core/Lookups.h"
#include "core/Table.h"
#include "tests/support/FontSize.h"
#include "tests/support/TestSupport.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBGridModel.h"
#include "ui/DBMemo.h"
#include "ui/DatePicker.h"
#include "ui/Dialogs.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace cumulet;
using namespace cumulet::test;

namespace {

// A journal with three days, a window with one box per temperature and the note, all bound
// to the journal table, shown and active.
struct BoundWindow {
    // The regional settings are the first member, so they are in force while the days are added
    // and the controls are built.
    explicit BoundWindow(const QString& locale = QStringLiteral("en_US"))
        : regional(locale) {
        // The rows read back as date|type|temp1|temp2|?|note: 1 March has 12.5, -3 and the note
        // "first"; 2 March has no morning value and 20; 3 March has only its type.
        addDay(folder, QDate(2024, 3, 1), QStringLiteral("1"), QStringLiteral("12.5"),
               QStringLiteral("-3"), {}, QStringLiteral("first"));
        addDay(folder, QDate(2024, 3, 2), QStringLiteral("7"), {}, QStringLiteral("20"));
        addDay(folder, QDate(2024, 3, 3), QStringLiteral("11"));
        store = std::make_unique<JournalStore>(folder.location());
        auto* layout = new QVBoxLayout(&window);
        // Each box is named after its field, bound to the journal source and owned by the window.
        auto bind = [&](DBEdit*& box, const QString& field) {
            box = new DBEdit(&window);
            box->setObjectName(field);
            box->setDataField(field);
            box->setDataSource(&store->journalSource());
            layout->addWidget(box);
        };
        bind(temp1, JournalField::Temp1);
        bind(temp2, JournalField::Temp2);
        memo = new DBMemo(&window);
        memo->setDataField(JournalField::Notering);
        memo->setDataSource(&store->journalSource());
        layout->addWidget(memo);
        // The table is opened only after every control is bound; the tests expect 1 March to be
        // current from the start.
        store->journal().Open();
        window.show();
        // Making the window active lets setFocus and the simulated keys reach the boxes.
        QApplication::setActiveWindow(&window);
    }

    Table& journal() { return store->journal(); }
    QVariant value(const QString& field) { return journal().FieldByName(field).AsVariant(); }

    // Members are destroyed in reverse order, so the window and its bound controls go before the
    // store whose source they use, and the regional settings go last.
    ScopedRegionalSettings regional;
    JournalFolder folder;
    std::unique_ptr<JournalStore> store;
    QWidget window;
    DBEdit* temp1 = nullptr;
    DBEdit* temp2 = nullptr;
    DBMemo* memo = nullptr;
};

} // namespace

class TestDataAware : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setDesktopPointSize(8);
        // Messages are recorded instead of waiting on a user; the tests read them back through
        // takeShownTexts.
        Dialogs::setRecordOnly(true);
    }
    // Empties the recorded messages before each test, so a test sees only its own.
    void init() { Dialogs::takeShownTexts(); }

    void boxShowsFieldText_data();
    void boxShowsFieldText();
    void temperatureKeys_data();
    void temperatureKeys();
    void typingPutsRecordIntoEdit();
    void escapePutsFieldValueBack();
    void focusLossHandsTextOver();
    void textThatIsNoNumberIsRefused_data();
    void textThatIsNoNumberIsRefused();
    void commitHandsOverTextStillTyped();
    void emptyTextMakesFieldNull();
    void closedTableRefusesTyping();

    void memoKeepsEnterAndHandsOver();
    void memoEscapeAndTab();

    void gridModelFollowsTable();
    void gridModelMoveIsNoReset();
    void gridModelShowsPostedEdit();
    void gridSelectionAndTableMoveTogether();
    void gridFocusDoesNotMoveRecord();

    void pickerQuietAndUserChanges();
    void typedDateReadOnce_data();
    void typedDateReadOnce();
};

void TestDataAware::boxShowsFieldText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("temp1");
    QTest::addColumn<QString>("temp2");

    // The decimal separator follows the locale: 12.5 shows as "12,5" under de_DE. The stored -3.0
    // shows as "-3".
    QTest::newRow("point") << "en_US" << QDate(2024, 3, 1) << "12.5"
                           << "-3";
    QTest::newRow("comma") << "de_DE" << QDate(2024, 3, 1) << "12,5"
                           << "-3";
    // A null field shows as an empty box, not as "0".
    QTest::newRow("null is blank") << "en_US" << QDate(2024, 3, 2) << ""
                                   << "20";
}

void TestDataAware::boxShowsFieldText() {
    QFETCH(QString, locale);
    QFETCH(QDate, day);
    BoundWindow bound(locale);
    QVERIFY(Lookups::locateDay(bound.journal(), day));
    QTEST(bound.temp1->text(), "temp1");
    QTEST(bound.temp2->text(), "temp2");
    // Closing the table empties the bound box.
    bound.journal().Close();
    QCOMPARE(bound.temp1->text(), QString());
}

void TestDataAware::temperatureKeys_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("digits and point") << "en_US"
                                      << "12.5"
                                      << "12.5";
    // Keys are checked one at a time against what a number may contain: "a1b2" keeps only "12".
    QTest::newRow("letters refused") << "en_US"
                                     << "a1b2"
                                     << "12";
    // Under en_US only the point is a decimal separator; under de_DE only the comma. The other key
    // is dropped, so "1,5" becomes "15".
    QTest::newRow("comma refused with point") << "en_US"
                                              << "1,5"
                                              << "15";
    QTest::newRow("comma taken with comma") << "de_DE"
                                            << "1,5"
                                            << "1,5";
    QTest::newRow("point refused with comma") << "de_DE"
                                              << "1.5"
                                              << "15";
    // Signs and exponent letters pass key by key even where the text as a whole is no number;
    // whole-text checking happens on hand-over, as textThatIsNoNumberIsRefused shows.
    QTest::newRow("signs and exponent") << "en_US"
                                        << "-1E+5e"
                                        << "-1E+5e";
    QTest::newRow("blank refused") << "en_US"
                                   << "1 2"
                                   << "12";
}

void TestDataAware::temperatureKeys() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    BoundWindow bound(locale);
    bound.temp1->setFocus();
    // Clears the box first, since it starts with 1 March's 12.5.
    bound.temp1->clear();
    QTest::keyClicks(bound.temp1, typed);
    QTEST(bound.temp1->text(), "shown");
}

void TestDataAware::typingPutsRecordIntoEdit() {
    BoundWindow bound;
    QCOMPARE(bound.journal().State(), DataSetState::Browse);
    bound.temp2->setFocus();
    // A key that only moves the cursor leaves the table in Browse.
    QTest::keyClick(bound.temp2, Qt::Key_End);
    QCOMPARE(bound.journal().State(), DataSetState::Browse);
    QTest::keyClicks(bound.temp2, QStringLiteral("1"));
    QCOMPARE(bound.journal().State(), DataSetState::Edit);
    // What was typed stays: starting Edit shows the record again, but not in this box.
    QCOMPARE(bound.temp2->text(), QStringLiteral("-31"));
    QVERIFY(bound.temp2->isModified());
}

void TestDataAware::escapePutsFieldValueBack() {
    BoundWindow bound;
    bound.temp1->setFocus();
    QTest::keyClicks(bound.temp1, QStringLiteral("99"));
    // The keys are appended to "12.5". Escape then restores the field value and clears the
    // modified flag.
    QCOMPARE(bound.temp1->text(), QStringLiteral("12.599"));
    QTest::keyClick(bound.temp1, Qt::Key_Escape);
    QCOMPARE(bound.temp1->text(), QStringLiteral("12.5"));
    QVERIFY(!bound.temp1->isModified());
    // The commit after Escape writes nothing new: the row on disk keeps 12.5.
    bound.journal().CheckBrowseMode();
    QCOMPARE(bound.folder.journalRows().first(),
             QStringLiteral("'2024-03-01'|1|12.5|-3.0|NULL|'first'"));
}

void TestDataAware::focusLossHandsTextOver() {
    BoundWindow bound;
    bound.temp1->setFocus();
    bound.temp1->selectAll();
    QTest::keyClicks(bound.temp1, QStringLiteral("7.25"));
    // Typing alone leaves the field at 12.5; only leaving the box hands the text over.
    QCOMPARE(bound.value(JournalField::Temp1).toDouble(), 12.5);
    QTest::keyClick(bound.temp1, Qt::Key_Tab);
    // The focus change passes through the event loop, so it is waited for.
    QTRY_VERIFY(bound.temp2->hasFocus());
    QCOMPARE(bound.value(JournalField::Temp1).toDouble(), 7.25);
    // The value is handed over without posting: the record stays in Edit and no message is shown.
    QCOMPARE(bound.journal().State(), DataSetState::Edit);
    QVERIFY(Dialogs::takeShownTexts().isEmpty());
}

void TestDataAware::textThatIsNoNumberIsRefused_data() {
    QTest::addColumn<QString>("typed");
    // Each row passes the per-key filter but is no number as a whole.
    QTest::newRow("exponent without digits") << "1E";
    QTest::newRow("two signs") << "+-";
    QTest::newRow("two points") << "1.2.3";
}

void TestDataAware::textThatIsNoNumberIsRefused() {
    QFETCH(QString, typed);
    BoundWindow bound;
    bound.temp1->setFocus();
    bound.temp1->selectAll();
    QTest::keyClicks(bound.temp1, typed);
    QTest::keyClick(bound.temp1, Qt::Key_Tab);
    const QStringList shown = Dialogs::takeShownTexts();
    QCOMPARE(shown.size(), 1);
    // The one message quotes the typed text and names the field as the morning temperature.
    QVERIFY2(shown.first().contains(QLatin1Char('\'') + typed + QLatin1Char('\'')) &&
                 shown.first().contains(QStringLiteral("for the morning temperature")),
             qPrintable(shown.first()));
    // Focus and text stay, so the user can correct the entry, and the field keeps 12.5.
    QVERIFY(bound.temp1->hasFocus());
    QCOMPARE(bound.temp1->text(), typed);
    QCOMPARE(bound.value(JournalField::Temp1).toDouble(), 12.5);

    // A commit refuses it as well, and keeps the record pending.
    QVERIFY_THROWS_EXCEPTION(ConversionError, bound.journal().CheckBrowseMode());
    QCOMPARE(bound.journal().State(), DataSetState::Edit);
}

void TestDataAware::commitHandsOverTextStillTyped() {
    BoundWindow bound;
    // Example: 2 March has no morning value. "4.5" is typed but the box keeps focus. Moving to 3
    // March then hands it over and posts, so row 1 reads 4.5, and the box shows 3 March's null as
    // blank.
    QVERIFY(Lookups::locateDay(bound.journal(), QDate(2024, 3, 2)));
    bound.temp1->setFocus();
    QTest::keyClicks(bound.temp1, QStringLiteral("4.5"));
    QVERIFY(bound.temp1->hasFocus());
    QVERIFY(Lookups::locateDay(bound.journal(), QDate(2024, 3, 3)));
    QCOMPARE(bound.folder.journalRows().at(1), QStringLiteral("'2024-03-02'|7|4.5|20.0|NULL|NULL"));
    QCOMPARE(bound.temp1->text(), QString());
}

void TestDataAware::emptyTextMakesFieldNull() {
    BoundWindow bound;
    bound.temp1->setFocus();
    bound.temp1->selectAll();
    // Deleting all the text and moving focus away hands over an empty text, which sets the field
    // to null rather than 0.
    QTest::keyClick(bound.temp1, Qt::Key_Delete);
    bound.memo->setFocus();
    QVERIFY(bound.value(JournalField::Temp1).isNull());
    bound.journal().Post();
    QCOMPARE(bound.folder.journalRows().first(),
             QStringLiteral("'2024-03-01'|1|NULL|-3.0|NULL|'first'"));
}

void TestDataAware::closedTableRefusesTyping() {
    BoundWindow bound;
    bound.journal().Close();
    bound.temp1->setFocus();
    QTest::keyClicks(bound.temp1, QStringLiteral("12"));
    QCOMPARE(bound.temp1->text(), QString());
    QVERIFY(!bound.temp1->isModified());
}

void TestDataAware::memoKeepsEnterAndHandsOver() {
    BoundWindow bound;
    bound.memo->setFocus();
    bound.memo->moveCursor(QTextCursor::End);
    // In the note, Return adds a line instead of leaving the box, and the text posted keeps the
    // newline.
    QTest::keyClick(bound.memo, Qt::Key_Return);
    QTest::keyClicks(bound.memo, QStringLiteral("second line"));
    QVERIFY(bound.memo->hasFocus());
    QCOMPARE(bound.journal().State(), DataSetState::Edit);
    bound.journal().Post();
    QCOMPARE(bound.folder.journalRows().first(),
             QStringLiteral("'2024-03-01'|1|12.5|-3.0|NULL|'first\nsecond line'"));
}

void TestDataAware::memoEscapeAndTab() {
    BoundWindow bound;
    bound.memo->setFocus();
    QTest::keyClicks(bound.memo, QStringLiteral("xyz"));
    // Escape discards "xyz" and restores the stored note "first".
    QTest::keyClick(bound.memo, Qt::Key_Escape);
    QCOMPARE(bound.memo->toPlainText(), QStringLiteral("first"));
    QTest::keyClicks(bound.memo, QStringLiteral("new "));
    // Tab leaves the note instead of going into it, and hands the text over.
    QTest::keyClick(bound.memo, Qt::Key_Tab);
    QTRY_VERIFY(!bound.memo->hasFocus());
    QVERIFY(bound.value(JournalField::Notering).toString().contains(QStringLiteral("new ")));
    QVERIFY(!bound.value(JournalField::Notering).toString().contains(QLatin1Char('\t')));
}

// Six days of May, where the type is the day number and the morning temperature is 10 minus the
// day: 9, 8, 7, 6, 5, 4.
void TestDataAware::gridModelFollowsTable() {
    ScopedRegionalSettings regional(QStringLiteral("en_US"));
    JournalFolder folder;
    for (int day = 1; day <= 6; ++day)
        addDay(folder, QDate(2024, 5, day), QString::number(day), QString::number(10 - day));
    JournalStore store(folder.location());
    DBGridModel model;
    model.setColumns({{JournalField::Datum, QStringLiteral("Date"), 68},
                      {JournalField::TypText, QStringLiteral("Weather type"), 145},
                      {JournalField::Temp1, QStringLiteral("Morning"), 64}});
    // The tester checks every signal and answer of the model against Qt's model rules and fails
    // the test on a breach.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.attach(&store.journalSource());
    Table& journal = store.journal();
    // Attached to a closed table, the model has no rows.
    QCOMPARE(model.rowCount(), 0);

    auto column = [&](int c) {
        QStringList cells;
        for (int row = 0; row < model.rowCount(); ++row)
            cells << model.index(row, c).data().toString();
        return cells.join(QLatin1Char(','));
    };

    journal.Open();
    QCOMPARE(model.rowCount(), 6);
    // Dates use en_US short format, M/d/yyyy.
    QCOMPARE(column(0), QStringLiteral("5/1/2024,5/2/2024,5/3/2024,5/4/2024,5/5/2024,5/6/2024"));
    QCOMPARE(column(1), QStringLiteral("Sunny,Clear,Mostly sunny,Partly cloudy,Cloudy,Showers"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Weather type"));

    // The model follows the new sort: the morning values ascend 4 to 9.
    journal.setSort(QStringLiteral("Temp1 ASC, Datum ASC"));
    QCOMPARE(column(2), QStringLiteral("4,5,6,7,8,9"));

    // The filter keeps morning values above 5: 6, 7, 8 and 9.
    journal.OnFilterRecord = [](Table& t) {
        return t.FieldByName(JournalField::Temp1).AsVariant().toDouble() > 5;
    };
    journal.setFiltered(true);
    QCOMPARE(column(2), QStringLiteral("6,7,8,9"));

    // Example: the inserted 9 May has 30, the largest value, so it sorts last and becomes current
    // at row 4 of 5.
    journal.Insert();
    journal.FieldByName(JournalField::Datum).setEditText(QStringLiteral("5/9/2024"));
    journal.FieldByName(JournalField::Temp1).setEditText(QStringLiteral("30"));
    journal.Post();
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.currentRow(), 4);

    // The first row under this sort is 4 May with 6, so deleting it leaves 7, 8, 9 and 30.
    journal.First();
    journal.Delete();
    QCOMPARE(column(2), QStringLiteral("7,8,9,30"));

    // Without the filter there are still six rows: five of the original days plus 9 May.
    journal.setFiltered(false);
    journal.Refresh();
    QCOMPARE(model.rowCount(), 6);
    journal.Close();
    QCOMPARE(model.rowCount(), 0);
    // Once closed, the model has no rows and no current row (-1).
    QCOMPARE(model.currentRow(), -1);
}

void TestDataAware::gridModelMoveIsNoReset() {
    ScopedRegionalSettings regional(QStringLiteral("en_US"));
    JournalFolder folder;
    for (int day = 1; day <= 4; ++day)
        addDay(folder, QDate(2024, 5, day), QString::number(day));
    JournalStore store(folder.location());
    store.journal().Open();
    DBGridModel model;
    model.setColumns({{JournalField::Datum, QStringLiteral("Date"), 68}});
    model.attach(&store.journalSource());
    // The spies are connected after attach, so only the moves below are counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy moves(&model, &DBGridModel::currentRowChanged);

    store.journal().Last();
    store.journal().Prior();
    QVERIFY(Lookups::locateDay(store.journal(), QDate(2024, 5, 1)));
    store.journal().MoveTo(2);

    QCOMPARE(resets.count(), 0);
    QCOMPARE(layouts.count(), 0);
    QList<int> rows;
    for (const QList<QVariant>& signal : moves)
        rows << signal.first().toInt();
    // Last gives row 3, Prior 2, the located 1 May 0, and MoveTo(2) row 2. Each move is reported
    // through currentRowChanged alone, with no reset or layout change.
    QCOMPARE(rows, (QList<int>{3, 2, 0, 2}));
}

void TestDataAware::gridModelShowsPostedEdit() {
    ScopedRegionalSettings regional(QStringLiteral("en_US"));
    JournalFolder folder;
    addDay(folder, QDate(2024, 5, 1), QStringLiteral("1"));
    addDay(folder, QDate(2024, 5, 2), QStringLiteral("2"));
    JournalStore store(folder.location());
    store.journal().Open();
    DBGridModel model;
    model.setColumns({{JournalField::TypText, QStringLiteral("Weather type"), 145}});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.attach(&store.journalSource());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    store.journal().Last();
    store.journal().Edit();
    store.journal().FieldByName(JournalField::Typ).setEditText(QStringLiteral("9"));
    store.journal().Post();
    QVERIFY(!changed.isEmpty());
    // The last dataChanged covers row 1, the edited last record, and its type cell then shows the
    // new type's name.
    QCOMPARE(changed.last().first().value<QModelIndex>().row(), 1);
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("Thunder"));
}

void TestDataAware::gridSelectionAndTableMoveTogether() {
    ScopedRegionalSettings regional(QStringLiteral("en_US"));
    JournalFolder folder;
    for (int day = 1; day <= 5; ++day)
        addDay(folder, QDate(2024, 5, day), QString::number(day));
    JournalStore store(folder.location());
    store.journal().Open();
    DBGrid grid;
    grid.setDataSource(&store.journalSource());
    grid.setColumns({{JournalField::Datum, QStringLiteral("Date"), 68},
                     {JournalField::TypText, QStringLiteral("Weather type"), 145}});
    grid.resize(300, 200);
    grid.show();
    QApplication::setActiveWindow(&grid);
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    // The widths given to setColumns become the header section sizes.
    QCOMPARE(grid.horizontalHeader()->sectionSize(1), 145);
    QCOMPARE(grid.currentIndex().row(), 0);

    // A move of the table moves the grid's current index and selects the whole row.
    store.journal().Last();
    QCOMPARE(grid.currentIndex().row(), 4);
    QVERIFY(grid.selectionModel()->isRowSelected(4, QModelIndex()));

    // A click on the third row moves the table to record 2 (counted from 0), which is 3 May.
    const QRect cell = grid.visualRect(grid.model()->index(2, 0));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(store.journal().RecNo(), 2);
    QCOMPARE(store.journal().FieldByName(JournalField::Datum).EditText(),
             QStringLiteral("5/3/2024"));

    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(store.journal().RecNo(), 3);
    // Tab moves along the row and leaves the record where it is.
    QTest::keyClick(&grid, Qt::Key_Tab);
    QVERIFY(grid.hasFocus());
    QCOMPARE(store.journal().RecNo(), 3);
}

void TestDataAware::gridFocusDoesNotMoveRecord() {
    ScopedRegionalSettings regional(QStringLiteral("en_US"));
    JournalFolder folder;
    for (int day = 1; day <= 3; ++day)
        addDay(folder, QDate(2024, 5, day), QString::number(day));
    JournalStore store(folder.location());
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* grid = new DBGrid(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(other);
    layout->addWidget(grid);
    grid->setDataSource(&store.journalSource());
    grid->setColumns({{JournalField::Datum, QStringLiteral("Date"), 68}});
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    // The table is opened and moved only after binding, while another control holds focus.
    store.journal().Open();
    store.journal().Last();
    QSignalSpy entered(grid, &DBGrid::entered);
    // Focus arriving by Tab emits entered once and keeps the table's record. The grid's current
    // row follows the record, 2, rather than the table moving to the grid's cell.
    grid->setFocus(Qt::TabFocusReason);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(store.journal().RecNo(), 2);
    QCOMPARE(grid->currentIndex().row(), 2);
}

void TestDataAware::pickerQuietAndUserChanges() {
    ScopedRegionalSettings regional(QStringLiteral("en_GB"));
    QWidget window;
    auto* picker = new DatePicker(&window);
    auto* after = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(picker);
    layout->addWidget(after);
    window.show();
    QApplication::setActiveWindow(&window);
    QSignalSpy changes(picker, &QDateEdit::dateChanged);

    // Under en_GB the picker shows day/month/year and opens a calendar.
    QCOMPARE(picker->displayFormat(), QStringLiteral("dd/MM/yyyy"));
    QVERIFY(picker->calendarPopup());
    // A quiet set changes the date without emitting dateChanged.
    picker->setDateQuietly(QDate(2024, 2, 28));
    QCOMPARE(picker->date(), QDate(2024, 2, 28));
    QCOMPARE(changes.count(), 0);

    picker->setFocus();
    // Home moves to the day section, which comes first in this format, and Up steps 28 to 29
    // February of the leap year 2024, emitting once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(picker->date(), QDate(2024, 2, 29));
    QCOMPARE(changes.count(), 1);

    // Tab leaves the picker at once, whichever part of the date the cursor is in.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(after->hasFocus());
}

void TestDataAware::typedDateReadOnce_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<int>("changes");

    // The date set quietly before typing, and the date that the rows type.
    const QDate before(2024, 2, 28);
    const QDate typed(2014, 6, 15);
    QTest::newRow("Enter") << "15/06/2014"
                           << "enter" << typed << 1;
    // The month is typed as one digit here; the text shown afterwards is still the full regional
    // form, as checked at the end.
    QTest::newRow("Tab") << "15/6/2014"
                         << "tab" << typed << 1;
    QTest::newRow("a click into another control") << "15/06/2014"
                                                  << "click" << typed << 1;
    QTest::newRow("the calendar opened") << "15/06/2014"
                                         << "calendar" << typed << 1;
    QTest::newRow("another window in between") << "15/06/2014"
                                               << "window" << typed << 1;
    QTest::newRow("Escape") << "15/06/2014"
                            << "escape" << before << 0;
    // 31 February is no date, so Return keeps the old day and emits nothing.
    QTest::newRow("no date") << "31/02/2024"
                             << "enter" << before << 0;
    // The program sets 1 March quietly after the typing, so Return has nothing typed left to read.
    QTest::newRow("a day set by the program") << "15/06/2014"
                                              << "program" << QDate(2024, 3, 1) << 0;
}

// A date typed whole is read once, by whatever ends the typing; until then the picker keeps
// its day and raises nothing.
void TestDataAware::typedDateReadOnce() {
    QFETCH(QString, typed);
    QFETCH(QString, end);
    QFETCH(QDate, shown);
    QFETCH(int, changes);
    ScopedRegionalSettings regional(QStringLiteral("en_GB"));
    QWidget window;
    auto* picker = new DatePicker(&window);
    auto* after = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(picker);
    layout->addWidget(after);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    picker->setDateQuietly(QDate(2024, 2, 28));
    picker->setFocus(Qt::TabFocusReason);
    QSignalSpy dateChanges(picker, &QDateEdit::dateChanged);

    // The last key is typed after the end of a window in between.
    for (const QChar key : typed.chopped(1))
        QTest::keyClicks(QApplication::focusWidget(), QString(key));
    QCOMPARE(picker->text(), typed.chopped(1));
    QCOMPARE(picker->date(), QDate(2024, 2, 28));
    // Another window is made active and then left, with one key still to type. Losing activation
    // alone reads nothing, and focus comes back to the picker.
    if (end == QStringLiteral("window")) {
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(dateChanges.count(), 0);
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(picker->hasFocus());
    }
    QTest::keyClicks(QApplication::focusWidget(), typed.right(1));
    QCOMPARE(picker->text(), typed);
    // A complete date in the box is still not read until something ends the typing.
    QCOMPARE(dateChanges.count(), 0);

    if (end == QStringLiteral("enter") || end == QStringLiteral("window")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else if (end == QStringLiteral("tab")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(after->hasFocus());
    } else if (end == QStringLiteral("click")) {
        QTest::mouseClick(after, Qt::LeftButton);
        QVERIFY(after->hasFocus());
    } else if (end == QStringLiteral("calendar")) {
        // The arrow at the right end of the box.
        QTest::mouseClick(picker, Qt::LeftButton, {},
                          QPoint(picker->width() - 4, picker->height() / 2));
        QCalendarWidget* calendar = picker->calendarWidget();
        QTRY_VERIFY(calendar->isVisible());
        // Opening the calendar reads the typed date, so the calendar already shows it selected.
        QCOMPARE(calendar->selectedDate(), shown);
        QTest::keyClick(calendar, Qt::Key_Escape);
        QTRY_VERIFY(!calendar->isVisible());
    } else if (end == QStringLiteral("escape")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (end == QStringLiteral("program")) {
        picker->setDateQuietly(QDate(2024, 3, 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(picker->date(), shown);
    // After reading, the box shows the date in the regional form, so "15/6/2014" becomes the day's
    // full text.
    QCOMPARE(picker->text(), RegionalSettings::current().DateText(shown));
    QCOMPARE(dateChanges.count(), changes);
    if (changes > 0)
        QCOMPARE(dateChanges.first().first().toDate(), shown);
}

QTEST_MAIN(TestDataAware)
#include "tst_dataaware.moc"
