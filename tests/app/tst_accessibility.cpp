// What a screen reader meets: every control that takes the focus, in each view of the main
// window and in the statistics, Find, Summary and About windows, has a name of its own, every
// picture a description; the charts and the glance take the focus and open their menus by
// key, and Tab leaves every table.
#include "core/WeatherTypes.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/ModalCloser.h"
#include "tests/support/TestLanguage.h"

#include <QAccessible>
#include <QChartView>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTimer>
#include <utility>

using namespace cumulet;
using namespace cumulet::test;

namespace {

// The object name of the popup menu that a key opens on the widget (closed again at once).
QString menuOpenedBy(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QString opened;
    QTimer::singleShot(0, [&opened] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = popup->objectName();
            popup->close();
        }
    });
    QTest::keyClick(widget, key, modifiers);
    processPending();
    return opened;
}

// The widget whose name a screen reader says for a control: the control, or for the inner
// edit of a date picker, the picker it stands for.
QWidget* speaker(QWidget* widget) {
    QWidget* parent = widget->parentWidget();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (parent && parent->focusProxy() == widget &&
        (!iface || iface->text(QAccessible::Name).isEmpty()))
        return parent;
    return widget;
}

QString spokenName(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(speaker(widget));
    if (!iface)
        return {};
    const QString name = iface->text(QAccessible::Name);
    // On Linux a list's name is its current item; the label it is the buddy of names it,
    // through the "labelled by" relation that the screen reader reads.
    if (iface->role() == QAccessible::ComboBox && name == iface->text(QAccessible::Value)) {
        const auto labels = iface->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    return name;
}

// The controls in the window's focus chain, as Tab walks it, that are shown and take the
// focus.
QList<QWidget*> focusChain(QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* widget = window->nextInFocusChain(); widget != window;
         widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy() &&
            widget->isVisibleTo(window) && widget->isEnabled())
            found << widget;
    }
    return found;
}

// Each as "objectName: spoken name".
QStringList focusableControls(QWidget* window) {
    QStringList found;
    for (QWidget* widget : focusChain(window))
        found << speaker(widget)->objectName() + u": "_qs + spokenName(widget);
    return found;
}

// "objectName: name", the name in the language the test runs in.
QString control(const char* name, const char* context, const char* source) {
    return QLatin1String(name) + u": "_qs + translated(context, source);
}

// The controls a screen reader could not name: no name, or a name without a word ("...").
QStringList nameless(QWidget* window) {
    // Letters of any language count as a word.
    static const QRegularExpression word(QStringLiteral("\\w\\w"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QStringList bad;
    for (QWidget* widget : focusChain(window)) {
        const QString name = spokenName(widget);
        if (!name.contains(word))
            bad << QStringLiteral("%1 (%2) says '%3'")
                       .arg(speaker(widget)->objectName(),
                            QString::fromLatin1(widget->metaObject()->className()), name);
    }
    return bad;
}

// The focus events a screen reader is sent while it lives, each as "objectName" or
// "objectName, cell n", marked "(hidden)" when the control was not on screen then.
class FocusEvents {
public:
    FocusEvents() { m_previous = QAccessible::installUpdateHandler(&FocusEvents::record); }
    ~FocusEvents() {
        QAccessible::installUpdateHandler(m_previous);
        seen().clear();
    }
    FocusEvents(const FocusEvents&) = delete;
    FocusEvents& operator=(const FocusEvents&) = delete;

    // The events since the last call.
    static QStringList take() { return std::exchange(seen(), {}); }

private:
    static QStringList& seen() {
        static QStringList events;
        return events;
    }
    static void record(QAccessibleEvent* event) {
        if (event->type() != QAccessible::Focus)
            return;
        auto* widget = qobject_cast<QWidget*>(event->object());
        QString what = event->object() ? event->object()->objectName() : u"(none)"_qs;
        if (event->child() >= 0)
            what += u", cell "_qs + QString::number(event->child());
        if (!widget || !widget->isVisible())
            what += u" (hidden)"_qs;
        seen() << what;
    }
    QAccessible::UpdateHandler m_previous = nullptr;
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowViews_data();
    void mainWindowViews();
    void dayViewNamesAndPictures();
    void statisticsWindow();
    void tablesLetTabGo_data();
    void tablesLetTabGo();
    void findAndSummaryWindows();
    void blankWeatherItemIsNamed();
    void focusEventsNameOneShownControl();

private:
    QStringList m_lastSeen;
};

void AccessibilityTest::mainWindowViews_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Details") << QString()
                             << QStringList{control("DateP", "DayView", "Date"),
                                            control("DayCB", "DayView", "Weather"),
                                            control("DBEdit2", "DayView", "Morning temperature"),
                                            control("DBEdit3", "DayView", "Day temperature"),
                                            control("DBEdit4", "DayView", "Evening temperature"),
                                            control("DBMemo1", "DayView", "Note")};
    QTest::newRow("List")
        << u"List1"_qs
        << QStringList{control("DBGrid1", "ListViewPanel", "Days"),
                       u"cb3: "_qs + translated("ListViewPanel", "Sort by %1")
                                         .arg(translated("ListViewPanel", "morning temperature")),
                       control("FDatum", "ListViewPanel", "First day of the range"),
                       control("TDatum", "ListViewPanel", "Last day of the range"),
                       control("BitBtn3", "ListViewPanel", "Refresh")};
    QTest::newRow("Preferences") << u"Preferences1"_qs
                                 << QStringList{control("ComboBox1", "PreferencesPanel",
                                                        "Temperature format:"),
                                                control("Button2", "PreferencesPanel", "OK"),
                                                control("Button1", "PreferencesPanel", "Cancel")};
    QTest::newRow("Import/Export")
        << u"Importdata1"_qs
        << QStringList{control("RichEdit1", "ImportPanel", "Exchange file contents"),
                       control("rbImport", "ImportPanel", "Import"),
                       control("Edit2", "ImportPanel", "File name"),
                       control("SpeedButton1", "ImportPanel", "Choose the file"),
                       control("Button3", "ImportPanel", "Close")};
}

void AccessibilityTest::mainWindowViews() {
    QFETCH(QString, menuItem);
    QFETCH(QStringList, expected);
    MainWindowFixture fixture;
    TMainForm& form = fixture.start();
    if (!menuItem.isEmpty()) {
        QAction* item = fixture.action(menuItem);
        QVERIFY2(item, qPrintable(menuItem));
        item->trigger();
    }
    const QStringList controls = focusableControls(&form);
    for (const QString& control : expected)
        QVERIFY2(controls.contains(control), qPrintable(controls.join(u" | ")));
    QCOMPARE(nameless(&form).join(u" | "_qs), QString());
}

void AccessibilityTest::dayViewNamesAndPictures() {
    MainWindowFixture fixture;
    fixture.start();
    // The arrow buttons take no focus but are clicked: a screen reader names them too.
    for (const auto& [button, name] :
         {std::pair{"BitBtn1", "Previous day"}, std::pair{"BitBtn2", "Next day"}})
        QCOMPARE(spokenName(fixture.find(QLatin1String(button))), translated("DayView", name));
    // Each weather picture, of which the day view shows the chosen type's, is described.
    for (int code = WeatherTypes::First; code <= WeatherTypes::Last; ++code) {
        const WeatherTypeInfo* type = WeatherTypes::find(code);
        QWidget* picture = fixture.find(type->picture);
        QVERIFY2(picture, qPrintable(type->picture));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(picture);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), WeatherTypes::displayName(code));
        QVERIFY2(iface->text(QAccessible::Description).contains(WeatherTypes::displayName(code)),
                 qPrintable(iface->text(QAccessible::Description)));
    }
}

void AccessibilityTest::statisticsWindow() {
    MainWindowFixture fixture;
    fixture.start();
    QStringList controls;
    QStringList bad;
    QStringList descriptions;
    QStringList menusByKey;
    ModalCloser closer(QStringLiteral("cumulet::TStatForm"), [&](QWidget* window) {
        controls = focusableControls(window);
        bad = nameless(window);
        // The weather type boxes show in the type mode.
        window->findChild<QRadioButton*>(u"rbType"_qs)->click();
        controls += focusableControls(window);
        bad += nameless(window);
        for (QChartView* chart : window->findChildren<QChartView*>())
            descriptions << QAccessible::queryAccessibleInterface(chart)->text(
                QAccessible::Description);
        // The shown chart's context menu opens from the keyboard, by either key.
        auto* chart = window->findChild<QChartView*>(u"Chart2"_qs);
        chart->setFocus(Qt::TabFocusReason);
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}})
            menusByKey << menuOpenedBy(chart, key, modifiers);
        window->close();
    });
    fixture.action(u"Statistics1"_qs)->trigger();
    QVERIFY(closer.showed());
    for (const QString& control :
         {control("FDatum", "TStatForm", "First day of the range"),
          control("TDatum", "TStatForm", "Last day of the range"),
          control("rbTemp", "TStatForm", "Temperature"), control("cb1", "WeatherTypes", "Sunny"),
          control("cb3", "WeatherTypes", "Mostly sunny"),
          control("cb4", "WeatherTypes", "Partly cloudy"), control("Button1", "TStatForm", "Close"),
          control("Chart1", "TStatForm", "Temperature chart"),
          control("Chart2", "TStatForm", "Weather type chart")})
        QVERIFY2(controls.contains(control), qPrintable(controls.join(u" | ")));
    QCOMPARE(bad, QStringList());
    QCOMPARE(menusByKey, QStringList({u"ChartContextMenu"_qs, u"ChartContextMenu"_qs}));
    QCOMPARE(descriptions.size(), 2);
    QVERIFY2(descriptions.contains(
                 translated("TStatForm", "Line chart of the day temperature over the range")),
             qPrintable(descriptions.join(u" | ")));
    QVERIFY2(descriptions.contains(
                 translated("TStatForm", "Bar chart of the number of days of each weather type")),
             qPrintable(descriptions.join(u" | ")));
}

namespace {

// Where Tab, Shift+Tab and Down lead from a table that has the focus and a current row.
struct TableKeys {
    bool tabLeft = false;
    bool backtabLeft = false;
    bool downStayed = false;
    int rowBefore = -1;
    int rowAfter = -1;
};

TableKeys walkTable(QTableView* table) {
    TableKeys seen;
    QWidget* window = table->window();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the table's window did not become active");
    // The window's own focus, which holds also while the window is not the active one.
    auto focused = [window] { return window->focusWidget(); };
    auto focusOn = [table](int row) {
        table->setFocus(Qt::TabFocusReason);
        table->setCurrentIndex(table->model()->index(row, 0));
    };
    focusOn(0);
    QTest::keyClick(table, Qt::Key_Tab);
    seen.tabLeft = focused() && focused() != table;
    focusOn(0);
    QTest::keyClick(table, Qt::Key_Backtab, Qt::ShiftModifier);
    seen.backtabLeft = focused() && focused() != table;
    focusOn(0);
    seen.rowBefore = table->currentIndex().row();
    QTest::keyClick(table, Qt::Key_Down);
    seen.downStayed = focused() == table;
    seen.rowAfter = table->currentIndex().row();
    return seen;
}

} // namespace

// Tab and Shift+Tab leave a table for the control before or after it; the arrows move inside
// it. Each table holds at least two rows.
void AccessibilityTest::tablesLetTabGo_data() {
    QTest::addColumn<QString>("table");
    QTest::newRow("List grid") << u"DBGrid1"_qs;
    QTest::newRow("Find results") << u"ResultsView"_qs;
    QTest::newRow("Summary table") << u"Grid"_qs;
}

void AccessibilityTest::tablesLetTabGo() {
    QFETCH(QString, table);
    MainWindowFixture fixture;
    for (int day = 8; day <= 12; ++day)
        addDay(fixture.folder, QDate(2024, 3, day), QStringLiteral("1"), QStringLiteral("2"),
               QString(), QString(), QStringLiteral("rain later"));
    addDay(fixture.folder, QDate(2023, 3, 12), QStringLiteral("2"), QStringLiteral("3"));
    TMainForm& form = fixture.start();
    TableKeys seen;
    if (table == u"DBGrid1"_qs) {
        fixture.press(Qt::Key_L, Qt::ControlModifier);
        seen = walkTable(fixture.find<QTableView>(table));
    } else if (table == u"ResultsView"_qs) {
        fixture.press(Qt::Key_F, Qt::ControlModifier);
        QWidget* find = form.findChild<QWidget*>(u"FindForm"_qs);
        QVERIFY(find);
        QTest::keyClicks(find->findChild<QLineEdit*>(u"SearchEdit"_qs), u"rain"_qs);
        seen = walkTable(find->findChild<QTableView*>(table));
        find->close();
    } else {
        ModalCloser closer(QStringLiteral("cumulet::TSummaryForm"), [&](QWidget* window) {
            seen = walkTable(window->findChild<QTableView*>(table));
            window->close();
        });
        fixture.action(u"Summary1"_qs)->trigger();
        QTRY_VERIFY(closer.showed());
    }
    QVERIFY(seen.tabLeft);
    QVERIFY(seen.backtabLeft);
    QVERIFY(seen.downStayed);
    QCOMPARE(seen.rowAfter, seen.rowBefore + 1);
}

// Find and Summary: every control that takes the focus has a name of its own, the tables and
// the glance among them.
void AccessibilityTest::findAndSummaryWindows() {
    MainWindowFixture fixture;
    addDay(fixture.folder, QDate(2024, 3, 12), QStringLiteral("1"), QStringLiteral("2"));
    TMainForm& form = fixture.start();
    fixture.press(Qt::Key_F, Qt::ControlModifier);
    QWidget* find = form.findChild<QWidget*>(u"FindForm"_qs);
    QVERIFY(find);
    const QStringList findControls = focusableControls(find);
    const QStringList findNameless = nameless(find);
    find->close();
    for (const QString& control :
         {control("SearchEdit", "TFindForm", "Find"),
          control("TempCondition", "TFindForm", "Temperature condition"),
          control("TempEdit", "TFindForm", "Temperature"), control("FromEdit", "TFindForm", "From"),
          control("ToEdit", "TFindForm", "To"), control("ResultsView", "TFindForm", "Days found"),
          control("TypeBox3", "WeatherTypes", "Mostly sunny")})
        QVERIFY2(findControls.contains(control), qPrintable(findControls.join(u" | ")));
    QCOMPARE(findNameless, QStringList());

    QStringList summaryControls;
    QStringList summaryNameless;
    QString glanceDescription;
    ModalCloser closer(QStringLiteral("cumulet::TSummaryForm"), [&](QWidget* window) {
        summaryControls = focusableControls(window);
        summaryNameless = nameless(window);
        glanceDescription =
            QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(u"YearGlance"_qs))
                ->text(QAccessible::Description);
        window->close();
    });
    fixture.press(Qt::Key_U, Qt::ControlModifier);
    QTRY_VERIFY(closer.showed());
    for (const QString& control : {control("YearCB", "TSummaryForm", "Period:"),
                                   control("Grid", "TSummaryForm", "Summary table"),
                                   control("YearGlance", "YearGlanceView", "Year at a glance")})
        QVERIFY2(summaryControls.contains(control), qPrintable(summaryControls.join(u" | ")));
    QCOMPARE(summaryNameless, QStringList());
    // After the current day's own text, the description says how the glance is walked.
    QVERIFY2(glanceDescription.contains(
                 translated("YearGlanceView", "The days of %1 in twelve rows of months, coloured "
                                              "by %2. The arrow keys move from day to day, Enter "
                                              "shows the day.")
                     .section(QStringLiteral("%2"), 1)),
             qPrintable(glanceDescription));
}

// The type list's blank item shows a blank, and is read out as what it means.
void AccessibilityTest::blankWeatherItemIsNamed() {
    MainWindowFixture fixture;
    fixture.start();
    auto* list = fixture.find<QComboBox>(u"DayCB"_qs);
    QCOMPARE(list->itemText(0), u" "_qs);
    QAccessibleInterface* items = QAccessible::queryAccessibleInterface(list->view());
    QVERIFY(items);
    QStringList spoken;
    for (int i = 0; i < items->childCount(); ++i)
        spoken << items->child(i)->text(QAccessible::Name);
    QVERIFY2(spoken.contains(translated("DayView", "No weather type")),
             qPrintable(spoken.join(u" | ")));
    QVERIFY2(!spoken.contains(u" "_qs), qPrintable(spoken.join(u" | ")));
}

// What a screen reader is told has the focus: for each key, one control at most, and one on
// screen. Qt sends these events only while a screen reader listens: the offscreen platform
// has none, so this runs under X with an accessibility bus (tests/app/CMakeLists.txt).
void AccessibilityTest::focusEventsNameOneShownControl() {
    MainWindowFixture fixture;
    for (int day = 1; day <= 12; ++day)
        addDay(fixture.folder, QDate(2024, 3, day), QStringLiteral("1"), QStringLiteral("2"),
               QString(), QString(), day % 2 ? QStringLiteral("rain") : QStringLiteral("sun"));
    TMainForm& form = fixture.start();
    // A screen reader's bus answers in its own time; on a platform without one it never does.
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 2000))
        QSKIP("No screen reader listens on this platform, so Qt raises no accessibility events");
    const FocusEvents events;
    QStringList faults;
    auto judge = [&](const QString& key) {
        processPending();
        const QStringList seen = FocusEvents::take();
        m_lastSeen = seen;
        // A table's focus and then its cell's are one place: the cell.
        QSet<QString> distinct(seen.begin(), seen.end());
        for (const QString& event : seen)
            if (event.contains(u", cell "))
                distinct.remove(event.section(u',', 0, 0));
        if (distinct.size() > 1)
            faults << key + u": "_qs + seen.join(u" | ");
        for (const QString& event : seen)
            if (event.endsWith(u"(hidden)"))
                faults << key + u": "_qs + event;
    };
    FocusEvents::take();
    for (const Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageDown}) {
        fixture.press(key);
        judge(u"Page Up/Down in the day view"_qs);
    }
    fixture.press(Qt::Key_L, Qt::ControlModifier);
    judge(u"into List mode"_qs);
    // The events are there to be judged: the list's current cell is announced.
    QVERIFY2(m_lastSeen.filter(u"DBGrid1, cell"_qs).size() == 1,
             qPrintable(m_lastSeen.join(u" | ")));
    fixture.press(Qt::Key_Down);
    judge(u"Down in the list"_qs);
    fixture.press(Qt::Key_D, Qt::ControlModifier);
    judge(u"out of List mode"_qs);
    QVERIFY2(!m_lastSeen.isEmpty(), "leaving List mode names no control");
    fixture.press(Qt::Key_PageDown);
    judge(u"Page Down after List mode"_qs);

    fixture.press(Qt::Key_F, Qt::ControlModifier);
    QWidget* find = form.findChild<QWidget*>(u"FindForm"_qs);
    QVERIFY(find);
    QVERIFY(QTest::qWaitForWindowActive(find));
    judge(u"Find opens"_qs);
    for (const QChar letter : u"rain"_qs) {
        QTest::keyClicks(QApplication::focusWidget(), QString(letter));
        judge(u"a letter typed in Find"_qs);
    }
    find->close();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
