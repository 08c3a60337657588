// A 200 MB exchange file (some 130,000 days, 350 years) imports whole, without crashing and
// within a bounded amount of memory.
#include "core/Schema.h"
#include "tests/reliability/PostPlan.h"
#include "tests/reliability/ReliabilitySupport.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace cumulet;
using namespace cumulet::test;

class BigImportTest : public QObject {
    Q_OBJECT
private slots:
    void import200Megabytes();
};

namespace {

// Sets the date to 1 January 1700 plus the index, so index 0 is 1700-01-01 and index 1 is
// 1700-01-02; every other field comes from importedDay for the same index.
PlannedPost bigFileDay(int index) {
    PlannedPost day = importedDay(index);
    day.day = QDate(1700, 1, 1).addDays(index);
    return day;
}

// What the journal holds after reading a planned day back from its line: the note's first
// 1,500 characters without outer blanks.
PlannedPost readBack(PlannedPost day) {
    day.note = day.note.left(1500).trimmed();
    return day;
}

} // namespace

void BigImportTest::import200Megabytes() {
    JournalFolder folder;
    // 1800-06-01 falls inside the file's dates, so the import overwrites it, while 1699-12-31 lies
    // before the file's first day and must come through unchanged.
    addDay(folder, QDate(1800, 6, 1), QStringLiteral("3"), QStringLiteral("1"), {}, {},
           QStringLiteral("overwritten by the file"));
    addDay(folder, QDate(1699, 12, 31), QStringLiteral("4"), {}, {}, {},
           QStringLiteral("before the file's first day"));
    folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 0)"));
    const QString input = folder.filePath(QStringLiteral("big.txt"));
    constexpr qint64 size = 200LL * 1024 * 1024;
    int days = 0;
    {
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("SETUP 1\r\n");
        // Whole lines are written until the file reaches 200 MiB, so the last line may carry it
        // past size; days counts the lines written.
        while (file.size() < size) {
            QByteArray line = exchangeLine(bigFileDay(days++)).toUtf8();
            file.write(line + "\r\n");
        }
    }

    ChildOptions options;
    options.workingFolder = folder.path();
    options.environment = sanitizerEnvironment() << QStringLiteral("LC_ALL=C.UTF-8");
    const ChildResult result =
        runChild(QStringLiteral(CUMULET_TOOL), {QStringLiteral("import"), input}, options);
    qInfo("%d days, %lld bytes: exit %d in %.0f s, peak memory %ld MB", days,
          QFileInfo(input).size(), result.exitCode, result.seconds, result.maxRssKb / 1024);
    QVERIFY2(result.exited && result.exitCode == 0 && !hasSanitizerReport(result.err),
             result.err.right(3000).constData());
    // Sanitizers included, the peak stays below ten times the file's size.
    QVERIFY2(result.maxRssKb * 1024 < 10 * size,
             qPrintable(QStringLiteral("peak memory %1 MB").arg(result.maxRssKb / 1024)));

    const QString journal = folder.filePath(Schema::journalFileName());
    QCOMPARE(integrityCheck(journal), QStringLiteral("ok"));
    const QList<QVariantList> rows = tableRows(journal, Schema::journalTable());
    // One row per file day plus the 1699 day: the overwritten 1800 day is replaced, not
    // duplicated.
    QCOMPARE(rows.size(), days + 1);
    // The expected row order puts the overwritten day in rows[0] and the untouched 1699 day in
    // rows[1]; the file's other days start at rows[2].
    QCOMPARE(rows[1].value(6).toString(), QStringLiteral("before the file's first day"));
    // The index of 1800-06-01 is its day count from 1700-01-01, so bigFileDay rebuilds the exact
    // post the file carried for that day.
    QVERIFY(rowHolds(rows[0], readBack(bigFileDay(
                                  static_cast<int>(QDate(1700, 1, 1).daysTo(QDate(1800, 6, 1)))))));
    // The rest came in file order.
    for (int i = 0, row = 2; i < days; ++i) {
        // That day was already checked in rows[0], so it is skipped without advancing row.
        if (bigFileDay(i).day == QDate(1800, 6, 1))
            continue;
        // Only indices 0, 997, 1994 and so on, plus the last day, are compared.
        if (i % 997 == 0 || i == days - 1)
            QVERIFY2(rowHolds(rows[row], readBack(bigFileDay(i))), qPrintable(QString::number(i)));
        // Row advances for every day that is not skipped, checked or not, so it stays in step with
        // i.
        ++row;
    }
}

QTEST_GUILESS_MAIN(BigImportTest)
#include "tst_bigimport.moc"
