// The print range dialog driven with keys, and the print command from the dialog to the
// preview and back, over a stand-in for the main window.
#include "core/Clock.h"
#include "core/Errors.h"
#include "core/JournalFields.h"
#include "core/JournalStore.h"
#include "report/PrintF.h"
#include "report/PrintMenuItem.h"
#include "report/PrintSelectF.h"
#include "tests/support/FontSize.h"
#include "tests/support/ModalCloser.h"
#include "tests/support/Named.h"
#include "tests/support/TestSupport.h"
#include "ui/DatePicker.h"
#include "ui/MainWindowServices.h"

#include <QApplication>
#include <QDateEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace cumulet;
using namespace cumulet::test;

namespace {

// The part of the main window the print command uses, with one button to show whether the
// window still takes input.
class FakeMainWindow : public MainWindowServices {
public:
    // Shows a plain widget carrying one Probe button whose clicks are counted. The preview test
    // clicks it while the preview is open, to tell whether the main window still takes input.
    FakeMainWindow(const JournalLocation& location, QString unit)
        : m_unit(std::move(unit))
        , m_store(location) {
        widget.resize(478, 295);
        probe = new QPushButton(QStringLiteral("Probe"), &widget);
        QObject::connect(probe, &QPushButton::clicked, [this] { ++probeClicks; });
        widget.show();
    }

    // The store is built from the test folder's location, so the report command reads the same
    // journal the test filled.
    JournalStore& store() override { return m_store; }
    QWidget* mainWidget() override { return &widget; }
    // Printing imports nothing.
    std::unique_ptr<ImportBackupPrompt> importBackup(const QString&) override { return nullptr; }
    void setStatusText(const QString&) override {}
    // Answers from Clock, so the day the tests set in init is what the command sees as selected.
    QDate selectedDay() const override { return Clock::today(); }
    void setSelectedDay(QDate) override {}
    void selectDay() override {}
    void previousDay() override {}
    void nextDay() override {}
    QDate currentRecordDate() const override { return Clock::today(); }
    void showSequence() override {}
    QString unitText() const override { return m_unit; }

    // Public so the tests can reach the window and its probe directly.
    QWidget widget;
    QPushButton* probe = nullptr;
    // Raised only by the probe's clicked signal. A count of 1 after one synthetic click shows the
    // click went through.
    int probeClicks = 0;

private:
    QString m_unit;
    JournalStore m_store;
};

// QApplication::allWidgets also lists hidden widgets, so a print dialog, report window or preview
// that was only hidden, and not deleted, still counts. cleanup requires 0 after every test.
int windowsLeft() {
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (qobject_cast<TPrintSelectForm*>(widget) || qobject_cast<TPrintForm*>(widget) ||
            qobject_cast<QPrintPreviewDialog*>(widget))
            ++count;
    }
    return count;
}

// The focused control once the dialog has shown and taken the focus.
QWidget* focusedIn(TPrintSelectForm* dialog) {
    // A dialog that never takes the focus gets the keys itself, and the test then fails on
    // what they did not do.
    (void)QTest::qWaitFor([dialog] {
        // The four controls the dialog can give the focus to. The wait gives up after QTest's
        // default timeout, and its result is ignored on purpose, as the comment above explains.
        return test::named<DatePicker>(*dialog, "FDatum")->hasFocus() ||
               test::named<DatePicker>(*dialog, "TDatum")->hasFocus() ||
               test::named<QPushButton>(*dialog, "BitBtn1")->hasFocus() ||
               test::named<QPushButton>(*dialog, "BitBtn2")->hasFocus();
    });
    // Falls back to the dialog when the application has no focus widget at all, so the keys still
    // reach a widget.
    QWidget* widget = QApplication::focusWidget();
    return widget ? widget : dialog;
}

// Returns the first top-level TPrintForm found, or null once the report window has gone.
TPrintForm* reportWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<TPrintForm*>(widget))
            return form;
    }
    return nullptr;
}

// What the preview showed, read while it was open.
struct Shown {
    // Every field starts at a value a passing test rejects: modal, another modal window, -1 pages.
    // If the preview closer never runs, the checks on them fail instead of passing by default.
    bool modal = true;
    bool otherModalWindow = true;
    int previewPages = -1;
    int reportPages = -1;
    bool tableOpen = false;
    int probeClicks = -1;
    std::vector<ReportRow> rows;
    ReportTexts texts;
};

// Gives each day values derived from its day of month. The 3rd gets type 3, temperatures "3",
// "3.5" and "-3" and note "Note of 2024-03-03". The 13th gets type 0, because of % 13.
void fillDays(const JournalFolder& folder, QDate first, QDate last) {
    for (QDate day = first; day <= last; day = day.addDays(1))
        addDay(folder, day, QString::number(day.day() % 13), QString::number(day.day()),
               QStringLiteral("%1.5").arg(day.day()), QStringLiteral("-%1").arg(day.day()),
               QStringLiteral("Note of %1").arg(day.toString(Qt::ISODate)));
}

} // namespace

// Drives the print command over FakeMainWindow. ModalCloser objects answer the range dialog and
// read the preview while the command's event loop runs.
class TestPrintWindows : public QObject {
    Q_OBJECT

private:
    // Runs the command: the dialog answered by the given action, the preview read and closed.
    Shown runCommand(FakeMainWindow& main, std::function<void(TPrintSelectForm*)> answer,
                     bool* previewShowed = nullptr) {
        // Filled by the preview closer's lambda, which holds it by reference. It is only complete
        // if the preview showed.
        Shown shown;
        // The dialog is found by its class name. The test's answer then works on it as a
        // TPrintSelectForm.
        ModalCloser dialog(QStringLiteral("cumulet::TPrintSelectForm"),
                           [answer](QWidget* w) { answer(static_cast<TPrintSelectForm*>(w)); });
        // Everything a test checks about the preview is read here, while the preview is still
        // open, because both the preview and the report window are gone once the command ends.
        ModalCloser preview(QStringLiteral("QPrintPreviewDialog"), [&](QWidget* w) {
            auto* previewDialog = static_cast<QPrintPreviewDialog*>(w);
            // Counts as modal either by the modal flag or by any window modality other than
            // NonModal.
            shown.modal =
                previewDialog->isModal() || previewDialog->windowModality() != Qt::NonModal;
            // Even if the preview itself is not modal, another modal window, such as a leftover
            // dialog, would block the main window.
            shown.otherModalWindow = QApplication::activeModalWidget() != nullptr;
            if (auto* pages = previewDialog->findChild<QPrintPreviewWidget*>())
                shown.previewPages = pages->pageCount();
            // The main window still takes a click while the preview is open.
            QTest::mouseClick(main.probe, Qt::LeftButton);
            shown.probeClicks = main.probeClicks;
            if (TPrintForm* form = reportWindow()) {
                shown.tableOpen = form->isOpen();
                // pages() can be null. In that case reportPages, rows and texts keep their
                // defaults.
                if (const ReportLayout* layout = form->QuickRep1.pages()) {
                    shown.reportPages = layout->pageCount();
                    shown.rows = layout->rows();
                    shown.texts = layout->texts();
                }
            }
        });
        // The preview is read and closed by the closer while the event loop runs; the report
        // window then goes by itself.
        if (runPrintMenuItem(main))
            [&] { QTRY_VERIFY(!reportWindow() && windowsLeft() == 0); }();
        // Reported as false when the dialog was cancelled and no preview opened.
        if (previewShowed)
            *previewShowed = preview.showed();
        // QVERIFY returns from the function it is in, with no value. Wrapping it in a lambda lets
        // a failure be recorded while runCommand still returns its Shown.
        [&] { QVERIFY(dialog.showed()); }();
        return shown;
    }

private slots:
    // A fixed font size keeps the dialog's size stable, and a fixed today makes the default range
    // known: 2024-03-03 to 2024-03-10.
    void init() {
        test::setDesktopPointSize(8);
        Clock::setToday(QDate(2024, 3, 10));
    }
    // A null date clears the fixed today for later tests. The window count catches any dialog,
    // report or preview a test left alive.
    void cleanup() {
        Clock::setToday(QDate());
        QCOMPARE(windowsLeft(), 0);
    }

    // The last day defaults to today and the first to seven days before it: 10 March gives 3
    // March.
    void dialogDefaults() {
        TPrintSelectForm dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select print range"));
        QCOMPARE(dialog.size(), QSize(289, 77));
        QCOMPARE(test::named<DatePicker>(dialog, "TDatum")->date(), QDate(2024, 3, 10));
        QCOMPARE(test::named<DatePicker>(dialog, "FDatum")->date(), QDate(2024, 3, 3));
        QTRY_VERIFY(test::named<DatePicker>(dialog, "FDatum")->hasFocus());
        QVERIFY(test::named<QPushButton>(dialog, "BitBtn1")->isDefault());
        QCOMPARE(test::named<QPushButton>(dialog, "BitBtn1")->text(), QStringLiteral("OK"));
        QCOMPARE(test::named<QPushButton>(dialog, "BitBtn2")->text(), QStringLiteral("Cancel"));

        // Nothing is kept between two showings: the defaults are chosen afresh.
        test::named<DatePicker>(dialog, "FDatum")->setDate(QDate(2020, 1, 1));
        // Shown again with a new today to prove nothing is kept. 3 January gives 27 December of
        // the year before, so the default crosses a year boundary.
        dialog.hide();
        Clock::setToday(QDate(2024, 1, 3));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(test::named<DatePicker>(dialog, "TDatum")->date(), QDate(2024, 1, 3));
        QCOMPARE(test::named<DatePicker>(dialog, "FDatum")->date(), QDate(2023, 12, 27));
    }

    // Enter walks from the first date to the second and on to OK; only Enter on OK confirms.
    void enterWalksToOk() {
        TPrintSelectForm dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_VERIFY(test::named<DatePicker>(dialog, "FDatum")->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(test::named<DatePicker>(dialog, "TDatum")->hasFocus());
        QVERIFY(dialog.isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QVERIFY(test::named<QPushButton>(dialog, "BitBtn1")->hasFocus());
        QVERIFY(dialog.isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // Shift+Return moves the focus back from the last date to the first, and the dialog stays
    // open.
    void shiftEnterWalksBack() {
        TPrintSelectForm dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        test::named<DatePicker>(dialog, "TDatum")->setFocus();
        QTRY_VERIFY(test::named<DatePicker>(dialog, "TDatum")->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
        QVERIFY(test::named<DatePicker>(dialog, "FDatum")->hasFocus());
        QVERIFY(dialog.isVisible());
    }

    // Covers four ways to cancel: Escape on the focused control, a click on Cancel, Return on a
    // focused Cancel, and the window's close.
    void cancelling_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Cancel clicked") << "click";
        QTest::newRow("Enter on Cancel") << "enter";
        QTest::newRow("close box") << "close";
    }

    // Cancelling ends the command without a report and leaves no window behind.
    void cancelling() {
        QFETCH(QString, how);
        const JournalFolder folder;
        fillDays(folder, QDate(2024, 3, 1), QDate(2024, 3, 12));
        FakeMainWindow main(folder.location(), QStringLiteral("°C"));
        // Starts at true so that only the closer's report of no preview can make the check below
        // pass.
        bool previewShowed = true;
        runCommand(
            main,
            [how](TPrintSelectForm* dialog) {
                if (how == QStringLiteral("escape")) {
                    // Escape goes to the control that has the focus, as it would from a user, not
                    // to the dialog itself.
                    QTest::keyClick(focusedIn(dialog), Qt::Key_Escape);
                } else if (how == QStringLiteral("click")) {
                    QTest::mouseClick(test::named<QPushButton>(*dialog, "BitBtn2"), Qt::LeftButton);
                } else if (how == QStringLiteral("enter")) {
                    test::named<QPushButton>(*dialog, "BitBtn2")->setFocus();
                    QTest::keyClick(test::named<QPushButton>(*dialog, "BitBtn2"), Qt::Key_Return);
                } else {
                    dialog->close();
                }
            },
            &previewShowed);
        QVERIFY(!previewShowed);
        QCOMPARE(windowsLeft(), 0);
    }

    void report_data() {
        QTest::addColumn<QString>("unit");
        QTest::newRow("Celsius") << "°C";
        QTest::newRow("Fahrenheit") << "°F";
    }

    // Enter, Enter, Enter takes the defaults: the last eight days, oldest first, in a preview
    // that leaves the main window working.
    void report() {
        QFETCH(QString, unit);
        // The "C" settings make row dates print as ISO text, which the expected list below is
        // written in.
        const ScopedRegionalSettings regional(QStringLiteral("C"));
        const JournalFolder folder;
        // The journal has days both before and after the default range, so the check on rows shows
        // that the range cuts at both ends.
        fillDays(folder, QDate(2024, 2, 1), QDate(2024, 3, 12));
        FakeMainWindow main(folder.location(), unit);
        bool previewShowed = false;
        const Shown shown = runCommand(
            main,
            [](TPrintSelectForm* dialog) {
                // First date to second date, second date to OK, and Return on OK accepts the
                // dialog with the default range.
                for (int i = 0; i < 3; ++i)
                    QTest::keyClick(focusedIn(dialog), Qt::Key_Return);
            },
            &previewShowed);
        QVERIFY(previewShowed);
        QVERIFY(!shown.modal);
        QVERIFY(!shown.otherModalWindow);
        // A count of 1 shows the probe click reached the main window while the preview was open.
        QCOMPARE(shown.probeClicks, 1);
        QVERIFY(shown.tableOpen);
        QCOMPARE(shown.reportPages, 1);
        // The preview must render every page the layout has. With 8 rows that is one page.
        QCOMPARE(shown.previewPages, shown.reportPages);

        QStringList days;
        for (const ReportRow& row : shown.rows)
            days << row.date;
        // Eight rows, because the range 3 to 10 March includes both ends, oldest first.
        QCOMPARE(days, QStringList({QStringLiteral("2024-03-03"), QStringLiteral("2024-03-04"),
                                    QStringLiteral("2024-03-05"), QStringLiteral("2024-03-06"),
                                    QStringLiteral("2024-03-07"), QStringLiteral("2024-03-08"),
                                    QStringLiteral("2024-03-09"), QStringLiteral("2024-03-10")}));
        QCOMPARE(shown.rows[0].type, QStringLiteral("Mostly sunny")); // type 3 on the 3rd
        QCOMPARE(shown.rows[0].temp2, QStringLiteral("3.5"));
        for (const QString& shownUnit : shown.texts.units)
            QCOMPARE(shownUnit, unit);
        QCOMPARE(shown.texts.today, QStringLiteral("2024-03-10"));
        QCOMPARE(windowsLeft(), 0);
    }

    // Each locale gets its own short or padded forms. de_DE also accepts an ISO date, and hu_HU
    // accepts a form without spaces or a trailing dot.
    void typedRangeIsReported_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("fromTyped");
        QTest::addColumn<QString>("toTyped");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");

        const QDate first(2024, 2, 27);
        const QDate last(2024, 3, 1);
        QTest::newRow("en_US, Enter") << "en_US"
                                      << "2/27/2024"
                                      << "03/01/2024"
                                      << "enter" << first << last;
        QTest::newRow("de_DE, OK clicked") << "de_DE"
                                           << "27.2.2024"
                                           << "2024-03-01"
                                           << "click" << first << last;
        QTest::newRow("hu_HU, Enter") << "hu_HU"
                                      << "2024. 02. 27."
                                      << "2024.3.1"
                                      << "enter" << first << last;
        // A text that is no date leaves the day as it was: the 3rd, a week before today.
        QTest::newRow("de_DE, 30 February") << "de_DE"
                                            << "30.02.2024"
                                            << "12.3.2024"
                                            << "enter" << QDate(2024, 3, 3) << QDate(2024, 3, 12);
    }

    // Both dates typed whole, key by key to whichever control has the focus: the report holds
    // the days typed.
    void typedRangeIsReported() {
        // The test data supplies the locale, the two typed texts, how OK is confirmed, and the
        // dates the pickers must end up holding.
        QFETCH(QString, locale);
        QFETCH(QString, fromTyped);
        QFETCH(QString, toTyped);
        QFETCH(QString, confirm);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        const ScopedRegionalSettings regional(locale);
        const JournalFolder folder;
        fillDays(folder, QDate(2024, 2, 1), QDate(2024, 3, 12));
        FakeMainWindow main(folder.location(), QStringLiteral("°C"));
        QDate typedFrom;
        QDate typedTo;
        const Shown shown = runCommand(main, [&](TPrintSelectForm* dialog) {
            // Each character goes as a separate key click to whichever widget has the focus at
            // that moment. If the focus moved to the wrong control, the text lands there and the
            // check on the dates fails.
            auto type = [](const QString& text) {
                for (const QChar key : text)
                    QTest::keyClicks(QApplication::focusWidget(), QString(key));
            };
            // Waits until the dialog has given a control the focus, so the first characters are
            // not lost.
            focusedIn(dialog);
            type(fromTyped);
            // Return moves the focus from the first date to the second.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            type(toTyped);
            if (confirm == QStringLiteral("click")) {
                QTest::mouseClick(test::named<QPushButton>(*dialog, "BitBtn1"), Qt::LeftButton);
            } else {
                // The first Return moves the focus to OK. The second one confirms.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            // The pickers are read right after confirming, while the answering lambda still runs
            // and the dialog still exists.
            typedFrom = test::named<DatePicker>(*dialog, "FDatum")->date();
            typedTo = test::named<DatePicker>(*dialog, "TDatum")->date();
        });
        QCOMPARE(typedFrom, from);
        QCOMPARE(typedTo, to);
        QStringList days;
        for (const ReportRow& row : shown.rows)
            days << row.date;
        QStringList expected;
        // Expected dates are formatted by the current regional settings, so they match the
        // report's own date text in the same locale.
        for (QDate day = from; day <= to; day = day.addDays(1))
            expected << RegionalSettings::current().DateText(day);
        QCOMPARE(days, expected);
    }

    // The preview shows as many pages as the report has.
    void longReportInThePreview() {
        const ScopedRegionalSettings regional(QStringLiteral("C"));
        const JournalFolder folder;
        // 2023 is not a leap year, so the report holds 365 rows.
        fillDays(folder, QDate(2023, 1, 1), QDate(2023, 12, 31));
        FakeMainWindow main(folder.location(), QStringLiteral("°C"));
        const Shown shown = runCommand(main, [](TPrintSelectForm* dialog) {
            test::named<DatePicker>(*dialog, "FDatum")->setDate(QDate(2023, 1, 1));
            test::named<DatePicker>(*dialog, "TDatum")->setDate(QDate(2023, 12, 31));
            QTest::mouseClick(test::named<QPushButton>(*dialog, "BitBtn1"), Qt::LeftButton);
        });
        QCOMPARE(shown.rows.size(), std::size_t(365));
        // 30 rows on page 1, then 32 a page.
        QCOMPARE(shown.reportPages, 12);
        QCOMPARE(shown.previewPages, 12);
    }

    // What the main window posted just before the command is in the report: the report
    // reads the database through its own connection.
    void postedValueInTheReport() {
        const ScopedRegionalSettings regional(QStringLiteral("C"));
        const JournalFolder folder;
        fillDays(folder, QDate(2024, 3, 1), QDate(2024, 3, 12));
        FakeMainWindow main(folder.location(), QStringLiteral("°C"));
        // The change goes through the main window's own store: open, find 5 March by date, edit
        // Temp2, post, refresh. Only then does the command run.
        Table& journal = main.store().journal();
        journal.Open();
        QVERIFY(journal.Locate(JournalField::Datum, QStringLiteral("2024-03-05"),
                               LocateOption::Partial));
        journal.Edit();
        journal.FieldByName(JournalField::Temp2).setEditText(QStringLiteral("21.75"));
        journal.Post();
        journal.Refresh();

        const Shown shown = runCommand(main, [](TPrintSelectForm* dialog) {
            test::named<DatePicker>(*dialog, "FDatum")->setDate(QDate(2024, 3, 5));
            test::named<DatePicker>(*dialog, "TDatum")->setDate(QDate(2024, 3, 5));
            QTest::mouseClick(test::named<QPushButton>(*dialog, "BitBtn1"), Qt::LeftButton);
        });
        QCOMPARE(shown.rows.size(), std::size_t(1));
        QCOMPARE(shown.rows[0].temp2, QStringLiteral("21.75"));
        // Closed at the end so the main window's connection does not outlive the test's folder.
        journal.Close();
    }

    // A first day after the last day selects nothing. The report still makes one page, and the
    // preview shows it.
    void emptyRangeShowsOnePage() {
        const JournalFolder folder;
        fillDays(folder, QDate(2024, 3, 1), QDate(2024, 3, 12));
        FakeMainWindow main(folder.location(), QStringLiteral("°F"));
        const Shown shown = runCommand(main, [](TPrintSelectForm* dialog) {
            test::named<DatePicker>(*dialog, "FDatum")->setDate(QDate(2024, 3, 9));
            test::named<DatePicker>(*dialog, "TDatum")->setDate(QDate(2024, 3, 8));
            QTest::mouseClick(test::named<QPushButton>(*dialog, "BitBtn1"), Qt::LeftButton);
        });
        QVERIFY(shown.rows.empty());
        QCOMPARE(shown.reportPages, 1);
        QCOMPARE(shown.previewPages, 1);
    }

    // The command returns with the preview open: no event loop of its own waits inside it.
    // Closing the preview raises AfterPreview once, and the report window then goes.
    void commandReturnsWithThePreviewOpen() {
        // Does not use runCommand. The command's return value is checked while the preview is
        // still open.
        const JournalFolder folder;
        fillDays(folder, QDate(2024, 3, 1), QDate(2024, 3, 12));
        FakeMainWindow main(folder.location(), QStringLiteral("°C"));
        ModalCloser dialog(QStringLiteral("cumulet::TPrintSelectForm"), [](QWidget* shown) {
            QTest::mouseClick(
                test::named<QPushButton>(*static_cast<TPrintSelectForm*>(shown), "BitBtn1"),
                Qt::LeftButton);
        });
        // A QPointer becomes null when the report window is deleted, which is how its going is
        // seen below.
        const QPointer<TPrintForm> report(runPrintMenuItem(main));
        QVERIFY(dialog.showed());
        QVERIFY(report);
        // The report keeps the dialog it opened, so a second Preview can be compared against it.
        QPrintPreviewDialog* preview = report->QuickRep1.previewDialog();
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        // The days of the range the dialog proposes: the week up to today.
        QCOMPARE(report->QuickRep1.pages()->rows().size(), std::size_t(8));
        // A second preview of the same report only brings the open one forward.
        report->Preview();
        QCOMPARE(report->QuickRep1.previewDialog(), preview);
        // The spy is connected before the close, so it counts every AfterPreview raised from then
        // on.
        QSignalSpy closed(&report->QuickRep1, &ReportPreview::AfterPreview);
        preview->close();
        // Deletion happens later, through the event loop, so the test polls until the pointer is
        // null.
        QTRY_VERIFY(report.isNull());
        QCOMPARE(closed.size(), 1);
        QCOMPARE(windowsLeft(), 0);
    }

    // A journal that cannot be opened stops the command with the engine's error, before any
    // preview, and leaves no window behind.
    void journalMissing() {
        // The folder is built with false. The comment above gives this case as a journal that
        // cannot be opened.
        const JournalFolder folder(false);
        FakeMainWindow main(folder.location(), QStringLiteral("°C"));
        bool previewShowed = true;
        // The exception leaves runCommand before its own checks, so whether the dialog showed is
        // not tested here, only that no window stays.
        QVERIFY_THROWS_EXCEPTION(
            DatabaseError, runCommand(
                               main,
                               [](TPrintSelectForm* dialog) {
                                   QTest::mouseClick(test::named<QPushButton>(*dialog, "BitBtn1"),
                                                     Qt::LeftButton);
                               },
                               &previewShowed));
        QCOMPARE(windowsLeft(), 0);
    }
};

// QTEST_MAIN sets up a QApplication here, which the shown dialogs, previews and focus checks need.
QTEST_MAIN(TestPrintWindows)
#include "tst_printwindows.moc"
