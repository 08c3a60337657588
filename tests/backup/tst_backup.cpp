// Taking, listing, rotating, checking and restoring backups of the journal's two files,
// without a window.
#include "backup/BackupPrompts.h"
#include "backup/Backups.h"
#include "core/Clock.h"
#include "core/Errors.h"
#include "tests/support/TestSupport.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <set>

using namespace cumulet;
using namespace cumulet::test;

class BackupTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void takeListsOneWholeBackup();
    void rotationOverTwoYearsOfCloses();
    void rotationKeepsTheNewest_data();
    void rotationKeepsTheNewest();
    void restoreGivesIdenticalTablesAndCanBeUndone();
    void earlierZlibBackupRestores();
    void damagedBackupIsRefused_data();
    void damagedBackupIsRefused();
    void damagedJournalIsKeptAside_data();
    void damagedJournalIsKeptAside();
    void startUpQuestion_data();
    void startUpQuestion();
};

namespace {

// Every row of CU or setup with the type SQLite holds each value as, so that 1.5 and "1.5"
// differ.
QList<QVariantList> typedRows(const QString& path, const QString& table) {
    QList<QVariantList> rows;
    const QString name = QStringLiteral("typed-rows");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            return rows;
        QSqlQuery query(db);
        query.exec(table == QStringLiteral("CU")
                       ? QStringLiteral("SELECT rowid, typeof(Datum), Datum, typeof(Typ), Typ, "
                                        "typeof(Temp1), Temp1, typeof(Temp2), Temp2, "
                                        "typeof(Temp3), Temp3, typeof(Notering), Notering "
                                        "FROM CU ORDER BY rowid")
                       : QStringLiteral("SELECT rowid, typeof(Nyckel), Nyckel, typeof(Gradformat), "
                                        "Gradformat FROM setup ORDER BY rowid"));
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < query.record().count(); ++i)
                row << query.value(i);
            rows << row;
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Files in a folder whose names begin with a point: the temporary ones.
QStringList hiddenFiles(const QString& folder) {
    QStringList hidden;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (name.startsWith(QLatin1Char('.')))
            hidden << name;
    return hidden;
}

void fillJournal(const JournalFolder& folder) {
    addDay(folder, QDate(2024, 3, 10), QStringLiteral("1"), QStringLiteral("-3"),
           QStringLiteral("12.5"), QString(), QStringLiteral("Frost, then sun åäö"));
    addDay(folder, QDate(2024, 3, 11), QString(), QString(), QStringLiteral("0.1"),
           QStringLiteral("-0.25"), QStringLiteral("1.50"));
    // The same day twice counts once.
    addDay(folder, QDate(2024, 3, 11), QStringLiteral("7"));
    addDay(folder, QDate(2024, 3, 14), QStringLiteral("12"), QString(), QString(), QString(),
           QString(4000, QLatin1Char('x')));
    folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 1)"));
}

} // namespace

void BackupTest::cleanup() {
    Clock::setToday(QDate());
}

void BackupTest::takeListsOneWholeBackup() {
    JournalFolder folder;
    fillJournal(folder);
    const QByteArray journalBefore = bytesOf(folder.filePath(QStringLiteral("cu.mdb")));

    const BackupInfo made = Backups::take(folder.path(), BackupKind::Manual);
    QVERIFY(QFileInfo::exists(made.filePath));
    QCOMPARE(QFileInfo(made.filePath).absolutePath(), folder.filePath(QStringLiteral("backups")));
    const std::vector<BackupInfo> listed = Backups::list(folder.path());
    QCOMPARE(listed.size(), std::size_t(1));
    QCOMPARE(listed[0].filePath, made.filePath);
    QCOMPARE(listed[0].reason(), QStringLiteral("Manual"));
    QCOMPARE(listed[0].days, qint64(3));
    QCOMPARE(listed[0].lastDay, QDate(2024, 3, 14));
    Backups::verify(made.filePath);
    QVERIFY2(hiddenFiles(Backups::backupFolder(folder.path())).isEmpty(),
             qPrintable(hiddenFiles(Backups::backupFolder(folder.path())).join(u',')));
    // The backup only reads the journal.
    QCOMPARE(bytesOf(folder.filePath(QStringLiteral("cu.mdb"))), journalBefore);
    // Packed: smaller than the two files it holds.
    QVERIFY(QFileInfo(made.filePath).size() < made.journalBytes + made.settingsBytes);

    const BackupInfo import = Backups::startBeforeImport(
                                  folder.path(), folder.filePath(QStringLiteral("WeatherData.txt")))
                                  ->finish();
    QCOMPARE(Backups::list(folder.path()).front().reason(),
             QStringLiteral("Before importing WeatherData.txt"));
    QCOMPARE(Backups::list(folder.path()).front().filePath, import.filePath);
}

// Daily closes from 1 January 2025 to 15 December 2026 (some days closed twice), with an
// import now and then: what is left is exactly what the rule keeps.
void BackupTest::rotationOverTwoYearsOfCloses() {
    JournalFolder folder;
    addDay(folder, QDate(2024, 1, 1), QStringLiteral("1"));
    const QDate first(2025, 1, 1);
    const QDate last(2026, 12, 15);
    const std::set<QDate> imports{QDate(2026, 10, 2), QDate(2026, 11, 14), QDate(2026, 11, 15),
                                  QDate(2026, 12, 1)};
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        Clock::setToday(day);
        folder.execJournal(QStringLiteral("UPDATE CU SET Temp1 = COALESCE(Temp1, 0) + 1"));
        if (imports.contains(day))
            Backups::startBeforeImport(folder.path(), QStringLiteral("/tmp/WeatherData.txt"))
                ->finish();
        Backups::takeOnClose(folder.path());
        if (day.day() % 10 == 0)
            Backups::takeOnClose(folder.path());
    }

    QList<QDate> closings;
    QList<QDate> importsLeft;
    for (const BackupInfo& each : Backups::list(folder.path())) {
        (each.kind == BackupKind::Closing ? closings : importsLeft) << each.when.date();
        Backups::verify(each.filePath);
    }
    std::sort(closings.begin(), closings.end());
    const QList<QDate> expected{
        // one per year, for ever
        QDate(2025, 12, 31),
        // one per month for 12 months
        QDate(2026, 1, 31), QDate(2026, 2, 28), QDate(2026, 3, 31), QDate(2026, 4, 30),
        QDate(2026, 5, 31), QDate(2026, 6, 30), QDate(2026, 7, 31), QDate(2026, 8, 31),
        QDate(2026, 9, 30), QDate(2026, 10, 31),
        // one per (ISO) week for 5 weeks: the Sundays, and this week's Tuesday
        QDate(2026, 11, 22), QDate(2026, 11, 29), QDate(2026, 11, 30), QDate(2026, 12, 6),
        // the last 7 days
        QDate(2026, 12, 9), QDate(2026, 12, 10), QDate(2026, 12, 11), QDate(2026, 12, 12),
        QDate(2026, 12, 13), QDate(2026, 12, 14), QDate(2026, 12, 15)};
    QCOMPARE(closings, expected);
    // Import backups for 30 days: 14 November 2026 is 31 days back.
    QCOMPARE(importsLeft, (QList<QDate>{QDate(2026, 12, 1), QDate(2026, 11, 15)}));
    QVERIFY(hiddenFiles(Backups::backupFolder(folder.path())).isEmpty());
}

void BackupTest::rotationKeepsTheNewest_data() {
    QTest::addColumn<QList<int>>("kinds");    // BackupKind of each backup
    QTest::addColumn<QList<int>>("daysBack"); // its age in days on `today`
    QTest::addColumn<QList<int>>("keptIndexes");
    // An import backup older than 30 days is the newest: it stays.
    QTest::newRow("only an old import") << QList<int>{2} << QList<int>{90} << QList<int>{0};
    QTest::newRow("old import newer than old closes")
        << QList<int>{2, 0, 0} << QList<int>{40, 400, 800} << QList<int>{0, 1, 2};
    QTest::newRow("two imports, both old")
        << QList<int>{2, 3} << QList<int>{40, 41} << QList<int>{0};
    // Day 7 back shares its ISO week with day 3 and its month with today: it goes.
    QTest::newRow("eight closes in a row")
        << QList<int>{0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{0, 1, 2, 3, 4, 5, 6, 7}
        << QList<int>{0, 1, 2, 3, 4, 5, 6};
    // Seven days with a backup are kept whatever their gaps; of the rest, 6 May goes (May's
    // newest is 30 May) and 30 April stays as April's.
    QTest::newRow("nine closes, six days apart")
        << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1} << QList<int>{0, 6, 12, 18, 24, 30, 36, 42, 48}
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 8};
}

void BackupTest::rotationKeepsTheNewest() {
    QFETCH(QList<int>, kinds);
    QFETCH(QList<int>, daysBack);
    QFETCH(QList<int>, keptIndexes);
    const QDate today(2026, 6, 17);
    std::vector<BackupInfo> backups;
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        BackupInfo info;
        info.kind = static_cast<BackupKind>(kinds[i]);
        info.when = QDateTime(today.addDays(-daysBack[i]), QTime(18, 0));
        info.filePath = QString::number(i);
        backups.push_back(info);
    }
    QList<int> kept;
    for (const BackupInfo& each : Backups::kept(backups, today))
        kept << each.filePath.toInt();
    std::sort(kept.begin(), kept.end());
    QCOMPARE(kept, keptIndexes);
}

void BackupTest::restoreGivesIdenticalTablesAndCanBeUndone() {
    JournalFolder folder;
    fillJournal(folder);
    const QString journal = folder.filePath(QStringLiteral("cu.mdb"));
    const QString settings = folder.filePath(QStringLiteral("setup.mdb"));
    const QList<QVariantList> journalBefore = typedRows(journal, QStringLiteral("CU"));
    const QList<QVariantList> settingsBefore = typedRows(settings, QStringLiteral("setup"));
    QCOMPARE(journalBefore.size(), 4);
    const BackupInfo made = Backups::take(folder.path(), BackupKind::Manual);

    folder.execJournal(QStringLiteral("DELETE FROM CU WHERE Typ = 7"));
    folder.execJournal(QStringLiteral("UPDATE CU SET Notering = 'changed'"));
    addDay(folder, QDate(2024, 4, 1), QStringLiteral("3"));
    folder.execSettings(QStringLiteral("UPDATE setup SET Gradformat = 0"));
    const QList<QVariantList> journalChanged = typedRows(journal, QStringLiteral("CU"));

    const BackupInfo safety = Backups::restore(folder.path(), made.filePath);
    QCOMPARE(typedRows(journal, QStringLiteral("CU")), journalBefore);
    QCOMPARE(typedRows(settings, QStringLiteral("setup")), settingsBefore);
    QVERIFY(Backups::journalProblem(folder.path()).isEmpty());
    QCOMPARE(safety.kind, BackupKind::BeforeRestore);
    QCOMPARE(safety.reason(), QStringLiteral("Before restoring"));
    QCOMPARE(Backups::list(folder.path()).front().filePath, safety.filePath);
    QVERIFY(hiddenFiles(folder.path()).isEmpty());

    // The safety backup undoes the restore.
    Backups::restore(folder.path(), safety.filePath);
    QCOMPARE(typedRows(journal, QStringLiteral("CU")), journalChanged);
}

// Backups written before Zstandard packed each database with zlib (version 1 of the file):
// they are still listed, checked and restored. Made here from the two files as they lay.
void BackupTest::earlierZlibBackupRestores() {
    JournalFolder folder;
    fillJournal(folder);
    const QString journal = folder.filePath(QStringLiteral("cu.mdb"));
    const QString settings = folder.filePath(QStringLiteral("setup.mdb"));
    const QList<QVariantList> journalBefore = typedRows(journal, QStringLiteral("CU"));
    const QByteArray journalBytes = bytesOf(journal);
    const QByteArray settingsBytes = bytesOf(settings);
    QVERIFY(!journalBytes.isEmpty() && !settingsBytes.isEmpty());
    QJsonObject header;
    header.insert(QStringLiteral("kind"), QStringLiteral("manual"));
    header.insert(QStringLiteral("when"), QStringLiteral("2026-12-01T10:00:00.000"));
    header.insert(QStringLiteral("source"), QString());
    header.insert(QStringLiteral("days"), 3);
    header.insert(QStringLiteral("lastDay"), QStringLiteral("2024-03-14"));
    header.insert(QStringLiteral("journalBytes"), journalBytes.size());
    header.insert(QStringLiteral("settingsBytes"), settingsBytes.size());
    QByteArray file;
    {
        QDataStream out(&file, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << quint32(0x43554D42) << quint32(1)
            << QJsonDocument(header).toJson(QJsonDocument::Compact) << qCompress(journalBytes, 1)
            << qCompress(settingsBytes, 9);
    }
    QVERIFY(QDir().mkpath(Backups::backupFolder(folder.path())));
    const QString old = QDir(Backups::backupFolder(folder.path()))
                            .filePath(QStringLiteral("cumulet-20261201-100000-000-manual.cubak"));
    writeBytes(old, file);

    const std::vector<BackupInfo> listed = Backups::list(folder.path());
    QCOMPARE(listed.size(), std::size_t(1));
    QCOMPARE(listed[0].days, qint64(3));
    Backups::verify(old);
    folder.execJournal(QStringLiteral("DELETE FROM CU"));
    Backups::restore(folder.path(), old, false);
    QCOMPARE(typedRows(journal, QStringLiteral("CU")), journalBefore);

    // Damage inside the zlib data is found as well.
    file[file.size() - 40] = static_cast<char>(file[file.size() - 40] ^ 0x5A);
    writeBytes(old, file);
    QVERIFY_THROWS_EXCEPTION(CumuletError, Backups::verify(old));
}

void BackupTest::damagedBackupIsRefused_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("cut in half") << QStringLiteral("cut");
    QTest::newRow("a byte of the packed journal changed") << QStringLiteral("flip");
    QTest::newRow("empty file") << QStringLiteral("empty");
    QTest::newRow("not a backup") << QStringLiteral("text");
}

void BackupTest::damagedBackupIsRefused() {
    QFETCH(QString, damage);
    JournalFolder folder;
    fillJournal(folder);
    const BackupInfo made = Backups::take(folder.path(), BackupKind::Manual);
    QByteArray bytes = bytesOf(made.filePath);
    if (damage == QStringLiteral("cut"))
        bytes.truncate(bytes.size() / 2);
    else if (damage == QStringLiteral("flip"))
        bytes[bytes.size() * 2 / 3] = static_cast<char>(bytes[bytes.size() * 2 / 3] ^ 0x5A);
    else if (damage == QStringLiteral("empty"))
        bytes.clear();
    else if (damage == QStringLiteral("text"))
        bytes = "SETUP 0\r\nWDATA\r\n";
    writeBytes(made.filePath, bytes);

    addDay(folder, QDate(2024, 5, 1), QStringLiteral("2"));
    const QByteArray journal = bytesOf(folder.filePath(QStringLiteral("cu.mdb")));
    const QByteArray settings = bytesOf(folder.filePath(QStringLiteral("setup.mdb")));
    const std::size_t listedBefore = Backups::list(folder.path()).size();
    try {
        Backups::restore(folder.path(), made.filePath);
        QFAIL("a damaged backup was restored");
    } catch (const CumuletError& error) {
        QVERIFY2(error.message().contains(made.filePath), qPrintable(error.message()));
    }
    QCOMPARE(bytesOf(folder.filePath(QStringLiteral("cu.mdb"))), journal);
    QCOMPARE(bytesOf(folder.filePath(QStringLiteral("setup.mdb"))), settings);
    QVERIFY(hiddenFiles(folder.path()).isEmpty());
    // No safety backup is taken for a restore that cannot happen.
    QVERIFY(Backups::list(folder.path()).size() <= listedBefore);
    QVERIFY_THROWS_EXCEPTION(CumuletError, Backups::verify(made.filePath));
}

void BackupTest::damagedJournalIsKeptAside_data() {
    QTest::addColumn<QByteArray>("journalBytes"); // empty: the file is missing
    QTest::newRow("garbage") << QByteArray(8192, 'Z');
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("missing") << QByteArray();
}

void BackupTest::damagedJournalIsKeptAside() {
    QFETCH(QByteArray, journalBytes);
    JournalFolder folder;
    fillJournal(folder);
    const QString journal = folder.filePath(QStringLiteral("cu.mdb"));
    const QList<QVariantList> rows = typedRows(journal, QStringLiteral("CU"));
    QVERIFY(Backups::journalProblem(folder.path()).isEmpty());
    const BackupInfo made = Backups::take(folder.path(), BackupKind::Closing);

    const bool missing = journalBytes.isNull();
    if (missing)
        QVERIFY(QFile::remove(journal));
    else
        writeBytes(journal, journalBytes);
    bool reportedMissing = false;
    QVERIFY(!Backups::journalProblem(folder.path(), &reportedMissing).isEmpty());
    QCOMPARE(reportedMissing, missing);
    QCOMPARE(Backups::newestGood(folder.path()).filePath, made.filePath);

    Backups::restoreDamaged(folder.path(), made.filePath);
    QCOMPARE(typedRows(journal, QStringLiteral("CU")), rows);
    QVERIFY(Backups::journalProblem(folder.path()).isEmpty());
    QCOMPARE(QFileInfo::exists(journal + QStringLiteral(".damaged")), !missing);
    if (!missing)
        QCOMPARE(bytesOf(journal + QStringLiteral(".damaged")), journalBytes);

    // A second damage does not overwrite the first kept file.
    if (!missing) {
        writeBytes(journal, "second");
        Backups::restoreDamaged(folder.path(), made.filePath);
        QCOMPARE(bytesOf(journal + QStringLiteral(".damaged")), journalBytes);
        QCOMPARE(bytesOf(journal + QStringLiteral(".damaged.2")), QByteArray("second"));
    }
}

void BackupTest::startUpQuestion_data() {
    QTest::addColumn<bool>("missing");
    QTest::addColumn<qint64>("days");
    QTest::addColumn<QString>("expected");
    QTest::newRow("damaged")
        << false << qint64(3652)
        << QStringLiteral(
               "The journal 'cu.mdb' is damaged. Restore the backup of 15 December 2026 (3,652 "
               "days)?");
    QTest::newRow("missing, one day")
        << true << qint64(1)
        << QStringLiteral(
               "The journal 'cu.mdb' is missing. Restore the backup of 15 December 2026 (1 day)?");
}

void BackupTest::startUpQuestion() {
    QFETCH(bool, missing);
    QFETCH(qint64, days);
    QFETCH(QString, expected);
    // The sentence is English whatever the regional settings.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(BackupPrompts::startUpQuestion(missing, QDate(2026, 12, 15), days), expected);
    QLocale::setDefault(QLocale::c());
}

QTEST_GUILESS_MAIN(BackupTest)
#include "tst_backup.moc"
