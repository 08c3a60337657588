// `cumulet-tool stats` run as a process over a journal in its working folder: one point per
// line on standard output, the status text on standard error, usage errors with status 2.
#include "tests/support/TestSupport.h"

#include <QTest>

using namespace cumulet::test;

namespace {

// Every call is prefixed with the stats command and runs in the C locale unless a row gives
// another.
ToolRun runStats(const QString& folder, const QStringList& args,
                 const QString& locale = QStringLiteral("C")) {
    return runTool(folder, QStringList{QStringLiteral("stats")} + args, locale);
}

// Splitting drops empty parts, so an empty argument cannot be written this way and has to be
// appended separately.
QStringList args(const char* text) {
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

class ToolStatsTest : public QObject {
    Q_OBJECT
private slots:
    void badArguments_data();
    void badArguments();
    void prints_data();
    void prints();
    void missingJournal();
};

// `rest` supplies the mode and period options so that each row breaks just one rule.
void ToolStatsTest::badArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    const char* rest = " --mode temp --period day";
    auto row = [&](const char* name, const QString& text) {
        QTest::newRow(name) << text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    // An empty string splits into no arguments at all.
    row("nothing", QString());
    row("no --to", QStringLiteral("--from 2024-01-01") + QString::fromLatin1(rest));
    row("no --mode", QStringLiteral("--from 2024-01-01 --to 2024-01-02 --period day"));
    row("no --period", QStringLiteral("--from 2024-01-01 --to 2024-01-02 --mode temp"));
    // Dates have to be yyyy-MM-dd with two-digit month and day.
    row("short date",
        QStringLiteral("--from 2024-1-5 --to 2024-01-02") + QString::fromLatin1(rest));
    // The tool rejects a reversed range, although BuildStatistics on its own treats one as an
    // empty range.
    row("--from after --to",
        QStringLiteral("--from 2024-01-02 --to 2024-01-01") + QString::fromLatin1(rest));
    // 30 February has the right form but is not a real day.
    row("no such day",
        QStringLiteral("--from 2024-02-30 --to 2024-03-02") + QString::fromLatin1(rest));
    row("regional date",
        QStringLiteral("--from 01/05/2024 --to 2024-03-02") + QString::fromLatin1(rest));
    row("unknown mode",
        QStringLiteral("--from 2024-01-01 --to 2024-01-02 --mode rain --period day"));
    row("unknown period",
        QStringLiteral("--from 2024-01-01 --to 2024-01-02 --mode temp --period year"));
    // Type codes outside the known range are rejected here, whereas in the journal they only count
    // nowhere.
    row("type 0", QStringLiteral("--from 2024-01-01 --to 2024-01-02 --mode type --period day "
                                 "--types 0"));
    row("type 13", QStringLiteral("--from 2024-01-01 --to 2024-01-02 --mode type --period day "
                                  "--types 1,13"));
    row("type not a number", QStringLiteral("--from 2024-01-01 --to 2024-01-02 --mode type "
                                            "--period day --types 1,fog"));
    // An empty item between commas is rejected; a --types value that is empty as a whole is
    // accepted in prints_data.
    row("empty item", QStringLiteral("--from 2024-01-01 --to 2024-01-02 --mode type --period day "
                                     "--types 1,,2"));
    row("unknown option",
        QStringLiteral("--from 2024-01-01 --to 2024-01-02 --mode temp --period day --year 2"));
    row("option without value",
        QStringLiteral("--from 2024-01-01 --to 2024-01-02 --mode temp --period"));
    row("option twice", QStringLiteral("--from 2024-01-01 --to 2024-01-02 --mode temp "
                                       "--period day --mode type"));
}

// The journal holds a valid day, so any failure comes from the arguments: status 2, nothing on
// standard output and the usage text on standard error.
void ToolStatsTest::badArguments() {
    QFETCH(QStringList, arguments);
    const JournalFolder folder;
    addDay(folder, QDate(2024, 1, 1), QStringLiteral("1"), {}, QStringLiteral("1"));
    const ToolRun run = runStats(folder.path(), arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(QStringLiteral("Usage: cumulet-tool stats")), qPrintable(run.err));
}

void ToolStatsTest::prints_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("status");
    // The four records from 2003-01-01 to 2004-01-02 print as tab-separated label, value and
    // colour; To minus From is 366 days, so the all-years text goes to standard error.
    QTest::newRow("temperature by day, with the status text")
        << args("--from 2003-01-01 --to 2004-01-02 --mode temp --period day") << "C"
        << " 2003-01-01\t-0.5\t#0000ff\n 2003-01-03\t0\t#008000\n 2003-01-31\t-2.5\t#0000ff\n"
           " 2004-01-02\t12.25\t#008000\n"
        << "All years selected are included in each period (week/month view)\n";
    // 29 to 31 Dec average (2.5-0.5+1)/3 = 1; week 1 averages -0.5 on 1 Jan and the empty 3 Jan,
    // counted as 0, giving -0.25; 5 and 6 Jan have no record and print no line.
    QTest::newRow("temperature by week")
        << args("--from 2002-12-29 --to 2003-01-06 --mode temp --period week") << "C"
        << " Week 53\t1\t#008000\n Week 1\t-0.25\t#0000ff\n"
        << QString();
    // Jan averages (-0.5+0-2.5)/3 = -1 and still prints green; Dec averages 1; the lines follow
    // month number.
    QTest::newRow("temperature by month")
        << args("--from 2002-12-01 --to 2003-01-31 --mode temp --period month") << "C"
        << "Jan\t-1\t#008000\nDec\t1\t#008000\n"
        << QString();
    // Type 12 occurs on 30 and 31 Dec and type 3 never; codes 0 and 13 count nowhere, and the
    // output follows code order, not the order given.
    QTest::newRow("types chosen, in code order")
        << args("--from 2002-12-29 --to 2003-01-06 --mode type --period day --types 12,3") << "C"
        << "Mostly sunny\t0\t#bad6ed\nDefense fog\t2\t#808080\n"
        << QString();
    // Without --types every code gets a line: only Fog (one day) and Defense fog (two days) are
    // counted in 29 to 31 Dec.
    QTest::newRow("every type without --types")
        << args("--from 2002-12-29 --to 2002-12-31 --mode type --period week") << "C"
        << "Sunny\t0\t#fbea8c\nClear\t0\t#a6caf0\nMostly sunny\t0\t#bad6ed\n"
           "Partly cloudy\t0\t#6691b0\nCloudy\t0\t#69849a\nShowers\t0\t#475e83\n"
           "Rain\t0\t#58717e\nSnow\t0\t#a9dffa\nThunder\t0\t#000000\nWindy\t0\t#fffbf0\n"
           "Fog\t1\t#c0c0c0\nDefense fog\t2\t#808080\n"
        << QString();
    // No records fall in the range, so standard output stays empty, and only the no-data text
    // appears, even though the span is over 366 days.
    QTest::newRow("no data") << args("--from 1990-01-01 --to 1995-01-01 --mode temp --period day")
                             << "C" << QString() << "No data was found within this range.\n";
    // An empty --types value selects no types: nothing is printed on either stream, and the exit
    // status is 0.
    QTest::newRow("no types at all")
        << args("--from 2002-12-29 --to 2003-01-06 --mode type --period day --types") +
               QStringList{QString()}
        << "C" << QString() << QString();
    // Under de_DE.UTF-8 the labels use dd.MM.yyyy and the values a decimal comma.
    QTest::newRow("regional date and number forms")
        << args("--from 2002-12-29 --to 2002-12-30 --mode temp --period day") << "de_DE.UTF-8"
        << " 29.12.2002\t2,5\t#008000\n 30.12.2002\t-0,5\t#0000ff\n"
        << QString();
}

// Every row reads the same seven days, which include a type 0 day, a type 13 day with an empty
// temperature, and a day in 2004 for the long span.
void ToolStatsTest::prints() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QFETCH(QString, status);
    const JournalFolder folder;
    addDay(folder, QDate(2002, 12, 29), QStringLiteral("11"), {}, QStringLiteral("2.5"));
    addDay(folder, QDate(2002, 12, 30), QStringLiteral("12"), {}, QStringLiteral("-0.5"));
    addDay(folder, QDate(2002, 12, 31), QStringLiteral("12"), {}, QStringLiteral("1"));
    addDay(folder, QDate(2003, 1, 1), QStringLiteral("0"), {}, QStringLiteral("-0.5"));
    addDay(folder, QDate(2003, 1, 3), QStringLiteral("13"), {}, QString());
    addDay(folder, QDate(2003, 1, 31), QStringLiteral("1"), {}, QStringLiteral("-2.5"));
    addDay(folder, QDate(2004, 1, 2), QStringLiteral("1"), {}, QStringLiteral("12.25"));
    const ToolRun run = runStats(folder.path(), arguments, locale);
    // Standard error is compared whole, so a row without status expects it to be completely empty.
    QCOMPARE(run.err, status);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, expected);
}

void ToolStatsTest::missingJournal() {
    // The tool must fail with status 1, not the usage status 2, print nothing on standard output
    // and name cu.mdb in its error.
    const JournalFolder folder(false);
    const ToolRun run =
        runStats(folder.path(), args("--from 2024-01-01 --to 2024-01-02 --mode temp "
                                     "--period day"));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(QStringLiteral("cu.mdb")), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(ToolStatsTest)
#include "tst_tool_stats.moc"
