// Two programs on one journal: each posts its own days while the other does, no error
// reaches the user, no day is lost, and each sees the other's days after a refresh.
#include "core/Schema.h"
#include "tests/reliability/PostPlan.h"
#include "tests/reliability/ReliabilitySupport.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QTest>
#include <algorithm>

using namespace cumulet;
using namespace cumulet::test;

class SharingTest : public QObject {
    Q_OBJECT
private slots:
    void twoProgramsPostInterleaved();
};

namespace {

constexpr int Posts = 1000;

bool waitForLine(QProcess& process, QByteArray& out, const QByteArray& line) {
    while (!out.contains(line + '\n')) {
        if (!process.waitForReadyRead(300000))
            return false;
        out += process.readAllStandardOutput();
    }
    return true;
}

} // namespace

void SharingTest::twoProgramsPostInterleaved() {
    JournalFolder folder;
    QProcess programs[2];
    QByteArray out[2];
    for (int who = 0; who < 2; ++who) {
        programs[who].setProcessEnvironment(childEnvironment());
        programs[who].setWorkingDirectory(folder.path());
        programs[who].start(
            QStringLiteral(CUMULET_POSTER),
            {QStringLiteral("share"), QString::number(who), QString::number(Posts)});
        QVERIFY(programs[who].waitForStarted());
    }
    for (int who = 0; who < 2; ++who) {
        QVERIFY2(waitForLine(programs[who], out[who], "DONE"),
                 qPrintable(QString::fromUtf8(out[who] + programs[who].readAllStandardError())));
    }
    // Both are done posting: each refreshes and looks for every day of both.
    for (int who = 0; who < 2; ++who)
        programs[who].write("CHECK\n");
    for (int who = 0; who < 2; ++who) {
        QVERIFY(programs[who].waitForFinished(300000));
        out[who] += programs[who].readAllStandardOutput();
        const QByteArray errors = programs[who].readAllStandardError();
        QVERIFY2(programs[who].exitStatus() == QProcess::NormalExit &&
                     programs[who].exitCode() == 0 && !hasSanitizerReport(errors),
                 qPrintable(QString::fromUtf8(out[who] + errors)));
        QVERIFY2(out[who].contains(QByteArray("SEES 600 600 OF 1200\n")), out[who].constData());
    }

    // The file itself: sound, every day of both with its last posted values.
    const QString journal = folder.filePath(Schema::journalFileName());
    QCOMPARE(integrityCheck(journal), QStringLiteral("ok"));
    const QList<QVariantList> rows = tableRows(journal, Schema::journalTable());
    QCOMPARE(rows.size(), 2 * SharedDaysPerProgram);
    QHash<QDate, PlannedPost> last;
    for (int who = 0; who < 2; ++who) {
        for (int i = 0; i < Posts; ++i) {
            const PlannedPost post = sharedPost(who, i);
            last.insert(post.day, post);
        }
    }
    int turns = 0;
    int run = 0;
    int longestRun = 0;
    int previousWho = -1;
    for (const QVariantList& row : rows) {
        const QDate day = QDate::fromString(row.value(1).toString(), Qt::ISODate);
        QVERIFY2(last.contains(day) && rowHolds(row, last[day]),
                 qPrintable(row.value(1).toString()));
        // Rows are numbered in the order they were inserted: the two programs' days alternate
        // many times if the programs really wrote at the same time.
        const int who = static_cast<int>(QDate(1990, 1, 1).daysTo(day) % 2);
        if (who != previousWho) {
            ++turns;
            run = 0;
        }
        longestRun = std::max(longestRun, ++run);
        previousWho = who;
    }
    auto longest = [&](int who) {
        const qsizetype at = out[who].indexOf("LONGEST ");
        return at < 0 ? QByteArray() : out[who].mid(at + 8, out[who].indexOf('\n', at) - at - 8);
    };
    qInfo("%d posts by each program; their new days came in %d alternating runs of at most %d; "
          "the longest post (waiting for the other's lock included) took %s and %s",
          Posts, turns, longestRun, longest(0).constData(), longest(1).constData());
    // Neither program may run more than SharedLead posts ahead of the other, so a run of one
    // program's new days is short: at most 2 * (SharedLead + 1) while both insert, and
    // SharedLead + 1 more where the other has gone on to edit its days.
    QVERIFY2(turns >= 2 * SharedDaysPerProgram / (3 * (SharedLead + 1)),
             "the two programs did not write at the same time");
    QVERIFY2(longestRun <= 3 * (SharedLead + 1), "one program ran ahead of the other");
}

QTEST_GUILESS_MAIN(SharingTest)
#include "tst_sharing.moc"
