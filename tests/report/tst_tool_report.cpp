// `cumulet-tool report`: the report of a range written to a PDF, read back as a person would.
#include "tests/report/PdfText.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <QFile>
#include <QTest>

using namespace cumulet::test;

namespace {

// Runs the tool from the folder's path with "report" as the first argument, so each test passes
// only the options that follow it.
ToolRun runReport(const JournalFolder& folder, const QStringList& args) {
    return runTool(folder.path(), QStringList{QStringLiteral("report")} + args);
}

// Builds the three options every valid report call needs, in the order --from, --to, --pdf;
// failures_data appends to this list to make bad calls.
QStringList rangeArgs(const QString& from, const QString& to, const QString& pdf) {
    return {QStringLiteral("--from"), from, QStringLiteral("--to"), to,
            QStringLiteral("--pdf"),  pdf};
}

} // namespace

// Each test makes its own JournalFolder, fills it with days and runs the report. It then reads the
// PDF back as text through the poppler tools, so rows, page breaks and error messages are checked
// as a reader would see them.
class TestToolReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A skip in initTestCase skips every test in the class, and each of them needs these tools
        // to read the PDF back.
        if (!havePdfTools())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
    }

    // Only the value 1 in the setup record gives °F. The values 0 and 2, and a setup table with no
    // record, all give °C. An empty setupSql means no statement is run.
    void rows_data() {
        QTest::addColumn<QString>("setupSql");
        QTest::addColumn<QString>("unit");
        QTest::newRow("Fahrenheit") << "INSERT INTO setup VALUES (1, 1)"
                                    << "°F";
        QTest::newRow("Celsius") << "INSERT INTO setup VALUES (1, 0)"
                                 << "°C";
        QTest::newRow("no settings record") << ""
                                            << "°C";
        QTest::newRow("another value") << "INSERT INTO setup VALUES (1, 2)"
                                       << "°C";
    }

    // The rows of the range, oldest first, with the unit text in all three columns.
    void rows() {
        QFETCH(QString, setupSql);
        QFETCH(QString, unit);
        const JournalFolder folder;
        if (!setupSql.isEmpty())
            folder.execSettings(setupSql);
        // Days are added out of date order, so the report itself must sort them. 2024-04-30 and
        // 2024-05-04 lie just outside the two ends of the range and must not show.
        addDay(folder, QDate(2024, 5, 3), QStringLiteral("12"), QStringLiteral("-2.5"),
               QStringLiteral("4"), QStringLiteral("1.25"), QStringLiteral("Thick fog all day"));
        addDay(folder, QDate(2024, 5, 1), QStringLiteral("1"), QStringLiteral("10"),
               QStringLiteral("21.5"), QStringLiteral("15"), QStringLiteral("Warm"));
        addDay(folder, QDate(2024, 5, 2), QStringLiteral("0"), QStringLiteral("8"),
               QStringLiteral("17"), QStringLiteral("12"));
        addDay(folder, QDate(2024, 5, 4), QStringLiteral("7"), QStringLiteral("9"));
        addDay(folder, QDate(2024, 4, 30), QStringLiteral("8"), QStringLiteral("-9"));

        const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
        const ToolRun result = runReport(
            folder, rangeArgs(QStringLiteral("2024-05-01"), QStringLiteral("2024-05-03"), pdf));
        // Three rows fit on one page, so the whole report is one page and pages[0] holds all of
        // its text.
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(pdfPageCount(pdf), 1);
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        const QString text = pages[0];

        QVERIFY(text.contains(QStringLiteral("Cumulet")));
        // The report prints today's date, so the expected text is taken from the clock when the
        // test runs.
        QVERIFY(text.contains(QDate::currentDate().toString(Qt::ISODate)));
        QVERIFY(text.contains(QStringLiteral("Temperatures")));
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Finds the first line whose trimmed text starts with the day and collapses its runs of
        // whitespace into single spaces, so column gaps compare as one space. A day with no line
        // gives an empty string, which the QCOMPARE then shows.
        auto lineOf = [&](const QString& day) {
            for (const QString& line : lines) {
                if (line.trimmed().startsWith(day))
                    return line.simplified();
            }
            return QString();
        };
        // After the date, each row shows a weather name for the day's first value, then the note,
        // then the three temperatures with the unit. The value 1 shows as Sunny and 12 as Defense
        // fog. For 2024-05-02 the value is 0 and there is no note, and that row shows neither.
        QCOMPARE(lineOf(QStringLiteral("2024-05-01")),
                 QStringLiteral("2024-05-01 Sunny Warm 10%1 21.5%1 15%1").arg(unit));
        QCOMPARE(lineOf(QStringLiteral("2024-05-02")),
                 QStringLiteral("2024-05-02 8%1 17%1 12%1").arg(unit));
        QCOMPARE(
            lineOf(QStringLiteral("2024-05-03")),
            QStringLiteral("2024-05-03 Defense fog Thick fog all day -2.5%1 4%1 1.25%1").arg(unit));
        // The range is inclusive at both ends. indexOf finds each day's first occurrence, so these
        // checks hold only if the rows come oldest first.
        QVERIFY(text.indexOf(QStringLiteral("2024-05-01")) <
                text.indexOf(QStringLiteral("2024-05-02")));
        QVERIFY(text.indexOf(QStringLiteral("2024-05-02")) <
                text.indexOf(QStringLiteral("2024-05-03")));
        QVERIFY(!text.contains(QStringLiteral("2024-04-30")));
        QVERIFY(!text.contains(QStringLiteral("2024-05-04")));
        QCOMPARE(text.count(unit), 9);
    }

    void manyPages() {
        const JournalFolder folder;
        // Writes 100 consecutive days from 2023-01-01, with the first value cycling through 0 to
        // 12 and the second rising by one each day. The range spans the whole year, but only these
        // days exist.
        for (int i = 0; i < 100; ++i)
            addDay(folder, QDate(2023, 1, 1).addDays(i), QString::number(i % 13),
                   QString::number(i));
        const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
        const ToolRun result = runReport(
            folder, rangeArgs(QStringLiteral("2023-01-01"), QStringLiteral("2023-12-31"), pdf));
        QCOMPARE(result.exitCode, 0);
        // 30 rows on page 1, 32 on each later page.
        QCOMPARE(pdfPageCount(pdf), 4);
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 4);
        QVERIFY(pages[0].contains(QStringLiteral("Page:")));
        for (int page = 1; page < 4; ++page)
            QVERIFY(!pages[page].contains(QStringLiteral("Page:")));
        QVERIFY(pages[0].contains(QStringLiteral("2023-01-30")));
        QVERIFY(pages[1].contains(QStringLiteral("2023-01-31")));
        QVERIFY(pages[3].contains(QStringLiteral("2023-04-10")));
    }

    void emptyRange() {
        const JournalFolder folder;
        // Setup value 1 selects °F. No day lies in the range, so the three °F counted below come
        // from the page apart from any row.
        folder.execSettings(QStringLiteral("INSERT INTO setup VALUES (1, 1)"));
        addDay(folder, QDate(2024, 5, 1), QStringLiteral("1"), QStringLiteral("10"));
        const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
        const ToolRun result = runReport(
            folder, rangeArgs(QStringLiteral("2024-05-02"), QStringLiteral("2024-05-03"), pdf));
        QCOMPARE(result.exitCode, 0);
        // An empty range still writes a one-page report and exits with 0; it does not fail.
        QCOMPARE(pdfPageCount(pdf), 1);
        const QString text = pdfPages(pdf).value(0);
        QVERIFY(text.contains(QStringLiteral("Weather Type")));
        QCOMPARE(text.count(QStringLiteral("°F")), 3);
        QVERIFY(!text.contains(QStringLiteral("2024-05-01")));
    }

    void failures_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("removeJournal");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        auto range = [](const char* from, const char* to, const char* pdf) {
            return rangeArgs(QString::fromUtf8(from), QString::fromUtf8(to),
                             QString::fromUtf8(pdf));
        };
        // Exit code 2 marks bad arguments, and exit code 1 marks a failure while running, such as
        // a missing journal or a failed write. The message column is a substring that must appear
        // in stderr.
        QTest::newRow("no PDF named")
            << strings({"--from", "2024-01-01", "--to", "2024-01-02"}) << false << 2 << "Usage";
        QTest::newRow("not a date")
            << range("2024-13-01", "2024-12-31", "out.pdf") << false << 2 << "Usage";
        // A slash form of date is rejected in the same way as the impossible month 13.
        QTest::newRow("another form of date")
            << range("1/2/2024", "2024-12-31", "out.pdf") << false << 2 << "Usage";
        QTest::newRow("unknown option")
            << (range("2024-01-01", "2024-12-31", "out.pdf") + strings({"--landscape", "yes"}))
            << false << 2 << "Usage";
        // In this row the message names the cause before the usage text.
        QTest::newRow("--from after --to") << range("2024-05-02", "2024-05-01", "out.pdf") << false
                                           << 2 << "--from is after --to. Usage";
        QTest::newRow("value missing")
            << strings({"--from", "2024-01-01", "--to"}) << false << 2 << "Usage";
        // Removing cu.mdb leaves the folder with no journal, and the message must name that file.
        QTest::newRow("no journal")
            << range("2024-01-01", "2024-12-31", "out.pdf") << true << 1 << "cu.mdb";
        // The target folder does not exist, so the tool must give the system's reason and write
        // nothing.
        QTest::newRow("folder missing")
            << range("2024-01-01", "2024-12-31", "missing-folder/out.pdf") << false << 1
            << "Cannot write 'missing-folder/out.pdf': No such file or directory.";
        // A device is written in place: the write itself fails, and says why.
        QTest::newRow("full device") << range("2024-01-01", "2024-12-31", "/dev/full") << false << 1
                                     << "Cannot write '/dev/full': No space left on device.";
    }

    void failures() {
        QFETCH(QStringList, args);
        QFETCH(bool, removeJournal);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const JournalFolder folder;
        // The QVERIFY fails the row if cu.mdb was not in the folder to be removed.
        if (removeJournal)
            QVERIFY(QFile::remove(folder.filePath(QStringLiteral("cu.mdb"))));
        const ToolRun result = runReport(folder, args);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        // One line of the tool's own, and none of Qt's ("QPainter::begin(): Returned false").
        QVERIFY2(result.err.count(QLatin1Char('\n')) == 1, qPrintable(result.err));
        QCOMPARE(result.out, QString());
        // Neither output path may exist after a failure, so no partial PDF is left in the folder.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("out.pdf"))));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("missing-folder/out.pdf"))));
    }
};

QTEST_GUILESS_MAIN(TestToolReport)
#include "tst_tool_report.moc"
