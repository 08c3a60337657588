// The day view driven offscreen: selecting days, choosing types, typing temperatures and
// notes, stepping, deleting, and what becomes of a record the journal refuses.
#include "core/JournalFields.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/Named.h"

#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSvgWidget>
#include <QWheelEvent>

using namespace cumulet;
using namespace cumulet::test;

namespace {

// These are the two status texts: one for a day with a record and one for a day without.
const QString changeable = QStringLiteral("These are changeable values.");
const QString addData = QStringLiteral("Add data by selecting weather type.");

// The names are ordered by type code. In these tests, type n shows the nth name, for example 7
// shows PicRain and 12 shows PicDefenseFog; type 0 or 13 shows none.
const char* const pictureNames[] = {"PicSunny",   "PicClear",   "PicMostlySunny", "PicPartlyCloudy",
                                    "PicCloudy",  "PicShowers", "PicRain",        "PicSnow",
                                    "PicThunder", "PicWindy",   "PicFog",         "PicDefenseFog"};

// The picture shown, or an empty text when none is; fails on more than one.
QString shownPicture(const MainWindowFixture& main) {
    // Every picture is checked, not just the first visible one, so two visible at once is caught.
    QStringList shown;
    for (const char* name : pictureNames) {
        if (main.find(QString::fromLatin1(name))->isVisible())
            shown << QString::fromLatin1(name);
    }
    // The "several: " text never equals an expected name, so the QCOMPARE fails and prints which
    // pictures were visible.
    if (shown.size() > 1)
        return QStringLiteral("several: ") + shown.join(QLatin1Char(','));
    // value(0) gives an empty text when no picture is visible.
    return shown.value(0);
}

// Line edits and the plain text memo are read the same way. Any other control gives "?", which
// fails every comparison.
QString text(const MainWindowFixture& main, const char* name) {
    QWidget* control = main.find(QString::fromLatin1(name));
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        return memo->toPlainText();
    return QStringLiteral("?");
}

// Counts the keys pressed into the controls of a window other than one control (and the
// parts it is made of, and what it sits in).
class KeysElsewhere : public QObject {
public:
    // The filter is installed on the whole application, so keys are seen whichever widget receives
    // them. Qt drops the filter when this object is destroyed.
    KeysElsewhere(QWidget* window, QWidget* control)
        : m_window(window)
        , m_control(control) {
        qApp->installEventFilter(this);
    }
    int count = 0;

protected:
    // Keys to the control, to its inner parts and to its ancestors, such as the window itself, are
    // not counted. A key reaching DayCB is. Returning false lets every key still reach its target.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::KeyPress && widget && widget->window() == m_window &&
            widget != m_control && !m_control->isAncestorOf(widget) &&
            !widget->isAncestorOf(m_control))
            ++count;
        return false;
    }

private:
    QWidget* m_window;
    QWidget* m_control;
};

} // namespace

// Each slot uses a fresh MainWindowFixture. Without an argument it opens on 2024-03-12, as the
// stored rows in typeOnNewDay show.
class TestDayView : public QObject {
    Q_OBJECT

private slots:
    void dayWithRecord_data();
    void dayWithRecord();
    void dayWithoutRecord();
    void typingDateInPicker();
    void typedDateSelectsThatDay_data();
    void typedDateSelectsThatDay();
    void typeOnNewDay_data();
    void typeOnNewDay();
    void typeOfExistingDayStoredAtOnce();
    void typingAfterTypeChoiceEditsAgain();
    void temperatureStoredByPageDown();
    void untouchedNewDayLeavesNothing();
    void newDayWithValuesIsDated_data();
    void newDayWithValuesIsDated();
    void currentRecordDate();
    void daySteps_data();
    void daySteps();
    void oneSelectionPerStep();
    void deleteDay_data();
    void deleteDay();
    void textThatIsNoNumberKeepsFocus();
    void refusedCommitKeepsDayAndValues_data();
    void refusedCommitKeepsDayAndValues();
    void temperatureReadableFromSign_data();
    void temperatureReadableFromSign();
    void wheelChangesTypeOnlyWithFocus();
};

void TestDayView::dayWithRecord_data() {
    // typ is the stored text, index the expected position in the type list, and picture the
    // expected visible picture.
    QTest::addColumn<QString>("typ");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("picture");

    QTest::newRow("Sunny") << "1" << 1 << "PicSunny";
    QTest::newRow("Rain") << "7" << 7 << "PicRain";
    QTest::newRow("Defense fog") << "12" << 12 << "PicDefenseFog";
    QTest::newRow("no type chosen") << "0" << 0 << "";
    // Type 13 has no entry in the list, so the list shows index -1 and no picture. A NULL type
    // reads as index 0.
    QTest::newRow("type 13") << "13" << -1 << "";
    QTest::newRow("null type") << "" << 0 << "";
}

void TestDayView::dayWithRecord() {
    QFETCH(QString, typ);
    MainWindowFixture main;
    addDay(main.folder, QDate(2024, 3, 11), typ, QStringLiteral("-1.5"), QStringLiteral("10"),
           QStringLiteral("3"), QStringLiteral("Frost at dawn"));
    TMainForm& form = main.start();
    // The record is on 2024-03-11, not on the opening day, so the view first reads as unstored.
    // PageUp must then load the record.
    QCOMPARE(main.status(), addData);
    main.press(Qt::Key_PageUp);
    QCOMPARE(main.picked(), QDate(2024, 3, 11));
    QCOMPARE(main.status(), changeable);
    QVERIFY(test::named<QAction>(form, "Delete1")->isEnabled());
    QCOMPARE(main.journal().State(), DataSetState::Edit);
    QTEST(main.find<QComboBox>(QStringLiteral("DayCB"))->currentIndex(), "index");
    QTEST(shownPicture(main), "picture");
    QCOMPARE(text(main, "DBEdit2"), QStringLiteral("-1.5"));
    QCOMPARE(text(main, "DBEdit3"), QStringLiteral("10"));
    QCOMPARE(text(main, "DBEdit4"), QStringLiteral("3"));
    QCOMPARE(text(main, "DBMemo1"), QStringLiteral("Frost at dawn"));
    // currentRecordDate gives the stored day, 2024-03-11.
    QCOMPARE(form.currentRecordDate(), QDate(2024, 3, 11));
}

void TestDayView::dayWithoutRecord() {
    MainWindowFixture main;
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("3"), QStringLiteral("4"), {}, {},
           QStringLiteral("note"));
    TMainForm& form = main.start();
    // The opening day has type 3, shown as PicMostlySunny. PageDown then reaches 2024-03-13, which
    // has no record.
    QCOMPARE(shownPicture(main), QStringLiteral("PicMostlySunny"));
    main.press(Qt::Key_PageDown);
    QCOMPARE(main.status(), addData);
    QVERIFY(!test::named<QAction>(form, "Delete1")->isEnabled());
    QCOMPARE(main.journal().State(), DataSetState::Insert);
    QCOMPARE(main.find<QComboBox>(QStringLiteral("DayCB"))->currentIndex(), 0);
    // Index 0 of the type list is a single blank, not an empty text.
    QCOMPARE(main.find<QComboBox>(QStringLiteral("DayCB"))->currentText(), QStringLiteral(" "));
    QCOMPARE(shownPicture(main), QString());
    for (const char* box : {"DBEdit2", "DBEdit3", "DBEdit4", "DBMemo1"})
        QCOMPARE(text(main, box), QString());
}

void TestDayView::typingDateInPicker() {
    MainWindowFixture main;
    addDay(main.folder, QDate(2024, 3, 25), QStringLiteral("8"));
    main.start();
    auto* picker = main.find<QDateEdit>(QStringLiteral("DateP"));
    // statusTextChanged fires once per day selection, so its count is used as the number of
    // selections.
    QSignalSpy selections(&main.day(), &DayView::statusTextChanged);
    // Digits typed into the day of the date change that part alone, and the change is one day
    // selection, made when the user moves on: day 2 is never selected on the way to 25.
    main.focus(QStringLiteral("DBMemo1"));
    // Tab from the note reaches the date picker.
    main.press(Qt::Key_Tab);
    QVERIFY(picker->hasFocus());
    // As a double click on the day selects it.
    picker->setSelectedSection(QDateTimeEdit::DaySection);
    main.type(QStringLiteral("25"));
    // Until the user moves on, the typed 25 is only in the picker's text. The date is still 12
    // March, and no day has been selected.
    QCOMPARE(picker->date(), QDate(2024, 3, 12));
    QCOMPARE(selections.count(), 0);
    // Return takes the date and moves the focus on to the type list, giving one selection of
    // 2024-03-25, which has type 8, PicSnow.
    main.press(Qt::Key_Return);
    QVERIFY(main.holdsFocus(QStringLiteral("DayCB")));
    QCOMPARE(picker->date(), QDate(2024, 3, 25));
    QCOMPARE(selections.count(), 1);
    QCOMPARE(main.status(), changeable);
    QCOMPARE(shownPicture(main), QStringLiteral("PicSnow"));
    QCOMPARE(main.journal().State(), DataSetState::Edit);
}

void TestDayView::typedDateSelectsThatDay_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("today");
    // reachedBy is how the picker got the focus, typed is the keys, finish is the key that ends
    // typing, and shown is the expected day afterwards. shown equal to today means the text was
    // refused.
    QTest::addColumn<QString>("reachedBy");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("finish");
    QTest::addColumn<QDate>("shown");

    const QDate today(2024, 3, 12);
    const QDate notLeap(2025, 3, 12);
    const QDate june(2014, 6, 15);
    const QDate march(2015, 3, 14);
    const QDate leap(2024, 2, 29);
    const int enter = Qt::Key_Return;
    const int tab = Qt::Key_Tab;
    // reachedBy: "start" keeps the focus start-up gives the picker; "back" comes from the type
    // list with Shift+Tab; "forward" comes from the note with Tab.
    QTest::newRow("en_US separators") << "en_US" << today << "start"
                                      << "6/15/2014" << enter << june;
    QTest::newRow("en_US leading zeros") << "en_US" << today << "back"
                                         << "06/15/2014" << tab << june;
    QTest::newRow("en_US ISO") << "en_US" << today << "forward"
                               << "2014-06-15" << enter << june;
    // Today is in 2025, a common year, yet 29 February 2024 is taken. The typed year decides
    // whether the day exists.
    QTest::newRow("en_US 29 February over a common year") << "en_US" << notLeap << "start"
                                                          << "2/29/2024" << enter << leap;
    // Each "<" is a Backspace. "2041" loses "41", and "14" makes 2014.
    QTest::newRow("en_US corrected with Backspace") << "en_US" << today << "back"
                                                    << "6/15/2041<<14" << enter << june;
    // An impossible date, such as day 45, 30 February, 31 April, month 13 or a Roman month, leaves
    // the picker on today.
    QTest::newRow("en_US day 45") << "en_US" << today << "start"
                                  << "6/45/2014" << enter << today;
    QTest::newRow("en_US 30 February") << "en_US" << today << "forward"
                                       << "2/30/2024" << tab << today;
    QTest::newRow("de_DE separators") << "de_DE" << today << "start"
                                      << "14.03.2015" << enter << march;
    QTest::newRow("de_DE no leading zeros") << "de_DE" << today << "back"
                                            << "14.3.2015" << tab << march;
    QTest::newRow("de_DE ISO") << "de_DE" << today << "forward"
                               << "2015-03-14" << enter << march;
    QTest::newRow("de_DE 29 February over a common year") << "de_DE" << notLeap << "back"
                                                          << "29.02.2024" << enter << leap;
    QTest::newRow("de_DE 31 April") << "de_DE" << today << "start"
                                    << "31.04.2015" << enter << today;
    QTest::newRow("hu_HU separators") << "hu_HU" << today << "start"
                                      << "2015. 03. 14." << enter << march;
    QTest::newRow("hu_HU no blanks, no zeros") << "hu_HU" << today << "back"
                                               << "2015.3.14" << tab << march;
    QTest::newRow("hu_HU ISO") << "hu_HU" << today << "forward"
                               << "2015-03-14" << enter << march;
    QTest::newRow("hu_HU 29 February over a common year") << "hu_HU" << notLeap << "start"
                                                          << "2024. 02. 29." << tab << leap;
    QTest::newRow("hu_HU month 13") << "hu_HU" << today << "back"
                                    << "2015. 13. 01." << enter << today;
    QTest::newRow("hu_HU letters") << "hu_HU" << today << "start"
                                   << "2015. III. 14." << enter << today;
}

// A date typed whole, key by key to whichever control has the focus, as a user types it.
void TestDayView::typedDateSelectsThatDay() {
    QFETCH(QString, locale);
    QFETCH(QDate, today);
    QFETCH(QString, reachedBy);
    QFETCH(QString, typed);
    QFETCH(int, finish);
    QFETCH(QDate, shown);
    MainWindowFixture main(today, locale);
    // The days typed have records: their type and note.
    const QMap<QDate, QPair<int, QString>> records{
        {QDate(2014, 6, 15), {7, QStringLiteral("june")}},
        {QDate(2015, 3, 14), {9, QStringLiteral("march")}},
        {QDate(2024, 2, 29), {8, QStringLiteral("leap")}}};
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        addDay(main.folder, it.key(), QString::number(it.value().first), {}, {}, {},
               it.value().second);
    const QStringList rows = main.folder.journalRows();
    main.start();
    auto* picker = main.find<QDateEdit>(QStringLiteral("DateP"));
    if (reachedBy == QStringLiteral("back")) {
        main.focus(QStringLiteral("DayCB"));
        main.press(Qt::Key_Tab, Qt::ShiftModifier);
    } else if (reachedBy == QStringLiteral("forward")) {
        main.focus(QStringLiteral("DBMemo1"));
        main.press(Qt::Key_Tab);
    }
    // The picker must hold the focus before typing, whichever way it got it.
    QVERIFY(picker->hasFocus());
    // The spies and the key counter start only now, so the focus moves above are not counted.
    QSignalSpy changes(picker, &QDateEdit::dateChanged);
    QSignalSpy selections(&main.day(), &DayView::statusTextChanged);
    const KeysElsewhere elsewhere(main.form.get(), picker);

    // "<" stands for Backspace.
    for (const QChar key : typed) {
        if (key == QLatin1Char('<'))
            main.press(Qt::Key_Backspace);
        else
            main.type(QString(key));
    }
    // Nothing is selected halfway.
    QCOMPARE(selections.count(), 0);
    main.press(static_cast<Qt::Key>(finish));

    // No key went to any other control, and the finishing key moved the focus to the type list.
    QCOMPARE(elsewhere.count, 0);
    QVERIFY(main.holdsFocus(QStringLiteral("DayCB")));
    QCOMPARE(picker->date(), shown);
    // The text is shown again in the locale's own short form, even when typed in ISO form.
    QCOMPARE(picker->text(), RegionalSettings::current().DateText(shown));
    QCOMPARE(main.picked(), shown);
    // A refused date gives no dateChanged and no selection. An accepted one gives exactly one of
    // each.
    QCOMPARE(changes.count(), shown == today ? 0 : 1);
    QCOMPARE(selections.count(), shown == today ? 0 : 1);
    auto* type = main.find<QComboBox>(QStringLiteral("DayCB"));
    if (shown == today) {
        QCOMPARE(main.status(), addData);
        QCOMPARE(type->currentIndex(), 0);
        QCOMPARE(text(main, "DBMemo1"), QString());
    } else {
        QCOMPARE(main.status(), changeable);
        QCOMPARE(main.form->currentRecordDate(), shown);
        QCOMPARE(type->currentIndex(), records.value(shown).first);
        QCOMPARE(text(main, "DBMemo1"), records.value(shown).second);
        QCOMPARE(main.journal().State(), DataSetState::Edit);
    }
    // Typing dates only moves between days; the journal is unchanged.
    QCOMPARE(main.folder.journalRows(), rows);
}

void TestDayView::typeOnNewDay_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("row");

    QTest::newRow("Rain") << 7 << "PicRain"
                          << "'2024-03-12'|7|NULL|NULL|NULL|NULL";
    // Choosing the blank type 0 still stores the day, with type 0.
    QTest::newRow("blank") << 0 << ""
                           << "'2024-03-12'|0|NULL|NULL|NULL|NULL";
    QTest::newRow("Defense fog") << 12 << "PicDefenseFog"
                                 << "'2024-03-12'|12|NULL|NULL|NULL|NULL";
}

void TestDayView::typeOnNewDay() {
    QFETCH(int, code);
    MainWindowFixture main;
    TMainForm& form = main.start();
    QCOMPARE(main.journal().State(), DataSetState::Insert);
    QFETCH(QString, row);
    main.choose(code);
    QCOMPARE(main.folder.journalRows(), QStringList{row});
    QTEST(shownPicture(main), "picture");
    QCOMPARE(main.find<QComboBox>(QStringLiteral("DayCB"))->currentIndex(), code);
    // The day is kept now and shown as a kept day at once: open for edits, "Delete" on.
    QCOMPARE(main.journal().State(), DataSetState::Edit);
    QVERIFY(test::named<QAction>(form, "Delete1")->isEnabled());
    // Leaving and coming back reads the day from the journal. It is still deletable and stored
    // once.
    main.press(Qt::Key_PageDown);
    main.press(Qt::Key_PageUp);
    QVERIFY(test::named<QAction>(form, "Delete1")->isEnabled());
    QCOMPARE(main.folder.journalRows().size(), 1);
}

void TestDayView::typeOfExistingDayStoredAtOnce() {
    MainWindowFixture main;
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("1"), QStringLiteral("5"));
    main.start();
    // Choosing 9 on a stored day updates its type at once and keeps its Temp1 of 5.0. No message
    // is shown.
    main.choose(9);
    QCOMPARE(main.folder.journalRows(),
             QStringList{QStringLiteral("'2024-03-12'|9|5.0|NULL|NULL|NULL")});
    QCOMPARE(shownPicture(main), QStringLiteral("PicThunder"));
    QVERIFY(Dialogs::takeShownTexts().isEmpty());
    // The keyboard picks too: one step down the list is the next type, stored at once.
    main.focus(QStringLiteral("DayCB"));
    // Down on the list moves from 9 to 10 and stores that too.
    main.press(Qt::Key_Down);
    QCOMPARE(main.folder.journalRows(),
             QStringList{QStringLiteral("'2024-03-12'|10|5.0|NULL|NULL|NULL")});
    QCOMPARE(shownPicture(main), QStringLiteral("PicWindy"));
}

void TestDayView::typingAfterTypeChoiceEditsAgain() {
    MainWindowFixture main;
    main.start();
    // The choice stores the new day and opens it for editing. Typing afterwards edits that same
    // row rather than starting another.
    main.choose(2);
    QCOMPARE(main.journal().State(), DataSetState::Edit);
    main.focus(QStringLiteral("DBEdit4"));
    main.type(QStringLiteral("11"));
    QCOMPARE(main.journal().State(), DataSetState::Edit);
    main.focus(QStringLiteral("DBMemo1"));
    main.type(QStringLiteral("Clear and cold"));
    main.press(Qt::Key_PageDown);
    // PageDown commits the evening temperature and the note into the row made by the choice.
    QCOMPARE(main.folder.journalRows(),
             QStringList{QStringLiteral("'2024-03-12'|2|NULL|NULL|11.0|'Clear and cold'")});
}

void TestDayView::temperatureStoredByPageDown() {
    MainWindowFixture main;
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("4"), QStringLiteral("1"));
    addDay(main.folder, QDate(2024, 3, 13), QStringLiteral("5"), QStringLiteral("2"));
    main.start();
    main.focus(QStringLiteral("DBEdit2"));
    main.find<QLineEdit>(QStringLiteral("DBEdit2"))->selectAll();
    main.type(QStringLiteral("12.5"));
    // The focus is still in DBEdit2 when PageDown is pressed. The step itself must commit the
    // typed 12.5 before loading 2024-03-13.
    QVERIFY(main.find(QStringLiteral("DBEdit2"))->hasFocus());
    main.press(Qt::Key_PageDown);
    QCOMPARE(main.picked(), QDate(2024, 3, 13));
    QCOMPARE(text(main, "DBEdit2"), QStringLiteral("2"));
    QCOMPARE(main.folder.journalRows(),
             (QStringList{QStringLiteral("'2024-03-12'|4|12.5|NULL|NULL|NULL"),
                          QStringLiteral("'2024-03-13'|5|2.0|NULL|NULL|NULL")}));
}

void TestDayView::untouchedNewDayLeavesNothing() {
    MainWindowFixture main;
    TMainForm& form = main.start();
    // From 2024-03-12, two PageDowns reach 3-14, BitBtn1 goes back to 3-13, and oday1 returns to
    // 3-12.
    main.press(Qt::Key_PageDown);
    main.press(Qt::Key_PageDown);
    main.find<QPushButton>(QStringLiteral("BitBtn1"))->click();
    test::named<QAction>(form, "oday1")->trigger();
    main.focus(QStringLiteral("DBEdit2"));
    main.type(QStringLiteral("5"));
    // Escape drops the typed 5, so the final PageUp to 3-11 leaves the journal empty.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    main.press(Qt::Key_PageUp);
    QCOMPARE(main.picked(), QDate(2024, 3, 11));
    QVERIFY(main.folder.journalRows().isEmpty());
}

void TestDayView::newDayWithValuesIsDated_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("row");

    // A value typed with no type chosen gives a row whose type is NULL but which carries the day
    // it was typed for.
    QTest::newRow("morning") << "DBEdit2"
                             << "-4"
                             << "'2024-03-12'|NULL|-4.0|NULL|NULL|NULL";
    QTest::newRow("evening") << "DBEdit4"
                             << "0.5"
                             << "'2024-03-12'|NULL|NULL|NULL|0.5|NULL";
    QTest::newRow("note") << "DBMemo1"
                          << "Hail"
                          << "'2024-03-12'|NULL|NULL|NULL|NULL|'Hail'";
}

void TestDayView::newDayWithValuesIsDated() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, row);
    MainWindowFixture main;
    main.start();
    main.focus(box);
    main.type(typed);
    // Left by the picker: the record is stored with the day it was typed for.
    main.press(Qt::Key_PageDown);
    main.press(Qt::Key_PageDown);
    QCOMPARE(main.folder.journalRows(), QStringList{row});
    // It is a day of the journal now.
    main.press(Qt::Key_PageUp);
    main.press(Qt::Key_PageUp);
    QCOMPARE(main.status(), changeable);
    QCOMPARE(text(main, qPrintable(box)), typed);
}

void TestDayView::currentRecordDate() {
    MainWindowFixture main(QDate(2024, 3, 12));
    addDay(main.folder, QDate(2024, 3, 10), QStringLiteral("1"));
    TMainForm& form = main.start();
    // From 2024-03-12, two PageUps reach the record of 3-10.
    main.press(Qt::Key_PageUp);
    main.press(Qt::Key_PageUp);
    QCOMPARE(form.currentRecordDate(), QDate(2024, 3, 10));
    // The third PageUp reaches 3-09, which has no record.
    main.press(Qt::Key_PageUp);
    // A new record has no date yet: today.
    QCOMPARE(form.currentRecordDate(), QDate(2024, 3, 12));
    // Typing 7 and moving the focus gives the pending record its day, 2024-03-09.
    main.focus(QStringLiteral("DBEdit3"));
    main.type(QStringLiteral("7"));
    main.focus(QStringLiteral("DBEdit4"));
    QCOMPARE(form.currentRecordDate(), QDate(2024, 3, 9));
}

void TestDayView::daySteps_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QDate>("shown");

    // 2004 is a leap year and 2100 is not. The last two rows cross a year and a month going
    // forward.
    QTest::newRow("back over a leap day") << QDate(2004, 3, 1) << false << QDate(2004, 2, 29);
    QTest::newRow("back in a common year") << QDate(2100, 3, 1) << false << QDate(2100, 2, 28);
    QTest::newRow("on over the year") << QDate(2023, 12, 31) << true << QDate(2024, 1, 1);
    QTest::newRow("on over a month") << QDate(2024, 4, 30) << true << QDate(2024, 5, 1);
}

void TestDayView::daySteps() {
    QFETCH(QDate, today);
    QFETCH(bool, forward);
    QFETCH(QDate, shown);
    MainWindowFixture main(today);
    // The target day has type 6, so reaching it shows PicShowers.
    addDay(main.folder, shown, QStringLiteral("6"));
    main.start();
    main.press(forward ? Qt::Key_PageDown : Qt::Key_PageUp);
    QCOMPARE(main.picked(), shown);
    QCOMPARE(shownPicture(main), QStringLiteral("PicShowers"));
    // The arrow buttons take the same steps.
    main.find<QPushButton>(QString::fromLatin1(forward ? "BitBtn1" : "BitBtn2"))->click();
    QCOMPARE(main.picked(), today);
    main.find<QPushButton>(QString::fromLatin1(forward ? "BitBtn2" : "BitBtn1"))->click();
    QCOMPARE(main.picked(), shown);
    QCOMPARE(main.status(), changeable);
}

void TestDayView::oneSelectionPerStep() {
    MainWindowFixture main;
    main.start();
    QSignalSpy selections(&main.day(), &DayView::statusTextChanged);
    // One PageDown is one selection.
    main.press(Qt::Key_PageDown);
    QCOMPARE(selections.count(), 1);
    // The new day, kept by its type, is selected again: once.
    main.choose(3);
    QCOMPARE(selections.count(), 2);
    // oday1 returns to today as one more selection.
    test::named<QAction>(*main.form, "oday1")->trigger();
    QCOMPARE(selections.count(), 3);
}

void TestDayView::deleteDay_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("rows");

    // With No, both rows stay. With Yes, only 2024-03-13 remains.
    QTest::newRow("No") << false
                        << QStringList{QStringLiteral("'2024-03-12'|3|8.0|NULL|NULL|NULL"),
                                       QStringLiteral("'2024-03-13'|4|NULL|NULL|NULL|NULL")};
    QTest::newRow("Yes") << true
                         << QStringList{QStringLiteral("'2024-03-13'|4|NULL|NULL|NULL|NULL")};
}

void TestDayView::deleteDay() {
    QFETCH(bool, yes);
    MainWindowFixture main;
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("3"), QStringLiteral("8"));
    addDay(main.folder, QDate(2024, 3, 13), QStringLiteral("4"));
    TMainForm& form = main.start();
    Dialogs::setNextAnswer(yes);
    test::named<QAction>(form, "Delete1")->trigger();
    QCOMPARE(Dialogs::takeShownTexts(),
             QStringList{QStringLiteral("Do you really want to delete this day?")});
    QTEST(main.folder.journalRows(), "rows");
    // The view stays on 2024-03-12 either way. After Yes it shows the day as unrecorded: Insert
    // state, no picture, empty box, Delete disabled.
    QCOMPARE(main.picked(), QDate(2024, 3, 12));
    if (yes) {
        QCOMPARE(main.status(), addData);
        QVERIFY(!test::named<QAction>(form, "Delete1")->isEnabled());
        QCOMPARE(main.journal().State(), DataSetState::Insert);
        QCOMPARE(shownPicture(main), QString());
        QCOMPARE(text(main, "DBEdit2"), QString());
    } else {
        QCOMPARE(main.status(), changeable);
        QVERIFY(test::named<QAction>(form, "Delete1")->isEnabled());
        QCOMPARE(shownPicture(main), QStringLiteral("PicMostlySunny"));
    }
}

void TestDayView::textThatIsNoNumberKeepsFocus() {
    MainWindowFixture main;
    // The stored evening temperature is 6, so typing E into the box makes "6E".
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("3"), {}, {}, QStringLiteral("6"));
    main.start();
    main.focus(QStringLiteral("DBEdit4"));
    main.type(QStringLiteral("E"));
    main.press(Qt::Key_Return);
    const QStringList shown = Dialogs::takeShownTexts();
    QCOMPARE(shown.size(), 1);
    // The message quotes the whole bad text and names the evening temperature, and the focus stays
    // in the box.
    QVERIFY2(shown.first().contains(QStringLiteral("'6E'")) &&
                 shown.first().contains(QStringLiteral("for the evening temperature")),
             qPrintable(shown.first()));
    QVERIFY(main.find(QStringLiteral("DBEdit4"))->hasFocus());
    // The field still holds 6, so the bad text never reached the record.
    QCOMPARE(main.journal().FieldByName(JournalField::Temp3).EditText(), QStringLiteral("6"));
    // Escape gives the stored value back, and the day can be left.
    main.press(Qt::Key_Escape);
    // After Escape, the box shows 6 again, and the day can be left without another message.
    QCOMPARE(text(main, "DBEdit4"), QStringLiteral("6"));
    main.press(Qt::Key_PageDown);
    QCOMPARE(main.picked(), QDate(2024, 3, 13));
    QVERIFY(Dialogs::takeShownTexts().isEmpty());
}

void TestDayView::refusedCommitKeepsDayAndValues_data() {
    QTest::addColumn<bool>("existing");
    QTest::newRow("existing day") << true;
    QTest::newRow("new day") << false;
}

void TestDayView::refusedCommitKeepsDayAndValues() {
    QFETCH(bool, existing);
    MainWindowFixture main;
    if (existing)
        addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("1"));
    // One trigger refuses INSERT and one refuses UPDATE whenever Temp1 is 99. The new day and the
    // existing day are both refused the same way.
    for (const char* when : {"INSERT", "UPDATE"})
        main.folder.execJournal(QStringLiteral("CREATE TRIGGER refuse%1 BEFORE %1 ON CU "
                                               "WHEN NEW.Temp1 = 99 BEGIN "
                                               "SELECT RAISE(ABORT, 'no 99 in this journal'); END")
                                    .arg(QString::fromLatin1(when)));
    main.start();
    main.focus(QStringLiteral("DBMemo1"));
    main.type(QStringLiteral("kept"));
    main.focus(QStringLiteral("DBEdit2"));
    main.type(QStringLiteral("99"));
    // PageDown tries to commit 99, is refused, and must stay on 2024-03-12 with both typed values.
    main.press(Qt::Key_PageDown);

    const QStringList shown = Dialogs::takeShownTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QStringLiteral("no 99 in this journal")),
             qPrintable(shown.first()));
    // Back on the day still pending, with what was typed.
    QCOMPARE(main.picked(), QDate(2024, 3, 12));
    QCOMPARE(main.journal().State(), existing ? DataSetState::Edit : DataSetState::Insert);
    QCOMPARE(text(main, "DBEdit2"), QStringLiteral("99"));
    QCOMPARE(text(main, "DBMemo1"), QStringLiteral("kept"));

    // A type chosen now belongs to that day; once the journal takes the record, it is stored
    // with its own day.
    main.choose(5);
    // The choice also commits, so it is refused once more while 99 is still typed, and the day
    // stays.
    QCOMPARE(Dialogs::takeShownTexts().size(), 1);
    QCOMPARE(main.picked(), QDate(2024, 3, 12));
    main.focus(QStringLiteral("DBEdit2"));
    main.find<QLineEdit>(QStringLiteral("DBEdit2"))->selectAll();
    // With 9 instead of 99 the commit succeeds. PageDown moves on, and the one row holds type 5,
    // 9.0 and the note.
    main.type(QStringLiteral("9"));
    main.press(Qt::Key_PageDown);
    QVERIFY(Dialogs::takeShownTexts().isEmpty());
    QCOMPARE(main.picked(), QDate(2024, 3, 13));
    QCOMPARE(main.folder.journalRows(),
             QStringList{QStringLiteral("'2024-03-12'|5|9.0|NULL|NULL|'kept'")});
}

void TestDayView::temperatureReadableFromSign_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("whole");

    for (const char* locale : {"en_US", "de_DE"}) {
        auto row = [locale](const char* stored, bool whole) {
            QTest::addRow("%s %s", locale, stored)
                << QString::fromLatin1(locale) << QString::fromLatin1(stored) << whole;
        };
        // whole marks values expected to fit entirely in the box. The others only need their
        // start, with the sign, in view.
        row("-12.75", true);
        row("-0.125", true);
        row("100.25", true);
        row("5", true);
        row("-1234.5", false);
        row("-123456.75", false);
        row("0.33333333", false);
        row("-1.25E-10", false);
    }
}

void TestDayView::temperatureReadableFromSign() {
    QFETCH(QString, locale);
    QFETCH(QString, stored);
    QFETCH(bool, whole);
    MainWindowFixture main(QDate(2024, 3, 12), locale);
    // The same value goes into all three temperatures, so each box is checked with it.
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("8"), stored, stored, stored);
    main.start();
    // The expected text is the locale's own rendering of the value, at most ten characters.
    const QString shown = RegionalSettings::current().floatText(stored.toDouble());
    QVERIFY(shown.size() <= 10);

    auto readable = [&](const char* name, const char* when) {
        auto* box = main.find<QLineEdit>(QString::fromLatin1(name));
        const QString where = QString::fromLatin1(name) + QLatin1Char(' ') +
                              QString::fromLatin1(when) + QStringLiteral(": ") + box->text();
        QCOMPARE(box->text(), shown);
        QVERIFY2(scrolledOut(box) <= 0, qPrintable(where));
        // Fitting must not come from a font shrunk below 6 points.
        QVERIFY2(box->font().pointSizeF() >= 6.0, qPrintable(where));
        // What fits at a readable size is shown whole.
        if (whole)
            QVERIFY2(endInView(box), qPrintable(where));
    };

    for (const char* name : {"DBEdit2", "DBEdit3", "DBEdit4"})
        readable(name, "shown");
    // Tabbed into: the whole value selected, still from its sign.
    main.focus(QStringLiteral("DayCB"));
    main.press(Qt::Key_Tab);
    QVERIFY(main.find(QStringLiteral("DBEdit2"))->hasFocus());
    readable("DBEdit2", "tabbed into");
    // The second Tab moves from DBEdit2 to DBEdit3, so both the box left and the box entered are
    // checked.
    main.press(Qt::Key_Tab);
    readable("DBEdit2", "left");
    readable("DBEdit3", "tabbed into");
    // Shown again on stepping back to the day with the focus in a box.
    main.press(Qt::Key_PageDown);
    main.press(Qt::Key_PageUp);
    readable("DBEdit3", "shown again");

    // While typing, the box follows the cursor at the end of a long text; once left, it shows
    // the text from its start.
    auto* box = main.find<QLineEdit>(QStringLiteral("DBEdit4"));
    main.focus(QStringLiteral("DBEdit4"));
    box->selectAll();
    // -123456.75 is one of the values marked not whole, so its end cannot fit when shown from the
    // start.
    const QString typed = RegionalSettings::current().floatText(-123456.75);
    main.type(typed);
    QCOMPARE(box->text(), typed);
    QVERIFY(endInView(box));
    // Escape gives back the stored value, which must be readable again.
    main.press(Qt::Key_Escape);
    readable("DBEdit4", "escape");
    box->selectAll();
    main.type(typed);
    // Tab moves to the note, keeping the long typed text, now shown from its start.
    main.press(Qt::Key_Tab);
    QVERIFY(main.find(QStringLiteral("DBMemo1"))->hasFocus());
    QCOMPARE(box->text(), typed);
    QVERIFY2(scrolledOut(box) <= 0, qPrintable(box->text()));
}

void TestDayView::wheelChangesTypeOnlyWithFocus() {
    MainWindowFixture main;
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("4"));
    main.start();
    auto* list = main.find<QComboBox>(QStringLiteral("DayCB"));
    auto wheel = [list] {
        const QPointF inside(list->width() / 2.0, list->height() / 2.0);
        // The event is one downward notch of 120 at the list's centre, sent directly to the list.
        QWheelEvent event(inside, list->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &event);
    };
    main.focus(QStringLiteral("DBEdit2"));
    wheel();
    // Without the focus, the wheel leaves type 4 and the focus where they were, and nothing is
    // stored.
    QCOMPARE(list->currentIndex(), 4);
    QVERIFY(main.find(QStringLiteral("DBEdit2"))->hasFocus());
    // Nor does the wheel hand the list the focus on its way.
    QVERIFY((list->focusPolicy() & Qt::WheelFocus) != Qt::WheelFocus);
    QCOMPARE(main.folder.journalRows(),
             QStringList{QStringLiteral("'2024-03-12'|4|NULL|NULL|NULL|NULL")});

    // With the focus, the wheel is the user's choice.
    main.focus(QStringLiteral("DayCB"));
    wheel();
    // With the focus, one notch down moves from 4 to 5, and the choice is stored at once without a
    // message.
    QCOMPARE(list->currentIndex(), 5);
    QCOMPARE(main.folder.journalRows(),
             QStringList{QStringLiteral("'2024-03-12'|5|NULL|NULL|NULL|NULL")});
    QVERIFY(Dialogs::takeShownTexts().isEmpty());
}

QTEST_MAIN(TestDayView)
#include "tst_dayview.moc"
