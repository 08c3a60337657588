// The Preferences panel driven offscreen: the settings record it makes, the unit it stores
// and the labels that follow, and what Cancel leaves alone.
#include "core/Schema.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/Named.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using namespace cumulet;
using namespace cumulet::test;

namespace {

// The rows of setup as "Nyckel|Gradformat".
QStringList settingsRows(const JournalFolder& folder) {
    QStringList rows;
    {
        // Each call adds a connection under its own name and removes it afterwards, so it does not
        // disturb the connections the window uses. The inner braces destroy db and the query
        // before removeDatabase runs, because Qt warns when a connection is removed while objects
        // still use it.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("settings-rows"));
        db.setDatabaseName(folder.filePath(Schema::settingsFileName()));
        db.open();
        // quote() makes SQLite write a missing value as NULL and a number bare, so an unset unit
        // reads as "1|NULL" and unit 1 as "1|1". That lets the tests compare whole records as
        // short strings.
        QSqlQuery query(QStringLiteral("SELECT quote(Nyckel), quote(Gradformat) FROM setup"), db);
        while (query.next())
            rows << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("settings-rows"));
    return rows;
}

// These are the texts that each of the three labels is expected to show for the stored unit: the
// degree sign followed by C or F.
const QString celsius = QStringLiteral("\u00b0C");
const QString fahrenheit = QStringLiteral("\u00b0F");

// Adds to the main-window fixture some lookups of the preferences panel's widgets by object name,
// and the mouse and keyboard steps the tests drive the panel with.
class PreferencesWindow : public MainWindowFixture {
public:
    QWidget* panel() const { return find(QStringLiteral("SetupPanel")); }
    QComboBox* units() const { return find<QComboBox>(QStringLiteral("ComboBox1")); }
    // Returns the texts of the three labels in the order listed. Every test expects all three to
    // show the same unit.
    QStringList labels() const {
        QStringList texts;
        for (const char* name : {"lbMorning", "lbDay", "lbEvening"})
            texts << find<QLabel>(QString::fromLatin1(name))->text();
        return texts;
    }
    // Clicks the middle of the named widget. layout() shows that Button2 is captioned OK and
    // Button1 Cancel.
    void click(const char* button) const {
        QTest::mouseClick(find(QString::fromLatin1(button)), Qt::LeftButton);
    }
    // Chooses a unit in the list with the keyboard.
    void chooseUnit(int index) const {
        // The combo box takes focus first, so the key presses that follow reach it. Home selects
        // item 0 and each Down moves one item on, so chooseUnit(1) ends on Fahrenheit.
        units()->setFocus(Qt::MouseFocusReason);
        press(Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            press(Qt::Key_Down);
    }
};

} // namespace

class TestPreferences : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void firstOpeningCreatesRecord();
    void fahrenheitThenCelsius();
    void cancelChangesNothing();
    void unitOutsideTheList();
    void refusedUnitKeepsPanelOpen();
};

void TestPreferences::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    // Each row holds the control's object name, its position and size inside the panel, and its
    // text. A width of -1, as for Label1, means only the position is checked.
    auto row = [](const char* name, QRect place, const char* text) {
        QTest::newRow(name) << QString::fromLatin1(name) << place << QString::fromLatin1(text);
    };
    row("Panel4", QRect(0, 0, 465, 22), " Preferences");
    row("Label1", QRect(24, 56, -1, -1), "Temperature format:");
    row("ComboBox1", QRect(136, 51, 177, 21), "Centigrade (Celsius)");
    row("Button2", QRect(304, 200, 75, 25), "OK");
    row("Button1", QRect(384, 200, 75, 25), "Cancel");
}

void TestPreferences::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    PreferencesWindow main;
    TMainForm& form = main.start();
    // The panel starts hidden and only the Preferences1 action shows it.
    QVERIFY(!main.panel()->isVisible());
    test::named<QAction>(form, "Preferences1")->trigger();
    QVERIFY(main.panel()->isVisible());
    QWidget* control = main.panel()->findChild<QWidget*>(name);
    QVERIFY(control);
    // The control must be a direct child of the panel, so its position is measured in the panel's
    // coordinates.
    QCOMPARE(control->parentWidget(), main.panel());
    QCOMPARE(control->pos(), place.topLeft());
    if (place.width() >= 0)
        QCOMPARE(control->size(), place.size());
    // Which text is compared depends on the widget's class: the caption of a label or button, or
    // the current entry of a combo box. A control of any other class has only its place checked.
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    else if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), text);
    else if (auto* list = qobject_cast<QComboBox*>(control))
        QCOMPARE(list->currentText(), text);
    // Whatever the row, the unit list must also hold exactly two entries and must not accept typed
    // text.
    QCOMPARE(main.units()->count(), 2);
    QCOMPARE(main.units()->itemText(1), QStringLiteral("Fahrenheit"));
    QVERIFY(!main.units()->isEditable());
}

void TestPreferences::firstOpeningCreatesRecord() {
    PreferencesWindow main;
    TMainForm& form = main.start();
    // Before the panel is first opened, the settings file has no setup row.
    QVERIFY(settingsRows(main.folder).isEmpty());
    test::named<QAction>(form, "Preferences1")->trigger();
    // Opening the panel inserts one record, key 1 with the unit left NULL, and the list shows a
    // NULL unit as index 0, Celsius.
    QCOMPARE(settingsRows(main.folder), QStringList{QStringLiteral("1|NULL")});
    QCOMPARE(main.units()->currentIndex(), 0);
    // Cancel closes the panel and leaves the NULL unit untouched. The labels still read °C for it.
    main.click("Button1");
    QVERIFY(!main.panel()->isVisible());
    QCOMPARE(settingsRows(main.folder), QStringList{QStringLiteral("1|NULL")});
    QCOMPARE(main.labels(), QStringList(3, celsius));
    // Opened again, the record is found, not made twice.
    test::named<QAction>(form, "Preferences1")->trigger();
    QCOMPARE(settingsRows(main.folder), QStringList{QStringLiteral("1|NULL")});
}

void TestPreferences::fahrenheitThenCelsius() {
    PreferencesWindow main;
    // Two journal days are added. The one on 12 March carries the 68 that DBEdit2 is checked to
    // show after the unit changes.
    addDay(main.folder, QDate(2024, 3, 10), QStringLiteral("1"), QStringLiteral("20"),
           QStringLiteral("-4.5"), QStringLiteral("0"));
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("2"), QStringLiteral("68"));
    TMainForm& form = main.start();
    // The journal rows as stored, kept so the checks below can show that neither unit change
    // rewrites a temperature.
    const QStringList journal = main.folder.journalRows();
    // The day view is moved back to 10 March first, so the check after OK can see it return to 12
    // March.
    main.press(Qt::Key_PageUp);
    main.press(Qt::Key_PageUp);
    QCOMPARE(main.picked(), QDate(2024, 3, 10));

    test::named<QAction>(form, "Preferences1")->trigger();
    main.chooseUnit(1);
    QCOMPARE(main.units()->currentText(), QStringLiteral("Fahrenheit"));
    main.click("Button2");
    QVERIFY(!main.panel()->isVisible());
    // OK stores the list index as the unit, so Fahrenheit is stored as 1.
    QCOMPARE(settingsRows(main.folder), QStringList{QStringLiteral("1|1")});
    QCOMPARE(main.labels(), QStringList(3, fahrenheit));
    // The day view is on today, and no temperature was converted.
    QCOMPARE(main.picked(), QDate(2024, 3, 12));
    QCOMPARE(main.find<QLineEdit>(QStringLiteral("DBEdit2"))->text(), QStringLiteral("68"));
    QCOMPARE(main.folder.journalRows(), journal);

    test::named<QAction>(form, "Preferences1")->trigger();
    QCOMPARE(main.units()->currentIndex(), 1);
    // Going back to index 0 stores 0, not NULL, and the labels return to °C.
    main.chooseUnit(0);
    main.click("Button2");
    QCOMPARE(settingsRows(main.folder), QStringList{QStringLiteral("1|0")});
    QCOMPARE(main.labels(), QStringList(3, celsius));
    QCOMPARE(main.folder.journalRows(), journal);
}

void TestPreferences::cancelChangesNothing() {
    PreferencesWindow main;
    // The record holds unit 1 before the window starts, so the labels and the list both open on
    // Fahrenheit.
    main.folder.execSettings(QStringLiteral("INSERT INTO setup VALUES (1, 1)"));
    TMainForm& form = main.start();
    // PageDown moves the day view to 13 March, and Cancel must leave it there.
    main.press(Qt::Key_PageDown);
    QCOMPARE(main.labels(), QStringList(3, fahrenheit));
    test::named<QAction>(form, "Preferences1")->trigger();
    QCOMPARE(main.units()->currentIndex(), 1);
    // Celsius is chosen and then Cancel is clicked, so the stored record, the °F labels and the
    // day must all stay as they were.
    main.chooseUnit(0);
    main.click("Button1");
    QCOMPARE(settingsRows(main.folder), QStringList{QStringLiteral("1|1")});
    QCOMPARE(main.labels(), QStringList(3, fahrenheit));
    QCOMPARE(main.picked(), QDate(2024, 3, 13));
}

void TestPreferences::unitOutsideTheList() {
    PreferencesWindow main;
    // A stored unit of 5 has no entry in the two-item list. The labels fall back to °C and the
    // list opens with nothing selected.
    main.folder.execSettings(QStringLiteral("INSERT INTO setup VALUES (1, 5)"));
    TMainForm& form = main.start();
    QCOMPARE(main.labels(), QStringList(3, celsius));
    test::named<QAction>(form, "Preferences1")->trigger();
    QCOMPARE(main.units()->currentIndex(), -1);
    QCOMPARE(main.units()->currentText(), QString());
    // OK then writes the list's index, -1, as the unit, and the labels keep °C.
    main.click("Button2");
    QCOMPARE(settingsRows(main.folder), QStringList{QStringLiteral("1|-1")});
    QCOMPARE(main.labels(), QStringList(3, celsius));
}

void TestPreferences::refusedUnitKeepsPanelOpen() {
    PreferencesWindow main;
    main.folder.execSettings(QStringLiteral("INSERT INTO setup VALUES (1, 0)"));
    // The trigger aborts every update of setup with the text 'read only', so the write made by OK
    // fails.
    main.folder.execSettings(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON setup BEGIN "
                                            "SELECT RAISE(ABORT, 'read only'); END"));
    TMainForm& form = main.start();
    main.press(Qt::Key_PageUp);
    test::named<QAction>(form, "Preferences1")->trigger();
    main.chooseUnit(1);
    main.click("Button2");
    // Exactly one message must have been shown, and it must carry the trigger's text.
    const QStringList shown = Dialogs::takeShownTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QStringLiteral("read only")), qPrintable(shown.first()));
    // After the failed write, the panel stays open and the day view stays on 11 March, where
    // PageUp put it. The labels and the stored record keep unit 0.
    QVERIFY(main.panel()->isVisible());
    QCOMPARE(main.picked(), QDate(2024, 3, 11));
    QCOMPARE(main.labels(), QStringList(3, celsius));
    QCOMPARE(settingsRows(main.folder), QStringList{QStringLiteral("1|0")});
}

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
