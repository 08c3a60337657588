// Faults of the disk and of the files: the journal and an existing export file survive them
// byte for byte, and the user reads a clear message.
#include "core/Errors.h"
#include "core/JournalFields.h"
#include "core/JournalStore.h"
#include "core/ReplacingFile.h"
#include "core/Schema.h"
#include "tests/reliability/PostPlan.h"
#include "tests/reliability/ReliabilitySupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace cumulet;
using namespace cumulet::test;

class FaultsTest : public QObject {
    Q_OBJECT
private slots:
    void exportFaults_data();
    void exportFaults();
    void readOnlyJournal_data();
    void readOnlyJournal();
    void importIntoReadOnlyJournal_data();
    void importIntoReadOnlyJournal();
    void badJournalFiles_data();
    void badJournalFiles();
    void hostileImports_data();
    void hostileImports();
    void exportThenImportKeepsEveryDay();
    void storeKeepsEveryCharacter_data();
    void storeKeepsEveryCharacter();
    void exportsNewFileNamesItsWriter();
    void killedExportLeftoversAreSwept_data();
    void killedExportLeftoversAreSwept();
};

namespace {

const QString tool = QStringLiteral(CUMULET_TOOL);
const QString poster = QStringLiteral(CUMULET_POSTER);

QString journalPath(const JournalFolder& folder) {
    return folder.filePath(Schema::journalFileName());
}

// A small journal of a few days with a settings record.
void fillJournal(const JournalFolder& folder) {
    addDay(folder, QDate(2001, 1, 1), QStringLiteral("1"), QStringLiteral("-3.5"),
           QStringLiteral("2"), {}, QStringLiteral("Frost"));
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("7"), QStringLiteral("0.25"),
           QStringLiteral("12.5"), QStringLiteral("8"),
           QStringLiteral("Regn, \u00e5 \u00e4 \u00f6"));
    addDay(folder, QDate(2020, 2, 29), QStringLiteral("12"), {}, {}, QStringLiteral("-40"),
           QStringLiteral("Fog"));
    folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 0)"));
}

ChildResult runTool(const JournalFolder& folder, const QStringList& args,
                    ChildOptions options = {}) {
    options.workingFolder = folder.path();
    options.environment << sanitizerEnvironment() << QStringLiteral("LC_ALL=C.UTF-8");
    return runChild(tool, args, options);
}

// The files of a folder, but the journal's lock file: every command leaves that one beside a
// journal, and it holds nothing.
QStringList filesIn(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral(".cumulet-lock"));
    return names;
}

bool isCharacterDevice(const QString& path) {
    struct stat info {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

// The faults of permissions need a child under an unprivileged user when the tests run as
// root; where that user cannot be had, the fault cannot be made.
#define SKIP_UNLESS_USER_SWITCHED(result)                                                          \
    if ((result).exited && ((result).exitCode == ChildCannotEnterFolder ||                         \
                            (result).exitCode == ChildCannotSwitchUser))                           \
    QSKIP("cannot run a program as an unprivileged user in the temporary folder, so a "            \
          "read-only file or folder cannot be made")

const auto readOnlyMode = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
const auto folderReadOnlyMode = readOnlyMode | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

// Makes the journal and settings files read-only, or their folder. Root ignores permissions:
// the program under test then runs as an unprivileged user, who owns what it may write and
// nothing else.
bool makeReadOnly(const JournalFolder& folder, bool readOnlyFolder, bool settingsToo = true,
                  bool journalToo = true) {
    QStringList files = {journalPath(folder), folder.filePath(Schema::settingsFileName())};
    if (readOnlyFolder) {
        // Files writable, the folder not: the engine cannot make its rollback journal.
        for (const QString& path : files) {
            giveToUnprivilegedUser(path);
            if (!QFile::setPermissions(path, readOnlyMode | QFile::WriteOwner))
                return false;
        }
        return QFile::setPermissions(folder.path(), folderReadOnlyMode);
    }
    giveToUnprivilegedUser(folder.path());
    if (!QFile::setPermissions(folder.path(), folderReadOnlyMode | QFile::WriteOwner))
        return false;
    if (!settingsToo) {
        giveToUnprivilegedUser(files.last());
        files.removeLast();
    }
    if (!journalToo) {
        giveToUnprivilegedUser(files.first());
        files.removeFirst();
    }
    for (const QString& path : files) {
        if (!QFile::setPermissions(path, readOnlyMode))
            return false;
    }
    return true;
}

// Makes the folder writable again, so that it can be removed.
void giveBack(const JournalFolder& folder) {
    QFile::setPermissions(folder.path(), folderReadOnlyMode | QFile::WriteOwner);
}

QString describe(const ChildResult& result) {
    return QStringLiteral("exit %1 signal %2: %3")
        .arg(result.exitCode)
        .arg(result.signal)
        .arg(QString::fromUtf8(result.err.right(2000)));
}

} // namespace

void FaultsTest::exportFaults_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full device") << QStringLiteral("device")
                                 << QStringLiteral("No space left on device");
    // The file size limit stands for a full disk; the system calls it so.
    QTest::newRow("disk full part-way")
        << QStringLiteral("full") << QStringLiteral("File too large");
    QTest::newRow("disk full, small export")
        << QStringLiteral("full-small") << QStringLiteral("File too large");
    QTest::newRow("read-only folder")
        << QStringLiteral("readonly") << QStringLiteral("Permission denied");
    QTest::newRow("missing folder")
        << QStringLiteral("missing") << QStringLiteral("No such file or directory");
    QTest::newRow("empty name") << QStringLiteral("empty")
                                << QStringLiteral("No such file or directory");
}

// The export of a journal whose file cannot be written shows "Error! Can not create file ",
// the name and the system's reason, fails, and leaves an existing file as it was.
void FaultsTest::exportFaults() {
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    JournalFolder folder;
    fillJournal(folder);
    // 40 more days make an export of some 70 KB; a small one (3 days) is written in one piece.
    for (int i = 0; i < (fault == QStringLiteral("full-small") ? 0 : 40); ++i)
        addDay(folder, QDate(2010, 1, 1).addDays(i), QString::number(i % 13), QStringLiteral("1.5"),
               {}, {}, QString(1000, QLatin1Char('n')));
    const QByteArray previous = "SETUP 1\r\nthe user's earlier export\r\n";

    QString target;
    ChildOptions options;
    if (fault == QStringLiteral("device")) {
        // A full device: every write fails with "no space left". As root a copy of /dev/full
        // is made in the temporary folder, so that a program replacing the device it was
        // given cannot touch the system's own.
        target = folder.filePath(QStringLiteral("full"));
        if (runningAsRoot()) {
            if (mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
                QSKIP("cannot make a copy of /dev/full here (no CAP_MKNOD), and the real one "
                      "must not be put at risk as root");
        } else {
            target = QStringLiteral("/dev/full");
        }
    } else if (fault.startsWith(QStringLiteral("full"))) {
        // The disk fills up after 2 KB of the export (RLIMIT_FSIZE: the write fails part-way).
        target = folder.filePath(QStringLiteral("WeatherData.txt"));
        writeFileBytes(target, previous);
        options.fileSizeLimit = 2048;
    } else if (fault == QStringLiteral("readonly")) {
        // The folder cannot be written, the file itself could: the export must not truncate
        // the file in place when it cannot write a new one beside it.
        const QString readOnly = folder.filePath(QStringLiteral("readonly"));
        QVERIFY(QDir().mkdir(readOnly));
        target = readOnly + QStringLiteral("/WeatherData.txt");
        writeFileBytes(target, previous);
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ReadOther | QFile::WriteOther |
                                                  QFile::ReadGroup | QFile::WriteGroup));
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner |
                                                    QFile::ReadOther | QFile::ExeOther |
                                                    QFile::ReadGroup | QFile::ExeGroup));
        // Root ignores permissions; the export then runs as an unprivileged user.
        options.user = unprivilegedUser();
        giveToUnprivilegedUser(folder.path());
        for (const QString& name : {Schema::journalFileName(), Schema::settingsFileName()})
            giveToUnprivilegedUser(folder.filePath(name));
    } else if (fault == QStringLiteral("missing")) {
        target = folder.filePath(QStringLiteral("missing/WeatherData.txt"));
    }
    const QByteArray before =
        fault == QStringLiteral("device") || target.isEmpty() || !QFileInfo::exists(target)
            ? QByteArray()
            : fileBytes(target);
    const QByteArray journalBefore = fileBytes(journalPath(folder));

    const ChildResult result = runTool(folder, {QStringLiteral("export"), target}, options);
    SKIP_UNLESS_USER_SWITCHED(result);
    QVERIFY2(result.exited && !hasSanitizerReport(result.err), qPrintable(describe(result)));
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(QString::fromUtf8(result.err),
             QStringLiteral("Error! Can not create file %1: %2.\n").arg(target, reason));

    if (fault == QStringLiteral("device"))
        QVERIFY2(isCharacterDevice(target), "the device was replaced by a regular file");
    else if (fault == QStringLiteral("missing"))
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("missing"))));
    else if (!before.isEmpty())
        QCOMPARE(fileBytes(target), before);
    // Nothing left behind beside the file.
    if (fault.startsWith(QStringLiteral("full")) || fault == QStringLiteral("readonly")) {
        const QStringList names = QFileInfo(target).dir().entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(names.filter(QStringLiteral("WeatherData")).size() == 1,
                 qPrintable(names.join(QLatin1Char(' '))));
    }
    QCOMPARE(fileBytes(journalPath(folder)), journalBefore);
}

void FaultsTest::readOnlyJournal_data() {
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("read-only file") << false;
    QTest::newRow("read-only folder") << true;
}

// A journal that cannot be written opens and shows its days; a change is refused with a
// clear message, and the typed values stay in the record instead of vanishing.
void FaultsTest::readOnlyJournal() {
    QFETCH(bool, readOnlyFolder);
    JournalFolder folder;
    fillJournal(folder);
    const QString journal = journalPath(folder);
    const QString settings = folder.filePath(Schema::settingsFileName());
    QVERIFY(makeReadOnly(folder, readOnlyFolder));
    const QByteArray journalBefore = fileBytes(journal);
    const QByteArray settingsBefore = fileBytes(settings);
    const QStringList namesBefore = filesIn(folder.path());

    ChildOptions options;
    options.workingFolder = folder.path();
    options.environment = sanitizerEnvironment();
    options.user = unprivilegedUser();
    const ChildResult result = runChild(poster, {QStringLiteral("probe")}, options);
    giveBack(folder);
    SKIP_UNLESS_USER_SWITCHED(result);
    const QString out = QString::fromUtf8(result.out);
    QVERIFY2(result.exited && result.exitCode == 0 && !hasSanitizerReport(result.err),
             qPrintable(describe(result) + out));

    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    auto lineStarting = [&](const QString& prefix) -> qsizetype {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(prefix))
                return i;
        }
        return -1;
    };
    QVERIFY(lines.contains(QStringLiteral("DAYS 3")));
    QVERIFY(lines.contains(QStringLiteral("DAY 2001-01-01|-3.5|Frost")));
    QVERIFY(lines.contains(QStringLiteral("DAY 2020-02-29||Fog")));
    for (const char* attempt : {"POST", "COMMIT", "INSERT"}) {
        const qsizetype refused =
            lineStarting(QString::fromLatin1(attempt) + QStringLiteral("-REFUSED "));
        QVERIFY2(refused >= 0, qPrintable(out));
        // The message names the file or folder that stops the change.
        const QString& message = lines[refused];
        QVERIFY2(message.contains(QStringLiteral("read-only")) &&
                     message.contains(readOnlyFolder ? folder.path() : journal),
                 qPrintable(message));
    }
    // After the refused post and the refused commit, the record still holds what was typed.
    for (const char* attempt : {"POST-REFUSED", "COMMIT-REFUSED"})
        QCOMPARE(lines.value(lineStarting(QString::fromLatin1(attempt)) + 1),
                 QStringLiteral("STATE Edit TEMP1 21.5 NOTE typed"));
    QVERIFY2(lines.filter(QStringLiteral("SETTINGS-REFUSED")).size() == 1, qPrintable(out));

    QCOMPARE(fileBytes(journal), journalBefore);
    QCOMPARE(fileBytes(settings), settingsBefore);
    QCOMPARE(filesIn(folder.path()), namesBefore);
}

void FaultsTest::importIntoReadOnlyJournal_data() {
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<bool>("settingsToo");
    QTest::addColumn<bool>("journalToo");
    QTest::newRow("read-only journal file") << false << false << true;
    QTest::newRow("read-only files") << false << true << true;
    QTest::newRow("read-only folder") << true << true << true;
    // The days went in, then the unit failed: "Error while writing data." and new days with
    // the old unit. The days and the unit are one transaction now.
    QTest::newRow("read-only settings file") << false << true << false;
}

// An import into a journal that cannot be written stores nothing, and says so: it must not
// end as if the file had been read in.
void FaultsTest::importIntoReadOnlyJournal() {
    QFETCH(bool, readOnlyFolder);
    QFETCH(bool, settingsToo);
    QFETCH(bool, journalToo);
    JournalFolder folder;
    fillJournal(folder);
    const QString input = folder.filePath(QStringLiteral("restore.txt"));
    PlannedPost newDay = editingPost(1);
    newDay.day = QDate(2002, 2, 2);
    PlannedPost knownDay = editingPost(2);
    knownDay.day = QDate(2001, 1, 1);
    writeFileBytes(input, "SETUP 1\r\n" + exchangeLine(newDay).toUtf8() + "\r\n" +
                              exchangeLine(knownDay).toUtf8() + "\r\n");
    const QString journal = journalPath(folder);
    const QString settings = folder.filePath(Schema::settingsFileName());
    QVERIFY(makeReadOnly(folder, readOnlyFolder, settingsToo, journalToo));
    const QByteArray journalBefore = fileBytes(journal);
    const QByteArray settingsBefore = fileBytes(settings);

    ChildOptions options;
    options.user = unprivilegedUser();
    const ChildResult result = runTool(folder, {QStringLiteral("import"), input}, options);
    giveBack(folder);
    SKIP_UNLESS_USER_SWITCHED(result);
    QVERIFY2(result.exited && !hasSanitizerReport(result.err), qPrintable(describe(result)));
    // In a read-only folder the backup taken before every import cannot be made, and the
    // import stops there; otherwise the journal itself refuses the change.
    const bool told = readOnlyFolder ? result.err.contains("could not be backed up")
                                     : result.err.contains("read-only");
    QVERIFY2(result.exitCode == 1 && told, qPrintable(describe(result)));
    QCOMPARE(fileBytes(journal), journalBefore);
    if (settingsToo)
        QCOMPARE(fileBytes(settings), settingsBefore);
}

void FaultsTest::badJournalFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty file") << QStringLiteral("empty") << QStringLiteral("is empty");
    QTest::newRow("random bytes") << QStringLiteral("random")
                                  << QStringLiteral("is not an SQLite database");
    QTest::newRow("Microsoft Access file")
        << QStringLiteral("access") << QStringLiteral("is a Microsoft Access (Jet) database");
    QTest::newRow("SQLite file with other tables")
        << QStringLiteral("other") << QStringLiteral("has no table 'CU'");
    QTest::newRow("truncated journal")
        << QStringLiteral("truncated") << QStringLiteral("is damaged");
    QTest::newRow("journal with a damaged page")
        << QStringLiteral("damaged") << QStringLiteral("is damaged");
}

// A file that is no journal, or a damaged one, never opens as an empty or partial journal:
// opening fails with a clear message and leaves the file byte for byte.
void FaultsTest::badJournalFiles() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    JournalFolder folder;
    const QString journal = journalPath(folder);
    QRandomGenerator random(8);
    if (kind == QStringLiteral("empty")) {
        writeFileBytes(journal, QByteArray());
    } else if (kind == QStringLiteral("random")) {
        QByteArray bytes(65536, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        writeFileBytes(journal, bytes);
    } else if (kind == QStringLiteral("access")) {
        // The first page of an Access 2000 file: its version and "Standard Jet DB" signature.
        QByteArray bytes(4096, '\0');
        bytes.replace(0, 19, QByteArray("\x00\x01\x00\x00Standard Jet DB", 19));
        bytes[0x14] = '\x01';
        writeFileBytes(journal, bytes);
    } else if (kind == QStringLiteral("other")) {
        QFile::remove(journal);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("o"));
        db.setDatabaseName(journal);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url "
                                          "TEXT)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO moz_places (url) VALUES ('x')")));
        query = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("o"));
    } else {
        // A journal of 2,000 days with notes, so that its rows fill many pages.
        for (int i = 0; i < 2000; i += 100) {
            QStringList values;
            for (int j = i; j < i + 100; ++j) {
                const PlannedPost day = editingPost(j);
                values << QStringLiteral("('%1', %2, %3, NULL, NULL, '%4')")
                              .arg(QDate(1990, 1, 1).addDays(j).toString(Qt::ISODate), day.typ,
                                   day.temp1,
                                   QString(day.note).replace(QLatin1Char('\''),
                                                             QStringLiteral("''")));
            }
            folder.execJournal(QStringLiteral("INSERT INTO CU VALUES ") +
                               values.join(QLatin1Char(',')));
        }
        QByteArray bytes = fileBytes(journal);
        QVERIFY(bytes.size() > 400000);
        if (kind == QStringLiteral("truncated")) {
            // Cut off where a copy or a download may stop: a whole number of pages.
            bytes.truncate(bytes.size() / 2 / 4096 * 4096);
        } else {
            // One page in the middle overwritten with noise, as a bad sector leaves it.
            const qsizetype page = bytes.size() / 2 / 4096 * 4096;
            for (qsizetype i = page; i < page + 4096; ++i)
                bytes[i] = static_cast<char>(random.bounded(256));
        }
        writeFileBytes(journal, bytes);
    }
    const QByteArray before = fileBytes(journal);
    const QStringList namesBefore = filesIn(folder.path());

    QString shown;
    int days = -1;
    {
        JournalStore store(folder.location());
        try {
            store.journal().Open();
            days = store.journal().RecordCount();
        } catch (const DatabaseError& error) {
            shown = error.message();
        }
    }
    QVERIFY2(days < 0, qPrintable(QStringLiteral("opened with %1 days").arg(days)));
    QVERIFY2(shown.contains(message) && shown.contains(journal), qPrintable(shown));
    QCOMPARE(fileBytes(journal), before);
    QCOMPARE(filesIn(folder.path()), namesBefore);
}

void FaultsTest::hostileImports_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("rssLimitMb");
    // Peak memory allowed to the importing program, sanitizer overhead included.
    QTest::newRow("random bytes") << QStringLiteral("random") << qint64(600);
    QTest::newRow("NUL bytes") << QStringLiteral("nul") << qint64(600);
    // Refused at its first mebibyte now, no longer held whole.
    QTest::newRow("one 50 MB line") << QStringLiteral("line") << qint64(600);
}

// Importing a file that is no exchange file changes no day it does not name, and the
// importing program neither crashes nor runs out of memory. A line longer than any journal's
// (ImportLimits) is refused with the reason and changes nothing.
void FaultsTest::hostileImports() {
    QFETCH(QString, kind);
    QFETCH(qint64, rssLimitMb);
    JournalFolder folder;
    fillJournal(folder);
    const QList<QVariantList> rowsBefore = tableRows(journalPath(folder), Schema::journalTable());
    const QString input = folder.filePath(QStringLiteral("input.txt"));
    QRandomGenerator random(50);
    {
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == QStringLiteral("random")) {
            QByteArray bytes(1 << 20, Qt::Uninitialized);
            random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            file.write(bytes);
        } else if (kind == QStringLiteral("nul")) {
            // NULs everywhere: as a whole file, inside the fields of a record line naming a
            // day of the journal, and as the line ends.
            file.write(QByteArray(1 << 19, '\0'));
            QByteArray line = "WDATA 2001-01-01          1   2.5";
            line += QByteArray(40, '\0') + "3" + QByteArray(1600, '\0') + "\r\n";
            file.write(line);
            file.write(QByteArray(1 << 19, '\0')
                           .replace(QByteArray(64, '\0'), QByteArray(63, '\0') + '\n'));
        } else {
            // One line of 50 MB: a record line of the journal's first day whose note runs on.
            QByteArray line = "SETUP 0\r\nWDATA 2001-01-01          5   1.5";
            line += QByteArray(90 - line.size() + 9, ' ');
            file.write(line);
            const QByteArray block(1 << 20, 'x');
            for (int i = 0; i < 50; ++i)
                file.write(block);
            file.write("\r\n");
        }
    }
    const ChildResult result = runTool(folder, {QStringLiteral("import"), input});
    QVERIFY2(result.exited && !hasSanitizerReport(result.err), qPrintable(describe(result)));
    QVERIFY2(result.exitCode == 0 || result.exitCode == 1, qPrintable(describe(result)));
    qInfo("%s: exit %d in %.1f s, peak memory %ld MB", qPrintable(kind), result.exitCode,
          result.seconds, result.maxRssKb / 1024);
    QVERIFY2(result.maxRssKb / 1024 < rssLimitMb,
             qPrintable(QStringLiteral("peak memory %1 MB").arg(result.maxRssKb / 1024)));
    QCOMPARE(integrityCheck(journalPath(folder)), QStringLiteral("ok"));

    QList<QVariantList> rowsAfter = tableRows(journalPath(folder), Schema::journalTable());
    if (kind == QStringLiteral("line")) {
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains("Line 2 of the file '" + QFile::encodeName(input) +
                                     "' is longer than 1,048,576 bytes"),
                 qPrintable(describe(result)));
        QVERIFY2(result.err.endsWith(" Nothing was imported.\n"), qPrintable(describe(result)));
        QCOMPARE(rowsAfter, rowsBefore);
    } else if (kind == QStringLiteral("nul")) {
        // The NULs are control characters around the fields: the line still names a day.
        QCOMPARE(rowsAfter.size(), rowsBefore.size());
        QCOMPARE(rowsAfter.mid(1), rowsBefore.mid(1));
        QCOMPARE(rowsAfter.first().value(1).toString(), QStringLiteral("2001-01-01"));
    } else {
        QCOMPARE(rowsAfter, rowsBefore);
    }
}

// Days whose values the file carries exactly come back from an export and an import as they
// were, whatever characters their notes hold.
void FaultsTest::exportThenImportKeepsEveryDay() {
    JournalFolder folder;
    const QStringList notes = {
        QStringLiteral("Plain note"),
        QStringLiteral("Regn, \u00e5 \u00e4 \u00f6 \u00c5 \u00c4 \u00d6, 5 \u00b0C"),
        // Letters that are, in code page 1252, the bytes of UTF-8 ("\u00c3\u00a5" is "å").
        QStringLiteral("Mojibake kept as typed: \u00c3\u00a5 \u00c3\u00b6"),
        QStringLiteral("See \u00b6 3 of the manual"),
        QStringLiteral("Euro \u20ac, dash \u2013, quotes \u201e\u201c"),
        QStringLiteral("Tab\tinside"),
        QStringLiteral("Snow \u2744 and \U0001F327 rain"),
        QString(1500, QLatin1Char('w')),
    };
    for (int i = 0; i < notes.size(); ++i)
        addDay(folder, QDate(2003, 5, 1).addDays(i), QString::number(i),
               QStringLiteral("-12.345678"), QStringLiteral("1E-7"), QStringLiteral("0.1"),
               notes[i]);
    const QList<QVariantList> before = tableRows(journalPath(folder), Schema::journalTable());
    const QString file = folder.filePath(QStringLiteral("WeatherData.txt"));

    const ChildResult exported = runTool(folder, {QStringLiteral("export"), file});
    QVERIFY2(exported.exited && exported.exitCode == 0, qPrintable(describe(exported)));
    const ChildResult imported = runTool(folder, {QStringLiteral("import"), file});
    QVERIFY2(imported.exited && imported.exitCode == 0, qPrintable(describe(imported)));

    const QList<QVariantList> after = tableRows(journalPath(folder), Schema::journalTable());
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(after[i].value(6).toString(), before[i].value(6).toString());
    QCOMPARE(after, before);
}

void FaultsTest::storeKeepsEveryCharacter_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("stored");
    const QString sunny = QStringLiteral("Sunny");
    const QChar replacement(0xFFFD);
    QTest::newRow("zero-width no-break space first")
        << QChar(0xFEFF) + sunny << QChar(0xFEFF) + sunny;
    QTest::newRow("two of them first")
        << QString(2, QChar(0xFEFF)) + sunny << QString(2, QChar(0xFEFF)) + sunny;
    QTest::newRow("one alone") << QString(QChar(0xFEFF)) << QString(QChar(0xFEFF));
    QTest::newRow("NUL inside") << QStringLiteral("a") + QChar(0) + QStringLiteral("b")
                                << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    QTest::newRow("line breaks") << QStringLiteral("one\r\ntwo\nthree\rfour")
                                 << QStringLiteral("one\r\ntwo\nthree\rfour");
    QTest::newRow("outside the BMP")
        << QStringLiteral("Snow \U0001F328") << QStringLiteral("Snow \U0001F328");
    // Characters that UTF-8 text cannot carry back are kept as the replacement character,
    // the same in the record as in the file; a reversed mark first spoilt the whole note.
    QTest::newRow("reversed byte-order mark first") << QChar(0xFFFE) + sunny << replacement + sunny;
    QTest::newRow("noncharacter U+FFFF") << sunny + QChar(0xFFFF) << sunny + replacement;
    QTest::newRow("unpaired surrogate")
        << sunny + QChar(0xD800) + sunny << sunny + replacement + sunny;
}

// What the table holds after posting a note is what the file holds and what the next
// opening reads: the note as typed.
void FaultsTest::storeKeepsEveryCharacter() {
    QFETCH(QString, note);
    QFETCH(QString, stored);
    JournalFolder folder;
    {
        JournalStore store(folder.location());
        Table& journal = store.journal();
        journal.Open();
        journal.Insert();
        journal.FieldByName(JournalField::Datum).setAsVariant(QDate(2004, 3, 1));
        journal.FieldByName(JournalField::Notering).setAsVariant(note);
        journal.Post();
        QCOMPARE(journal.FieldByName(JournalField::Notering).AsVariant().toString(), stored);
    }
    const QList<QVariantList> rows = tableRows(journalPath(folder), Schema::journalTable());
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].value(6).toString(), stored);
    JournalStore store(folder.location());
    store.journal().Open();
    QCOMPARE(store.journal().FieldByName(JournalField::Notering).AsVariant().toString(), stored);
}

// The new file an export writes beside its target names the process writing it, so that the
// next run can tell a killed writer's file from one still being written.
void FaultsTest::exportsNewFileNamesItsWriter() {
    JournalFolder folder;
    const QString target = folder.filePath(QStringLiteral("WeatherData.txt"));
    const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    ReplacingFile file(target);
    QVERIFY(file.open());
    QStringList made = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : before)
        made.removeOne(name);
    QCOMPARE(made.size(), 1);
    const QRegularExpression form(QRegularExpression::anchoredPattern(
        QStringLiteral(R"(WeatherData\.txt\.cumulet-%1-[0-9a-f]{8})")
            .arg(QCoreApplication::applicationPid())));
    QVERIFY2(form.match(made.front()).hasMatch(), qPrintable(made.front()));
    // Its writer runs: it stays.
    QCOMPARE(ReplacingFile::sweepLeftovers(folder.path()), 0);
    QVERIFY(QFileInfo::exists(folder.filePath(made.front())));
    QCOMPARE(file.device().write("SETUP 1\r\n"), qint64(9));
    QVERIFY(file.commit());
    QCOMPARE(fileBytes(target), QByteArray("SETUP 1\r\n"));

    // The same name left by a process that is gone is swept.
    const qint64 dead = deadProcessId();
    QVERIFY(dead > 0);
    const QString left =
        QString(made.front())
            .replace(QStringLiteral("-%1-").arg(QCoreApplication::applicationPid()),
                     QStringLiteral("-%1-").arg(dead));
    writeFileBytes(folder.filePath(left), "half an export");
    QCOMPARE(ReplacingFile::sweepLeftovers(folder.path()), 1);
    QVERIFY(!QFileInfo::exists(folder.filePath(left)));
    QCOMPARE(fileBytes(target), QByteArray("SETUP 1\r\n"));
}

void FaultsTest::killedExportLeftoversAreSwept_data() {
    QTest::addColumn<QString>("name");       // <dead>: a pid no process has; <alive>: this test's
    QTest::addColumn<bool>("inStartFolder"); // the tool started elsewhere, --journal given
    QTest::addColumn<bool>("swept");
    const auto row = [](const char* what, const char* name, bool inStartFolder, bool swept) {
        QTest::newRow(what) << QString::fromLatin1(name) << inStartFolder << swept;
    };
    row("a killed export's", "WeatherData.txt.cumulet-<dead>-0123abcd", false, true);
    row("a killed export's, in the start folder", "report.pdf.cumulet-<dead>-89abcdef", true, true);
    row("an export under way", "WeatherData.txt.cumulet-<alive>-0123abcd", false, false);
    row("not a new file's ending", "WeatherData.txt.cumulet-<dead>-mine", false, false);
    row("capitals", "WeatherData.txt.cumulet-<dead>-0123ABCD", false, false);
    row("more after it", "WeatherData.txt.cumulet-<dead>-0123abcd.txt", false, false);
    row("no target", "cumulet-<dead>-0123abcd", false, false);
    row("no writer in it", "WeatherData.txt.0123abcd", false, false);
}

// An export killed before its rename leaves its new file; the next run of the tool removes it
// where it can be found (the folder the tool starts in, the journal's), and nothing else.
void FaultsTest::killedExportLeftoversAreSwept() {
    QFETCH(QString, name);
    QFETCH(bool, inStartFolder);
    QFETCH(bool, swept);
    JournalFolder folder;
    fillJournal(folder);
    QTemporaryDir elsewhere;
    const qint64 dead = deadProcessId();
    QVERIFY(dead > 0);
    name.replace(QStringLiteral("<dead>"), QString::number(dead));
    name.replace(QStringLiteral("<alive>"), QString::number(QCoreApplication::applicationPid()));
    const QDir where(inStartFolder ? elsewhere.path() : folder.path());
    const QString left = where.filePath(name);
    const QString target = where.filePath(QStringLiteral("WeatherData.txt"));
    writeFileBytes(left, "half an export");
    writeFileBytes(target, "the user's export");

    ChildOptions options;
    options.workingFolder = where.path();
    options.environment << sanitizerEnvironment() << QStringLiteral("LC_ALL=C.UTF-8");
    const QStringList args = inStartFolder ? QStringList{QStringLiteral("--journal"), folder.path(),
                                                         QStringLiteral("backups")}
                                           : QStringList{QStringLiteral("backups")};
    const ChildResult result = runChild(tool, args, options);
    QVERIFY2(result.exited && result.exitCode == 0, qPrintable(describe(result)));
    QCOMPARE(QFileInfo::exists(left), !swept);
    QCOMPARE(fileBytes(target), QByteArray("the user's export"));
}

QTEST_GUILESS_MAIN(FaultsTest)
#include "tst_faults.moc"
