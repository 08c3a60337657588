// The statistics window driven as a user drives it, offscreen: the opening defaults, which
// actions rebuild the charts and how often, the mode switch, the context menu of the check
// boxes, the drawn charts, long ranges drawn through each pixel column's extremes while the
// saved data stay exact, and the same points as `cumulet-tool stats`.
#include "core/Clock.h"
#include "core/RegionalSettings.h"
#include "core/Schema.h"
#include "core/WeatherTypes.h"
#include "statistics/StatF.h"
#include "statistics/Statistics.h"
#include "tests/support/FontSize.h"
#include "tests/support/ModalCloser.h"
#include "tests/support/Named.h"
#include "tests/support/TestSupport.h"
#include "ui/BusyCursor.h"
#include "ui/Dialogs.h"
#include "ui/ImageExport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFile>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLineSeries>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedBarSeries>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

using namespace cumulet;
using namespace cumulet::test;

namespace {

// The fixed day Clock reports during each test, so the default ranges and the expected dates below
// do not follow the real calendar.
const QDate today(2024, 3, 10);

// Finds a control by object name. A missing one ends the whole test run through qFatal rather than
// failing a single test.
template <typename T> T* control(const QWidget& form, const char* name) {
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Finds a series of the named chart view by its object name and casts it to the type asked for.
template <typename T> T* series(const QWidget& form, const char* view, const char* name) {
    for (QAbstractSeries* candidate : control<QChartView>(form, view)->chart()->series()) {
        if (candidate->objectName() == QString::fromLatin1(name))
            return qobject_cast<T*>(candidate);
    }
    qFatal("no series %s", name);
}

// Records every day from `from` to `to`, in one statement: the day temperature runs through
// -10 .. 19 with the day number, the type through 1 .. 12.
void addEveryDay(const JournalFolder& folder, QDate from, QDate to) {
    // The recursive query lists every date from %1 to %2. Type and temperature both come from the
    // date's Julian day number, so a day always gets the same values and neighbouring days step
    // through the types in turn.
    folder.execJournal(
        QStringLiteral("WITH RECURSIVE d(x) AS (SELECT date('%1') UNION ALL SELECT date(x, '+1 "
                       "day') FROM d WHERE x < '%2') INSERT INTO CU (Datum, Typ, Temp2) "
                       "SELECT x, CAST(julianday(x) AS INTEGER) % 12 + 1, "
                       "CAST(julianday(x) AS INTEGER) % 30 - 10 FROM d")
            .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate)));
}

QStringList lineLabels(const TStatForm& form) {
    return form.temperatureLabels();
}

// "label|value|#colour" of every point the window holds for the mode shown.
QStringList shownPoints(const TStatForm& form) {
    // Values are formatted with the current regional settings, so they read the way the tool's
    // output reads under the same locale.
    const RegionalSettings& settings = RegionalSettings::current();
    QStringList result;
    // In type mode, bar set i contributes only its value at position i, with its label and its
    // colour as #rrggbb.
    if (control<QRadioButton>(form, "rbType")->isChecked()) {
        auto* bars = series<QStackedBarSeries>(form, "Chart2", "LineSeries1");
        const QList<QBarSet*> sets = bars->barSets();
        for (qsizetype i = 0; i < sets.size(); ++i)
            result << QStringLiteral("%1|%2|%3")
                          .arg(sets[i]->label(), settings.floatText(sets[i]->at(i)),
                               sets[i]->color().name());
        return result;
    }
    // The chart's exact points: the line may be drawn through fewer.
    const QList<ChartPoint>& points = test::named<TemperatureChart>(form, "Chart1")->points();
    const QStringList labels = lineLabels(form);
    for (qsizetype i = 0; i < points.size(); ++i)
        result << QStringLiteral("%1|%2|%3")
                      .arg(labels.value(i), settings.floatText(points[i].Value),
                           points[i].colourName());
    return result;
}

QString statusText(const QWidget& form) {
    return control<QStatusBar>(form, "StatusBar1")->currentMessage();
}

void click(QWidget* widget) {
    // Clicks six pixels from the left edge at mid-height, where the indicator of a check box or
    // radio button lies, so a short label cannot make the click miss.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
}

// Right click on a widget: the context menu event the window system would send.
void rightClick(QWidget* widget) {
    const QPoint pos(4, widget->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    // Sent directly, so the form's handler has run by the time this returns.
    QApplication::sendEvent(widget, &event);
}

// The texts a chart view draws: every visible text item of its scene.
QStringList drawnTexts(QChartView* view) {
    QStringList texts;
    for (QGraphicsItem* item : view->scene()->items()) {
        if (!item->isVisible())
            continue;
        if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            texts << simple->text();
        else if (auto* rich = dynamic_cast<QGraphicsTextItem*>(item))
            texts << rich->toPlainText();
    }
    // Drops texts made only of blanks, such as empty category labels, so they count as nothing
    // drawn.
    texts.removeIf([](const QString& text) { return text.trimmed().isEmpty(); });
    return texts;
}

// The horizontal axis lines a chart view draws: visible line items drawn with the pen of the
// chart's horizontal axis that run across most of the plot area.
int drawnHorizontalAxisLines(QChartView* view) {
    const QList<QAbstractAxis*> axes = view->chart()->axes(Qt::Horizontal);
    const double plotWidth = view->chart()->plotArea().width();
    int lines = 0;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* line = dynamic_cast<QGraphicsLineItem*>(item);
        // Skips any line that is not horizontal or that covers less than half the plot width, such
        // as tick marks. A remaining line counts only when its pen equals a horizontal axis's line
        // pen.
        if (!line || !line->isVisible() || line->line().dy() != 0 ||
            std::abs(line->line().dx()) < plotWidth / 2)
            continue;
        for (QAbstractAxis* axis : axes) {
            if (line->pen() == axis->linePen())
                ++lines;
        }
    }
    return lines;
}

// The day temperatures of the days from `first` on, one a day, type 1.
void addTemperatures(const JournalFolder& folder, QDate first, const QList<double>& values) {
    // A connection name of its own keeps this connection apart from any the form opens.
    const QString name = QStringLiteral("test-temperatures");
    {
        // The inner block destroys the database and query objects before removeDatabase runs; Qt
        // needs the connection out of use at that point.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(folder.filePath(Schema::journalFileName()));
        QVERIFY(db.open());
        // One transaction for all rows, so thousands of days are written in a single commit.
        QVERIFY(db.transaction());
        QSqlQuery insert(db);
        QVERIFY(
            insert.prepare(QStringLiteral("INSERT INTO CU (Datum, Typ, Temp2) VALUES (?, 1, ?)")));
        for (qsizetype i = 0; i < values.size(); ++i) {
            insert.addBindValue(first.addDays(i).toString(Qt::ISODate));
            insert.addBindValue(values[i]);
            QVERIFY(insert.exec());
        }
        QVERIFY(db.commit());
    }
    QSqlDatabase::removeDatabase(name);
}

// The seasons' swing over `days` days in tenths, with a warm and a cold day that no other
// day comes near, at two thirds and one third of the range.
QList<double> seasonsWithExtremes(int days) {
    QList<double> values;
    // The sine's period is about 364 days (2π·58). Scaled by 150, rounded and divided by 10, it
    // gives tenths between -15 and 15; for example, i = 91 gives sin(1.569)·150 ≈ 150, so 15.0.
    for (int i = 0; i < days; ++i)
        values.append(std::round(std::sin(i / 58.0) * 150) / 10);
    // The two extremes lie far outside the ±15 swing. With 3653 days, 42.5 lands on day 2435 and
    // -37.5 on day 1218.
    values[days * 2 / 3] = 42.5;
    values[days / 3 + 1] = -37.5;
    return values;
}

// Opens the window `width` wide on the days from `first` to today, temperatures by day.
void openOnRange(TStatForm& form, int width, QDate first) {
    // The width sets how many pixel columns the plot area has, and so how far a long line is
    // thinned.
    form.resize(width, 412);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Setting the From date alone does not rebuild, so the refresh button is clicked to chart the
    // new range.
    control<QDateEdit>(form, "FDatum")->setDate(first);
    click(control<QPushButton>(form, "BitBtn1"));
    processPending();
}

// The line drawn holds, in each pixel column of the plot area, the lowest and the highest of
// the values that fall in it, each at its own day; no more values than columns are drawn
// point for point.
void verifyDrawnLine(QChartView* view, QLineSeries* line, const QList<double>& values) {
    const auto count = values.size();
    // Columns are counted in device pixels, so a 500 px wide plot area at a ratio of 2 gives 1000
    // columns.
    const int columns =
        static_cast<int>(std::ceil(view->chart()->plotArea().width() * view->devicePixelRatioF()));
    // Guards that the plot area is wide enough for the per-column checks to mean anything.
    QVERIFY(columns > 50);
    const QList<QPointF> drawn = line->points();
    // With no more values than columns, every value must be drawn at its own index.
    if (count <= columns) {
        QCOMPARE(drawn.size(), count);
        for (qsizetype i = 0; i < count; ++i)
            QCOMPARE(drawn[i], QPointF(static_cast<double>(i), values[i]));
        return;
    }
    // At most two points per column: its lowest value and its highest.
    QVERIFY2(drawn.size() <= 2 * columns,
             qPrintable(QStringLiteral("%1 points in %2 columns").arg(drawn.size()).arg(columns)));
    auto columnOf = [&](qsizetype i) {
        // A day belongs to the column its middle falls in. With 3653 values and 500 columns, day 0
        // lands in column floor(0.5·500/3653) = 0 and day 7 in floor(7.5·500/3653) = 1.
        return static_cast<int>(std::floor((static_cast<double>(i) + 0.5) * columns / count));
    };
    std::map<int, std::pair<double, double>> wanted;
    for (qsizetype i = 0; i < count; ++i) {
        // The first value of a column starts its pair; later values widen the pair to the column's
        // minimum and maximum.
        auto [at, added] = wanted.try_emplace(columnOf(i), values[i], values[i]);
        at->second = {std::min(at->second.first, values[i]),
                      std::max(at->second.second, values[i])};
    }
    std::map<int, std::pair<double, double>> shown;
    for (const QPointF& point : drawn) {
        // Each drawn point must sit on a whole day and carry that day's exact value, so thinning
        // picks days and never averages them.
        const auto day = static_cast<qsizetype>(point.x());
        QCOMPARE(static_cast<double>(day), point.x());
        QVERIFY(day >= 0 && day < count);
        QCOMPARE(point.y(), values[day]);
        auto [at, added] = shown.try_emplace(columnOf(day), point.y(), point.y());
        at->second = {std::min(at->second.first, point.y()),
                      std::max(at->second.second, point.y())};
    }
    // Equal maps mean every column is drawn with exactly its own extremes, none left out and none
    // added.
    QVERIFY(shown == wanted);
}

// Chooses an item of the menu a right click on `target` opens.
void chooseFromContextMenu(QWidget* target, QPoint at, const QString& item) {
    bool chosen = false;
    // The timer fires once the event loop turns, which happens inside the menu's own loop while
    // the context menu is open. It triggers the action found by object name, then closes the menu
    // so sendEvent can return.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        if (QAction* action = menu->findChild<QAction*>(item)) {
            chosen = true;
            action->trigger();
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    // chosen stays false when no popup was open or the popup held no action of that name.
    QVERIFY2(chosen, qPrintable(QStringLiteral("no menu item %1").arg(item)));
}

// The sum of the absolute channel differences, from 0 for equal colours to 765 for black against
// white. The checks below treat under 60 or 90 as the same colour and over 120 as clearly another.
int colourDistance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

} // namespace

// Each test opens its own window on its own journal folder. init sets the date, regional settings,
// font size and dialog recording, and cleanup undoes them.
class StatFormTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensWithDefaults();
    void fromDateAloneDoesNotRebuild();
    void enterWalksAndLeavingToDateRebuilds();
    void typedRangeIsCharted_data();
    void typedRangeIsCharted();
    void modeSwitchShowsTheOtherChartAndChoices();
    void checkBoxClickRebuilds();
    void contextMenuRebuildsOnce_data();
    void contextMenuRebuildsOnce();
    void contextMenuOnlyOnTheCheckBoxes();
    void noTypesLeaveACleanChart_data();
    void noTypesLeaveACleanChart();
    void lineSegmentsTakeTheirRightPointsColour();
    void singlePointDrawsNoLine();
    void chartLook();
    void axisLabelsStayLegible_data();
    void axisLabelsStayLegible();
    void samePointsAsTheTool_data();
    void samePointsAsTheTool();
    void closeButtonEndsTheModalRunAndClosesTheTable();
    void rebuildShowsTheBusyPointerWhileItWorks();
    void sameRangeChartsTheFileAsItIsNow_data();
    void sameRangeChartsTheFileAsItIsNow();
    void missingJournalIsReportedAndTheWindowStillWorks();
    void longRangeIsDrawnThroughEachColumnsExtremes_data();
    void longRangeIsDrawnThroughEachColumnsExtremes();
    void savedDataAreTheExactPoints();
    void chartDataInIsoFormAtFullPrecision_data();
    void chartDataInIsoFormAtFullPrecision();
    void signColouringSplitsAtZero_data();
    void signColouringSplitsAtZero();

private:
    // Both are made afresh in init and dropped in cleanup, so every test starts with C regional
    // settings and an empty journal folder.
    std::unique_ptr<ScopedRegionalSettings> m_regional;
    std::unique_ptr<JournalFolder> m_folder;
};

void StatFormTest::init() {
    // A fixed desktop font size keeps layouts, label thinning and pixel positions the same
    // whatever the machine's own settings are.
    test::setDesktopPointSize(8);
    m_regional = std::make_unique<ScopedRegionalSettings>(QStringLiteral("C"));
    m_folder = std::make_unique<JournalFolder>();
    Clock::setToday(today);
    // Messages are recorded instead of shown, so no test blocks on a dialog; the take call clears
    // anything left over.
    Dialogs::setRecordOnly(true);
    Dialogs::takeShownTexts();
}

void StatFormTest::cleanup() {
    // Any message a test did not take itself fails the test here.
    QCOMPARE(Dialogs::takeShownTexts(), QStringList());
    Dialogs::setRecordOnly(false);
    // A null date hands Clock back to the real calendar.
    Clock::setToday(QDate());
    m_folder.reset();
    m_regional.reset();
}

void StatFormTest::opensWithDefaults() {
    // Five of the eight days have records; the days just outside do too.
    for (const int back : {8, 7, 5, 2, 1, 0})
        addDay(*m_folder, today.addDays(-back), QStringLiteral("1"), {}, QString::number(back - 3));
    // The default range is today-7 to today. The record 8 days back and this one for tomorrow fall
    // outside it, which leaves five days with temperatures back - 3: 4, 2, -1, -2 and -3.
    addDay(*m_folder, today.addDays(1), QStringLiteral("1"), {}, QStringLiteral("9"));

    TStatForm form(m_folder->location());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Statistics"));
    QVERIFY(control<QRadioButton>(form, "RbDay")->isChecked());
    QVERIFY(control<QRadioButton>(form, "rbTemp")->isChecked());
    QCOMPARE(control<QDateEdit>(form, "TDatum")->date(), today);
    QCOMPARE(control<QDateEdit>(form, "FDatum")->date(), today.addDays(-7));
    // The From picker receives the focus on opening; QTRY waits for this to settle.
    QTRY_COMPARE(QApplication::focusWidget(), control<QDateEdit>(form, "FDatum"));
    QVERIFY(control<QGroupBox>(form, "GroupBox2")->isVisible());
    QVERIFY(!control<QGroupBox>(form, "GroupBox4")->isVisible());
    QVERIFY(control<QChartView>(form, "Chart1")->isVisible());
    QVERIFY(!control<QChartView>(form, "Chart2")->isVisible());
    for (QCheckBox* box : control<QGroupBox>(form, "GroupBox4")->findChildren<QCheckBox*>())
        QVERIFY(box->isChecked());
    // Non-negative values are coloured #008000 and negative ones #0000ff, and every label begins
    // with a blank.
    QCOMPARE(shownPoints(form), (QStringList{QStringLiteral(" 2024-03-03|4|#008000"),
                                             QStringLiteral(" 2024-03-05|2|#008000"),
                                             QStringLiteral(" 2024-03-08|-1|#0000ff"),
                                             QStringLiteral(" 2024-03-09|-2|#0000ff"),
                                             QStringLiteral(" 2024-03-10|-3|#0000ff")}));
    // An empty status means data were found.
    QCOMPARE(statusText(form), QString());
}

void StatFormTest::fromDateAloneDoesNotRebuild() {
    addDay(*m_folder, QDate(2023, 6, 1), QStringLiteral("1"), {}, QStringLiteral("5"));
    addDay(*m_folder, today, QStringLiteral("1"), {}, QStringLiteral("6"));
    TStatForm form(m_folder->location());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Made after the window has opened, so the opening build is not counted.
    QSignalSpy rebuilds(&form, &TStatForm::dataLoaded);
    auto* from = control<QDateEdit>(form, "FDatum");
    QTRY_COMPARE(QApplication::focusWidget(), from);

    // The year is the first section: Down steps a year back.
    from->setCurrentSection(QDateTimeEdit::YearSection);
    // From 2024-03-03 the new From is 2023-03-03. That range takes in the 2023-06-01 record, but
    // only once the chart is rebuilt.
    QTest::keyClick(from, Qt::Key_Down);
    QCOMPARE(from->date(), today.addDays(-7).addYears(-1));
    QCOMPARE(rebuilds.size(), 0);
    // Still only today's point: the chart keeps its old range until it is rebuilt.
    QCOMPARE(shownPoints(form).size(), 1);

    click(control<QPushButton>(form, "BitBtn1"));
    QCOMPARE(rebuilds.size(), 1);
    QCOMPARE(shownPoints(form).size(), 2);
}

void StatFormTest::enterWalksAndLeavingToDateRebuilds() {
    addDay(*m_folder, QDate(2024, 2, 1), QStringLiteral("1"), {}, QStringLiteral("5"));
    TStatForm form(m_folder->location());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QSignalSpy rebuilds(&form, &TStatForm::dataLoaded);
    auto* from = control<QDateEdit>(form, "FDatum");
    auto* to = control<QDateEdit>(form, "TDatum");
    QTRY_COMPARE(QApplication::focusWidget(), from);
    from->setCurrentSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(from, Qt::Key_Down);
    // Down on the month section moves 3 March to 3 February, which is still after the one record
    // on 1 February.
    QCOMPARE(from->date(), QDate(2024, 2, 3));

    // Return in From only moves the focus to To. Nothing is rebuilt, and the chart over the
    // opening range has no points.
    QTest::keyClick(from, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), to);
    QCOMPARE(rebuilds.size(), 0);
    QVERIFY(shownPoints(form).isEmpty());
    QCOMPARE(statusText(form), noDataText());

    to->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(to, Qt::Key_Up);
    // To now reads 11 March. Return in To rebuilds over 3 February to 11 March, which still misses
    // 1 February, and moves the focus to the refresh button.
    QTest::keyClick(to, Qt::Key_Return);
    auto* refresh = control<QPushButton>(form, "BitBtn1");
    QCOMPARE(QApplication::focusWidget(), refresh);
    QCOMPARE(rebuilds.size(), 1);
    QCOMPARE(statusText(form), noDataText());

    // Enter on the focused button presses it.
    from->setDate(QDate(2024, 1, 31));
    // From now reads 31 January, so this rebuild takes in the 1 February record.
    QTest::keyClick(refresh, Qt::Key_Return);
    QCOMPARE(rebuilds.size(), 2);
    QCOMPARE(shownPoints(form), QStringList{QStringLiteral(" 2024-02-01|5|#008000")});
    QCOMPARE(statusText(form), QString());
}

void StatFormTest::typedRangeIsCharted_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("fromTyped");
    QTest::addColumn<QString>("toTyped");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");

    const QDate first(2024, 1, 30);
    const QDate last(2024, 2, 2);
    // Each locale's row types From in one form and To in another accepted form, with or without
    // leading zeros; de_DE also takes an ISO date.
    QTest::newRow("en_US") << "en_US"
                           << "1/30/2024"
                           << "02/02/2024" << first << last;
    QTest::newRow("de_DE") << "de_DE"
                           << "30.1.2024"
                           << "2024-02-02" << first << last;
    QTest::newRow("hu_HU") << "hu_HU"
                           << "2024. 01. 30."
                           << "2024.2.2" << first << last;
    // A text that is no date leaves the day as it was.
    QTest::newRow("en_US, 30 February") << "en_US"
                                        << "1/30/2024"
                                        << "2/30/2024" << first << today;
}

// Both dates typed whole, key by key to whichever control has the focus, Enter after each:
// the chart is built once, over the days typed.
void StatFormTest::typedRangeIsCharted() {
    QFETCH(QString, locale);
    QFETCH(QString, fromTyped);
    QFETCH(QString, toTyped);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    const ScopedRegionalSettings regional(locale);
    addEveryDay(*m_folder, QDate(2024, 1, 1), today);
    TStatForm form(m_folder->location());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QSignalSpy rebuilds(&form, &TStatForm::dataLoaded);
    auto* fromPicker = control<QDateEdit>(form, "FDatum");
    auto* toPicker = control<QDateEdit>(form, "TDatum");
    QTRY_COMPARE(QApplication::focusWidget(), fromPicker);
    // Sends each character on its own to whatever holds the focus, as a user would, and then
    // Return, which moves the focus on.
    auto type = [](const QString& text) {
        for (const QChar key : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(key));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };

    type(fromTyped);
    QCOMPARE(QApplication::focusWidget(), toPicker);
    QCOMPARE(fromPicker->date(), from);
    QCOMPARE(rebuilds.size(), 0);
    type(toTyped);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(form, "BitBtn1"));
    QCOMPARE(toPicker->date(), to);
    // The pickers show the dates in the locale's own date text, whatever form was typed.
    QCOMPARE(fromPicker->text(), RegionalSettings::current().DateText(from));
    QCOMPARE(toPicker->text(), RegionalSettings::current().DateText(to));
    QCOMPARE(rebuilds.size(), 1);
    // addEveryDay filled every day, so the chart has one point per day of the range.
    QCOMPARE(shownPoints(form).size(), from.daysTo(to) + 1);
}

void StatFormTest::modeSwitchShowsTheOtherChartAndChoices() {
    addEveryDay(*m_folder, QDate(2024, 2, 1), today);
    TStatForm form(m_folder->location());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QSignalSpy rebuilds(&form, &TStatForm::dataLoaded);

    // A period button rebuilds at once.
    click(control<QRadioButton>(form, "rbWeek"));
    QCOMPARE(rebuilds.size(), 1);
    const QStringList weekly = shownPoints(form);
    QCOMPARE(weekly.size(), 2); // 3-9 March and 10 March
    QVERIFY(weekly[0].startsWith(QStringLiteral(" Week 10|")));

    // Type mode swaps the chart and the group of choices shown beneath it.
    click(control<QRadioButton>(form, "rbType"));
    QCOMPARE(rebuilds.size(), 2);
    QVERIFY(!control<QChartView>(form, "Chart1")->isVisible());
    QVERIFY(control<QChartView>(form, "Chart2")->isVisible());
    QVERIFY(!control<QGroupBox>(form, "GroupBox2")->isVisible());
    QVERIFY(control<QGroupBox>(form, "GroupBox4")->isVisible());
    // One bar set for each of the 12 ticked types, whether or not the type has days.
    QCOMPARE(shownPoints(form).size(), 12);
    // The eight days 3..10 March are types 12, 1, 2 .. 7 with this generator: one day each.
    int total = 0;
    for (QBarSet* set : series<QStackedBarSeries>(form, "Chart2", "LineSeries1")->barSets())
        total += static_cast<int>(set->sum());
    QCOMPARE(total, 8);

    // Back in temperature mode the week choice is kept, and the same weekly points come back.
    click(control<QRadioButton>(form, "rbTemp"));
    QCOMPARE(rebuilds.size(), 3);
    QVERIFY(control<QChartView>(form, "Chart1")->isVisible());
    QVERIFY(!control<QChartView>(form, "Chart2")->isVisible());
    QVERIFY(control<QGroupBox>(form, "GroupBox2")->isVisible());
    QVERIFY(control<QRadioButton>(form, "rbWeek")->isChecked());
    QCOMPARE(shownPoints(form), weekly);
}

void StatFormTest::checkBoxClickRebuilds() {
    addEveryDay(*m_folder, today.addDays(-30), today);
    TStatForm form(m_folder->location());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    click(control<QRadioButton>(form, "rbType"));
    QSignalSpy rebuilds(&form, &TStatForm::dataLoaded);

    // Unticking a box rebuilds the chart without that type's bar set.
    click(control<QCheckBox>(form, "cb5"));
    QCOMPARE(rebuilds.size(), 1);
    QStringList labels;
    for (QBarSet* set : series<QStackedBarSeries>(form, "Chart2", "LineSeries1")->barSets())
        labels << set->label();
    QCOMPARE(labels.size(), 11);
    QVERIFY(!labels.contains(QStringLiteral("Cloudy")));
    QCOMPARE(labels.first(), QStringLiteral("Sunny"));
    QCOMPARE(labels.last(), QStringLiteral("Defense fog"));

    click(control<QCheckBox>(form, "cb5"));
    QCOMPARE(rebuilds.size(), 2);
    QCOMPARE(shownPoints(form).size(), 12);
    // Ticked again, the set returns at its old place, the fifth.
    QCOMPARE(shownPoints(form)[4].section(QLatin1Char('|'), 0, 0), QStringLiteral("Cloudy"));
}

void StatFormTest::contextMenuRebuildsOnce_data() {
    // uncheckFirst names the boxes unticked by click before the menu opens. action is the object
    // name of the menu item, and checked is the state every box must end in.
    QTest::addColumn<QStringList>("uncheckFirst");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("checked");
    QTest::newRow("Select All with every box checked")
        << QStringList() << QStringLiteral("Selectall1") << true;
    QTest::newRow("Select All with two unchecked")
        << QStringList{QStringLiteral("cb2"), QStringLiteral("cb11")}
        << QStringLiteral("Selectall1") << true;
    QTest::newRow("Deselect All") << QStringList{QStringLiteral("cb1")}
                                  << QStringLiteral("DeselectAll1") << false;
}

void StatFormTest::contextMenuRebuildsOnce() {
    QFETCH(QStringList, uncheckFirst);
    QFETCH(QString, action);
    QFETCH(bool, checked);
    addEveryDay(*m_folder, today.addDays(-30), today);
    TStatForm form(m_folder->location());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    click(control<QRadioButton>(form, "rbType"));
    for (const QString& name : uncheckFirst)
        click(control<QCheckBox>(form, name.toLatin1().constData()));

    // What the status bar reads while each box changes.
    QStringList statusWhileChanging;
    const QList<QCheckBox*> boxes =
        control<QGroupBox>(form, "GroupBox4")->findChildren<QCheckBox*>();
    QCOMPARE(boxes.size(), 12);
    for (QCheckBox* box : boxes)
        connect(box, &QCheckBox::toggled, this, [&] { statusWhileChanging << statusText(form); });

    QSignalSpy rebuilds(&form, &TStatForm::dataLoaded);
    rightClick(control<QCheckBox>(form, "cb7"));
    QMenu* menu = nullptr;
    // The menu may appear a little after the event; QTRY waits for it and keeps the pointer.
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QCOMPARE(menu->objectName(), QStringLiteral("PopupMenu1"));
    QAction* item = menu->findChild<QAction*>(action);
    QVERIFY(item);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    // Up to twelve toggles lead to a single rebuild.
    QTRY_COMPARE(rebuilds.size(), 1);
    // Nor once more later: a rebuild put off to the event loop would run here.
    processPending();
    QCOMPARE(rebuilds.size(), 1);

    for (QCheckBox* box : boxes)
        QCOMPARE(box->isChecked(), checked);
    // Covers only boxes that changed. In the first row no box changes state, so the list stays
    // empty.
    for (const QString& text : statusWhileChanging)
        QCOMPARE(text, QStringLiteral("Wait..."));
    QCOMPARE(statusText(form), QString());
    // Select All leaves 12 bar sets and Deselect All leaves none.
    QCOMPARE(shownPoints(form).size(), checked ? 12 : 0);

    // The boxes rebuild on click again afterwards.
    click(control<QCheckBox>(form, "cb3"));
    QCOMPARE(rebuilds.size(), 2);
}

void StatFormTest::contextMenuOnlyOnTheCheckBoxes() {
    TStatForm form(m_folder->location());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The same right click on a box opens the menu, so the clicks below would show one.
    click(control<QRadioButton>(form, "rbType"));
    // A right click opens the menu. Closing it and waiting until no popup remains gives the checks
    // below a clean start.
    rightClick(control<QCheckBox>(form, "cb1"));
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    menu->close();
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    click(control<QRadioButton>(form, "rbTemp"));
    // In temperature mode the period buttons lie where the boxes would be.
    rightClick(control<QRadioButton>(form, "rbMonth"));
    // Neither the period buttons nor their group box may open a menu.
    rightClick(control<QGroupBox>(form, "GroupBox2"));
    processPending();
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void StatFormTest::noTypesLeaveACleanChart_data() {
    QTest::addColumn<bool>("deselectAll");
    QTest::newRow("Deselect All") << true;
    QTest::newRow("the last types unticked one by one") << false;
}

void StatFormTest::noTypesLeaveACleanChart() {
    QFETCH(bool, deselectAll);
    addEveryDay(*m_folder, today.addDays(-30), today);
    TStatForm form(m_folder->location());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    click(control<QRadioButton>(form, "rbType"));
    auto* view = control<QChartView>(form, "Chart2");
    // Lets the chart lay out its items before the scene is read.
    processPending();
    // The bars are drawn with their names and one axis line under them.
    QVERIFY(drawnTexts(view).contains(QStringLiteral("Thunder")));
    // Before any change, the bars' names are drawn, "Thunder" among them, over one horizontal axis
    // line.
    QCOMPARE(drawnHorizontalAxisLines(view), 1);

    if (deselectAll) {
        rightClick(control<QCheckBox>(form, "cb1"));
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* item = menu->findChild<QAction*>(QStringLiteral("DeselectAll1"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    } else {
        // All boxes start ticked, so one click on each unticks them all.
        for (QCheckBox* box : control<QGroupBox>(form, "GroupBox4")->findChildren<QCheckBox*>())
            click(box);
    }
    QTRY_COMPARE(shownPoints(form), QStringList());
    // The invalid size checks the window as it is. The two others check that a relayout after
    // resizing brings no names back.
    for (const QSize size : {QSize(), QSize(900, 600), QSize(620, 420)}) {
        if (size.isValid())
            form.resize(size);
        processPending();
        const QStringList texts = drawnTexts(view);
        for (int code = 1; code <= 12; ++code) {
            const QString caption =
                control<QCheckBox>(form, qPrintable(QStringLiteral("cb%1").arg(code)))->text();
            QVERIFY2(!texts.contains(caption), qPrintable(caption + QStringLiteral(" is drawn")));
        }
        // The title and the value axis stay; nothing else is named along the bottom.
        QVERIFY(texts.contains(QStringLiteral("Weather Statistics")));
        QVERIFY(texts.contains(QStringLiteral("Days")));
        const QList<QAbstractAxis*> horizontal = view->chart()->axes(Qt::Horizontal);
        QCOMPARE(horizontal.size(), 1);
        auto* categories = qobject_cast<QBarCategoryAxis*>(horizontal.first());
        QVERIFY(categories);
        // The category axis may keep entries, but each must be blank.
        for (const QString& category : categories->categories())
            QCOMPARE(category.trimmed(), QString());
        QCOMPARE(drawnHorizontalAxisLines(view), 1);
    }

    // Ticking a type again brings its bar and name back.
    click(control<QCheckBox>(form, "cb9"));
    processPending();
    // One bar set remains, and its name is drawn again.
    QCOMPARE(shownPoints(form).size(), 1);
    QVERIFY(drawnTexts(view).contains(QStringLiteral("Thunder")));
    QCOMPARE(drawnHorizontalAxisLines(view), 1);
}

void StatFormTest::lineSegmentsTakeTheirRightPointsColour() {
    // Signs chosen so that neighbouring segments differ: + - - + + - +
    const QList<int> temperatures = {6, -8, -3, 9, 2, -7, 5};
    // The days run from six days back to today, so every point lies in the default range.
    for (qsizetype i = 0; i < temperatures.size(); ++i)
        addDay(*m_folder, today.addDays(-6 + i), QStringLiteral("1"), {},
               QString::number(temperatures[i]));
    TStatForm form(m_folder->location());
    form.resize(900, 600);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* view = control<QChartView>(form, "Chart1");
    auto* line = series<QLineSeries>(form, "Chart1", "Series1");
    QCOMPARE(line->count(), temperatures.size());
    processPending();
    const QImage image = view->grab().toImage();
    for (qsizetype i = 1; i < temperatures.size(); ++i) {
        // The middle of the segment from point i-1 to point i, in chart values. For i = 1 it is
        // (0.5, -1), between 6 and -8, and it must be blue because the right point, -8, is below
        // zero.
        const QPointF middle((i - 0.5), (temperatures[i - 1] + temperatures[i]) / 2.0);
        const QPoint at = view->mapFromScene(view->chart()->mapToPosition(middle, line));
        const QColor wanted = temperatures[i] >= 0 ? QColor(0x008000) : QColor(0x0000FF);
        const QColor other = temperatures[i] >= 0 ? QColor(0x0000FF) : QColor(0x008000);
        int best = 1000;
        int bestOther = 1000;
        // A 5 by 5 pixel search absorbs antialiasing and the rounding of the mapped position.
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dy = -2; dy <= 2; ++dy) {
                const QColor pixel = image.pixelColor(at + QPoint(dx, dy));
                best = std::min(best, colourDistance(pixel, wanted));
                bestOther = std::min(bestOther, colourDistance(pixel, other));
            }
        }
        // The pixels must be near the wanted colour and clearly away from the other one.
        QVERIFY2(best < 60 && bestOther > 120,
                 qPrintable(QStringLiteral("segment %1: %2 / %3").arg(i).arg(best).arg(bestOther)));
    }
}

void StatFormTest::singlePointDrawsNoLine() {
    addDay(*m_folder, today, QStringLiteral("1"), {}, QStringLiteral("4"));
    TStatForm form(m_folder->location());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* view = control<QChartView>(form, "Chart1");
    QCOMPARE(series<QLineSeries>(form, "Chart1", "Series1")->count(), 1);
    processPending();
    const QImage image = view->grab().toImage();
    // The plot area in view pixels, the only region where a line would be drawn.
    const QRect plot = view->mapFromScene(view->chart()->plotArea()).boundingRect();
    int linePixels = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y) {
        for (int x = plot.left(); x <= plot.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Any pixel near either line colour counts; a single point must leave none.
            if (colourDistance(pixel, QColor(0x008000)) < 90 ||
                colourDistance(pixel, QColor(0x0000FF)) < 90)
                ++linePixels;
        }
    }
    QCOMPARE(linePixels, 0);
}

void StatFormTest::chartLook() {
    addEveryDay(*m_folder, today.addDays(-7), today);
    TStatForm form(m_folder->location());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (const char* name : {"Chart1", "Chart2"}) {
        const bool temperature = QString::fromLatin1(name) == QStringLiteral("Chart1");
        click(control<QRadioButton>(form, temperature ? "rbTemp" : "rbType"));
        auto* view = control<QChartView>(form, name);
        QVERIFY(view->isVisible());
        processPending();
        QChart* chart = view->chart();
        QCOMPARE(chart->title(), QStringLiteral("Weather Statistics"));
        const auto* vertical = chart->axes(Qt::Vertical).value(0);
        QVERIFY(vertical);
        QCOMPARE(vertical->titleText(),
                 temperature ? QStringLiteral("Temperature") : QStringLiteral("Days"));
        // White at the top, #4B74B4 at the bottom, whatever lies over the middle.
        const QImage image = view->grab().toImage();
        QVERIFY(colourDistance(image.pixelColor(2, 2), Qt::white) < 12);
        QVERIFY(colourDistance(image.pixelColor(2, image.height() - 2), QColor(0x4B74B4)) < 12);
        // The title sits on its box.
        const QGraphicsRectItem* box = nullptr;
        for (QGraphicsItem* item : chart->childItems()) {
            // The title box is found by the marker its item carries under data key 0.
            if (item->data(0).toString() == QStringLiteral("TitleBox"))
                box = static_cast<QGraphicsRectItem*>(item);
        }
        QVERIFY(box);
        QVERIFY(box->isVisible());
        // The box is painted in the palette's highlighted text colour.
        QCOMPARE(box->brush().color(),
                 view->palette().color(QPalette::Active, QPalette::HighlightedText));
        const QRectF titleArea = box->rect();
        QVERIFY(titleArea.width() > 60 && titleArea.height() > 8);
        // The box lies wholly above the plot area.
        QVERIFY(titleArea.bottom() < chart->plotArea().top());
        QVERIFY(!chart->legend()->isVisible());
    }
    auto* line = series<QLineSeries>(form, "Chart1", "Series1");
    // The line is 2 wide and drawn without markers or value labels; the bars carry no labels
    // either.
    QCOMPARE(line->pen().widthF(), 2.0);
    QVERIFY(!line->pointsVisible());
    QVERIFY(!line->pointLabelsVisible());
    QVERIFY(!series<QStackedBarSeries>(form, "Chart2", "LineSeries1")->isLabelsVisible());
}

void StatFormTest::axisLabelsStayLegible_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QString>("period");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("everyLabel");
    // Rows with everyLabel expect one label per point; the others expect the labels to be thinned
    // out.
    QTest::newRow("eight days") << today.addDays(-7) << QStringLiteral("RbDay") << 607 << true;
    QTest::newRow("eight days, narrowest")
        << today.addDays(-7) << QStringLiteral("RbDay") << 100 << true;
    QTest::newRow("twelve months") << QDate(2020, 1, 1) << QStringLiteral("rbMonth") << 607 << true;
    QTest::newRow("two months by day")
        << today.addDays(-60) << QStringLiteral("RbDay") << 607 << false;
    QTest::newRow("ten years by day")
        << QDate(2014, 3, 10) << QStringLiteral("RbDay") << 607 << false;
    QTest::newRow("ten years by day, wide")
        << QDate(2014, 3, 10) << QStringLiteral("RbDay") << 1400 << false;
    QTest::newRow("ten years by week")
        << QDate(2014, 3, 10) << QStringLiteral("rbWeek") << 607 << false;
}

void StatFormTest::axisLabelsStayLegible() {
    QFETCH(QDate, from);
    QFETCH(QString, period);
    QFETCH(int, width);
    QFETCH(bool, everyLabel);
    addEveryDay(*m_folder, QDate(2014, 1, 1), today);
    TStatForm form(m_folder->location());
    form.resize(width, 412);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    control<QDateEdit>(form, "FDatum")->setDate(from);
    click(control<QRadioButton>(form, period.toLatin1().constData()));
    processPending();

    auto* view = control<QChartView>(form, "Chart1");
    auto* line = series<QLineSeries>(form, "Chart1", "Series1");
    auto* axis = qobject_cast<QCategoryAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(axis);
    const QStringList labels = form.temperatureLabels();
    // There is one label per exact point, whether or not it is shown.
    QCOMPARE(labels.size(), test::named<TemperatureChart>(form, "Chart1")->points().size());
    const QStringList shown = axis->categoriesLabels();
    QVERIFY(!shown.isEmpty());
    if (everyLabel)
        QCOMPARE(shown.size(), labels.size());

    const QFontMetricsF metrics(axis->labelsFont());
    // Labels turned by 90° need their line height between them; unturned labels need their width.
    const bool upright = std::abs(axis->labelsAngle()) == 90;
    int step = 0;
    double previousX = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // A category's end value is the index of the point it labels, and it must be whole.
        const double value = axis->endValue(shown[i]);
        const auto index = static_cast<qsizetype>(value);
        QCOMPARE(static_cast<double>(index), value);
        // Each shown label is its own point's label, at equal steps from the first point.
        QString text = shown[i];
        // Zero-width spaces are removed from the shown label before it is compared.
        text.remove(QChar(0x200B));
        QCOMPARE(text, labels[index]);
        // The first label is point 0, the second sets the step, and each later one sits at a
        // multiple of it: with step 7 the indices read 0, 7, 14. The count check below is a
        // ceiling division, so 3653 labels at step 365 leave 11.
        if (i == 0)
            QCOMPARE(index, 0);
        else if (i == 1)
            step = static_cast<int>(index);
        else
            QCOMPARE(index, i * step);
        const double x = view->chart()->mapToPosition(QPointF(value, 0), line).x();
        if (i > 0) {
            const double room = upright ? metrics.height() : metrics.horizontalAdvance(text);
            // Neighbouring labels must be at least one label's room apart on screen.
            QVERIFY2(x - previousX >= room,
                     qPrintable(QStringLiteral("%1 px for %2 px").arg(x - previousX).arg(room)));
        }
        previousX = x;
    }
    // Every step-th point keeps its label, and thinning leaves a few.
    if (step > 0)
        QCOMPARE(shown.size(), (labels.size() + step - 1) / step);
    // At least three labels stay, or all of them where there are fewer.
    QVERIFY(shown.size() >= std::min<qsizetype>(3, labels.size()));
}

void StatFormTest::samePointsAsTheTool_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("period");
    QTest::newRow("temperature by day") << QDate(2023, 12, 20) << QDate(2024, 1, 20)
                                        << QStringLiteral("temp") << QStringLiteral("day");
    QTest::newRow("temperature by week over two years")
        << QDate(2022, 3, 1) << QDate(2024, 2, 29) << QStringLiteral("temp")
        << QStringLiteral("week");
    QTest::newRow("temperature by month") << QDate(2023, 5, 17) << QDate(2024, 2, 3)
                                          << QStringLiteral("temp") << QStringLiteral("month");
    QTest::newRow("weather types") << QDate(2023, 5, 17) << QDate(2024, 2, 3)
                                   << QStringLiteral("type") << QStringLiteral("day");
    QTest::newRow("no data") << QDate(2000, 1, 1) << QDate(2001, 1, 1) << QStringLiteral("temp")
                             << QStringLiteral("month");
}

void StatFormTest::samePointsAsTheTool() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, mode);
    QFETCH(QString, period);
    // The journal is then thinned. Days 10 to 19 of each month are deleted, each day 5 gets no
    // temperature and type 13, and each day 7 gets -0.25 and the type text x.
    addEveryDay(*m_folder, QDate(2022, 1, 1), QDate(2024, 2, 10));
    // Gaps, empty and unreadable values.
    m_folder->execJournal(QStringLiteral("DELETE FROM CU WHERE Datum LIKE '%-1_'"));
    m_folder->execJournal(
        QStringLiteral("UPDATE CU SET Temp2 = NULL, Typ = 13 WHERE Datum LIKE '%-05'"));
    m_folder->execJournal(
        QStringLiteral("UPDATE CU SET Temp2 = -0.25, Typ = 'x' WHERE Datum LIKE '%-07'"));

    QProcess tool;
    tool.setWorkingDirectory(m_folder->path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Under C the tool formats numbers as the form does under the C regional settings made in
    // init.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    tool.setProcessEnvironment(environment);
    // CUMULET_TOOL holds the tool's path as a string literal.
    tool.start(QStringLiteral(CUMULET_TOOL),
               {QStringLiteral("stats"), QStringLiteral("--from"), from.toString(Qt::ISODate),
                QStringLiteral("--to"), to.toString(Qt::ISODate), QStringLiteral("--mode"), mode,
                QStringLiteral("--period"), period});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
    // The points on standard output, the status text on standard error.
    QStringList toolPoints;
    // Each tab-separated line becomes label|value|colour, the form shownPoints uses.
    for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput())
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        toolPoints << QString(line).replace(QLatin1Char('\t'), QLatin1Char('|'));
    const QString toolStatus = QString::fromUtf8(tool.readAllStandardError()).trimmed();

    TStatForm form(m_folder->location());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    control<QDateEdit>(form, "FDatum")->setDate(from);
    control<QDateEdit>(form, "TDatum")->setDate(to);
    const char* periodButton = period == QStringLiteral("week")    ? "rbWeek"
                               : period == QStringLiteral("month") ? "rbMonth"
                                                                   : "RbDay";
    click(control<QRadioButton>(form, periodButton));
    if (mode == QStringLiteral("type"))
        click(control<QRadioButton>(form, "rbType"));
    click(control<QPushButton>(form, "BitBtn1"));

    // At least one side must hold something, so two empty results cannot pass unnoticed.
    QVERIFY(!toolPoints.isEmpty() || !toolStatus.isEmpty());
    QCOMPARE(shownPoints(form), toolPoints);
    QCOMPARE(statusText(form), toolStatus);
}

void StatFormTest::closeButtonEndsTheModalRunAndClosesTheTable() {
    addEveryDay(*m_folder, today.addDays(-7), today);
    TStatForm form(m_folder->location());
    int shownPointsWhileOpen = -1;
    // The callback runs when a window of this class shows during exec. It reads the points, checks
    // that the journal is open and presses the close button, which ends exec.
    ModalCloser closer(QStringLiteral("cumulet::TStatForm"), [&](QWidget* window) {
        shownPointsWhileOpen =
            static_cast<int>(shownPoints(*static_cast<TStatForm*>(window)).size());
        QVERIFY(form.readsJournal());
        click(control<QPushButton>(*window, "Button1"));
    });
    form.exec();
    QVERIFY(closer.showed());
    QCOMPARE(closer.error(), QString());
    // The eight days from today-7 to today.
    QCOMPARE(shownPointsWhileOpen, 8);
    QVERIFY(!form.isVisible());
    // Closing also releases the journal.
    QVERIFY(!form.readsJournal());
}

void StatFormTest::rebuildShowsTheBusyPointerWhileItWorks() {
    addEveryDay(*m_folder, today.addDays(-30), today);
    TStatForm form(m_folder->location());
    QList<bool> busyAtEachRebuild;
    // Records, at each rebuild, whether the busy pointer is up.
    connect(&form, &TStatForm::dataLoaded, &form,
            [&] { busyAtEachRebuild << BusyCursor::showing(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    click(control<QPushButton>(form, "BitBtn1"));
    click(control<QRadioButton>(form, "rbType"));
    // Three rebuilds: on opening, on refresh and on the mode switch, each with the busy pointer
    // shown.
    QCOMPARE(busyAtEachRebuild, QList<bool>({true, true, true}));
    // The user's own pointer is back once the charts are built.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void StatFormTest::sameRangeChartsTheFileAsItIsNow_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("choice");
    QTest::newRow("nothing changed, another period") << QString() << "rbWeek";
    QTest::newRow("nothing changed, type mode") << QString() << "rbType";
    QTest::newRow("a day changed, another period")
        << "UPDATE CU SET Temp2 = 25, Typ = 3 WHERE Datum = '%1'"
        << "rbMonth";
    QTest::newRow("a day changed, type mode")
        << "UPDATE CU SET Temp2 = 25, Typ = 3 WHERE Datum = '%1'"
        << "rbType";
    QTest::newRow("a day added, the same choices")
        << "INSERT INTO CU (Datum, Typ, Temp2) VALUES ('%1', 7, -3)"
        << "BitBtn1";
}

// Charting the same range again reads the days held from before only while no other program
// changed the file: each rebuild shows what a window opened afresh shows.
void StatFormTest::sameRangeChartsTheFileAsItIsNow() {
    QFETCH(QString, change);
    QFETCH(QString, choice);
    const QDate changed = today.addDays(-3);
    addEveryDay(*m_folder, today.addDays(-40), today);
    // The added day is removed first, so the INSERT supplies a day that was missing.
    if (change.startsWith(QLatin1String("INSERT")))
        m_folder->execJournal(
            QStringLiteral("DELETE FROM CU WHERE Datum = '%1'").arg(changed.toString(Qt::ISODate)));
    auto choose = [&](TStatForm& form) {
        click(control<QAbstractButton>(form, choice.toLatin1().constData()));
    };
    TStatForm form(m_folder->location());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    control<QDateEdit>(form, "FDatum")->setDate(today.addDays(-40));
    click(control<QPushButton>(form, "BitBtn1"));
    const QStringList before = shownPoints(form);
    // The file is changed behind the window's back, after its first build.
    if (!change.isEmpty())
        m_folder->execJournal(change.arg(changed.toString(Qt::ISODate)));
    choose(form);

    // A window opened afresh reads the file as it is now, and the first window must show the same.
    TStatForm fresh(m_folder->location());
    fresh.show();
    QVERIFY(QTest::qWaitForWindowActive(&fresh));
    control<QDateEdit>(fresh, "FDatum")->setDate(today.addDays(-40));
    click(control<QPushButton>(fresh, "BitBtn1"));
    choose(fresh);
    QCOMPARE(shownPoints(form), shownPoints(fresh));
    QCOMPARE(statusText(form), statusText(fresh));
    // The same choices over a changed file: the change shows.
    if (!change.isEmpty() && choice == QLatin1String("BitBtn1"))
        QVERIFY(shownPoints(form) != before);
}

void StatFormTest::missingJournalIsReportedAndTheWindowStillWorks() {
    JournalFolder empty(false);
    // The message at opening names the journal file cu.mdb, refresh adds one more, and Button1
    // still closes the window.
    TStatForm form(empty.location());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QStringList shown = Dialogs::takeShownTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QStringLiteral("cu.mdb")), qPrintable(shown.first()));
    click(control<QPushButton>(form, "BitBtn1"));
    QCOMPARE(Dialogs::takeShownTexts().size(), 1);
    click(control<QPushButton>(form, "Button1"));
    QVERIFY(!form.isVisible());
}

void StatFormTest::longRangeIsDrawnThroughEachColumnsExtremes_data() {
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("width");
    // 3653 days outnumber the columns at both widths, so the line is thinned; 100 days at 900 px
    // fit point for point.
    QTest::newRow("ten years") << 3653 << 607;
    QTest::newRow("ten years, wide") << 3653 << 1400;
    QTest::newRow("a hundred days, point for point") << 100 << 900;
}

void StatFormTest::longRangeIsDrawnThroughEachColumnsExtremes() {
    QFETCH(int, days);
    QFETCH(int, width);
    const QList<double> values = seasonsWithExtremes(days);
    // The last day is today, so 3653 days start 3652 days back.
    const QDate first = today.addDays(1 - days);
    addTemperatures(*m_folder, first, values);
    TStatForm form(m_folder->location());
    openOnRange(form, width, first);
    // The chart keeps every day exactly, however few of them the line draws.
    QCOMPARE(test::named<TemperatureChart>(form, "Chart1")->points().size(), values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        QCOMPARE(test::named<TemperatureChart>(form, "Chart1")->points()[i].Value, values[i]);

    auto* view = control<QChartView>(form, "Chart1");
    auto* line = series<QLineSeries>(form, "Chart1", "Series1");
    verifyDrawnLine(view, line, values);
    // No pixel checks on a line already found wrong.
    if (QTest::currentTestFailed())
        return;
    // The warm and the cold day are drawn: the line crosses the height that no other day
    // reaches between their neighbours' places, in one colour or the other (at several days
    // to the pixel a segment is narrower than a pixel, and a pixel takes the colour of one).
    const QImage image = view->grab().toImage();
    // The heights 30 and -28 lie outside the ±15 swing and short of 42.5 and -37.5, so only the
    // segments into and out of the extreme day reach them.
    for (const auto& [day, value] :
         {std::pair(days * 2 / 3, 30.0), std::pair(days / 3 + 1, -28.0)}) {
        auto at = [&](int where) {
            return view->mapFromScene(view->chart()->mapToPosition(QPointF(where, value), line));
        };
        int best = 1000;
        // Scans at that height from the left neighbour to the right neighbour, and at least two
        // pixels either side of the day itself.
        for (int x = std::min(at(day - 1).x(), at(day).x() - 2);
             x <= std::max(at(day + 1).x(), at(day).x() + 2); ++x) {
            const QColor pixel = image.pixelColor(x, at(day).y());
            best = std::min({best, colourDistance(pixel, QColor(0x008000)),
                             colourDistance(pixel, QColor(0x0000FF))});
        }
        QVERIFY2(best < 90, qPrintable(QStringLiteral("day %1: %2").arg(day).arg(best)));
    }

    // A wider plot area draws through the extremes of its own columns.
    const qsizetype drawnBefore = line->count();
    // 333 more pixels give more columns. Where the values outnumber twice the old width, the
    // thinned line must change.
    form.resize(width + 333, 412);
    processPending();
    verifyDrawnLine(view, line, values);
    if (values.size() > 2 * width)
        QVERIFY(line->count() != drawnBefore);
}

void StatFormTest::savedDataAreTheExactPoints() {
    const int days = 3653;
    const QList<double> values = seasonsWithExtremes(days);
    const QDate first = today.addDays(1 - days);
    addTemperatures(*m_folder, first, values);
    TStatForm form(m_folder->location());
    openOnRange(form, 607, first);
    // The line is thinned to fewer than half the days.
    QVERIFY(series<QLineSeries>(form, "Chart1", "Series1")->count() < days / 2);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("points.csv"));
    // The next save file dialog answers with this path.
    ImageExport::setNextSaveFileName(path);
    chooseFromContextMenu(test::named<TemperatureChart>(form, "Chart1")->viewport(), QPoint(50, 50),
                          QStringLiteral("SaveChartData"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Lines end in CRLF, so an empty piece follows the last one.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.takeLast(), QString());
    // Each point with its period and the first and last day it holds (a day: that day).
    QCOMPARE(lines.takeFirst(), QStringLiteral("period,first_day,last_day,temperature"));
    // One line per day, oldest first.
    QCOMPARE(lines.size(), days);
    for (qsizetype i = 0; i < days; ++i) {
        const QStringList fields = lines[i].split(QLatin1Char(','));
        QCOMPARE(fields.size(), 4);
        const QString day = first.addDays(i).toString(Qt::ISODate);
        QCOMPARE(fields.mid(0, 3), QStringList({day, day, day}));
        bool number = false;
        QCOMPARE(fields[3].toDouble(&number), values[i]);
        QVERIFY(number);
    }
}

void StatFormTest::chartDataInIsoFormAtFullPrecision_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("records");
    const QString header = QStringLiteral("period,first_day,last_day,temperature");
    // The mean of 3.5, 0.1 and 0.2 (1 to 3 January) with all its digits; December's -0.375 is the
    // mean of 1.25 and -2.
    const QString mean = QStringLiteral("1.2666666666666668");
    QTest::newRow("days") << QStringLiteral("RbDay")
                          << QStringList{header,
                                         QStringLiteral("2023-12-30,2023-12-30,2023-12-30,1.25"),
                                         QStringLiteral("2023-12-31,2023-12-31,2023-12-31,-2"),
                                         QStringLiteral("2024-01-01,2024-01-01,2024-01-01,3.5"),
                                         QStringLiteral("2024-01-02,2024-01-02,2024-01-02,0.1"),
                                         QStringLiteral("2024-01-03,2024-01-03,2024-01-03,0.2")};
    // The week numbers start again on 1 January: each week's label carries its year.
    QTest::newRow("weeks") << QStringLiteral("rbWeek")
                           << QStringList{
                                  header, QStringLiteral("2023 week 52,2023-12-30,2023-12-30,1.25"),
                                  QStringLiteral("2023 week 53,2023-12-31,2023-12-31,-2"),
                                  QStringLiteral("2024 week 1,2024-01-01,2024-01-03,") + mean};
    // A month holds its days of every year, which its first and last day show.
    QTest::newRow("months") << QStringLiteral("rbMonth")
                            << QStringList{header,
                                           QStringLiteral("January,2024-01-01,2024-01-03,") + mean,
                                           QStringLiteral("December,2023-12-30,2023-12-31,-0.375")};
    // Type 1 holds all five days, from first to last; each other type has no days, empty dates and
    // a count of 0.
    QStringList types{QStringLiteral("type,first_day,last_day,days"),
                      WeatherTypes::find(1)->name + QStringLiteral(",2023-12-30,2024-01-03,5")};
    for (int code = 2; code <= WeatherTypes::Last; ++code)
        types << WeatherTypes::find(code)->name + QStringLiteral(",,,0");
    QTest::newRow("types") << QStringLiteral("rbType") << types;
}

// The data saved from a chart are read by other programs: ISO dates and English words under
// any regional setting and language, and every digit of a mean, however the chart rounds it.
void StatFormTest::chartDataInIsoFormAtFullPrecision() {
    QFETCH(QString, choice);
    QFETCH(QStringList, records);
    // German settings would give decimal commas and local dates, and the file must show neither.
    const ScopedRegionalSettings german(QStringLiteral("de_DE"));
    const QDate first(2023, 12, 30);
    addTemperatures(*m_folder, first, {1.25, -2, 3.5, 0.1, 0.2});
    TStatForm form(m_folder->location());
    openOnRange(form, 607, first);
    click(control<QRadioButton>(form, qPrintable(choice)));
    processPending();
    // In type mode the data come from the bar chart.
    auto* view = control<QChartView>(form, choice == u"rbType" ? "Chart2" : "Chart1");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("points.csv"));
    ImageExport::setNextSaveFileName(path);
    chooseFromContextMenu(view->viewport(), QPoint(50, 50), QStringLiteral("SaveChartData"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()),
             records.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void StatFormTest::signColouringSplitsAtZero_data() {
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("block");
    QTest::newRow("blocks of 6 days, point for point") << 120 << 6;
    QTest::newRow("blocks of 45 days over three years") << 1096 << 45;
    QTest::newRow("blocks of 200 days over ten years") << 3653 << 200;
}

void StatFormTest::signColouringSplitsAtZero() {
    QFETCH(int, days);
    QFETCH(int, block);
    // Blocks of days at one temperature each, in turn above, below, at and just below zero.
    const QList<double> levels = {8, -8, 0, -0.5, 3};
    // Five levels in turn: 0 must count as non-negative (green) and -0.5 as negative (blue). Day i
    // takes levels[(i / block) % 5], so with block 6, days 0-5 are 8, days 6-11 are -8 and days
    // 12-17 are 0.
    QList<double> values;
    for (int i = 0; i < days; ++i)
        values.append(levels[(i / block) % levels.size()]);
    const QDate first = today.addDays(1 - days);
    addTemperatures(*m_folder, first, values);
    TStatForm form(m_folder->location());
    openOnRange(form, 900, first);
    QCOMPARE(test::named<TemperatureChart>(form, "Chart1")->points().size(), values.size());
    auto* view = control<QChartView>(form, "Chart1");
    auto* line = series<QLineSeries>(form, "Chart1", "Series1");
    const QImage image = view->grab().toImage();
    int checked = 0;
    // Only whole blocks are checked. Each is sampled at its middle day, where the line is flat at
    // the block's level.
    for (int start = 0; start + block <= days; start += block) {
        const int middle = start + block / 2;
        const double value = values[middle];
        const QPoint at =
            view->mapFromScene(view->chart()->mapToPosition(QPointF(middle, value), line));
        const QColor wanted = value >= 0 ? QColor(0x008000) : QColor(0x0000FF);
        const QColor other = value >= 0 ? QColor(0x0000FF) : QColor(0x008000);
        int best = 1000;
        int bestOther = 1000;
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dy = -2; dy <= 2; ++dy) {
                const QColor pixel = image.pixelColor(at + QPoint(dx, dy));
                best = std::min(best, colourDistance(pixel, wanted));
                bestOther = std::min(bestOther, colourDistance(pixel, other));
            }
        }
        QVERIFY2(best < 60 && bestOther > 120, qPrintable(QStringLiteral("day %1 at %2: %3 / %4")
                                                              .arg(middle)
                                                              .arg(value)
                                                              .arg(best)
                                                              .arg(bestOther)));
        ++checked;
    }
    // For example, 3653 / 200 gives 18 whole blocks checked.
    QCOMPARE(checked, days / block);
}

QTEST_MAIN(StatFormTest)
#include "tst_statform.moc"
