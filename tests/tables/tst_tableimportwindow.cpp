// File > Import table... driven as a person drives it: the file chosen, the preview read,
// a choice changed by the keyboard, the weather word given a type, Import pressed; and the
// window cancelled, which changes nothing.
#include "app/MainF.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/ModalCloser.h"
#include "tests/support/TestLanguage.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace cumulet;
using namespace cumulet::test;

namespace {

// Collects the text of every cell in one preview row, using an empty string where a cell holds no
// item, so a whole row can be checked with one QCOMPARE; the list always has as many entries as
// the preview has columns.
QStringList previewRow(QTableWidget* preview, int row) {
    QStringList cells;
    for (int column = 0; column < preview->columnCount(); ++column)
        cells << (preview->item(row, column) ? preview->item(row, column)->text() : QString());
    return cells;
}

} // namespace

// Each test starts the main window in a fresh fixture, queues the table's file name, triggers the
// import action, and lets a ModalCloser act inside the import window while it is shown modally.
class TableImportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void importsWhatThePreviewShows();
    void cancelChangesNothing();
    void keysReachTheirControls();

private:
    // Writes a semicolon-separated table with decimal commas and day-first dates into the
    // fixture's folder. The second line leaves Tmax empty and carries a weather word,
    // "Vulkanasche", that the test later types by hand. A failed open is not reported, and the
    // name is returned either way.
    QString writeTable(const MainWindowFixture& main) {
        const QString name = main.folder.filePath(QStringLiteral("station.csv"));
        QFile file(name);
        if (file.open(QIODevice::WriteOnly))
            file.write("Datum;Tmin;Tmax;Wetter\n12.03.2024;1,5;8,25;Regen\n"
                       "13.03.2024;-2;;Vulkanasche\n");
        return name;
    }
};

void TableImportWindowTest::importsWhatThePreviewShows() {
    MainWindowFixture main;
    TMainForm& form = main.start();
    // Queued before the action is triggered, so it is already waiting when the import asks for its
    // file.
    Dialogs::setNextFileName(writeTable(main));
    QStringList firstPreview;
    QStringList inFahrenheit;
    QString note;
    // The lambda runs while the modal window is open and only records values; they are checked
    // after trigger() returns, once the window has closed.
    ModalCloser closer(QStringLiteral("cumulet::TableImportDialog"), [&](QWidget* window) {
        auto* preview = window->findChild<QTableWidget*>(QStringLiteral("Preview"));
        firstPreview = previewRow(preview, 0);
        // The table's unit chosen by the keyboard: its temperatures are converted.
        auto* unit = window->findChild<QComboBox*>(QStringLiteral("Unit"));
        unit->setFocus();
        // Key_End selects the combo's last unit, which the preview treats as Fahrenheit: (1.5 −
        // 32) × 5/9 ≈ −16.9 and (8.25 − 32) × 5/9 ≈ −13.2, as the later comparison expects.
        QTest::keyClick(unit, Qt::Key_End);
        inFahrenheit = previewRow(preview, 0);
        note = window->findChild<QLabel*>(QStringLiteral("Problem"))->text();
        // Key_Home goes back to the first unit, so the import stores the temperatures as read, 1.5
        // and 8.25, and not the converted ones.
        QTest::keyClick(unit, Qt::Key_Home);
        // The word no type was guessed for is given one.
        auto* words = window->findChild<QTableWidget*>(QStringLiteral("Words"));
        for (int row = 0; row < words->rowCount(); ++row) {
            if (words->item(row, 0)->text() == QLatin1String("Vulkanasche"))
                qobject_cast<QComboBox*>(words->cellWidget(row, 2))->setCurrentIndex(11);
        }
        // Pressing Import closes the window, which lets the trigger() call below return.
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("ImportButton")),
                          Qt::LeftButton);
    });
    form.findChild<QAction*>(QStringLiteral("Importtable1"))->trigger();
    QVERIFY(closer.showed());
    QCOMPARE(closer.error(), QString());
    // In the preview the date appears month first, the weather word is translated, and the decimal
    // commas are shown as points; the three trailing cells are empty because the table has no more
    // columns.
    QCOMPARE(firstPreview, (QStringList{QStringLiteral("3/12/2024"), QStringLiteral("Rain"),
                                        QStringLiteral("1.5"), QStringLiteral("8.25"), QString(),
                                        QString(), QString()}));
    QCOMPARE(inFahrenheit, (QStringList{QStringLiteral("3/12/2024"), QStringLiteral("Rain"),
                                        QStringLiteral("-16.9"), QStringLiteral("-13.2"), QString(),
                                        QString(), QString()}));
    QVERIFY2(note.contains(QStringLiteral("converted to °C")), qPrintable(note));
    // Each row is date, type, the two temperatures, then two NULLs. "Regen" ends up as type 7, the
    // 13th's empty Tmax is stored as NULL, and −2 is stored as −2.0.
    QCOMPARE(main.folder.journalRows(),
             (QStringList{QStringLiteral("'2024-03-12'|7|1.5|8.25|NULL|NULL"),
                          QStringLiteral("'2024-03-13'|11|-2.0|NULL|NULL|NULL")}));
    QCOMPARE(main.status(), QStringLiteral("Read 2 lines: 2 days added, 0 replaced, 0 skipped."));
    // The import showed no message box texts.
    QCOMPARE(Dialogs::takeShownTexts(), QStringList());
    // The day shown is read again: the 12th now has its type.
    QCOMPARE(main.find<QComboBox>(QStringLiteral("DayCB"))->currentIndex(), 7);
}

void TableImportWindowTest::cancelChangesNothing() {
    MainWindowFixture main;
    TMainForm& form = main.start();
    Dialogs::setNextFileName(writeTable(main));
    ModalCloser closer(QStringLiteral("cumulet::TableImportDialog"),
                       [](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); });
    form.findChild<QAction*>(QStringLiteral("Importtable1"))->trigger();
    QVERIFY(closer.showed());
    QCOMPARE(main.folder.journalRows(), QStringList());
    QCOMPARE(Dialogs::takeShownTexts(), QStringList());
}

// In every language each caption's key is its own, and Alt with a label's key puts the focus in
// the control the label names.
void TableImportWindowTest::keysReachTheirControls() {
    MainWindowFixture main;
    TMainForm& form = main.start();
    Dialogs::setNextFileName(writeTable(main));
    QStringList faults;
    QString title;
    int reached = 0;
    ModalCloser closer(QStringLiteral("cumulet::TableImportDialog"), [&](QWidget* window) {
        // Kept so the title can be compared with the translated text after the window closes.
        title = window->windowTitle();
        // Keys reach the window that is active, as the keyboard's do.
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            faults << QStringLiteral("the window did not become active");
        // Maps each mnemonic key to the text that last took it, so a later caption with the same
        // key is reported together with the earlier one.
        QHash<QKeySequence, QString> keys;
        // Returns the Alt key of a caption, which is empty when the text marks no letter with &; a
        // key that is already in the map adds a fault naming both texts.
        const auto take = [&](const QString& text) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty())
                return key;
            if (keys.contains(key))
                faults << text + QStringLiteral(" shares its key with ") + keys.value(key);
            keys.insert(key, text);
            return key;
        };
        for (const QPushButton* button : window->findChildren<QPushButton*>())
            take(button->text());
        for (const QGroupBox* box : window->findChildren<QGroupBox*>())
            take(box->title());
        // Labels come last, so their keys are also checked against every button and group box
        // caption collected above.
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            const QKeySequence key = take(label->text());
            if (key.isEmpty())
                continue;
            // A label with a key but no buddy cannot move the focus, so it counts as a fault and
            // is not pressed.
            if (!label->buddy()) {
                faults << label->text() + QStringLiteral(" names no control");
                continue;
            }
            // Sends Alt with the label's key to the active window; the focus must then land
            // exactly on the label's buddy.
            QTest::keySequence(window, key);
            if (QApplication::focusWidget() == label->buddy())
                ++reached;
            else
                faults << label->text() + QStringLiteral(" does not reach its control");
        }
        // Escape closes the window so that trigger() returns.
        QTest::keyClick(window, Qt::Key_Escape);
    });
    form.findChild<QAction*>(QStringLiteral("Importtable1"))->trigger();
    QVERIFY(closer.showed());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // At least 11 labels must have moved the focus, so a window with fewer keyed labels fails even
    // when no keys collide.
    QVERIFY(reached >= 11);
    // Both the title and the menu caption are compared with translated() under their own contexts,
    // not with fixed English text.
    QCOMPARE(title, translated("TableImportDialog", "Import table"));
    QCOMPARE(form.findChild<QAction*>(QStringLiteral("Importtable1"))->text(),
             translated("TMainForm", "Import &table..."));
}

// QTEST_MAIN creates a QApplication here, which the main window and the dialog need.
QTEST_MAIN(TableImportWindowTest)
#include "tst_tableimportwindow.moc"
