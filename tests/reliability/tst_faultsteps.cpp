// An import and a restore stopped or failed at each of their file-system steps in turn: the
// program runs with a preloaded library that kills it (SIGKILL) or fails the step (EIO) at the
// N-th rename, link, unlink, truncate or fsync, whoever makes it: our code, Qt or the database
// engine. After each run and the next command, the journal and the settings are the pair from
// before the command or the pair it makes, never a mixture, and nothing is left behind.
#include "backup/Backups.h"
#include "core/Schema.h"
#include "tests/reliability/ReliabilitySupport.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace cumulet;
using namespace cumulet::test;

class FaultStepTest : public QObject {
    Q_OBJECT
private slots:
    void everyStep_data();
    void everyStep();
};

namespace {

const QString tool = QStringLiteral(CUMULET_TOOL);

struct Pair {
    QList<QVariantList> days;
    QList<QVariantList> settings;
    bool operator==(const Pair&) const = default;
};

Pair pairIn(const QString& folder) {
    const QDir dir(folder);
    return {tableRows(dir.filePath(Schema::journalFileName()), Schema::journalTable()),
            tableRows(dir.filePath(Schema::settingsFileName()), Schema::settingsTable())};
}

// The journal before the command: 40 days in °C.
void fillOld(const JournalFolder& folder) {
    for (int i = 0; i < 40; ++i)
        addDay(folder, QDate(2020, 1, 1).addDays(i), QString::number(i % 13),
               QString::number(i - 10), {}, QString::number(i * 0.5),
               i % 3 ? QString() : QStringLiteral("Old note %1").arg(i));
    folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 0)"));
}

// Another journal in °F: 30 days that overlap the old ones by ten and go on past them.
void fillNew(const JournalFolder& folder) {
    for (int i = 0; i < 30; ++i)
        addDay(folder, QDate(2020, 2, 1).addDays(i), QString::number((i + 5) % 13),
               QString::number(i + 40), QString::number(i + 50), {},
               QStringLiteral("New note %1").arg(i));
    folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 1)"));
}

// Puts the saved old pair back and empties everything else in the folder.
void resetFolder(const QString& folder, const QString& saved) {
    QDir dir(folder);
    dir.removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    for (const QString& name : {Schema::journalFileName(), Schema::settingsFileName()})
        QVERIFY(QFile::copy(QDir(saved).filePath(name), dir.filePath(name)));
}

ChildResult runCommand(const QString& folder, const QStringList& args, const QStringList& extra) {
    ChildOptions options;
    options.workingFolder = folder;
    options.environment << sanitizerEnvironment() << QStringLiteral("LC_ALL=C.UTF-8") << extra;
    return runChild(tool, args, options);
}

// What a run may leave in the journal folder: the two files and the lock file, the backups,
// and a rollback journal the engine began but never made hot (it holds nothing, and the next
// change of the file takes its place).
QStringList strayFiles(const QString& folder) {
    QStringList stray;
    const QStringList expected = {Schema::journalFileName(), Schema::settingsFileName(),
                                  QStringLiteral(".cumulet-lock")};
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (!expected.contains(name) && !name.endsWith(QStringLiteral(".mdb-journal")))
            stray << name;
    return stray;
}

} // namespace

void FaultStepTest::everyStep_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("mode");
    for (const char* command : {"import", "restore"})
        for (const char* mode : {"kill", "fail"})
            QTest::addRow("%s, %s", command, mode)
                << QString::fromLatin1(command) << QString::fromLatin1(mode);
}

void FaultStepTest::everyStep() {
    QFETCH(QString, command);
    QFETCH(QString, mode);

    QTemporaryDir work;
    const QString saved = work.filePath(QStringLiteral("old"));
    const QString input =
        work.filePath(command == QStringLiteral("import") ? QStringLiteral("new.txt")
                                                          : QStringLiteral("new.cubak"));
    {
        JournalFolder newFolder;
        fillNew(newFolder);
        if (command == QStringLiteral("import")) {
            const ChildResult exported =
                runCommand(newFolder.path(), {QStringLiteral("export"), input}, {});
            QVERIFY2(exported.exited && exported.exitCode == 0, exported.err.constData());
        } else {
            QVERIFY(
                QFile::copy(Backups::take(newFolder.path(), BackupKind::Manual).filePath, input));
        }
        JournalFolder oldFolder;
        fillOld(oldFolder);
        QVERIFY(QDir().mkpath(saved));
        for (const QString& name : {Schema::journalFileName(), Schema::settingsFileName()})
            QVERIFY(QFile::copy(oldFolder.filePath(name), QDir(saved).filePath(name)));
    }
    const QString folder = work.filePath(QStringLiteral("journal"));
    const QStringList args = {command, input};

    // The pair the command makes when nothing goes wrong.
    resetFolder(folder, saved);
    const Pair before = pairIn(folder);
    const ChildResult whole = runCommand(folder, args, {});
    QVERIFY2(whole.exited && whole.exitCode == 0, whole.err.constData());
    const Pair after = pairIn(folder);
    QVERIFY(after != before);
    QCOMPARE(after.settings.size(), 1);
    QVERIFY(after.settings.first() != before.settings.first());

    int steps = 0;
    int oldPairs = 0;
    for (int at = 1;; ++at) {
        QVERIFY2(at < 400, "the command never ran to its end");
        resetFolder(folder, saved);
        const ChildResult run = runCommand(
            folder, args,
            {QStringLiteral("CUMULET_FAULT_AT=%1").arg(at),
             QStringLiteral("CUMULET_FAULT_MODE=") + mode,
             QStringLiteral("LD_PRELOAD=") + QStringLiteral(CUMULET_FAULT_LIBRARY),
             QStringLiteral(
                 "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=1:abort_on_error=1")});
        const QString context =
            QStringLiteral("step %1: %2").arg(at).arg(QString::fromLocal8Bit(run.err));
        QVERIFY2(!hasSanitizerReport(run.err), qPrintable(context));
        const bool reached =
            run.err.contains(QByteArray("fault step ") + QByteArray::number(at) + ": ");
        if (!reached) {
            // Past the last step: the command ran whole.
            QVERIFY2(run.exited && run.exitCode == 0, qPrintable(context));
            QCOMPARE(pairIn(folder), after);
            break;
        }
        ++steps;
        if (mode == QStringLiteral("kill")) {
            QVERIFY2(!run.exited, qPrintable(context));
        } else {
            QVERIFY2(run.exited, qPrintable(context));
            // A failure is said, and only a command that says nothing failed made its pair.
            QVERIFY2(run.exitCode == 0 || run.exitCode == 1, qPrintable(context));
            if (run.exitCode == 1)
                QVERIFY2(run.err.count('\n') >= 2, qPrintable(context));
        }
        // The next command finishes or undoes what the stopped one left.
        const ChildResult next = runCommand(folder, {QStringLiteral("backups")}, {});
        QVERIFY2(next.exited && next.exitCode == 0, next.err.constData());
        const Pair found = pairIn(folder);
        QVERIFY2(found == before || found == after,
                 qPrintable(QStringLiteral("a mixed pair after ") + context));
        if (mode == QStringLiteral("fail") && run.exitCode == 0)
            QVERIFY2(found == after,
                     qPrintable(QStringLiteral("success said, old pair kept ") + context));
        if (found == before)
            ++oldPairs;
        for (const QString& name : {Schema::journalFileName(), Schema::settingsFileName()})
            QCOMPARE(integrityCheck(QDir(folder).filePath(name)), QStringLiteral("ok"));
        QVERIFY2(
            strayFiles(folder).isEmpty(),
            qPrintable(strayFiles(folder).join(QLatin1Char(' ')) + QLatin1Char(' ') + context));
    }
    QVERIFY2(steps >= 5, "too few steps were counted to have tried the command");
    qInfo("%s, %s: %d steps, %d left the old pair", qPrintable(command), qPrintable(mode), steps,
          oldPairs);
}

QTEST_GUILESS_MAIN(FaultStepTest)
#include "tst_faultsteps.moc"
