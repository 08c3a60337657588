// The Find window driven as the user drives it: opened from the menu, results as one types,
// Enter and double-click showing the day in the main window, errors in the fields, On This
// Day from the menu and from a result, sorting by a column, Escape.
#include "app/ListViewPanel.h"
#include "search/FindF.h"
#include "search/FindResultsModel.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/search/SearchFixture.h"
#include "tests/support/Named.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTableView>

using namespace cumulet;

// Each test gets a fresh main window from init() and loses it in cleanup(), so no test sees
// another's Find window, sort or typed text; m_find is set only by openFind() or by
// onThisDayFromTheMenu, which looks the window up itself.
class FindWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typingListsTheDays();
    void longLineShownFromNearTheWord();
    void enterShowsTheDayAndWindowStaysOpen();
    void doubleClickLeavesListMode();
    void badTemperatureSearchesWithoutIt_data();
    void badTemperatureSearchesWithoutIt();
    void typeBoxesFilter();
    void emptySearchSaysWhatToDo();
    void onThisDayFromTheMenu_data();
    void onThisDayFromTheMenu();
    void onThisDayButtonAndBack();
    void headerSortsByTemperature();
    void escapeCloses();

private:
    // Presses Ctrl+F on the main form and looks for a child named FindForm, so it returns null
    // when no Find window was made; a window that is never exposed only logs a warning, and the
    // test goes on.
    TFindForm* openFind();
    // Reads DayRole from column 0 of each model row as an ISO date, in model row order, so a
    // header click that reorders the rows changes this list too.
    QStringList shownDays() const;

    // Rebuilt in init() with a fixed today and locale, and reset in cleanup() after the Find
    // window is gone.
    std::unique_ptr<test::MainWindowFixture> m_main;
    // A QPointer, so it turns null by itself once the Find window is destroyed; escapeCloses waits
    // for exactly that, and cleanup() deletes only a window still alive.
    QPointer<TFindForm> m_find;
};

namespace {
// The expected ISO dates are plain ASCII, so Latin-1 decoding is enough.
QStringList days(std::initializer_list<const char*> texts) {
    QStringList made;
    for (const char* text : texts)
        made << QString::fromLatin1(text);
    return made;
}
} // namespace

// Today is fixed at 12 March 2024 and the locale at en_US, so dates show as M/D/YYYY ("4/14/2020")
// and the From field takes "2/29/2024"; the journal rows are written into the folder before
// start().
void FindWindowTest::init() {
    m_main = std::make_unique<test::MainWindowFixture>(QDate(2024, 3, 12), QStringLiteral("en_US"));
    test::loadSearchJournal(m_main->folder);
    m_main->start();
}

// The Find window is deleted first, while the main fixture still exists; when Escape has already
// destroyed it, the QPointer is null and the delete is skipped.
void FindWindowTest::cleanup() {
    if (m_find)
        delete m_find.data();
    m_main.reset();
}

TFindForm* FindWindowTest::openFind() {
    QTest::keyClick(m_main->form.get(), Qt::Key_F, Qt::ControlModifier);
    m_find = m_main->form->findChild<TFindForm*>(QStringLiteral("FindForm"));
    if (m_find && !QTest::qWaitForWindowExposed(m_find))
        qWarning("the Find window was not exposed");
    return m_find;
}

QStringList FindWindowTest::shownDays() const {
    QStringList shown;
    const FindResultsModel& model = m_find->results();
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.index(row, 0).data(FindResultsModel::DayRole).toDate().toString(Qt::ISODate);
    return shown;
}

void FindWindowTest::typingListsTheDays() {
    QVERIFY(openFind());
    QVERIFY(m_find->isVisible());
    QVERIFY(test::named<QLineEdit>(*m_find, "SearchEdit")->hasFocus());
    // The edit has focus once the window opens, and each key press narrows the list at once, with
    // no Enter or button.
    QTest::keyClicks(test::named<QLineEdit>(*m_find, "SearchEdit"), QStringLiteral("fro"));
    // The results run newest first: 2023, then 2021, then 2020.
    QCOMPARE(shownDays(), days({"2023-04-14", "2021-04-17", "2020-04-14"}));
    QCOMPARE(m_find->countText(), QStringLiteral("3 days found"));
    // The text typed after "fro" turns it into "frost tul", two words that must both occur, so
    // only the day whose note also holds "Tulips" stays.
    QTest::keyClicks(test::named<QLineEdit>(*m_find, "SearchEdit"), QStringLiteral("st tul"));
    QCOMPARE(shownDays(), days({"2020-04-14"}));
    QCOMPARE(m_find->countText(), QStringLiteral("1 day found"));

    // Date, type name, the three temperatures, the line that matched with the words in bold.
    const FindResultsModel& model = m_find->results();
    // The date column follows the en_US short format set in init().
    QCOMPARE(model.index(0, FindResultsModel::DateColumn).data().toString(),
             QStringLiteral("4/14/2020"));
    QCOMPARE(model.index(0, FindResultsModel::WeatherColumn).data().toString(),
             QStringLiteral("Fog"));
    // The weather column carries an icon as well as the type name.
    QVERIFY(!model.index(0, FindResultsModel::WeatherColumn)
                 .data(Qt::DecorationRole)
                 .value<QPixmap>()
                 .isNull());
    QCOMPARE(model.index(0, FindResultsModel::MorningColumn).data().toString(),
             QStringLiteral("-2.5"));
    // A whole-number temperature is shown without a decimal part.
    QCOMPARE(model.index(0, FindResultsModel::EveningColumn).data().toString(),
             QStringLiteral("1"));
    // Only the matching note line is shown: "Frost" is on the first line, so the second line with
    // "Tulips" is left out, and "tul" is never bolded here.
    QCOMPARE(model.index(0, FindResultsModel::NoteColumn).data().toString(),
             QStringLiteral("Late Frost in the garden."));
    QCOMPARE(model.index(0, FindResultsModel::NoteColumn)
                 .data(FindResultsModel::NoteHtmlRole)
                 .toString(),
             QStringLiteral("Late <b>Frost</b> in the garden."));
}

void FindWindowTest::longLineShownFromNearTheWord() {
    // A day added after the main window has started needs the Refresh below before a search can
    // see it.
    test::addDay(m_main->folder, QDate(2018, 5, 1), QStringLiteral("2"), {}, {}, {},
                 QStringLiteral("A long walk along the river, past the old mill and the church, "
                                "before the blizzard came"));
    m_main->journal().Refresh();
    QVERIFY(openFind());
    QTest::keyClicks(test::named<QLineEdit>(*m_find, "SearchEdit"), QStringLiteral("blizz"));
    const QModelIndex note = m_find->results().index(0, FindResultsModel::NoteColumn);
    // The word lies far into a long line, so the shown text starts a little before it with an
    // ellipsis and not at the start of the line.
    QCOMPARE(note.data().toString(), QStringLiteral("\u2026church, before the blizzard came"));
    QCOMPARE(note.data(FindResultsModel::NoteHtmlRole).toString(),
             QStringLiteral("\u2026church, before the <b>blizz</b>ard came"));
    // The tooltip keeps the full note from its start.
    QVERIFY(note.data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("A long walk")));
}

void FindWindowTest::enterShowsTheDayAndWindowStaysOpen() {
    QVERIFY(openFind());
    QTest::keyClicks(test::named<QLineEdit>(*m_find, "SearchEdit"), QStringLiteral("frost"));
    // Return in the search field only moves focus into the results; it shows no day yet.
    QTest::keyClick(test::named<QLineEdit>(*m_find, "SearchEdit"), Qt::Key_Return);
    QVERIFY(test::named<QTableView>(*m_find, "ResultsView")->hasFocus());
    QTest::keyClick(test::named<QTableView>(*m_find, "ResultsView"), Qt::Key_Down);
    // Down moves from the first result (2023-04-14) to the second, 2021-04-17, and Return shows
    // that day in the main window.
    QTest::keyClick(test::named<QTableView>(*m_find, "ResultsView"), Qt::Key_Return);
    QCOMPARE(m_main->picked(), QDate(2021, 4, 17));
    QCOMPARE(m_main->find<QPlainTextEdit>(QStringLiteral("DBMemo1"))->toPlainText(),
             QStringLiteral("Nachtfrost, later sunny"));
    QCOMPARE(m_main->status(), QStringLiteral("These are changeable values."));
    QVERIFY(m_find->isVisible());
    // Walking on to the next result shows that one.
    QTest::keyClick(test::named<QTableView>(*m_find, "ResultsView"), Qt::Key_Down);
    // The keypad Enter works like Return.
    QTest::keyClick(test::named<QTableView>(*m_find, "ResultsView"), Qt::Key_Enter);
    QCOMPARE(m_main->picked(), QDate(2020, 4, 14));
    // The type combo of the main window sits at index 11, the same number as the type code the
    // search tests read for this day.
    QCOMPARE(m_main->find<QComboBox>(QStringLiteral("DayCB"))->currentIndex(), 11);
    QVERIFY(m_find->isVisible());
}

void FindWindowTest::doubleClickLeavesListMode() {
    QVERIFY(openFind());
    // "leap" matches the two 29 February days, newest first, so row 1 is 2020-02-29.
    QTest::keyClicks(test::named<QLineEdit>(*m_find, "SearchEdit"), QStringLiteral("leap"));
    // Switches the main window to its list view first, so the double-click below has to leave that
    // mode.
    m_main->form->List1Click();
    QVERIFY(m_main->form->listView().isVisible());
    QTableView* view = test::named<QTableView>(*m_find, "ResultsView");
    const QRect cell = view->visualRect(m_find->results().index(1, 0));
    // The single click selects the row before the double-click acts on it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(!m_main->form->listView().isVisible());
    // Leaving the list view leaves the Details action checked.
    QVERIFY(m_main->action(QStringLiteral("Details1"))->isChecked());
    QCOMPARE(m_main->picked(), QDate(2020, 2, 29));
    QCOMPARE(m_main->find<QPlainTextEdit>(QStringLiteral("DBMemo1"))->toPlainText(),
             QStringLiteral("Clear leap day"));
    QVERIFY(m_find->isVisible());
}

void FindWindowTest::badTemperatureSearchesWithoutIt_data() {
    QTest::addColumn<int>("condition");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("error");
    QTest::addColumn<QStringList>("expected");
    // The condition is a TempCondition combo index; this table uses 1 for below and 2 for above.
    QTest::newRow("below 0") << 1 << QStringLiteral("0") << false
                             << days({"2022-12-24", "2022-04-14", "2021-04-17", "2020-04-14"});
    QTest::newRow("above 24.5") << 2 << QStringLiteral("24.5") << false
                                << days({"2022-07-01", "2021-06-01"});
    // Typed key by key, "1" is still a number and "1E" is not, so the search runs without the
    // temperature and only the word "leap" filters, which gives both leap days.
    QTest::newRow("not a number") << 1 << QStringLiteral("1E") << true
                                  << days({"2024-02-29", "2020-02-29"});
}

void FindWindowTest::badTemperatureSearchesWithoutIt() {
    QFETCH(int, condition);
    QFETCH(QString, typed);
    QFETCH(bool, error);
    QFETCH(QStringList, expected);
    QVERIFY(openFind());
    // A word is typed in the error row so the ignored temperature does not leave the search with
    // nothing asked and an empty list.
    if (error)
        QTest::keyClicks(test::named<QLineEdit>(*m_find, "SearchEdit"), QStringLiteral("leap"));
    test::named<QComboBox>(*m_find, "TempCondition")->setCurrentIndex(condition);
    QTest::keyClicks(test::named<QLineEdit>(*m_find, "TempEdit"), typed);
    QCOMPARE(shownDays(), expected);
    // Compares the colour test with the flag, so the rows with no error also check that the field
    // is not painted in the error colour.
    QCOMPARE(test::named<QLineEdit>(*m_find, "TempEdit")->palette().color(QPalette::Base) ==
                 TFindForm::errorColour(),
             error);
    if (error)
        QCOMPARE(m_find->statusText(),
                 QStringLiteral("'%1' is not a valid floating point value.").arg(typed));
    else
        QCOMPARE(m_find->statusText(), QString());
}

void FindWindowTest::typeBoxesFilter() {
    QVERIFY(openFind());
    // With no type ticked nothing is listed, not every day.
    QTest::mouseClick(test::named<QPushButton>(*m_find, "NoTypesButton"), Qt::LeftButton);
    QCOMPARE(shownDays(), QStringList());
    QCheckBox* fog = m_find->findChild<QCheckBox*>(QStringLiteral("TypeBox11"));
    // The click lands 6 pixels from the left edge, on the box's indicator; TypeBox11 matches the
    // three days that tst_search finds for type 11.
    QTest::mouseClick(fog, Qt::LeftButton, {}, QPoint(6, fog->height() / 2));
    QVERIFY(fog->isChecked());
    QCOMPARE(shownDays(), days({"2020-04-14", "2019-11-06", "2019-11-05"}));
    // A word and a type filter must both match: of the three type-11 days only 2019-11-06 holds
    // "again".
    QTest::keyClicks(test::named<QLineEdit>(*m_find, "SearchEdit"), QStringLiteral("again"));
    QCOMPARE(shownDays(), days({"2019-11-06"}));
    QTest::mouseClick(test::named<QPushButton>(*m_find, "AllTypesButton"), Qt::LeftButton);
    // Ctrl+A selects the old text, so "hot" replaces it and is not appended.
    QTest::keyClick(test::named<QLineEdit>(*m_find, "SearchEdit"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(test::named<QLineEdit>(*m_find, "SearchEdit"), QStringLiteral("hot"));
    // Every type ticked: a day with an unknown type is found too.
    QCOMPARE(shownDays(), days({"2022-07-01"}));
}

void FindWindowTest::emptySearchSaysWhatToDo() {
    QVERIFY(openFind());
    // A fresh window lists nothing and shows a hint, and it does not list every day.
    QCOMPARE(m_find->statusText(), QStringLiteral("Type a word or choose a filter."));
    QCOMPARE(m_find->results().rowCount(), 0);
    QTest::keyClicks(test::named<QLineEdit>(*m_find, "SearchEdit"), QStringLiteral("fog"));
    QCOMPARE(m_find->results().rowCount(), 2);
    // Three Backspaces empty "fog", which takes the window back to the hint, with no count text.
    QTest::keyClick(test::named<QLineEdit>(*m_find, "SearchEdit"), Qt::Key_Backspace);
    QTest::keyClick(test::named<QLineEdit>(*m_find, "SearchEdit"), Qt::Key_Backspace);
    QTest::keyClick(test::named<QLineEdit>(*m_find, "SearchEdit"), Qt::Key_Backspace);
    QCOMPARE(m_find->results().rowCount(), 0);
    QCOMPARE(m_find->statusText(), QStringLiteral("Type a word or choose a filter."));
    QCOMPARE(m_find->countText(), QString());
    // A date range alone is a filter.
    QTest::keyClicks(test::named<QLineEdit>(*m_find, "FromEdit"), QStringLiteral("2/29/2024"));
    QCOMPARE(shownDays(), days({"2024-02-29"}));
    // The To field becomes "x", which is marked as an error and then ignored: the list keeps the
    // From-only result.
    QTest::keyClicks(test::named<QLineEdit>(*m_find, "ToEdit"), QStringLiteral("x"));
    QCOMPARE(test::named<QLineEdit>(*m_find, "ToEdit")->palette().color(QPalette::Base),
             TFindForm::errorColour());
    QCOMPARE(m_find->statusText(), QStringLiteral("'x' is not a valid date."));
    QCOMPARE(shownDays(), days({"2024-02-29"}));
}

void FindWindowTest::onThisDayFromTheMenu_data() {
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("says");
    // Only month and day count, so the 2026 in the shown date plays no part.
    QTest::newRow("14 April") << QDate(2026, 4, 14)
                              << days({"2023-04-14", "2022-04-14", "2020-04-14"})
                              << QStringLiteral("every year");
    // On 29 February only the leap-year days are found, and the label says so.
    QTest::newRow("29 February") << QDate(2024, 2, 29) << days({"2024-02-29", "2020-02-29"})
                                 << QStringLiteral("leap years only");
    // 28 February finds only 28 February days; the 29th of a leap year is not added to it.
    QTest::newRow("28 February") << QDate(2025, 2, 28) << days({"2023-02-28"})
                                 << QStringLiteral("every year");
}

void FindWindowTest::onThisDayFromTheMenu() {
    QFETCH(QDate, shown);
    QFETCH(QStringList, expected);
    QFETCH(QString, says);
    // The day is made current in the main window before the action fires, and the action searches
    // around that day.
    m_main->form->setSelectedDay(shown);
    m_main->form->selectDay();
    m_main->action(QStringLiteral("OnThisDay1"))->trigger();
    // The action opens the window itself, so m_find is set here and not by openFind().
    m_find = m_main->form->findChild<TFindForm*>(QStringLiteral("FindForm"));
    QVERIFY(m_find);
    QVERIFY(m_find->isVisible());
    QCOMPARE(m_find->windowTitle(), QStringLiteral("On This Day"));
    QCOMPARE(shownDays(), expected);
    QVERIFY2(test::named<QLabel>(*m_find, "OnThisDayLabel")->text().contains(says),
             qPrintable(test::named<QLabel>(*m_find, "OnThisDayLabel")->text()));
    // Builds the count text the same way the window is expected to: 3 gives "3 days found", 1
    // gives "1 day found".
    QCOMPARE(m_find->countText(), QStringLiteral("%1 day%2 found")
                                      .arg(expected.size())
                                      .arg(expected.size() == 1 ? QString() : QStringLiteral("s")));
}

void FindWindowTest::onThisDayButtonAndBack() {
    QVERIFY(openFind());
    QTest::keyClicks(test::named<QLineEdit>(*m_find, "SearchEdit"), QStringLiteral("tulips"));
    QCOMPARE(shownDays(), days({"2020-04-14"}));
    // The button searches the month and day of the shown result, 14 April, in every year, and it
    // clears the word.
    QTest::mouseClick(test::named<QPushButton>(*m_find, "OnThisDayButton"), Qt::LeftButton);
    QCOMPARE(shownDays(), days({"2023-04-14", "2022-04-14", "2020-04-14"}));
    QCOMPARE(test::named<QLineEdit>(*m_find, "SearchEdit")->text(), QString());
    QVERIFY(test::named<QPushButton>(*m_find, "BackButton")->isVisible());
    // Enter on a day of another year shows it.
    QTest::keyClick(test::named<QTableView>(*m_find, "ResultsView"), Qt::Key_Down);
    // Down moves to the second row, 2022-04-14, a day the word search never listed.
    QTest::keyClick(test::named<QTableView>(*m_find, "ResultsView"), Qt::Key_Return);
    QCOMPARE(m_main->picked(), QDate(2022, 4, 14));
    // Back brings back the title, the typed word and its one result.
    QTest::mouseClick(test::named<QPushButton>(*m_find, "BackButton"), Qt::LeftButton);
    QCOMPARE(m_find->windowTitle(), QStringLiteral("Find"));
    QCOMPARE(test::named<QLineEdit>(*m_find, "SearchEdit")->text(), QStringLiteral("tulips"));
    QCOMPARE(shownDays(), days({"2020-04-14"}));
}

void FindWindowTest::headerSortsByTemperature() {
    QVERIFY(openFind());
    // Index 1 is below; with 0 typed, the same four days appear as in the "below 0" row of
    // badTemperatureSearchesWithoutIt.
    test::named<QComboBox>(*m_find, "TempCondition")->setCurrentIndex(1);
    QTest::keyClicks(test::named<QLineEdit>(*m_find, "TempEdit"), QStringLiteral("0"));
    QHeaderView* header = test::named<QTableView>(*m_find, "ResultsView")->horizontalHeader();
    // Clicks the middle of a section in header viewport coordinates, so the position follows the
    // header's layout.
    auto clickHeader = [header](int column) {
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    };
    // Morning: -6, -1, -4, -2.5.
    clickHeader(FindResultsModel::MorningColumn);
    // The first click sorts low to high: -6 (2022-12-24), -4 (2021-04-17), -2.5 (2020-04-14), -1
    // (2022-04-14).
    QCOMPARE(shownDays(), days({"2022-12-24", "2021-04-17", "2020-04-14", "2022-04-14"}));
    // A second click on the same column turns the order around.
    clickHeader(FindResultsModel::MorningColumn);
    QCOMPARE(shownDays(), days({"2022-04-14", "2020-04-14", "2021-04-17", "2022-12-24"}));
    // The note does not sort.
    clickHeader(FindResultsModel::NoteColumn);
    QCOMPARE(shownDays(), days({"2022-04-14", "2020-04-14", "2021-04-17", "2022-12-24"}));
    // The sort indicator stays on the morning column after the note click.
    QCOMPARE(header->sortIndicatorSection(), int(FindResultsModel::MorningColumn));
    clickHeader(FindResultsModel::DateColumn);
    // The first click on the date column sorts newest first.
    QCOMPARE(shownDays(), days({"2022-12-24", "2022-04-14", "2021-04-17", "2020-04-14"}));
}

void FindWindowTest::escapeCloses() {
    QVERIFY(openFind());
    QTest::keyClicks(test::named<QLineEdit>(*m_find, "SearchEdit"), QStringLiteral("fog"));
    // Escape works from inside the search field, not only from the results.
    QTest::keyClick(test::named<QLineEdit>(*m_find, "SearchEdit"), Qt::Key_Escape);
    QVERIFY(!m_find || !m_find->isVisible());
    // The window may be destroyed only once events run, so QTRY_VERIFY spins the event loop until
    // the QPointer has cleared.
    QTRY_VERIFY(!m_find);
    // Ctrl+F makes a new one.
    QVERIFY(openFind());
    QVERIFY(m_find->isVisible());
    // The new window starts empty; it does not keep the old "fog".
    QCOMPARE(test::named<QLineEdit>(*m_find, "SearchEdit")->text(), QString());
}

// The Find window is a widget, so this needs a full application object, unlike the GUI-less search
// test.
QTEST_MAIN(FindWindowTest)
#include "tst_findwindow.moc"
