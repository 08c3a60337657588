// `cumulet-tool summary`, `export --csv` and `import --csv` run as processes over a journal in
// their working folder.
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace cumulet::test;

namespace {

using Run = ToolRun;

// Splits a space-separated literal into tool arguments and drops empty pieces, so a doubled space
// never makes an empty argument. Arguments that hold a space, such as file paths, are built as
// lists instead.
QStringList words(const char* text) {
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}

// Two days: 5 January (-3, -1, -2; Snow) and 10 July (20, 30, 25; Sunny).
void twoDays(const JournalFolder& folder, bool fahrenheit) {
    // The arguments after the date are type, morning, day, evening and note, as the exported rows
    // below show. July is added before January, so the export check can show that rows come out in
    // day order rather than in the order they were added. The July note holds a comma, quotation
    // marks and a line break, which CSV quoting must handle. The January note holds a non-ASCII
    // letter to check that UTF-8 round-trips.
    addDay(folder, QDate(2025, 7, 10), QStringLiteral("1"), QStringLiteral("20"),
           QStringLiteral("30"), QStringLiteral("25"), QStringLiteral("Hot, \"very\"\nsecond"));
    addDay(folder, QDate(2025, 1, 5), QStringLiteral("8"), QStringLiteral("-3"),
           QStringLiteral("-1"), QStringLiteral("-2"), QStringLiteral("K\u00e4lte"));
    // Only this setup row differs between the two cases. The stored numbers stay the same, which
    // is why both expected summary rows share their means and extremes; only the frost, ice and
    // summer counts change.
    folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, %1)")
                            .arg(fahrenheit ? 1 : 0));
}

// Every summary CSV starts with this header: the fixed statistics, then one count column per day
// type, then the longest run of one type. It ends in CRLF like every CSV line the tool writes
// here.
const char* const summaryHeader =
    "period,days,mean_morning,mean_day,mean_evening,highest,highest_date,lowest,lowest_date,"
    "frost_days,ice_days,summer_days,last_frost,first_frost,departure,Sunny,Clear,Mostly sunny,"
    "Partly cloudy,Cloudy,Showers,Rain,Snow,Thunder,Windy,Fog,Defense fog,longest_run_type,"
    "longest_run_days,longest_run_start\r\n";

} // namespace

// Each slot ending in _data fills a table, and Qt Test runs the slot of the same name once for
// each row of that table.
class ToolClimateTest : public QObject {
    Q_OBJECT
private slots:
    void summaryCsv_data();
    void summaryCsv();
    void summaryYearCsv();
    void summaryAsShown_data();
    void summaryAsShown();
    void badArguments_data();
    void badArguments();
    void help();
    void csvExportImport();
    void importStatusesAgree_data();
    void importStatusesAgree();
    void csvExportTellsWhy_data();
    void csvExportTellsWhy();
};

void ToolClimateTest::summaryCsv_data() {
    QTest::addColumn<bool>("fahrenheit");
    QTest::addColumn<QString>("row");
    // Means (-3 + 20) / 2 and so on; one year, so its departure from itself is 0. In °C
    // January freezes (frost and ice) and July is a summer day; in °F July's highest, 30, is
    // below 32 too (frost and ice) and no summer day.
    QTest::newRow("Celsius") << false
                             << QStringLiteral("2025,2,8.5,14.5,11.5,30,2025-07-10,-3,2025-01-05,"
                                               "1,1,1,2025-01-05,,0,1,0,0,0,0,0,0,1,0,0,0,0,Snow,1,"
                                               "2025-01-05\r\n");
    // Under °F the July day counts as frost as well, so first_frost becomes 2025-07-10, while
    // under °C that field stays empty. Both days are one-day runs, and the Snow run starting 5
    // January is the one reported.
    QTest::newRow("Fahrenheit") << true
                                << QStringLiteral("2025,2,8.5,14.5,11.5,30,2025-07-10,-3,2025-01-"
                                                  "05,2,2,0,2025-01-05,2025-07-10,0,1,0,0,0,0,0,"
                                                  "0,1,0,0,0,0,Snow,1,2025-01-05\r\n");
}

void ToolClimateTest::summaryCsv() {
    QFETCH(bool, fahrenheit);
    QFETCH(QString, row);
    JournalFolder folder;
    twoDays(folder, fahrenheit);
    const Run run = runTool(folder.path(), words("summary --csv"));
    // The error output is compared first, so a failing run shows the tool's own message in the
    // test log.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    // The header and row are compared as one string, so every separator and the CRLF after the row
    // must match exactly.
    QCOMPARE(run.out, QString::fromLatin1(summaryHeader) + row);
}

void ToolClimateTest::summaryYearCsv() {
    JournalFolder folder;
    twoDays(folder, false);
    // With --year the year is split into twelve month rows followed by a total row.
    const Run run = runTool(folder.path(), words("summary --year 2025 --csv"));
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(QStringLiteral("\r\n"));
    // The count works out as 1 header + 12 months + 1 total + 1 empty piece after the final CRLF =
    // 15.
    QCOMPARE(lines.size(), 15); // header, 12 months, total, and the end of the last line
    // January alone: highest is -1, the day reading, and lowest is -3, the morning reading, so the
    // extremes are taken over all three readings of each day. Both frost dates stay empty in this
    // month row, yet the total row below fills last_frost.
    QCOMPARE(lines[1], QStringLiteral("2025-01,1,-3,-1,-2,-1,2025-01-05,-3,2025-01-05,1,1,0,,,0,"
                                      "0,0,0,0,0,0,0,1,0,0,0,0,Snow,1,2025-01-05"));
    // A month with no days leaves every statistic and the run columns empty, but each type count
    // is still written as 0.
    QCOMPARE(lines[2], QStringLiteral("2025-02,0,,,,,,,,,,,,,,0,0,0,0,0,0,0,0,0,0,0,0,,,"));
    // The total row carries the same values as the whole-year row in summaryCsv, with "total" as
    // its period.
    QCOMPARE(lines[13], QStringLiteral("total,2,8.5,14.5,11.5,30,2025-07-10,-3,2025-01-05,1,1,1,"
                                       "2025-01-05,,0,1,0,0,0,0,0,0,1,0,0,0,0,Snow,1,2025-01-05"));
    QCOMPARE(lines[14], QString());
}

void ToolClimateTest::summaryAsShown_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("row");
    QTest::newRow("C") << QStringLiteral("C")
                       << QStringLiteral(
                              "2025\t2\t8.5\t14.5\t11.5\t30\t2025-07-10\t-3\t2025-01-05\t"
                              "1\t1\t1\t2025-01-05\t\t0.0\t1\t0\t0\t0\t0\t0\t0\t1\t0\t0\t0\t0\t"
                              "Snow\t1\t2025-01-05");
    QTest::newRow("de_DE") << QStringLiteral("de_DE.UTF-8")
                           << QStringLiteral(
                                  "2025\t2\t8,5\t14,5\t11,5\t30\t10.07.2025\t-3\t05.01.2025\t"
                                  "1\t1\t1\t05.01.2025\t\t0,0\t1\t0\t0\t0\t0\t0\t0\t1\t0\t0\t0\t"
                                  "0\tSnow\t1\t05.01.2025");
}

void ToolClimateTest::summaryAsShown() {
    // The locale is passed to the tool process. It changes the decimal mark (8.5 becomes 8,5) and
    // the date form (2025-07-10 becomes 10.07.2025). Outside CSV the departure is shown as 0.0
    // with one decimal.
    QFETCH(QString, locale);
    QFETCH(QString, row);
    JournalFolder folder;
    twoDays(folder, false);
    const Run run = runTool(folder.path(), words("summary"), locale);
    QCOMPARE(run.exitCode, 0);
    // The shown table separates columns with tabs and ends lines with LF, not the CRLF of the CSV
    // form.
    const QStringList lines = run.out.split(u'\n');
    // This check holds for both locales, so the column titles stay the same under de_DE.
    QVERIFY(lines[0].startsWith(QStringLiteral("Period\tDays\tMean morning\tMean day\t")));
    // value(1) yields an empty string when the output is too short, so a missing row fails this
    // comparison instead of indexing past the list.
    QCOMPARE(lines.value(1), row);
}

void ToolClimateTest::badArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // Status 2 marks a malformed command line. The last row expects 1 because the arguments are
    // well formed but the named file cannot be opened. A two-digit year counts as malformed.
    QTest::newRow("summary --year without value") << words("summary --year") << 2;
    QTest::newRow("summary two-digit year") << words("summary --year 25") << 2;
    QTest::newRow("summary unknown option") << words("summary --month 3") << 2;
    QTest::newRow("summary stray word") << words("summary 2025") << 2;
    QTest::newRow("export --csv without file") << words("export --csv") << 2;
    QTest::newRow("import --csv and more") << words("import --csv a.csv b.csv") << 2;
    QTest::newRow("import --csv missing file") << words("import --csv missing.csv") << 1;
}

void ToolClimateTest::badArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    JournalFolder folder;
    const Run run = runTool(folder.path(), arguments);
    QCOMPARE(run.exitCode, status);
    // No failure case may print anything to standard output, not even a partial result.
    QCOMPARE(run.out, QString());
    QVERIFY(!run.err.isEmpty());
    // Only usage errors must fit on one line. The missing-file case checks only that some error
    // text was written.
    if (status == 2)
        QCOMPARE(run.err.count(u'\n'), 1); // one line naming the problem
}

void ToolClimateTest::help() {
    JournalFolder folder;
    // Asking for help is a success: the usage text goes to standard output and the exit code is 0,
    // unlike the usage errors above.
    const Run run = runTool(folder.path(), words("summary --help"));
    QCOMPARE(run.exitCode, 0);
    QVERIFY(
        run.out.startsWith(QStringLiteral("Usage: cumulet-tool summary [--year YYYY] [--csv]")));
}

void ToolClimateTest::csvExportImport() {
    // The CSV files live outside every journal folder. The source journal can then be destroyed at
    // the end of the inner block while its export stays behind to be imported elsewhere.
    QTemporaryDir files;
    const QString exported = files.filePath(QStringLiteral("journal.csv"));
    {
        JournalFolder source;
        twoDays(source, false);
        const Run run =
            runTool(source.path(), {QStringLiteral("export"), QStringLiteral("--csv"), exported});
        QCOMPARE(run.exitCode, 0);
    }
    QFile file(exported);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // Rows are sorted by date, and type_name is written next to the type number. The July note is
    // quoted, with its inner quotes doubled, and its line break stays a bare LF inside the field.
    // Only record ends are CRLF.
    QCOMPARE(bytes, QStringLiteral("date,type,type_name,morning,day,evening,note\r\n"
                                   "2025-01-05,8,Snow,-3,-1,-2,K\u00e4lte\r\n"
                                   "2025-07-10,1,Sunny,20,30,25,\"Hot, \"\"very\"\"\nsecond\"\r\n")
                        .toUtf8());

    JournalFolder target;
    // The target already holds 5 January with another type and other readings. Importing therefore
    // replaces that day and adds 10 July, giving "1 days added, 1 replaced".
    addDay(target, QDate(2025, 1, 5), QStringLiteral("2"), QString(), QStringLiteral("9"));
    Run run = runTool(target.path(), {QStringLiteral("import"), QStringLiteral("--csv"), exported});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("Read 2 lines: 1 days added, 1 replaced, 0 skipped.\n"));
    const QString again = files.filePath(QStringLiteral("again.csv"));
    run = runTool(target.path(), {QStringLiteral("export"), QStringLiteral("--csv"), again});
    QFile back(again);
    QVERIFY(back.open(QIODevice::ReadOnly));
    // The second export must match the first byte for byte. This shows the replaced day took every
    // column from the file and that the quoted note survived the round trip.
    QCOMPARE(back.readAll(), bytes);

    // A line that fails is skipped and named; the others are stored.
    const QString broken = files.filePath(QStringLiteral("broken.csv"));
    QFile out(broken);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("date,type,type_name,morning,day,evening,note\r\n2025-02-30,1,,,,,x\r\n"
              "2025-03-01,1,,,1.5,,ok\r\n");
    out.close();
    run = runTool(target.path(), {QStringLiteral("import"), QStringLiteral("--csv"), broken});
    // Exit code 3 marks a partial import. The count line still goes to standard output, and each
    // skipped line gets its own error line naming its line number and its text.
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.out, QStringLiteral("Read 2 lines: 1 days added, 0 replaced, 1 skipped.\n"));
    QCOMPARE(run.err, QStringLiteral("Line 2: \"2025-02-30\" is not a date written YYYY-MM-DD\n"));
    // The journal now holds 3 rows: the two days from the first import plus 1 March.
    QCOMPARE(target.journalRows().size(), 3);

    // Not the header: nothing is read, and the status tells.
    QVERIFY(out.open(QIODevice::WriteOnly));
    // Opening again with WriteOnly truncated the file, so it now holds a single data line and no
    // header.
    out.write("2025-03-02,1,,,1.5,,ok\r\n");
    out.close();
    run = runTool(target.path(), {QStringLiteral("import"), QStringLiteral("--csv"), broken});
    // Without the header nothing is read: the exit code is 1 and the journal still has 3 rows, so
    // 2 March was not stored.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(target.journalRows().size(), 3);
}

// The CSV import and the exchange import end alike: 0 when every line was stored, 3 when any
// was skipped, 1 when nothing could be read. The journal holds 1 March 2004 before each.
void ToolClimateTest::importStatusesAgree_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("rowsAfter");
    const QStringList csv = words("import --csv in.txt");
    const QStringList exchange = words("import in.txt");
    const QByteArray header = "date,type,type_name,morning,day,evening,note\r\n";
    const QByteArray setup = "SETUP 0\r\n";
    // rowsAfter counts the 1 March day added before each import plus every day the import stored.
    QTest::newRow("csv, all read") << csv << header + "2004-03-02,1,,1.5,,,\r\n" << 0 << 2;
    QTest::newRow("csv, one of two skipped")
        << csv << header + "2004-03-02,1,,1.5,,,\r\n2004-02-30,1,,,,,\r\n"
        << 3 << 2;
    // The only data line is skipped because "abc" is no number. The status is still 3, not 1,
    // because the header was read; 1 is reserved for a file with no header.
    QTest::newRow("csv, every line skipped") << csv << header + "2004-03-02,1,,abc,,,\r\n"
                                             << 3 << 1;
    QTest::newRow("csv, no header") << csv << QByteArray("2004-03-02,1,,1.5,,,\r\n") << 1 << 1;
    // The exchange rows mirror the CSV rows: one valid 2 March, and in the next case an impossible
    // 30 February.
    QTest::newRow("exchange, all read")
        << exchange << setup + "WDATA 2004-03-02          1   1.5\r\n"
        << 0 << 2;
    QTest::newRow("exchange, one of two skipped")
        << exchange
        << setup + "WDATA 2004-03-02          1   1.5\r\nWDATA 2004-02-30          1\r\n"
        << 3 << 2;
}

void ToolClimateTest::importStatusesAgree() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, fileBytes);
    QFETCH(int, exitCode);
    QFETCH(int, rowsAfter);
    JournalFolder folder;
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("1"));
    QFile file(folder.filePath(QStringLiteral("in.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The test checks that every byte reached the file before the tool reads it.
    QCOMPARE(file.write(fileBytes), fileBytes.size());
    file.close();
    const Run run = runTool(folder.path(), args);
    // On a mismatch the tool's standard output and error are printed, so the log shows why the
    // status differs.
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.out + run.err));
    QCOMPARE(folder.journalRows().size(), rowsAfter);
}

// An export that cannot be written says why, in the system's words, and fails.
void ToolClimateTest::csvExportTellsWhy_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    // /dev/full can be opened, but every write to it fails with no space left. This case therefore
    // covers a failing write rather than a failing open.
    QTest::newRow("full device") << QStringLiteral("/dev/full")
                                 << QStringLiteral("No space left on device");
    QTest::newRow("missing folder")
        << QStringLiteral("missing/journal.csv") << QStringLiteral("No such file or directory");
    // "." names the working folder itself, which cannot be created as a file.
    QTest::newRow("a folder") << QStringLiteral(".") << QStringLiteral("Is a directory");
}

void ToolClimateTest::csvExportTellsWhy() {
    QFETCH(QString, target);
    QFETCH(QString, reason);
    JournalFolder folder;
    twoDays(folder, false);
    const Run run =
        runTool(folder.path(), {QStringLiteral("export"), QStringLiteral("--csv"), target});
    // The message names the target exactly as given on the command line, not as an absolute path,
    // followed by the system's own reason and a period.
    QCOMPARE(run.err, QStringLiteral("Error! Can not create file %1: %2.\n").arg(target, reason));
    QCOMPARE(run.exitCode, 1);
    // A failed export leaves no "missing" folder behind, so the tool does not create parent
    // folders for its target.
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("missing"))));
}

QTEST_GUILESS_MAIN(ToolClimateTest)
#include "tst_tool_climate.moc"
