// `cumulet-tool import-table`: the guessed mapping without column options, the import with
// them, and the choices and problems that end it with a status of their own.
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTest>

using namespace cumulet::test;

// Each test gets a fresh journal folder from init() and loses it in cleanup(), so no test sees
// another test's rows or table file.
class ToolTableTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_folder = std::make_unique<JournalFolder>(); }
    void cleanup() { m_folder.reset(); }

    void withoutColumnsPrintsTheGuessedOptions();
    void importsWithTheColumnsGiven();
    void exitStatuses_data();
    void exitStatuses();

private:
    // Overwrites station.csv in the current test's folder. A QVERIFY that fails inside this void
    // helper only returns from the helper, not from the test.
    void writeTable(const QByteArray& bytes) {
        QFile file(m_folder->filePath(QStringLiteral("station.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    std::unique_ptr<JournalFolder> m_folder;
};

void ToolTableTest::withoutColumnsPrintsTheGuessedOptions() {
    // Each header name is expected to be guessed for its option: DATE, TMIN, TMAX, Weather and
    // Remarks all appear in the printed line.
    writeTable("DATE;TMIN;TMAX;Weather;Remarks\n2024-03-12;1,5;8,25;Rain;wet\n");
    const ToolRun run =
        runTool(m_folder->path(), {QStringLiteral("import-table"), QStringLiteral("station.csv")});
    // With no column options the tool prints the options it guessed, ends with status 2 and
    // imports nothing.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.out.contains(QStringLiteral(
                 "--date DATE --morning TMIN --day TMAX --type Weather --note Remarks")),
             qPrintable(run.out));
    QVERIFY(run.err.contains(QStringLiteral("Nothing was imported")));
    QCOMPARE(m_folder->journalRows(), QStringList());
}

void ToolTableTest::importsWithTheColumnsGiven() {
    // Commas separate the fields and dates are month first. The third data line has "x" as its low
    // temperature, so it is the line that must be skipped.
    writeTable("Date,Low (F),High (F),Sky,Station\n3/12/2024,30,34.7,Drizzle,Uppsala\n"
               "3/13/2024,28,40,Volcanic ash,Uppsala\n3/14/2024,x,40,,\n");
    // Columns are named by position ("1"), by a header in another case ("low (f)"), or exactly.
    // The two --note options give the note two lines, in the order they are given.
    const ToolRun run = runTool(
        m_folder->path(),
        {QStringLiteral("import-table"), QStringLiteral("station.csv"), QStringLiteral("--date"),
         QStringLiteral("1"), QStringLiteral("--morning"), QStringLiteral("low (f)"),
         QStringLiteral("--day"), QStringLiteral("High (F)"), QStringLiteral("--type"),
         QStringLiteral("Sky"), QStringLiteral("--note"), QStringLiteral("Station"),
         QStringLiteral("--note"), QStringLiteral("Sky"), QStringLiteral("--from-unit"),
         QStringLiteral("F"), QStringLiteral("--types"), QStringLiteral("volcanic ash=Fog")});
    // Status 3 when some lines were imported and some skipped: 3 read, 2 added, 1 skipped.
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.out, QStringLiteral("Read 3 lines: 2 days added, 0 replaced, 1 skipped.\n"));
    QVERIFY2(run.err.contains(QStringLiteral("Line 4: \"x\" is not a temperature")),
             qPrintable(run.err));
    // The values are converted from Fahrenheit: (30 − 32) × 5/9 ≈ −1.1, (34.7 − 32) × 5/9 = 1.5,
    // 28 → −2.2 and 40 → 4.4. "Volcanic ash" becomes type 11 through the --types entry, which is
    // written in lower case.
    const QStringList expected = {
        QStringLiteral("'2024-03-12'|6|-1.1|1.5|NULL|'Station: Uppsala\nSky: Drizzle'"),
        QStringLiteral("'2024-03-13'|11|-2.2|4.4|NULL|'Station: Uppsala\nSky: Volcanic ash'")};
    QCOMPARE(m_folder->journalRows(), expected);
}

void ToolTableTest::exitStatuses_data() {
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    // Both 03/04 and 05/06 are valid dates whether read day first or month first, so the data
    // alone cannot settle the order.
    const QByteArray ambiguous("date,max\n03/04/2024,5\n05/06/2024,6\n");
    QTest::newRow("dates in two orders")
        << ambiguous << QStringList{QStringLiteral("--date"), QStringLiteral("date")} << 2
        << QStringLiteral("choose one with --dates");
    QTest::newRow("the order given")
        << ambiguous
        << QStringList{QStringLiteral("--date"), QStringLiteral("date"), QStringLiteral("--dates"),
                       QStringLiteral("dmy")}
        << 0 << QString();
    QTest::newRow("a column the table lacks")
        << ambiguous << QStringList{QStringLiteral("--date"), QStringLiteral("Datum")} << 2
        << QStringLiteral("The table has no column 'Datum'.");
    // The table has only two columns, so position 3 is past the end and is reported just like an
    // unknown name.
    QTest::newRow("a column beyond the last")
        << ambiguous << QStringList{QStringLiteral("--date"), QStringLiteral("3")} << 2
        << QStringLiteral("The table has no column '3'.");
    QTest::newRow("no date column")
        << ambiguous << QStringList{QStringLiteral("--day"), QStringLiteral("max")} << 2
        << QStringLiteral("Missing '--date'");
    // The dates order is given so that only the --types entry can fail here; "ash=Ash" is refused
    // with status 2.
    QTest::newRow("an unknown type")
        << ambiguous << QStringList{QStringLiteral("--date"),  QStringLiteral("1"),
                                    QStringLiteral("--dates"), QStringLiteral("dmy"),
                                    QStringLiteral("--types"), QStringLiteral("ash=Ash")}
        << 2 << QStringLiteral("'ash=Ash' is not WORD=TYPE");
    // An empty file ends with status 1, not 2: the options are well formed, but the file holds no
    // table.
    QTest::newRow("an empty file")
        << QByteArray() << QStringList{QStringLiteral("--date"), QStringLiteral("1")} << 1
        << QStringLiteral("holds no rows of a table");
}

void ToolTableTest::exitStatuses() {
    QFETCH(QByteArray, table);
    QFETCH(QStringList, options);
    QFETCH(QString, said);
    writeTable(table);
    const ToolRun run = runTool(
        m_folder->path(),
        QStringList{QStringLiteral("import-table"), QStringLiteral("station.csv")} + options);
    // QTEST compares the exit code with the "status" column of the current row.
    QTEST(run.exitCode, "status");
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    // Rows must exist exactly when the run succeeded, so every failing row leaves the journal
    // empty and the one row with status 0 must import.
    QCOMPARE(m_folder->journalRows().isEmpty(), run.exitCode != 0);
}

QTEST_MAIN(ToolTableTest)
#include "tst_tool_table.moc"
