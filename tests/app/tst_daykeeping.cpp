// What the day view stores, and where: every command that leaves the day view comes back to
// the same day in the same state, an empty new day is never stored, a refusal stops the
// command and is shown, and a day added meanwhile by another program is not stored twice.
#include "tests/app/MainWindowFixture.h"
#include "tests/support/ModalCloser.h"
#include "tests/support/Named.h"
#include "ui/ImageExport.h"

#include <QFile>
#include <QPlainTextEdit>

using namespace cumulet;
using namespace cumulet::test;

namespace {

// The journal from addJournal has a record on recordedDay and none on unrecordedDay, the following
// day. The same command can then be checked on a stored day, opened in Edit state, and on a new
// one, opened in Insert state.
const QDate recordedDay(2024, 3, 12);
const QDate unrecordedDay(2024, 3, 13);

// The oldest record is the one a lost current record falls back to.
void addJournal(const JournalFolder& folder) {
    // The 2012 row sorts first in journalRows. In these tests, index 1 is therefore the 2024-03-12
    // row, which commandsComeBackToTheDay rewrites as expected[1].
    addDay(folder, QDate(2012, 1, 1), QStringLiteral("5"), QStringLiteral("1"), {}, {},
           QStringLiteral("oldest"));
    addDay(folder, recordedDay, QStringLiteral("4"), QStringLiteral("7"), {}, {},
           QStringLiteral("recorded"));
}

// What the day view shows: date, type, the three temperatures, the note and the status.
QStringList shown(const MainWindowFixture& main) {
    // Seven strings in a fixed order let two snapshots be compared field by field with QCOMPARE.
    // The type is taken as the list index rather than its text, and the date in ISO form, so
    // neither depends on the locale.
    return {main.picked().toString(Qt::ISODate),
            QString::number(main.find<QComboBox>(QStringLiteral("DayCB"))->currentIndex()),
            main.find<QLineEdit>(QStringLiteral("DBEdit2"))->text(),
            main.find<QLineEdit>(QStringLiteral("DBEdit3"))->text(),
            main.find<QLineEdit>(QStringLiteral("DBEdit4"))->text(),
            main.find<QPlainTextEdit>(QStringLiteral("DBMemo1"))->toPlainText(),
            main.status()};
}

// Closes the window of the class once it shows, and fails when none showed; meanwhile runs
// first.
void closeWhenShown(const QString& className, const std::function<void()>& command,
                    const std::function<void()>& meanwhile = {}) {
    // The callback captures meanwhile by reference. This holds only because the closer and the
    // caller's function both live until this call returns.
    ModalCloser closer(className, [&](QWidget*) {
        if (meanwhile)
            meanwhile();
    });
    // The closer is built before the command runs, so it is already in place when the command
    // opens its window.
    command();
    // The Summary is not modal: it shows once the command is done.
    QTRY_VERIFY2(closer.showed(), qPrintable(className));
}

} // namespace

// Each slot starts a fresh MainWindowFixture. Dialogs and ImageExport keep their next answers and
// file names across calls, so a test that sets one must use it up or reset it.
class TestDayKeeping : public QObject {
    Q_OBJECT

private slots:
    void commandsComeBackToTheDay_data();
    void commandsComeBackToTheDay();
    void emptyNewDayIsNotStored_data();
    void emptyNewDayIsNotStored();
    void emptiedRecordedDayIsKept();
    void newDayShowsItsStateAtOnce();
    void refusedDeleteIsShown();
    void refusedCommitStopsCommand_data();
    void refusedCommitStopsCommand();
    void conversionErrorNamesTheField();
    void dayAddedElsewhereIsNotStoredTwice();
    void changesElsewhereShowOnActivation();
    void dayRemovedElsewhereKeepsWhatWasTyped();
    void summaryShowsChangesElsewhere();
};

void TestDayKeeping::commandsComeBackToTheDay_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("recorded");
    // Each command is looked up by name through main.action. There are 15 commands, each run on a
    // recorded and an unrecorded day, giving 29 rows, because List1 on an unrecorded day is
    // skipped.
    const char* commands[] = {"Print1",      "Importdata1", "ExportCSV1",   "Restorefrombackup1",
                              "List1",       "Details1",    "oday1",        "Delete1",
                              "Statistics1", "Summary1",    "Preferences1", "CumuletHelp1",
                              "About1",      "Find1",       "OnThisDay1"};
    for (const char* command : commands) {
        for (const bool recorded : {true, false}) {
            // The list's way back is the day of its current row, which on an unrecorded day
            // is another day by design.
            if (!recorded && QByteArray(command) == "List1")
                continue;
            // Row names such as "Print1, recorded day" identify the failing command and the day
            // kind together.
            QTest::addRow("%s, %s day", command, recorded ? "recorded" : "unrecorded")
                << QString::fromLatin1(command) << recorded;
        }
    }
}

void TestDayKeeping::commandsComeBackToTheDay() {
    QFETCH(QString, command);
    QFETCH(bool, recorded);
    // The fixture is built with this day as today, so start opens on it; the first QCOMPARE below
    // checks that.
    const QDate day = recorded ? recordedDay : unrecordedDay;
    MainWindowFixture main(day);
    addJournal(main.folder);
    TMainForm& form = main.start();
    // rows and before are the baselines that every branch must leave unchanged, both in the
    // journal and on screen.
    const QStringList rows = main.folder.journalRows();
    const QStringList before = shown(main);
    QCOMPARE(before.first(), day.toString(Qt::ISODate));
    // The journal state is part of what must come back: Edit for a stored day, Insert for a new
    // one.
    QCOMPARE(main.journal().State(), recorded ? DataSetState::Edit : DataSetState::Insert);

    QAction* item = main.action(command);
    QVERIFY(item);
    // What the day view shows while a modal window is open over it.
    QStringList meanwhile = before;
    if (command == QLatin1String("Print1")) {
        closeWhenShown(
            QStringLiteral("cumulet::TPrintSelectForm"), [&] { item->trigger(); },
            [&] { meanwhile = shown(main); });
    } else if (command == QLatin1String("Importdata1")) {
        // Import data shows a Button3 in the main window. The test waits until the button is
        // visible before clicking it to leave.
        item->trigger();
        auto* close = main.find<QPushButton>(QStringLiteral("Button3"));
        QTRY_VERIFY(close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
    } else if (command == QLatin1String("ExportCSV1")) {
        ImageExport::setNextSaveFileName(QString());
        item->trigger();
    } else if (command == QLatin1String("Restorefrombackup1")) {
        closeWhenShown(
            QStringLiteral("cumulet::TRestoreForm"), [&] { item->trigger(); },
            [&] { meanwhile = shown(main); });
    } else if (command == QLatin1String("List1")) {
        // Details1 is the way back from the list. It returns to the day of the list's current row,
        // which is why the unrecorded case of List1 has no row.
        item->trigger();
        main.action(QStringLiteral("Details1"))->trigger();
    } else if (command == QLatin1String("Delete1")) {
        // Delete1 is disabled on an unrecorded day, so an answer is queued only when the question
        // can be asked. pendingAnswers being 0 afterwards shows that no queued answer is left over
        // for a later step.
        if (item->isEnabled())
            Dialogs::setNextAnswer(false);
        item->trigger();
        QCOMPARE(Dialogs::pendingAnswers(), 0);
    } else if (command == QLatin1String("Statistics1")) {
        // No meanwhile snapshot is taken while the statistics window is open; only its closing and
        // what follows are checked.
        closeWhenShown(QStringLiteral("cumulet::TStatForm"), [&] { item->trigger(); });
    } else if (command == QLatin1String("Summary1")) {
        closeWhenShown(
            QStringLiteral("cumulet::TSummaryForm"), [&] { item->trigger(); },
            [&] { meanwhile = shown(main); });
    } else if (command == QLatin1String("Preferences1")) {
        item->trigger();
        auto* cancel = main.find<QPushButton>(QStringLiteral("Button1"));
        QTRY_VERIFY(cancel->isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
    } else if (command == QLatin1String("About1")) {
        closeWhenShown(
            QStringLiteral("cumulet::TAboutForm"), [&] { item->trigger(); },
            [&] { meanwhile = shown(main); });
    } else if (command == QLatin1String("Find1") || command == QLatin1String("OnThisDay1")) {
        item->trigger();
        // Both commands show the same FindForm child. It is closed directly, and the main window
        // is made active again, so the state compared is the one after that activation.
        auto* find = form.findChild<QWidget*>(QStringLiteral("FindForm"));
        QVERIFY(find);
        QTRY_VERIFY(find->isVisible());
        find->close();
        QApplication::setActiveWindow(&form);
    } else {
        item->trigger();
    }
    // Texts shown by the commands are discarded. This test checks only the day, and they must not
    // be left for the next one.
    Dialogs::takeShownTexts();

    // The first check covers what was shown while a window was open, the second what is shown
    // after, the third that nothing was stored, and the last that editing can go on.
    QCOMPARE(meanwhile, before);
    QCOMPARE(shown(main), before);
    QCOMPARE(main.folder.journalRows(), rows);
    QCOMPARE(main.journal().State(), recorded ? DataSetState::Edit : DataSetState::Insert);

    // A type chosen now belongs to that day, and only to it.
    main.choose(7);
    // Choosing type 7 afterwards proves the form still writes to the same day. On the recorded
    // day, row 1 turns from type 4 to 7 and keeps 7.0 and its note. On the unrecorded day, a new
    // 2024-03-13 row with type 7 and all else NULL is appended.
    QStringList expected = rows;
    if (recorded)
        expected[1] = QStringLiteral("'2024-03-12'|7|7.0|NULL|NULL|'recorded'");
    else
        expected << QStringLiteral("'2024-03-13'|7|NULL|NULL|NULL|NULL");
    QCOMPARE(main.folder.journalRows(), expected);
}

void TestDayKeeping::emptyNewDayIsNotStored_data() {
    // There are three boxes and six ways to leave, giving 18 rows. Each is a different path by
    // which an untouched-looking new record could be committed.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("leave");
    for (const char* box : {"DBEdit2", "DBEdit4", "DBMemo1"}) {
        for (const char* leave : {"next day", "close", "statistics", "print", "list", "csv"})
            QTest::addRow("%s, %s", box, leave)
                << QString::fromLatin1(box) << QString::fromLatin1(leave);
    }
}

void TestDayKeeping::emptyNewDayIsNotStored() {
    QFETCH(QString, box);
    QFETCH(QString, leave);
    MainWindowFixture main(unrecordedDay);
    addJournal(main.folder);
    TMainForm& form = main.start();
    const QStringList rows = main.folder.journalRows();
    // Typing 5 and then Backspace leaves the box empty, but the record has still been edited.
    main.focus(box);
    main.type(QStringLiteral("5"));
    main.press(Qt::Key_Backspace);
    // The focus leaves the box, so that the emptied text is handed over as a change.
    main.focus(QStringLiteral("DateP"));
    // Modified being true shows the record was touched. The check is therefore that a touched but
    // empty new day is not stored, rather than an untouched one.
    QVERIFY(main.journal().Modified());

    if (leave == QLatin1String("next day")) {
        main.press(Qt::Key_PageDown);
    } else if (leave == QLatin1String("close")) {
        // close must be accepted. A refusal here would mean the empty record blocked leaving the
        // window.
        QVERIFY(form.close());
    } else if (leave == QLatin1String("statistics")) {
        // No meanwhile callback is passed, so the window is only closed; the check is what the
        // journal holds afterwards.
        closeWhenShown(QStringLiteral("cumulet::TStatForm"),
                       [&] { test::named<QAction>(form, "Statistics1")->trigger(); });
    } else if (leave == QLatin1String("print")) {
        closeWhenShown(QStringLiteral("cumulet::TPrintSelectForm"),
                       [&] { test::named<QAction>(form, "Print1")->trigger(); });
    } else if (leave == QLatin1String("list")) {
        test::named<QAction>(form, "List1")->trigger();
    } else {
        ImageExport::setNextSaveFileName(QString());
        test::named<QAction>(form, "ExportCSV1")->trigger();
    }
    // Unchanged rows and no shown text together mean the empty day was dropped silently.
    QCOMPARE(main.folder.journalRows(), rows);
    QVERIFY(Dialogs::takeShownTexts().isEmpty());
}

// A type chosen for a new day stores it: the status text and Delete say so without leaving
// the day, and Delete removes that day and no other.
void TestDayKeeping::newDayShowsItsStateAtOnce() {
    MainWindowFixture main(unrecordedDay);
    addJournal(main.folder);
    TMainForm& form = main.start();
    const QStringList before = main.folder.journalRows();
    // Before any choice, the new day reads as unstored and cannot be deleted.
    QCOMPARE(main.status(), QStringLiteral("Add data by selecting weather type."));
    QVERIFY(!test::named<QAction>(form, "Delete1")->isEnabled());

    main.focus(QStringLiteral("DayCB"));
    // Down on the type list moves from index 0 to 1. The choice alone stores the day, adding
    // exactly one row without leaving it.
    main.press(Qt::Key_Down);
    QCOMPARE(main.find<QComboBox>(QStringLiteral("DayCB"))->currentIndex(), 1);
    QCOMPARE(main.folder.journalRows().size(), before.size() + 1);
    QCOMPARE(main.status(), QStringLiteral("These are changeable values."));
    QVERIFY(test::named<QAction>(form, "Delete1")->isEnabled());
    QCOMPARE(main.picked(), unrecordedDay);

    // A temperature typed now belongs to the new day, and Delete takes that day away.
    main.focus(QStringLiteral("DBEdit2"));
    main.type(QStringLiteral("4"));
    main.focus(QStringLiteral("DateP"));
    // One yes is queued for the confirmation. pendingAnswers being 0 after Ctrl+Delete shows that
    // the key reached the delete question.
    Dialogs::setNextAnswer(true);
    main.press(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(Dialogs::pendingAnswers(), 0);
    // The journal is back to its two rows. The new day with its typed 4 is gone, and 2024-03-12 is
    // untouched.
    QCOMPARE(main.folder.journalRows(), before);
}

// Clearing the morning temperature and the note of a stored day and stepping on keeps its row. The
// row keeps type 4, and the cleared fields become NULL.
void TestDayKeeping::emptiedRecordedDayIsKept() {
    MainWindowFixture main(recordedDay);
    addJournal(main.folder);
    main.start();
    main.focus(QStringLiteral("DBEdit2"));
    // selectAll before Delete empties the whole text; a bare Delete would remove only the
    // character after the cursor.
    main.find<QLineEdit>(QStringLiteral("DBEdit2"))->selectAll();
    main.press(Qt::Key_Delete);
    main.focus(QStringLiteral("DBMemo1"));
    main.find<QPlainTextEdit>(QStringLiteral("DBMemo1"))->selectAll();
    main.press(Qt::Key_Delete);
    main.press(Qt::Key_PageDown);
    QCOMPARE(main.folder.journalRows(),
             QStringList({QStringLiteral("'2012-01-01'|5|1.0|NULL|NULL|'oldest'"),
                          QStringLiteral("'2024-03-12'|4|NULL|NULL|NULL|NULL")}));
}

void TestDayKeeping::refusedDeleteIsShown() {
    MainWindowFixture main(recordedDay);
    addJournal(main.folder);
    main.start();
    // The trigger is added after start, so the day is already loaded. Any DELETE on CU then fails
    // with the given message.
    main.folder.execJournal(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON CU BEGIN "
                                           "SELECT RAISE(ABORT, 'kept by the test'); END"));
    const QStringList before = shown(main);
    Dialogs::setNextAnswer(true);
    main.action(QStringLiteral("Delete1"))->trigger();
    const QStringList texts = Dialogs::takeShownTexts();
    // Two texts are expected: the confirmation question, then the error, which names the day and
    // carries the database message.
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.first(), QStringLiteral("Do you really want to delete this day?"));
    QVERIFY2(texts.last().startsWith(QStringLiteral("The day 3/12/2024 could not be deleted.")),
             qPrintable(texts.last()));
    QVERIFY2(texts.last().contains(QStringLiteral("kept by the test")), qPrintable(texts.last()));
    // Still the day, as the journal has it, and still open for editing.
    QCOMPARE(shown(main), before);
    // A refused delete leaves the day shown, open in Edit state, and both rows stored.
    QCOMPARE(main.journal().State(), DataSetState::Edit);
    QCOMPARE(main.folder.journalRows().size(), 2);
}

void TestDayKeeping::refusedCommitStopsCommand_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    // The window column names the class a command would open. It is empty for commands that open
    // none.
    QTest::newRow("print") << "Print1"
                           << "cumulet::TPrintSelectForm";
    QTest::newRow("statistics") << "Statistics1"
                                << "cumulet::TStatForm";
    QTest::newRow("summary") << "Summary1"
                             << "cumulet::TSummaryForm";
    QTest::newRow("restore") << "Restorefrombackup1"
                             << "cumulet::TRestoreForm";
    QTest::newRow("export csv") << "ExportCSV1" << QString();
    QTest::newRow("import/export") << "Importdata1" << QString();
    QTest::newRow("list") << "List1" << QString();
}

void TestDayKeeping::refusedCommitStopsCommand() {
    QFETCH(QString, command);
    QFETCH(QString, window);
    MainWindowFixture main(recordedDay);
    addJournal(main.folder);
    TMainForm& form = main.start();
    // The 12 typed into DBEdit3 is still pending. Once the UPDATE trigger exists, any attempt to
    // commit it fails, which is what each command must run into first.
    main.focus(QStringLiteral("DBEdit3"));
    main.type(QStringLiteral("12"));
    main.folder.execJournal(QStringLiteral("CREATE TRIGGER keep BEFORE UPDATE ON CU BEGIN "
                                           "SELECT RAISE(ABORT, 'kept by the test'); END"));
    // A save dialog would name a file, were one asked for.
    ImageExport::setNextSaveFileName(main.folder.filePath(QStringLiteral("out.csv")));
    // With an empty window column, the closer watches a class named "none", so showed() stays
    // false unless the command opens something unexpected.
    ModalCloser closer(window.isEmpty() ? QStringLiteral("none") : window, {}, 300);
    main.action(command)->trigger();
    // Each possible effect of the command is checked as absent: no window, no written file, no
    // import panel and no list.
    QVERIFY(!closer.showed());
    // The next file name is reset so it does not carry over to another test.
    ImageExport::setNextSaveFileName(QString());
    QVERIFY(!QFile::exists(main.folder.filePath(QStringLiteral("out.csv"))));
    QVERIFY(!main.find(QStringLiteral("importPanel"))->isVisible());
    QVERIFY(!form.listShown());
    const QStringList texts = Dialogs::takeShownTexts();
    // Exactly one message is shown. It begins with the journal's name and carries the trigger's
    // text.
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().contains(QStringLiteral("kept by the test")), qPrintable(texts.first()));
    QVERIFY2(texts.first().startsWith(QStringLiteral("The journal '")), qPrintable(texts.first()));
    // The typed value is still pending on its day.
    QCOMPARE(main.journal().State(), DataSetState::Edit);
    QCOMPARE(main.find<QLineEdit>(QStringLiteral("DBEdit3"))->text(), QStringLiteral("12"));
    QCOMPARE(main.picked(), recordedDay);
}

// "1E" typed into the evening box cannot be converted. PageDown must then name that field in one
// message and stay on the day.
void TestDayKeeping::conversionErrorNamesTheField() {
    MainWindowFixture main(recordedDay);
    addJournal(main.folder);
    main.start();
    main.focus(QStringLiteral("DBEdit4"));
    main.type(QStringLiteral("1E"));
    main.press(Qt::Key_PageDown);
    const QStringList texts = Dialogs::takeShownTexts();
    QCOMPARE(texts, QStringList(QStringLiteral(
                        "'1E' is not a valid floating point value for the evening temperature.")));
    QCOMPARE(main.picked(), recordedDay);
}

// A day absent at start is stored by another program while a note is being typed, so the window's
// insert would meet an existing row.
void TestDayKeeping::dayAddedElsewhereIsNotStoredTwice() {
    MainWindowFixture main(unrecordedDay);
    addJournal(main.folder);
    main.start();
    QCOMPARE(main.journal().State(), DataSetState::Insert);
    main.focus(QStringLiteral("DBMemo1"));
    main.type(QStringLiteral("hail"));
    // Meanwhile another program stores the day.
    addDay(main.folder, unrecordedDay, QStringLiteral("2"), QStringLiteral("5"));
    // Choosing type 7 ends with a single 2024-03-13 row that merges both sources. Type 7 comes
    // from the choice, Temp1 5.0 from the other program, and the note 'hail' from typing here.
    main.choose(7);
    QCOMPARE(main.folder.journalRows(),
             QStringList({QStringLiteral("'2012-01-01'|5|1.0|NULL|NULL|'oldest'"),
                          QStringLiteral("'2024-03-12'|4|7.0|NULL|NULL|'recorded'"),
                          QStringLiteral("'2024-03-13'|7|5.0|NULL|NULL|'hail'")}));
    // The window shows the day's one record as it now is.
    QCOMPARE(shown(main).mid(0, 6),
             QStringList({QStringLiteral("2024-03-13"), QStringLiteral("7"), QStringLiteral("5"),
                          QString(), QString(), QStringLiteral("hail")}));
    // Three records, not four: the day was not stored a second time.
    QCOMPARE(main.journal().RecordCount(), 3);
}

void TestDayKeeping::changesElsewhereShowOnActivation() {
    MainWindowFixture main(recordedDay);
    addJournal(main.folder);
    TMainForm& form = main.start();
    // Both changes go straight to the database while the window is open: a changed morning
    // temperature on the shown day, and a new day with type 3.
    main.folder.execJournal(QStringLiteral("UPDATE CU SET Temp1 = 9 WHERE Datum = '2024-03-12'"));
    addDay(main.folder, unrecordedDay, QStringLiteral("3"));
    // Activating another window and then the form again triggers the reload. QTRY waits, as
    // activation is handled through events.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QTRY_VERIFY(!form.isActiveWindow());
    QApplication::setActiveWindow(&form);
    // The shown day picks up 9 from the database and stays open in Edit state.
    QTRY_COMPARE(main.find<QLineEdit>(QStringLiteral("DBEdit2"))->text(), QStringLiteral("9"));
    QCOMPARE(main.journal().State(), DataSetState::Edit);
    // The day added meanwhile is now found as a stored day with type 3.
    main.press(Qt::Key_PageDown);
    QCOMPARE(main.status(), QStringLiteral("These are changeable values."));
    QCOMPARE(main.find<QComboBox>(QStringLiteral("DayCB"))->currentIndex(), 3);
}

void TestDayKeeping::dayRemovedElsewhereKeepsWhatWasTyped() {
    MainWindowFixture main(recordedDay);
    addJournal(main.folder);
    main.start();
    // The typed 12 is pending when the row is deleted underneath. Committing on PageDown stores
    // the row again, with its earlier values plus 12.0 as Temp2.
    main.focus(QStringLiteral("DBEdit3"));
    main.type(QStringLiteral("12"));
    main.folder.execJournal(QStringLiteral("DELETE FROM CU WHERE Datum = '2024-03-12'"));
    main.press(Qt::Key_PageDown);
    QCOMPARE(main.folder.journalRows(),
             QStringList({QStringLiteral("'2012-01-01'|5|1.0|NULL|NULL|'oldest'"),
                          QStringLiteral("'2024-03-12'|4|7.0|12.0|NULL|'recorded'")}));
}

void TestDayKeeping::summaryShowsChangesElsewhere() {
    MainWindowFixture main(recordedDay);
    addJournal(main.folder);
    TMainForm& form = main.start();
    QStringList years;
    // All of this runs while the summary is open. A 1999 day is added, and focus leaves for
    // another window and returns to the summary, which should then list that year in YearCB.
    ModalCloser closer(QStringLiteral("cumulet::TSummaryForm"), [&](QWidget* summary) {
        addDay(main.folder, QDate(1999, 7, 1), QStringLiteral("1"));
        // other is local to the callback and is destroyed when it returns.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QApplication::setActiveWindow(summary);
        auto* list = summary->findChild<QComboBox*>(QStringLiteral("YearCB"));
        for (int index = 0; index < list->count(); ++index)
            years << list->itemText(index);
        summary->close();
    });
    test::named<QAction>(form, "Summary1")->trigger();
    QTRY_VERIFY(closer.showed());
    // The new year is listed, and the day view is still on the recorded day after the summary
    // closes.
    QVERIFY2(years.contains(QStringLiteral("1999")), qPrintable(years.join(QLatin1Char(' '))));
    QCOMPARE(shown(main).first(), recordedDay.toString(Qt::ISODate));
}

QTEST_MAIN(TestDayKeeping)
#include "tst_daykeeping.moc"
