// The Summary window driven as a user would: the period chooser, header tooltips, empty
// cells, double-click on a date, the year at a glance (hover, click, both colourings), the
// pictures and files it saves, the statistics chart's context menu, and the two menu items
// of the main window.
#include "climate/ClimateSummary.h"
#include "climate/SummaryF.h"
#include "climate/SummaryModel.h"
#include "climate/YearGlanceView.h"
#include "statistics/StatF.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/climate/HandMadeJournal.h"
#include "tests/support/ModalCloser.h"
#include "tests/support/Named.h"
#include "tests/support/Readable.h"
#include "ui/ChartContextMenu.h"
#include "ui/DatePicker.h"
#include "ui/ImageExport.h"

#include <QAccessible>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using namespace cumulet;
using namespace cumulet::test;

namespace {

// Opens the widget's context menu as a right click does and chooses the named item in it.
void chooseFromContextMenu(QWidget* target, QPoint at, const QString& item) {
    bool chosen = false;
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
    QVERIFY2(chosen, qPrintable(QStringLiteral("no menu item %1").arg(item)));
}

QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

int distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// The bounding box of the pixels in `area` that stand out from `back` as text does.
QRect ink(const QImage& image, const QRect& area, QRgb back) {
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (distance(image.pixel(x, y), back) > 200)
                found |= QRect(x, y, 1, 1);
    return found;
}

// The share of the pixels in `area` that differ clearly between two images of one size.
double differing(const QImage& a, const QImage& b, const QRect& area) {
    qint64 count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += distance(a.pixel(x, y), b.pixel(x, y)) > 96 ? 1 : 0;
    return static_cast<double>(count) / (static_cast<double>(area.width()) * area.height());
}

// How near the image comes to a colour within two pixels of a place.
int nearest(const QImage& image, QPoint at, QRgb colour) {
    int best = 1000;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (image.rect().contains(at + QPoint(dx, dy)))
                best = std::min(best, distance(image.pixel(at + QPoint(dx, dy)), colour));
    return best;
}

} // namespace

class SummaryFormTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        setDesktopPointSize(8);
        Dialogs::setRecordOnly(true);
        Dialogs::takeShownTexts();
    }
    void tableAndChooser();
    void doubleClickShowsDay();
    void unrecordedDaysAreHatched();
    void glanceHoverAndClick();
    void glanceColourings();
    void glanceByKeyboard();
    void savesPictures_data();
    void savesPictures();
    void savesTableAsCsvAndCopies();
    void picturesMatchTheScreen_data();
    void picturesMatchTheScreen();
    void statisticsChartMenu();
    void mainWindowItems();
    void summaryBesideTheMainWindow();
    void dialogsStartInDocumentsThenTheLastFolder();
    void savesNeverWriteOverTheJournal_data();
    void savesNeverWriteOverTheJournal();
    void savesTellWhyTheyFail_data();
    void savesTellWhyTheyFail();

private:
    // Saves as the window named in `save` does ("Export CSV", "summary as CSV", ...), to the
    // name the save dialog is told to give.
    void runSave(MainWindowFixture& fixture, const QString& save);
    QList<QDate> m_shown;
    std::unique_ptr<TSummaryForm> open() {
        m_shown.clear();
        auto form = std::make_unique<TSummaryForm>(handMadeJournal());
        connect(form.get(), &TSummaryForm::dayChosen, this, [this](QDate day) { m_shown << day; });
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qWarning("the summary did not show");
        return form;
    }
};

void SummaryFormTest::tableAndChooser() {
    const auto form = open();
    QCOMPARE(test::named<QComboBox>(*form, "YearCB")->count(), 3);
    QCOMPARE(test::named<QComboBox>(*form, "YearCB")->itemText(0), QStringLiteral("All years"));
    QCOMPARE(form->model().rowCount(), 2);
    QAbstractItemModel* model = test::named<QTableView>(*form, "Grid")->model();
    const int frost = 9;
    QCOMPARE(model->headerData(frost, Qt::Horizontal).toString(), QStringLiteral("Frost days"));
    QVERIFY(model->headerData(frost, Qt::Horizontal, Qt::ToolTipRole)
                .toString()
                .contains(QStringLiteral("below freezing")));
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("2023"));
    QCOMPARE(model->index(1, 12).data().toString(), QString()); // no spring frost in 2024

    // The chooser by keyboard: down twice from "All years" to 2023 (newest first).
    test::named<QComboBox>(*form, "YearCB")->setFocus();
    QTest::keyClick(test::named<QComboBox>(*form, "YearCB"), Qt::Key_Down);
    QTest::keyClick(test::named<QComboBox>(*form, "YearCB"), Qt::Key_Down);
    QCOMPARE(test::named<QComboBox>(*form, "YearCB")->currentText(), QStringLiteral("2023"));
    QCOMPARE(model->rowCount(), 13);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("January"));
    QCOMPARE(model->index(12, 0).data().toString(), QStringLiteral("Total"));
    // March has a record but no temperature: empty cells, not 0.
    QCOMPARE(model->index(2, 1).data().toString(), QStringLiteral("1"));
    for (int column = 2; column <= 14; ++column)
        QCOMPARE(model->index(2, column).data().toString(), QString());
    QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("0.5"));
    QCOMPARE(test::named<YearGlanceView>(*form, "YearGlance")->glance().year, 2023);
}

void SummaryFormTest::doubleClickShowsDay() {
    const auto form = open();
    QTableView* grid = test::named<QTableView>(*form, "Grid");
    auto doubleClick = [grid](int row, int column) {
        const QModelIndex index = grid->model()->index(row, column);
        grid->scrollTo(index);
        const QPoint at = grid->visualRect(index).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    };
    doubleClick(0, 8);  // lowest of 2023: first on the tie
    doubleClick(0, 13); // first autumn frost
    doubleClick(0, 5);  // a temperature, not a date: nothing
    QCOMPARE(m_shown, (QList<QDate>{QDate(2023, 1, 30), QDate(2023, 10, 20)}));
    // Double-click on a year opens its months.
    doubleClick(1, 0);
    QCOMPARE(test::named<QComboBox>(*form, "YearCB")->currentText(), QStringLiteral("2024"));
    QCOMPARE(grid->model()->rowCount(), 13);
}

// A day without a record is hatched; a recorded one is filled with its type's colour alone,
// so that the palest type (Windy) is never taken for no record.
void SummaryFormTest::unrecordedDaysAreHatched() {
    const auto form = open();
    form->showPeriod(2023);
    YearGlanceView* glance = test::named<YearGlanceView>(*form, "YearGlance");
    const QImage picture = glance->grab().toImage();
    const auto colours = [&](int month, int day) {
        const QPoint centre = glance->cellCentre(month, day).toPoint();
        QSet<QRgb> seen;
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy)
                seen.insert(picture.pixel(centre + QPoint(dx, dy)));
        }
        return seen.size();
    };
    QCOMPARE(glance->toolTipFor(QDate(2023, 6, 1)), QStringLiteral("2023-06-01\nNo record"));
    QVERIFY(colours(6, 1) > 1);
    QVERIFY(glance->toolTipFor(QDate(2023, 1, 30)).contains(QStringLiteral("Snow")));
    QCOMPARE(colours(1, 30), 1);
}

void SummaryFormTest::glanceHoverAndClick() {
    const auto form = open();
    form->showPeriod(2023);
    YearGlanceView* glance = test::named<YearGlanceView>(*form, "YearGlance");
    QTest::mouseClick(glance, Qt::LeftButton, {}, glance->cellCentre(7, 15).toPoint());
    // 31 February does not exist: a click there shows nothing.
    QTest::mouseClick(glance, Qt::LeftButton, {}, glance->cellCentre(2, 31).toPoint());
    QCOMPARE(m_shown, QList<QDate>{QDate(2023, 7, 15)});

    const QPoint at = glance->cellCentre(1, 30).toPoint();
    QHelpEvent help(QEvent::ToolTip, at, glance->mapToGlobal(at));
    QApplication::sendEvent(glance, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    const QString text = QToolTip::text();
    QVERIFY2(text.contains(QStringLiteral("Snow")), qPrintable(text));
    QVERIFY2(
        text.contains(QStringLiteral("Morning -5 \u00b0C, day -2 \u00b0C, evening -4 \u00b0C")),
        qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Snow all day")), qPrintable(text));
    QCOMPARE(glance->toolTipFor(QDate(2023, 6, 1)), QStringLiteral("2023-06-01\nNo record"));
}

// The glance from the keyboard: Tab reaches it, the arrows walk the days (a month up or down,
// a day left or right, never out of the year), Enter shows the day, the Menu key and
// Shift+F10 open its menu, and a screen reader hears the day it is at.
void SummaryFormTest::glanceByKeyboard() {
    const auto form = open();
    form->showPeriod(2023);
    YearGlanceView* glance = test::named<YearGlanceView>(*form, "YearGlance");
    QVERIFY(glance->focusPolicy() & Qt::TabFocus);
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    test::named<QRadioButton>(*form, "ByTemperatureRB")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(test::named<QRadioButton>(*form, "ByTemperatureRB"), Qt::Key_Tab);
    QTRY_COMPARE(form->focusWidget(), glance);
    QCOMPARE(glance->currentDay(), QDate(2023, 1, 1));
    QTest::keyClick(glance, Qt::Key_Left); // 31 December 2022 is another year: stays
    QCOMPARE(glance->currentDay(), QDate(2023, 1, 1));
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right})
        QTest::keyClick(glance, key);
    QCOMPARE(glance->currentDay(), QDate(2023, 3, 3));
    QTest::keyClick(glance, Qt::Key_End);
    QTest::keyClick(glance, Qt::Key_Up);
    QCOMPARE(glance->currentDay(), QDate(2023, 2, 28));
    QTest::keyClick(glance, Qt::Key_Return);
    QCOMPARE(m_shown, QList<QDate>{QDate(2023, 2, 28)});
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(glance);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Year at a glance"));
    QVERIFY2(reader->text(QAccessible::Description).startsWith(QStringLiteral("2023-02-28")),
             qPrintable(reader->text(QAccessible::Description)));
    // The keyboard's day is outlined in the highlight colour.
    const QImage image = glance->grab().toImage();
    const QRectF cell(glance->cellCentre(2, 28) - QPointF(1, 1), QSizeF(2, 2));
    bool outlined = false;
    const QColor highlight = glance->palette().color(QPalette::Highlight);
    for (int dx = -14; dx <= 14 && !outlined; ++dx)
        outlined = image.pixelColor((cell.center() + QPointF(dx, 0)).toPoint()) == highlight;
    QVERIFY(outlined);

    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        QString opened;
        QTimer::singleShot(0, [&opened] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened = popup->objectName();
                popup->close();
            }
        });
        QTest::keyClick(glance, key, modifiers);
        QCOMPARE(opened, QStringLiteral("GlanceContextMenu"));
    }
}

void SummaryFormTest::glanceColourings() {
    const auto form = open();
    form->showPeriod(2023);
    YearGlanceView* glance = test::named<YearGlanceView>(*form, "YearGlance");
    auto pixel = [glance](int month, int day) {
        const QImage image = glance->grab().toImage();
        const QPointF at = glance->cellCentre(month, day) * image.devicePixelRatio();
        return image.pixelColor(at.toPoint()).rgb() & 0xffffff;
    };
    // By type: 15 July is Sunny, 30 January Snow.
    QCOMPARE(pixel(7, 15), 0xFBEA8Cu);
    QCOMPARE(pixel(1, 30), 0xA9DFFAu);
    QTest::mouseClick(test::named<QRadioButton>(*form, "ByTemperatureRB"), Qt::LeftButton);
    QVERIFY(glance->colourByTemperature());
    QCOMPARE(pixel(7, 15), YearGlance::temperatureColour(25, false));
    QCOMPARE(pixel(1, 30), YearGlance::temperatureColour(-2, false));
    // 2 February is Sunny by type, and 4 degrees by temperature.
    QCOMPARE(pixel(2, 2), YearGlance::temperatureColour(4, false));
    QTest::mouseClick(test::named<QRadioButton>(*form, "ByTypeRB"), Qt::LeftButton);
    QCOMPARE(pixel(7, 15), 0xFBEA8Cu);
}

void SummaryFormTest::savesPictures_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("SVG") << QStringLiteral("glance.svg");
    QTest::newRow("PNG") << QStringLiteral("glance.png");
    QTest::newRow("PNG from the filter") << QStringLiteral("glance");
}

void SummaryFormTest::savesPictures() {
    QFETCH(QString, name);
    const auto form = open();
    form->showPeriod(2023);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    ImageExport::setNextSaveFileName(path);
    chooseFromContextMenu(test::named<YearGlanceView>(*form, "YearGlance"), QPoint(10, 10),
                          QStringLiteral("SaveImage"));
    if (name.endsWith(QStringLiteral(".svg"))) {
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        // The glance at its size on screen, under a title line.
        QCOMPARE(svg.defaultSize().width(),
                 test::named<YearGlanceView>(*form, "YearGlance")->width());
        QVERIFY(svg.defaultSize().height() >
                test::named<YearGlanceView>(*form, "YearGlance")->height());
        // Vector: the month names are text, not pixels.
        QVERIFY(readAll(path).contains(QStringLiteral(">Jan<")));
    } else {
        const QString saved = name.contains(u'.') ? path : path + QStringLiteral(".png");
        QImage image(saved);
        QVERIFY2(!image.isNull(), qPrintable(saved));
        QCOMPARE(image.width(),
                 test::named<YearGlanceView>(*form, "YearGlance")->width() *
                     test::named<YearGlanceView>(*form, "YearGlance")->devicePixelRatioF());
        QVERIFY(image.height() >
                test::named<YearGlanceView>(*form, "YearGlance")->height() *
                    test::named<YearGlanceView>(*form, "YearGlance")->devicePixelRatioF());
    }

    // The same picture as the PNG, title line and all.
    chooseFromContextMenu(test::named<YearGlanceView>(*form, "YearGlance"), QPoint(10, 10),
                          QStringLiteral("CopyImage"));
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.width(),
             test::named<YearGlanceView>(*form, "YearGlance")->width() *
                 test::named<YearGlanceView>(*form, "YearGlance")->devicePixelRatioF());
    QVERIFY(copied.height() >
            test::named<YearGlanceView>(*form, "YearGlance")->height() *
                test::named<YearGlanceView>(*form, "YearGlance")->devicePixelRatioF());
}

void SummaryFormTest::savesTableAsCsvAndCopies() {
    const auto form = open();
    QTemporaryDir dir;
    ImageExport::setNextSaveFileName(dir.filePath(QStringLiteral("summary.csv")));
    QTest::mouseClick(test::named<QPushButton>(*form, "SaveCsvBtn"), Qt::LeftButton);
    const QString csv = readAll(dir.filePath(QStringLiteral("summary.csv")));
    QCOMPARE(csv, ClimateSummary::toCsv(form->model().rows()));
    QVERIFY(csv.contains(QStringLiteral("\r\n2023,11,")));

    QTest::mouseClick(test::named<QPushButton>(*form, "CopyBtn"), Qt::LeftButton);
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.size(), 4); // header, two years, the end of the last line
    QVERIFY(lines[0].startsWith(QStringLiteral("Period\tDays\tMean morning\t")));
    QVERIFY(lines[1].startsWith(QStringLiteral("2023\t11\t1.3\t7.1\t3.6\t25\t2023-05-20\t")));
}

void SummaryFormTest::picturesMatchTheScreen_data() {
    QTest::addColumn<QString>("picture");
    QTest::newRow("temperature chart") << u"temperature chart"_qs;
    QTest::newRow("weather type chart") << u"weather type chart"_qs;
    QTest::newRow("year at a glance by type") << u"glance by type"_qs;
    QTest::newRow("year at a glance by temperature") << u"glance by temperature"_qs;
    QTest::newRow("temperature chart, dark theme") << u"temperature chart, dark"_qs;
    QTest::newRow("year at a glance, dark theme") << u"glance by type, dark"_qs;
}

// The PNG and the SVG of a chart or of the year at a glance show what the screen shows, at
// its size and in its colours, under a title line that names what, when and in which unit;
// the SVG's texts are as large as the PNG's.
void SummaryFormTest::picturesMatchTheScreen() {
    QFETCH(QString, picture);
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    const bool dark = picture.endsWith(u", dark");
    if (dark) {
        QApplication::setPalette(darkPalette());
        picture.chop(6);
    }
    JournalFolder folder;
    ScopedRegionalSettings iso(QStringLiteral("C"));
    Clock::setToday(QDate(2024, 3, 12));
    const auto today = qScopeGuard([] { Clock::setToday(QDate()); });
    const QList<std::pair<QDate, double>> days = {{QDate(2024, 3, 6), 6},
                                                  {QDate(2024, 3, 7), -4.5},
                                                  {QDate(2024, 3, 8), -1},
                                                  {QDate(2024, 3, 9), 3},
                                                  {QDate(2024, 3, 10), 8}};
    for (qsizetype i = 0; i < days.size(); ++i)
        addDay(folder, days[i].first, QString::number(i % 3 + 1), QString(),
               QString::number(days[i].second));
    TStatForm statistics(folder.location());
    std::unique_ptr<TSummaryForm> summary;
    QWidget* shown = nullptr; // the widget whose picture is saved
    QWidget* menuOn = nullptr;
    QList<QPoint> places; // places in the widget whose colours the pictures must keep
    QString heading;
    if (picture.endsWith(u"chart")) {
        statistics.resize(700, 450);
        statistics.show();
        QVERIFY(QTest::qWaitForWindowExposed(&statistics));
        test::named<DatePicker>(statistics, "FDatum")->setDate(QDate(2024, 3, 6));
        QTest::mouseClick(test::named<QPushButton>(statistics, "BitBtn1"), Qt::LeftButton);
        processPending();
        QChartView* view = test::named<TemperatureChart>(statistics, "Chart1");
        if (picture == u"weather type chart") {
            QTest::mouseClick(test::named<QRadioButton>(statistics, "rbType"), Qt::LeftButton);
            processPending();
            view = test::named<TypeChart>(statistics, "Chart2");
            const auto bars = view->chart()->series().constFirst();
            for (int bar = 0; bar < 3; ++bar)
                places << view->mapFromScene(view->chart()->mapToPosition(QPointF(bar, 0.5), bars));
            heading = u"Days of each weather type, 2024-03-06 \u2013 2024-03-12"_qs;
        } else {
            // The line's points, above zero in green and below in blue.
            for (qsizetype i = 1; i < days.size(); ++i)
                places << view->mapFromScene(view->chart()->mapToPosition(
                    QPointF(static_cast<double>(i), days[i].second),
                    test::named<TemperatureChart>(statistics, "Chart1")->series()));
            heading = u"Temperatures per day, 2024-03-06 \u2013 2024-03-12, \u00b0C"_qs;
        }
        shown = view;
        menuOn = view->viewport();
    } else {
        summary = open();
        summary->showPeriod(2023);
        if (picture == u"glance by temperature")
            QTest::mouseClick(test::named<QRadioButton>(*summary, "ByTemperatureRB"),
                              Qt::LeftButton);
        for (const auto& [month, day] : {std::pair(1, 30), std::pair(2, 2), std::pair(4, 2),
                                         std::pair(5, 20), std::pair(10, 20), std::pair(12, 1)})
            places << test::named<YearGlanceView>(*summary, "YearGlance")
                          ->cellCentre(month, day)
                          .toPoint();
        heading = picture == u"glance by type"
                      ? u"Year at a glance, 2023, weather type"_qs
                      : u"Year at a glance, 2023, day temperature, \u00b0C"_qs;
        shown = test::named<YearGlanceView>(*summary, "YearGlance");
        menuOn = test::named<YearGlanceView>(*summary, "YearGlance");
        // The keyboard's outline is the screen's alone.
        test::named<QComboBox>(*summary, "YearCB")->setFocus();
    }
    processPending();
    const QImage screen = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);

    QTemporaryDir dir;
    ImageExport::setNextSaveFileName(dir.filePath(u"picture.png"_qs));
    chooseFromContextMenu(menuOn, QPoint(10, 10), QStringLiteral("SaveImage"));
    ImageExport::setNextSaveFileName(dir.filePath(u"picture.svg"_qs));
    chooseFromContextMenu(menuOn, QPoint(10, 10), QStringLiteral("SaveImage"));
    const QImage png =
        QImage(dir.filePath(u"picture.png"_qs)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!png.isNull());
    QSvgRenderer renderer(dir.filePath(u"picture.svg"_qs));
    QVERIFY(renderer.isValid());
    QVERIFY2(readAll(dir.filePath(u"picture.svg"_qs)).contains(heading), qPrintable(heading));
    QImage svg(png.size(), QImage::Format_RGB32);
    svg.fill(Qt::white);
    {
        QPainter painter(&svg);
        renderer.render(&painter);
    }
    if (const QString shots = qEnvironmentVariable("CUMULET_SHOTS"); !shots.isEmpty()) {
        const QString name = dark ? picture + u"-dark"_qs : picture;
        png.save(QStringLiteral("%1/%2.png").arg(shots, name));
        QFile::copy(dir.filePath(u"picture.svg"_qs), QStringLiteral("%1/%2.svg").arg(shots, name));
        svg.save(QStringLiteral("%1/%2-svg.png").arg(shots, name));
    }

    // The drawing as on screen, under a title line, in both files.
    const int line = png.height() - screen.height();
    QVERIFY2(line > 8, qPrintable(QString::number(line)));
    QCOMPARE(png.width(), screen.width());
    QCOMPARE(renderer.defaultSize(), png.size());
    const QRect body(0, line, png.width(), screen.height());
    const QImage pngBody = png.copy(body);
    const QImage svgBody = svg.copy(body);
    QVERIFY2(differing(pngBody, screen, screen.rect()) < 0.002,
             qPrintable(QString::number(differing(pngBody, screen, screen.rect()))));
    const double svgOff = differing(svgBody, screen, screen.rect());
    // Text is drawn with other hinting than on screen: a few of its pixels differ.
    QVERIFY2(svgOff < 0.025, qPrintable(QString::number(svgOff)));
    for (const QPoint& place : std::as_const(places)) {
        const QRgb colour = screen.pixel(place);
        QVERIFY2(nearest(pngBody, place, colour) < 40 && nearest(svgBody, place, colour) < 40,
                 qPrintable(QStringLiteral("%1 at %2,%3: PNG %4, SVG %5")
                                .arg(QColor(colour).name())
                                .arg(place.x())
                                .arg(place.y())
                                .arg(nearest(pngBody, place, colour))
                                .arg(nearest(svgBody, place, colour))));
    }
    if (picture == u"temperature chart") {
        QVERIFY(nearest(screen, places[0], qRgb(0, 0, 0xff)) < 90);
        QVERIFY(nearest(screen, places[3], qRgb(0, 0x80, 0)) < 90);
    }

    // The title line's text is as large in the SVG as in the PNG.
    const QRect title(0, 0, png.width(), line);
    const QRect pngText = ink(png, title, png.pixel(0, 0));
    const QRect svgText = ink(svg, title, svg.pixel(0, 0));
    QVERIFY(pngText.height() >= 6);
    QVERIFY2(std::abs(pngText.height() - svgText.height()) <= 2 &&
                 std::abs(pngText.width() - svgText.width()) <= pngText.width() / 16,
             qPrintable(QStringLiteral("PNG %1x%2, SVG %3x%4")
                            .arg(pngText.width())
                            .arg(pngText.height())
                            .arg(svgText.width())
                            .arg(svgText.height())));
}

void SummaryFormTest::statisticsChartMenu() {
    JournalFolder folder;
    ScopedRegionalSettings iso(QStringLiteral("C"));
    Clock::setToday(QDate(2024, 3, 12));
    addDay(folder, QDate(2024, 3, 10), QStringLiteral("1"), QString(), QStringLiteral("-1.5"));
    addDay(folder, QDate(2024, 3, 11), QStringLiteral("2"), QString(), QStringLiteral("4"));
    {
        TStatForm form(folder.location());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTemporaryDir dir;
        ImageExport::setNextSaveFileName(dir.filePath(QStringLiteral("points.csv")));
        chooseFromContextMenu(test::named<TemperatureChart>(form, "Chart1")->viewport(),
                              QPoint(50, 50), QStringLiteral("SaveChartData"));
        QCOMPARE(readAll(dir.filePath(QStringLiteral("points.csv"))),
                 QStringLiteral("period,first_day,last_day,temperature\r\n"
                                "2024-03-10,2024-03-10,2024-03-10,-1.5\r\n"
                                "2024-03-11,2024-03-11,2024-03-11,4\r\n"));

        ImageExport::setNextSaveFileName(dir.filePath(QStringLiteral("chart.svg")));
        chooseFromContextMenu(test::named<TemperatureChart>(form, "Chart1")->viewport(),
                              QPoint(50, 50), QStringLiteral("SaveImage"));
        QSvgRenderer svg(dir.filePath(QStringLiteral("chart.svg")));
        QVERIFY(svg.isValid());
        // The chart at its size on screen, under a title line.
        QCOMPARE(svg.defaultSize().width(), test::named<TemperatureChart>(form, "Chart1")->width());
        QVERIFY(svg.defaultSize().height() >
                test::named<TemperatureChart>(form, "Chart1")->height());
        form.close();
    }
    Clock::setToday(QDate());
}

void SummaryFormTest::mainWindowItems() {
    MainWindowFixture fixture;
    addDay(fixture.folder, QDate(2024, 3, 1), QStringLiteral("1"), QString(), QStringLiteral("3"));
    addDay(fixture.folder, QDate(2024, 3, 10), QStringLiteral("8"), QString(), QStringLiteral("-2"),
           QString(), QStringLiteral("a, \"quoted\"\nnote"));
    TMainForm& form = fixture.start();

    // Tools > Summary... opens the window; a click on a day of the glance shows it behind.
    bool showed = false;
    ModalCloser closer(QStringLiteral("cumulet::TSummaryForm"), [&](QWidget* window) {
        auto* summary = qobject_cast<TSummaryForm*>(window);
        showed = summary && summary->model().rowCount() == 1;
        summary->showPeriod(2024);
        QTest::mouseClick(
            test::named<YearGlanceView>(*summary, "YearGlance"), Qt::LeftButton, {},
            test::named<YearGlanceView>(*summary, "YearGlance")->cellCentre(3, 10).toPoint());
        summary->close();
    });
    fixture.action(QStringLiteral("Summary1"))->trigger();
    QTRY_VERIFY(closer.showed());
    QVERIFY(showed);
    QCOMPARE(fixture.picked(), QDate(2024, 3, 10));

    // File > Export CSV... in List mode writes the listed days only (the last eight days).
    QTemporaryDir dir;
    form.List1Click();
    ImageExport::setNextSaveFileName(dir.filePath(QStringLiteral("listed.csv")));
    fixture.action(QStringLiteral("ExportCSV1"))->trigger();
    QCOMPARE(readAll(dir.filePath(QStringLiteral("listed.csv"))),
             QStringLiteral("date,type,type_name,morning,day,evening,note\r\n"
                            "2024-03-10,8,Snow,,-2,,\"a, \"\"quoted\"\"\nnote\"\r\n"));
    form.Details1Click();
    ImageExport::setNextSaveFileName(dir.filePath(QStringLiteral("all.csv")));
    fixture.action(QStringLiteral("ExportCSV1"))->trigger();
    QCOMPARE(readAll(dir.filePath(QStringLiteral("all.csv"))).count(QStringLiteral("\r\n")), 3);
}

// The Summary stays open beside the main window, which goes on working; a day double-clicked
// in it shows in the main window, which comes forward.
void SummaryFormTest::summaryBesideTheMainWindow() {
    MainWindowFixture fixture;
    addDay(fixture.folder, QDate(2024, 3, 1), QStringLiteral("1"), QString(), QStringLiteral("3"));
    addDay(fixture.folder, QDate(2024, 3, 10), QStringLiteral("8"), QString(),
           QStringLiteral("-2"));
    TMainForm& form = fixture.start();

    // A modal Summary would hold the command until it closed: it is closed and noted.
    bool modal = false;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, [&] {
        if (auto* shown = qobject_cast<TSummaryForm*>(QApplication::activeModalWidget())) {
            modal = true;
            shown->close();
        }
    });
    watch.start();
    fixture.action(QStringLiteral("Summary1"))->trigger();
    watch.stop();
    QVERIFY(!modal);
    QPointer<TSummaryForm> summary = form.findChild<TSummaryForm*>(QStringLiteral("SummaryForm"));
    QVERIFY(summary && summary->isVisible() && !summary->isModal());
    // Asked again, the open one comes forward: no second window.
    fixture.action(QStringLiteral("Summary1"))->trigger();
    QCOMPARE(form.findChildren<TSummaryForm*>().size(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), summary.data());

    // The main window takes keys meanwhile.
    QApplication::setActiveWindow(&form);
    fixture.focus(QStringLiteral("DateP"));
    fixture.press(Qt::Key_PageUp);
    QCOMPARE(fixture.picked(), QDate(2024, 3, 11));

    // The lowest of all years is the 10th: its cell, double-clicked, shows that day.
    QApplication::setActiveWindow(summary);
    QTableView* grid = test::named<QTableView>(*summary, "Grid");
    const QModelIndex lowest = grid->model()->index(0, 8);
    const QPoint at = grid->visualRect(lowest).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(fixture.picked(), QDate(2024, 3, 10));
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QVERIFY(summary && summary->isVisible());
    summary->close();
    QTRY_VERIFY(!summary);
}

// Save and open dialogs start in the documents folder, then where the last file went; never
// in the journal's folder.
void SummaryFormTest::dialogsStartInDocumentsThenTheLastFolder() {
    MainWindowFixture fixture;
    TMainForm& form = fixture.start();
    const QString journalFolder = QDir(fixture.folder.path()).canonicalPath();
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(documents).isDir())
        documents = QDir::homePath();
    auto startFolder = [&](const std::function<void()>& openDialog) {
        QString folder;
        ModalCloser closer(QStringLiteral("QFileDialog"), [&](QWidget* window) {
            folder = QDir(qobject_cast<QFileDialog*>(window)->directory()).canonicalPath();
            window->close();
        });
        openDialog();
        // No dialog leaves the folder empty, which no comparison below takes.
        return QTest::qWaitFor([&] { return closer.showed(); }, 5000) ? folder : QString();
    };
    auto exportCsv = [&] { fixture.action(QStringLiteral("ExportCSV1"))->trigger(); };
    auto chooseImportFile = [&] {
        form.Importdata1Click();
        QTest::mouseClick(fixture.find<QWidget>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
    };
    QCOMPARE(startFolder(exportCsv), QDir(documents).canonicalPath());
    QVERIFY(QDir(documents).canonicalPath() != journalFolder);

    // Saved into a folder of the user's: the next dialogs, save or open, start there.
    QTemporaryDir elsewhere;
    ImageExport::setNextSaveFileName(elsewhere.filePath(QStringLiteral("journal.csv")));
    exportCsv();
    QVERIFY(QFileInfo::exists(elsewhere.filePath(QStringLiteral("journal.csv"))));
    const QString chosen = QDir(elsewhere.path()).canonicalPath();
    QCOMPARE(startFolder(exportCsv), chosen);
    QCOMPARE(startFolder(chooseImportFile), chosen);

    // A file put in the journal's folder is not where the next dialog starts.
    ImageExport::setNextSaveFileName(fixture.folder.filePath(QStringLiteral("copy.csv")));
    exportCsv();
    QCOMPARE(startFolder(exportCsv), chosen);
}

// Every file a window saves, named as the journal, is refused with a message and the journal
// stays as it was.
void SummaryFormTest::savesNeverWriteOverTheJournal_data() {
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("name");
    for (const char* save : {"Export CSV", "summary as CSV", "year at a glance as PNG",
                             "statistics chart data", "statistics chart as SVG"}) {
        QTest::addRow("%s, cu.mdb", save) << QString::fromLatin1(save) << QStringLiteral("cu.mdb");
        QTest::addRow("%s, a link to setup.mdb", save)
            << QString::fromLatin1(save) << QStringLiteral("settings.svg");
    }
}

void SummaryFormTest::savesNeverWriteOverTheJournal() {
    QFETCH(QString, save);
    QFETCH(QString, name);
    MainWindowFixture fixture;
    addDay(fixture.folder, QDate(2024, 3, 10), QStringLiteral("1"), QString(),
           QStringLiteral("-1.5"));
    QVERIFY(QFile::link(QStringLiteral("setup.mdb"), fixture.folder.filePath(u"settings.svg"_qs)));
    auto bytes = [&](const QString& file) {
        QFile database(fixture.folder.filePath(file));
        return database.open(QIODevice::ReadOnly) ? database.readAll() : QByteArray();
    };
    const QByteArray journal = bytes(QStringLiteral("cu.mdb"));
    const QByteArray settings = bytes(QStringLiteral("setup.mdb"));
    Dialogs::takeShownTexts();
    // A save dialog gives the full path.
    ImageExport::setNextSaveFileName(fixture.folder.filePath(name));
    runSave(fixture, save);
    const QStringList shown = Dialogs::takeShownTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(u"is one of the journal's own files"_qs),
             qPrintable(shown.first()));
    QCOMPARE(bytes(QStringLiteral("cu.mdb")), journal);
    QCOMPARE(bytes(QStringLiteral("setup.mdb")), settings);
}

void SummaryFormTest::runSave(MainWindowFixture& fixture, const QString& save) {
    // Every window that saves is open beside the main window, which holds the journal.
    fixture.start();
    if (save == u"Export CSV"_qs) {
        fixture.action(QStringLiteral("ExportCSV1"))->trigger();
    } else if (save.startsWith(u"statistics"_qs)) {
        TStatForm form(fixture.folder.location());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        chooseFromContextMenu(test::named<TemperatureChart>(form, "Chart1")->viewport(),
                              QPoint(50, 50),
                              save.endsWith(u"data"_qs) ? QStringLiteral("SaveChartData")
                                                        : QStringLiteral("SaveImage"));
        form.close();
    } else {
        const auto form = open();
        if (save.endsWith(u"CSV"_qs))
            QTest::mouseClick(test::named<QPushButton>(*form, "SaveCsvBtn"), Qt::LeftButton);
        else
            chooseFromContextMenu(test::named<YearGlanceView>(*form, "YearGlance"), QPoint(10, 10),
                                  QStringLiteral("SaveImage"));
    }
}

// A save that fails says why with the system's words, not only which file: here a full
// device (a link to /dev/full, which every save writes in place).
void SummaryFormTest::savesTellWhyTheyFail_data() {
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("name");
    QTest::newRow("Export CSV") << u"Export CSV"_qs << u"full.csv"_qs;
    QTest::newRow("summary as CSV") << u"summary as CSV"_qs << u"full.csv"_qs;
    QTest::newRow("year at a glance as PNG") << u"year at a glance as PNG"_qs << u"full.png"_qs;
    QTest::newRow("year at a glance as SVG") << u"year at a glance as SVG"_qs << u"full.svg"_qs;
    QTest::newRow("statistics chart data") << u"statistics chart data"_qs << u"full.csv"_qs;
    QTest::newRow("statistics chart as SVG") << u"statistics chart as SVG"_qs << u"full.svg"_qs;
}

void SummaryFormTest::savesTellWhyTheyFail() {
    QFETCH(QString, save);
    QFETCH(QString, name);
    MainWindowFixture fixture;
    addDay(fixture.folder, QDate(2024, 3, 10), QStringLiteral("1"), QString(),
           QStringLiteral("-1.5"));
    const QString path = fixture.folder.filePath(name);
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
    Dialogs::takeShownTexts();
    ImageExport::setNextSaveFileName(path);
    runSave(fixture, save);
    QCOMPARE(
        Dialogs::takeShownTexts(),
        QStringList{
            QStringLiteral("Error! Can not create file %1: No space left on device.").arg(path)});
    // The link is still the link: the device was written in place, not replaced.
    QCOMPARE(QFileInfo(path).symLinkTarget(), QStringLiteral("/dev/full"));
}

QTEST_MAIN(SummaryFormTest)
#include "tst_summaryform.moc"
