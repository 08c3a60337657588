// The main window driven offscreen: its controls, menu and shortcuts, the show sequence,
// Enter as Tab, closing, start-up, and the commands that leave for another window.
#include "app/JournalFolder.h"
#include "app/StartUp.h"
#include "core/JournalFields.h"
#include "core/Schema.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/ModalCloser.h"
#include "tests/support/Named.h"
#include "tests/support/Readable.h"
#include "tests/support/TestLanguage.h"

#include <QAccessible>
#include <QFile>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTimer>

using namespace cumulet;
using namespace cumulet::test;

namespace {

// Counts the rows of the setup table in the folder's settings database through a connection of its
// own, so the program's connections are neither used nor disturbed. unitLabels expects 0 when no
// record was inserted and 1 after one was.
int settingsRecords(const JournalFolder& folder) {
    // Stays -1 when the query yields no row, so a count that never arrived is told apart from an
    // empty table, which gives 0.
    int count = -1;
    {
        // The inner block ends the lives of the database handle and the query before
        // removeDatabase runs; Qt warns about a connection that is removed while still in use.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count-settings"));
        db.setDatabaseName(folder.filePath(Schema::settingsFileName()));
        db.open();
        QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM setup"), db);
        if (query.next())
            count = query.value(0).toInt();
    }
    // The named connection is dropped so that a later call can add it again under the same name.
    QSqlDatabase::removeDatabase(QStringLiteral("count-settings"));
    return count;
}

// Opens File > Import table... on a table whose header, words and a bad date fill every part
// of the window.
void importTable(MainWindowFixture& main) {
    // The table is written into the journal folder itself, so it goes away with the fixture.
    const QString name = main.folder.filePath(QStringLiteral("station.csv"));
    QFile file(name);
    // Semicolon-separated with a header row; the last row's date, "someday", cannot be read as a
    // date. QFile::write returns -1 on failure, hence the test for below zero.
    if (!file.open(QIODevice::WriteOnly) || file.write("Date;Min;Max;Evening;Weather;Remarks\n"
                                                       "2024-03-12;1.5;8.25;4;Rain;Frost at dawn\n"
                                                       "2024-03-13;-2;6;3;Volcanic ash;\n"
                                                       "someday;0;1;2;Sunny;\n") < 0)
        QFAIL("cannot write the table");
    file.close();
    // The file name is handed to Dialogs before the command runs, so that the file the command
    // asks for is the table just written.
    Dialogs::setNextFileName(name);
    main.form->Importtable1Click();
}

// Gives the widget's rectangle relative to the area. Both origins are measured from their
// top-level windows and then subtracted: a widget at (50, 60) in the window and an area at (0, 22)
// give a top-left of (50, 38). The size is the widget's own.
QRect placeIn(const QWidget* widget, const QWidget* area) {
    const QPoint origin =
        widget->mapTo(widget->window(), QPoint(0, 0)) - area->mapTo(area->window(), QPoint(0, 0));
    return QRect(origin, widget->size());
}

} // namespace

// Each private slot is one QtTest case, and a slot ending in _data supplies the rows that its
// namesake runs once for each.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void controlsInPlace_data();
    void controlsInPlace();
    void textsAreNotClipped_data();
    void textsAreNotClipped();
    void windowIsFixedAndCentred();
    void textsFitTheDesktopFont_data();
    void textsFitTheDesktopFont();
    void textsReadInLightAndDarkThemes_data();
    void textsReadInLightAndDarkThemes();
    void menuBar();
    void menusByKeyboard_data();
    void menusByKeyboard();
    void menuKeysAreDistinct();
    void f10OpensTheMenuBar_data();
    void f10OpensTheMenuBar();
    void ctrlQQuits_data();
    void ctrlQQuits();
    void startsOnToday();
    void unitLabels_data();
    void unitLabels();
    void enterWalksTheDayView_data();
    void enterWalksTheDayView();
    void tabOrder();
    void tabStaysInShownPanel_data();
    void tabStaysInShownPanel();
    void preferencesCancelReturnsFocus();
    void enterOnButtonPressesIt();
    void pageKeysFromAnyControl_data();
    void pageKeysFromAnyControl();
    void listKeysInertInDetails();
    void deleteShortcutFromTextBox();
    void todayStoresOtherDay();
    void closingCommitsDay_data();
    void closingCommitsDay();
    void closingAsksWhenRefused_data();
    void closingAsksWhenRefused();
    void missingDatabaseEndsStartUp_data();
    void missingDatabaseEndsStartUp();
    void startUpShowsWindowUntilClosed();
    void startUpOpensTheJournalFolderNotTheWorkingFolder();
    void leavingCommitsJournal_data();
    void leavingCommitsJournal();
    void printOffWhileItsPreviewIsOpen();
    void windowGoesWithThePreviewOpen();
    void leavingStopsOnTextThatIsNoNumber_data();
    void leavingStopsOnTextThatIsNoNumber();
    void statisticsReselectsDay();
};

// Expected places are in ClientArea coordinates. A row given only x and y keeps width and height
// at -1; QRect(42, 32, -1, -1) then reports a width of -1, and only its top-left is compared.
void TestMainWindow::controlsInPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");

    auto row = [](const char* name, int x, int y, int w = -1, int h = -1) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(x, y, w, h);
    };
    row("GroupBox1", 8, 8, 464, 81);
    row("Label5", 42, 32);
    row("DateP", 42, 47, 86, 21);
    row("Label4", 160, 32);
    row("DayCB", 160, 47, 161, 21);
    // All twelve weather pictures share one rectangle, 100 by 54 at (359, 24).
    for (const char* picture :
         {"PicSunny", "PicClear", "PicMostlySunny", "PicPartlyCloudy", "PicCloudy", "PicShowers",
          "PicRain", "PicSnow", "PicThunder", "PicWindy", "PicFog", "PicDefenseFog"})
        row(picture, 359, 24, 100, 54);
    row("GroupBox2", 8, 82, 464, 161);
    row("Panel1", 9, 88, 154, 17);
    row("Panel2", 163, 88, 154, 17);
    row("Panel3", 317, 88, 154, 17);
    row("DBEdit2", 69, 128, 37, 21);
    row("lbMorning", 107, 131);
    row("DBEdit3", 223, 128, 37, 21);
    row("lbDay", 261, 131);
    row("DBEdit4", 378, 128, 37, 21);
    row("lbEvening", 416, 131);
    row("DBMemo1", 69, 156, 346, 76);
    row("BitBtn1", 206, 248, 35, 25);
    row("BitBtn2", 246, 248, 35, 25);
    // The status bar starts at y 276 and spans the full 478, matching the 478 by 276 client area
    // that windowIsFixedAndCentred checks.
    row("StatusBar1", 0, 276, 478, 19);
    // The preferences and list panels share one rectangle; the import panel is larger at 465 by
    // 265.
    row("SetupPanel", 8, 13, 465, 230);
    row("DetaljPanel", 8, 13, 465, 230);
    row("importPanel", 8, 8, 465, 265);
}

void TestMainWindow::controlsInPlace() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    MainWindowFixture main;
    TMainForm& form = main.start();
    // A missing control fails with its name instead of crashing on a null pointer.
    QWidget* control = main.find(name);
    QVERIFY2(control, qPrintable(name));
    const QRect actual = placeIn(control, test::named<QWidget>(form, "ClientArea"));
    QCOMPARE(actual.topLeft(), place.topLeft());
    // Rows given with -1 sizes skip the size check, because their width is negative.
    if (place.width() >= 0)
        QCOMPARE(actual.size(), place.size());
}

void TestMainWindow::textsAreNotClipped_data() {
    QTest::addColumn<QString>("locale");
    // Locales of several scripts and text lengths, including right-to-left Arabic, so translated
    // captions of every length are measured against fixed control widths.
    for (const char* locale :
         {"en_US", "en_GB", "de_DE", "sv_SE", "hu_HU", "ko_KR", "bg_BG", "ar_SA", "zh_CN"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

void TestMainWindow::textsAreNotClipped() {
    QFETCH(QString, locale);
    MainWindowFixture main(QDate(2024, 3, 12), locale);
    const char* const notes[] = {"Frost at dawn", "", "Showers from the west", "Fog until ten"};
    // Eight stored days, 5 to 12 March, with long signed values. Day 5 gives (5 - 9) * 4.25 = -17,
    // 5 * 0.75 + 100 = 103.75 and -5 / 8 = -0.625. Day 11 gets the longest value, "-123456.75".
    // Notes cycle by day % 4, so day 6 gets "Showers from the west".
    for (int day = 5; day <= 12; ++day)
        addDay(main.folder, QDate(2024, 3, day), QString::number(day),
               QString::number((day - 9) * 4.25),
               day == 11 ? QStringLiteral("-123456.75") : QString::number(day * 0.75 + 100),
               QString::number(-day / 8.0), QString::fromLatin1(notes[day % 4]));
    TMainForm& form = main.start();
    int checked = 0;
    // Qt's own inner widgets, named with a "qt_" prefix, and unnamed widgets are skipped; only the
    // form's named controls are measured.
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        int needed = 0;
        // A label needs its size hint. A button needs its text advance plus 8, and, with an icon,
        // the icon width plus 4. A combo box needs its widest item plus a fixed allowance of 30
        // pixels.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            needed = label->sizeHint().width();
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // The style's minimum button width is no text of its own.
            needed = button->fontMetrics().horizontalAdvance(button->text()) + 8 +
                     (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                needed =
                    qMax(needed, combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + 30);
        } else {
            // Widgets of any other kind are neither measured nor counted.
            continue;
        }
        ++checked;
        QVERIFY2(needed <= widget->width(),
                 qPrintable(
                     widget->objectName() +
                     QStringLiteral(" needs %1 pixels, has %2").arg(needed).arg(widget->width())));
    }
    // More than 15 measured controls, so a run that silently found almost nothing cannot pass.
    QVERIFY(checked > 15);

    // Nor does a label run into the control beside it.
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (label->objectName().isEmpty() || !label->parentWidget())
            continue;
        const QRect text(label->pos(), label->sizeHint());
        for (QWidget* sibling :
             label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool control =
                qobject_cast<QAbstractButton*>(sibling) || qobject_cast<QComboBox*>(sibling) ||
                qobject_cast<QAbstractSpinBox*>(sibling) || qobject_cast<QLineEdit*>(sibling);
            if (control && !sibling->isHidden())
                QVERIFY2(!text.intersects(sibling->geometry()),
                         qPrintable(label->objectName() + QStringLiteral(" runs into ") +
                                    sibling->objectName()));
        }
    }
    // The longest status message in the current locale must fit inside the status bar.
    QStatusBar* bar = test::named<QStatusBar>(form, "StatusBar1");
    const QString longest =
        translated("ListViewPanel",
                   "These are non changeable values.  Use SPACE-key to change sortorder quickly.");
    QVERIFY(bar->fontMetrics().horizontalAdvance(longest) < bar->width());

    // The temperature boxes show their values from the sign on.
    for (const char* name : {"DBEdit2", "DBEdit3", "DBEdit4"}) {
        // Each box must not be scrolled past its start; a text of up to six characters must also
        // show its end.
        auto* box = main.find<QLineEdit>(QString::fromLatin1(name));
        QVERIFY2(scrolledOut(box) <= 0, qPrintable(box->text()));
        QVERIFY2(box->text().size() > 6 || endInView(box), qPrintable(box->text()));
    }

    // Every cell of the list shows its whole text, and every title its whole caption beside
    // its sort box.
    test::named<QAction>(form, "List1")->trigger();
    auto* grid = main.find<QTableView>(QStringLiteral("DBGrid1"));
    QAbstractItemModel* model = grid->model();
    // One row for each of the eight days added above.
    QCOMPARE(model->rowCount(), 8);
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QString cell = index.data().toString();
            // A style option is built the way the view builds one for painting, so that the
            // delegate's size hint is the width the cell really needs.
            QStyleOptionViewItem option;
            option.initFrom(grid->viewport());
            option.widget = grid;
            option.font = grid->font();
            option.fontMetrics = grid->fontMetrics();
            option.rect = grid->visualRect(index);
            const int needed = grid->itemDelegateForIndex(index)->sizeHint(option, index).width();
            QVERIFY2(needed <= option.rect.width(),
                     qPrintable(cell + QStringLiteral(" needs %1 pixels, has %2")
                                           .arg(needed)
                                           .arg(option.rect.width())));
            // From the third column on, every non-empty cell is right-aligned; the mask drops the
            // vertical part of the alignment.
            if (column >= 2 && !cell.isEmpty())
                QCOMPARE(index.data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
                         int(Qt::AlignRight));
        }
    }
    // The first row is 5 March, the earliest of the days added, in the regional date format.
    QCOMPARE(model->index(0, 0).data().toString(),
             RegionalSettings::current().DateText(QDate(2024, 3, 5)));
    // The sort boxes are named cb1, cb2, and so on, one per column, with column 0 matching cb1. A
    // title's end is the header's origin in the box's parent, plus the section's position, plus
    // the style's header margin and the title's text advance; it must not pass the box's left
    // edge.
    QHeaderView* titles = grid->horizontalHeader();
    const int titleMargin = grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titles);
    for (int column = 0; column < model->columnCount(); ++column) {
        const QWidget* box = main.find(QStringLiteral("cb%1").arg(column + 1));
        const int start = titles->mapTo(box->parentWidget(), QPoint(0, 0)).x() +
                          titles->sectionViewportPosition(column);
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        const int end = start + titleMargin + titles->fontMetrics().horizontalAdvance(title);
        QVERIFY2(
            end <= box->x(),
            qPrintable(title + QStringLiteral(" ends at %1, box at %2").arg(end).arg(box->x())));
    }
    // Returns to the details view, so the screenshots below start from it.
    test::named<QAction>(form, "Details1")->trigger();

    // Screenshots are taken only when CUMULET_SCREENSHOTS names a folder; each file name begins
    // with the locale.
    if (const QByteArray folder = qgetenv("CUMULET_SCREENSHOTS"); !folder.isEmpty()) {
        const QString prefix = QString::fromLocal8Bit(folder) + QLatin1Char('/') + locale;
        form.grab().save(prefix + QStringLiteral("-mainwindow.png"));
        form.List1Click();
        form.grab().save(prefix + QStringLiteral("-listview.png"));
        form.Details1Click();
        form.Preferences1Click();
        form.grab().save(prefix + QStringLiteral("-preferences.png"));
    }
}

// Nine windows at three sizes, 27 rows in all.
void TestMainWindow::textsFitTheDesktopFont_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<double>("points");
    for (const char* window : {"details", "list", "preferences", "statistics", "find", "summary",
                               "print range", "restore", "import table"}) {
        for (double points : {8.0, 12.0, 16.0})
            QTest::addRow("%s at %g pt", window, points) << QString::fromLatin1(window) << points;
    }
}

void TestMainWindow::textsFitTheDesktopFont() {
    QFETCH(QString, window);
    QFETCH(double, points);
    MainWindowFixture main;
    setDesktopPointSize(points);
    TMainForm& form = main.start();
    // The scale is relative to 8 pt. At 12 pt it is 1.5, giving a client area of qRound(717.0) by
    // qRound(414.0); at 16 pt it is 956 by 552.
    const double scale = points / 8.0;
    // The window grows with the font and keeps its proportions.
    QCOMPARE(test::named<QWidget>(form, "ClientArea")->width(), qRound(478 * scale));
    QCOMPARE(test::named<QWidget>(form, "ClientArea")->height(), qRound(276 * scale));

    QStringList cut;
    // Each branch ends by passing the window it opened to this lambda, which records any texts
    // that cutTexts reports.
    auto look = [&](QWidget* shown) {
        // To look at the windows: run with CUMULET_SHOTS set to a folder.
        if (const QString shots = qEnvironmentVariable("CUMULET_SHOTS"); !shots.isEmpty())
            shown->grab().save(QStringLiteral("%1/%2-%3pt.png").arg(shots, window).arg(points));
        cut = cutTexts(shown);
    };
    // The windows in this table are looked at from the closer's callback and closed there; the key
    // is the window's class name.
    const QHash<QString, QString> modal = {{u"statistics"_qs, u"cumulet::TStatForm"_qs},
                                           {u"print range"_qs, u"cumulet::TPrintSelectForm"_qs},
                                           {u"restore"_qs, u"cumulet::TRestoreForm"_qs},
                                           {u"summary"_qs, u"cumulet::TSummaryForm"_qs},
                                           {u"import table"_qs, u"cumulet::TableImportDialog"_qs}};
    if (modal.contains(window)) {
        ModalCloser closer(modal.value(window), [&](QWidget* shown) {
            look(shown);
            shown->close();
        });
        // Every row without its own command here falls through to Summary1Click.
        if (window == u"statistics")
            form.Statistics1Click();
        else if (window == u"print range")
            form.Print1Click();
        else if (window == u"restore")
            form.Restorefrombackup1Click();
        else if (window == u"import table")
            importTable(main);
        else
            form.Summary1Click();
        // Waits until the closer has seen its window; otherwise the closer's error is reported.
        QTRY_VERIFY2(closer.showed(), qPrintable(closer.error()));
    } else if (window == u"find") {
        // The find window is not in the table above: it is looked up as a child of the form and
        // waited for until it is exposed, so that it is grabbed after it has painted.
        form.Find1Click();
        auto* find = form.findChild<QWidget*>(QStringLiteral("FindForm"));
        QVERIFY(find);
        QVERIFY(QTest::qWaitForWindowExposed(find));
        look(find);
        find->close();
    } else {
        if (window == u"list")
            main.action(QStringLiteral("List1"))->trigger();
        else if (window == u"preferences")
            form.Preferences1Click();
        // Pending work is run so that the grab sees the view the command switched to.
        processPending();
        look(&form);
    }
    // Every cut text is listed in the failure message, one per line.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// Seven windows, each in both palettes, 14 rows.
void TestMainWindow::textsReadInLightAndDarkThemes_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("dark");
    for (const char* window :
         {"details", "import", "statistics", "weather type chart", "find", "summary", "about"}) {
        QTest::addRow("%s, light", window) << QString::fromLatin1(window) << false;
        QTest::addRow("%s, dark", window) << QString::fromLatin1(window) << true;
    }
}

void TestMainWindow::textsReadInLightAndDarkThemes() {
    QFETCH(QString, window);
    QFETCH(bool, dark);
    // The guard puts the application palette back on every way out, including the early return of
    // a failed QVERIFY, so later tests do not run in the dark theme.
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    // A light row still sets a palette: the style's standard one, not whatever palette the test
    // run started with.
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    MainWindowFixture main;
    TMainForm& form = main.start();

    QStringList unreadable;
    auto look = [&](QWidget* shown) {
        if (const QString shots = qEnvironmentVariable("CUMULET_SHOTS"); !shots.isEmpty())
            shown->grab().save(
                QStringLiteral("%1/%2-%3.png").arg(shots, window, dark ? u"dark"_qs : u"light"_qs));
        unreadable = unreadableTexts(shown);
    };
    // Each branch ends by passing the window it opened to the look lambda.
    if (window == u"details") {
        look(&form);
    } else if (window == u"import") {
        form.Importdata1Click();
        look(&form);
    } else if (window == u"statistics" || window == u"weather type chart") {
        ModalCloser closer(u"cumulet::TStatForm"_qs, [&](QWidget* shown) {
            // The chart is reached by clicking rbType in the statistics window before it is looked
            // at.
            if (window != u"statistics")
                QTest::mouseClick(shown->findChild<QWidget*>(u"rbType"_qs), Qt::LeftButton);
            processPending();
            look(shown);
            shown->close();
        });
        form.Statistics1Click();
        QTRY_VERIFY2(closer.showed(), qPrintable(closer.error()));
    } else if (window == u"find") {
        form.Find1Click();
        auto* find = form.findChild<QWidget*>(QStringLiteral("FindForm"));
        QVERIFY(find);
        QVERIFY(QTest::qWaitForWindowExposed(find));
        // A temperature that is no number, with a condition chosen, turns its box pink.
        auto* box = find->findChild<QLineEdit*>(QStringLiteral("TempEdit"));
        auto* condition = find->findChild<QComboBox*>(QStringLiteral("TempCondition"));
        QVERIFY(box && condition);
        // Search text is typed first, then a condition chosen, then "warm" in the temperature box.
        QTest::keyClicks(find->findChild<QLineEdit*>(QStringLiteral("SearchEdit")),
                         QStringLiteral("leap"));
        condition->setCurrentIndex(1);
        QTest::keyClicks(box, QStringLiteral("warm"));
        // Waits for the box's base colour to turn the pink that the form uses for a number it
        // cannot read.
        QTRY_COMPARE(box->palette().color(QPalette::Base), QColor(0xff, 0xc8, 0xc8));
        look(find);
        find->close();
    } else if (window == u"about") {
        ModalCloser closer(u"cumulet::TAboutForm"_qs, [&](QWidget* shown) {
            look(shown);
            shown->close();
        });
        form.About1Click();
        QTRY_VERIFY2(closer.showed(), qPrintable(closer.error()));
    } else {
        ModalCloser closer(u"cumulet::TSummaryForm"_qs, [&](QWidget* shown) {
            look(shown);
            shown->close();
        });
        form.Summary1Click();
        QTRY_VERIFY2(closer.showed(), qPrintable(closer.error()));
    }
    // Lists every text reported unreadable.
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u'\n')));
}

void TestMainWindow::windowIsFixedAndCentred() {
    MainWindowFixture main;
    TMainForm& form = main.start();
    // The client area and the status bar make 276 + 19 = 295 pixels, the status bar's height being
    // the 19 that controlsInPlace expects.
    QCOMPARE(test::named<QWidget>(form, "ClientArea")->size(), QSize(478, 276));
    QCOMPARE(test::named<QWidget>(form, "ClientArea")->height() +
                 test::named<QStatusBar>(form, "StatusBar1")->height(),
             295);
    QCOMPARE(form.width(), 478);
    // Equal minimum and maximum sizes and a fixed-size layout keep the user from resizing the
    // window, and without a maximize button the title bar offers no way to.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(form.windowFlags() & Qt::WindowSystemMenuHint);
    // Within one pixel, since halving an odd size rounds.
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY(qAbs(form.frameGeometry().center().x() - centre.x()) <= 1);
    QVERIFY(qAbs(form.frameGeometry().center().y() - centre.y()) <= 1);
    // A status text longer than the window, as an import report can be, neither widens the
    // fixed window nor is lost: it is clipped, and whole in its tooltip.
    const QString report = u"Read 36525 lines: 0 days added, 82 replaced, 36443 skipped. "
                           u"Dates read as year/month/day."_qs;
    // The report must really be wider than the window; otherwise the checks below would prove
    // nothing.
    QVERIFY(QFontMetrics(test::named<QStatusBar>(form, "StatusBar1")->font())
                .horizontalAdvance(report) > 478);
    form.setStatusText(report);
    processPending();
    QCOMPARE(form.width(), 478);
    // The height is the 295 of the client area and status bar plus whatever the menu bar takes.
    QCOMPARE(form.height(), 295 + form.menuBar()->height());
    // The text sits in a label named StatusBar1Panel inside the status bar; that label holds the
    // whole report both as its text and as its tooltip.
    auto* panel = test::named<QStatusBar>(form, "StatusBar1")
                      ->findChild<QLabel*>(QStringLiteral("StatusBar1Panel"));
    QVERIFY(panel);
    QCOMPARE(panel->text(), report);
    QCOMPARE(panel->toolTip(), report);
}

// The menu bar as a person reads it, in order: each menu's title and underlined letter, then
// its items' captions, shortcuts and underlined letters; and what a screen reader says of each
// item. One table, compared whole, so that an item moved, added or dropped shows.
void TestMainWindow::menuBar() {
    // An item's name is its objectName, its caption the text without the mnemonic mark, and its
    // letter the upper-case key that Alt is combined with.
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        char letter;
    };
    struct Menu {
        const char* name;
        const char* title;
        char letter;
        std::vector<Item> items;
    };
    // An empty sequence prints as empty text, so an item without a shortcut appears as "[]".
    const QKeySequence none;
    // The menus and their items are listed in the order in which the menu bar and the menus show
    // them.
    const std::vector<Menu> table = {
        {"File1",
         "File",
         'F',
         {{"Print1", "Print...", QKeySequence(Qt::CTRL | Qt::Key_P), 'P'},
          {"Importdata1", "Import/Export...", none, 'I'},
          {"Exit1", "Exit", QKeySequence(Qt::CTRL | Qt::Key_Q), 'X'},
          {"ExportCSV1", "Export CSV...", QKeySequence(Qt::CTRL | Qt::Key_E), 'C'},
          {"Restorefrombackup1", "Restore from backup...",
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), 'R'},
          {"Importtable1", "Import table...", none, 'T'}}},
        {"View1",
         "View",
         'V',
         {{"List1", "List", QKeySequence(Qt::CTRL | Qt::Key_L), 'L'},
          {"Details1", "Details", QKeySequence(Qt::CTRL | Qt::Key_D), 'D'},
          {"PreviousDay1", "Previous Day", QKeySequence(Qt::Key_PageUp), 'P'},
          {"NextDay1", "Next Day", QKeySequence(Qt::Key_PageDown), 'N'},
          {"oday1", "Today", none, 'T'},
          {"OnThisDay1", "On This Day", QKeySequence(Qt::CTRL | Qt::Key_T), 'O'}}},
        {"Edit1",
         "Edit",
         'E',
         {{"Delete1", "Delete", QKeySequence(Qt::CTRL | Qt::Key_Delete), 'D'},
          {"Find1", "Find...", QKeySequence(Qt::CTRL | Qt::Key_F), 'F'}}},
        {"List2",
         "List",
         'L',
         {{"First1", "First", QKeySequence(Qt::Key_Home), 'F'},
          {"Previous1", "Previous", QKeySequence(Qt::Key_Up), 'P'},
          {"Next1", "Next", QKeySequence(Qt::Key_Down), 'N'},
          {"Last1", "Last", QKeySequence(Qt::Key_End), 'L'}}},
        {"ools1",
         "Tools",
         'T',
         {{"Statistics1", "Statistics...", QKeySequence(Qt::CTRL | Qt::Key_S), 'S'},
          {"Preferences1", "Preferences...", none, 'P'},
          {"Summary1", "Summary...", QKeySequence(Qt::CTRL | Qt::Key_U), 'U'}}},
        {"Help1",
         "Help",
         'H',
         {{"CumuletHelp1", "Cumulet Help", QKeySequence(Qt::Key_F1), 'H'},
          {"About1", "About...", none, 'A'}}},
    };
    // For "&File" QKeySequence::mnemonic gives Alt+F, printed as "Alt+F"; a caption without a mark
    // gives an empty string.
    const auto letter = [](const QString& caption) {
        return QKeySequence::mnemonic(caption).toString(QKeySequence::PortableText);
    };
    QStringList expected;
    // A menu line reads File1 "File" Alt+F; its items follow, indented by two spaces, such as
    // Print1 "Print..." [Ctrl+P] Alt+P.
    for (const Menu& menu : table) {
        expected << u"%1 \"%2\" Alt+%3"_qs.arg(QString::fromLatin1(menu.name),
                                               QString::fromLatin1(menu.title),
                                               QChar::fromLatin1(menu.letter));
        for (const Item& item : menu.items)
            expected << u"  %1 \"%2\" [%3] Alt+%4"_qs.arg(
                QString::fromLatin1(item.name), QString::fromLatin1(item.caption),
                item.shortcut.toString(QKeySequence::PortableText), QChar::fromLatin1(item.letter));
    }

    MainWindowFixture main;
    TMainForm& form = main.start();
    QStringList shown;
    // Every entry on the menu bar must carry a menu.
    for (const QAction* entry : form.menuBar()->actions()) {
        QMenu* menu = entry->menu();
        QVERIFY(menu);
        // shownText gives the caption as it is displayed, which is what the table holds.
        shown << u"%1 \"%2\" %3"_qs.arg(menu->objectName(), shownText(menu->title()),
                                        letter(menu->title()));
        // The names that the accessibility interface reports for the menu's children are collected
        // once, then searched for each item.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(reader);
        QStringList spoken;
        for (int i = 0; i < reader->childCount(); ++i)
            spoken << reader->child(i)->text(QAccessible::Name);
        for (const QAction* action : menu->actions()) {
            // Separators appear in neither the table nor the comparison.
            if (action->isSeparator())
                continue;
            shown << u"  %1 \"%2\" [%3] %4"_qs.arg(
                action->objectName(), shownText(action->text()),
                action->shortcut().toString(QKeySequence::PortableText), letter(action->text()));
            // A screen reader says the caption without its mark.
            QVERIFY2(spoken.contains(shownText(action->text())), qPrintable(spoken.join(u" | ")));
        }
    }
    // Both lists are compared whole, so QCOMPARE names the first line that differs.
    QCOMPARE(shown, expected);
}

// Every command by keys alone: Alt and the menu's letter, then the item's letter, in the mode
// where the item is on, from the control that has the focus in that mode; and the items that
// every mode offers by their shortcut keys where their menu is off.
void TestMainWindow::menusByKeyboard_data() {
    // 19 details-mode items and 15 list-mode items by their letters, then 6 list-mode items by
    // shortcut.
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("listMode");
    QTest::addColumn<bool>("byShortcut");
    for (const char* item :
         {"Print1", "Importdata1", "Exit1", "ExportCSV1", "Restorefrombackup1", "Importtable1",
          "List1", "Details1", "PreviousDay1", "NextDay1", "oday1", "OnThisDay1", "Delete1",
          "Find1", "Statistics1", "Preferences1", "Summary1", "CumuletHelp1", "About1"})
        QTest::addRow("Details %s", item) << QString::fromLatin1(item) << false << false;
    for (const char* item : {"Print1", "Importdata1", "Exit1", "ExportCSV1", "Restorefrombackup1",
                             "Importtable1", "List1", "Details1", "OnThisDay1", "First1",
                             "Previous1", "Next1", "Last1", "CumuletHelp1", "About1"})
        QTest::addRow("List %s", item) << QString::fromLatin1(item) << true << false;
    for (const char* item :
         {"Find1", "Summary1", "Exit1", "ExportCSV1", "Restorefrombackup1", "OnThisDay1"})
        QTest::addRow("List shortcut %s", item) << QString::fromLatin1(item) << true << true;
}

void TestMainWindow::menusByKeyboard() {
    QFETCH(QString, item);
    QFETCH(bool, listMode);
    QFETCH(bool, byShortcut);
    MainWindowFixture main;
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("5"), QStringLiteral("1.5"));
    TMainForm& form = main.start();
    // Ctrl+L switches to list mode, and the grid must then hold the focus. In details mode the
    // focus is checked only to be within DateP, which may hand it to an inner editor.
    if (listMode) {
        main.press(Qt::Key_L, Qt::ControlModifier);
        QVERIFY(main.find(QStringLiteral("DBGrid1"))->hasFocus());
    } else {
        QVERIFY(main.find(QStringLiteral("DateP"))->isAncestorOf(QApplication::focusWidget()));
    }
    QAction* action = main.action(item);
    QVERIFY(action);
    // Chosen, not run: the commands open windows and files of their own.
    QObject::disconnect(action, &QAction::triggered, &form, nullptr);
    QSignalSpy chosen(action, &QAction::triggered);
    if (byShortcut) {
        QVERIFY(!action->shortcut().isEmpty());
        // Only the first key combination of the shortcut is pressed.
        const QKeyCombination key = action->shortcut()[0];
        main.press(key.key(), key.keyboardModifiers());
    } else {
        auto* menu = qobject_cast<QMenu*>(action->parent());
        QVERIFY(menu);
        // The menu is opened with its title's Alt+letter and must become the active popup before
        // the item's letter is sent.
        const QKeyCombination menuKey = QKeySequence::mnemonic(menu->title())[0];
        main.press(menuKey.key(), menuKey.keyboardModifiers());
        QTRY_COMPARE(QApplication::activePopupWidget(), menu);
        const QKeyCombination itemKey = QKeySequence::mnemonic(action->text())[0];
        // Only the key is sent into the open menu, without the Alt that mnemonic() added.
        QTest::keyClick(menu, itemKey.key());
    }
    // Exactly once: a command reached by both the key and a second handler would count two.
    QTRY_COMPARE(chosen.count(), 1);
    // Choosing an item must also close every popup.
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// No two commands share a key: not the shortcuts, not the menus' letters on the menu bar,
// not the items' letters within a menu.
void TestMainWindow::menuKeysAreDistinct() {
    MainWindowFixture main;
    TMainForm& form = main.start();
    // Shortcuts of every action and then of every QShortcut go into one list, so a clash between
    // the two kinds fails as well.
    QList<QKeySequence> shortcuts;
    for (QAction* action : form.findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            QVERIFY2(!shortcuts.contains(key), qPrintable(key.toString()));
            shortcuts << key;
        }
    }
    for (QShortcut* shortcut : form.findChildren<QShortcut*>()) {
        QVERIFY2(!shortcuts.contains(shortcut->key()), qPrintable(shortcut->key().toString()));
        shortcuts << shortcut->key();
    }
    QList<QKeySequence> titles;
    for (QAction* title : form.menuBar()->actions()) {
        // Every menu title must have a mnemonic, and no two titles may share one.
        const QKeySequence key = QKeySequence::mnemonic(title->text());
        QVERIFY2(!key.isEmpty() && !titles.contains(key), qPrintable(title->text()));
        titles << key;
        // Letters are collected per menu, so the same letter may appear in two different menus.
        QList<QKeySequence> letters;
        for (QAction* item : title->menu()->actions()) {
            if (item->isSeparator())
                continue;
            const QKeySequence letter = QKeySequence::mnemonic(item->text());
            QVERIFY2(!letter.isEmpty() && !letters.contains(letter), qPrintable(item->text()));
            letters << letter;
        }
    }
}

// F10 opens the menu bar from the control that has the focus, in both modes; the arrows then
// walk the menus and Escape leaves them.
void TestMainWindow::f10OpensTheMenuBar_data() {
    QTest::addColumn<bool>("listMode");
    QTest::newRow("Details") << false;
    QTest::newRow("List") << true;
}

void TestMainWindow::f10OpensTheMenuBar() {
    QFETCH(bool, listMode);
    MainWindowFixture main;
    TMainForm& form = main.start();
    if (listMode)
        main.press(Qt::Key_L, Qt::ControlModifier);
    // A control of each mode takes the focus before F10, so the key is shown to work from inside a
    // control.
    main.focus(listMode ? QStringLiteral("TDatum") : QStringLiteral("DBMemo1"));
    main.press(Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), test::named<QMenu>(form, "File1"));
    // Right moves from File to View.
    QTest::keyClick(test::named<QMenu>(form, "File1"), Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget(), test::named<QMenu>(form, "View1"));
    QTest::keyClick(test::named<QMenu>(form, "View1"), Qt::Key_Escape);
    // After Escape View must be gone; if some popup is still open, a second Escape closes it, and
    // at the end no popup may remain.
    QTRY_VERIFY(QApplication::activePopupWidget() != test::named<QMenu>(form, "View1"));
    if (QWidget* still = QApplication::activePopupWidget())
        QTest::keyClick(still, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Ctrl+Q ends the program from either mode, from any control, as Exit does.
void TestMainWindow::ctrlQQuits_data() {
    QTest::addColumn<bool>("listMode");
    QTest::addColumn<QString>("control");
    QTest::newRow("note") << false << u"DBMemo1"_qs;
    QTest::newRow("morning") << false << u"DBEdit2"_qs;
    QTest::newRow("list") << true << u"DBGrid1"_qs;
}

void TestMainWindow::ctrlQQuits() {
    QFETCH(bool, listMode);
    QFETCH(QString, control);
    MainWindowFixture main;
    TMainForm& form = main.start();
    if (listMode)
        main.press(Qt::Key_L, Qt::ControlModifier);
    // Ctrl+Q is pressed from the named control in the row's mode.
    main.focus(control);
    main.press(Qt::Key_Q, Qt::ControlModifier);
    // The form being hidden is what marks the program as ended.
    QTRY_VERIFY(!form.isVisible());
}

// The fixture is set to 12 March, the day that is stored; a stored day opens in Edit state.
void TestMainWindow::startsOnToday() {
    MainWindowFixture main(QDate(2024, 3, 12));
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("5"), QStringLiteral("1.5"));
    TMainForm& form = main.start();
    QCOMPARE(form.windowTitle(), QStringLiteral("Cumulet"));
    QCOMPARE(main.picked(), QDate(2024, 3, 12));
    QVERIFY(main.find(QStringLiteral("DateP"))->hasFocus());
    QVERIFY(test::named<QAction>(form, "Details1")->isChecked());
    QVERIFY(!test::named<QAction>(form, "List1")->isChecked());
    // In details mode the List menu and its four items are disabled while the other five menus
    // stay enabled.
    QVERIFY(!test::named<QMenu>(form, "List2")->menuAction()->isEnabled());
    for (QAction* item :
         {test::named<QAction>(form, "First1"), test::named<QAction>(form, "Previous1"),
          test::named<QAction>(form, "Next1"), test::named<QAction>(form, "Last1")})
        QVERIFY(!item->isEnabled());
    for (QMenu* menu : {test::named<QMenu>(form, "File1"), test::named<QMenu>(form, "View1"),
                        test::named<QMenu>(form, "Edit1"), test::named<QMenu>(form, "ools1"),
                        test::named<QMenu>(form, "Help1")})
        QVERIFY(menu->menuAction()->isEnabled());
    for (const char* panel : {"SetupPanel", "DetaljPanel", "importPanel"})
        QVERIFY(!main.find(QString::fromLatin1(panel))->isVisible());
    QCOMPARE(main.journal().State(), DataSetState::Edit);
    // DBEdit2 shows the day's second value, 1.5.
    QCOMPARE(main.find<QLineEdit>(QStringLiteral("DBEdit2"))->text(), QStringLiteral("1.5"));
    // The status line gives the details mode's message.
    QCOMPARE(main.status(), QStringLiteral("These are changeable values."));
}

void TestMainWindow::unitLabels_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("shownFirst");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("shownThen");

    // The expected label is shown before and after the stored value changes. With no record the
    // labels stay in Celsius; 0 gives Celsius and 1 Fahrenheit; 2 and -1 leave the previous
    // Fahrenheit; NULL and a text both count as 0 and give Celsius.
    const QString celsius = QStringLiteral("\u00b0C");
    const QString fahrenheit = QStringLiteral("\u00b0F");
    QTest::newRow("no settings record") << "" << celsius << "" << celsius;
    QTest::newRow("0 is Celsius") << "0" << celsius << "1" << fahrenheit;
    QTest::newRow("2 leaves the labels") << "1" << fahrenheit << "2" << fahrenheit;
    QTest::newRow("-1 leaves the labels") << "1" << fahrenheit << "-1" << fahrenheit;
    QTest::newRow("null counts as 0") << "1" << fahrenheit << "NULL" << celsius;
    QTest::newRow("a text counts as 0") << "1" << fahrenheit << "'abc'" << celsius;
}

void TestMainWindow::unitLabels() {
    QFETCH(QString, first);
    QFETCH(QString, then);
    MainWindowFixture main;
    // A row with no first value inserts no record, which the count at the end checks as 0.
    if (!first.isEmpty())
        main.folder.execSettings(QStringLiteral("INSERT INTO setup VALUES (1, %1)").arg(first));
    TMainForm& form = main.start();
    for (const char* label : {"lbMorning", "lbDay", "lbEvening"})
        QTEST(main.find<QLabel>(QString::fromLatin1(label))->text(), "shownFirst");
    // The value is changed after start-up, so the labels checked next show what the second read
    // found.
    if (!then.isEmpty())
        main.folder.execSettings(QStringLiteral("UPDATE setup SET Gradformat = %1").arg(then));
    // The show sequence reads the unit again ("Today" runs it), from a table that it opens if
    // it is closed.
    form.store().settings().Close();
    test::named<QAction>(form, "oday1")->trigger();
    for (const char* label : {"lbMorning", "lbDay", "lbEvening"})
        QTEST(main.find<QLabel>(QString::fromLatin1(label))->text(), "shownThen");
    // unitText must give the same text as the labels show.
    QCOMPARE(form.unitText(), main.find<QLabel>(QStringLiteral("lbDay"))->text());
    // Reading the unit never makes a settings record.
    QCOMPARE(settingsRecords(main.folder), first.isEmpty() ? 0 : 1);
}

void TestMainWindow::enterWalksTheDayView_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("to");

    QTest::newRow("date to type") << "DateP" << false << "DayCB";
    QTest::newRow("type to morning") << "DayCB" << false << "DBEdit2";
    QTest::newRow("morning to day") << "DBEdit2" << false << "DBEdit3";
    QTest::newRow("day to evening") << "DBEdit3" << false << "DBEdit4";
    QTest::newRow("evening to note") << "DBEdit4" << false << "DBMemo1";
    QTest::newRow("back from morning to type") << "DBEdit2" << true << "DayCB";
    QTest::newRow("back from type to date") << "DayCB" << true << "DateP";
}

// Return, with or without Shift, is pressed in the starting control of the row.
void TestMainWindow::enterWalksTheDayView() {
    QFETCH(QString, from);
    QFETCH(bool, shift);
    MainWindowFixture main;
    main.start();
    main.focus(from);
    main.press(Qt::Key_Return, shift ? Qt::ShiftModifier : Qt::NoModifier);
    QFETCH(QString, to);
    QVERIFY2(main.find(to)->hasFocus(), qPrintable(QApplication::focusWidget()->objectName()));
    // Nothing else took the key: the day and its record stay as they were.
    QCOMPARE(main.picked(), QDate(2024, 3, 12));
    QCOMPARE(main.journal().State(), DataSetState::Insert);
}

void TestMainWindow::tabOrder() {
    MainWindowFixture main;
    main.start();
    main.focus(QStringLiteral("DateP"));
    QStringList visited;
    // Six Tabs from DateP go through the five other controls and come back to DateP.
    for (int i = 0; i < 6; ++i) {
        main.press(Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        // An inner Qt child, named with the "qt_" prefix, is replaced by the nearest named parent,
        // so the list holds the form's own control names.
        while (focused && focused->objectName().startsWith(QLatin1String("qt_")))
            focused = focused->parentWidget();
        visited << (focused ? focused->objectName() : QString());
    }
    QCOMPARE(visited, (QStringList{QStringLiteral("DayCB"), QStringLiteral("DBEdit2"),
                                   QStringLiteral("DBEdit3"), QStringLiteral("DBEdit4"),
                                   QStringLiteral("DBMemo1"), QStringLiteral("DateP")}));

    // In the note Enter starts a new line instead of moving on.
    main.focus(QStringLiteral("DBMemo1"));
    // "a", Return, "b" must give "a\nb" and leave the focus in the note.
    main.type(QStringLiteral("a"));
    main.press(Qt::Key_Return);
    main.type(QStringLiteral("b"));
    QVERIFY(main.find(QStringLiteral("DBMemo1"))->hasFocus());
    QCOMPARE(main.find<QPlainTextEdit>(QStringLiteral("DBMemo1"))->toPlainText(),
             QStringLiteral("a\nb"));
}

void TestMainWindow::tabStaysInShownPanel_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("focused");
    QTest::newRow("preferences") << "SetupPanel"
                                 << "Preferences1"
                                 << "ComboBox1";
    QTest::newRow("list") << "DetaljPanel"
                          << "List1"
                          << "DBGrid1";
    // The import panel has no control that must take the focus first, so its check is skipped.
    QTest::newRow("import/export") << "importPanel"
                                   << "Importdata1"
                                   << "";
}

void TestMainWindow::tabStaysInShownPanel() {
    QFETCH(QString, panel);
    QFETCH(QString, command);
    QFETCH(QString, focused);
    MainWindowFixture main;
    addDay(main.folder, QDate(2024, 3, 11), QStringLiteral("3"));
    TMainForm& form = main.start();
    // The focus starts in the day view, so a panel that left it there would fail the check at
    // once.
    main.focus(QStringLiteral("DBEdit3"));
    main.action(command)->trigger();
    QWidget* shown = main.find(panel);
    QVERIFY(shown->isVisible());
    // The panel takes the keyboard at once.
    if (!focused.isEmpty())
        QVERIFY2(main.holdsFocus(focused), qPrintable(form.focusWidget()->objectName()));

    // Up to eight presses, each of which must leave the focus inside the panel. The walk stops
    // when Return lands on a button, since that press would press the button.
    auto walk = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        for (int i = 0; i < 8; ++i) {
            // Enter on a button presses it instead of moving on.
            if (key == Qt::Key_Return &&
                qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
                break;
            main.press(key, modifiers);
            QWidget* at = QApplication::focusWidget();
            QVERIFY2(at && shown->isAncestorOf(at),
                     qPrintable(QStringLiteral("step %1 reached %2")
                                    .arg(i + 1)
                                    .arg(at ? at->objectName() : QStringLiteral("nothing"))));
        }
    };
    // Tab, Shift+Tab and Enter-as-Tab go round the panel's own controls, never below it.
    for (QWidget* start : shown->findChildren<QWidget*>()) {
        // Every visible, named control that Tab can reach is used as a start, except table views.
        if (!(start->focusPolicy() & Qt::TabFocus) || !start->isVisible() ||
            qobject_cast<QTableView*>(start) || start->objectName().isEmpty())
            continue;
        start->setFocus(Qt::TabFocusReason);
        walk(Qt::Key_Tab, Qt::NoModifier);
        start->setFocus(Qt::TabFocusReason);
        walk(Qt::Key_Tab, Qt::ShiftModifier);
        // Return is not walked from a button, because it would press the button.
        if (!qobject_cast<QAbstractButton*>(start)) {
            start->setFocus(Qt::TabFocusReason);
            walk(Qt::Key_Return, Qt::NoModifier);
        }
    }
    // Back in the day view, the chain is the day view's again.
    if (command == QLatin1String("Preferences1"))
        QTest::mouseClick(main.find(QStringLiteral("Button1")), Qt::LeftButton);
    else if (command == QLatin1String("List1"))
        test::named<QAction>(form, "Details1")->trigger();
    else
        QTest::mouseClick(main.find(QStringLiteral("Button3")), Qt::LeftButton);
    QVERIFY(!shown->isVisible());
    main.focus(QStringLiteral("DateP"));
    QStringList chain;
    // Once the panel is hidden, the same six Tabs must run the chain that tabOrder expects.
    for (int i = 0; i < 6; ++i) {
        main.press(Qt::Key_Tab);
        QWidget* at = QApplication::focusWidget();
        while (at && at->objectName().startsWith(QLatin1String("qt_")))
            at = at->parentWidget();
        chain << (at ? at->objectName() : QString());
    }
    QCOMPARE(chain, (QStringList{QStringLiteral("DayCB"), QStringLiteral("DBEdit2"),
                                 QStringLiteral("DBEdit3"), QStringLiteral("DBEdit4"),
                                 QStringLiteral("DBMemo1"), QStringLiteral("DateP")}));
}

void TestMainWindow::preferencesCancelReturnsFocus() {
    MainWindowFixture main;
    TMainForm& form = main.start();
    main.focus(QStringLiteral("DBEdit3"));
    test::named<QAction>(form, "Preferences1")->trigger();
    QVERIFY(main.holdsFocus(QStringLiteral("ComboBox1")));
    // Button1 hides the panel, and the focus must go back to DBEdit3, where it was before.
    QTest::mouseClick(main.find(QStringLiteral("Button1")), Qt::LeftButton);
    QVERIFY(main.holdsFocus(QStringLiteral("DBEdit3")));

    // A text that is no number stays where it can be seen and corrected.
    main.type(QStringLiteral("1E"));
    test::named<QAction>(form, "Preferences1")->trigger();
    QVERIFY(!main.find(QStringLiteral("SetupPanel"))->isVisible());
    QVERIFY(main.holdsFocus(QStringLiteral("DBEdit3")));
    const QStringList shown = Dialogs::takeShownTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QStringLiteral("'1E'")), qPrintable(shown.first()));
}

void TestMainWindow::enterOnButtonPressesIt() {
    MainWindowFixture main;
    TMainForm& form = main.start();
    test::named<QAction>(form, "Preferences1")->trigger();
    QWidget* panel = main.find(QStringLiteral("SetupPanel"));
    QVERIFY(panel->isVisible());
    // The focus is set on Button1 and then Return is pressed, as opposed to clicking the button.
    main.focus(QStringLiteral("Button1"));
    main.press(Qt::Key_Return);
    QVERIFY(!panel->isVisible());
}

void TestMainWindow::pageKeysFromAnyControl_data() {
    QTest::addColumn<QString>("control");
    for (const char* name : {"DateP", "DayCB", "DBEdit2", "DBEdit3", "DBEdit4", "DBMemo1"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestMainWindow::pageKeysFromAnyControl() {
    QFETCH(QString, control);
    MainWindowFixture main;
    main.start();
    main.focus(control);
    // PageDown moves one day on to 13 March; two PageUps come back to 11 March, and the control
    // keeps the focus throughout.
    main.press(Qt::Key_PageDown);
    QCOMPARE(main.picked(), QDate(2024, 3, 13));
    main.press(Qt::Key_PageUp);
    main.press(Qt::Key_PageUp);
    QCOMPARE(main.picked(), QDate(2024, 3, 11));
    QVERIFY(main.find(control)->hasFocus());
}

void TestMainWindow::listKeysInertInDetails() {
    MainWindowFixture main;
    // Five stored days, so a key that moved the record would change RecNo.
    for (int day = 10; day <= 14; ++day)
        addDay(main.folder, QDate(2024, 3, day), QStringLiteral("1"));
    TMainForm& form = main.start();
    QSignalSpy first(test::named<QAction>(form, "First1"), &QAction::triggered);
    QSignalSpy previous(test::named<QAction>(form, "Previous1"), &QAction::triggered);
    QSignalSpy next(test::named<QAction>(form, "Next1"), &QAction::triggered);
    QSignalSpy last(test::named<QAction>(form, "Last1"), &QAction::triggered);
    const int row = main.journal().RecNo();
    main.focus(QStringLiteral("DBEdit2"));
    // These keys are the shortcuts of First, Previous, Next and Last, which are disabled in
    // details mode.
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_Up, Qt::Key_Down, Qt::Key_End})
        main.press(key);
    QCOMPARE(first.count() + previous.count() + next.count() + last.count(), 0);
    QCOMPARE(main.journal().RecNo(), row);
    QCOMPARE(main.picked(), QDate(2024, 3, 12));
}

void TestMainWindow::deleteShortcutFromTextBox() {
    MainWindowFixture main;
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("3"), QStringLiteral("8"));
    main.start();
    main.focus(QStringLiteral("DBEdit2"));
    // A "no" is queued for the question Delete asks; pendingAnswers being 0 afterwards shows that
    // the question used it.
    Dialogs::setNextAnswer(false);
    main.press(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(Dialogs::takeShownTexts(),
             QStringList{QStringLiteral("Do you really want to delete this day?")});
    QCOMPARE(Dialogs::pendingAnswers(), 0);
    // DBEdit2 still shows the stored value 8.
    QCOMPARE(main.find<QLineEdit>(QStringLiteral("DBEdit2"))->text(), QStringLiteral("8"));
}

void TestMainWindow::todayStoresOtherDay() {
    MainWindowFixture main;
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("2"));
    TMainForm& form = main.start();
    // PageUp moves to 11 March, a day not stored; the value typed there must be saved when Today
    // moves away.
    main.press(Qt::Key_PageUp);
    QCOMPARE(main.picked(), QDate(2024, 3, 11));
    main.focus(QStringLiteral("DBEdit3"));
    main.type(QStringLiteral("4.5"));
    test::named<QAction>(form, "oday1")->trigger();
    QCOMPARE(main.picked(), QDate(2024, 3, 12));
    QCOMPARE(main.journal().State(), DataSetState::Edit);
    // Rows read 'date'|value|value|value|value|note; the 4.5 typed in DBEdit3 is the third value
    // of 11 March.
    QCOMPARE(main.folder.journalRows(),
             (QStringList{QStringLiteral("'2024-03-12'|2|NULL|NULL|NULL|NULL"),
                          QStringLiteral("'2024-03-11'|NULL|NULL|4.5|NULL|NULL")}));
}

void TestMainWindow::closingCommitsDay_data() {
    QTest::addColumn<bool>("byExit");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");

    // The stored day holds 2 and 5.0. Typing -9.5 in DBEdit2 replaces the 5.0; typed on a new day
    // it stands alone; an untouched new day leaves no row.
    const QString before = QStringLiteral("'2024-03-12'|2|5.0|NULL|NULL|NULL");
    const QString changed = QStringLiteral("'2024-03-12'|2|-9.5|NULL|NULL|NULL");
    const QString newDay = QStringLiteral("'2024-03-12'|NULL|-9.5|NULL|NULL|NULL");
    // The four cases run for both ways of closing, 8 rows in all.
    for (const bool byExit : {true, false}) {
        const char* how = byExit ? "File, Exit" : "window closed";
        QTest::addRow("%s, typed on a stored day", how)
            << byExit << true << QStringLiteral("-9.5") << QStringList{changed};
        QTest::addRow("%s, typed on a new day", how)
            << byExit << false << QStringLiteral("-9.5") << QStringList{newDay};
        QTest::addRow("%s, nothing typed", how)
            << byExit << true << QString() << QStringList{before};
        QTest::addRow("%s, new day untouched", how)
            << byExit << false << QString() << QStringList{};
    }
}

void TestMainWindow::closingCommitsDay() {
    QFETCH(bool, byExit);
    QFETCH(bool, existing);
    QFETCH(QString, typed);
    MainWindowFixture main;
    if (existing)
        addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("2"), QStringLiteral("5"));
    TMainForm& form = main.start();
    if (!typed.isEmpty()) {
        main.focus(QStringLiteral("DBEdit2"));
        // Selecting all first makes the typed text replace the stored 5 instead of joining it.
        main.find<QLineEdit>(QStringLiteral("DBEdit2"))->selectAll();
        main.type(typed);
    }
    if (byExit)
        test::named<QAction>(form, "Exit1")->trigger();
    else
        QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    // Both datasets must be closed once the window has gone.
    QVERIFY(!form.store().journal().Active());
    QVERIFY(!form.store().settings().Active());
    QTEST(main.folder.journalRows(), "rows");
    // A clean close shows no message.
    QVERIFY(Dialogs::takeShownTexts().isEmpty());
}

void TestMainWindow::closingAsksWhenRefused_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");

    // Two kinds of refusal, each with three answers, 6 rows. Yes and Cancel keep the window;
    // Discard closes it.
    for (const char* refusal : {"no number", "database"}) {
        auto row = [refusal](const char* locale, const char* name,
                             QMessageBox::StandardButton answer, bool closes) {
            QTest::addRow("%s, %s, %s", refusal, locale, name)
                << QString::fromLatin1(locale) << QString::fromLatin1(refusal)
                << static_cast<int>(answer) << closes;
        };
        row("en_US", "Yes", QMessageBox::Yes, false);
        row("en_US", "Discard", QMessageBox::Discard, true);
        row("de_DE", "Cancel", QMessageBox::Cancel, false);
    }
}

void TestMainWindow::closingAsksWhenRefused() {
    QFETCH(QString, locale);
    QFETCH(QString, refusal);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    MainWindowFixture main(QDate(2024, 3, 12), locale);
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("2"), QStringLiteral("5"));
    // The trigger aborts, with its own message, any update of CU whose Temp1 becomes 99; in this
    // test that value is what DBEdit2 holds when 99 is typed, so the database refuses the save.
    main.folder.execJournal(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON CU "
                                           "WHEN NEW.Temp1 = 99 BEGIN "
                                           "SELECT RAISE(ABORT, 'no 99 in this journal'); END"));
    TMainForm& form = main.start();
    main.focus(QStringLiteral("DBMemo1"));
    main.type(QStringLiteral("typed"));
    main.focus(QStringLiteral("DBEdit2"));
    auto* box = main.find<QLineEdit>(QStringLiteral("DBEdit2"));
    box->selectAll();
    // The "no number" case types "1E", which the form cannot read; the "database" case types 99,
    // which the trigger rejects.
    const QString typed =
        refusal == QLatin1String("database") ? QStringLiteral("99") : QStringLiteral("1E");
    main.type(typed);
    // Rows before Exit, so the checks can show that no answer wrote anything.
    const QStringList before = main.folder.journalRows();

    Dialogs::setNextAnswer(static_cast<QMessageBox::StandardButton>(answer));
    test::named<QAction>(form, "Exit1")->trigger();
    QCOMPARE(Dialogs::pendingAnswers(), 0);
    const QStringList shown = Dialogs::takeShownTexts();
    // Two messages: first the refusal with its reason, then the question naming the day in the
    // locale's date format.
    QCOMPARE(shown.size(), 2);
    const QString why = refusal == QLatin1String("database")
                            ? QStringLiteral("no 99 in this journal")
                            : QStringLiteral("'1E'");
    QVERIFY2(shown.at(0).contains(why), qPrintable(shown.at(0)));
    QCOMPARE(shown.at(1), QStringLiteral("Save changes to %1?")
                              .arg(RegionalSettings::current().DateText(QDate(2024, 3, 12))));
    QCOMPARE(main.folder.journalRows(), before);
    // Discard closes the window and the journal without writing.
    if (closes) {
        QVERIFY(!form.isVisible());
        QVERIFY(!form.store().journal().Active());
        return;
    }
    // Staying: the day and everything typed are as they were, for the user to correct.
    QVERIFY(form.isVisible());
    QCOMPARE(main.journal().State(), DataSetState::Edit);
    QCOMPARE(box->text(), typed);
    QCOMPARE(main.find<QPlainTextEdit>(QStringLiteral("DBMemo1"))->toPlainText(),
             QStringLiteral("typed"));
    QVERIFY(box->hasFocus());
    // Once corrected, closing stores the day.
    box->selectAll();
    main.type(QStringLiteral("7"));
    QVERIFY(form.close());
    QCOMPARE(main.folder.journalRows(),
             QStringList{QStringLiteral("'2024-03-12'|2|7.0|NULL|NULL|'typed'")});
    QVERIFY(Dialogs::takeShownTexts().isEmpty());
}

void TestMainWindow::missingDatabaseEndsStartUp_data() {
    QTest::addColumn<QString>("missing");
    QTest::newRow("journal") << Schema::journalFileName();
    QTest::newRow("settings") << Schema::settingsFileName();
}

void TestMainWindow::missingDatabaseEndsStartUp() {
    QFETCH(QString, missing);
    MainWindowFixture main;
    // The fixture's file is deleted before start-up.
    QVERIFY(QFile::remove(main.folder.filePath(missing)));
    const int code = runCumulet(*qobject_cast<QApplication*>(QCoreApplication::instance()),
                                main.folder.location());
    // Start-up returns 1 and shows one message that names the missing file.
    QCOMPARE(code, 1);
    const QStringList shown = Dialogs::takeShownTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(missing), qPrintable(shown.first()));
    // Nothing was made in its place.
    QVERIFY(!QFile::exists(main.folder.filePath(missing)));
    // No top-level window may be left visible.
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(!window->isVisible());
}

namespace {

// Every file of a folder, hidden ones too, with its bytes.
QMap<QString, QByteArray> folderFiles(const QString& path) {
    // File names map to their bytes. A directory, or a file that cannot be opened, gets "?", so
    // its appearing or going still shows in a comparison.
    QMap<QString, QByteArray> files;
    const QDir folder(path);
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(folder.filePath(name));
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return files;
}

} // namespace

// Started with --journal (a relative name) in a working folder that holds a journal of its
// own, the program opens and shows the named journal, keeps its working folder, and leaves
// the working folder's journal as it was: no lock, no backup, no change.
void TestMainWindow::startUpOpensTheJournalFolderNotTheWorkingFolder() {
    // The fixture's journal holds the day that the window later shows as Thunder; the working
    // folder's journal holds another value for the same date.
    MainWindowFixture main;
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("9"));
    JournalFolder working;
    addDay(working, QDate(2024, 3, 12), QStringLiteral("2"));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));
    // The guard restores the current folder on every way out, so later tests do not run in the
    // working folder.
    const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
    const QString workingPath = QDir::currentPath();
    const QMap<QString, QByteArray> before = folderFiles(working.path());

    // The journal is named by a path relative to the working folder, so it is found only if the
    // name is read against the current folder.
    QList<QByteArray> words{
        "cumulet", "--journal",
        QFile::encodeName(QDir(working.path()).relativeFilePath(main.folder.path()))};
    // The QByteArrays in words stay alive while argv points into them; the last entry is a null
    // pointer, as in the argv that main receives.
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    JournalLocation location = JournalLocation::workingFolder();
    QCOMPARE(applyCommandLine(static_cast<int>(words.size()), argv.data(), location), std::nullopt);
    // The location must be the fixture folder's canonical path, and the current folder must be
    // unchanged.
    QCOMPARE(location.folder(), QFileInfo(main.folder.path()).canonicalFilePath());
    QCOMPARE(QDir::currentPath(), workingPath);

    QString seen;
    // A zero-delay timer runs once runCumulet's event loop has started; it reads the visible main
    // window's day type and closes the window, which lets runCumulet return.
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<TMainForm*>(window); form && form->isVisible()) {
                seen = form->findChild<QComboBox*>(QStringLiteral("DayCB"))->currentText();
                form->close();
            }
        }
    });
    const int code =
        runCumulet(*qobject_cast<QApplication*>(QCoreApplication::instance()), location);
    QCOMPARE(code, 0);
    // Thunder is what the fixture folder's day shows, so the named journal, not the working
    // folder's, was opened.
    QCOMPARE(seen, QStringLiteral("Thunder"));
    QCOMPARE(QDir::currentPath(), workingPath);
    // The working folder is byte for byte as before, with no file added, changed or removed.
    QCOMPARE(folderFiles(working.path()), before);
    QCOMPARE(working.journalRows().size(), 1);
    QVERIFY(working.journalRows().first().startsWith(u"'2024-03-12'|2|"_qs));
}

void TestMainWindow::startUpShowsWindowUntilClosed() {
    MainWindowFixture main;
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("9"));
    QString seen;
    // The timer checks the title, the day type and the application's display name, then closes the
    // window so that the run ends with 0.
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<TMainForm*>(window); form && form->isVisible()) {
                seen = form->windowTitle() + QLatin1Char('|') +
                       form->findChild<QComboBox*>(QStringLiteral("DayCB"))->currentText() +
                       QLatin1Char('|') + QApplication::applicationDisplayName();
                form->close();
            }
        }
    });
    const int code = runCumulet(*qobject_cast<QApplication*>(QCoreApplication::instance()),
                                main.folder.location());
    QCOMPARE(code, 0);
    QCOMPARE(seen, QStringLiteral("Cumulet|Thunder|Cumulet"));
    QVERIFY(!QApplication::windowIcon().isNull());
    // A dock finds the menu entry, and its icon, by these names.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(CUMULET_APP_ID));
    // The window's class on X11 is the application's name, which the program sets to this.
    QFile entry(QStringLiteral(CUMULET_TEST_DATA "/../../packaging/cumulet.desktop"));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    // The desktop entry must contain the exact line StartupWMClass=Cumulet.
    QVERIFY(QString::fromUtf8(entry.readAll()).split(u'\n').contains(u"StartupWMClass=Cumulet"_qs));
}

void TestMainWindow::leavingCommitsJournal_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QStringList>("rows");

    // The stored 12 March is kept either way. A new 13 March is stored only if something was
    // typed, with -2 read back as -2.0.
    const QStringList untouched{QStringLiteral("'2024-03-12'|1|NULL|NULL|NULL|NULL")};
    const QStringList typed{QStringLiteral("'2024-03-12'|1|NULL|NULL|NULL|NULL"),
                            QStringLiteral("'2024-03-13'|NULL|-2.0|NULL|NULL|NULL")};
    QTest::newRow("statistics, untouched new day") << "Statistics1"
                                                   << "cumulet::TStatForm" << false << untouched;
    QTest::newRow("statistics, typed new day") << "Statistics1"
                                               << "cumulet::TStatForm" << true << typed;
    QTest::newRow("print, untouched new day") << "Print1"
                                              << "cumulet::TPrintSelectForm" << false << untouched;
    QTest::newRow("print, typed new day") << "Print1"
                                          << "cumulet::TPrintSelectForm" << true << typed;
}

void TestMainWindow::leavingCommitsJournal() {
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(bool, typed);
    MainWindowFixture main;
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("1"));
    TMainForm& form = main.start();
    // PageDown moves to 13 March, which is not stored, so the day is new.
    main.press(Qt::Key_PageDown);
    QCOMPARE(main.journal().State(), DataSetState::Insert);
    if (typed) {
        main.focus(QStringLiteral("DBEdit2"));
        main.type(QStringLiteral("-2"));
    }
    QAction* item = main.action(command);
    bool itemEnabledMeanwhile = true;
    bool journalOpenMeanwhile = true;
    // The callback records, while the other window is up, whether the command's item is enabled
    // and whether the main window's journal is open.
    ModalCloser closer(window, [&](QWidget*) {
        itemEnabledMeanwhile = item->isEnabled();
        journalOpenMeanwhile = form.store().journal().Active();
    });
    item->trigger();
    // Once the window has shown and closed, the new day must be stored or skipped as the row says.
    QVERIFY(closer.showed());
    QFETCH(QStringList, rows);
    QCOMPARE(main.folder.journalRows(), rows);
    // Back on the day that was shown, focus in the picker.
    QCOMPARE(main.picked(), QDate(2024, 3, 13));
    QVERIFY(main.holdsFocus(QStringLiteral("DateP")));
    QVERIFY(form.store().journal().Active());
    // Neither window drops the main window's rows: both read the file on their own.
    QVERIFY(journalOpenMeanwhile);
    // Only Print must be disabled while its window is up; for Statistics that state is not
    // checked.
    if (command == QLatin1String("Print1"))
        QVERIFY(!itemEnabledMeanwhile);
    // Afterwards the item is enabled again.
    QVERIFY(item->isEnabled());
    QVERIFY(Dialogs::takeShownTexts().isEmpty());
}

namespace {

// File > Print with the range the dialog proposes: the preview once it shows, or nothing.
QPrintPreviewDialog* printPreviewOfDefaultRange(TMainForm& form) {
    // The range window's BitBtn1 is clicked to accept the range it proposes.
    ModalCloser range(u"cumulet::TPrintSelectForm"_qs, [](QWidget* shown) {
        QTest::mouseClick(shown->findChild<QPushButton*>(u"BitBtn1"_qs), Qt::LeftButton);
    });
    test::named<QAction>(form, "Print1")->trigger();
    QPrintPreviewDialog* preview = nullptr;
    // Because of the && no wait is made when the range window never showed; otherwise
    // QTest::qWaitFor polls, within its default five seconds, for a visible preview under the
    // form.
    const bool shown = range.showed() && QTest::qWaitFor([&] {
                           preview = form.findChild<QPrintPreviewDialog*>();
                           return preview && preview->isVisible();
                       });
    return shown ? preview : nullptr;
}

} // namespace

// The preview leaves the main window working, so Print is off while it is open (a second
// report is not started over it) and on again once it has closed.
void TestMainWindow::printOffWhileItsPreviewIsOpen() {
    MainWindowFixture main;
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("1"));
    TMainForm& form = main.start();
    QPrintPreviewDialog* preview = printPreviewOfDefaultRange(form);
    QVERIFY(preview);
    // Print is off while the preview is showing.
    QVERIFY(!test::named<QAction>(form, "Print1")->isEnabled());
    // Nothing modal holds the main window meanwhile.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    preview->close();
    QTRY_VERIFY(test::named<QAction>(form, "Print1")->isEnabled());
    // Once closed, the preview is no longer among the form's children.
    QTRY_VERIFY(!form.findChild<QPrintPreviewDialog*>());
}

// Closing the program with the preview still open takes the preview and the report window
// with it, and the window can then be deleted (the sanitizers watch for what is left behind).
void TestMainWindow::windowGoesWithThePreviewOpen() {
    MainWindowFixture main;
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("1"));
    TMainForm& form = main.start();
    // A QPointer becomes null when the preview is deleted, which is what is checked after closing.
    const QPointer<QPrintPreviewDialog> preview = printPreviewOfDefaultRange(form);
    QVERIFY(preview);
    QVERIFY(form.close());
    // The fixture is closed too, after the window.
    main.close();
    QVERIFY(preview.isNull());
    // Pending work is run before the widgets are searched, so that anything queued for deletion
    // has gone.
    processPending();
    for (QWidget* widget : QApplication::allWidgets())
        QVERIFY2(!widget->inherits("cumulet::TPrintForm"), "a report window outlived the program");
}

void TestMainWindow::leavingStopsOnTextThatIsNoNumber_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::newRow("statistics") << "Statistics1"
                                << "cumulet::TStatForm";
    QTest::newRow("print") << "Print1"
                           << "cumulet::TPrintSelectForm";
}

void TestMainWindow::leavingStopsOnTextThatIsNoNumber() {
    QFETCH(QString, command);
    QFETCH(QString, window);
    MainWindowFixture main;
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("1"), QStringLiteral("3"));
    main.start();
    main.focus(QStringLiteral("DBMemo1"));
    main.type(QStringLiteral("windy"));
    main.focus(QStringLiteral("DBEdit3"));
    main.type(QStringLiteral("1E"));
    // No callback is given: the window must not show at all.
    ModalCloser closer(window, {}, 300);
    main.action(command)->trigger();
    QVERIFY(!closer.showed());
    const QStringList shown = Dialogs::takeShownTexts();
    QCOMPARE(shown.size(), 1);
    // One message, quoting the text that could not be read.
    QVERIFY(shown.first().contains(QStringLiteral("'1E'")));
    // Nothing typed is lost: the box keeps its text and the record its other change.
    QVERIFY(main.find(QStringLiteral("DBEdit3"))->hasFocus());
    QCOMPARE(main.find<QLineEdit>(QStringLiteral("DBEdit3"))->text(), QStringLiteral("1E"));
    QCOMPARE(main.journal().State(), DataSetState::Edit);
    // The note typed before stays in the record being edited, not saved and not lost.
    QCOMPARE(main.journal().FieldByName(JournalField::Notering).EditText(),
             QStringLiteral("windy"));
}

void TestMainWindow::statisticsReselectsDay() {
    MainWindowFixture main;
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("4"), QStringLiteral("7"));
    TMainForm& form = main.start();
    // While the statistics window is up, CU is changed straight through the file, setting Temp1 to
    // 8.
    ModalCloser closer(QStringLiteral("cumulet::TStatForm"), [&](QWidget*) {
        // Meanwhile another program changes the day.
        main.folder.execJournal(QStringLiteral("UPDATE CU SET Temp1 = 8"));
    });
    test::named<QAction>(form, "Statistics1")->trigger();
    QVERIFY(closer.showed());
    // On return DBEdit2 shows the new 8, so the day was read again; the record is back in Edit
    // state with the details message.
    QCOMPARE(main.find<QLineEdit>(QStringLiteral("DBEdit2"))->text(), QStringLiteral("8"));
    QCOMPARE(main.journal().State(), DataSetState::Edit);
    QCOMPARE(main.status(), QStringLiteral("These are changeable values."));
}

// QTEST_MAIN supplies main, creates the application and runs every slot; the moc include is needed
// because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
