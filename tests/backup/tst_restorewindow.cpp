// The restore window reached from the File menu, the backup when the main window closes and
// the offer to restore at start-up, driven as the user drives them.
#include "app/StartUp.h"
#include "backup/Backups.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/ModalCloser.h"
#include "ui/DatePicker.h"

#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QTreeWidget>

using namespace cumulet;
using namespace cumulet::test;

class RestoreWindowTest : public QObject {
    Q_OBJECT
private slots:
    void restoreFromTheMenuShowsTheSameDay();
    void refusedRestoreLeavesTheJournal();
    void closingBacksUpOnlyAfterAChange_data();
    void closingBacksUpOnlyAfterAChange();
    void closingTellsAFailureAndStillCloses();
    void startUpOffersTheNewestBackup_data();
    void startUpOffersTheNewestBackup();
};

namespace {

QString memoText(const MainWindowFixture& main) {
    return main.find<QPlainTextEdit>(QStringLiteral("DBMemo1"))->toPlainText();
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void RestoreWindowTest::restoreFromTheMenuShowsTheSameDay() {
    MainWindowFixture main(QDate(2024, 3, 12));
    addDay(main.folder, QDate(2024, 3, 10), QStringLiteral("1"), {}, {}, {},
           QStringLiteral("as backed up"));
    Clock::setToday(QDate(2024, 3, 11));
    const BackupInfo older = Backups::take(main.folder.path(), BackupKind::Closing);
    Clock::setToday(QDate(2024, 3, 12));
    main.folder.execJournal(QStringLiteral("UPDATE CU SET Notering = 'changed later'"));
    const QStringList before = main.folder.journalRows();

    main.start();
    main.day().DateP->setDate(QDate(2024, 3, 10));
    QCOMPARE(memoText(main), QStringLiteral("changed later"));

    QStringList listed;
    ModalCloser closer(QStringLiteral("cumulet::TRestoreForm"), [&](QWidget* window) {
        // To look at the window: run on a display with CUMULET_SHOTS set to a folder.
        if (const QString shots = qEnvironmentVariable("CUMULET_SHOTS"); !shots.isEmpty())
            window->grab().save(shots + QStringLiteral("/restore-window.png"));
        auto* list = window->findChild<QTreeWidget*>(QStringLiteral("BackupList"));
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            listed << list->topLevelItem(row)->text(1) + QLatin1Char('|') +
                          list->topLevelItem(row)->text(2) + QLatin1Char('|') +
                          list->topLevelItem(row)->text(3);
        Dialogs::setNextAnswer(true);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("RestoreButton")),
                          Qt::LeftButton);
    });
    main.action(QStringLiteral("Restorefrombackup1"))->trigger();
    QVERIFY2(closer.showed(), qPrintable(closer.error()));
    QCOMPARE(listed, QStringList{QStringLiteral("Closing|1|3/10/2024")});
    QCOMPARE(Dialogs::pendingAnswers(), 0);

    // The window shows the same day, now as the backup holds it.
    QCOMPARE(main.picked(), QDate(2024, 3, 10));
    QCOMPARE(memoText(main), QStringLiteral("as backed up"));
    QCOMPARE(main.find<QComboBox>(QStringLiteral("DayCB"))->currentIndex(), 1);
    const QStringList texts = Dialogs::takeShownTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts[0].startsWith(QStringLiteral("Restore the backup of 3/11/2024")),
             qPrintable(texts[0]));

    // And the journal as it was is one restore away.
    const std::vector<BackupInfo> now = Backups::list(main.folder.path());
    QCOMPARE(now.size(), std::size_t(2));
    QCOMPARE(now.front().kind, BackupKind::BeforeRestore);
    QCOMPARE(now.back().filePath, older.filePath);
    main.form->close();
    Backups::restore(main.folder.path(), now.front().filePath, false);
    QCOMPARE(main.folder.journalRows(), before);
}

void RestoreWindowTest::refusedRestoreLeavesTheJournal() {
    MainWindowFixture main(QDate(2024, 3, 12));
    addDay(main.folder, QDate(2024, 3, 12), QStringLiteral("5"), {}, {}, {}, QStringLiteral("a"));
    const BackupInfo made = Backups::take(main.folder.path(), BackupKind::Manual);
    main.folder.execJournal(QStringLiteral("UPDATE CU SET Notering = 'kept'"));
    // A damaged backup is listed (its header reads) but refused.
    QByteArray bytes = bytesOf(made.filePath);
    bytes.truncate(bytes.size() - 200);
    {
        QFile file(made.filePath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    main.start();
    const QByteArray journal = bytesOf(main.folder.filePath(QStringLiteral("cu.mdb")));

    bool stayedOpen = false;
    ModalCloser closer(QStringLiteral("cumulet::TRestoreForm"), [&](QWidget* window) {
        Dialogs::setNextAnswer(true);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("RestoreButton")),
                          Qt::LeftButton);
        stayedOpen = window->isVisible();
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("CloseButton")),
                          Qt::LeftButton);
    });
    main.action(QStringLiteral("Restorefrombackup1"))->trigger();
    QVERIFY2(closer.showed(), qPrintable(closer.error()));
    QVERIFY(stayedOpen);
    const QStringList texts = Dialogs::takeShownTexts();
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
    if (change)
        main.choose(4);
    main.press(Qt::Key_PageUp);
    main.action(QStringLiteral("Exit1"))->trigger();
    QTRY_VERIFY(!main.form->isVisible());
    const std::vector<BackupInfo> made = Backups::list(main.folder.path());
    QCOMPARE(made.size(), std::size_t(change ? 1 : 0));
    if (change) {
        QCOMPARE(made[0].reason(), QStringLiteral("Closing"));
        QCOMPARE(made[0].days, qint64(1));
        QCOMPARE(made[0].lastDay, QDate(2024, 3, 12));
    }
    QCOMPARE(Dialogs::takeShownTexts(), QStringList());
}

void RestoreWindowTest::closingTellsAFailureAndStillCloses() {
    MainWindowFixture main(QDate(2024, 3, 12));
    // A file where the backups folder would be: no folder can be made.
    {
        QFile blocker(main.folder.filePath(QStringLiteral("backups")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    main.start();
    main.choose(2);
    const QByteArray journal = bytesOf(main.folder.filePath(QStringLiteral("cu.mdb")));
    main.action(QStringLiteral("Exit1"))->trigger();
    QTRY_VERIFY(!main.form->isVisible());
    const QStringList texts = Dialogs::takeShownTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts[0].startsWith(QStringLiteral("The journal could not be backed up")),
             qPrintable(texts[0]));
    QCOMPARE(bytesOf(main.folder.filePath(QStringLiteral("cu.mdb"))), journal);
}

void RestoreWindowTest::startUpOffersTheNewestBackup_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// runCumulet as the program runs it, over a journal turned into garbage.
void RestoreWindowTest::startUpOffersTheNewestBackup() {
    QFETCH(bool, answer);
    MainWindowFixture main(QDate(2026, 12, 15));
    addDay(main.folder, QDate(2026, 12, 14), QStringLiteral("8"), {}, {}, {},
           QStringLiteral("snow"));
    addDay(main.folder, QDate(2026, 12, 15), QStringLiteral("9"));
    Clock::setToday(QDate(2026, 12, 10));
    Backups::take(main.folder.path(), BackupKind::Closing);
    Clock::setToday(QDate(2026, 12, 15));
    Backups::take(main.folder.path(), BackupKind::Closing);
    const QStringList rows = main.folder.journalRows();
    const QString journal = main.folder.filePath(QStringLiteral("cu.mdb"));
    const QByteArray garbage(4096, '\x7f');
    {
        QFile file(journal);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(garbage);
    }

    Dialogs::setNextAnswer(answer);
    QStringList shownWhileRunning;
    QDate shownDay;
    // Closes the main window once it shows, as the user would.
    QTimer closer;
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
    const int status = runCumulet(*qApp);
    closer.stop();
    const QStringList texts = Dialogs::takeShownTexts();
    QVERIFY(!texts.isEmpty());
    QCOMPARE(texts[0], QStringLiteral("The journal 'cu.mdb' is damaged. Restore the backup of 15 "
                                      "December 2026 (2 days)?"));
    if (answer) {
        QCOMPARE(status, 0);
        QCOMPARE(shownDay, QDate(2026, 12, 15));
        QCOMPARE(main.folder.journalRows(), rows);
        QCOMPARE(bytesOf(journal + QStringLiteral(".damaged")), garbage);
        QCOMPARE(texts.size(), 1);
    } else {
        QCOMPARE(status, 1);
        QVERIFY(!shownDay.isValid());
        QCOMPARE(bytesOf(journal), garbage);
        QVERIFY(!QFileInfo::exists(journal + QStringLiteral(".damaged")));
        // Then it ends as without backups: with the error.
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts[1].contains(QStringLiteral("not an SQLite database")), qPrintable(texts[1]));
    }
}

QTEST_MAIN(RestoreWindowTest)
#include "tst_restorewindow.moc"
