// cumulet-tool find and on-this-day over the small hand-made journal: the lines, the count,
// the exit status, and the options' mistakes.
#include "tests/search/SearchFixture.h"

#include <QTest>

using namespace cumulet;

// Runs the command-line tool as a separate process against one journal folder. The output rows
// check what each search prints, and the mistake rows check how bad arguments are refused.
class ToolSearchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void output_data();
    void output();
    void mistakes_data();
    void mistakes();

private:
    // Made once for the whole class and shared by every row of both tests, so the rows only read
    // the journal that loadSearchJournal writes.
    std::unique_ptr<test::JournalFolder> m_folder;
};

namespace {

// Builds an argument list from UTF-8 literals, so a row can name the tool's arguments as a brace
// list.
QStringList args(std::initializer_list<const char*> texts) {
    QStringList made;
    for (const char* text : texts)
        made << QString::fromUtf8(text);
    return made;
}

} // namespace

void ToolSearchTest::initTestCase() {
    // Filled before the first test function and kept until cleanupTestCase, so the journal is
    // written once and not once per row.
    m_folder = std::make_unique<test::JournalFolder>();
    test::loadSearchJournal(*m_folder);
}

void ToolSearchTest::cleanupTestCase() {
    m_folder.reset();
}

// Each expected text holds the day lines and then one count line. output() splits it before that
// last line into what standard output and standard error must each hold.
void ToolSearchTest::output_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    // The expected rows show matching that ignores case and finds the text inside a word: "FROS"
    // matches "Frost", "frost" and "Nachtfrost".
    QTest::newRow("words, oldest first")
        << args({"find", "FROS"}) << QStringLiteral("C.UTF-8")
        << QStringLiteral(
               "2020-04-14\t11\t-2.5\t4\t1\tLate Frost in the garden.\u00b6Tulips lost.\n"
               "2021-04-17\t1\t-4\t12\t6\tNachtfrost, later sunny\n"
               "2023-04-14\t7\t5\t9\t7\tRain all day\u00b6late  frost warning\n"
               "3 days\n");
    // The two-word argument matches "late  frost" with two blanks and also "Late Frost".
    // "Nachtfrost, later sunny" has both words but not side by side, so it is left out.
    QTest::newRow("an argument with a blank is a phrase")
        << args({"find", "late frost"}) << QStringLiteral("C.UTF-8")
        << QStringLiteral(
               "2020-04-14\t11\t-2.5\t4\t1\tLate Frost in the garden.\u00b6Tulips lost.\n"
               "2023-04-14\t7\t5\t9\t7\tRain all day\u00b6late  frost warning\n"
               "2 days\n");
    // Zero matches still exit with 0. The whole expected text is the count line, so standard
    // output must be empty.
    QTest::newRow("nothing found is no failure")
        << args({"find", "hail"}) << QStringLiteral("C.UTF-8") << QStringLiteral("0 days\n");
    // --type is given twice, once by name and once by number, together with a temperature bound
    // and a date range. The 2023 days fall after --to.
    QTest::newRow("types by name and code, below, range")
        << args({"find", "--type", "fog", "--type", "8", "--below", "0", "--from", "2020-01-01",
                 "--to", "2022-12-31"})
        << QStringLiteral("C.UTF-8")
        << QStringLiteral(
               "2020-04-14\t11\t-2.5\t4\t1\tLate Frost in the garden.\u00b6Tulips lost.\n"
               "2022-04-14\t8\t-1\t0.5\t-3\tSn\u00f6 p\u00e5 taket\n"
               "2022-12-24\t8\t-6\t-2\t-4\tSno\u0308 till jul\n"
               "3 days\n");
    // Under a German locale the bound "24,5" is read with a decimal comma.
    QTest::newRow("above in the system's number format")
        << args({"find", "--above", "24,5"}) << QStringLiteral("de_DE.UTF-8")
        << QStringLiteral("2021-06-01\t0\t20\t25\t18\tWarm caf\u00e9 visit\n"
                          "2022-07-01\t13\t30\t35\t28\thot\n"
                          "2 days\n");
    // The same locale turns -2.5 into "-2,5" in the printed day.
    QTest::newRow("system decimal separator in the output")
        << args({"find", "tulips"}) << QStringLiteral("de_DE.UTF-8")
        << QStringLiteral(
               "2020-04-14\t11\t-2,5\t4\t1\tLate Frost in the garden.\u00b6Tulips lost.\n"
               "1 days\n");
    // --date picks the month and day. Its year, here in the future, does not limit which years are
    // listed, and the order turns to newest first.
    QTest::newRow("on this day, newest first")
        << args({"on-this-day", "--date", "2030-04-14"}) << QStringLiteral("C.UTF-8")
        << QStringLiteral(
               "2023-04-14\t7\t5\t9\t7\tRain all day\u00b6late  frost warning\n"
               "2022-04-14\t8\t-1\t0.5\t-3\tSn\u00f6 p\u00e5 taket\n"
               "2020-04-14\t11\t-2.5\t4\t1\tLate Frost in the garden.\u00b6Tulips lost.\n"
               "3 days\n");
    // Only the two leap years hold a 29 February, so only they are listed.
    QTest::newRow("29 February, leap years only")
        << args({"on-this-day", "--date", "2024-02-29"}) << QStringLiteral("C.UTF-8")
        << QStringLiteral("2024-02-29\t5\t1\t3\t2\tLeap day, cloudy\n"
                          "2020-02-29\t2\t0\t2\t1\tClear leap day\n"
                          "2 days\n");
    QTest::newRow("a day without records")
        << args({"on-this-day", "--date", "2024-01-01"}) << QStringLiteral("C.UTF-8")
        << QStringLiteral("0 days\n");
}

void ToolSearchTest::output() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    // runTool runs the tool in the journal folder under the given locale and returns both outputs
    // and the exit code.
    const test::ToolRun run = test::runTool(m_folder->path(), arguments, locale);
    // The days are the data, on standard output; the count under them is said to the person,
    // on standard error.
    const qsizetype count = expected.lastIndexOf(QLatin1Char('\n'), -2) + 1;
    QCOMPARE(run.out, expected.left(count));
    QCOMPARE(run.err, expected.mid(count));
    QCOMPARE(run.exitCode, 0);
}

// status is the expected exit code: 0 for help and 2 for each refused call. says is a piece of
// text the error message must contain.
void ToolSearchTest::mistakes_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");

    QTest::newRow("help") << args({"find", "--help"}) << 0 << QString();
    QTest::newRow("help of on-this-day") << args({"on-this-day", "--help"}) << 0 << QString();
    QTest::newRow("unknown option")
        << args({"find", "--colour", "x"}) << 2 << QStringLiteral("colour");
    QTest::newRow("missing value")
        << args({"find", "frost", "--below"}) << 2 << QStringLiteral("below");
    QTest::newRow("temperature not a number")
        << args({"find", "--below", "cold"}) << 2 << QStringLiteral("'cold'");
    QTest::newRow("below and above")
        << args({"find", "--below", "1", "--above", "0"}) << 2 << QStringLiteral("not both");
    QTest::newRow("unknown type") << args({"find", "--type", "Hail"}) << 2
                                  << QStringLiteral("'Hail'");
    QTest::newRow("type out of range")
        << args({"find", "--type", "13"}) << 2 << QStringLiteral("'13'");
    QTest::newRow("bad date") << args({"find", "--from", "2024-2-1"}) << 2
                              << QStringLiteral("'2024-2-1'");
    QTest::newRow("range the wrong way round")
        << args({"find", "--from", "2024-02-01", "--to", "2023-01-01"}) << 2
        << QStringLiteral("after");
    // A bare find is refused rather than listing every day.
    QTest::newRow("nothing asked")
        << args({"find"}) << 2 << QStringLiteral("Type a word or choose a filter.");
    QTest::newRow("on this day, bad date")
        << args({"on-this-day", "--date", "2024-02-30"}) << 2 << QStringLiteral("'2024-02-30'");
    QTest::newRow("on this day, stray word")
        << args({"on-this-day", "frost"}) << 2 << QStringLiteral("'frost'");
}

void ToolSearchTest::mistakes() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, says);
    const test::ToolRun run = test::runTool(m_folder->path(), arguments, QStringLiteral("C.UTF-8"));
    QCOMPARE(run.exitCode, status);
    // Help goes to standard output and starts with the usage line of the subcommand asked about;
    // nothing goes to standard error.
    if (status == 0) {
        QVERIFY2(run.out.startsWith(QStringLiteral("Usage: cumulet-tool ") + arguments.first()),
                 qPrintable(run.out));
        QCOMPARE(run.err, QString());
        return;
    }
    // A refused call prints no day lines.
    QCOMPARE(run.out, QString());
    // One line naming the problem.
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.err.contains(says), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(ToolSearchTest)
#include "tst_tool_search.moc"
