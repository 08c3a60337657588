// cumulet-tool export and import, run as a program in a journal folder.
#include "backup/BackupCatalogue.h"
#include "exchange/ExchangeFile.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <sys/stat.h>

using namespace cumulet;
using namespace cumulet::test;

namespace {

// Appends ".UTF-8" to the bare locale name, so a row's "de_DE" reaches runTool as "de_DE.UTF-8";
// tests that call runTool directly pass "en_US" without the suffix or no locale at all.
ToolRun runUnder(const QString& folder, const QStringList& args, const QString& locale) {
    return runTool(folder, args, locale + QStringLiteral(".UTF-8"));
}

// Gives an empty array both for a file that cannot be opened and for an empty file, so two
// snapshots of a missing file compare equal.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate makes a rewritten in.txt hold only the new bytes. A failed QVERIFY or QCOMPARE here
// returns from this helper only; the failure is recorded, but the calling test goes on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Each test pairs a _data function that adds rows with a test function. The test function builds a
// fresh journal folder, runs cumulet-tool in it as a separate process, then checks standard error,
// standard output, the exit status and the rows left in the journal.
class ToolExchangeTest : public QObject {
    Q_OBJECT

private slots:
    void exportThenImport_data();
    void exportThenImport();
    void failures_data();
    void failures();
    void importStatuses_data();
    void importStatuses();
    void exportTellsWhatItShortens_data();
    void exportTellsWhatItShortens();
    void importIsWholeOrNothing_data();
    void importIsWholeOrNothing();
    void importRefusesEndlessSources_data();
    void importRefusesEndlessSources();
    void importFindsTheDecimalSeparator_data();
    void importFindsTheDecimalSeparator();
};

// Each row pairs a locale with the exact Temp1 text and the exact text of 1 March 2004 that the
// export must write under that locale.
void ToolExchangeTest::exportThenImport_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("temperatureText");
    QTest::newRow("en_US") << u"en_US"_qs << u"3/1/2004"_qs << u"-12.5"_qs;
    QTest::newRow("de_DE") << u"de_DE"_qs << u"01.03.2004"_qs << u"-12,5"_qs;
    QTest::newRow("sv_SE") << u"sv_SE"_qs << u"2004-03-01"_qs << u"-12,5"_qs;
    // Blanks after the separators, a closing word, right-to-left marks.
    QTest::newRow("hu_HU") << u"hu_HU"_qs << u"2004. 03. 01."_qs << u"-12,5"_qs;
    QTest::newRow("bg_BG") << u"bg_BG"_qs << u"1.03.2004 \u0433."_qs << u"-12,5"_qs;
    QTest::newRow("ar_SA") << u"ar_SA"_qs << u"1\u200f/3\u200f/2004"_qs << u"-12\u066b5"_qs;
    QTest::newRow("ko_KR") << u"ko_KR"_qs << u"2004. 3. 1."_qs << u"-12.5"_qs;
}

// Round trip: two days are stored with unit 1 and exported. Then the days are deleted and the unit
// is reset to 0. The import must bring back rows equal to the snapshot taken before the export.
void ToolExchangeTest::exportThenImport() {
    QFETCH(QString, locale);
    QFETCH(QString, dateText);
    QFETCH(QString, temperatureText);
    ScopedRegionalSettings regional(locale);
    JournalFolder folder;
    // Gradformat 1 is what the export must write as the "SETUP 1" line that is checked below.
    folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 1)"));
    // The empty fields and a note with characters outside Latin-1 must come back unchanged,
    // because the rows are compared whole after the import.
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("8"), QStringLiteral("-12.5"), {}, {},
           QStringLiteral("Sn\u00f6 och \u2603"));
    addDay(folder, QDate(2004, 3, 2), QStringLiteral("1"), QStringLiteral("3"),
           QStringLiteral("9.75"), QStringLiteral("4"), QStringLiteral("Sol"));
    const QStringList before = folder.journalRows();

    const QString file = folder.filePath(QStringLiteral("WeatherData.txt"));
    const ToolRun exported = runUnder(folder.path(), {u"export"_qs, file}, locale);
    QCOMPARE(exported.err, QString());
    QCOMPARE(exported.exitCode, 0);
    const std::optional<QStringList> lines = ExchangeFile::loadLines(file);
    QVERIFY(lines);
    // Three lines: the setup line and one record per day.
    QCOMPARE(lines->size(), 3);
    QCOMPARE(lines->first(), u"SETUP 1"_qs);
    QCOMPARE(ExchangeFile::windowText(lines->at(1), ExchangeFile::DateWindow), dateText);
    QCOMPARE(ExchangeFile::windowText(lines->at(1), ExchangeFile::Temp1Window), temperatureText);
    // The last record also ends in CRLF, not only the lines between records.
    QVERIFY(fileBytes(file).endsWith("\r\n"));

    // With every day gone and the unit changed, equal rows afterwards can only come from the
    // imported file.
    folder.execJournal(QStringLiteral("DELETE FROM CU"));
    folder.execSettings(QStringLiteral("UPDATE setup SET Gradformat = 0"));
    const ToolRun imported = runUnder(folder.path(), {u"import"_qs, file}, locale);
    QCOMPARE(imported.err, QString());
    QCOMPARE(imported.exitCode, 0);
    QCOMPARE(folder.journalRows(), before);
}

void ToolExchangeTest::failures_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<bool>("journal");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("rowsAfter");
    // "SETUP 0\r\n" is 9 bytes, so good.mid(9) is the WDATA record alone. That lets a row put
    // "SETUP x" before it. The record has no line ending of its own.
    const QByteArray good = "SETUP 0\r\nWDATA 3/5/2004            2   ";
    // rowsAfter 1 means the journal's one day is untouched by a failed export.
    QTest::newRow("export to a missing folder")
        << QStringList{u"export"_qs, u"missing/WeatherData.txt"_qs} << QByteArray() << true
        << u"Error! Can not create file missing/WeatherData.txt: No such file or directory.\n"_qs
        << 1 << 1;
    // With an empty name, the message shows nothing between "file " and ":".
    QTest::newRow("export to an empty name")
        << QStringList{u"export"_qs, QString()} << QByteArray() << true
        << u"Error! Can not create file : No such file or directory.\n"_qs << 1 << 1;
    QTest::newRow("import of a missing file")
        << QStringList{u"import"_qs, u"missing.txt"_qs} << QByteArray() << true
        << u"Cannot open file missing.txt\n"_qs << 1 << 1;
    QTest::newRow("unit that cannot be stored, lines read")
        << QStringList{u"import"_qs, u"in.txt"_qs} << QByteArray("SETUP x\r\n" + good.mid(9))
        << true << u"Error while writing data.\n"_qs << 1 << 2;
    // Without a journal, only the mention of cu.mdb is checked, not the whole message, and the row
    // count is not read.
    QTest::newRow("no journal") << QStringList{u"import"_qs, u"in.txt"_qs} << good << false
                                << u"cu.mdb"_qs << 1 << 0;
    // A missing argument is a usage error, status 2, not the 1 of a failed run.
    QTest::newRow("no file name") << QStringList{u"export"_qs} << QByteArray() << true
                                  << u"Missing FILE. Usage: cumulet-tool export FILE\n"_qs << 2
                                  << 1;
}

void ToolExchangeTest::failures() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, fileBytes);
    QFETCH(bool, journal);
    QFETCH(QString, message);
    QFETCH(int, exitCode);
    QFETCH(int, rowsAfter);
    // journal is false only for the row whose folder must hold no journal, so no setup row and no
    // day are added there.
    JournalFolder folder(journal);
    if (journal) {
        folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 1)"));
        addDay(folder, QDate(2004, 3, 1), QStringLiteral("1"));
    }
    // An empty fileBytes writes no in.txt, so import rows that name missing.txt find nothing.
    if (!fileBytes.isEmpty())
        writeBytes(folder.filePath(QStringLiteral("in.txt")), fileBytes);
    // Each row runs under en_US, so the messages are compared as the English text given in the
    // row.
    const ToolRun run = runUnder(folder.path(), args, QStringLiteral("en_US"));
    QCOMPARE(run.exitCode, exitCode);
    if (journal)
        QCOMPARE(run.err, message);
    else
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    if (journal)
        QCOMPARE(folder.journalRows().size(), rowsAfter);
    // No row may leave the missing folder's file behind; a failed export must not create it.
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("missing/WeatherData.txt"))));
}

// The import's report and exit status: 0 all stored, 3 some lines skipped, 1 failed as a
// whole, 2 bad arguments or dates that need --dates. The journal holds 1 March 2004.
void ToolExchangeTest::importStatuses_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QStringList>("days");

    // Builds one record as Latin-1 bytes: the date padded to 20 columns, the type padded to 4,
    // then the Temp1 text and CRLF. For example, line("3/1/2004", "2") gives "WDATA 3/1/2004" plus
    // 12 blanks, then "2   " and "\r\n".
    auto line = [](const char* date, const char* type, const char* temp1 = "") {
        return (QStringLiteral("WDATA ") + ExchangeFile::PadRight(QLatin1String(date), 20) +
                ExchangeFile::PadRight(QLatin1String(type), 4) + QLatin1String(temp1) +
                QStringLiteral("\r\n"))
            .toLatin1();
    };
    const QByteArray setup = "SETUP 0\r\n";
    // The list of days when nothing is stored: only the journal's own 1 March.
    const QStringList march1{u"'2004-03-01'"_qs};
    // 3/1/2004 replaces the journal's 1 March and 3/13/2004 is new, hence 1 added and 1 replaced.
    QTest::newRow("all stored") << QStringList{u"import"_qs, u"in.txt"_qs}
                                << setup + line("3/1/2004", "2") + line("3/13/2004", "3") << 0
                                << u"Read 2 lines: 1 days added, 1 replaced, 0 skipped.\n"_qs
                                << QString() << QStringList{u"'2004-03-01'"_qs, u"'2004-03-13'"_qs};
    QTest::newRow("some skipped")
        << QStringList{u"import"_qs, u"in.txt"_qs}
        << setup + line("3/2/2004", "2") + line("2/31/2004", "3") + line("3/3/2004", "1", "abc")
        << 3 << u"Read 3 lines: 1 days added, 0 replaced, 2 skipped.\n"_qs
        << u"line 3: '2/31/2004' is not a date\nline 4: 'abc' is not a number for Temp1\n"_qs
        << QStringList{u"'2004-03-01'"_qs, u"'2004-03-02'"_qs};
    // Under en_US, "01.03.2004" was read as 3 January and overwrote nothing it should have.
    QTest::newRow("dates of another order: ask for --dates")
        << QStringList{u"import"_qs, u"in.txt"_qs}
        << setup + line("01.03.2004", "2") + line("02.04.2004", "3") << 2 << QString()
        << u"The dates of 'in.txt' read in several orders that give different days; nothing "
           "was imported:\n  01.03.2004 read as day/month/year: 1 March 2004\n  01.03.2004 "
           "read as month/day/year: 3 January 2004\nGive --dates dmy or --dates mdy.\n"_qs
        << march1;
    // With dmy, 01.03.2004 is 1 March, which is replaced, and 02.04.2004 is 2 April, which is
    // added.
    QTest::newRow("--dates dmy") << QStringList{u"import"_qs, u"in.txt"_qs, u"--dates"_qs,
                                                u"dmy"_qs}
                                 << setup + line("01.03.2004", "2") + line("02.04.2004", "3") << 0
                                 << u"Read 2 lines: 1 days added, 1 replaced, 0 skipped.\n"_qs
                                 << QString()
                                 << QStringList{u"'2004-03-01'"_qs, u"'2004-04-02'"_qs};
    // 13 cannot be a month, so only day/month/year reads 13.03.2004. The import succeeds without
    // --dates, where 01.03 and 02.04 in the row before fit both orders.
    QTest::newRow("German dates found without asking")
        << QStringList{u"import"_qs, u"in.txt"_qs}
        << setup + line("01.03.2004", "2") + line("13.03.2004", "3") << 0
        << u"Read 2 lines: 1 days added, 1 replaced, 0 skipped.\n"_qs << QString()
        << QStringList{u"'2004-03-01'"_qs, u"'2004-03-13'"_qs};
    // Bytes that begin like a PDF are refused as a whole, with status 1 and the journal unchanged.
    QTest::newRow("a PDF") << QStringList{u"import"_qs, u"in.txt"_qs}
                           << QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\nstream\n\x01\x02\x03"
                                         "\nendstream\n%%EOF\n")
                           << 1 << QString() << u"'in.txt' is not a Cumulet exchange file.\n"_qs
                           << march1;
    // The value is also accepted after '=', and an unknown order is a usage error with status 2.
    QTest::newRow("unknown --dates")
        << QStringList{u"import"_qs, u"in.txt"_qs, u"--dates=dym"_qs} << setup << 2 << QString()
        << u"--dates must be system, dmy, mdy or ymd, not 'dym'.\n"_qs << march1;
    QTest::newRow("--dates without a value")
        << QStringList{u"import"_qs, u"in.txt"_qs, u"--dates"_qs} << setup << 2 << QString()
        << u"Missing value after '--dates'. Usage: cumulet-tool import FILE [--dates "
           "system|dmy|mdy|ymd]\n"_qs
        << march1;
    // The message names the option without its leading dashes.
    QTest::newRow("unknown option")
        << QStringList{u"import"_qs, u"--fast"_qs, u"in.txt"_qs} << setup << 2 << QString()
        << u"Unknown option 'fast'. Usage: cumulet-tool import FILE [--dates "
           "system|dmy|mdy|ymd]\n"_qs
        << march1;
    // Help goes to standard output with status 0, and nothing is imported.
    QTest::newRow("--help") << QStringList{u"import"_qs, u"--help"_qs} << setup << 0
                            << u"Usage: cumulet-tool import FILE [--dates system|dmy|mdy|ymd]\n"
                               "Merges an exchange file into the journal. The order of the "
                               "file's dates is found from the dates themselves; --dates gives "
                               "it. A line that cannot be read is skipped and named, and the "
                               "status is then 3.\n\nOptions:\n"
                               "  --dates <order>  The order of the file's dates: system, dmy, "
                               "mdy or ymd.\n"
                               "  --csv <FILE>     Merge the CSV file <FILE> instead (no other "
                               "option).\n"
                               "  -h, --help       Show this command's help and exit.\n\n"
                               "Arguments:\n"
                               "  FILE             The exchange file.\n"_qs
                            << QString() << march1;
}

// Unlike the other rows' runs, this one uses runTool directly with "en_US" and no ".UTF-8".
void ToolExchangeTest::importStatuses() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, fileBytes);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QStringList, days);
    JournalFolder folder;
    folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 1)"));
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("1"));
    writeBytes(folder.filePath(QStringLiteral("in.txt")), fileBytes);
    const ToolRun run = runTool(folder.path(), args, QStringLiteral("en_US"));
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
    // Keeps the first '|' field of each row, the quoted date such as "'2004-03-01'". Sorting makes
    // the check independent of row order.
    QStringList stored;
    for (const QString& row : folder.journalRows())
        stored << row.section(QLatin1Char('|'), 0, 0);
    stored.sort();
    QCOMPARE(stored, days);
}

// The export writes every day; a value longer than its column is written as the column
// allows and told on standard error, one line each up to 20, with status 3.
void ToolExchangeTest::exportTellsWhatItShortens_data() {
    // How many of the 28 days get the long note.
    QTest::addColumn<int>("longNotes");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    auto told = [](int day) {
        return u"line %1 (2004-03-%2): the note is 1,834 characters; the file keeps the first "
               "1,500.\n"_qs.arg(day + 1)
                   .arg(day, 2, 10, QLatin1Char('0'));
    };
    QTest::newRow("nothing longer") << 0 << 0 << QString();
    QTest::newRow("one note") << 1 << 3 << told(1);
    QString twenty;
    for (int day = 1; day <= 20; ++day)
        twenty += told(day);
    QTest::newRow("twenty notes") << 20 << 3 << twenty;
    // Past 20, the rest are only counted: 25 − 20 gives "… and 5 more".
    QTest::newRow("twenty-five notes") << 25 << 3 << twenty + u"\u2026 and 5 more\n"_qs;
}

void ToolExchangeTest::exportTellsWhatItShortens() {
    QFETCH(int, longNotes);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    JournalFolder folder;
    // "0123456789" repeated 184 times is 1,840 characters; left(1834) cuts it to the 1,834 the
    // message states.
    const QString longNote = u"0123456789"_qs.repeated(184).left(1834);
    // Every day from 1 to 28 March 2004; the first longNotes of them carry the long note.
    for (int day = 1; day <= 28; ++day)
        addDay(folder, QDate(2004, 3, day), QStringLiteral("1"), QStringLiteral("2.5"), {}, {},
               day <= longNotes ? longNote : QStringLiteral("short"));
    const QString file = folder.filePath(QStringLiteral("WeatherData.txt"));
    const ToolRun run = runUnder(folder.path(), {u"export"_qs, file}, QStringLiteral("en_US"));
    QCOMPARE(run.err, err);
    QCOMPARE(run.exitCode, exitCode);
    // Every day is in the file all the same, each on one line of the columns' length.
    const std::optional<QStringList> lines = ExchangeFile::loadLines(file);
    QVERIFY(lines);
    // 29 = the setup line plus 28 records. A shortened note drops no day.
    QCOMPARE(lines->size(), 29);
    // Each record keeps the fixed width, so a shortened note does not push the columns after it
    // out of place.
    for (const QString& line : lines->mid(1))
        QCOMPARE(ExchangeFile::columnsOf(line), qsizetype(ExchangeFile::RecordLineWidth));
}

// Every import, of an exchange file or of CSV, goes one way: a backup first, then the days and
// the unit in one transaction over both files, kept only when a day is stored. The journal
// holds 1 March 2004 and the unit 1 before each run.
void ToolExchangeTest::importIsWholeOrNothing_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<bool>("refuseUnit");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("daysAfter");
    QTest::addColumn<int>("unitAfter");

    // Unlike importStatuses' lambda, the type is not padded and no temperature follows.
    auto line = [](const char* date, const char* type) {
        return (QStringLiteral("WDATA ") + ExchangeFile::PadRight(QLatin1String(date), 20) +
                QLatin1String(type) + QStringLiteral("\r\n"))
            .toLatin1();
    };
    const QStringList exchange{u"import"_qs, u"in.txt"_qs};
    // On success, 1 March is replaced and 13 March is added, giving 2 days; the unit becomes the
    // file's 0.
    const QByteArray twoDays = "SETUP 0\r\n" + line("3/1/2004", "2") + line("3/13/2004", "3");
    QTest::newRow("exchange: days and unit")
        << exchange << twoDays << false << 0
        << u"Read 2 lines: 1 days added, 1 replaced, 0 skipped.\n"_qs << 2 << 0;
    // Before, the days stayed with the old unit, and the tool said "1 replaced".
    QTest::newRow("exchange: the unit refused after the days")
        << exchange << twoDays << true << 1 << u"Nothing was imported.\n"_qs << 1 << 1;
    // "x" is no type, so no day is stored. The unit therefore stays 1 despite "SETUP 0", and the
    // status is 3.
    QTest::newRow("exchange: every line skipped")
        << exchange << "SETUP 0\r\n" + line("3/9/2004", "x") << false << 3
        << u"Read 1 lines: 0 days added, 0 replaced, 1 skipped.\n"_qs << 1 << 1;
    // No record means no day is stored, so the unit stays 1 even though the status is 0.
    QTest::newRow("exchange: the setup line only")
        << exchange << QByteArray("SETUP 0\r\n") << false << 0
        << u"Read 0 lines: 0 days added, 0 replaced, 0 skipped.\n"_qs << 1 << 1;
    // Before, the CSV import made no backup.
    QTest::newRow("csv: days") << QStringList{u"import"_qs, u"--csv"_qs, u"in.txt"_qs}
                               << QByteArray("date,type,type_name,morning,day,evening,note\r\n"
                                             "2004-03-13,3,,1.5,,,Mild\r\n")
                               << false << 0
                               << u"Read 1 lines: 1 days added, 0 replaced, 0 skipped.\n"_qs << 2
                               << 1;
}

// Sets unit 1 and one day, optionally blocks any change to setup, and snapshots both database
// files. It then runs the import and checks the day count, the unit, leftover engine files and the
// one backup.
void ToolExchangeTest::importIsWholeOrNothing() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, fileBytes);
    QFETCH(bool, refuseUnit);
    QFETCH(int, exitCode);
    QFETCH(QString, told);
    QFETCH(int, daysAfter);
    QFETCH(int, unitAfter);
    JournalFolder folder;
    folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 1)"));
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("1"));
    // The trigger aborts every UPDATE of setup, so the unit write fails after the days have been
    // written in the same transaction. That must undo the days too.
    if (refuseUnit)
        folder.execSettings(QStringLiteral("CREATE TRIGGER refuse_unit BEFORE UPDATE ON setup "
                                           "BEGIN SELECT RAISE(ABORT, 'unit refused'); END"));
    writeBytes(folder.filePath(QStringLiteral("in.txt")), fileBytes);
    const QString journalFile = folder.filePath(QStringLiteral("cu.mdb"));
    const QString settingsFile = folder.filePath(QStringLiteral("setup.mdb"));
    // The :: prefix reaches the helper, which the QFETCH variable of the same name hides here.
    const QByteArray journalBefore = ::fileBytes(journalFile);
    const QByteArray settingsBefore = ::fileBytes(settingsFile);

    const ToolRun run = runTool(folder.path(), args, QStringLiteral("en_US"));
    QCOMPARE(run.exitCode, exitCode);
    // A report goes to standard output and a refusal to standard error, so both are searched.
    QVERIFY2((run.out + run.err).contains(told), qPrintable(run.out + run.err));
    QCOMPARE(folder.journalRows().size(), daysAfter);
    QCOMPARE(storedUnit(folder), QVariant(qlonglong{unitAfter}));
    // Only a failure as a whole must leave both files byte for byte as they were.
    if (exitCode == 1) {
        QCOMPARE(::fileBytes(journalFile), journalBefore);
        QCOMPARE(::fileBytes(settingsFile), settingsBefore);
    }
    // Nothing of the engine's own files stays beside the journal.
    QCOMPARE(QDir(folder.path()).entryList({u"*-journal"_qs, u"*-mj*"_qs}), QStringList());
    // Exactly one backup for every row, even when everything was skipped or refused, named after
    // the input file.
    const std::vector<BackupInfo> backups = BackupCatalogue::list(folder.path());
    QCOMPARE(backups.size(), std::size_t{1});
    QCOMPARE(backups.front().reason(), u"Before importing in.txt"_qs);
}

// A source no journal could be (/dev/zero, a pipe that never ends, a file of one endless line
// or of more than 10,000 years) is refused with the reason, status 1, and nothing stored:
// before, /dev/zero was read by the CSV import until memory ran out.
void ToolExchangeTest::importRefusesEndlessSources_data() {
    QTest::addColumn<bool>("csv");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("told");
    // 1,048,576 bytes is 1 MiB.
    const QString lineTooLong = u"is longer than 1,048,576 bytes"_qs;
    const QString twice = u"it is a pipe or a device, which an import cannot read twice"_qs;
    const QString tooLarge = u"is larger than 29,982,728,192 bytes"_qs;
    // Each source is tried with both imports. The CSV import is expected to reject /dev/zero and
    // the pipe as one overlong line, and the exchange import to reject them because it must read
    // the source twice.
    for (const bool csv : {false, true}) {
        const char* kind = csv ? "csv" : "exchange";
        QTest::addRow("%s: /dev/zero", kind)
            << csv << u"/dev/zero"_qs << (csv ? lineTooLong : twice);
        QTest::addRow("%s: a pipe fed from /dev/zero", kind)
            << csv << u"pipe"_qs << (csv ? lineTooLong : twice);
        // Zeros hold no line break, so the 2,097,152 bytes form one line, longer than 1,048,576.
        QTest::addRow("%s: one line of 2 MiB", kind) << csv << u"long-line"_qs << lineTooLong;
        QTest::addRow("%s: a file of 32 GB", kind) << csv << u"huge"_qs << tooLarge;
    }
}

void ToolExchangeTest::importRefusesEndlessSources() {
    QFETCH(bool, csv);
    QFETCH(QString, source);
    QFETCH(QString, told);
    JournalFolder folder;
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("1"));
    const QStringList before = folder.journalRows();
    // /dev/zero keeps its own path; the other sources get a path in the folder.
    QString path = source;
    QProcess feeder;
    if (source == u"pipe"_qs) {
        path = folder.filePath(u"pipe"_qs);
        // Mode 0600 is read and write for the owner only. The fifo exists before both the feeder
        // and the import open it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // The shell opens the pipe for writing once the import opens it for reading, and ends
        // when the import closes it.
        feeder.setWorkingDirectory(folder.path());
        // exec makes cat take over the shell's process, so killing feeder below stops cat itself.
        feeder.start(u"/bin/sh"_qs, {u"-c"_qs, u"exec cat /dev/zero > pipe"_qs});
    } else if (source != u"/dev/zero"_qs) {
        // Holes, not written bytes: zeros read back without taking the disk.
        path = folder.filePath(source + u".txt"_qs);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 32 << 30 is 34,359,738,368 bytes and 2 << 20 is 2,097,152 bytes.
        const qint64 size = source == u"huge"_qs ? qint64(32) << 30 : qint64(2) << 20;
        // resize extends the empty file without writing, which leaves a hole that reads back as
        // zeros.
        if (!file.resize(size))
            QSKIP("this file system cannot make a file with holes");
    }
    QStringList args{u"import"_qs, path};
    if (csv)
        args.insert(1, u"--csv"_qs);
    // No locale is passed, so the regional settings are runTool's own default.
    const ToolRun run = runTool(folder.path(), args);
    // Stops the cat if it is still writing once the import has returned; for the other rows no
    // feeder was started.
    feeder.kill();
    feeder.waitForFinished();
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(told), qPrintable(run.err));
    // The message names the path as given, such as the fifo's path in the folder.
    QVERIFY2(run.err.contains(path), qPrintable(run.err));
    QVERIFY2(run.err.endsWith(u" Nothing was imported.\n"_qs), qPrintable(run.err));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(folder.journalRows(), before);
}

// The file's decimal separator is found from its own temperatures, whatever the regional
// settings it is read under: before, a file of "12.5" read under de_DE skipped every line.
// The dates are ISO, which every order reads alike. The journal holds 1 March 2004.
void ToolExchangeTest::importFindsTheDecimalSeparator_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("temperatures");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QStringList>("rows");
    // "3" has no separator and fits either list.
    const QStringList point{u"12.5"_qs, u"-0.25"_qs, u"3"_qs};
    const QStringList comma{u"12,5"_qs, u"-0,25"_qs, u"3"_qs};
    // Row text: date, type, three temperatures and one further field. addDay gave only the type,
    // so the other fields are NULL.
    const QString march1 = u"'2004-03-01'|1|NULL|NULL|NULL|NULL"_qs;
    // Temperatures are stored as numbers, so "3" reads back as "3.0".
    const QStringList stored{march1, u"'2004-03-02'|2|12.5|-0.25|3.0|NULL"_qs};
    const QStringList unchanged{march1};
    // Every locale is paired with both separators, so the file's own separator must win over the
    // regional one.
    QTest::newRow("point file under de_DE") << u"de_DE"_qs << point << 0 << QString() << stored;
    QTest::newRow("point file under sv_SE") << u"sv_SE"_qs << point << 0 << QString() << stored;
    QTest::newRow("comma file under en_US") << u"en_US"_qs << comma << 0 << QString() << stored;
    QTest::newRow("comma file under C") << u"C"_qs << comma << 0 << QString() << stored;
    QTest::newRow("point file under en_US") << u"en_US"_qs << point << 0 << QString() << stored;
    QTest::newRow("comma file under de_DE") << u"de_DE"_qs << comma << 0 << QString() << stored;
    // Without any separator there is nothing to find, and whole degrees are stored as 12.0, -1.0
    // and 3.0.
    QTest::newRow("whole degrees under de_DE")
        << u"de_DE"_qs << QStringList{u"12"_qs, u"-1"_qs, u"3"_qs} << 0 << QString()
        << QStringList{march1, u"'2004-03-02'|2|12.0|-1.0|3.0|NULL"_qs};
    // Only here is the separator a guess: the file is refused and says why.
    QTest::newRow("both in one file")
        << u"en_US"_qs << QStringList{u"12.5"_qs, u"-0,25"_qs, u"3"_qs} << 1
        << u"The temperatures of 'in.txt' are written with more than one decimal separator, so "
           "that no one way of reading them is sure; nothing was imported:\n  line 2: '12.5'\n"
           "  line 2: '-0,25'\n"_qs
        << unchanged;
}

// Writes one fixed-width record for 2 March 2004 with the row's three temperatures after "SETUP
// 0", then imports it under the row's locale. An ISO date keeps the date order out of the result.
void ToolExchangeTest::importFindsTheDecimalSeparator() {
    QFETCH(QString, locale);
    QFETCH(QStringList, temperatures);
    QFETCH(int, exitCode);
    QFETCH(QString, told);
    QFETCH(QStringList, rows);
    JournalFolder folder;
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("1"));
    ExchangeFile::RecordTexts texts;
    texts.date = u"2004-03-02"_qs;
    texts.type = u"2"_qs;
    texts.temp1 = temperatures.at(0);
    texts.temp2 = temperatures.at(1);
    texts.temp3 = temperatures.at(2);
    QString line;
    // writeRecordLine fills line, which is then written as Latin-1 with its CRLF.
    ExchangeFile::writeRecordLine(line, texts);
    writeBytes(folder.filePath(u"in.txt"_qs), "SETUP 0\r\n" + line.toLatin1() + "\r\n");
    const ToolRun run = runUnder(folder.path(), {u"import"_qs, u"in.txt"_qs}, locale);
    QCOMPARE(run.err, told);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(folder.journalRows(), rows);
}

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(ToolExchangeTest)
#include "tst_tool_exchange.moc"
