// The climatological summary of a small hand-made journal, with every figure worked out by
// hand below; the CSV writer and reader; the journal's CSV form out and back in.
#include "climate/ClimateJournal.h"
#include "climate/ClimateSummary.h"
#include "climate/YearGlance.h"
#include "core/DayReader.h"
#include "core/Errors.h"
#include "core/ImportLimits.h"
#include "core/JournalFields.h"
#include "core/JournalStore.h"
#include "csv/Csv.h"
#include "csv/JournalCsv.h"
#include "tests/climate/HandMadeJournal.h"
#include "tests/support/TestSupport.h"

#include <QIODevice>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace cumulet;
using namespace cumulet::test;

namespace {

// Wraps a reading as a present optional, so the rows below read like those of handMadeJournal;
// `none` marks a missing one.
std::optional<double> t(double value) {
    return value;
}
// A missing reading stays empty in every summary figure and is never read as 0, as the March row
// in monthsOfAYear checks.
constexpr std::nullopt_t none = std::nullopt;

// Same as climateDay but always with an empty note, which is all the threshold rows need.
ClimateDay day(const char* iso, int type, std::optional<double> morning, std::optional<double> d,
               std::optional<double> evening) {
    return climateDay(iso, type, morning, d, evening);
}

// Each call builds a new journal, so a test that changes its copy, such as setting the unit,
// leaves the others unchanged.
ClimateJournal handMade() {
    return handMadeJournal();
}

// Presence must match before the value is read. QVERIFY2 returns from this helper on failure, so
// *actual is only dereferenced when both sides hold a value. The failing check still marks the
// calling test as failed. The tolerance is an absolute 1e-9, and the message prints 17 significant
// digits, so a small difference still shows.
void compareValue(const std::optional<double>& actual, std::optional<double> expected,
                  const char* what) {
    QVERIFY2(actual.has_value() == expected.has_value(), what);
    if (expected)
        QVERIFY2(std::abs(*actual - *expected) < 1e-9,
                 qPrintable(QStringLiteral("%1: %2 instead of %3")
                                .arg(QString::fromLatin1(what))
                                .arg(*actual, 0, 'g', 17)
                                .arg(*expected, 0, 'g', 17)));
}

// Gives an invalid QDate for text that is not an ISO date, which the tests use as the expected "no
// date".
QDate d(const char* iso) {
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// A pipe that gives a text a few bytes at a time, as a slow one does.
class TrickleSource : public QIODevice {
public:
    // piece is the largest number of bytes one readData call hands out. With 10 bytes and a piece
    // of 3, the calls give 3, 3, 3, 1 and then 0.
    TrickleSource(QByteArray bytes, qint64 piece)
        : m_bytes(std::move(bytes))
        , m_piece(piece) {}
    // Being sequential means the reader cannot ask for a size or seek. It has to take the bytes as
    // they come.
    bool isSequential() const override { return true; }
    int reads() const { return m_reads; }

protected:
    // The size is the smallest of what was asked, the piece, and what is left. Once m_next reaches
    // the end, it is 0 and nothing more is copied.
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 size = std::min({maxSize, m_piece, qint64(m_bytes.size() - m_next)});
        std::copy_n(m_bytes.constData() + m_next, size, data);
        m_next += size;
        // Counts every call, including ones that return nothing. journalCsvReadInPieces uses the
        // count to show that the pieces really were small.
        ++m_reads;
        return size;
    }
    // Writing always fails; both sources are only opened for reading.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_piece;
    // Index in m_bytes of the next byte to hand out.
    qsizetype m_next = 0;
    int m_reads = 0;
};

// A pipe that never ends: the head once, then the body again and again.
class EndlessSource : public QIODevice {
public:
    // The head is served once from m_bytes, and then m_bytes is swapped for the body each time it
    // runs out.
    EndlessSource(QByteArray head, QByteArray body)
        : m_bytes(std::move(head))
        , m_body(std::move(body)) {}
    bool isSequential() const override { return true; }

protected:
    // Fills every byte asked for and never reports an end or an error, so only the import's limits
    // can stop the reading. With an empty head, the first byte already comes from the body.
    qint64 readData(char* data, qint64 maxSize) override {
        for (qint64 i = 0; i < maxSize; ++i) {
            if (m_next == m_bytes.size()) {
                m_bytes = m_body;
                m_next = 0;
            }
            data[i] = m_bytes[m_next++];
        }
        // Always the full request: the reader never sees a short read that could mean the end.
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // The buffer being handed out: first the head, then a fresh copy of the body each round.
    QByteArray m_bytes;
    QByteArray m_body;
    qsizetype m_next = 0;
};

} // namespace

// QtTest runs the private slots in the order declared. Each slot with a _data partner runs once
// per row of that table.
class ClimateTest : public QObject {
    Q_OBJECT
private slots:
    // Year rows of the hand-made journal, with every figure checked against hand arithmetic.
    void allYears();
    void monthsOfAYear();
    void thresholdsByUnit_data();
    void thresholdsByUnit();
    // The same summary computed from records stored in the journal database, in both units.
    void summaryOfTheDaysReadFromTheDatabase();
    void csvAndDisplayCells();
    void glance();

    // Tokeniser cases: line endings, quoting, recovery after malformed quoting.
    void csvReader_data();
    void csvReader();
    void csvRoundTrip();

    // Export and import of the journal CSV, its report, and the limits on oversized or endless
    // sources.
    void journalCsvRoundTrip();
    void journalCsvImportReport();
    void journalCsvTemperatureForms_data();
    void journalCsvTemperatureForms();
    void journalCsvListedDaysOnly();
    void journalCsvReadInPieces_data();
    void journalCsvReadInPieces();
    void journalCsvEndlessSource_data();
    void journalCsvEndlessSource();
};

void ClimateTest::allYears() {
    // One row per year that has records, in year order: 2023, then 2024.
    const QList<SummaryRow> rows = ClimateSummary::allYears(handMade());
    QCOMPARE(rows.size(), 2);
    // The normal of a year row is the mean of all 13 day temperatures: (71 + 56.9) / 13.
    const double normal = (71 + 56.9) / 13;

    const SummaryRow& y23 = rows[0];
    QCOMPARE(y23.period(), QStringLiteral("2023"));
    QCOMPARE(y23.days, 11);
    // Mornings -5, -1, 0, -0.5, 10, 18, -1.5, -3 and -5 sum to 12. The evenings sum to 32 in the
    // same way.
    compareValue(y23.meanMorning, 12.0 / 9, "2023 mean morning"); // 9 mornings
    compareValue(y23.meanDay, 7.1, "2023 mean day");              // 71 over 10 days
    compareValue(y23.meanEvening, 32.0 / 9, "2023 mean evening");
    compareValue(y23.highest.value, 25, "2023 highest");
    QCOMPARE(y23.highest.date, d("2023-05-20")); // not 15 July: the first on the tie
    compareValue(y23.lowest.value, -5, "2023 lowest");
    QCOMPARE(y23.lowest.date, d("2023-01-30"));      // not 1 December
    // The day's lowest must be strictly below 0. 30 and 31 January, 2 April, 20 October, 5
    // November and 1 December qualify. 2 February has only a day reading of 4.
    QCOMPARE(y23.frostDays, std::optional<int>(6));  // 1 February's lowest is 0: no frost
    // An ice day needs the highest below 0: -2 on 30 January and -1 on 1 December.
    QCOMPARE(y23.iceDays, std::optional<int>(2));    // 30 January and 1 December
    QCOMPARE(y23.summerDays, std::optional<int>(2)); // 25 reached twice
    // The last frost of the first half-year and the first frost of the second.
    QCOMPARE(y23.lastFrost, d("2023-04-02"));
    QCOMPARE(y23.firstFrost, d("2023-10-20"));
    compareValue(y23.departure, 7.1 - normal, "2023 departure");
    // Counts are indexed by type number: 8 for the four snow days, and 0 for type 3, which has no
    // 2023 record.
    QCOMPARE(y23.typeCounts[8], 4);
    QCOMPARE(y23.typeCounts[1], 3);
    QCOMPARE(y23.typeCounts[5], 1);
    QCOMPARE(y23.typeCounts[2], 1);
    QCOMPARE(y23.typeCounts[7], 2);
    QCOMPARE(y23.typeCounts[3], 0);
    QCOMPARE(y23.longestRun.type, 8);
    QCOMPARE(y23.longestRun.days, 3); // across the end of January
    QCOMPARE(y23.longestRun.start, d("2023-01-30"));

    const SummaryRow& y24 = rows[1];
    QCOMPARE(y24.days, 3);
    compareValue(y24.meanDay, 56.9 / 3, "2024 mean day");
    // frostDays is empty only when a period has no temperature at all. 2024 has temperatures, so
    // it gets 0.
    QCOMPARE(y24.frostDays, std::optional<int>(0)); // a count, not empty: there were temperatures
    QCOMPARE(y24.iceDays, std::optional<int>(0));
    QCOMPARE(y24.summerDays, std::optional<int>(1)); // 26, not 24.9
    QVERIFY(!y24.lastFrost.isValid());
    QVERIFY(!y24.firstFrost.isValid());
    QCOMPARE(y24.highest.date, d("2024-07-02"));
    QCOMPARE(y24.longestRun.type, 1);
    QCOMPARE(y24.longestRun.days, 2);
    QCOMPARE(y24.longestRun.start, d("2024-07-01"));
    compareValue(y24.departure, 56.9 / 3 - normal, "2024 departure");
}

void ClimateTest::monthsOfAYear() {
    const QList<SummaryRow> rows = ClimateSummary::year(handMade(), 2023);
    // Twelve month rows and a total row for the year at index 12.
    QCOMPARE(rows.size(), 13);
    const SummaryRow& jan = rows[0];
    QCOMPARE(jan.period(), QStringLiteral("2023-01"));
    QCOMPARE(jan.days, 2);
    compareValue(jan.meanDay, 0.5, "January mean day");
    // January's normal: the day temperatures of every January, -2, 3 and 6.
    compareValue(jan.departure, 0.5 - 7.0 / 3, "January departure");
    QCOMPARE(jan.frostDays, std::optional<int>(2));
    // A month row has no half-year frost dates.
    QVERIFY(!jan.lastFrost.isValid());
    QVERIFY(!jan.firstFrost.isValid());
    // The run across the month's end counts in each month for its own days.
    QCOMPARE(jan.longestRun.days, 2);
    QCOMPARE(jan.longestRun.start, d("2023-01-30"));
    const SummaryRow& feb = rows[1];
    // Each type has a one-day run in February. The earlier run wins the tie.
    QCOMPARE(feb.longestRun.type, 8); // Snow on 1 Feb ties with Sunny on 2 Feb: the first wins
    QCOMPARE(feb.longestRun.days, 1);
    QCOMPARE(feb.longestRun.start, d("2023-02-01"));
    QCOMPARE(feb.frostDays, std::optional<int>(0));

    // March: a record but no temperature: every temperature figure is empty, never 0.
    const SummaryRow& mar = rows[2];
    QCOMPARE(mar.days, 1);
    QVERIFY(!mar.meanMorning && !mar.meanDay && !mar.meanEvening);
    QVERIFY(!mar.highest.value && !mar.lowest.value);
    QVERIFY(!mar.frostDays && !mar.iceDays && !mar.summerDays);
    QVERIFY(!mar.departure);
    QCOMPARE(mar.typeCounts[5], 1);
    const QStringList marCells = ClimateSummary::csvCells(mar);
    // Cells 2 to 14 are the temperature, frost and departure columns. For March they are all empty
    // strings, not zeros.
    QCOMPARE(marCells.mid(2, 13), QStringList(13, QString()));

    // July: the normal is (25 + 24.9 + 26) / 3.
    compareValue(rows[6].departure, 25 - 75.9 / 3, "July departure");
    // June: no record at all.
    QCOMPARE(rows[5].days, 0);
    QVERIFY(!rows[5].meanDay && !rows[5].frostDays);
    // Type 0 marks that no run exists.
    QCOMPARE(rows[5].longestRun.type, 0);

    const SummaryRow& total = rows[12];
    QCOMPARE(total.period(), QStringLiteral("total"));
    QCOMPARE(total.days, 11);
    QCOMPARE(total.lastFrost, d("2023-04-02"));
    QCOMPARE(total.firstFrost, d("2023-10-20"));
    QCOMPARE(total.longestRun.days, 3);
    // The total row of a year uses the all-years normal, like the year row in allYears.
    compareValue(total.departure, 7.1 - (71 + 56.9) / 13, "total departure");
}

void ClimateTest::thresholdsByUnit_data() {
    // Each row runs thresholdsByUnit once, with the five days read in the given unit.
    QTest::addColumn<bool>("fahrenheit");
    QTest::addColumn<int>("frost");
    QTest::addColumn<int>("ice");
    QTest::addColumn<int>("summer");
    QTest::addColumn<QDate>("lastFrost");
    QTest::addColumn<QDate>("firstFrost");
    // 30 and 20 are below 32 °F; 31.9 too (first autumn frost, 1 August); 31 is an ice day's
    // highest; 77 and 80 reach 77 °F, 76.9 does not. Read as °C nothing freezes and every
    // highest from 31 up is a summer day.
    QTest::newRow("Fahrenheit") << true << 3 << 1 << 2 << d("2020-01-11") << d("2020-08-01");
    // In Celsius, every highest (35, 31, 77, 76.9, 80) reaches 25, which gives 5 summer days. No
    // lowest is below 0, so there are no frost dates.
    QTest::newRow("Celsius") << false << 0 << 0 << 5 << QDate() << QDate();
}

void ClimateTest::thresholdsByUnit() {
    QFETCH(bool, fahrenheit);
    ClimateJournal journal;
    journal.fahrenheit = fahrenheit;
    journal.days = {
        day("2020-01-10", 1, t(30), t(35), t(33)), day("2020-01-11", 1, t(20), t(31), t(25)),
        day("2020-07-01", 1, t(60), t(77), t(70)), day("2020-07-02", 1, t(60), t(76.9), t(70)),
        day("2020-08-01", 1, t(31.9), t(80), t(60))};
    // value(0) gives a default row if the summary were empty, so a wrong count fails on the
    // figures rather than crashing.
    const SummaryRow row = ClimateSummary::allYears(journal).value(0);
    // value_or(-1) makes an empty count show up as -1 against the expected number.
    QTEST(row.frostDays.value_or(-1), "frost");
    QTEST(row.iceDays.value_or(-1), "ice");
    QTEST(row.summerDays.value_or(-1), "summer");
    QTEST(row.lastFrost, "lastFrost");
    QTEST(row.firstFrost, "firstFrost");
}

void ClimateTest::summaryOfTheDaysReadFromTheDatabase() {
    const JournalFolder folder;
    const ClimateJournal journal = handMade();
    const auto text = [](const std::optional<double>& value) {
        // 17 significant digits, so each stored text parses back to the very same double, and the
        // CSV lines can be compared as text.
        return value ? QString::number(*value, 'g', 17) : QString();
    };
    for (const ClimateDay& each : journal.days)
        addDay(folder, each.date, QString::number(each.type), text(each.morning), text(each.day),
               text(each.evening), each.noteLine);
    // A later record of a day counts for nothing, nor does one without a readable date.
    folder.execJournal(QStringLiteral("INSERT INTO CU (Datum, Typ, Temp1, Temp2, Temp3) VALUES "
                                      "('2023-05-20 18:00:00', 3, 40, 40, 40)"));
    // A date that cannot be read: the row must be left out rather than counted in some year.
    folder.execJournal(
        QStringLiteral("INSERT INTO CU (Datum, Typ, Temp2) VALUES ('someday', 3, 99)"));
    // Renders rows as joined CSV cells, so a whole summary compares as one list of strings, with
    // full precision.
    const auto lines = [](const QList<SummaryRow>& rows) {
        QStringList made;
        for (const SummaryRow& row : rows)
            made << ClimateSummary::csvCells(row).join(u'|');
        return made;
    };
    JournalStore store(folder.location());
    for (const bool fahrenheit : {false, true}) {
        // The in-memory journal in the same unit as the reader, giving the reference summary.
        ClimateJournal inUnit = journal;
        inUnit.fahrenheit = fahrenheit;
        {
            // Each summary gets its own DayReader over the stored journal.
            DayReader days(store.journal(), {{}, {}, true, false});
            const QStringList read = lines(ClimateSummary::allYears(days, fahrenheit));
            QCOMPARE(read.size(), 2);
            // The database path must match the in-memory path cell for cell.
            QCOMPARE(read, lines(ClimateSummary::allYears(inUnit)));
        }
        DayReader days(store.journal(), {{}, {}, true, false});
        const QStringList read = lines(ClimateSummary::year(days, fahrenheit, 2023));
        QCOMPARE(read.size(), 13);
        QCOMPARE(read, lines(ClimateSummary::year(inUnit, 2023)));
    }
}

void ClimateTest::csvAndDisplayCells() {
    const QList<SummaryRow> rows = ClimateSummary::allYears(handMade());
    const QStringList csv = ClimateSummary::csvCells(rows[0]);
    // One cell per column heading: 15 fixed columns, 12 type counts and 3 run columns.
    QCOMPARE(csv.size(), ClimateSummary::columns().size());
    // Full precision, a point, ISO dates.
    QCOMPARE(csv[2], QStringLiteral("1.3333333333333333"));
    QCOMPARE(csv[3], QStringLiteral("7.1"));
    QCOMPARE(csv[6], QStringLiteral("2023-05-20"));
    QCOMPARE(csv[12], QStringLiteral("2023-04-02"));
    QCOMPARE(csv.mid(csv.size() - 3), (QStringList{QStringLiteral("Snow"), QStringLiteral("3"),
                                                   QStringLiteral("2023-01-30")}));
    QCOMPARE(ClimateSummary::csvCells(rows[1])[12], QString()); // no frost in 2024

    // Shown: one decimal in the system's format, dates as DateText.
    const RegionalSettings german = settingsFor(QStringLiteral("de_DE"));
    const QStringList shown = ClimateSummary::displayCells(rows[0], german);
    QCOMPARE(shown[2], QStringLiteral("1,3"));
    // The mean evening, 32/9 = 3.555..., shown rounded to one decimal with the German comma.
    QCOMPARE(shown[4], QStringLiteral("3,6"));
    QCOMPARE(shown[5], QStringLiteral("25"));
    QCOMPARE(shown[6], german.DateText(d("2023-05-20")));
    QCOMPARE(shown[14], QStringLiteral("-2,7")); // 7.1 - 9.838...
    // cellDate gives the date behind a date column (6 is highest_date) and an invalid date for any
    // other column, such as the highest value in 5.
    QCOMPARE(ClimateSummary::cellDate(rows[0], 6), d("2023-05-20"));
    QCOMPARE(ClimateSummary::cellDate(rows[0], 5), QDate());

    // toCsv writes the heading line first, with CR LF endings. The type columns follow the type
    // numbers 1 to 12, so Snow is type 8.
    const QString text = ClimateSummary::toCsv(rows);
    QVERIFY(text.startsWith(
        QStringLiteral("period,days,mean_morning,mean_day,mean_evening,highest,highest_date,"
                       "lowest,lowest_date,frost_days,ice_days,summer_days,last_frost,"
                       "first_frost,departure,Sunny,Clear,Mostly sunny,Partly cloudy,Cloudy,"
                       "Showers,Rain,Snow,Thunder,Windy,Fog,Defense fog,longest_run_type,"
                       "longest_run_days,longest_run_start\r\n")));
}

void ClimateTest::glance() {
    const ClimateJournal journal = handMade();
    const YearGlance glance = YearGlance::build(journal, 2023);
    // cell takes a month and a day. Days that do not exist in that month come back with an invalid
    // date.
    QVERIFY(!glance.cell(2, 29).date.isValid()); // 2023 is no leap year
    QVERIFY(!glance.cell(4, 31).date.isValid());
    QCOMPARE(glance.cell(2, 28).date, d("2023-02-28"));
    // A real date without a record has a null day pointer.
    QVERIFY(glance.cell(2, 28).day == nullptr);
    QVERIFY(glance.cell(1, 31).day != nullptr);
    QCOMPARE(glance.cell(1, 31).day->type, 8);
    QVERIFY(YearGlance::build(journal, 2024).cell(2, 29).date.isValid());

    // White at freezing, blue below, red above, clamped beyond the span.
    QCOMPARE(YearGlance::temperatureColour(0, false), 0xffffffu);
    QCOMPARE(YearGlance::temperatureColour(32, true), 0xffffffu);
    QCOMPARE(YearGlance::temperatureColour(-30, false), 0x2166acu);
    QCOMPARE(YearGlance::temperatureColour(-45, false), 0x2166acu);
    // 86 °F is 30 °C, the warm end of the span.
    QCOMPARE(YearGlance::temperatureColour(86, true), 0xb2182bu);
    const std::uint32_t cool = YearGlance::temperatureColour(-10, false);
    // The colour is 0xRRGGBB: the low byte is blue and the top byte is red.
    QVERIFY((cool & 0xff) > ((cool >> 16) & 0xff)); // more blue than red
}

void ClimateTest::csvReader_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("records");
    QTest::addColumn<QStringList>("errors");
    // The line of each record, as reader.line() reports it right after next returns it.
    QTest::addColumn<QList<int>>("lines");
    using L = QList<QStringList>;
    const QString e;
    QTest::newRow("plain CRLF") << QStringLiteral("a,b\r\nc,d\r\n")
                                << L{{QStringLiteral("a"), QStringLiteral("b")},
                                     {QStringLiteral("c"), QStringLiteral("d")}}
                                << QStringList{e, e} << QList<int>{1, 2};
    // A lone LF and a lone CR each end a record, and the last record needs no line ending.
    QTest::newRow("LF, CR and no end")
        << QStringLiteral("a\nb\rc")
        << L{{QStringLiteral("a")}, {QStringLiteral("b")}, {QStringLiteral("c")}}
        << QStringList{e, e, e} << QList<int>{1, 2, 3};
    QTest::newRow("quoted comma and quote")
        << QStringLiteral("\"x, y\",\"say \"\"hi\"\"\"\r\n")
        << L{{QStringLiteral("x, y"), QStringLiteral("say \"hi\"")}} << QStringList{e}
        << QList<int>{1};
    QTest::newRow("line breaks inside quotes")
        << QStringLiteral("\"one\r\ntwo\nthree\",z\r\nnext\r\n")
        << L{{QStringLiteral("one\r\ntwo\nthree"), QStringLiteral("z")}, {QStringLiteral("next")}}
        << QStringList{e, e} << QList<int>{1, 4};
    QTest::newRow("empty fields") << QStringLiteral(",,\r\n\"\",x,\r\n")
                                  << L{{e, e, e}, {e, QStringLiteral("x"), e}} << QStringList{e, e}
                                  << QList<int>{1, 2};
    // The leading byte-order mark is dropped from the first field.
    QTest::newRow("non-ASCII and BOM")
        << QStringLiteral("\uFEFFdate,n\u00f6te\r\n2024-01-01,\u00c5ngstr\u00f6m \u2603\r\n")
        << L{{QStringLiteral("date"), QStringLiteral("n\u00f6te")},
             {QStringLiteral("2024-01-01"), QStringLiteral("\u00c5ngstr\u00f6m \u2603")}}
        << QStringList{e, e} << QList<int>{1, 2};
    // A malformed record is still returned, with the fields as read, and an error message. The
    // next record reads cleanly.
    QTest::newRow("quote inside unquoted, then sound")
        << QStringLiteral("ab\"c,d\r\ne,f\r\n")
        << L{{QStringLiteral("ab\"c"), QStringLiteral("d")},
             {QStringLiteral("e"), QStringLiteral("f")}}
        << QStringList{QStringLiteral("a quote inside an unquoted field"), e} << QList<int>{1, 2};
    QTest::newRow("text after closing quote")
        << QStringLiteral("\"a\"b,c\r\nd\r\n")
        << L{{QStringLiteral("ab"), QStringLiteral("c")}, {QStringLiteral("d")}}
        << QStringList{QStringLiteral("text follows a closing quote"), e} << QList<int>{1, 2};
    // The open quote runs to the end of the text. The record ends there, and the line break stays
    // inside the field.
    QTest::newRow("unclosed quote")
        << QStringLiteral("x,\"open\r\nrest")
        << L{{QStringLiteral("x"), QStringLiteral("open\r\nrest")}}
        << QStringList{QStringLiteral("a quoted field is not closed")} << QList<int>{1};
}

void ClimateTest::csvReader() {
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, records);
    QFETCH(QStringList, errors);
    QFETCH(QList<int>, lines);
    csv::Reader reader(text);
    QStringList fields;
    QString error;
    QList<QStringList> read;
    QStringList readErrors;
    QList<int> readLines;
    // next returns false once the text is used up. error is empty for a cleanly parsed record.
    while (reader.next(fields, error)) {
        read << fields;
        readErrors << error;
        readLines << reader.line();
    }
    QCOMPARE(read, records);
    QCOMPARE(readErrors, errors);
    QCOMPARE(readLines, lines);
}

void ClimateTest::csvRoundTrip() {
    // Fields that need quoting, blanks at the edges that must survive, characters outside the BMP,
    // and a record of one empty field.
    const QList<QStringList> records = {
        {QStringLiteral("plain"), QString(), QStringLiteral("with, comma")},
        {QStringLiteral("\"quoted\""), QStringLiteral("line\nbreak"), QStringLiteral("cr\r\nlf")},
        {QStringLiteral(" leading blank"), QStringLiteral("trailing blank "),
         QStringLiteral("\u00e5\u00e4\u00f6 \u65e5\u672c \U0001F326")},
        {QString()},
    };
    QString text;
    for (const QStringList& record : records)
        text += csv::record(record);
    // Fields with a comma or a quote are quoted, and inner quotes are doubled.
    QCOMPARE(csv::record({QStringLiteral("a,b"), QStringLiteral("c\"d")}),
             QStringLiteral("\"a,b\",\"c\"\"d\"\r\n"));
    csv::Reader reader(text);
    QStringList fields;
    QString error;
    for (const QStringList& expected : records) {
        QVERIFY(reader.next(fields, error));
        QCOMPARE(error, QString());
        QCOMPARE(fields, expected);
    }
    // After the last record the reader reports nothing more.
    QVERIFY(!reader.next(fields, error));
    // Numbers: a point and every digit needed, never rounded to the display's decimal.
    QCOMPARE(csv::number(0.1 + 0.2), QStringLiteral("0.30000000000000004"));
    QCOMPARE(csv::number(-3), QStringLiteral("-3"));
    QCOMPARE(csv::number(12.5), QStringLiteral("12.5"));
}

void ClimateTest::journalCsvRoundTrip() {
    // Regional settings with a comma: the file still has a point.
    ScopedRegionalSettings german(QStringLiteral("de_DE"));
    const QString note = QStringLiteral("Frost, \"hard\"\nsecond line\r\n\u00c5re \u2744");
    QString exported;
    {
        JournalFolder folder;
        addDay(folder, QDate(2024, 1, 2), QStringLiteral("8"), QStringLiteral("-3.25"),
               QStringLiteral("-1"), QString(), note);
        addDay(folder, QDate(2023, 12, 31), QStringLiteral("0"), QString(),
               QStringLiteral("0.30000000000000004"), QStringLiteral("2"), QString());
        JournalStore store(folder.location());
        store.journal().Open();
        exported = JournalCsv::write(store.journal());
    }
    // Days come out in date order, though 31 December was added second. Type 0 has an empty
    // type_name, and an empty reading gives an empty field.
    QCOMPARE(exported, QStringLiteral("date,type,type_name,morning,day,evening,note\r\n"
                                      "2023-12-31,0,,,0.30000000000000004,2,\r\n"
                                      "2024-01-02,8,Snow,-3.25,-1,,\"") +
                           QString(note).replace(u'"', QStringLiteral("\"\"")) +
                           QStringLiteral("\"\r\n"));

    JournalFolder target;
    JournalStore store(target.location());
    store.journal().Open();
    // Imports into an empty journal, so both days are added and none replaced.
    const JournalCsv::Report report = JournalCsv::read(exported, store);
    QCOMPARE(report.summary(),
             QStringLiteral("Read 2 lines: 2 days added, 0 replaced, 0 skipped."));
    // Read back from the file the import wrote, the journal gives the same CSV again.
    QCOMPARE(target.journalRows().size(), 2);
    JournalStore reopened(target.location());
    reopened.journal().Open();
    // Rewriting from the imported file must give the exported text byte for byte.
    QCOMPARE(JournalCsv::write(reopened.journal()), exported);
}

void ClimateTest::journalCsvTemperatureForms_data() {
    QTest::addColumn<QString>("text");
    for (const char* text : {"12.5",
                             "-0.1",
                             "0",
                             "-0",
                             "0.5",
                             "-12.25",
                             "123456789012345",
                             "0.123456789012345",
                             "1234567890123456",
                             "0.30000000000000004",
                             "1e3",
                             "-1.5E-2",
                             "007.5",
                             "00",
                             "1.",
                             ".5",
                             "-.5",
                             "+2.5",
                             " 3.5 ",
                             "2x",
                             "-",
                             ".",
                             "1.2.3",
                             "1,5",
                             "inf",
                             "nan"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void ClimateTest::journalCsvTemperatureForms() {
    // Every form is read as QString::toDouble reads it, exactly, or refused as it refuses.
    QFETCH(QString, text);
    JournalFolder folder;
    JournalStore store(folder.location());
    // The value is quoted in the morning field, so " 3.5 " keeps its blanks and "1,5" stays one
    // field.
    const JournalCsv::Report report =
        JournalCsv::read(QStringLiteral("date,type,type_name,morning,day,evening,note\r\n"
                                        "2024-03-01,1,,\"%1\",,,x\r\n")
                             .arg(text),
                         store);
    bool ok = false;
    const double expected = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(expected)) {
        QCOMPARE(report.skipped, 1);
        return;
    }
    QCOMPARE(report.added, 1);
    JournalStore reopened(folder.location());
    reopened.journal().Open();
    // Read back from a newly opened store, so the value is the one on disk, not one still held in
    // memory.
    const double stored =
        reopened.journal().FieldByName(JournalField::Temp1).AsVariant().toDouble();
    // Exactly, not within QCOMPARE's tolerance for doubles.
    QVERIFY2(stored == expected, qPrintable(QString::number(stored, 'g', 17)));
}

void ClimateTest::journalCsvImportReport() {
    JournalFolder folder;
    addDay(folder, QDate(2024, 3, 1), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("6"),
           QStringLiteral("7"), QStringLiteral("old"));
    JournalStore store(folder.location());
    store.journal().Open();
    const QString text =
        QStringLiteral("date,type,type_name,morning,day,evening,note\r\n"
                       "2024-03-01,2,Clear,,8.5,,replaced\r\n" // line 2: the day exists
                       "2024-03-02,4,Partly cloudy,1,2,3,\"new,\n day\"\r\n" // lines 3-4
                       "03/02/2024,1,Sunny,1,2,3,x\r\n"                      // line 5: not ISO
                       "2024-03-03,13,,1,2,3,x\r\n"                          // line 6: no such type
                       "2024-03-04,1,,1,2,3\r\n"                             // line 7: six fields
                       "2024-03-05,1,,1,2x,3,x\r\n"                          // line 8: not a number
                       "2024-03-05,1,,1,\"2\"x,3,x\r\n" // line 9: broken quoting
                       "2024-03-02,5,,,,,again\r\n");   // line 10: the same day again
    const JournalCsv::Report report = JournalCsv::read(text, store);
    QCOMPARE(report.summary(),
             QStringLiteral("Read 8 lines: 1 days added, 2 replaced, 5 skipped."));
    QCOMPARE(report.problems.size(), 5);
    QVERIFY(report.problems[0].startsWith(QStringLiteral("Line 5: ")));
    QVERIFY(report.problems[1].startsWith(QStringLiteral("Line 6: ")));
    QVERIFY(report.problems[2].startsWith(QStringLiteral("Line 7: ")));
    QVERIFY(report.problems[3].contains(QStringLiteral("\"2x\"")));
    QVERIFY(report.problems[4].startsWith(QStringLiteral("Line 9: ")));
    // One record per day: the later line of 2 March replaced the earlier one.
    QCOMPARE(folder.journalRows().size(), 2);
    JournalStore reopened(folder.location());
    reopened.journal().Open();
    QCOMPARE(JournalCsv::write(reopened.journal()),
             QStringLiteral("date,type,type_name,morning,day,evening,note\r\n"
                            "2024-03-01,2,Clear,,8.5,,replaced\r\n"
                            "2024-03-02,5,Cloudy,,,,again\r\n"));

    // A file without the header is refused whole.
    const JournalCsv::Report refused =
        JournalCsv::read(QStringLiteral("2024-03-09,1,,1,2,3,x\r\n"), store);
    QVERIFY(refused.refused);
    QCOMPARE(refused.added + refused.replaced, 0);
    QCOMPARE(folder.journalRows().size(), 2);
}

void ClimateTest::journalCsvListedDaysOnly() {
    JournalFolder folder;
    // Day i is 1 to 5 May with type 5-i and a day reading of i, so type order runs opposite to
    // date order.
    for (int i = 0; i < 5; ++i)
        addDay(folder, QDate(2024, 5, 1 + i), QString::number(5 - i), QString(),
               QString::number(i));
    JournalStore store(folder.location());
    store.journal().Open();
    // As the List view can leave it: sorted by type and filtered to 2 to 4 May. The file
    // holds the listed days, in date order.
    store.journal().setSort(QStringLiteral("Typ ASC, Datum ASC"));
    // Keeps only records from 2 to 4 May.
    store.journal().OnFilterRecord = [](Table& table) {
        const QDate day = Field::dayOf(table.FieldByName(JournalField::Datum).AsVariant());
        return day >= QDate(2024, 5, 2) && day <= QDate(2024, 5, 4);
    };
    store.journal().setFiltered(true);
    // The text ends with CR LF, so the split leaves an empty last element, as the expected list
    // shows.
    const QStringList lines = JournalCsv::write(store.journal()).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.mid(1), (QStringList{QStringLiteral("2024-05-02,4,Partly cloudy,,1,,"),
                                        QStringLiteral("2024-05-03,3,Mostly sunny,,2,,"),
                                        QStringLiteral("2024-05-04,2,Clear,,3,,"), QString()}));
}

// A file read in pieces gives what it gives read whole, wherever a piece ends: in a CR LF, in
// a doubled quote, in a quoted line break, inside a character of several bytes or in the
// byte-order mark.
void ClimateTest::journalCsvReadInPieces_data() {
    QTest::addColumn<qint64>("piece");
    // A piece of 1 splits every multi-byte character: in UTF-8, ä takes 2 bytes, the snowflake and
    // the byte-order mark 3, and the emoji 4.
    for (const qint64 piece : {1, 2, 3, 5, 64})
        QTest::addRow("%lld bytes at a time", static_cast<long long>(piece)) << piece;
}

void ClimateTest::journalCsvReadInPieces() {
    QFETCH(qint64, piece);
    const QByteArray bytes =
        QStringLiteral("\uFEFFdate,type,type_name,morning,day,evening,note\r\n"
                       "2024-01-01,1,,1.5,,,plain\r\n"
                       "2024-01-02,2,,,-2.25,,\"say \"\"hi\"\", \"\"you\"\"\"\r\n"
                       "2024-01-03,3,,,,,\"one\r\ntwo\rthree\nfour\"\n"
                       "2024-01-04,8,,,,,K\u00e4lte \u2744 \U0001F600\r"
                       "2024-01-05,1,,7,,,\"\"\r\n"
                       "2024-01-06,x,,,,,skipped\r\n"
                       "2024-01-07,1,,,,,\"last\"")
            .toUtf8();
    QStringList whole;
    QString wholeSummary;
    QStringList wholeProblems;
    {
        JournalFolder folder;
        JournalStore store(folder.location());
        const JournalCsv::Report report = JournalCsv::read(QString::fromUtf8(bytes), store);
        wholeSummary = report.summary();
        wholeProblems = report.problems;
        whole = folder.journalRows();
    }
    QCOMPARE(wholeSummary, QStringLiteral("Read 7 lines: 6 days added, 0 replaced, 1 skipped."));
    QCOMPARE(wholeProblems.size(), 1);
    QVERIFY(wholeProblems[0].startsWith(QStringLiteral("Line 10: ")));

    JournalFolder folder;
    JournalStore store(folder.location());
    TrickleSource source(bytes, piece);
    // Unbuffered, so QIODevice does not collect the small pieces into bigger reads before the
    // import sees them.
    QVERIFY(source.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    const std::optional<JournalCsv::Report> report =
        JournalCsv::importFrom(source, QStringLiteral("pipe"), store);
    QVERIFY(report);
    // The pieces were as small as given: every place of the text ended one.
    QVERIFY2(source.reads() >= bytes.size() / piece, qPrintable(QString::number(source.reads())));
    QCOMPARE(report->summary(), wholeSummary);
    QCOMPARE(report->problems, wholeProblems);
    QCOMPARE(folder.journalRows(), whole);
}

// A source that never ends is refused once it passes a limit (lowered here), with nothing
// stored; before, the import read until memory ran out.
void ClimateTest::journalCsvEndlessSource_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("told");
    const QByteArray header = "date,type,type_name,morning,day,evening,note\r\n";
    // Each body line is 23 bytes, so 1,000 lines take 23,000 bytes, well under the file limit. The
    // line count trips first.
    QTest::newRow("endless lines") << header << QByteArray("2024-03-02,1,,1.5,,,x\r\n")
                                   << u"The file 'pipe' has more than 1,000 lines"_qs;
    // Each body line is 20 + 500 + 2 = 522 bytes, so 100,000 bytes pass in fewer than 200 lines.
    // The file limit trips while every line stays under 4,096 bytes.
    QTest::newRow("endless bytes of a long file")
        << header << QByteArray("2024-03-02,1,,1.5,,,") + QByteArray(500, 'x') + "\r\n"
        << u"The file 'pipe' is larger than 100,000 bytes"_qs;
    QTest::newRow("one endless line") << header + "2024-03-02,1,,1.5,,," << QByteArray("x")
                                      << u"Line 2 of the file 'pipe' is longer than 4,096 bytes"_qs;
    QTest::newRow("one endless quoted field")
        << header + "2024-03-02,1,,1.5,,,\"" << QByteArray("a\r\n\"\"")
        << u"Line 2 of the file 'pipe' is longer than 4,096 bytes"_qs;
    QTest::newRow("no header, endless zeros")
        << QByteArray() << QByteArray(1, '\0')
        << u"Line 1 of the file 'pipe' is longer than 4,096 bytes"_qs;
    // The expected refusal is the line count, not the missing header.
    QTest::newRow("no header, endless lines")
        << QByteArray() << QByteArray("2024-03-02,1,,1.5,,,x\r\n")
        << u"The file 'pipe' has more than 1,000 lines"_qs;
}

void ClimateTest::journalCsvEndlessSource() {
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, body);
    QFETCH(QString, told);
    JournalFolder folder;
    addDay(folder, QDate(2024, 3, 1), QStringLiteral("1"), QStringLiteral("5"));
    const QStringList before = folder.journalRows();
    JournalStore store(folder.location());
    EndlessSource source(head, body);
    QVERIFY(source.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    // Limits far below those used by default, so that each case trips within a few thousand reads.
    ImportLimits limits;
    limits.lineBytes = 4096;
    limits.lines = 1000;
    limits.fileBytes = 100'000;
    QString refusal;
    // The limit surfaces as a TooLargeError. If nothing is thrown, refusal stays empty and the
    // startsWith check fails.
    try {
        JournalCsv::importFrom(source, QStringLiteral("pipe"), store, {}, limits);
    } catch (const TooLargeError& error) {
        refusal = error.message();
    }
    QVERIFY2(refusal.startsWith(told), qPrintable(refusal));
    // The journal must hold exactly the record it had before. A refused import stores nothing.
    QCOMPARE(folder.journalRows(), before);
}

// Runs the slots with a QCoreApplication, without any GUI.
QTEST_GUILESS_MAIN(ClimateTest)
#include "tst_climate.moc"
