// The Import/Export panel driven through its widgets on the offscreen platform, over a
// small stand-in for the main window.
#include "backup/BackupCatalogue.h"
#include "backup/BackupPrompts.h"
#include "core/JournalFields.h"
#include "core/JournalStore.h"
#include "core/Lookups.h"
#include "core/Table.h"
#include "exchange/ExchangeFile.h"
#include "exchange/ImportDialogs.h"
#include "exchange/ImportPanel.h"
#include "exchange/LinePreview.h"
#include "exchange/ProgressFeedback.h"
#include "tests/support/FontSize.h"
#include "tests/support/TestSupport.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowServices.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <optional>

using namespace cumulet;
using namespace cumulet::test;

// Registers std::optional<int> with the meta-type system so that addColumn and QFETCH can carry
// the date-order choice, where an empty optional stands for Cancel.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// The status text expected while the export direction is chosen, including right after the panel
// opens.
const QString exportGuidance =
    QStringLiteral("Use export data to create a textfile of your weather data.");
// The status text expected once the Import radio button is chosen.
const QString importGuidance =
    QStringLiteral("Use import data to restore your weather data from a textfile.");

// What the panel needs of the main window: the store, the status bar's first panel and the
// day selection, which here looks the picker's day up as the day view does.
class FakeMainWindow : public MainWindowServices {
public:
    // Gives the panel a host window and the journal store it reads and writes; the store opens the
    // journal folder's files at construction, so the panel sees the days that init() added.
    explicit FakeMainWindow(const JournalLocation& location)
        : journal(location) {
        // 478 by 295 leaves room for the panel's fixed place of (8, 8, 465, 265) checked in
        // controlsByNameAndPlace.
        window.resize(478, 295);
        journal.open();
    }
    JournalStore& store() override { return journal; }
    QWidget* mainWidget() override { return &window; }
    // The backup prompt is parented to the host window, writes into the journal's own folder and
    // is given the imported file's name, which is how the backup's reason reads "Before importing
    // in.txt" in importIsWholeOrNothing.
    std::unique_ptr<ImportBackupPrompt> importBackup(const QString& importedFile) override {
        return std::make_unique<BackupPrompts::ImportBackup>(&window, journal.location().folder(),
                                                             importedFile);
    }
    // Status text is only recorded, so tests compare m_main->status with the expected sentence.
    void setStatusText(const QString& text) override { status = text; }
    QDate selectedDay() const override { return day; }
    void setSelectedDay(QDate newDay) override { day = newDay; }
    // Counts each call, so closingShowsTheImportedDay can see that closing selects the day exactly
    // once; a day the table cannot locate gets a new record by Insert, as the day view does.
    void selectDay() override {
        ++daySelections;
        if (!Lookups::locateDay(journal.journal(), day))
            journal.journal().Insert();
    }
    void previousDay() override {}
    void nextDay() override {}
    // The current record's date is the selected day here, with no separate record cursor.
    QDate currentRecordDate() const override { return day; }
    void showSequence() override {}
    // A fixed unit text, so nothing the panel shows depends on the stored unit setting.
    QString unitText() const override { return QStringLiteral("\u00b0C"); }

    // Declared before journal, so it is built first; the panel is a child of this widget.
    QWidget window;
    JournalStore journal;
    QString status;
    // 2 March 2004 is one of the two days init() stores, so selectDay() locates it and inserts
    // nothing.
    QDate day{2004, 3, 2};
    // Raised only by selectDay(); compared before and after a close.
    int daySelections = 0;
};

// An unreadable or missing file gives empty bytes, so a comparison with the bytes taken earlier
// still fails rather than crashing.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE inside this helper return from the helper only; the failure is recorded and
// the calling test keeps running.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A record line in code page 1252 (Latin-1 for the letters used here).
QByteArray recordLine(const char* date, const char* type, const char* temp1, const QString& note) {
    // The widths passed add up to 6 + 20 + 4 + 60 + 1500 = 1590, the length of one record line
    // that previewIsFixedPitchWithoutWrapping checks in the preview.
    const QString line =
        QStringLiteral("WDATA ") + ExchangeFile::PadRight(QLatin1String(date), 20) +
        ExchangeFile::PadRight(QLatin1String(type), 4) +
        ExchangeFile::PadRight(QLatin1String(temp1), 60) + ExchangeFile::PadRight(note, 1500);
    // Latin-1 bytes give one byte per character, so the letters with diaeresis and ring in
    // importThenExportWritesTheImportedLines round-trip byte for byte.
    return line.toLatin1();
}

} // namespace

class ImportPanelTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controlsByNameAndPlace_data();
    void controlsByNameAndPlace();
    void previewIsFixedPitchWithoutWrapping();
    void openingShowsExportLinesAndResets();
    void directionFollowsTheRadioButtons();
    void browseSetsOrKeepsTheName();
    void exportWritesThePreview();
    void exportFailureNamesTheFile_data();
    void exportFailureNamesTheFile();
    void noInTheConfirmationChangesNothing();
    void exportNeverWritesOverTheJournal_data();
    void exportNeverWritesOverTheJournal();
    void exportAsksBeforeShorteningValues_data();
    void exportAsksBeforeShorteningValues();
    void importThenExportWritesTheImportedLines();
    void importOfMissingFile();
    void unitThatCannotBeStored();
    void closingShowsTheImportedDay();
    void importKeepsOneRecordPerDayUnderTheListFilter();
    void progressShowsOnlyForLongWork();
    void reportInStatusAndSkippedLinesInBox();
    void datesOfTwoOrdersAreAskedFor_data();
    void datesOfTwoOrdersAreAskedFor();
    void notAnExchangeFileStoresNothing();
    void refusedFilesSayWhy_data();
    void refusedFilesSayWhy();
    void commaFileUnderAPoint();
    void failedBackupImportsNothing();
    void importIsWholeOrNothing_data();
    void importIsWholeOrNothing();

private:
    // Looks the button up by object name among the panel's children; a null result makes click()
    // fail its check rather than crash.
    QPushButton* button(const char* name) {
        return m_panel->findChild<QPushButton*>(QLatin1String(name));
    }
    // Opens the panel the way the menu action's slot does and checks that it shows.
    void openPanel() {
        m_panel->Importdata1Click();
        QVERIFY(m_panel->isVisible());
    }
    // Ctrl+A then Delete empties whatever default name the panel filled in, so only the typed name
    // remains; the final comparison proves the keystrokes reached the edit.
    void typeFileName(const QString& name) {
        auto* edit = m_panel->findChild<QLineEdit*>(QStringLiteral("Edit2"));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, name);
        QCOMPARE(edit->text(), name);
    }
    // Clicking only a visible, existing widget at its centre mirrors what a user could press.
    void click(QWidget* widget) {
        QVERIFY(widget && widget->isVisible());
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // The preview's plain text joins its lines with '\n', which several tests split or count.
    QString previewText() const {
        return m_panel->findChild<LinePreview*>(QStringLiteral("RichEdit1"))->toPlainText();
    }

    // Held in optionals so that init() builds and cleanup() destroys them afresh for every test
    // function, in a set order.
    std::optional<ScopedRegionalSettings> m_regional;
    std::optional<JournalFolder> m_folder;
    std::optional<FakeMainWindow> m_main;
    // Owned by the host window as its child widget, so cleanup() only forgets the pointer.
    ImportPanel* m_panel = nullptr;
};

// Each test starts from the same journal: 1 and 2 March 2004, unit 0, en_US dates and numbers, an
// 8-point desktop font and a shown, exposed host window.
void ImportPanelTest::init() {
    // The preview's font size of 8 in previewIsFixedPitchWithoutWrapping and the pixel geometries
    // of the controls depend on this size.
    test::setDesktopPointSize(8);
    m_regional.emplace(QStringLiteral("en_US"));
    m_folder.emplace();
    addDay(*m_folder, QDate(2004, 3, 1), QStringLiteral("1"), QStringLiteral("-2.5"), {}, {},
           QStringLiteral("Frost"));
    addDay(*m_folder, QDate(2004, 3, 2), QStringLiteral("4"), QStringLiteral("12.5"),
           QStringLiteral("18"), {}, QStringLiteral("Windy"));
    // Settings row with key 1 and unit 0; importIsWholeOrNothing relies on the unit being 0 before
    // each import.
    m_folder->execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 0)"));
    m_main.emplace(m_folder->location());
    m_panel = new ImportPanel(*m_main, &m_main->window);
    m_main->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_main->window));
    // Message boxes are recorded instead of shown, so a test can queue answers and read the texts;
    // draining the list here means each test sees only its own boxes.
    Dialogs::setRecordOnly(true);
    Dialogs::takeShownTexts();
}

// Destroys in the reverse order of init(): the window and its panel first, then the journal
// folder, and the regional settings last.
void ImportPanelTest::cleanup() {
    Dialogs::setRecordOnly(false);
    Dialogs::takeShownTexts();
    m_panel = nullptr;
    m_main.reset();
    m_folder.reset();
    m_regional.reset();
}

// Each row names one control with its expected class, geometry inside the panel and shown text;
// controls without text expect an empty string.
void ImportPanelTest::controlsByNameAndPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::newRow("caption") << u"Panel5"_qs << u"QLabel"_qs << QRect(0, 0, 465, 22)
                             << u" Import/Export data"_qs;
    QTest::newRow("preview") << u"RichEdit1"_qs << u"cumulet::LinePreview"_qs
                             << QRect(8, 32, 369, 193) << QString();
    QTest::newRow("import") << u"rbImport"_qs << u"QRadioButton"_qs << QRect(384, 40, 74, 17)
                            << u"Import"_qs;
    QTest::newRow("export") << u"rbExport"_qs << u"QRadioButton"_qs << QRect(384, 64, 74, 17)
                            << u"Export"_qs;
    QTest::newRow("action") << u"BitBtn4"_qs << u"QPushButton"_qs << QRect(384, 196, 75, 25)
                            << u"Export"_qs;
    QTest::newRow("close") << u"Button3"_qs << u"QPushButton"_qs << QRect(384, 228, 75, 25)
                           << u"Close"_qs;
    QTest::newRow("file name") << u"Edit2"_qs << u"QLineEdit"_qs << QRect(8, 232, 345, 21)
                               << QString();
    QTest::newRow("browse") << u"SpeedButton1"_qs << u"QToolButton"_qs << QRect(356, 232, 23, 22)
                            << u"..."_qs;
}

void ImportPanelTest::controlsByNameAndPlace() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    // The panel has a fixed object name and place under the host window, and stays hidden until it
    // is opened.
    QCOMPARE(m_panel->objectName(), u"importPanel"_qs);
    QCOMPARE(m_panel->parentWidget(), &m_main->window);
    QCOMPARE(m_panel->geometry(), QRect(8, 8, 465, 265));
    QVERIFY(!m_panel->isVisible());
    QWidget* control = m_panel->findChild<QWidget*>(name);
    QVERIFY(control);
    // inherits() compares meta-object class names, so the preview row needs the namespaced name
    // cumulet::LinePreview.
    QVERIFY(control->inherits(className.toLatin1().constData()));
    QCOMPARE(control->parentWidget(), m_panel);
    QCOMPARE(control->geometry(), place);
    QString shown;
    // Only labels and buttons carry a text; any other control leaves shown empty, matching its
    // empty expected text.
    if (auto* label = qobject_cast<QLabel*>(control))
        shown = label->text();
    else if (auto* buttonControl = qobject_cast<QAbstractButton*>(control))
        shown = buttonControl->text();
    QCOMPARE(shown, text);
}

void ImportPanelTest::previewIsFixedPitchWithoutWrapping() {
    openPanel();
    auto* preview = m_panel->findChild<LinePreview*>(QStringLiteral("RichEdit1"));
    // Both scroll bars always show, so long lines scroll sideways instead of wrapping.
    QCOMPARE(preview->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(preview->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(preview->font().family(), u"Courier New"_qs);
    QCOMPARE(preview->font().pointSize(), 8);
    QVERIFY(preview->font().fixedPitch());
    QCOMPARE(preview->font().styleHint(), QFont::TypeWriter);
    // One file line is one preview line, 1590 characters wide.
    QCOMPARE(preview->lineCount(), 3);
    QCOMPARE(preview->text().line(2).size(), 1590);
    // The horizontal range exceeds the width of 1500 'M's, which only holds if each line is laid
    // out unwrapped.
    QVERIFY(preview->horizontalScrollBar()->maximum() >
            1500 * preview->fontMetrics().horizontalAdvance(QLatin1Char('M')));
    // What is painted is the start of the lines: the setup line's text shows.
    const QImage image = preview->viewport()->grab().toImage();
    bool inked = false;
    for (int x = 0; x < 40 && !inked; ++x) {
        for (int y = 0; y < preview->fontMetrics().lineSpacing() + 2 && !inked; ++y)
            inked = image.pixelColor(x, y) != image.pixelColor(0, image.height() - 1);
    }
    QVERIFY(inked);
    // The action button's font is bold.
    QVERIFY(button("BitBtn4")->font().bold());
}

void ImportPanelTest::openingShowsExportLinesAndResets() {
    openPanel();
    // A second store over the same files gives the expected export lines independently of the
    // panel's own store.
    JournalStore reader(m_folder->location());
    reader.open();
    const QStringList exportLines = ExchangeFile::WriteExchangeLines(reader);
    QCOMPARE(exportLines.size(), 3);
    QCOMPARE(previewText(), exportLines.join(QLatin1Char('\n')));
    // The default file name is WeatherData.txt in the journal's folder, written with native
    // separators.
    const QString defaultName = QDir::toNativeSeparators(
        QDir(m_folder->path()).filePath(QStringLiteral("WeatherData.txt")));
    auto* edit = m_panel->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    auto* rbExport = m_panel->findChild<QRadioButton*>(QStringLiteral("rbExport"));
    QCOMPARE(edit->text(), defaultName);
    QVERIFY(rbExport->isChecked());
    QCOMPARE(button("BitBtn4")->text(), u"Export"_qs);
    QCOMPARE(m_main->status, exportGuidance);

    // Change all three, then open again.
    const QString input = m_folder->filePath(QStringLiteral("in.txt"));
    // A one-day file for 9 March 2004, a day the journal does not hold, so the import adds a
    // record.
    writeBytes(input, "SETUP 0\r\n" + recordLine("3/9/2004", "2", "3", QStringLiteral("Imported")) +
                          "\r\n");
    click(m_panel->findChild<QRadioButton*>(QStringLiteral("rbImport")));
    typeFileName(input);
    Dialogs::setNextAnswer(true);
    click(button("BitBtn4"));
    QVERIFY(previewText().startsWith(u"SETUP 0\nWDATA 3/9/2004"_qs));
    click(button("Button3"));
    QVERIFY(!m_panel->isVisible());

    openPanel();
    QVERIFY(rbExport->isChecked());
    QCOMPARE(button("BitBtn4")->text(), u"Export"_qs);
    QCOMPARE(edit->text(), defaultName);
    QCOMPARE(m_main->status, exportGuidance);
    // Three '\n' mean four lines: the setup line and 1, 2 and 9 March, so reopening reads the
    // journal again with the imported day.
    QCOMPARE(previewText().count(QLatin1Char('\n')), 3);
    QVERIFY(previewText().contains(u"WDATA 3/9/2004"_qs));
    // The confirmation is the only box; reopening shows none.
    QVERIFY(Dialogs::takeShownTexts().size() == 1); // the confirmation only
}

// Switching direction changes the action button's caption and the status text, but leaves the
// preview and the file name as they were.
void ImportPanelTest::directionFollowsTheRadioButtons() {
    openPanel();
    const QString preview = previewText();
    const QString name = m_panel->findChild<QLineEdit*>(QStringLiteral("Edit2"))->text();
    auto* rbImport = m_panel->findChild<QRadioButton*>(QStringLiteral("rbImport"));
    auto* rbExport = m_panel->findChild<QRadioButton*>(QStringLiteral("rbExport"));
    click(rbImport);
    QVERIFY(rbImport->isChecked() && !rbExport->isChecked());
    QCOMPARE(button("BitBtn4")->text(), u"Import"_qs);
    QCOMPARE(m_main->status, importGuidance);
    // The arrow keys move the choice within the group, as a click does.
    rbImport->setFocus();
    QTest::keyClick(rbImport, Qt::Key_Down);
    QVERIFY(rbExport->isChecked());
    QCOMPARE(button("BitBtn4")->text(), u"Export"_qs);
    QCOMPARE(m_main->status, exportGuidance);
    click(rbImport);
    click(rbExport);
    QCOMPARE(button("BitBtn4")->text(), u"Export"_qs);
    QCOMPARE(previewText(), preview);
    QCOMPARE(m_panel->findChild<QLineEdit*>(QStringLiteral("Edit2"))->text(), name);
}

// A chosen file name replaces the edit's text with native separators; an empty name, as a
// cancelled dialog gives, keeps the earlier one.
void ImportPanelTest::browseSetsOrKeepsTheName() {
    openPanel();
    auto* edit = m_panel->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    auto* browse = m_panel->findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
    const QString chosen = m_folder->filePath(QStringLiteral("chosen.txt"));
    Dialogs::setNextFileName(chosen);
    click(browse);
    QCOMPARE(edit->text(), QDir::toNativeSeparators(chosen));
    Dialogs::setNextFileName(QString()); // cancelled
    click(browse);
    QCOMPARE(edit->text(), QDir::toNativeSeparators(chosen));
}

void ImportPanelTest::exportWritesThePreview() {
    openPanel();
    const QString target = m_folder->filePath(QStringLiteral("export.txt"));
    // A file already at the target is overwritten without a question, since no box text is
    // recorded.
    writeBytes(target, "an older export\r\n");
    typeFileName(target);
    click(button("BitBtn4"));
    QCOMPARE(Dialogs::takeShownTexts(), QStringList());
    const QStringList lines = previewText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    // The file holds the preview's lines, each ended by CR LF, in Latin-1.
    QCOMPARE(fileBytes(target), (lines.join(u"\r\n"_qs) + u"\r\n"_qs).toLatin1());
    // Two record lines of 1590 characters plus CR LF each make 2 × 1592 bytes; the remaining 9
    // bytes are the first line with its line end.
    QCOMPARE(fileBytes(target).size(), 9 + 2 * 1592);
}

// Each row gives a name the export cannot write and the system's reason expected in the error
// text.
void ImportPanelTest::exportFailureNamesTheFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << QStringLiteral("/no/such/folder/WeatherData.txt")
                                    << QStringLiteral("No such file or directory");
    // An empty name appears as nothing between "file" and the colon in the message.
    QTest::newRow("empty name") << QString() << QStringLiteral("No such file or directory");
    // A device is written in place, so the write itself fails, not the making of the file.
    QTest::newRow("full device") << QStringLiteral("/dev/full")
                                 << QStringLiteral("No space left on device");
}

void ImportPanelTest::exportFailureNamesTheFile() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    openPanel();
    const QString preview = previewText();
    auto* edit = m_panel->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, name);
    click(button("BitBtn4"));
    // The message quotes the typed name verbatim, followed by the system's reason.
    QCOMPARE(Dialogs::takeShownTexts(),
             QStringList{QStringLiteral("Error! Can not create file %1: %2.").arg(name, reason)});
    // A failed export leaves the preview as it was and the panel open.
    QCOMPARE(previewText(), preview);
    QVERIFY(m_panel->isVisible());
}

// The panel's export named as one of the journal's own files says so and writes nothing.
void ImportPanelTest::exportNeverWritesOverTheJournal_data() {
    QTest::addColumn<QString>("name");
    // Each row names a journal file by a different path: directly, through ./backups/.., through a
    // symbolic link, or a file inside the backups folder.
    QTest::newRow("the journal") << QStringLiteral("cu.mdb");
    QTest::newRow("the settings, by a longer way") << QStringLiteral("./backups/../setup.mdb");
    QTest::newRow("a link to the journal") << QStringLiteral("link.txt");
    QTest::newRow("a backup") << QStringLiteral("backups/cumulet-old.cubak");
}

void ImportPanelTest::exportNeverWritesOverTheJournal() {
    QFETCH(QString, name);
    const QDir folder(m_folder->path());
    // A relative name typed in the box means the journal's folder, wherever the program was
    // started: here in another folder.
    const QTemporaryDir elsewhere;
    const ScopedWorkingFolder started(elsewhere.path());
    QVERIFY(folder.mkdir(QStringLiteral("backups")));
    writeBytes(folder.filePath(QStringLiteral("backups/cumulet-old.cubak")), "a backup");
    // The link's target is relative, so it resolves inside the journal folder to cu.mdb.
    QVERIFY(QFile::link(QStringLiteral("cu.mdb"), folder.filePath(QStringLiteral("link.txt"))));
    // The bytes of both database files and the rows are taken before the export so the checks
    // below can show nothing was written.
    const QByteArray journal = fileBytes(folder.filePath(QStringLiteral("cu.mdb")));
    const QByteArray settings = fileBytes(folder.filePath(QStringLiteral("setup.mdb")));
    const QStringList rows = m_folder->journalRows();
    openPanel();
    const QString preview = previewText();
    typeFileName(name);
    click(button("BitBtn4"));
    const QStringList shown = Dialogs::takeShownTexts();
    // Exactly one box, and no file, journal row or preview line changes.
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(u"is one of the journal's own files"_qs),
             qPrintable(shown.first()));
    QCOMPARE(fileBytes(folder.filePath(QStringLiteral("cu.mdb"))), journal);
    QCOMPARE(fileBytes(folder.filePath(QStringLiteral("setup.mdb"))), settings);
    QCOMPARE(fileBytes(folder.filePath(QStringLiteral("backups/cumulet-old.cubak"))),
             QByteArray("a backup"));
    QCOMPARE(m_folder->journalRows(), rows);
    QCOMPARE(previewText(), preview);
    QVERIFY(m_panel->isVisible());
}

// Before it writes values that its columns shorten, the export says which days lose what and
// asks; No writes nothing, Yes writes the file as the columns allow.
void ImportPanelTest::exportAsksBeforeShorteningValues_data() {
    QTest::addColumn<bool>("goOn");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void ImportPanelTest::exportAsksBeforeShorteningValues() {
    QFETCH(bool, goOn);
    // Ten digits repeated 184 times give 1840 characters, cut to 1834, which is longer than the
    // note's 1500 columns.
    const QString longNote = u"0123456789"_qs.repeated(184).left(1834);
    // A 12-digit morning temperature and the long note are written straight into the journal by
    // SQL.
    m_folder->execJournal(u"UPDATE CU SET Temp1 = 123456789012, Notering = '%1' WHERE Datum = "
                          "'2004-03-02'"_qs.arg(longNote));
    // The panel's store reads the journal as it now is.
    m_main->journal.journal().Refresh();
    openPanel();
    const QString target = m_folder->filePath(QStringLiteral("export.txt"));
    writeBytes(target, "an older export\r\n");
    typeFileName(target);
    Dialogs::setNextAnswer(goOn);
    click(button("BitBtn4"));
    // The one queued answer was used, so exactly one question was asked.
    QCOMPARE(Dialogs::pendingAnswers(), 0);
    QCOMPARE(Dialogs::takeShownTexts(),
             QStringList{u"Some values are longer than their columns in the file, which keeps "
                         "them shortened:\n\n"
                         "line 3 (2004-03-02): the morning temperature 123456789012 is 12 "
                         "characters; the file keeps 1.23457E11.\n"
                         "line 3 (2004-03-02): the note is 1,834 characters; the file keeps the "
                         "first 1,500.\n\nExport all the same?"_qs});
    // No leaves the older file untouched.
    if (!goOn) {
        QCOMPARE(fileBytes(target), QByteArray("an older export\r\n"));
        return;
    }
    const std::optional<QStringList> lines = ExchangeFile::loadLines(target);
    QVERIFY(lines);
    QCOMPARE(lines->size(), 3);
    // The shortened line still spans the full record width.
    QCOMPARE(ExchangeFile::columnsOf(lines->at(2)), qsizetype(ExchangeFile::RecordLineWidth));
    // 123456789012 rounded to six significant digits is 1.23457 × 10^11, which fits the
    // temperature column.
    QCOMPARE(ExchangeFile::windowText(lines->at(2), ExchangeFile::Temp1Window), u"1.23457E11"_qs);
    QCOMPARE(ExchangeFile::windowText(lines->at(2), ExchangeFile::NoteWindow), longNote.left(1500));
}

void ImportPanelTest::noInTheConfirmationChangesNothing() {
    openPanel();
    const QString preview = previewText();
    const QStringList rows = m_folder->journalRows();
    const QString input = m_folder->filePath(QStringLiteral("in.txt"));
    // The file would change 1 March and the unit; answering No must leave both as they are.
    writeBytes(input, "SETUP 1\r\n" + recordLine("3/1/2004", "9", "30", QStringLiteral("Changed")) +
                          "\r\n");
    click(m_panel->findChild<QRadioButton*>(QStringLiteral("rbImport")));
    typeFileName(input);
    Dialogs::setNextAnswer(false);
    click(button("BitBtn4"));
    // The confirmation puts the file's path after a blank line.
    QCOMPARE(
        Dialogs::takeShownTexts(),
        QStringList{u"Do you really want to import weather data from a textfile?\n\n"_qs + input});
    QCOMPARE(Dialogs::pendingAnswers(), 0);
    QCOMPARE(previewText(), preview);
    QCOMPARE(m_folder->journalRows(), rows);
}

// After an import the preview holds the file's lines, and an export writes those back out.
void ImportPanelTest::importThenExportWritesTheImportedLines() {
    // Replaces the en_US settings of init() with Swedish ones, so the file's dates are yyyy-MM-dd
    // and its temperature has a decimal comma.
    m_regional.emplace(QStringLiteral("sv_SE"));
    openPanel();
    const QString input = m_folder->filePath(QStringLiteral("in.txt"));
    const QByteArray bytes =
        "SETUP 1\r\n" + recordLine("2004-03-05", "10", "-1,5", u"V\u00e4der p\u00e5 sj\u00f6n"_qs) +
        "\r\n" + recordLine("2004-03-06", "11", "2", QStringLiteral("Dimma")) + "\r\n";
    writeBytes(input, bytes);
    click(m_panel->findChild<QRadioButton*>(QStringLiteral("rbImport")));
    typeFileName(input);
    Dialogs::setNextAnswer(true);
    click(button("BitBtn4"));
    QCOMPARE(previewText().split(QLatin1Char('\n')).size(), 3);
    QVERIFY(previewText().contains(u"V\u00e4der p\u00e5 sj\u00f6n"_qs));
    // The two days of init() plus 5 and 6 March.
    QCOMPARE(m_folder->journalRows().size(), 4);
    // -1,5 is stored as -1.5, and the note keeps its letters with diaeresis and ring.
    QVERIFY(m_folder->journalRows().contains(
        u"'2004-03-05'|10|-1.5|NULL|NULL|'V\u00e4der p\u00e5 sj\u00f6n'"_qs));

    click(m_panel->findChild<QRadioButton*>(QStringLiteral("rbExport")));
    const QString output = m_folder->filePath(QStringLiteral("out.txt"));
    typeFileName(output);
    click(button("BitBtn4"));
    // Exporting right after the import writes exactly the bytes that were imported.
    QCOMPARE(fileBytes(output), bytes);
    QCOMPARE(Dialogs::takeShownTexts().size(), 1); // the confirmation only
}

void ImportPanelTest::importOfMissingFile() {
    openPanel();
    const QStringList rows = m_folder->journalRows();
    const QString input = m_folder->filePath(QStringLiteral("missing.txt"));
    click(m_panel->findChild<QRadioButton*>(QStringLiteral("rbImport")));
    typeFileName(input);
    Dialogs::setNextAnswer(true);
    click(button("BitBtn4"));
    const QStringList shown = Dialogs::takeShownTexts();
    // The confirmation, then the error.
    QCOMPARE(shown.size(), 2);
    // The error box ends the text with a full stop, as every error box does.
    QCOMPARE(shown.last(), u"Cannot open file "_qs + input + u"."_qs);
    // A failed open leaves the preview empty instead of the export lines.
    QCOMPARE(previewText(), QString());
    QCOMPARE(m_folder->journalRows(), rows);
}

void ImportPanelTest::unitThatCannotBeStored() {
    openPanel();
    const QString input = m_folder->filePath(QStringLiteral("in.txt"));
    // The unit on the setup line is not a number; the day is still stored and an error box
    // follows.
    writeBytes(input, "SETUP ?\r\n" +
                          recordLine("3/7/2004", "3", "1", QStringLiteral("Read all the same")) +
                          "\r\n");
    click(m_panel->findChild<QRadioButton*>(QStringLiteral("rbImport")));
    typeFileName(input);
    Dialogs::setNextAnswer(true);
    click(button("BitBtn4"));
    QCOMPARE(Dialogs::takeShownTexts().last(), u"Error while writing data."_qs);
    QVERIFY(
        m_folder->journalRows().contains(u"'2004-03-07'|3|1.0|NULL|NULL|'Read all the same'"_qs));
}

void ImportPanelTest::closingShowsTheImportedDay() {
    // Selecting the day first gives the table a current record before the panel opens.
    m_main->selectDay();
    openPanel();
    const QString input = m_folder->filePath(QStringLiteral("in.txt"));
    writeBytes(input, "SETUP 0\r\n" +
                          recordLine("3/2/2004", "6", "3.25", QStringLiteral("Showers now")) +
                          "\r\n");
    click(m_panel->findChild<QRadioButton*>(QStringLiteral("rbImport")));
    typeFileName(input);
    Dialogs::setNextAnswer(true);
    click(button("BitBtn4"));
    const int selectionsBefore = m_main->daySelections;
    click(button("Button3"));
    QVERIFY(!m_panel->isVisible());
    // Closing after an import selects the day once more, so the table moves to the imported values
    // for 2 March.
    QCOMPARE(m_main->daySelections, selectionsBefore + 1);
    Table& journal = m_main->journal.journal();
    QCOMPARE(journal.FieldByName(JournalField::Datum).EditText(), u"3/2/2004"_qs);
    QCOMPARE(journal.FieldByName(JournalField::Typ).EditText(), u"6"_qs);
    QCOMPARE(journal.FieldByName(JournalField::Temp1).EditText(), u"3.25"_qs);
    QCOMPARE(journal.FieldByName(JournalField::Notering).EditText(), u"Showers now"_qs);
}

// In List mode the table shows only a date range; the import must still find every day.
void ImportPanelTest::importKeepsOneRecordPerDayUnderTheListFilter() {
    Table& journal = m_main->journal.journal();
    // Only 2 March passes the filter, as in a List view whose range holds that day alone.
    journal.OnFilterRecord = [](Table& table) {
        return table.FieldByName(JournalField::Datum).AsVariant().toDate() == QDate(2004, 3, 2);
    };
    journal.setFiltered(true);
    openPanel();
    // One '\n' means two lines: the setup line and 2 March, so the preview follows the filter.
    QCOMPARE(previewText().count(QLatin1Char('\n')), 1);
    const QString input = m_folder->filePath(QStringLiteral("in.txt"));
    writeBytes(input,
               "SETUP 0\r\n" + recordLine("3/1/2004", "8", "-7", QStringLiteral("Snow")) + "\r\n");
    click(m_panel->findChild<QRadioButton*>(QStringLiteral("rbImport")));
    typeFileName(input);
    Dialogs::setNextAnswer(true);
    click(button("BitBtn4"));
    // 1 March is replaced, not added twice, even though the filter hides it; its empty note
    // becomes NULL in place of "Frost".
    QCOMPARE(m_folder->journalRows(), QStringList({u"'2004-03-01'|8|-7.0|NULL|NULL|'Snow'"_qs,
                                                   u"'2004-03-02'|4|12.5|18.0|NULL|'Windy'"_qs}));
    // The filter stays on and still shows one record.
    QVERIFY(journal.Filtered());
    QCOMPARE(journal.RecordCount(), 1);
}

void ImportPanelTest::progressShowsOnlyForLongWork() {
    {
        // Reports that finish at once never show a dialog or create one.
        ProgressFeedback quick(&m_main->window, QStringLiteral("Importing weather data..."));
        quick.report(10, 100);
        quick.report(100, 100);
        QVERIFY(!quick.shown());
        QVERIFY(m_main->window.findChildren<QProgressDialog*>().isEmpty());
    }
    ProgressFeedback slow(&m_main->window, QStringLiteral("Importing weather data..."));
    slow.report(1, 100);
    // Shown by a report once the delay has passed, and not before.
    QVERIFY(!slow.shown());
    // QTRY_VERIFY reevaluates the comma expression, reporting 40 of 100 each time until shown()
    // turns true or the wait times out.
    QTRY_VERIFY((slow.report(40, 100), slow.shown()));
    auto* dialog = m_main->window.findChild<QProgressDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->labelText(), u"Importing weather data..."_qs);
    QCOMPARE(dialog->maximum(), 100);
    QCOMPARE(dialog->value(), 40);
    // The dialog blocks only its parent window.
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    // Opening the panel on a small journal adds none.
    openPanel();
    // The one dialog is the slow feedback's; opening the panel adds none.
    QCOMPARE(m_main->window.findChildren<QProgressDialog*>().size(), 1);
}

// The counts and the order in the status bar; the skipped lines, numbered, behind the
// message box's details.
void ImportPanelTest::reportInStatusAndSkippedLinesInBox() {
    // These boxes are recorded separately from Dialogs, so they need their own record-only switch
    // and a drained list.
    ImportDialogs::setRecordOnly(true);
    ImportDialogs::takeShownTexts();
    openPanel();
    const QString input = m_folder->filePath(QStringLiteral("in.txt"));
    // 2 March exists and is replaced, 30 February is no date, x1 is no number and 10 March is
    // added: 1 added, 1 replaced, 2 skipped.
    writeBytes(input, "SETUP 0\r\n" + recordLine("3/2/2004", "6", "3.25", QString()) + "\r\n" +
                          recordLine("2/30/2004", "1", "1", QString()) + "\r\n" +
                          recordLine("3/9/2004", "2", "x1", QString()) + "\r\n" +
                          recordLine("3/10/2004", "3", "1", QString()) + "\r\n");
    click(m_panel->findChild<QRadioButton*>(QStringLiteral("rbImport")));
    typeFileName(input);
    Dialogs::setNextAnswer(true);
    click(button("BitBtn4"));
    QCOMPARE(m_main->status, u"Read 4 lines: 1 days added, 1 replaced, 2 skipped. Dates read as "
                             "the system's short date format (M/d/yyyy)."_qs);
    QCOMPARE(ImportDialogs::takeShownTexts(),
             QStringList{u"2 lines of the file were skipped; the others were imported.\n\n"
                         "line 3: '2/30/2004' is not a date\n"
                         "line 4: 'x1' is not a number for Temp1"_qs});
    ImportDialogs::setRecordOnly(false);
}

void ImportPanelTest::datesOfTwoOrdersAreAskedFor_data() {
    QTest::addColumn<std::optional<int>>("choice");
    QTest::addColumn<QStringList>("added");
    // Day first reads 01.03.2004 and 02.04.2004 as 1 March and 2 April; month first as 3 January
    // and 4 February; Cancel adds nothing.
    QTest::newRow("day/month/year")
        << std::optional<int>(0) << QStringList{u"'2004-03-01'"_qs, u"'2004-04-02'"_qs};
    QTest::newRow("month/day/year")
        << std::optional<int>(1) << QStringList{u"'2004-01-03'"_qs, u"'2004-02-04'"_qs};
    QTest::newRow("Cancel") << std::optional<int>() << QStringList();
}

// Under en_US, "01.03.2004" reads as 1 March or 3 January: the panel asks, with examples, and
// imports only in the order chosen.
void ImportPanelTest::datesOfTwoOrdersAreAskedFor() {
    QFETCH(std::optional<int>, choice);
    QFETCH(QStringList, added);
    ImportDialogs::takeShownTexts();
    openPanel();
    const QStringList before = m_folder->journalRows();
    const QString input = m_folder->filePath(QStringLiteral("in.txt"));
    writeBytes(input, "SETUP 1\r\n" + recordLine("01.03.2004", "6", "1", QString()) + "\r\n" +
                          recordLine("02.04.2004", "7", "2", QString()) + "\r\n");
    click(m_panel->findChild<QRadioButton*>(QStringLiteral("rbImport")));
    typeFileName(input);
    Dialogs::setNextAnswer(true);
    // The queued choice answers the date-order question, while the earlier answer confirms the
    // import.
    ImportDialogs::setNextChoice(choice);
    click(button("BitBtn4"));
    QCOMPARE(ImportDialogs::takeShownTexts(),
             QStringList{u"The dates of this file can be read in more than one way:\n\n"
                         "01.03.2004 read as day/month/year: 1 March 2004\n"
                         "01.03.2004 read as month/day/year: 3 January 2004\n\n"
                         "How are its dates written?"_qs});
    // Removing the rows that were there before leaves the added days, whose first field is the
    // date.
    QStringList after = m_folder->journalRows();
    for (const QString& row : before)
        after.removeOne(row);
    QStringList days;
    for (const QString& row : after)
        days << row.section(QLatin1Char('|'), 0, 0);
    days.sort();
    QCOMPARE(days, added);
    // Cancel reports that nothing was imported; otherwise only the day/month/year order names
    // itself at the end of the status.
    if (!choice)
        QCOMPARE(m_main->status, u"Nothing was imported."_qs);
    else
        QVERIFY(m_main->status.endsWith(QStringLiteral(" Dates read as day/month/year.")) ==
                (*choice == 0));
}

void ImportPanelTest::notAnExchangeFileStoresNothing() {
    openPanel();
    const QStringList before = m_folder->journalRows();
    const QString input = m_folder->filePath(QStringLiteral("in.zip"));
    // A 25-byte binary file with no SETUP line; the explicit length keeps its zero bytes.
    writeBytes(input, QByteArray("PK\x03\x04\x14\x00\x00\x00\x08\x00WeatherData.txt", 25));
    click(m_panel->findChild<QRadioButton*>(QStringLiteral("rbImport")));
    typeFileName(input);
    Dialogs::setNextAnswer(true);
    click(button("BitBtn4"));
    QCOMPARE(Dialogs::takeShownTexts().last(),
             QStringLiteral("'%1' is not a Cumulet exchange file.").arg(input));
    QCOMPARE(m_folder->journalRows(), before);
}

// A file no journal could be, or whose decimal separator would be a guess, is refused with
// the reason and stores nothing.
void ImportPanelTest::refusedFilesSayWhy_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told"); // %1: the file
    // 2 << 20 is 2,097,152 bytes, twice the line limit of 1,048,576 named in the message.
    QTest::newRow("a line of 2 MiB")
        << "SETUP 0\r\n" + QByteArray(2 << 20, 'x') + "\r\n"
        << u"Line 2 of the file '%1' is longer than 1,048,576 bytes, which no line of a "
           "journal's file is; it is not read. Nothing was imported."_qs;
    QTest::newRow("a point and a comma")
        << "SETUP 0\r\n" + recordLine("3/5/2004", "1", "1.5", QString()) + "\r\n" +
               recordLine("3/6/2004", "1", "2,5", QString()) + "\r\n"
        << u"The temperatures of '%1' are written with more than one decimal separator, so "
           "that no one way of reading them is sure; nothing was imported:\n  line 2: '1.5'\n"
           "  line 3: '2,5'"_qs;
}

void ImportPanelTest::refusedFilesSayWhy() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    openPanel();
    const QStringList before = m_folder->journalRows();
    const QString input = m_folder->filePath(QStringLiteral("in.txt"));
    writeBytes(input, bytes);
    click(m_panel->findChild<QRadioButton*>(QStringLiteral("rbImport")));
    typeFileName(input);
    Dialogs::setNextAnswer(true);
    click(button("BitBtn4"));
    QCOMPARE(Dialogs::takeShownTexts().last(), told.arg(input));
    QCOMPARE(m_folder->journalRows(), before);
}

// Under a decimal point, a file written with a decimal comma reads as it was meant: before,
// its temperature was skipped as no number.
void ImportPanelTest::commaFileUnderAPoint() {
    openPanel();
    const QString input = m_folder->filePath(QStringLiteral("in.txt"));
    // Under en_US, -2,5 is read as -2.5, and no line is skipped.
    writeBytes(input, "SETUP 0\r\n" + recordLine("3/5/2004", "1", "-2,5", QString()) + "\r\n");
    click(m_panel->findChild<QRadioButton*>(QStringLiteral("rbImport")));
    typeFileName(input);
    Dialogs::setNextAnswer(true);
    click(button("BitBtn4"));
    QCOMPARE(m_main->status, QStringLiteral("Read 1 lines: 1 days added, 0 replaced, 0 skipped. "
                                            "Dates read as the system's short date format "
                                            "(M/d/yyyy)."));
    QCOMPARE(m_folder->journalRows().last(), u"'2004-03-05'|1|-2.5|NULL|NULL|NULL"_qs);
}

// The backups folder cannot be made: the import stops before the journal changes, and says
// why. (A backup that fails only once the days are merged undoes them: the tool's reliability
// tests show it, as a user the backups folder refuses.)
void ImportPanelTest::failedBackupImportsNothing() {
    openPanel();
    {
        // A plain file named backups keeps the backups folder from being made.
        QFile blocker(m_folder->filePath(QStringLiteral("backups")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const QStringList before = m_folder->journalRows();
    // Reads setup.mdb afresh on each call, so the same lambda gives the before and after bytes.
    const auto settingsBytes = [&] {
        QFile file(m_folder->filePath(QStringLiteral("setup.mdb")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray settingsBefore = settingsBytes();
    const QString input = m_folder->filePath(QStringLiteral("in.txt"));
    writeBytes(input, "SETUP 1\r\n" + recordLine("3/1/2004", "5", "7", QStringLiteral("New")) +
                          "\r\n" + recordLine("3/9/2004", "2", "3", QStringLiteral("Added")) +
                          "\r\n");
    click(m_panel->findChild<QRadioButton*>(QStringLiteral("rbImport")));
    typeFileName(input);
    Dialogs::setNextAnswer(true);
    click(button("BitBtn4"));

    const QString shown = Dialogs::takeShownTexts().last();
    QVERIFY2(shown.startsWith(QStringLiteral("Nothing was imported, because the journal could not "
                                             "be backed up first. The journal could not be "
                                             "backed up into '")),
             qPrintable(shown));
    // Neither the journal rows, the settings file nor the open table changes.
    QCOMPARE(m_folder->journalRows(), before);
    QCOMPARE(settingsBytes(), settingsBefore);
    QCOMPARE(m_main->journal.journal().RecordCount(), before.size());
}

// The panel's import goes the tool's way: a backup, then the days and the unit in one
// transaction over both files, kept only when a day is stored; the open tables show what was
// kept. The journal holds 1 and 2 March 2004 and the unit 0 before each run.
void ImportPanelTest::importIsWholeOrNothing_data() {
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<bool>("refuseUnit");
    QTest::addColumn<int>("recordsAfter");
    QTest::addColumn<int>("unitAfter");
    const QByteArray twoDays = "SETUP 1\r\n" +
                               recordLine("3/1/2004", "5", "7", QStringLiteral("New")) + "\r\n" +
                               recordLine("3/9/2004", "2", "3", QStringLiteral("Added")) + "\r\n";
    // With two days and unit 1, 1 March is replaced and 9 March added: 3 records and unit 1.
    QTest::newRow("days and unit") << twoDays << false << 3 << 1;
    // Before, the days were kept with the old unit and "Error while writing data." shown.
    QTest::newRow("the unit refused after the days") << twoDays << true << 2 << 0;
    // A setup line with no day stores nothing, so the unit stays 0 as well.
    QTest::newRow("no day stored") << QByteArray("SETUP 1\r\n") << false << 2 << 0;
}

void ImportPanelTest::importIsWholeOrNothing() {
    QFETCH(QByteArray, fileBytes);
    QFETCH(bool, refuseUnit);
    QFETCH(int, recordsAfter);
    QFETCH(int, unitAfter);
    openPanel();
    // Makes any update of the setup table abort, so storing the unit fails inside the import.
    if (refuseUnit)
        m_folder->execSettings(QStringLiteral("CREATE TRIGGER refuse_unit BEFORE UPDATE ON "
                                              "setup BEGIN SELECT RAISE(ABORT, 'no'); END"));
    const QString journalFile = m_folder->filePath(QStringLiteral("cu.mdb"));
    const QString settingsFile = m_folder->filePath(QStringLiteral("setup.mdb"));
    // The QFETCH above declares a local fileBytes, so the helper is reached by its global name.
    const QByteArray journalBefore = ::fileBytes(journalFile);
    const QByteArray settingsBefore = ::fileBytes(settingsFile);
    const QString input = m_folder->filePath(QStringLiteral("in.txt"));
    writeBytes(input, fileBytes);
    click(m_panel->findChild<QRadioButton*>(QStringLiteral("rbImport")));
    typeFileName(input);
    Dialogs::setNextAnswer(true);
    click(button("BitBtn4"));

    const QStringList shown = Dialogs::takeShownTexts();
    // A refused unit ends the message with "Nothing was imported." and leaves both files byte for
    // byte as they were.
    if (refuseUnit) {
        QVERIFY2(shown.last().endsWith(u"Nothing was imported."_qs), qPrintable(shown.last()));
        QCOMPARE(::fileBytes(journalFile), journalBefore);
        QCOMPARE(::fileBytes(settingsFile), settingsBefore);
    }
    QCOMPARE(m_folder->journalRows().size(), recordsAfter);
    // The file rows and the open table's count agree.
    QCOMPARE(m_main->journal.journal().RecordCount(), recordsAfter);
    // The unit read from the file and the one in the open settings table agree.
    QCOMPARE(storedUnit(*m_folder), QVariant(qlonglong{unitAfter}));
    Table& settings = m_main->journal.settings();
    QVERIFY(Lookups::locateSettings(settings));
    QCOMPARE(settings.FieldByName(SettingsField::Gradformat).AsVariant().toInt(), unitAfter);
    // Each row ends with one backup, taken before the import and named for the imported file, even
    // when no day is stored.
    const std::vector<BackupInfo> backups = BackupCatalogue::list(m_folder->path());
    QCOMPARE(backups.size(), std::size_t{1});
    QCOMPARE(backups.front().reason(), u"Before importing in.txt"_qs);
}

// The moc output is included because the test class with Q_OBJECT is declared in this file.
QTEST_MAIN(ImportPanelTest)
#include "tst_importpanel.moc"
