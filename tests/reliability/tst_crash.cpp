// A program killed with SIGKILL at any moment leaves a sound journal: every day it reported
// as posted is there whole, and an import is all there or not at all.
#include "core/Schema.h"
#include "tests/reliability/PostPlan.h"
#include "tests/reliability/ReliabilitySupport.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QThread>
#include <optional>

using namespace cumulet;
using namespace cumulet::test;

class CrashTest : public QObject {
    Q_OBJECT
private slots:
    void killWhileEditing();
    void killWhileImporting();
};

namespace {

QString rowText(const QVariantList& row) {
    QStringList cells;
    for (const QVariant& value : row)
        cells << (value.isNull() ? QStringLiteral("NULL") : value.toString().left(40));
    return cells.join(QLatin1Char('|'));
}

} // namespace

// The poster posts edited days one after another and says so after each post; it is killed
// after a different number of posts each time, and goes on with the same journal next time.
void CrashTest::killWhileEditing() {
    JournalFolder folder;
    const QString journal = folder.filePath(Schema::journalFileName());
    QHash<QDate, PlannedPost> expected; // each day's last reported post
    int postsReported = 0;
    int inFlightLanded = 0;
    for (int run = 0; run < killCount(); ++run) {
        const qint64 first = run * 100000LL;
        QProcess poster;
        poster.setProcessEnvironment(childEnvironment());
        poster.setWorkingDirectory(folder.path());
        poster.start(QStringLiteral(CUMULET_POSTER),
                     {QStringLiteral("edit"), QString::number(first), QStringLiteral("100000")});
        QVERIFY(poster.waitForStarted());
        // Kill after 1 to 60 reported posts, and a little later than the report.
        const int killAfter = 1 + run * 37 % 60;
        QByteArray out;
        while (out.count('\n') < killAfter) {
            QVERIFY2(poster.waitForReadyRead(60000), poster.readAllStandardError().constData());
            out += poster.readAllStandardOutput();
        }
        QVERIFY(runsFor(poster, (run % 5) * 1500));
        poster.kill();
        QVERIFY(poster.waitForFinished(60000));
        QCOMPARE(poster.exitStatus(), QProcess::CrashExit);
        out += poster.readAllStandardOutput();

        // Every reported post in order; the one after the last may or may not have landed.
        qint64 next = first;
        for (const QByteArray& line : out.split('\n')) {
            if (line.isEmpty())
                continue;
            QCOMPARE(line, QByteArray("POSTED ") + QByteArray::number(next));
            const PlannedPost post = editingPost(next++);
            expected.insert(post.day, post);
            ++postsReported;
        }
        const PlannedPost inFlight = editingPost(next);

        QCOMPARE(integrityCheck(journal), QStringLiteral("ok"));
        const QList<QVariantList> rows = tableRows(journal, Schema::journalTable());
        QSet<QDate> seen;
        for (const QVariantList& row : rows) {
            const QDate day = QDate::fromString(row.value(1).toString(), Qt::ISODate);
            QVERIFY2(!seen.contains(day),
                     qPrintable(QStringLiteral("two records of a day: ") + rowText(row)));
            seen.insert(day);
            const bool holdsReported = expected.contains(day) && rowHolds(row, expected[day]);
            const bool holdsInFlight = day == inFlight.day && rowHolds(row, inFlight);
            QVERIFY2(holdsReported || holdsInFlight,
                     qPrintable(QStringLiteral("run %1: a day that is neither as reported nor as "
                                               "being posted: %2")
                                    .arg(run)
                                    .arg(rowText(row))));
            if (holdsInFlight && !holdsReported) {
                expected.insert(day, inFlight);
                ++inFlightLanded;
            }
        }
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(seen.contains(it.key()), qPrintable(QStringLiteral("run %1: lost the day %2")
                                                             .arg(run)
                                                             .arg(it.key().toString(Qt::ISODate))));
    }
    qInfo("%d kills survived; %d posts reported before them, %d days in the journal; the post "
          "under way at the kill had landed %d times",
          killCount(), postsReported, static_cast<int>(expected.size()), inFlightLanded);
}

// cumulet-tool import of a ten-year file, killed at moments spread over its run: the journal
// and the settings are each either as before the import or as after it, row for row.
void CrashTest::killWhileImporting() {
    JournalFolder folder;
    const QString journal = folder.filePath(Schema::journalFileName());
    const QString settings = folder.filePath(Schema::settingsFileName());
    // Eight years already in the journal, four of them also in the file.
    for (int i = 0; i < 2922; i += 200) {
        QStringList values;
        for (int j = i; j < std::min(i + 200, 2922); ++j) {
            const PlannedPost day = importedDay(j - 1461);
            auto sql = [](const QString& text) {
                return text.isEmpty() ? QStringLiteral("NULL") : text;
            };
            values << QStringLiteral("('%1', %2, %3, %4, %5, '%6')")
                          .arg(day.day.toString(Qt::ISODate), sql(day.typ), sql(day.temp1),
                               sql(day.temp2), sql(day.temp3),
                               QString(day.note).replace(QLatin1Char('\''), QStringLiteral("''")));
        }
        folder.execJournal(QStringLiteral("INSERT INTO CU VALUES ") +
                           values.join(QLatin1Char(',')));
    }
    folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 0)"));
    {
        // Ten years, 2012 to 2021, with other values than the journal holds.
        QFile file(folder.filePath(QStringLiteral("tenyears.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("SETUP 1\r\n");
        for (int i = 0; i < 3653; ++i) {
            PlannedPost day = importedDay(i);
            day.typ = QString::number((day.typ.toInt() + 1) % 13);
            file.write(exchangeLine(day).toUtf8() + "\r\n");
        }
    }
    const QByteArray journalBefore = fileBytes(journal);
    const QByteArray settingsBefore = fileBytes(settings);
    const QList<QVariantList> rowsBefore = tableRows(journal, Schema::journalTable());
    const QList<QVariantList> settingsRowsBefore = tableRows(settings, Schema::settingsTable());
    auto restore = [&] {
        for (const QString& path :
             {journal + QStringLiteral("-journal"), settings + QStringLiteral("-journal")})
            QFile::remove(path);
        writeFileBytes(journal, journalBefore);
        writeFileBytes(settings, settingsBefore);
    };
    auto startImport = [&](QProcess& process) {
        process.setProcessEnvironment(childEnvironment());
        process.setWorkingDirectory(folder.path());
        process.start(QStringLiteral(CUMULET_TOOL),
                      {QStringLiteral("import"), QStringLiteral("tenyears.txt")});
        return process.waitForStarted();
    };

    // The whole import once, to know the state after it and how long it runs.
    QElapsedTimer timer;
    timer.start();
    {
        QProcess import;
        QVERIFY(startImport(import));
        QVERIFY(import.waitForFinished(600000));
        QVERIFY2(import.exitStatus() == QProcess::NormalExit && import.exitCode() == 0,
                 import.readAllStandardError().constData());
    }
    const qint64 runMicroseconds = timer.nsecsElapsed() / 1000;
    QCOMPARE(integrityCheck(journal), QStringLiteral("ok"));
    const QList<QVariantList> rowsAfter = tableRows(journal, Schema::journalTable());
    const QList<QVariantList> settingsRowsAfter = tableRows(settings, Schema::settingsTable());
    QCOMPARE(rowsAfter.size(), 2922 + 3653 - 1461);
    QVERIFY(rowsAfter != rowsBefore);
    QVERIFY(settingsRowsAfter != settingsRowsBefore);

    int kills = 0;
    int asBefore = 0;
    int asAfter = 0;
    int finished = 0;
    const QString rollbackJournal = journal + QStringLiteral("-journal");
    for (int attempt = 0; kills < killCount() && attempt < 3 * killCount(); ++attempt) {
        restore();
        // Moments spread over the run, start-up included; the last five just after the
        // engine deleted its rollback journal, the moment the import's commit is made.
        const int slot = attempt % killCount();
        const bool atCommit = slot >= killCount() - 5;
        const qint64 moment = runMicroseconds * (slot * 2 + 1) / (2 * (killCount() - 5));
        QProcess import;
        QVERIFY(startImport(import));
        bool running = true;
        if (atCommit) {
            for (bool seen = false; running && !(seen && !QFile::exists(rollbackJournal));) {
                seen = seen || QFile::exists(rollbackJournal);
                running = runsFor(import, 100);
            }
        } else {
            running = runsFor(import, moment);
        }
        if (running) {
            import.kill();
            QVERIFY(import.waitForFinished(60000));
            ++kills;
        } else {
            import.waitForFinished(600000);
            QVERIFY2(import.exitStatus() == QProcess::NormalExit && import.exitCode() == 0,
                     import.readAllStandardError().constData());
            ++finished;
        }
        QCOMPARE(integrityCheck(journal), QStringLiteral("ok"));
        const QList<QVariantList> rows = tableRows(journal, Schema::journalTable());
        QVERIFY2(rows == rowsBefore || rows == rowsAfter,
                 qPrintable(QStringLiteral("a mixture after a kill at %1 ms: %2 rows")
                                .arg(moment / 1000)
                                .arg(rows.size())));
        if (rows == rowsBefore)
            ++asBefore;
        else
            ++asAfter;
        const QList<QVariantList> settingsRows = tableRows(settings, Schema::settingsTable());
        QVERIFY(settingsRows == settingsRowsBefore || settingsRows == settingsRowsAfter);
    }
    QCOMPARE(kills, killCount());
    qInfo("import of 3653 lines runs %.1f s; %d kills survived; the journal was as before %d "
          "times and as after %d times (%d runs ended before their moment)",
          static_cast<double>(runMicroseconds) / 1e6, kills, asBefore, asAfter, finished);
}

QTEST_GUILESS_MAIN(CrashTest)
#include "tst_crash.moc"
