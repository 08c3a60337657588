// Backups and restores under stress: killed with SIGKILL at any moment, taken while another
// program posts, and run out of disk or out of a writable folder. The journal must stay
// before-or-after and sound, and no partial backup may ever be listed.
#include "backup/BackupCatalogue.h"
#include "backup/Backups.h"
#include "backup/JournalRestore.h"
#include "core/Errors.h"
#include "core/Schema.h"
#include "tests/reliability/PostPlan.h"
#include "tests/reliability/ReliabilitySupport.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

using namespace cumulet;
using namespace cumulet::test;

// Each private slot is one Qt Test case run in declaration order by the main that
// QTEST_GUILESS_MAIN makes; a slot ending in _data fills the rows that the slot of the same name,
// without the suffix, reads with QFETCH.
class BackupCrashTest : public QObject {
    Q_OBJECT
private slots:
    void killDuringBackup();
    void killDuringRestore();
    void backupWhileAnotherProgramPosts();
    void fullDisk_data();
    void fullDisk();
    void readOnlyBackupsFolder_data();
    void readOnlyBackupsFolder();
    void importRefusedWithoutBackup();
};

namespace {

// Fills the journal with `count` days of the ten-year plan, in one transaction.
void fillDays(const QString& journal, int count, int firstIndex = 0) {
    // The connection gets its own name and lives inside the inner block, so that db and insert are
    // destroyed before removeDatabase drops the name; a second call can then register "fill"
    // again.
    const QString name = QStringLiteral("fill");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(journal);
        QVERIFY(db.open());
        // All rows go in as one transaction, so 3653 days cost one commit instead of one per
        // insert.
        QVERIFY(db.transaction());
        QSqlQuery insert(db);
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO CU (Datum, Typ, Temp1, Temp2, Temp3, "
                                              "Notering) VALUES (?, ?, ?, ?, ?, ?)")));
        // An empty planned text is written as NULL, not as an empty string.
        auto orNull = [](const QString& text) {
            return text.isEmpty() ? QVariant() : QVariant(text);
        };
        // firstIndex continues the plan where an earlier fill stopped: fillDays(journal, 400,
        // 3653) adds plan days 3653 to 4052 to the first 3653.
        for (int i = firstIndex; i < firstIndex + count; ++i) {
            const PlannedPost day = importedDay(i);
            insert.addBindValue(day.day.toString(Qt::ISODate));
            insert.addBindValue(orNull(day.typ));
            // Temperatures are bound as doubles, or as NULL when the planned text is empty.
            insert.addBindValue(day.temp1.isEmpty() ? QVariant() : QVariant(day.temp1.toDouble()));
            insert.addBindValue(day.temp2.isEmpty() ? QVariant() : QVariant(day.temp2.toDouble()));
            insert.addBindValue(day.temp3.isEmpty() ? QVariant() : QVariant(day.temp3.toDouble()));
            insert.addBindValue(orNull(day.note));
            QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        }
        QVERIFY(db.commit());
    }
    QSqlDatabase::removeDatabase(name);
}

// A SHA-256 of every byte of the file, compared before and after a child run, shows that the file
// was not touched at all.
QByteArray hashOf(const QString& path) {
    return QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha256);
}

// Dot files are where a killed or failed run leaves partial work. A folder that does not exist
// yields an empty list, so "no backups folder" passes as "no leftovers".
QStringList leftovers(const QString& folder) {
    QStringList found;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (name.startsWith(QLatin1Char('.')))
            found << name;
    return found;
}

// How long the tool takes for `arguments` here, in microseconds.
qint64 timeOfTool(const QString& folder, const QStringList& arguments) {
    QProcess tool;
    tool.setProcessEnvironment(childEnvironment());
    tool.setWorkingDirectory(folder);
    QElapsedTimer timer;
    timer.start();
    tool.start(QStringLiteral(CUMULET_TOOL), arguments);
    tool.waitForFinished(120000);
    return timer.nsecsElapsed() / 1000;
}

// Starts the tool and kills it after `microseconds`; true when the kill came before its end.
bool killAfter(const QString& folder, const QStringList& arguments, qint64 microseconds) {
    QProcess tool;
    tool.setProcessEnvironment(childEnvironment());
    tool.setWorkingDirectory(folder);
    tool.start(QStringLiteral(CUMULET_TOOL), arguments);
    if (!tool.waitForStarted())
        return false;
    const bool killed = runsFor(tool, microseconds);
    if (killed)
        tool.kill();
    tool.waitForFinished(120000);
    if (!killed && (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0))
        qWarning("the tool failed: %s", tool.readAllStandardError().constData());
    return killed && tool.exitStatus() == QProcess::CrashExit;
}

// Every listed backup unpacks and checks sound.
void checkListedAreWhole(const QString& folder) {
    // BackupCatalogue::verify reports a damaged backup by throwing CumuletError, which is turned
    // into a test failure naming the message.
    for (const BackupInfo& each : BackupCatalogue::list(folder)) {
        try {
            BackupCatalogue::verify(each.filePath);
        } catch (const CumuletError& error) {
            QFAIL(qPrintable(QStringLiteral("a listed backup is not whole: ") + error.message()));
        }
    }
}

} // namespace

// Ten years of days (3653) make a backup long enough that kills land inside it. Each run is killed
// at a later point, and the journal must stay byte-identical after every kill.
void BackupCrashTest::killDuringBackup() {
    JournalFolder folder;
    const QString journal = folder.filePath(Schema::journalFileName());
    fillDays(journal, 3653);
    const QByteArray before = hashOf(journal);
    const qint64 runTime = timeOfTool(folder.path(), {QStringLiteral("backup")});
    // The timing run is itself a full backup, so exactly one backup is listed before the kills
    // start.
    QCOMPARE(BackupCatalogue::list(folder.path()).size(), std::size_t(1));

    int killed = 0;
    for (int run = 0; run < killCount(); ++run) {
        // Spread over the run as first timed; the machine's load moves its end.
        const qint64 at = runTime * (run + 1) * 8 / (killCount() * 10);
        if (killAfter(folder.path(), {QStringLiteral("backup")}, at))
            ++killed;
        QCOMPARE(integrityCheck(journal), QStringLiteral("ok"));
        // A backup only reads the journal, so even a killed one must leave its bytes unchanged.
        QCOMPARE(hashOf(journal), before);
        checkListedAreWhole(folder.path());
        for (const BackupInfo& each : BackupCatalogue::list(folder.path()))
            QVERIFY(!each.fileName().startsWith(QLatin1Char('.')));
    }
    // Load can make the tool finish before its kill; a quarter must still land, for example 5 of
    // 20.
    QVERIFY2(killed >= killCount() / 4,
             qPrintable(QStringLiteral("only %1 kills landed").arg(killed)));
    // The next backup sweeps what the killed ones left.
    QCOMPARE(timeOfTool(folder.path(), {QStringLiteral("backup")}) > 0, true);
    // The backups folder must hold no dot file once that third, unkilled backup has run.
    QCOMPARE(leftovers(BackupCatalogue::backupFolder(folder.path())), QStringList());
    qInfo("backup of 3653 days runs %.2f s; %d of %d kills landed before its end",
          static_cast<double>(runTime) / 1e6, killed, killCount());
}

// State A has 3653 days and state B has 4053. A killed restore of backup A must leave exactly A or
// exactly B, never a mixture.
void BackupCrashTest::killDuringRestore() {
    JournalFolder folder;
    const QString journal = folder.filePath(Schema::journalFileName());
    fillDays(journal, 3653);
    const QList<QVariantList> stateA = tableRows(journal, Schema::journalTable());
    // Copies beyond the rotation's reach: the restores' safety backups pile up meanwhile.
    QTemporaryDir kept;
    const QString backupA = kept.filePath(QStringLiteral("a.cubak"));
    const QString backupB = kept.filePath(QStringLiteral("b.cubak"));
    // The backups are copied into a separate temporary folder so that later backups made in the
    // journal's folder cannot remove them.
    QVERIFY(QFile::copy(Backups::take(folder.path(), BackupKind::Manual).filePath, backupA));
    fillDays(journal, 400, 3653);
    const QList<QVariantList> stateB = tableRows(journal, Schema::journalTable());
    QVERIFY(QFile::copy(Backups::take(folder.path(), BackupKind::Manual).filePath, backupB));
    // The timing run restores A for real; it is checked, and then B is restored so that each kill
    // starts from B.
    const qint64 runTime = timeOfTool(folder.path(), {QStringLiteral("restore"), backupA});
    QCOMPARE(tableRows(journal, Schema::journalTable()), stateA);
    JournalRestore::restore(folder.path(), backupB, false);

    int killed = 0;
    int landed = 0;
    for (int run = 0; run < killCount(); ++run) {
        // The factor 11/10 stretches the kills past the measured end. With 20 kills, run 0 is at
        // 5.5% of runTime and run 19 at 110%, so late runs can let the restore finish.
        const qint64 at = runTime * (run + 1) * 11 / (killCount() * 10);
        if (killAfter(folder.path(), {QStringLiteral("restore"), backupA}, at))
            ++killed;
        QCOMPARE(integrityCheck(journal), QStringLiteral("ok"));
        const QList<QVariantList> rows = tableRows(journal, Schema::journalTable());
        QVERIFY2(rows == stateA || rows == stateB,
                 qPrintable(QStringLiteral("neither before nor after: %1 rows").arg(rows.size())));
        checkListedAreWhole(folder.path());
        // A restore that completed before its kill left A in place; B is restored again so the
        // next run starts from the same state.
        if (rows == stateA) {
            ++landed;
            JournalRestore::restore(folder.path(), backupB, false);
        }
    }
    QVERIFY2(killed >= killCount() / 4,
             qPrintable(QStringLiteral("only %1 kills landed").arg(killed)));
    qInfo("restore of 3653 days runs %.2f s; %d of %d kills before its end; %d left the "
          "backup's journal in place",
          static_cast<double>(runTime) / 1e6, killed, killCount(), landed);
}

// The poster posts edited days while this test backs up: each backup holds the journal as
// it was after some post, never between two.
void BackupCrashTest::backupWhileAnotherProgramPosts() {
    JournalFolder folder;
    QProcess poster;
    poster.setProcessEnvironment(childEnvironment());
    poster.setWorkingDirectory(folder.path());
    // The poster prints one "POSTED i" line after each edit of its plan; a million posts keep it
    // busy until it is killed.
    poster.start(QStringLiteral(CUMULET_POSTER),
                 {QStringLiteral("edit"), QStringLiteral("0"), QStringLiteral("1000000")});
    QVERIFY(poster.waitForStarted());
    QByteArray out;
    std::vector<BackupInfo> made;
    for (int round = 0; round < 8; ++round) {
        // Each round waits until ten more posts have been reported (10 lines in round 0, 80 in
        // round 7), so every backup is taken while posting goes on.
        while (out.count('\n') < 10 * (round + 1)) {
            QVERIFY2(poster.waitForReadyRead(60000), poster.readAllStandardError().constData());
            out += poster.readAllStandardOutput();
        }
        made.push_back(Backups::take(folder.path(), BackupKind::Manual));
    }
    poster.kill();
    poster.waitForFinished(60000);
    out += poster.readAllStandardOutput();
    // Every stdout line is one POSTED report. Posts after the last report may still have reached
    // the journal before the kill.
    const qint64 posted = out.count('\n');
    QCOMPARE(made.size(), std::size_t(8));
    // All eight backups must still be listed.
    QCOMPARE(BackupCatalogue::list(folder.path()).size(), made.size());

    QTemporaryDir unpacked;
    for (const BackupInfo& backup : made) {
        BackupCatalogue::verify(backup.filePath);
        const QString into = unpacked.filePath(backup.fileName());
        QVERIFY(QDir().mkpath(into));
        // Each backup is restored into its own folder, named after its file, so the restored
        // journals never overwrite one another.
        JournalRestore::restore(into, backup.filePath, false);
        const QList<QVariantList> rows =
            tableRows(into + QStringLiteral("/cu.mdb"), Schema::journalTable());
        // The newest post that the backup holds; every day must then hold its latest post
        // up to that one, and no later one.
        qint64 newest = -1;
        for (const QVariantList& row : rows) {
            // The search starts at posted + 2 to allow for posts that were made but not reported
            // before the kill. For each row it takes the latest matching post, and newest is the
            // highest of these over all rows.
            for (qint64 i = posted + 2; i >= 0; --i) {
                if (rowHolds(row, editingPost(i))) {
                    newest = std::max(newest, i);
                    break;
                }
            }
        }
        QVERIFY(newest >= 0);
        // Inserting posts 0..newest in order leaves, for each day, its latest post up to newest.
        // The row count must then equal the number of distinct days.
        QHash<QDate, PlannedPost> expected;
        for (qint64 i = 0; i <= newest; ++i)
            expected.insert(editingPost(i).day, editingPost(i));
        QCOMPARE(rows.size(), expected.size());
        for (const QVariantList& row : rows) {
            // Column 0 is the rowid that tableRows puts first, so column 1 is the first column of
            // the table (Datum in fillDays' column order).
            const QDate day = QDate::fromString(row.value(1).toString(), Qt::ISODate);
            QVERIFY2(expected.contains(day) && rowHolds(row, expected[day]),
                     qPrintable(QStringLiteral("%1 holds a mixture at %2")
                                    .arg(backup.fileName(), day.toString(Qt::ISODate))));
        }
    }
    qInfo("%d backups taken while %lld posts went on", static_cast<int>(made.size()), posted);
}

void BackupCrashTest::fullDisk_data() {
    QTest::addColumn<qint64>("limit");
    QTest::newRow("nothing fits") << qint64(4096);
    // -2 is a marker: the test replaces it with half the size of a trial backup.
    QTest::newRow("half the backup fits") << qint64(-2);
}

void BackupCrashTest::fullDisk() {
    QFETCH(qint64, limit);
    JournalFolder folder;
    const QString journal = folder.filePath(Schema::journalFileName());
    fillDays(journal, 1000);
    if (limit == -2) {
        // The backup is written packed, with no copy of the journal on disk: the same
        // backup taken here first tells how much of it may be written.
        const BackupInfo trial = Backups::take(folder.path(), BackupKind::Manual);
        // For example, a 200000-byte trial backup gives a limit of 100000 bytes, so the write
        // fails halfway through.
        limit = QFileInfo(trial.filePath).size() / 2;
        // The trial backup is removed so the run under the limit starts with no backup listed.
        QVERIFY(QDir(BackupCatalogue::backupFolder(folder.path())).removeRecursively());
    }
    const QByteArray before = hashOf(journal);
    ChildOptions options;
    options.workingFolder = folder.path();
    options.environment = sanitizerEnvironment();
    options.fileSizeLimit = limit;
    const ChildResult result =
        runChild(QStringLiteral(CUMULET_TOOL), {QStringLiteral("backup")}, options);
    QVERIFY(result.exited);
    QCOMPARE(result.exitCode, 1);
    QVERIFY(!hasSanitizerReport(result.err));
    // Running out of space must be reported as one line of standard error and nothing on standard
    // output, with the journal unchanged and no listed or hidden file left behind.
    QCOMPARE(result.err.count('\n'), 1);
    QVERIFY2(result.err.startsWith("The journal could not be backed up"), result.err.constData());
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(hashOf(journal), before);
    QCOMPARE(BackupCatalogue::list(folder.path()).size(), std::size_t(0));
    QCOMPARE(leftovers(BackupCatalogue::backupFolder(folder.path())), QStringList());
}

void BackupCrashTest::readOnlyBackupsFolder_data() {
    QTest::addColumn<bool>("import");
    QTest::newRow("backup") << false;
    // The import's backup is finished only after the days are merged: the merge and the
    // file's unit are undone.
    QTest::newRow("import") << true;
}

void BackupCrashTest::readOnlyBackupsFolder() {
    QFETCH(bool, import);
    JournalFolder folder;
    const QString journal = folder.filePath(Schema::journalFileName());
    fillDays(journal, 100);
    const QString backups = BackupCatalogue::backupFolder(folder.path());
    QVERIFY(QDir().mkpath(backups));
    // The backups folder is readable and enterable but writable by no one, not even its owner.
    QVERIFY(QFile::setPermissions(backups, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadOther | QFileDevice::ExeOther));
    ChildOptions options;
    options.workingFolder = folder.path();
    options.environment = sanitizerEnvironment();
    // As root, permission bits are ignored. The child therefore runs as the unprivileged user, who
    // is given the folder and the two data files but not the backups folder that the test created.
    if (runningAsRoot()) {
        // Root writes anywhere: the child runs as a user the folder refuses.
        options.user = unprivilegedUser();
        giveToUnprivilegedUser(folder.path());
        for (const QString& name : {Schema::journalFileName(), Schema::settingsFileName()})
            QCOMPARE(::chown(QFile::encodeName(folder.filePath(name)).constData(), options.user,
                             static_cast<gid_t>(-1)),
                     0);
    }
    const QString exchange = folder.filePath(QStringLiteral("WeatherData.txt"));
    // An exchange file with CRLF line ends: a SETUP header line, then plan days 20 and 150.
    writeFileBytes(exchange, "SETUP 1\r\n" + exchangeLine(importedDay(20)).toUtf8() + "\r\n" +
                                 exchangeLine(importedDay(150)).toUtf8() + "\r\n");
    const QString settings = folder.filePath(Schema::settingsFileName());
    const QByteArray before = hashOf(journal);
    const QByteArray settingsBefore = hashOf(settings);
    const ChildResult result = runChild(QStringLiteral(CUMULET_TOOL),
                                        import ? QStringList{QStringLiteral("import"), exchange}
                                               : QStringList{QStringLiteral("backup")},
                                        options);
    QVERIFY(result.exited);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.err.count('\n'), 1);
    // The one-line error must name the backups folder that could not be written.
    QVERIFY2(result.err.contains(backups.toUtf8()), result.err.constData());
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(hashOf(journal), before);
    QCOMPARE(hashOf(settings), settingsBefore);
    QCOMPARE(BackupCatalogue::list(folder.path()).size(), std::size_t(0));
    // Even hidden files count here, so no partial backup may remain in the folder.
    QCOMPARE(QDir(backups).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A `cumulet-tool import` that cannot back up first imports nothing.
void BackupCrashTest::importRefusedWithoutBackup() {
    JournalFolder folder;
    const QString journal = folder.filePath(Schema::journalFileName());
    fillDays(journal, 10);
    {
        // An empty file at the backups folder's path, so that the folder cannot be created there.
        QFile blocker(BackupCatalogue::backupFolder(folder.path()));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const QString exchange = folder.filePath(QStringLiteral("WeatherData.txt"));
    // Plan day 20 lies outside the ten filled days (0 to 9), so an import that goes through adds
    // exactly one row.
    writeFileBytes(exchange, "SETUP 0\r\n" + exchangeLine(importedDay(20)).toUtf8() + "\r\n");
    const QList<QVariantList> before = tableRows(journal, Schema::journalTable());
    ChildOptions options;
    options.workingFolder = folder.path();
    options.environment = sanitizerEnvironment();
    const ChildResult result =
        runChild(QStringLiteral(CUMULET_TOOL), {QStringLiteral("import"), exchange}, options);
    QVERIFY(result.exited);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.startsWith("The journal could not be backed up"), result.err.constData());
    QCOMPARE(tableRows(journal, Schema::journalTable()), before);

    // With the folder free again, the import goes through, its backup first.
    QVERIFY(QFile::remove(BackupCatalogue::backupFolder(folder.path())));
    const ChildResult again =
        runChild(QStringLiteral(CUMULET_TOOL), {QStringLiteral("import"), exchange}, options);
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(tableRows(journal, Schema::journalTable()).size(), before.size() + 1);
    const std::vector<BackupInfo> made = BackupCatalogue::list(folder.path());
    QCOMPARE(made.size(), std::size_t(1));
    QCOMPARE(made[0].reason(), QStringLiteral("Before importing WeatherData.txt"));
    // The backup is taken before the merge, so it holds the original ten days.
    QCOMPARE(made[0].days, qint64(10));
}

// Supplies a main that runs the test class with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(BackupCrashTest)
#include "tst_backupcrash.moc"
