// Taking, listing, rotating, checking and restoring backups of the journal's two files,
// without a window.
#include "backup/BackupCatalogue.h"
#include "backup/BackupFile.h"
#include "backup/BackupPrompts.h"
#include "backup/BackupReader.h"
#include "backup/BackupRetention.h"
#include "backup/Backups.h"
#include "backup/JournalRestore.h"
#include "core/Clock.h"
#include "core/Errors.h"
#include "core/Schema.h"
#include "core/Translations.h"
#include "tests/support/TestSupport.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QtEndian>
#include <set>
#include <sys/stat.h>

using namespace cumulet;
using namespace cumulet::test;

// QTest runs the private slots as tests. Each slot ending in _data supplies the rows of the test
// with the same name without the suffix, and cleanup runs after every test function and every data
// row.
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
    void craftedSoundBackupRestores();
    void craftedBackupIsRefused_data();
    void craftedBackupIsRefused();
    void damagedJournalIsKeptAside_data();
    void damagedJournalIsKeptAside();
    void toolRestoresOverADamagedJournal_data();
    void toolRestoresOverADamagedJournal();
    void restoreWritesThroughLinks_data();
    void restoreWritesThroughLinks();
    void readOnlyJournalIsNotRestored_data();
    void readOnlyJournalIsNotRestored();
    void startUpQuestion_data();
    void startUpQuestion();
    void walJournalBacksUpImportsAndRestores_data();
    void walJournalBacksUpImportsAndRestores();
    void backupsFolderModeIsSetOnlyWhenMade();
    void onlyCumuletNamesAreListedOrDeleted_data();
    void onlyCumuletNamesAreListedOrDeleted();
    void toolListingKeepsOneLinePerBackup();
};

namespace {

// Every row of CU or setup with the type SQLite holds each value as, so that 1.5 and "1.5"
// differ.
QList<QVariantList> typedRows(const QString& path, const QString& table) {
    QList<QVariantList> rows;
    // The connection name is fixed and each call adds and removes it, so calls of this helper must
    // not nest.
    const QString name = QStringLiteral("typed-rows");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // A file that cannot be opened yields an empty list rather than a failure.
        if (!db.open())
            return rows;
        QSqlQuery query(db);
        // Each value is preceded by its typeof(). A CU row is the rowid followed by six type and
        // value pairs, so Datum is value 2. A setup row is the rowid followed by two pairs, so
        // Gradformat is value 4. daysIn and unitIn below rely on these positions. Any table name
        // other than CU selects the setup query.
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
    // A file that cannot be opened, a missing one included, reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Truncate makes the bytes replace the whole file, and the single write must take every byte.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Files in a folder whose names begin with a point: the temporary ones (the lock file stays).
QStringList hiddenFiles(const QString& folder) {
    QStringList hidden;
    // QDir::Hidden is needed for names that begin with a point to be listed.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (name.startsWith(QLatin1Char('.')) && name != QStringLiteral(".cumulet-lock"))
            hidden << name;
    return hidden;
}

void fillJournal(const JournalFolder& folder) {
    // The journal gets four rows over three distinct days: 10, 11 and 14 March 2024, with 11 March
    // twice. This gives the backups 3 days up to 14 March. The values include non-ASCII letters,
    // negative and trailing-zero decimals, null arguments and a 4000-character note.
    addDay(folder, QDate(2024, 3, 10), QStringLiteral("1"), QStringLiteral("-3"),
           QStringLiteral("12.5"), QString(), QStringLiteral("Frost, then sun åäö"));
    addDay(folder, QDate(2024, 3, 11), QString(), QString(), QStringLiteral("0.1"),
           QStringLiteral("-0.25"), QStringLiteral("1.50"));
    // The same day twice counts once.
    addDay(folder, QDate(2024, 3, 11), QStringLiteral("7"));
    addDay(folder, QDate(2024, 3, 14), QStringLiteral("12"), QString(), QString(), QString(),
           QString(4000, QLatin1Char('x')));
    // One settings record: key 1, unit 1.
    folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 1)"));
}

// The bytes of a database made by `statements` in a new file of the folder.
QByteArray databaseOf(const JournalFolder& folder, const QStringList& statements) {
    // The counter gives each call its own file, crafted-1.db, crafted-2.db and so on, for the
    // whole run.
    static int made = 0;
    const QString path = folder.filePath(QStringLiteral("crafted-%1.db").arg(++made));
    const QString name = QStringLiteral("crafted");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            for (const QString& statement : statements) {
                // A failing statement is only warned about, so the database can come out with just
                // part of what was asked.
                if (!query.exec(statement))
                    qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
            }
            // The query is released and the database closed before the connection is removed, so
            // the bytes read below are the finished file.
            query = QSqlQuery();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    const QByteArray bytes = bytesOf(path);
    // Only the bytes are kept. The file is deleted so that the next call starts afresh.
    QFile::remove(path);
    return bytes;
}

// What a crafted backup is made of; a claim of -1 is the true size.
struct Crafted {
    QByteArray journal;
    QByteArray settings;
    // The version written after the magic. ZlibVersion also switches the packing to qCompress.
    quint32 version = backupfile::Version;
    qint64 journalClaim = -1;
    QByteArray packedJournal; // instead of packing `journal`
    // The header's claim of the journal's days: the crafted journal's one day by default.
    qint64 days = 1;
    // Matches the crafted journal's single row by default, like days.
    QDate lastDay = QDate(2024, 1, 1);
};

// A backup file as the format's own writer lays it out, with the parts given.
QByteArray backupOf(const Crafted& crafted) {
    BackupInfo info;
    info.kind = BackupKind::Manual;
    info.when = QDateTime(QDate(2026, 12, 1), QTime(10, 0));
    info.days = crafted.days;
    info.lastDay = crafted.lastDay;
    // Both sizes default to the true sizes of the crafted databases, so each refusal comes from
    // the one field a case changes.
    info.journalBytes = crafted.journalClaim >= 0 ? crafted.journalClaim : crafted.journal.size();
    info.settingsBytes = crafted.settings.size();
    // Version 1 packs with qCompress, and any other version goes through backupfile::pack. The
    // settings are always packed this way, while the journal can be replaced whole by
    // packedJournal.
    const auto packed = [&](const QByteArray& bytes) {
        return crafted.version == backupfile::ZlibVersion
                   ? qCompress(bytes)
                   : backupfile::pack(bytes, QStringLiteral("packing: "));
    };
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    // The stream version is pinned, so the encoding of the byte arrays does not depend on the Qt
    // version running the tests.
    out.setVersion(QDataStream::Qt_6_0);
    // The fields are written in this order: magic, version, compact JSON header, packed journal,
    // packed settings. QDataStream writes each byte array with its length first. A null
    // packedJournal, the default, means the journal is packed normally.
    out << backupfile::Magic << crafted.version
        << QJsonDocument(backupfile::headerOf(info)).toJson(QJsonDocument::Compact)
        << (crafted.packedJournal.isNull() ? packed(crafted.journal) : crafted.packedJournal)
        << packed(crafted.settings);
    return file;
}

// A Zstandard frame that declares `size` bytes of content and holds one block of 128 KiB of
// zeros: a packed database claiming far more than its file could hold.
QByteArray frameClaiming(qint64 size) {
    QByteArray frame("\x28\xB5\x2F\xFD\xE0", 5); // magic; 8-byte content size, one segment
    // Makes room for the 8-byte content size after the 5 leading bytes.
    frame.resize(13);
    // The content size is stored low byte first, as Zstandard frame headers store it.
    qToLittleEndian<quint64>(quint64(size), frame.data() + 5);
    const quint32 block = 1 | (1 << 1) | (131072 << 3); // last, RLE, 128 KiB
    // The 24-bit block header goes out low byte first. The size 131072 sits above the three flag
    // bits.
    frame.append(static_cast<char>(block & 0xFF));
    frame.append(static_cast<char>((block >> 8) & 0xFF));
    frame.append(static_cast<char>((block >> 16) & 0xFF));
    // An RLE block holds one byte, here zero, repeated for the block's 131072 bytes. The frame's
    // content is therefore 128 KiB whatever size its header claims.
    frame.append('\0');
    return frame;
}

QStringList withJournal(const QStringList& more) {
    // A crafted journal built this way differs from a real one only by the statements added.
    return Schema::journalStatements() + more;
}

// The crafted backup of each case of craftedBackupIsRefused.
QByteArray craftedBackup(const QString& kind, const JournalFolder& folder) {
    Crafted crafted;
    // Every case starts from a sound pair: a journal with one row on 1 January 2024, and settings
    // with the schema only. Each branch changes one thing. A kind that matches no branch, such as
    // "sound", returns the pair unchanged.
    crafted.journal = databaseOf(
        folder, withJournal({QStringLiteral("INSERT INTO CU VALUES ('2024-01-01', 1, 2, 3, 4, "
                                            "'crafted')")}));
    crafted.settings = databaseOf(folder, Schema::settingsStatements());
    // The one-row insert used by the cases that build their own CU table.
    const QString row = QStringLiteral("INSERT INTO CU (Datum) VALUES ('2024-01-01')");
    if (kind == QStringLiteral("claims 30 GB")) {
        // Both the backup header and the frame's own header claim 30 GB, while the frame holds
        // only 128 KiB.
        crafted.journalClaim = 30'000'000'000LL;
        crafted.packedJournal = frameClaiming(crafted.journalClaim);
    } else if (kind == QStringLiteral("claims more than the file holds")) {
        // A claim of 1 GB in both headers, far more than this small file could unpack to.
        crafted.journalClaim = 1'000'000'000LL;
        crafted.packedJournal = frameClaiming(crafted.journalClaim);
    } else if (kind == QStringLiteral("version 1 claims more than the file holds")) {
        // In version 1 the journal is packed normally by qCompress, and only the header claims 100
        // MB.
        crafted.version = backupfile::ZlibVersion;
        crafted.journalClaim = 100'000'000LL;
    } else if (kind == QStringLiteral("frame holds other than claimed")) {
        // The claim is 4096 bytes more than the journal, while the frame holds the journal's true
        // size.
        crafted.journalClaim = crafted.journal.size() + 4096;
    } else if (kind == QStringLiteral("a second frame")) {
        // Two frames back to back: the first holds the true journal, the second 8 MiB of zeros.
        crafted.packedJournal = backupfile::pack(crafted.journal, QString()) +
                                backupfile::pack(QByteArray(8 << 20, '\0'), QString());
    } else if (kind == QStringLiteral("version 1 unpacks past its claim")) {
        // qCompress's size prefix and the header both claim the database; the zlib data holds
        // 64 MiB more.
        crafted.version = backupfile::ZlibVersion;
        crafted.packedJournal = qCompress(crafted.journal + QByteArray(64 << 20, '\0'), 9);
        // qCompress starts its output with the unpacked size as four big-endian bytes. Overwriting
        // them with the journal's true size makes this prefix agree with the header, while the
        // zlib data still unpacks to 64 MiB more.
        qToBigEndian<quint32>(quint32(crafted.journal.size()), crafted.packedJournal.data());
    } else if (kind == QStringLiteral("page count beyond the claim")) {
        // In the SQLite file format, offset 28 holds the database's page count as a big-endian
        // integer. 500000 pages is far beyond what the journal's byte count allows.
        qToBigEndian<quint32>(500'000, crafted.journal.data() + 28);
    } else if (kind == QStringLiteral("extra column")) {
        // CU gets a seventh column, Extra.
        crafted.journal = databaseOf(
            folder, {QStringLiteral("CREATE TABLE CU (Datum DATETIME, Typ SMALLINT, Temp1 DOUBLE, "
                                    "Temp2 DOUBLE, Temp3 DOUBLE, Notering TEXT, Extra TEXT)"),
                     QStringLiteral("CREATE INDEX Datum ON CU (Datum)"), row});
    } else if (kind == QStringLiteral("missing column")) {
        // CU lacks the Notering column that typedRows reads.
        crafted.journal = databaseOf(
            folder, {QStringLiteral("CREATE TABLE CU (Datum DATETIME, Typ SMALLINT, Temp1 DOUBLE, "
                                    "Temp2 DOUBLE, Temp3 DOUBLE)"),
                     QStringLiteral("CREATE INDEX Datum ON CU (Datum)"), row});
    } else if (kind == QStringLiteral("no row ids")) {
        // A WITHOUT ROWID table with Datum as its primary key, so CU has no rowid.
        crafted.journal = databaseOf(
            folder, {QStringLiteral("CREATE TABLE CU (Datum DATETIME PRIMARY KEY, Typ SMALLINT, "
                                    "Temp1 DOUBLE, Temp2 DOUBLE, Temp3 DOUBLE, Notering TEXT) "
                                    "WITHOUT ROWID"),
                     QStringLiteral("CREATE INDEX Datum ON CU (Datum)"), row});
    } else if (kind == QStringLiteral("insert trigger")) {
        // An AFTER INSERT trigger that deletes every other row. It would run as soon as rows were
        // written into this journal.
        crafted.journal = databaseOf(
            folder, withJournal({QStringLiteral("CREATE TRIGGER keep_one AFTER INSERT ON CU BEGIN "
                                                "DELETE FROM CU WHERE rowid <> NEW.rowid; END"),
                                 row}));
    } else if (kind == QStringLiteral("recursive view")) {
        // CU is a view over a recursive query with no stopping condition, so reading all of it
        // would never end.
        crafted.journal = databaseOf(
            folder, {QStringLiteral("CREATE VIEW CU AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL "
                                    "SELECT n + 1 FROM r) SELECT '2024-01-01' AS Datum, n AS Typ, "
                                    "0 AS Temp1, 0 AS Temp2, 0 AS Temp3, '' AS Notering FROM r")});
    } else if (kind == QStringLiteral("extra index")) {
        // An index on Typ beside those of the journal's own schema.
        crafted.journal =
            databaseOf(folder, withJournal({QStringLiteral("CREATE INDEX Typ ON CU (Typ)"), row}));
    } else if (kind == QStringLiteral("extra table")) {
        // A table, notes, beside those of the journal's own schema.
        crafted.journal = databaseOf(
            folder, withJournal({QStringLiteral("CREATE TABLE notes (text TEXT)"), row}));
    } else if (kind == QStringLiteral("settings trigger")) {
        // The settings carry an update trigger that would empty setup.
        crafted.settings = databaseOf(
            folder, Schema::settingsStatements() +
                        QStringList{QStringLiteral("CREATE TRIGGER unit AFTER UPDATE ON setup "
                                                   "BEGIN DELETE FROM setup; END")});
    } else if (kind == QStringLiteral("WAL mode")) {
        // Bytes 18 and 19 set to 2 mark the file as WAL, the same bytes modeBytes reads below.
        crafted.journal[18] = 2;
        crafted.journal[19] = 2;
    } else if (kind == QStringLiteral("more days than the journal can hold")) {
        // One billion days, far more than a journal of this size holds.
        crafted.days = 1'000'000'000LL;
    } else if (kind == QStringLiteral("no days but a last day")) {
        // Zero days, while lastDay keeps its default of 1 January 2024.
        crafted.days = 0;
    } else if (kind == QStringLiteral("days other than the journal's")) {
        // Five days claimed, while the journal holds one row on one day.
        crafted.days = 5;
    } else if (kind == QStringLiteral("last day other than the journal's")) {
        // The right day count, but a last day other than the row's.
        crafted.lastDay = QDate(2025, 6, 30);
    } else if (kind == QStringLiteral("days of an empty journal")) {
        // An empty CU, while the header keeps its default claim of 1 day.
        crafted.journal = databaseOf(folder, Schema::journalStatements());
    } else if (kind.startsWith(QStringLiteral("page size "))) {
        crafted.journal =
            databaseOf(folder, QStringList{QStringLiteral("PRAGMA page_size = ") + kind.mid(10)} +
                                   withJournal({row}));
    }
    return backupOf(crafted);
}

} // namespace

void BackupTest::cleanup() {
    // Hands Clock a null date in place of whatever day a test fixed with setToday.
    Clock::setToday(QDate());
}

void BackupTest::takeListsOneWholeBackup() {
    JournalFolder folder;
    fillJournal(folder);
    const QByteArray journalBefore = bytesOf(folder.filePath(QStringLiteral("cu.mdb")));

    // A manual backup lands in the backups subfolder and is the only entry listed. It reports 3
    // days up to 14 March, as fillJournal made them.
    const BackupInfo made = Backups::take(folder.path(), BackupKind::Manual);
    QVERIFY(QFileInfo::exists(made.filePath));
    QCOMPARE(QFileInfo(made.filePath).absolutePath(), folder.filePath(QStringLiteral("backups")));
    const std::vector<BackupInfo> listed = BackupCatalogue::list(folder.path());
    QCOMPARE(listed.size(), std::size_t(1));
    QCOMPARE(listed[0].filePath, made.filePath);
    QCOMPARE(listed[0].reason(), QStringLiteral("Manual"));
    QCOMPARE(listed[0].days, qint64(3));
    QCOMPARE(listed[0].lastDay, QDate(2024, 3, 14));
    // verify throws CumuletError for a bad backup, so returning normally is the pass.
    BackupCatalogue::verify(made.filePath);
    // No temporary dot-file may remain in the backups folder once the backup is written.
    QVERIFY2(hiddenFiles(BackupCatalogue::backupFolder(folder.path())).isEmpty(),
             qPrintable(hiddenFiles(BackupCatalogue::backupFolder(folder.path())).join(u',')));
    // The backup only reads the journal.
    QCOMPARE(bytesOf(folder.filePath(QStringLiteral("cu.mdb"))), journalBefore);
    // Packed: smaller than the two files it holds.
    QVERIFY(QFileInfo(made.filePath).size() < made.journalBytes + made.settingsBytes);

    // startBeforeImport returns an object whose finish() writes the backup. Its reason names the
    // imported file by its file name alone.
    const BackupInfo import = Backups::startBeforeImport(
                                  folder.path(), folder.filePath(QStringLiteral("WeatherData.txt")))
                                  ->finish();
    // The newest backup is listed first, so the import backup is at the front.
    QCOMPARE(BackupCatalogue::list(folder.path()).front().reason(),
             QStringLiteral("Before importing WeatherData.txt"));
    QCOMPARE(BackupCatalogue::list(folder.path()).front().filePath, import.filePath);
}

// Daily closes from 1 January 2025 to 15 December 2026 (some days closed twice), with an
// import now and then: what is left is exactly what the rule keeps.
void BackupTest::rotationOverTwoYearsOfCloses() {
    JournalFolder folder;
    // A single row, whose Temp1 each day's update increments so that every day's journal differs.
    addDay(folder, QDate(2024, 1, 1), QStringLiteral("1"));
    const QDate first(2025, 1, 1);
    const QDate last(2026, 12, 15);
    const std::set<QDate> imports{QDate(2026, 10, 2), QDate(2026, 11, 14), QDate(2026, 11, 15),
                                  QDate(2026, 12, 1)};
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        // Each day is fixed as today, so every backup is stamped with it and rotation measures
        // ages from it.
        Clock::setToday(day);
        folder.execJournal(QStringLiteral("UPDATE CU SET Temp1 = COALESCE(Temp1, 0) + 1"));
        if (imports.contains(day))
            Backups::startBeforeImport(folder.path(), QStringLiteral("/tmp/WeatherData.txt"))
                ->finish();
        Backups::takeOnClose(folder.path());
        // Days 10, 20 and 30 of each month close twice. The expected list still holds one date per
        // day.
        if (day.day() % 10 == 0)
            Backups::takeOnClose(folder.path());
    }

    QList<QDate> closings;
    QList<QDate> importsLeft;
    for (const BackupInfo& each : BackupCatalogue::list(folder.path())) {
        (each.kind == BackupKind::Closing ? closings : importsLeft) << each.when.date();
        BackupCatalogue::verify(each.filePath);
    }
    // Sorted oldest first, since the listing itself puts the newest first.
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
    // 30 November, a Monday, is not its ISO week's newest, since 6 December is. It stays as
    // November's last backup. Counting twelve months back from December 2026 reaches January 2026,
    // which leaves 2025 to its year-end backup alone.
    QCOMPARE(closings, expected);
    // Import backups for 30 days: 14 November 2026 is 31 days back.
    QCOMPARE(importsLeft, (QList<QDate>{QDate(2026, 12, 1), QDate(2026, 11, 15)}));
    // Rotation and the repeated closes leave no temporary file behind.
    QVERIFY(hiddenFiles(BackupCatalogue::backupFolder(folder.path())).isEmpty());
}

void BackupTest::rotationKeepsTheNewest_data() {
    QTest::addColumn<QList<int>>("kinds");    // BackupKind of each backup
    QTest::addColumn<QList<int>>("daysBack"); // its age in days on `today`
    QTest::addColumn<QList<int>>("keptIndexes");
    // An import backup older than 30 days is the newest: it stays.
    QTest::newRow("only an old import") << QList<int>{2} << QList<int>{90} << QList<int>{0};
    // The kind-2 backup 40 days back is newer than the closes 400 and 800 days back, and all three
    // stay.
    QTest::newRow("old import newer than old closes")
        << QList<int>{2, 0, 0} << QList<int>{40, 400, 800} << QList<int>{0, 1, 2};
    // Of two old backups, of kinds 2 and 3, only the newer one, 40 days back, stays.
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
    // 17 June 2026 is a Wednesday. Seven days back is 10 June, in the ISO week of 8 to 14 June.
    // Forty-eight days back is 30 April.
    const QDate today(2026, 6, 17);
    std::vector<BackupInfo> backups;
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        BackupInfo info;
        // The data rows give the enum values as plain integers.
        info.kind = static_cast<BackupKind>(kinds[i]);
        // Every backup is at 18:00, so only the day differs.
        info.when = QDateTime(today.addDays(-daysBack[i]), QTime(18, 0));
        // The index is stored in filePath so the kept entries can be mapped back to their rows.
        info.filePath = QString::number(i);
        backups.push_back(info);
    }
    QList<int> kept;
    for (const BackupInfo& each : BackupRetention::kept(backups, today))
        kept << each.filePath.toInt();
    // Only which backups are kept is checked, not the order kept returns them in.
    std::sort(kept.begin(), kept.end());
    QCOMPARE(kept, keptIndexes);
}

void BackupTest::restoreGivesIdenticalTablesAndCanBeUndone() {
    JournalFolder folder;
    fillJournal(folder);
    const QString journal = folder.filePath(QStringLiteral("cu.mdb"));
    const QString settings = folder.filePath(QStringLiteral("setup.mdb"));
    // The typed rows make a restore that turned a REAL into TEXT, or the reverse, fail the
    // comparison.
    const QList<QVariantList> journalBefore = typedRows(journal, QStringLiteral("CU"));
    const QList<QVariantList> settingsBefore = typedRows(settings, QStringLiteral("setup"));
    // Four rows, because 11 March was added twice.
    QCOMPARE(journalBefore.size(), 4);
    const BackupInfo made = Backups::take(folder.path(), BackupKind::Manual);

    // Both files change after the backup: one row is deleted, every note is rewritten, a day is
    // added and the unit is set to 0.
    folder.execJournal(QStringLiteral("DELETE FROM CU WHERE Typ = 7"));
    folder.execJournal(QStringLiteral("UPDATE CU SET Notering = 'changed'"));
    addDay(folder, QDate(2024, 4, 1), QStringLiteral("3"));
    folder.execSettings(QStringLiteral("UPDATE setup SET Gradformat = 0"));
    // Kept so that restoring the safety backup can be checked against the changed state.
    const QList<QVariantList> journalChanged = typedRows(journal, QStringLiteral("CU"));

    // The restore first backs up the journal as it is and returns that safety backup.
    const BackupInfo safety = JournalRestore::restore(folder.path(), made.filePath);
    QCOMPARE(typedRows(journal, QStringLiteral("CU")), journalBefore);
    QCOMPARE(typedRows(settings, QStringLiteral("setup")), settingsBefore);
    // An empty journalProblem means the restored journal opens as sound.
    QVERIFY(JournalRestore::journalProblem(folder.path()).isEmpty());
    QCOMPARE(safety.kind, BackupKind::BeforeRestore);
    QCOMPARE(safety.reason(), QStringLiteral("Before restoring"));
    QCOMPARE(BackupCatalogue::list(folder.path()).front().filePath, safety.filePath);
    // The restore leaves no temporary dot-file beside the journal.
    QVERIFY(hiddenFiles(folder.path()).isEmpty());

    // The safety backup undoes the restore.
    JournalRestore::restore(folder.path(), safety.filePath);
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
    // A header with the fields of a manual backup: 3 days up to 14 March and the two files' true
    // sizes.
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
        // A leading word and version 1 come before the header, followed by each database through
        // qCompress, at levels 1 and 9.
        out << quint32(0x43554D42) << quint32(1)
            << QJsonDocument(header).toJson(QJsonDocument::Compact) << qCompress(journalBytes, 1)
            << qCompress(settingsBytes, 9);
    }
    QVERIFY(QDir().mkpath(BackupCatalogue::backupFolder(folder.path())));
    // The file is named like a manual backup of 1 December 2026 at 10:00, so the listing takes it
    // up.
    const QString old = QDir(BackupCatalogue::backupFolder(folder.path()))
                            .filePath(QStringLiteral("cumulet-20261201-100000-000-manual.cubak"));
    writeBytes(old, file);

    const std::vector<BackupInfo> listed = BackupCatalogue::list(folder.path());
    QCOMPARE(listed.size(), std::size_t(1));
    QCOMPARE(listed[0].days, qint64(3));
    BackupCatalogue::verify(old);
    folder.execJournal(QStringLiteral("DELETE FROM CU"));
    JournalRestore::restore(folder.path(), old, false);
    QCOMPARE(typedRows(journal, QStringLiteral("CU")), journalBefore);

    // Damage inside the zlib data is found as well.
    file[file.size() - 40] = static_cast<char>(file[file.size() - 40] ^ 0x5A);
    writeBytes(old, file);
    QVERIFY_THROWS_EXCEPTION(CumuletError, BackupCatalogue::verify(old));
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
    // The four kinds of damage: half the bytes kept, one byte two thirds in XORed with 0x5A, no
    // bytes at all, or a short text that is not a backup.
    if (damage == QStringLiteral("cut"))
        bytes.truncate(bytes.size() / 2);
    else if (damage == QStringLiteral("flip"))
        bytes[bytes.size() * 2 / 3] = static_cast<char>(bytes[bytes.size() * 2 / 3] ^ 0x5A);
    else if (damage == QStringLiteral("empty"))
        bytes.clear();
    else if (damage == QStringLiteral("text"))
        bytes = "SETUP 0\r\nWDATA\r\n";
    writeBytes(made.filePath, bytes);

    // The journal changes after the backup, so a restore that went through would show in the bytes
    // compared below.
    addDay(folder, QDate(2024, 5, 1), QStringLiteral("2"));
    const QByteArray journal = bytesOf(folder.filePath(QStringLiteral("cu.mdb")));
    const QByteArray settings = bytesOf(folder.filePath(QStringLiteral("setup.mdb")));
    const std::size_t listedBefore = BackupCatalogue::list(folder.path()).size();
    try {
        JournalRestore::restore(folder.path(), made.filePath);
        QFAIL("a damaged backup was restored");
    } catch (const CumuletError& error) {
        // The message must name the backup's path.
        QVERIFY2(error.message().contains(made.filePath), qPrintable(error.message()));
    }
    QCOMPARE(bytesOf(folder.filePath(QStringLiteral("cu.mdb"))), journal);
    QCOMPARE(bytesOf(folder.filePath(QStringLiteral("setup.mdb"))), settings);
    QVERIFY(hiddenFiles(folder.path()).isEmpty());
    // No safety backup is taken for a restore that cannot happen.
    QVERIFY(BackupCatalogue::list(folder.path()).size() <= listedBefore);
    QVERIFY_THROWS_EXCEPTION(CumuletError, BackupCatalogue::verify(made.filePath));
}

// The crafting below makes backups that restore when nothing is changed in them, so that each
// refusal is the change's doing.
void BackupTest::craftedSoundBackupRestores() {
    JournalFolder folder;
    fillJournal(folder);
    const QString crafted = folder.filePath(QStringLiteral("sound.cubak"));
    // "sound" matches no branch of craftedBackup, so the pair is left as made.
    writeBytes(crafted, craftedBackup(QStringLiteral("sound"), folder));
    BackupCatalogue::verify(crafted);
    JournalRestore::restore(folder.path(), crafted, false);
    // The journal now holds the crafted row alone. Its integers 2, 3 and 4 sit in DOUBLE columns
    // and read back as 2.0, 3.0 and 4.0.
    QCOMPARE(folder.journalRows(),
             QStringList{QStringLiteral("'2024-01-01'|1|2.0|3.0|4.0|'crafted'")});
}

void BackupTest::craftedBackupIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // what the message says after "is not a Cumulet backup: "
    const auto row = [](const char* kind, const QString& reason) {
        QTest::newRow(kind) << QString::fromLatin1(kind) << reason;
    };
    // Some reasons are only the start of the message. The test compares with startsWith, so the
    // rest may vary.
    row("claims 30 GB",
        QStringLiteral("its header claims 30000000000 bytes for the journal, beyond the"));
    row("claims more than the file holds",
        QStringLiteral("its header claims 1000000000 bytes for the journal, more than the file "
                       "could hold."));
    row("version 1 claims more than the file holds",
        QStringLiteral("its header claims 100000000 bytes for the journal, more than the file "
                       "could hold."));
    row("frame holds other than claimed", QStringLiteral("its data does not hold the"));
    row("a second frame", QStringLiteral("its data does not hold the"));
    row("version 1 unpacks past its claim", QStringLiteral("its data unpacks to more than the"));
    row("page count beyond the claim", QStringLiteral("its journal is not the"));
    row("extra column",
        QStringLiteral("its journal has the table 'CU' with other columns than Cumulet's."));
    row("missing column",
        QStringLiteral("its journal has the table 'CU' with other columns than Cumulet's."));
    row("no row ids", QStringLiteral("its journal has the table 'CU' without row ids."));
    row("insert trigger",
        QStringLiteral("its journal holds the trigger 'keep_one', which Cumulet never makes."));
    row("recursive view",
        QStringLiteral("its journal holds the view 'CU', which Cumulet never makes."));
    row("extra index",
        QStringLiteral("its journal holds the index 'Typ', which Cumulet never makes."));
    row("extra table",
        QStringLiteral("its journal holds the table 'notes', which Cumulet never makes."));
    row("settings trigger",
        QStringLiteral("its settings holds the trigger 'unit', which Cumulet never makes."));
    row("WAL mode", QStringLiteral("its journal is in WAL mode."));
    row("more days than the journal can hold",
        QStringLiteral("its header claims 1000000000 days, more than a journal of"));
    row("no days but a last day",
        QStringLiteral("its header claims no days but a last day, 2024-01-01."));
    row("days other than the journal's",
        QStringLiteral("its header claims 5 days up to 2024-01-01, but its journal holds 1 day "
                       "up to 2024-01-01."));
    row("last day other than the journal's",
        QStringLiteral("its header claims 1 day up to 2025-06-30, but its journal holds 1 day "
                       "up to 2024-01-01."));
    row("days of an empty journal",
        QStringLiteral("its header claims 1 day up to 2024-01-01, but its journal holds 0 "
                       "days."));
    row("page size 512",
        QStringLiteral("its journal has pages of 512 bytes, a size Cumulet never makes."));
    row("page size 65536",
        QStringLiteral("its journal has pages of 65536 bytes, a size Cumulet never makes."));
}

// Backups made to harm: each is refused by the restore, the check and the tool with what is
// wrong, before anything of it is unpacked past its claim, run or written over the journal.
void BackupTest::craftedBackupIsRefused() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    JournalFolder folder;
    fillJournal(folder);
    // The file goes into the backups folder under a name Cumulet writes, so the listing and
    // newestGood both see it.
    QVERIFY(QDir().mkpath(BackupCatalogue::backupFolder(folder.path())));
    const QString crafted =
        QDir(BackupCatalogue::backupFolder(folder.path()))
            .filePath(QStringLiteral("cumulet-20261201-100000-000-manual.cubak"));
    writeBytes(crafted, craftedBackup(kind, folder));
    const QByteArray journal = bytesOf(folder.filePath(QStringLiteral("cu.mdb")));
    const QByteArray settings = bytesOf(folder.filePath(QStringLiteral("setup.mdb")));
    // Every refusal starts with this text, followed by the row's reason.
    const QString refused = QStringLiteral("'%1' is not a Cumulet backup: ").arg(crafted);

    // The restore and verify must each refuse with the same message.
    for (const bool restoring : {true, false}) {
        try {
            if (restoring)
                JournalRestore::restore(folder.path(), crafted);
            else
                BackupCatalogue::verify(crafted);
            QFAIL("a crafted backup was taken for a Cumulet backup");
        } catch (const CumuletError& error) {
            QVERIFY2(error.message().startsWith(refused + reason), qPrintable(error.message()));
        }
    }
    // The start-up offer passes it over.
    QVERIFY(BackupCatalogue::newestGood(folder.path()).filePath.isEmpty());
    // The command-line tool refuses too, exiting with 1 and writing the same message to its error
    // output.
    const ToolRun tool = runTool(folder.path(), {QStringLiteral("restore"), crafted});
    QCOMPARE(tool.exitCode, 1);
    QVERIFY2(tool.err.startsWith(refused + reason), qPrintable(tool.err));

    QCOMPARE(bytesOf(folder.filePath(QStringLiteral("cu.mdb"))), journal);
    QCOMPARE(bytesOf(folder.filePath(QStringLiteral("setup.mdb"))), settings);
    QVERIFY(hiddenFiles(folder.path()).isEmpty());
    // No safety backup is taken for a restore that cannot happen.
    QCOMPARE(
        QDir(BackupCatalogue::backupFolder(folder.path())).entryList(QDir::Files | QDir::Hidden),
        QStringList{QFileInfo(crafted).fileName()});
}

void BackupTest::damagedJournalIsKeptAside_data() {
    QTest::addColumn<QByteArray>("journalBytes"); // empty: the file is missing
    QTest::newRow("garbage") << QByteArray(8192, 'Z');
    QTest::newRow("empty file") << QByteArray("");
    // QByteArray() is null while QByteArray("") is only empty. So the missing row deletes the
    // file, and the empty-file row writes one of zero bytes.
    QTest::newRow("missing") << QByteArray();
}

void BackupTest::damagedJournalIsKeptAside() {
    QFETCH(QByteArray, journalBytes);
    JournalFolder folder;
    fillJournal(folder);
    const QString journal = folder.filePath(QStringLiteral("cu.mdb"));
    const QList<QVariantList> rows = typedRows(journal, QStringLiteral("CU"));
    // The journal has no problem before it is damaged.
    QVERIFY(JournalRestore::journalProblem(folder.path()).isEmpty());
    // This closing backup is the one newestGood must offer once the journal is damaged.
    const BackupInfo made = Backups::take(folder.path(), BackupKind::Closing);

    const bool missing = journalBytes.isNull();
    if (missing)
        QVERIFY(QFile::remove(journal));
    else
        writeBytes(journal, journalBytes);
    bool reportedMissing = false;
    // The out-parameter tells a missing journal apart from a damaged one.
    QVERIFY(!JournalRestore::journalProblem(folder.path(), &reportedMissing).isEmpty());
    QCOMPARE(reportedMissing, missing);
    QCOMPARE(BackupCatalogue::newestGood(folder.path()).filePath, made.filePath);

    // restoreDamaged moves the bad file to cu.mdb.damaged rather than backing it up, and writes
    // the backup in its place.
    JournalRestore::restoreDamaged(folder.path(), made.filePath);
    QCOMPARE(typedRows(journal, QStringLiteral("CU")), rows);
    QVERIFY(JournalRestore::journalProblem(folder.path()).isEmpty());
    QCOMPARE(QFileInfo::exists(journal + QStringLiteral(".damaged")), !missing);
    if (!missing)
        QCOMPARE(bytesOf(journal + QStringLiteral(".damaged")), journalBytes);

    // A second damage does not overwrite the first kept file.
    if (!missing) {
        writeBytes(journal, "second");
        JournalRestore::restoreDamaged(folder.path(), made.filePath);
        QCOMPARE(bytesOf(journal + QStringLiteral(".damaged")), journalBytes);
        // The second bad file gets the next free name, .damaged.2.
        QCOMPARE(bytesOf(journal + QStringLiteral(".damaged.2")), QByteArray("second"));
    }
}

void BackupTest::toolRestoresOverADamagedJournal_data() {
    QTest::addColumn<QByteArray>("journalBytes"); // null: the file is missing
    QTest::addColumn<bool>("crafted");            // the backup holds an insert trigger
    QTest::newRow("garbage") << QByteArray(8192, 'Z') << false;
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("garbage, crafted backup") << QByteArray(8192, 'Z') << true;
}

// The case backups are for: `restore` over a journal that cannot be backed up first keeps the
// damaged file aside, as the window does, and says so; a backup it refuses moves nothing.
void BackupTest::toolRestoresOverADamagedJournal() {
    QFETCH(QByteArray, journalBytes);
    QFETCH(bool, crafted);
    JournalFolder folder;
    fillJournal(folder);
    const QString journal = folder.filePath(QStringLiteral("cu.mdb"));
    const QList<QVariantList> rows = typedRows(journal, QStringLiteral("CU"));
    // A real backup is taken first. In the crafted case it is replaced by a file outside the
    // backups folder.
    QString backup = Backups::take(folder.path(), BackupKind::Manual).filePath;
    if (crafted) {
        backup = folder.filePath(QStringLiteral("crafted.cubak"));
        writeBytes(backup, craftedBackup(QStringLiteral("insert trigger"), folder));
    }
    const bool missing = journalBytes.isNull();
    if (missing)
        QVERIFY(QFile::remove(journal));
    else
        writeBytes(journal, journalBytes);

    const ToolRun run = runTool(folder.path(), {QStringLiteral("restore"), backup});
    const QString kept = journal + QStringLiteral(".damaged");
    // A refused backup leaves the damaged journal in place byte for byte and keeps nothing aside.
    if (crafted) {
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith(QStringLiteral("'%1' is not a Cumulet backup: ").arg(backup)),
                 qPrintable(run.err));
        QCOMPARE(bytesOf(journal), journalBytes);
        QVERIFY(!QFileInfo::exists(kept));
        return;
    }
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // The tool's standard output names the backup and, when there was a journal, the file it was
    // kept as.
    QCOMPARE(run.out,
             missing ? QStringLiteral("Restored %1; there was no journal to keep.\n").arg(backup)
                     : QStringLiteral("Restored %1; the damaged journal is kept as %2.\n")
                           .arg(backup, kept));
    QCOMPARE(typedRows(journal, QStringLiteral("CU")), rows);
    QCOMPARE(QFileInfo::exists(kept), !missing);
    if (!missing)
        QCOMPARE(bytesOf(kept), journalBytes);
}

void BackupTest::restoreWritesThroughLinks_data() {
    QTest::addColumn<QStringList>("linked");
    QTest::newRow("journal") << QStringList{QStringLiteral("cu.mdb")};
    QTest::newRow("settings") << QStringList{QStringLiteral("setup.mdb")};
    QTest::newRow("both") << QStringList{QStringLiteral("cu.mdb"), QStringLiteral("setup.mdb")};
}

// A journal file that is a link to the user's copy elsewhere stays a link, and the copy takes
// the backup: replacing the link would leave the copy behind without a word.
void BackupTest::restoreWritesThroughLinks() {
    QFETCH(QStringList, linked);
    JournalFolder folder;
    fillJournal(folder);
    const QString journal = folder.filePath(QStringLiteral("cu.mdb"));
    const QString settings = folder.filePath(QStringLiteral("setup.mdb"));
    const QList<QVariantList> journalBefore = typedRows(journal, QStringLiteral("CU"));
    const QList<QVariantList> settingsBefore = typedRows(settings, QStringLiteral("setup"));
    const BackupInfo made = Backups::take(folder.path(), BackupKind::Manual);
    // Both files change after the backup, so the restore has something to undo.
    folder.execJournal(QStringLiteral("DELETE FROM CU"));
    folder.execSettings(QStringLiteral("UPDATE setup SET Gradformat = 0"));

    QTemporaryDir elsewhere;
    // Each named file moves to another folder, and a symbolic link to it takes its place.
    for (const QString& name : linked) {
        QVERIFY(QFile::rename(folder.filePath(name), elsewhere.filePath(name)));
        QVERIFY(QFile::link(elsewhere.filePath(name), folder.filePath(name)));
    }
    const ToolRun run = runTool(folder.path(), {QStringLiteral("restore"), made.filePath});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    for (const QString& name : linked) {
        // The link must remain a link to the same target, and the rows read through it must be the
        // backup's.
        QVERIFY2(QFileInfo(folder.filePath(name)).isSymLink(), qPrintable(name));
        QCOMPARE(QFileInfo(folder.filePath(name)).symLinkTarget(), elsewhere.filePath(name));
    }
    QCOMPARE(typedRows(journal, QStringLiteral("CU")), journalBefore);
    QCOMPARE(typedRows(settings, QStringLiteral("setup")), settingsBefore);
    QVERIFY(hiddenFiles(folder.path()).isEmpty());
    // No temporary files may remain in either folder.
    QVERIFY(hiddenFiles(elsewhere.path()).isEmpty());
}

void BackupTest::readOnlyJournalIsNotRestored_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("journal") << QStringLiteral("cu.mdb");
    QTest::newRow("settings") << QStringLiteral("setup.mdb");
}

// A file the user made read-only is refused as an import refuses it, before the backup of the
// journal as it is, and nothing changes.
void BackupTest::readOnlyJournalIsNotRestored() {
    QFETCH(QString, file);
    JournalFolder folder;
    fillJournal(folder);
    const BackupInfo made = Backups::take(folder.path(), BackupKind::Manual);
    folder.execJournal(QStringLiteral("DELETE FROM CU"));
    const QString path = folder.filePath(file);
    const QByteArray journal = bytesOf(folder.filePath(QStringLiteral("cu.mdb")));
    const QByteArray settings = bytesOf(folder.filePath(QStringLiteral("setup.mdb")));
    // Only the read bits are set, for owner, group and others.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    const ToolRun run = runTool(folder.path(), {QStringLiteral("restore"), made.filePath});
    QCOMPARE(run.exitCode, 1);
    // The tool must refuse with this exact message, naming both the backup and the read-only file.
    QCOMPARE(run.err, QStringLiteral("The backup '%1' cannot be restored: '%2' is read-only.\n")
                          .arg(made.filePath, path));
    QCOMPARE(bytesOf(folder.filePath(QStringLiteral("cu.mdb"))), journal);
    QCOMPARE(bytesOf(folder.filePath(QStringLiteral("setup.mdb"))), settings);
    // Only the backup made above exists, so no safety backup was taken.
    QCOMPARE(BackupCatalogue::list(folder.path()).size(), std::size_t(1));
    QVERIFY(hiddenFiles(folder.path()).isEmpty());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void BackupTest::startUpQuestion_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("regional");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<qint64>("days");
    QTest::addColumn<QString>("expected");
    // An English sentence keeps its English date and number whatever the regional settings.
    QTest::newRow("damaged")
        << QString() << QStringLiteral("de_DE") << false << qint64(3652)
        << QStringLiteral(
               "The journal 'cu.mdb' is damaged. Restore the backup of 15 December 2026 (3,652 "
               "days)?");
    QTest::newRow("missing, one day")
        << QString() << QStringLiteral("de_DE") << true << qint64(1)
        << QStringLiteral(
               "The journal 'cu.mdb' is missing. Restore the backup of 15 December 2026 (1 day)?");
    // A translated sentence writes them as its language does, under any regional setting.
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("C") << false << qint64(3652)
                            << QStringLiteral(
                                   "Das Tagebuch „cu.mdb“ ist beschädigt. Die Sicherung "
                                   "vom 15. Dezember 2026 (3.652 Tage) wiederherstellen?");
    QTest::newRow("Hungarian") << QStringLiteral("hu") << QStringLiteral("hu_HU") << true
                               << qint64(1)
                               << QStringLiteral("A „cu.mdb” napló hiányzik. Visszaállítja a 2026. "
                                                 "december 15. napon készült mentést (1 nap)?");
}

void BackupTest::startUpQuestion() {
    QFETCH(QString, language);
    QFETCH(QString, regional);
    QFETCH(bool, missing);
    QFETCH(qint64, days);
    QFETCH(QString, expected);
    const ScopedLanguage speaking(language, QLocale(regional));
    QCOMPARE(BackupPrompts::startUpQuestion(missing, QDate(2026, 12, 15), days), expected);
}

namespace {

// The calendar days of a journal file, oldest first.
QStringList daysIn(const QString& journal) {
    QStringList days;
    for (const QVariantList& row : typedRows(journal, QStringLiteral("CU")))
        days << row.at(2).toString().left(10);
    // Two rows on one day count once.
    days.removeDuplicates();
    std::sort(days.begin(), days.end());
    return days;
}

// The unit the settings file holds: 1 for °C, 0 for °F, -1 when it has no record.
int unitIn(const QString& settings) {
    const QList<QVariantList> rows = typedRows(settings, QStringLiteral("setup"));
    // Gradformat is value 4 of a typedRows setup row, and only the first record is read.
    return rows.isEmpty() ? -1 : rows.front().at(4).toInt();
}

// Offsets 18 and 19 of a database file: 1 and 1 in rollback mode, 2 and 2 in WAL mode.
QByteArray modeBytes(const QString& database) {
    return bytesOf(database).mid(18, 2);
}

const QByteArray RollbackMode("\x01\x01", 2);
const QByteArray WalMode("\x02\x02", 2);

// The database file as it lies, read without the -wal file beside it.
QString aloneCopy(const QString& database, const QString& folder) {
    const QString copy =
        QDir(folder).filePath(QStringLiteral("alone-") + QFileInfo(database).fileName());
    // Any earlier copy is removed first, because QFile::copy does not overwrite.
    QFile::remove(copy);
    // Only the main file is copied, without its -wal file, so opening the copy shows the file
    // without the writes left in the -wal.
    QFile::copy(database, copy);
    return copy;
}

} // namespace

void BackupTest::walJournalBacksUpImportsAndRestores_data() {
    QTest::addColumn<bool>("journalWal");
    QTest::addColumn<bool>("settingsWal");
    QTest::addColumn<QString>("command");
    // Three commands times three file choices gives nine rows, named like "import, both in WAL
    // mode".
    for (const char* command : {"backup", "import", "restore"}) {
        for (const auto& [files, journalWal, settingsWal] :
             {std::tuple{"cu.mdb", true, false}, std::tuple{"setup.mdb", false, true},
              std::tuple{"both", true, true}}) {
            QTest::addRow("%s, %s in WAL mode", command, files)
                << journalWal << settingsWal << QString::fromLatin1(command);
        }
    }
}

// Another tool may switch either file to WAL and leave its last writes in the -wal file. The
// tool's backup, import (which backs up first) and restore work on it all the same: a backup
// holds the last writes and is a plain database, the journal mode stays the user's, and a
// restored journal is plain, with no -wal or -shm file left beside it.
void BackupTest::walJournalBacksUpImportsAndRestores() {
    QFETCH(bool, journalWal);
    QFETCH(bool, settingsWal);
    QFETCH(QString, command);
    JournalFolder folder;
    fillJournal(folder);
    const QString journal = folder.filePath(QStringLiteral("cu.mdb"));
    const QString settings = folder.filePath(QStringLiteral("setup.mdb"));
    const QStringList days{QStringLiteral("2024-03-10"), QStringLiteral("2024-03-11"),
                           QStringLiteral("2024-03-14")};
    // A backup taken before any WAL write. The restore case goes back to it.
    const BackupInfo plain = Backups::take(folder.path(), BackupKind::Manual);

    if (journalWal) {
        // leaveInWal returns an error text, empty on success.
        const QString failed = leaveInWal(
            journal, QStringLiteral("INSERT INTO CU (Datum, Typ) VALUES ('2024-03-20', 5)"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    if (settingsWal) {
        const QString failed =
            leaveInWal(settings, QStringLiteral("UPDATE setup SET Gradformat = 0"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    QTemporaryDir scratch;
    // The last writes are in the -wal files only.
    QCOMPARE(daysIn(aloneCopy(journal, scratch.path())), days);
    QCOMPARE(unitIn(aloneCopy(settings, scratch.path())), 1);
    // What the files hold counting the -wal writes: a fourth day, 20 March, in the journal, and
    // unit 0 in the settings.
    const QStringList daysNow =
        journalWal ? days + QStringList{QStringLiteral("2024-03-20")} : days;
    const int unitNow = settingsWal ? 0 : 1;

    // What a backup holds, read back through a restore into a folder of its own.
    const auto checkHolds = [&](const QString& backup, const QStringList& wantedDays,
                                int wantedUnit) {
        BackupCatalogue::verify(backup);
        const BackupInfo info = BackupCatalogue::readInfo(backup);
        QCOMPARE(info.days, qint64(wantedDays.size()));
        QCOMPARE(info.lastDay, QDate::fromString(wantedDays.last(), Qt::ISODate));
        QTemporaryDir elsewhere;
        const QString journalCopy = QDir(elsewhere.path()).filePath(QStringLiteral("cu.mdb"));
        const QString settingsCopy = QDir(elsewhere.path()).filePath(QStringLiteral("setup.mdb"));
        const BackupReader reader(backup);
        reader.writeTo(true, journalCopy, QString());
        reader.writeTo(false, settingsCopy, QString());
        QCOMPARE(modeBytes(journalCopy), RollbackMode);
        QCOMPARE(modeBytes(settingsCopy), RollbackMode);
        QCOMPARE(daysIn(journalCopy), wantedDays);
        QCOMPARE(unitIn(settingsCopy), wantedUnit);
    };

    if (command == QStringLiteral("backup")) {
        const ToolRun run = runTool(folder.path(), {QStringLiteral("backup")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // The tool prints the new backup's path on standard output, and trimmed drops the line
        // end.
        checkHolds(run.out.trimmed(), daysNow, unitNow);
        QCOMPARE(daysIn(journal), daysNow);
        QCOMPARE(unitIn(settings), unitNow);
    } else if (command == QStringLiteral("import")) {
        const QString exchange = folder.filePath(QStringLiteral("WeatherData.txt"));
        // After this import the journal must have 1 April 2024 added and the settings must read
        // unit 1, as checked below.
        writeBytes(exchange, "SETUP 1\r\nWDATA 2024-04-01          2   \r\n");
        const ToolRun run = runTool(folder.path(), {QStringLiteral("import"), exchange});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));
        QCOMPARE(daysIn(journal), daysNow + QStringList{QStringLiteral("2024-04-01")});
        QCOMPARE(unitIn(settings), 1);
        // The import backed up first. That backup, at the front of the listing, must hold the -wal
        // writes.
        const BackupInfo before = BackupCatalogue::list(folder.path()).front();
        QCOMPARE(before.kind, BackupKind::BeforeImport);
        checkHolds(before.filePath, daysNow, unitNow);
    } else {
        const ToolRun run = runTool(folder.path(), {QStringLiteral("restore"), plain.filePath});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Restoring the backup taken before the WAL writes brings back the three days and unit 1.
        QCOMPARE(daysIn(journal), days);
        QCOMPARE(unitIn(settings), 1);
        for (const QString& database : {journal, settings}) {
            QCOMPARE(modeBytes(database), RollbackMode);
            for (const char* side : {"-wal", "-shm", "-journal"})
                QVERIFY2(!QFileInfo::exists(database + QLatin1String(side)),
                         qPrintable(database + QLatin1String(side)));
        }
        // The journal as it was, last writes and all, is in the safety backup.
        const BackupInfo safety = BackupCatalogue::list(folder.path()).front();
        QCOMPARE(safety.kind, BackupKind::BeforeRestore);
        checkHolds(safety.filePath, daysNow, unitNow);
        return;
    }
    // Backing up and importing leave the journal mode as the user's tool set it.
    QCOMPARE(modeBytes(journal), journalWal ? WalMode : RollbackMode);
    QCOMPARE(modeBytes(settings), settingsWal ? WalMode : RollbackMode);
}

void BackupTest::backupsFolderModeIsSetOnlyWhenMade() {
    JournalFolder folder;
    fillJournal(folder);
    const QString backups = BackupCatalogue::backupFolder(folder.path());
    QVERIFY(!QFileInfo::exists(backups));
    // Returns the permission bits of the path, masked to the low twelve, or 0 if stat fails.
    const auto modeOf = [](const QString& path) {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777
                                                                         : 0u;
    };
    Backups::take(folder.path(), BackupKind::Manual);
    // The folder made by the first backup gets 0700: owner only.
    QCOMPARE(modeOf(backups), 0700u);
    // The user lets the group read the backups: the next backups leave it so.
    QCOMPARE(::chmod(QFile::encodeName(backups).constData(), 0750), 0);
    Backups::take(folder.path(), BackupKind::Manual);
    Backups::takeOnClose(folder.path());
    // The later manual and closing backups leave the user's 0750 as it is, and all three are
    // listed.
    QCOMPARE(modeOf(backups), 0750u);
    QCOMPARE(BackupCatalogue::list(folder.path()).size(), std::size_t(3));
}

void BackupTest::onlyCumuletNamesAreListedOrDeleted_data() {
    QTest::addColumn<QString>("name");     // "<dead>" stands for a pid no process has
    QTest::addColumn<QString>("contents"); // "backup": a whole backup, else these bytes
    QTest::addColumn<bool>("ours");        // listed, and deleted by the close that replaces it
    // The name of a closing backup of 15 December 2026 at 08:00:00.000, the day the test fixes.
    const QString stamp = QStringLiteral("cumulet-20261215-080000-000-closing");
    const auto row = [](const QString& name, const QString& contents, bool ours) {
        // Line breaks and tabs show as | and > in the row's name, so it prints on one line.
        QTest::newRow(qPrintable(QString(name).replace(u'\n', u'|').replace(u'\t', u'>')))
            << name << contents << ours;
    };
    const QString backup = QStringLiteral("backup");
    row(stamp + QStringLiteral(".cubak"), backup, true);
    // Suffixes -2 and -101 count as Cumulet's, while -1 and -102 below do not.
    row(stamp + QStringLiteral("-2.cubak"), backup, true);
    row(stamp + QStringLiteral("-101.cubak"), backup, true);
    row(stamp + QStringLiteral("-1.cubak"), backup, false);
    row(stamp + QStringLiteral("-102.cubak"), backup, false);
    row(QStringLiteral("cumulet-notes.cubak.txt"), backup, false);
    row(QStringLiteral("notes.cubak"), backup, false);
    row(QStringLiteral("cumulet-mine.cubak"), backup, false);
    row(QStringLiteral("cumulet-20261215-080000-000-mine.cubak"), backup, false);
    row(QStringLiteral("cumulet-20261215-080000-0000-closing.cubak"), backup, false);
    row(stamp + QStringLiteral(".cubak.cubak"), backup, false);
    row(stamp + QStringLiteral("-x.cubak"), backup, false);
    // Full-width digits are not taken as the digits of the stamp.
    row(QStringLiteral("cumulet-２０２６1215-080000-000-closing.cubak"), backup, false);
    row(stamp + QStringLiteral("\n.cubak"), backup, false);
    row(stamp + QStringLiteral("\t.cubak"), backup, false);
    row(QStringLiteral("cumulet-\n20261215-080000-000-closing.cubak"), backup, false);
    // A Cumulet name on bytes that are not a backup is neither listed nor deleted.
    row(stamp + QStringLiteral(".cubak"), QStringLiteral("my notes on the backups"), false);
    // The leftovers of a backup whose program died go; a like name of the user's stays.
    row(QStringLiteral(".tmp-<dead>-1.cubak"), QStringLiteral("half a backup"), true);
    row(QStringLiteral(".tmp-<dead>-mine"), QStringLiteral("mine"), false);
    row(QStringLiteral(".tmp-<dead>-1.cubak.txt"), QStringLiteral("mine"), false);
    row(QStringLiteral(".tmp-<dead>.cubak"), QStringLiteral("mine"), false);
    // A temporary name carrying this process's own pid is a backup still being written, so it
    // stays.
    row(QStringLiteral(".tmp-<alive>-1.cubak"), QStringLiteral("being written"), false);
}

// A file in the backups folder is listed, rotated or replaced only under a name Cumulet
// writes; any other file there is the user's and is never deleted, whatever it holds.
void BackupTest::onlyCumuletNamesAreListedOrDeleted() {
    QFETCH(QString, name);
    QFETCH(QString, contents);
    QFETCH(bool, ours);
    JournalFolder folder;
    fillJournal(folder);
    Clock::setToday(QDate(2026, 12, 15));
    const QString backups = BackupCatalogue::backupFolder(folder.path());
    const qint64 dead = deadProcessId();
    QVERIFY(dead > 0);
    // <dead> becomes a pid that no process has, and <alive> becomes this test's own pid.
    name.replace(QStringLiteral("<dead>"), QString::number(dead));
    name.replace(QStringLiteral("<alive>"), QString::number(QCoreApplication::applicationPid()));
    const QString path = QDir(backups).filePath(name);
    if (contents == QStringLiteral("backup")) {
        // A whole closing backup of the same day, which the next close would replace.
        const BackupInfo made = Backups::take(folder.path(), BackupKind::Closing);
        QVERIFY(QFile::rename(made.filePath, path));
    } else {
        QVERIFY(QDir().mkpath(backups));
        writeBytes(path, contents.toUtf8());
    }
    // Dot-files are never listed, not even Cumulet's temporary ones.
    const bool temporary = name.startsWith(QLatin1Char('.'));
    const std::vector<BackupInfo> listed = BackupCatalogue::list(folder.path());
    QCOMPARE(listed.size(), std::size_t(ours && !temporary ? 1 : 0));

    // The close of the same day replaces the file only if it is Cumulet's. Afterwards the listing
    // must hold the new backup alone.
    const BackupInfo made = Backups::takeOnClose(folder.path());
    QCOMPARE(QFileInfo::exists(path), !ours);
    if (!ours)
        QCOMPARE(bytesOf(path).isEmpty(), false);
    const std::vector<BackupInfo> after = BackupCatalogue::list(folder.path());
    QCOMPARE(after.size(), std::size_t(1));
    QCOMPARE(after.front().filePath, made.filePath);
    // The tool's listing shows the same single backup on one line.
    const ToolRun run = runTool(folder.path(), {QStringLiteral("backups")});
    QCOMPARE(run.exitCode, 0);
    // One line for the one backup, ending with its file name.
    QCOMPARE(run.out.count(u'\n'), 1);
    QVERIFY2(run.out.endsWith(made.fileName() + QLatin1Char('\n')), qPrintable(run.out));
}

// An imported file's name with a tab or a line break stays inside its field of its line.
void BackupTest::toolListingKeepsOneLinePerBackup() {
    JournalFolder folder;
    fillJournal(folder);
    // The source name holds a tab, a line break and a backslash.
    Backups::startBeforeImport(folder.path(), QStringLiteral("/tmp/odd\tname\nwith \\ in.txt"))
        ->finish();
    Backups::take(folder.path(), BackupKind::Manual);
    const ToolRun run = runTool(folder.path(), {QStringLiteral("backups")});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QStringList reasons;
    for (const QString& line : lines) {
        // Each line has five tab-separated fields: the reason in field 1, the day count in 2, the
        // last day in 3.
        const QStringList fields = line.split(u'\t');
        QCOMPARE(fields.size(), 5);
        QCOMPARE(fields[2], QStringLiteral("3"));
        QCOMPARE(fields[3], QStringLiteral("2024-03-14"));
        reasons << fields[1];
    }
    std::sort(reasons.begin(), reasons.end());
    // The reason keeps the file name without its folder, and writes the tab, the line break and
    // the backslash as \t, \n and \\, so each reason stays inside its field.
    QCOMPARE(reasons, (QStringList{QStringLiteral("Before importing odd\\tname\\nwith \\\\ in.txt"),
                                   QStringLiteral("Manual")}));
}

QTEST_GUILESS_MAIN(BackupTest)
#include "tst_backup.moc"
