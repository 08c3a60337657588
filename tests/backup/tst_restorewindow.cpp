// The restore window reached from the File menu, the backup when the main window closes and
// the offer to restore at start-up, driven as the user drives them.
#include "app/StartUp.h"
#include "backup/BackupCatalogue.h"
#include "backup/BackupPrompts.h"
#include "backup/BackupReader.h"
#include "backup/Backups.h"
#include "backup/JournalRestore.h"
#include "core/Connection.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/ModalCloser.h"
#include "ui/DatePicker.h"

#include <QAbstractItemView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace cumulet;
using namespace cumulet::test;

// Qt Test runs each private slot below as a test case; a slot ending in _data fills rows that the
// slot of the same name, without the suffix, runs once each.
class RestoreWindowTest : public QObject {
    Q_OBJECT
private slots:
    void restoreFromTheMenuShowsTheSameDay();
    void refusedRestoreLeavesTheJournal();
    void closingBacksUpOnlyAfterAChange_data();
    void closingBacksUpOnlyAfterAChange();
    void closingTellsAFailureAndStillCloses();
    void closingBacksUpAWalJournal_data();
    void closingBacksUpAWalJournal();
    void startUpOffersTheNewestBackup_data();
    void startUpOffersTheNewestBackup();
    void journalInUseIsNeverRestored_data();
    void journalInUseIsNeverRestored();
    void retryOpensTheJournalOnceFree();
    void soundFileOfAnotherKindIsNotOffered();
    void toolRestoreWaitsForTheWindow();
};

namespace {

// Returns the text of the note editor named DBMemo1, so a test can tell which version of a day's
// note the main window shows.
QString memoText(const MainWindowFixture& main) {
    return main.find<QPlainTextEdit>(QStringLiteral("DBMemo1"))->toPlainText();
}

// Returns an empty array when the file cannot be opened, so a missing file compares equal only to
// expected empty bytes.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What start-up says when another program holds the journal.
QString busyText(const QString& folder) {
    // Start-up's message must match this text exactly. The folder goes through native separators
    // so the comparison also holds where the program shows backslashes.
    return QStringLiteral("Another program is using the journal in '%1', so Cumulet cannot open "
                          "it now. Choose Retry once that program is done with it, or Quit.")
        .arg(QDir::toNativeSeparators(folder));
}

// Another program, the sqlite3 shell, on a database of the journal folder: it runs the
// statements given and holds the locks they take until it is let go.
class OtherProgram {
public:
    // Looks for sqlite3 on the search path. If it is missing or fails to start, m_holding stays
    // false and holding() reports it, so the tests can fail with a clear message.
    OtherProgram(const QString& path, const QStringList& statements) {
        m_shell.setProgram(QStandardPaths::findExecutable(QStringLiteral("sqlite3")));
        m_shell.setArguments({path});
        m_shell.start();
        if (!m_shell.waitForStarted())
            return;
        // Statements are joined with ";\n", then a marker query is added: {"BEGIN", "SELECT
        // COUNT(*) FROM sqlite_master"} becomes "BEGIN;\nSELECT COUNT(*) FROM
        // sqlite_master;\nSELECT 'held';\n". The shell prints held only after the earlier
        // statements have run, so seeing it means the locks are taken.
        say(statements.join(QStringLiteral(";\n")) + QStringLiteral(";\nSELECT 'held';\n"));
        // False if no output containing held arrives within 10 seconds per read.
        m_holding = waitFor("held");
    }
    // Rolls back first so the locks are released before stdin closes. Closing the write channel
    // gives the shell end of input so it exits; it is killed if it has not finished within 10
    // seconds.
    ~OtherProgram() {
        letGo();
        m_shell.closeWriteChannel();
        if (!m_shell.waitForFinished(10000))
            m_shell.kill();
    }
    // The object owns a running process and its collected output, so copying is not allowed.
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Whether it runs and holds its locks.
    bool holding() const { return m_holding; }
    // Ends its transaction and waits until it has.
    void letGo() {
        // With no transaction held there is nothing to roll back and no free marker to wait for.
        if (!m_holding)
            return;
        // ROLLBACK ends the transaction that BEGIN or BEGIN EXCLUSIVE opened, which drops its
        // locks. The free marker shows the rollback has finished.
        say(QStringLiteral("ROLLBACK;\nSELECT 'free';\n"));
        waitFor("free");
        m_holding = false;
    }

private:
    void say(const QString& text) { m_shell.write(text.toUtf8()); }
    // m_output is never cleared, so each wait searches everything printed so far; held and free
    // are different words, so the earlier marker cannot satisfy the later wait. Each wait for more
    // output gives up after 10 seconds and returns false.
    bool waitFor(const QByteArray& word) {
        while (!m_output.contains(word)) {
            if (!m_shell.waitForReadyRead(10000))
                return false;
            m_output += m_shell.readAllStandardOutput();
        }
        return true;
    }

    // The sqlite3 shell itself; statements go to its stdin, and its stdout is read for the
    // markers.
    QProcess m_shell;
    // All stdout collected so far, searched by waitFor.
    QByteArray m_output;
    // True from the held marker until letGo has seen free.
    bool m_holding = false;
};

// Statements waiting for a lock give up after 50 ms while it lives.
class ShortBusyWait {
public:
    // While an object of this class exists, the program's own connection gives up on a held lock
    // after 50 ms instead of waiting out the usual timeout. The destructor puts back
    // Connection::BusyTimeoutMs so later tests get the normal wait.
    ShortBusyWait() { Connection::setBusyTimeoutMs(50); }
    ~ShortBusyWait() { Connection::setBusyTimeoutMs(Connection::BusyTimeoutMs); }
    ShortBusyWait(const ShortBusyWait&) = delete;
    ShortBusyWait& operator=(const ShortBusyWait&) = delete;
};

// Overwrites a page in the middle of the file, as a bad sector leaves it: the header and the
// schema stay readable, the rows do not.
void overwritePage(const QString& path) {
    // qFatal ends the whole test run, since the damage a test relies on could not be made.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        qFatal("cannot open %s", qPrintable(path));
    // Rounds the middle of the file down to a 4096-byte boundary: a 50000-byte file gives 25000,
    // then 6 × 4096 = 24576, so one whole page from there on is overwritten. The first page, with
    // the header, is not touched unless the file is under 8192 bytes.
    file.seek(file.size() / 2 / 4096 * 4096);
    file.write(QByteArray(4096, '\x5a'));
}

} // namespace

void RestoreWindowTest::restoreFromTheMenuShowsTheSameDay() {
    // The main window starts on 12 March 2024.
    MainWindowFixture main(QDate(2024, 3, 12));
    addDay(main.folder, QDate(2024, 3, 10), QStringLiteral("1"), {}, {}, {},
           QStringLiteral("as backed up"));
    // The backup is taken with the clock on 3/11, so it is dated 3/11, which the confirmation text
    // below quotes. Its last day is still 3/10, which the list shows.
    Clock::setToday(QDate(2024, 3, 11));
    const BackupInfo older = Backups::take(main.folder.path(), BackupKind::Closing);
    Clock::setToday(QDate(2024, 3, 12));
    // Changed after the backup, so a restore visibly brings back "as backed up".
    main.folder.execJournal(QStringLiteral("UPDATE CU SET Notering = 'changed later'"));
    // The journal as it stands before the restore; it must come back from the BeforeRestore backup
    // at the end.
    const QStringList before = main.folder.journalRows();

    main.start();
    // The window is moved to 3/10 first, to check that the restore returns to the same day rather
    // than to today.
    main.find<DatePicker>(QStringLiteral("DateP"))->setDate(QDate(2024, 3, 10));
    QCOMPARE(memoText(main), QStringLiteral("changed later"));

    QStringList listed;
    // The callback runs on the restore window once it shows. It must end the window's work itself,
    // by restoring or closing, or the trigger below does not return.
    ModalCloser closer(QStringLiteral("cumulet::TRestoreForm"), [&](QWidget* window) {
        // To look at the window: run on a display with CUMULET_SHOTS set to a folder.
        if (const QString shots = qEnvironmentVariable("CUMULET_SHOTS"); !shots.isEmpty())
            window->grab().save(shots + QStringLiteral("/restore-window.png"));
        auto* list = window->findChild<QTreeWidget*>(QStringLiteral("BackupList"));
        // Columns 1 to 3 of each row are joined with '|'. The one backup lists as Closing, 1 day,
        // last day 3/10.
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            listed << list->topLevelItem(row)->text(1) + QLatin1Char('|') +
                          list->topLevelItem(row)->text(2) + QLatin1Char('|') +
                          list->topLevelItem(row)->text(3);
        // Queues a yes for the confirmation that the restore button asks; pendingAnswers of 0
        // below proves it was used.
        Dialogs::setNextAnswer(true);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("RestoreButton")),
                          Qt::LeftButton);
    });
    main.action(QStringLiteral("Restorefrombackup1"))->trigger();
    QVERIFY2(closer.showed(), qPrintable(closer.error()));
    // Only the Closing backup exists when the window opens; the BeforeRestore one is made by the
    // restore.
    QCOMPARE(listed, QStringList{QStringLiteral("Closing|1|3/10/2024")});
    QCOMPARE(Dialogs::pendingAnswers(), 0);

    // The window shows the same day, now as the backup holds it.
    QCOMPARE(main.picked(), QDate(2024, 3, 10));
    QCOMPARE(memoText(main), QStringLiteral("as backed up"));
    QCOMPARE(main.find<QComboBox>(QStringLiteral("DayCB"))->currentIndex(), 1);
    const QStringList texts = Dialogs::takeShownTexts();
    // The only text shown is the confirmation, so the restore reported no error.
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts[0].startsWith(QStringLiteral("Restore the backup of 3/11/2024")),
             qPrintable(texts[0]));

    // And the journal as it was is one restore away.
    const std::vector<BackupInfo> now = BackupCatalogue::list(main.folder.path());
    // The restore first backed up the journal it replaced. The list gives that BeforeRestore
    // backup first and the 3/11 backup last.
    QCOMPARE(now.size(), std::size_t(2));
    QCOMPARE(now.front().kind, BackupKind::BeforeRestore);
    QCOMPARE(now.back().filePath, older.filePath);
    // The window is closed first, because an open window holds the journal's lock and a restore
    // would otherwise be refused.
    main.close();
    JournalRestore::restore(main.folder.path(), now.front().filePath, false);
    QCOMPARE(main.folder.journalRows(), before);
}

void RestoreWindowTest::refusedRestoreLeavesTheJournal() {
    MainWindowFixture main(QDate(2024, 3, 12));
    // The note "a" is backed up, then changed to "kept", so the test can tell whether a refused
    // restore altered anything.
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("5"), {}, {}, {}, QStringLiteral("a"));
    const BackupInfo made = Backups::take(main.folder.path(), BackupKind::Manual);
    main.folder.execJournal(QStringLiteral("UPDATE CU SET Notering = 'kept'"));
    // A damaged backup is listed (its header reads) but refused.
    QByteArray bytes = bytesOf(made.filePath);
    // Cutting 200 bytes off the end leaves the header readable, so the backup is still listed, but
    // its contents cannot be restored.
    bytes.truncate(bytes.size() - 200);
    {
        QFile file(made.filePath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    main.start();
    // The journal's bytes after start-up, to prove the failed restore did not touch the file.
    const QByteArray journal = bytesOf(main.folder.filePath(QStringLiteral("cu.mdb")));

    bool stayedOpen = false;
    ModalCloser closer(QStringLiteral("cumulet::TRestoreForm"), [&](QWidget* window) {
        Dialogs::setNextAnswer(true);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("RestoreButton")),
                          Qt::LeftButton);
        // Read right after the failed restore: the window must stay open so another backup can be
        // picked.
        stayedOpen = window->isVisible();
        // Closing ends the window's work so the trigger returns.
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("CloseButton")),
                          Qt::LeftButton);
    });
    main.action(QStringLiteral("Restorefrombackup1"))->trigger();
    QVERIFY2(closer.showed(), qPrintable(closer.error()));
    QVERIFY(stayedOpen);
    const QStringList texts = Dialogs::takeShownTexts();
    // Two texts: the confirmation, then the error. The error may speak of damage or of a cut-short
    // file, depending on where reading fails.
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts[1].contains(QStringLiteral("damaged")) ||
                 texts[1].contains(QStringLiteral("cut short")),
             qPrintable(texts[1]));
    QCOMPARE(bytesOf(main.folder.filePath(QStringLiteral("cu.mdb"))), journal);
    QCOMPARE(memoText(main), QStringLiteral("kept"));
    QCOMPARE(main.picked(), QDate(2024, 3, 12));
}

void RestoreWindowTest::closingBacksUpOnlyAfterAChange_data() {
    QTest::addColumn<bool>("change");
    QTest::newRow("a type chosen") << true;
    QTest::newRow("only looked") << false;
}

void RestoreWindowTest::closingBacksUpOnlyAfterAChange() {
    QFETCH(bool, change);
    MainWindowFixture main(QDate(2024, 3, 12));
    main.start();
    // Choosing a type changes the day. In the other row, PageUp only moves between days and must
    // not count as a change.
    if (change)
        main.choose(4);
    main.press(Qt::Key_PageUp);
    main.action(QStringLiteral("Exit1"))->trigger();
    // Polls until the window is hidden, since closing, with its backup, is not done when trigger
    // returns.
    QTRY_VERIFY(!main.form->isVisible());
    const std::vector<BackupInfo> made = BackupCatalogue::list(main.folder.path());
    QCOMPARE(made.size(), std::size_t(change ? 1 : 0));
    if (change) {
        QCOMPARE(made[0].reason(), QStringLiteral("Closing"));
        // The journal holds only the day just changed, 3/12, so the backup counts one day.
        QCOMPARE(made[0].days, qint64(1));
        QCOMPARE(made[0].lastDay, QDate(2024, 3, 12));
    }
    // No message is shown in either case.
    QCOMPARE(Dialogs::takeShownTexts(), QStringList());
}

void RestoreWindowTest::closingBacksUpAWalJournal_data() {
    QTest::addColumn<bool>("journalWal");
    QTest::addColumn<bool>("settingsWal");
    QTest::newRow("cu.mdb in WAL mode") << true << false;
    QTest::newRow("setup.mdb in WAL mode") << false << true;
    QTest::newRow("both in WAL mode") << true << true;
}

// Another tool switched the journal's files to WAL and left its last writes in the -wal files:
// the closing backup is made all the same, holds those writes and keeps both databases plain.
void RestoreWindowTest::closingBacksUpAWalJournal() {
    QFETCH(bool, journalWal);
    QFETCH(bool, settingsWal);
    MainWindowFixture main(QDate(2024, 3, 12));
    const QString journal = main.folder.filePath(QStringLiteral("cu.mdb"));
    const QString settings = main.folder.filePath(QStringLiteral("setup.mdb"));
    // The settings row starts with Gradformat 1. A backup that holds the settings' WAL writes must
    // read 0 in the row where the UPDATE below is left in WAL.
    main.folder.execSettings(
        QStringLiteral("INSERT OR REPLACE INTO setup (Nyckel, Gradformat) VALUES (1, 1)"));
    if (journalWal) {
        // leaveInWal returns an empty string on success, or the reason it failed.
        const QString failed = leaveInWal(
            journal, QStringLiteral("INSERT INTO CU (Datum, Typ) VALUES ('2024-03-01', 2)"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    if (settingsWal) {
        const QString failed =
            leaveInWal(settings, QStringLiteral("UPDATE setup SET Gradformat = 0"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    main.start();
    // A change is needed, since a closing backup is made only after one.
    main.choose(4);
    main.action(QStringLiteral("Exit1"))->trigger();
    QTRY_VERIFY(!main.form->isVisible());
    // The program's connections are closed before its files and backup are read.
    main.close();
    QCOMPARE(Dialogs::takeShownTexts(), QStringList());
    const std::vector<BackupInfo> made = BackupCatalogue::list(main.folder.path());
    QCOMPARE(made.size(), std::size_t(1));
    QCOMPARE(made[0].kind, BackupKind::Closing);
    QCOMPARE(made[0].days, qint64(journalWal ? 2 : 1));
    QCOMPARE(made[0].lastDay, QDate(2024, 3, 12));
    BackupCatalogue::verify(made[0].filePath);

    QTemporaryDir elsewhere;
    const QString settingsCopy = QDir(elsewhere.path()).filePath(QStringLiteral("setup.mdb"));
    // Writes the backup's copy of the settings database to a separate folder so it can be examined
    // without touching the live files.
    BackupReader(made[0].filePath).writeTo(false, settingsCopy, QString());
    // Per the SQLite file format, bytes 18 and 19 hold the write and read format versions: 1 means
    // rollback-journal mode, 2 means WAL. Both being 1 shows the copy in the backup is not in WAL
    // mode.
    QCOMPARE(bytesOf(settingsCopy).mid(18, 2), QByteArray("\x01\x01", 2));
    // A named connection keeps this check apart from any default connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("unit"));
    db.setDatabaseName(settingsCopy);
    QVERIFY(db.open());
    QSqlQuery unit(QStringLiteral("SELECT Gradformat FROM setup"), db);
    QVERIFY(unit.next());
    QCOMPARE(unit.value(0).toInt(), settingsWal ? 0 : 1);
    // The query and the handle are released before removeDatabase, which Qt warns about while
    // either still uses the connection.
    unit = QSqlQuery();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("unit"));
    // The journal's files keep the mode the other tool gave them.
    QCOMPARE(bytesOf(journal).mid(18, 2),
             journalWal ? QByteArray("\x02\x02", 2) : QByteArray("\x01\x01", 2));
    QCOMPARE(bytesOf(settings).mid(18, 2),
             settingsWal ? QByteArray("\x02\x02", 2) : QByteArray("\x01\x01", 2));
}

void RestoreWindowTest::closingTellsAFailureAndStillCloses() {
    MainWindowFixture main(QDate(2024, 3, 12));
    // A file where the backups folder would be: no folder can be made.
    {
        // An empty file named backups takes the place the folder needs, so it cannot be created.
        QFile blocker(main.folder.filePath(QStringLiteral("backups")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    main.start();
    // A change, so closing tries to back up.
    main.choose(2);
    const QByteArray journal = bytesOf(main.folder.filePath(QStringLiteral("cu.mdb")));
    main.action(QStringLiteral("Exit1"))->trigger();
    // The window closes even though the backup failed.
    QTRY_VERIFY(!main.form->isVisible());
    const QStringList texts = Dialogs::takeShownTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts[0].startsWith(QStringLiteral("The journal could not be backed up")),
             qPrintable(texts[0]));
    // A failed backup leaves the journal as it was.
    QCOMPARE(bytesOf(main.folder.filePath(QStringLiteral("cu.mdb"))), journal);
}

void RestoreWindowTest::startUpOffersTheNewestBackup_data() {
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("pageOverwritten"); // else the whole file is garbage
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("error");
    // Both dates are the newest backup's, 15 December. The day counts are what each backup holds:
    // the two added days, or those plus the days addManyDays adds.
    const QString twoDays = QStringLiteral(
        "The journal 'cu.mdb' is damaged. Restore the backup of 15 December 2026 (2 days)?");
    const QString manyDays = QStringLiteral(
        "The journal 'cu.mdb' is damaged. Restore the backup of 15 December 2026 (2,002 days)?");
    // A journal that is all filler bytes fails before any table is read; an overwritten middle
    // page is damage the database engine finds in the rows.
    QTest::newRow("Yes") << true << false << twoDays << "not an SQLite database";
    QTest::newRow("No") << false << false << twoDays << "not an SQLite database";
    // Damage the database engine itself finds.
    QTest::newRow("page overwritten, Yes") << true << true << manyDays << "is damaged";
    QTest::newRow("page overwritten, No") << false << true << manyDays << "is damaged";
}

// runCumulet as the program runs it, over a damaged journal.
void RestoreWindowTest::startUpOffersTheNewestBackup() {
    QFETCH(bool, answer);
    QFETCH(bool, pageOverwritten);
    QFETCH(QString, question);
    QFETCH(QString, error);
    MainWindowFixture main(QDate(2026, 12, 15));
    // Grows the file so its middle page holds rows rather than the header and schema at the start.
    if (pageOverwritten)
        addManyDays(main.folder);
    addDay(main.folder, QDate(2026, 12, 14), QStringLiteral("8"), {}, {}, {},
           QStringLiteral("snow"));
    addDay(main.folder, QDate(2026, 12, 15), QStringLiteral("9"));
    // Two Closing backups, dated 12/10 and 12/15; the question must offer the later one.
    Clock::setToday(QDate(2026, 12, 10));
    Backups::take(main.folder.path(), BackupKind::Closing);
    Clock::setToday(QDate(2026, 12, 15));
    Backups::take(main.folder.path(), BackupKind::Closing);
    const QStringList rows = main.folder.journalRows();
    const QString journal = main.folder.filePath(QStringLiteral("cu.mdb"));
    if (pageOverwritten) {
        overwritePage(journal);
    } else {
        QFile file(journal);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The whole journal becomes one 4096-byte page of filler, so nothing in it reads as a
        // database.
        file.write(QByteArray(4096, '\x7f'));
    }
    const QByteArray damaged = bytesOf(journal);

    // Answers the start-up question before runCumulet blocks.
    Dialogs::setNextAnswer(answer);
    QDate shownDay;
    // Closes the main window once it shows, as the user would.
    QTimer closer;
    // runCumulet runs its own event loop, so this timer acts as the user: it polls every 20 ms,
    // records the day the main window shows, and closes it so runCumulet returns.
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<TMainForm*>(window); form && form->isVisible()) {
                shownDay = form->selectedDay();
                form->close();
            }
        }
    });
    closer.start();
    // 0 when start-up restored and ran the window, 1 when it ended without one.
    const int status = runCumulet(*qApp, main.folder.location());
    closer.stop();
    const QStringList texts = Dialogs::takeShownTexts();
    QVERIFY(!texts.isEmpty());
    QCOMPARE(texts[0], question);
    if (answer) {
        QCOMPARE(status, 0);
        QCOMPARE(shownDay, QDate(2026, 12, 15));
        QCOMPARE(main.folder.journalRows(), rows);
        // Yes keeps the damaged journal beside the restored one, byte for byte.
        QCOMPARE(bytesOf(journal + QStringLiteral(".damaged")), damaged);
        QCOMPARE(texts.size(), 1);
    } else {
        QCOMPARE(status, 1);
        QVERIFY(!shownDay.isValid());
        // No moves nothing: the damaged file stays where it was, and no .damaged copy appears.
        QCOMPARE(bytesOf(journal), damaged);
        QVERIFY(!QFileInfo::exists(journal + QStringLiteral(".damaged")));
        // Then it ends as without backups: with the error.
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts[1].contains(error), qPrintable(texts[1]));
    }
}

void RestoreWindowTest::journalInUseIsNeverRestored_data() {
    QTest::addColumn<QString>("heldFile");
    QTest::addColumn<QStringList>("otherProgram");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("asked");

    // BEGIN EXCLUSIVE holds the write lock, which also shuts out readers. The reading pair holds a
    // shared lock: the engine can read the file, but it cannot be replaced.
    const QStringList writing{QStringLiteral("BEGIN EXCLUSIVE")};
    const QStringList reading{QStringLiteral("BEGIN"),
                              QStringLiteral("SELECT COUNT(*) FROM sqlite_master")};
    // QTest columns carry plain ints, so the button values are stored as int and cast back when
    // queued.
    const int retry = QMessageBox::Retry;
    // Close is the button value this test gives for the busy box's Quit.
    const int quit = QMessageBox::Close;
    const int yes = QMessageBox::Yes;
    // Keys turned into the exact expected texts in the test below.
    const QString busy = QStringLiteral("busy");
    const QString restore = QStringLiteral("restore");
    QTest::newRow("journal being written, Quit")
        << "cu.mdb" << writing << false << QList<int>{quit} << QStringList{busy};
    QTest::newRow("journal being written, Retry, Quit")
        << "cu.mdb" << writing << false << QList<int>{retry, quit} << QStringList{busy, busy};
    QTest::newRow("settings being written, Quit")
        << "setup.mdb" << writing << false << QList<int>{quit} << QStringList{busy};
    // The engine finds the file damaged, but another program reads it: the restore asked for
    // does not move it.
    QTest::newRow("damaged journal being read, Yes, Quit")
        << "cu.mdb" << reading << true << QList<int>{yes, quit} << QStringList{restore, busy};
}

// runCumulet as the program runs it while another program holds the journal's lock for
// longer than the engine waits; a sound backup is there to be offered.
void RestoreWindowTest::journalInUseIsNeverRestored() {
    QFETCH(QString, heldFile);
    QFETCH(QStringList, otherProgram);
    QFETCH(bool, damaged);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    MainWindowFixture main(QDate(2026, 12, 15));
    if (damaged)
        addManyDays(main.folder);
    else
        addDay(main.folder, QDate(2026, 12, 15), QStringLiteral("9"));
    // Counted before the backup, so the day count in the expected restore question matches what
    // the backup holds.
    const qint64 days = main.folder.journalRows().size();
    Backups::take(main.folder.path(), BackupKind::Closing);
    const QString journal = main.folder.filePath(QStringLiteral("cu.mdb"));
    const QString settings = main.folder.filePath(QStringLiteral("setup.mdb"));
    if (damaged)
        overwritePage(journal);
    // Both files must still have exactly these bytes after start-up: nothing restored, moved or
    // rewritten.
    const QByteArray journalBytes = bytesOf(journal);
    const QByteArray settingsBytes = bytesOf(settings);

    // Every start-up attempt meets the held lock after 50 ms rather than the usual wait.
    const ShortBusyWait shortWait;
    int status = 0;
    {
        // Inside the block the lock is held for the whole of runCumulet. Leaving the block rolls
        // back and ends the shell.
        const OtherProgram other(main.folder.filePath(heldFile), otherProgram);
        QVERIFY2(other.holding(), "the sqlite3 shell (scripts/deps.sh installs it) holds no lock");
        for (const int answer : answers)
            Dialogs::setNextAnswer(static_cast<QMessageBox::StandardButton>(answer));
        status = runCumulet(*qApp, main.folder.location());
    }
    // Every row ends with Quit, so start-up ends with status 1.
    QCOMPARE(status, 1);
    QStringList expected;
    for (const QString& question : asked)
        expected << (question == QStringLiteral("busy")
                         ? busyText(main.folder.path())
                         : BackupPrompts::startUpQuestion(false, QDate(2026, 12, 15), days));
    // The exact sequence of questions, in order.
    QCOMPARE(Dialogs::takeShownTexts(), expected);
    // All answers were used, so no question was shown more or fewer times than expected.
    QCOMPARE(Dialogs::pendingAnswers(), 0);
    QCOMPARE(bytesOf(journal), journalBytes);
    QCOMPARE(bytesOf(settings), settingsBytes);
    QVERIFY(!QFileInfo::exists(journal + QStringLiteral(".damaged")));
    // Quitting leaves no window on screen.
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(!window->isVisible());
}

// The question as the user sees it; Retry once the other program is done opens the journal.
void RestoreWindowTest::retryOpensTheJournalOnceFree() {
    MainWindowFixture main(QDate(2026, 12, 15));
    addDay(main.folder, QDate(2026, 12, 15), QStringLiteral("9"), {}, {}, {},
           QStringLiteral("held"));
    Backups::take(main.folder.path(), BackupKind::Closing);
    const QStringList rows = main.folder.journalRows();
    const ShortBusyWait shortWait;
    // Not const, because the timer below calls letGo.
    OtherProgram other(main.folder.filePath(QStringLiteral("cu.mdb")),
                       {QStringLiteral("BEGIN EXCLUSIVE")});
    QVERIFY2(other.holding(), "the sqlite3 shell (scripts/deps.sh installs it) holds no lock");

    QStringList boxes;
    QStringList buttons;
    QString shownNote;
    QTimer user;
    user.setInterval(20);
    // Acts as the user. On a message box it records the text and buttons, lets the other program
    // go, then clicks Retry. Once the main window shows, it records the note and closes the
    // window.
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->text();
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            // letGo waits for the rollback to finish, so Retry meets a free journal.
            other.letGo();
            box->button(QMessageBox::Retry)->click();
            // Skips the main-window check on the same tick.
            return;
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<TMainForm*>(window); form && form->isVisible()) {
                shownNote =
                    form->findChild<QPlainTextEdit*>(QStringLiteral("DBMemo1"))->toPlainText();
                form->close();
            }
        }
    });
    user.start();
    const int status = runCumulet(*qApp, main.folder.location());
    user.stop();
    QCOMPARE(status, 0);
    // One box only: the first Retry succeeded.
    QCOMPARE(boxes, QStringList{busyText(main.folder.path())});
    // Sorted, because button order depends on the platform's style.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Quit"), QStringLiteral("Retry")}));
    QCOMPARE(shownNote, QStringLiteral("held"));
    QCOMPARE(main.folder.journalRows(), rows);
    // A busy journal is never taken for damaged or set aside.
    QVERIFY(!QFileInfo::exists(main.folder.filePath(QStringLiteral("cu.mdb.damaged"))));
}

// A sound database that is no journal (the settings file copied over it) is not damaged:
// nothing is offered or moved, and start-up ends with the error.
void RestoreWindowTest::soundFileOfAnotherKindIsNotOffered() {
    MainWindowFixture main(QDate(2026, 12, 15));
    addDay(main.folder, QDate(2026, 12, 15), QStringLiteral("9"));
    Backups::take(main.folder.path(), BackupKind::Closing);
    const QString journal = main.folder.filePath(QStringLiteral("cu.mdb"));
    QVERIFY(QFile::remove(journal));
    // The settings database copied over the journal is a sound database file, just without the
    // journal's table.
    QVERIFY(QFile::copy(main.folder.filePath(QStringLiteral("setup.mdb")), journal));
    const QByteArray bytes = bytesOf(journal);

    // A question, if one came, is answered No.
    QTimer user;
    user.setInterval(20);
    // If a restore question did come, No would make start-up show a second text, which the size
    // check below catches.
    QObject::connect(&user, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (QAbstractButton* no = box->button(QMessageBox::No))
                no->click();
        }
    });
    user.start();
    const int status = runCumulet(*qApp, main.folder.location());
    user.stop();
    QCOMPARE(status, 1);
    const QStringList texts = Dialogs::takeShownTexts();
    QCOMPARE(texts.size(), 1);
    // The one text is the error naming the missing CU table.
    QVERIFY2(texts[0].contains(QStringLiteral("has no table 'CU'")), qPrintable(texts[0]));
    QCOMPARE(bytesOf(journal), bytes);
    QVERIFY(!QFileInfo::exists(journal + QStringLiteral(".damaged")));
}

// The window holds the journal's lock while it is open: the tool's restore, which would swap
// the files under it, waits for it to close and says why; afterwards it goes ahead.
void RestoreWindowTest::toolRestoreWaitsForTheWindow() {
    MainWindowFixture main(QDate(2024, 3, 12));
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("5"), {}, {}, {},
           QStringLiteral("as backed up"));
    // The rows as backed up, expected back after the tool's successful restore.
    const QStringList backedUp = main.folder.journalRows();
    const BackupInfo made = Backups::take(main.folder.path(), BackupKind::Manual);
    // Changed after the backup, so the window has something the refused restore must not lose.
    main.folder.execJournal(QStringLiteral("UPDATE CU SET Notering = 'typed since'"));
    main.start();
    const QByteArray journal = bytesOf(main.folder.filePath(QStringLiteral("cu.mdb")));

    // runTool runs the command-line tool with the arguments restore and the backup path, while the
    // window is open.
    const ToolRun refused = runTool(main.folder.path(), {QStringLiteral("restore"), made.filePath});
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(refused.err, QStringLiteral("Cumulet has this journal open; close it first.\n"));
    QCOMPARE(bytesOf(main.folder.filePath(QStringLiteral("cu.mdb"))), journal);
    // Still one backup: the refused restore did not even back up the journal first.
    QCOMPARE(BackupCatalogue::list(main.folder.path()).size(), std::size_t(1));
    QCOMPARE(memoText(main), QStringLiteral("typed since"));

    // Closing the window releases the journal's lock.
    main.close();
    const ToolRun done = runTool(main.folder.path(), {QStringLiteral("restore"), made.filePath});
    // On failure, the tool's stderr is printed.
    QVERIFY2(done.exitCode == 0, qPrintable(done.err));
    QCOMPARE(main.folder.journalRows(), backedUp);
}

// QTEST_MAIN makes the application object and runs every private slot in declaration order.
// Because the class is declared in this file, its moc output is included after it.
QTEST_MAIN(RestoreWindowTest)
#include "tst_restorewindow.moc"
