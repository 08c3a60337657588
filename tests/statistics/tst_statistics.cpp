// The aggregation over a real journal file: the week rule, the order of its steps and their
// consequences (weeks told apart by number, months merged across years, a missing day
// temperature as 0, the two status texts), read through the store's day lookup; and the
// choice of the points a long line is drawn through.
#include "core/Connection.h"
#include "core/DayReader.h"
#include "core/JournalFields.h"
#include "core/Schema.h"
#include "core/Table.h"
#include "core/WeatherTypes.h"
#include "statistics/DayLookup.h"
#include "statistics/LineReduction.h"
#include "statistics/Statistics.h"
#include "tests/support/TestSupport.h"

#include <QTest>
#include <random>

using namespace cumulet;
using namespace cumulet::test;
using namespace Qt::StringLiterals;

namespace {

// "yyyy-MM-dd|Typ|Temp2", the last two as SQL literals (empty for NULL).
void addRecords(const JournalFolder& folder, const QStringList& records) {
    // Only plain ISO dates parse here; build() inserts quoted dates with a time of day itself,
    // because QDate::fromString gives an invalid date for them.
    for (const QString& record : records) {
        const QStringList parts = record.split(QLatin1Char('|'));
        // QStringList::value() gives an empty string for a missing field, so "2024-03-10|1" has an
        // empty, and therefore NULL, Temp2.
        addDay(folder, QDate::fromString(parts.value(0), Qt::ISODate), parts.value(1), {},
               parts.value(2));
    }
}

// Every day from `from` to `to` with the day temperature the function gives, type 1.
void addEveryDay(const JournalFolder& folder, QDate from, QDate to,
                 const std::function<QString(QDate)>& temperature) {
    // The range is inclusive at both ends, and `to` before `from` adds nothing; all the days go to
    // addRecords in one list.
    QStringList records;
    for (QDate day = from; day <= to; day = day.addDays(1))
        records << day.toString(Qt::ISODate) + QStringLiteral("|1|") + temperature(day);
    addRecords(folder, records);
}

// Each point becomes "Label|Value|colour", with the value in 12 significant digits so that an
// average of -1/3 compares as -0.333333333333 and 12.25 stays 12.25.
QStringList texts(const QList<ChartPoint>& points) {
    QStringList result;
    for (const ChartPoint& point : points)
        result << QStringLiteral("%1|%2|%3")
                      .arg(point.Label, QString::number(point.Value, 'g', 12), point.colourName());
    return result;
}

StatisticsMode modeOf(const QString& text) {
    // Any text other than "type" selects temperature mode.
    return text == QStringLiteral("type") ? StatisticsMode::Type : StatisticsMode::Temp;
}

StatisticsPeriod periodOf(const QString& text) {
    // An unknown period text falls back to Day.
    if (text == QStringLiteral("week"))
        return StatisticsPeriod::Week;
    if (text == QStringLiteral("month"))
        return StatisticsPeriod::Month;
    return StatisticsPeriod::Day;
}

QSet<int> allTypes() {
    // Every code from First to Last inclusive is checked, so a type-mode run lists every bar.
    QSet<int> types;
    for (int code = WeatherTypes::First; code <= WeatherTypes::Last; ++code)
        types.insert(code);
    return types;
}

// Counts the lookups a run makes.
class CountingLookup : public DayLookup {
public:
    // Only a reference is kept, so `inner` must outlive this object.
    explicit CountingLookup(DayLookup& inner)
        : m_inner(inner) {}
    bool find(QDate day) override {
        // Every day asked for is recorded, including days without a record, before the call is
        // handed on.
        days << day;
        return m_inner.find(day);
    }
    // The three texts come straight from the inner lookup, so a run reads the same values as it
    // would without the counter.
    QString datumText() const override { return m_inner.datumText(); }
    QString typText() const override { return m_inner.typText(); }
    QString temp2Text() const override { return m_inner.temp2Text(); }
    // The list is public so that the test can clear it between runs and compare it afterwards.
    QList<QDate> days;

private:
    DayLookup& m_inner;
};

// These are the colour names the rows expect on day and week points: green for a value of 0 or
// more and blue below 0; month points stay green even when negative.
const QString green = QStringLiteral("#008000");
const QString blue = QStringLiteral("#0000ff");

} // namespace

// Each private slot is a test, and a slot ending in _data supplies the rows for the slot of the
// same name.
class StatisticsTest : public QObject {
    Q_OBJECT
private slots:
    void weekRule_data();
    void weekRule();
    void weeksRunSundayToSaturdayAndRestartEachYear();
    void monthLabels();
    void build_data();
    void build();
    void oneLookupPerDay_data();
    void oneLookupPerDay();
    void dayLookupFollowsTheTablesChanges();
    void drawnPointsKeepEachColumnsExtremes_data();
    void drawnPointsKeepEachColumnsExtremes();
};

// Week 1 runs from 1 January to the first Saturday, and each Sunday starts the next week; 1 Jan
// 2003 is a Wednesday, so week 1 is 1 to 4 January and week 2 starts on Sunday 5 January.
void StatisticsTest::weekRule_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("weekday"); // 1 Sunday .. 7 Saturday
    QTest::addColumn<int>("week");
    QTest::newRow("28 Dec 2002") << QDate(2002, 12, 28) << 7 << 52;
    // Sunday 29 Dec 2002 starts week 53, which the New Year rows of build() rely on.
    QTest::newRow("29 Dec 2002") << QDate(2002, 12, 29) << 1 << 53;
    QTest::newRow("31 Dec 2002") << QDate(2002, 12, 31) << 3 << 53;
    QTest::newRow("1 Jan 2003") << QDate(2003, 1, 1) << 4 << 1;
    QTest::newRow("4 Jan 2003") << QDate(2003, 1, 4) << 7 << 1;
    QTest::newRow("5 Jan 2003") << QDate(2003, 1, 5) << 1 << 2;
    QTest::newRow("5 Feb 2003") << QDate(2003, 2, 5) << 4 << 6;
    // 2004 begins on a Thursday, so Sunday 1 February starts week 6, four weeks after 4 January;
    // this date matches 5 Feb 2003 for the merged-week row.
    QTest::newRow("4 Feb 2004") << QDate(2004, 2, 4) << 4 << 6;
    // 2000 is a leap year that begins on a Saturday: week 1 is 1 January alone, and Sunday 31
    // December lies 364 days, or 52 weeks, after Sunday 2 January, which is week 54.
    QTest::newRow("31 Dec 2000, week 54") << QDate(2000, 12, 31) << 1 << 54;
    QTest::newRow("1 Jan 2005") << QDate(2005, 1, 1) << 7 << 1;
    QTest::newRow("2 Jan 2005") << QDate(2005, 1, 2) << 1 << 2;
    // 1 January on a Sunday: week 1 is the whole first week, week 2 starts on 8 January.
    QTest::newRow("7 Jan 2006") << QDate(2006, 1, 7) << 7 << 1;
    QTest::newRow("8 Jan 2006") << QDate(2006, 1, 8) << 1 << 2;
    // 2006 begins on a Sunday, so 31 December, also a Sunday, is week 53.
    QTest::newRow("31 Dec 2006") << QDate(2006, 12, 31) << 1 << 53;
}

// StartOfWeek does not stop at New Year: for 1 Jan 2003, weekday 4, it returns Sunday 29 Dec 2002,
// while WeekNumber restarts at 1.
void StatisticsTest::weekRule() {
    QFETCH(QDate, date);
    QFETCH(int, weekday);
    QFETCH(int, week);
    QCOMPARE(WeekNumber(date), week);
    const QDate sunday = StartOfWeek(date);
    QCOMPARE(sunday.dayOfWeek(), Qt::Sunday);
    QCOMPARE(sunday.daysTo(date), weekday - 1);
}

void StatisticsTest::weeksRunSundayToSaturdayAndRestartEachYear() {
    int weeks54 = 0;
    // Every day of about two centuries is checked against the day before it.
    for (QDate day(1899, 12, 30); day <= QDate(2100, 12, 31); day = day.addDays(1)) {
        const int week = WeekNumber(day);
        QVERIFY2(week >= 1 && week <= 54, qPrintable(day.toString(Qt::ISODate)));
        const QDate before = day.addDays(-1);
        // The rule as a recurrence: 1 January is week 1, a Sunday adds one to yesterday's week,
        // and any other day keeps yesterday's week.
        const int expected = day.dayOfYear() == 1            ? 1
                             : day.dayOfWeek() == Qt::Sunday ? WeekNumber(before) + 1
                                                             : WeekNumber(before);
        QVERIFY2(week == expected, qPrintable(day.toString(Qt::ISODate)));
        if (week == 54) {
            ++weeks54;
            // Only a leap year that begins on a Saturday reaches week 54.
            QVERIFY(QDate::isLeapYear(day.year()));
            QCOMPARE(QDate(day.year(), 1, 1).dayOfWeek(), Qt::Saturday);
        }
    }
    // This makes sure the range really reached a week 54, so that the leap-year check above ran.
    QVERIFY(weeks54 > 0);
}

void StatisticsTest::monthLabels() {
    const QStringList expected = {
        QStringLiteral("Jan"),  QStringLiteral("Feb"), QStringLiteral("Mars"),
        QStringLiteral("Apr"),  QStringLiteral("May"), QStringLiteral("June"),
        QStringLiteral("July"), QStringLiteral("Aug"), QStringLiteral("Sept"),
        QStringLiteral("Oct"),  QStringLiteral("Nov"), QStringLiteral("Dec")};
    for (int month = 1; month <= 12; ++month)
        QCOMPARE(monthLabel(month), expected[month - 1]);
    // Month numbers outside 1 to 12 give an empty label rather than failing.
    QVERIFY(monthLabel(0).isEmpty());
    QVERIFY(monthLabel(13).isEmpty());
}

// Each row builds a journal and compares the texts() form of the temperature points and of the
// type bars; an empty status means no status text is expected.
void StatisticsTest::build_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("types"); // checked codes, or "all"
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QStringList>("bars");
    QTest::addColumn<QString>("status");

    const QString allYears = allYearsText();
    const QString noData = noDataText();
    const QStringList none;

    // Day and week labels begin with a space and month labels do not; From equal to To is
    // inclusive, so only 10 March is read.
    QTest::newRow("From equal to To visits one day")
        << "C" << QStringList{u"2024-03-09||1"_s, u"2024-03-10||2"_s, u"2024-03-11||3"_s}
        << QDate(2024, 3, 10) << QDate(2024, 3, 10) << "temp"
        << "day"
        << "all" << QStringList{u" 2024-03-10|2|"_s + green} << none << QString();
    // 5 March has no record and gives no point, 11 March lies after To, and the empty Temp2 of 3
    // March becomes a 0 point.
    QTest::newRow("day points: empty Temp2 is a green 0, -0.5 blue, no record no point")
        << "C"
        << QStringList{u"2024-03-03||"_s, u"2024-03-04||-0.5"_s, u"2024-03-06||12.25"_s,
                       u"2024-03-11||7"_s}
        << QDate(2024, 3, 3) << QDate(2024, 3, 10) << "temp"
        << "day"
        << "all"
        << QStringList{u" 2024-03-03|0|"_s + green, u" 2024-03-04|-0.5|"_s + blue,
                       u" 2024-03-06|12.25|"_s + green}
        << none << QString();
    QTest::newRow("day labels and numbers in the regional form")
        << "de_DE" << QStringList{u"2003-01-05||-0.5"_s, u"2003-01-06||1.5"_s} << QDate(2003, 1, 5)
        << QDate(2003, 1, 6) << "temp"
        << "day"
        << "all" << QStringList{u" 05.01.2003|-0.5|"_s + blue, u" 06.01.2003|1.5|"_s + green}
        << none << QString();
    // The span is measured as To minus From: 2003-01-01 to 2004-01-01 is 365 days and gives no
    // status, while the next row, one day longer at 366, does.
    QTest::newRow("365 days: no status")
        << "C" << QStringList{u"2003-06-01||4"_s} << QDate(2003, 1, 1) << QDate(2004, 1, 1)
        << "temp"
        << "day"
        << "all" << QStringList{u" 2003-06-01|4|"_s + green} << none << QString();
    QTest::newRow("366 days: all years, also by day")
        << "C" << QStringList{u"2003-06-01||4"_s} << QDate(2003, 1, 1) << QDate(2004, 1, 2)
        << "temp"
        << "day"
        << "all" << QStringList{u" 2003-06-01|4|"_s + green} << none << allYears;
    // Type mode shows no all-years status over the same span, and it still fills the day
    // temperature points next to the bars.
    QTest::newRow("366 days in type mode: no status")
        << "C" << QStringList{u"2003-06-01|1|4"_s} << QDate(2003, 1, 1) << QDate(2004, 1, 2)
        << "type"
        << "day"
        << "1" << QStringList{u" 2003-06-01|4|"_s + green} << QStringList{u"Sunny|1|#fbea8c"_s}
        << QString();
    // Both records lie just outside the range, so nothing is found, and the no-data text replaces
    // the all-years text that a 730-day span would give.
    QTest::newRow("no data wins over all years")
        << "C" << QStringList{u"2002-12-31||4"_s, u"2005-01-01||4"_s} << QDate(2003, 1, 1)
        << QDate(2004, 12, 31) << "temp"
        << "month"
        << "all" << none << none << noData;
    // The library treats a reversed range as empty: no points, every checked bar at 0, listed in
    // code order whatever order they were given in, and the no-data status.
    QTest::newRow("To before From is a range without records")
        << "C" << QStringList{u"2024-03-09|1|1"_s, u"2024-03-10|2|2"_s} << QDate(2024, 3, 10)
        << QDate(2024, 3, 9) << "type"
        << "day"
        << "2,1" << none << QStringList{u"Sunny|0|#fbea8c"_s, u"Clear|0|#a6caf0"_s} << noData;
    // 29 to 31 Dec average (1+2+3)/3 = 2; 1 to 4 Jan average (4+5+6+7)/4 = 5.5; 5 and 6 Jan
    // average (8+10)/2 = 9.
    QTest::newRow("three weeks over New Year 2002/03")
        << "C" << QStringList{u"2002-12-29||1"_s, u"2002-12-30||2"_s, u"2002-12-31||3"_s,
                              u"2003-01-01||4"_s, u"2003-01-02||5"_s, u"2003-01-03||6"_s,
                              u"2003-01-04||7"_s, u"2003-01-05||8"_s, u"2003-01-06||10"_s}
        << QDate(2002, 12, 29) << QDate(2003, 1, 6) << "temp"
        << "week"
        << "all"
        << QStringList{u" Week 53|2|"_s + green, u" Week 1|5.5|"_s + green, u" Week 2|9|"_s + green}
        << none << QString();
    // Weeks are keyed by number alone, so (3 + -7)/2 = -2 is one blue point; the 393-day span adds
    // the all-years status.
    QTest::newRow("week 6 of 2003 and of 2004 are one point")
        << "C" << QStringList{u"2003-02-05||3"_s, u"2004-02-04||-7"_s} << QDate(2003, 2, 1)
        << QDate(2004, 2, 29) << "temp"
        << "week"
        << "all" << QStringList{u" Week 6|-2|"_s + blue} << none << allYears;
    // Week 10 is 3 to 9 March 2024, (-2+0+1)/3 = -1/3; week 11 is (-1+1)/2 = 0, which is green;
    // week 12 is (4+0)/2 = 2, with the empty Temp2 of 18 March counted as 0; days without records
    // are not counted.
    QTest::newRow("week average -1/3 is blue, exactly 0 green; missing Temp2 counts as 0")
        << "C" << QStringList{u"2024-03-03||-2"_s, u"2024-03-05||0"_s, u"2024-03-09||1"_s,
                              u"2024-03-10||-1"_s, u"2024-03-11||1"_s, u"2024-03-17||4"_s,
                              u"2024-03-18||"_s}
        << QDate(2024, 3, 1) << QDate(2024, 3, 31) << "temp"
        << "week"
        << "all"
        << QStringList{u" Week 10|-0.333333333333|"_s + blue, u" Week 11|0|"_s + green,
                       u" Week 12|2|"_s + green}
        << none << QString();
    // 20 March falls in week 12 (17 to 23 March) and 20 April in week 16 (14 to 20 April); the
    // weeks between them get no point at all.
    QTest::newRow("weeks without records leave no point")
        << "C" << QStringList{u"2024-03-20||5"_s, u"2024-04-20||7"_s} << QDate(2024, 3, 1)
        << QDate(2024, 4, 30) << "temp"
        << "week"
        << "all" << QStringList{u" Week 12|5|"_s + green, u" Week 16|7|"_s + green} << none
        << QString();
    // Nov (4+6)/2 = 5, Dec (-1-3)/2 = -2, Jan (-4+0)/2 = -2 and Feb (1+2)/2 = 1.5; the points
    // follow month number, not the dates, and the negative months stay green.
    QTest::newRow("months merged in calendar order, a negative month still green")
        << "C" << QStringList{u"2002-11-15||4"_s,  u"2002-11-30||6"_s,  u"2002-12-01||-1"_s,
                              u"2002-12-31||-3"_s, u"2003-01-01||-4"_s, u"2003-01-31||"_s,
                              u"2003-02-01||1"_s,  u"2003-02-10||2"_s}
        << QDate(2002, 11, 15) << QDate(2003, 2, 10) << "temp"
        << "month"
        << "all"
        << QStringList{u"Jan|-2|"_s + green, u"Feb|1.5|"_s + green, u"Nov|5|"_s + green,
                       u"Dec|-2|"_s + green}
        << none << QString();
    // Both Marches merge into (10+20)/2 = 15, and the span of 729 days adds the all-years status.
    QTest::newRow("the same month of two years is one point")
        << "C" << QStringList{u"2002-03-10||10"_s, u"2003-03-10||20"_s, u"2003-04-01||-8"_s}
        << QDate(2002, 1, 1) << QDate(2003, 12, 31) << "temp"
        << "month"
        << "all" << QStringList{u"Mars|15|"_s + green, u"Apr|-8|"_s + green} << none << allYears;
    // Code 11 appears three times, 12 once, 3 once and 5 never, giving Fog 3, Defense fog 1,
    // Mostly sunny 1 and Cloudy 0 in code order; all nine records still count towards the month's
    // temperature of 1, whatever their type.
    QTest::newRow("types 0, 13 and unreadable count nowhere; bars in code order")
        << "C" << QStringList{u"2024-03-01|0|1"_s,  u"2024-03-02|13|1"_s, u"2024-03-03|'abc'|1"_s,
                              u"2024-03-04|11|1"_s, u"2024-03-05|11|1"_s, u"2024-03-06|11|1"_s,
                              u"2024-03-07|12|1"_s, u"2024-03-08|3|1"_s,  u"2024-03-09||1"_s}
        << QDate(2024, 3, 1) << QDate(2024, 3, 10) << "type"
        << "month"
        << "12,5,11,3" << QStringList{u"Mars|1|"_s + green}
        << QStringList{u"Mostly sunny|1|#bad6ed"_s, u"Cloudy|0|#69849a"_s, u"Fog|3|#c0c0c0"_s,
                       u"Defense fog|1|#808080"_s}
        << QString();
    // The only record lies in February, outside the range, so every type gives a bar of 0 and the
    // status says there is no data.
    QTest::newRow("twelve bars of 0 without records")
        << "C" << QStringList{u"2024-02-01|4|1"_s} << QDate(2024, 3, 1) << QDate(2024, 3, 10)
        << "type"
        << "day"
        << "all" << none << QStringList{u"Sunny|0|#fbea8c"_s,        u"Clear|0|#a6caf0"_s,
                                        u"Mostly sunny|0|#bad6ed"_s, u"Partly cloudy|0|#6691b0"_s,
                                        u"Cloudy|0|#69849a"_s,       u"Showers|0|#475e83"_s,
                                        u"Rain|0|#58717e"_s,         u"Snow|0|#a9dffa"_s,
                                        u"Thunder|0|#000000"_s,      u"Windy|0|#fffbf0"_s,
                                        u"Fog|0|#c0c0c0"_s,          u"Defense fog|0|#808080"_s}
        << noData;
    // The quoted Datum keeps its time, and build() inserts it as written; the label shows the
    // whole stored text, and the NULL Temp2 gives a 0 point.
    QTest::newRow("a record with a time of day counts for its day")
        << "C" << QStringList{u"'2024-03-05 14:30:00'|2|"_s} << QDate(2024, 3, 5)
        << QDate(2024, 3, 5) << "type"
        << "day"
        << "2" << QStringList{u" 2024-03-05 14:30:00|0|"_s + green}
        << QStringList{u"Clear|1|#a6caf0"_s} << QString();
}

void StatisticsTest::build() {
    QFETCH(QString, locale);
    QFETCH(QStringList, records);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, mode);
    QFETCH(QString, period);
    QFETCH(QString, types);
    QFETCH(QStringList, points);
    QFETCH(QStringList, bars);
    QFETCH(QString, status);

    // The row's locale stays in force while `regional` exists, which the de_DE row needs for its
    // date labels.
    const ScopedRegionalSettings regional(locale);
    const JournalFolder folder;
    for (const QString& record : records) {
        // A quoted date is written with its own INSERT so that the time reaches Datum unchanged;
        // empty Typ or Temp2 fields become SQL NULL.
        if (record.startsWith(QLatin1Char('\''))) {
            // A date with a time of day goes in as it is.
            const QStringList parts = record.split(QLatin1Char('|'));
            folder.execJournal(
                QStringLiteral("INSERT INTO CU (Datum, Typ, Temp2) VALUES (%1, %2, %3)")
                    .arg(parts[0], parts[1].isEmpty() ? QStringLiteral("NULL") : parts[1],
                         parts[2].isEmpty() ? QStringLiteral("NULL") : parts[2]));
        } else {
            addRecords(folder, {record});
        }
    }

    StatisticsRequest request;
    request.From = from;
    request.To = to;
    request.Mode = modeOf(mode);
    request.Period = periodOf(period);
    // Otherwise the list is split on commas; a code that is not a number would enter the set as 0
    // through toInt().
    if (types == QStringLiteral("all")) {
        request.CheckedTypes = allTypes();
    } else {
        for (const QString& code : types.split(QLatin1Char(',')))
            request.CheckedTypes.insert(code.toInt());
    }

    Connection connection(folder.location().journalFile());
    Table journal(connection, Schema::journalTable());
    journal.Open();
    TableDayLookup lookup(journal);
    // This run reads the days through the lookup, and the result carries the temperature points,
    // the bars and the status together.
    const StatisticsResult result = BuildStatistics(request, lookup);
    QCOMPARE(texts(result.TemperaturePoints), points);
    QCOMPARE(texts(result.TypePoints), bars);
    QCOMPARE(result.StatusText, status);

    // The same from the days read straight from the database, as the tool reads them.
    Table unopened(connection, Schema::journalTable(), Schema::journalFields(false));
    // This second run reads the days through DayReader from a Table that is never opened, so both
    // ways of reading have to agree.
    DayReader days(unopened, {from, to, true, false});
    QList<ChartPoint> streamed;
    // With a callback, each temperature point is passed on as it is made rather than stored, so
    // TemperaturePoints stays empty while the bars and the status must equal those of the first
    // run.
    const StatisticsResult read = BuildStatistics(
        request, days, [&streamed](const ChartPoint& point) { streamed.append(point); });
    QCOMPARE(texts(streamed), points);
    QVERIFY(read.TemperaturePoints.isEmpty());
    QCOMPARE(texts(read.TypePoints), bars);
    QCOMPARE(read.StatusText, status);
}

// The expected count is the number of days from From to To inclusive: 366 for the leap year 2024
// and 0 for a reversed range.
void StatisticsTest::oneLookupPerDay_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("lookups");
    QTest::newRow("one day") << QDate(2024, 3, 10) << QDate(2024, 3, 10) << 1;
    QTest::newRow("the window's default range") << QDate(2024, 3, 3) << QDate(2024, 3, 10) << 8;
    QTest::newRow("a leap year") << QDate(2024, 1, 1) << QDate(2024, 12, 31) << 366;
    QTest::newRow("To before From") << QDate(2024, 3, 10) << QDate(2024, 3, 9) << 0;
}

void StatisticsTest::oneLookupPerDay() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, lookups);
    const ScopedRegionalSettings regional(QStringLiteral("C"));
    const JournalFolder folder;
    // Only 5 and 6 March have records, so the counts show that every day in the range is asked
    // for, whether or not it has a record.
    addEveryDay(folder, QDate(2024, 3, 5), QDate(2024, 3, 6),
                [](QDate) { return QStringLiteral("1"); });
    Connection connection(folder.location().journalFile());
    Table journal(connection, Schema::journalTable());
    journal.Open();
    TableDayLookup inner(journal);
    CountingLookup lookup(inner);
    for (const StatisticsMode mode : {StatisticsMode::Temp, StatisticsMode::Type}) {
        // The same counting lookup serves both modes, so its list is emptied before each run.
        lookup.days.clear();
        StatisticsRequest request{from, to, mode, StatisticsPeriod::Week, allTypes()};
        BuildStatistics(request, lookup);
        QCOMPARE(lookup.days.size(), lookups);
        // Ascending, each day once.
        for (qsizetype i = 0; i < lookup.days.size(); ++i)
            QCOMPARE(lookup.days[i], from.addDays(i));
    }
}

// The lookup works on the same Table that is edited here, and each change must show in the next
// find().
void StatisticsTest::dayLookupFollowsTheTablesChanges() {
    const ScopedRegionalSettings regional(QStringLiteral("C"));
    const JournalFolder folder;
    addRecords(folder, {u"2024-03-10|1|1"_s, u"2024-03-12|1|2"_s});
    Connection connection(folder.location().journalFile());
    Table journal(connection, Schema::journalTable());
    journal.Open();
    TableDayLookup lookup(journal);
    // "none" stands for a day that find() does not locate.
    auto temperatureOf = [&](QDate day) {
        return lookup.find(day) ? lookup.temp2Text() : QStringLiteral("none");
    };
    auto insert = [&](const QString& date, const QString& temperature) {
        journal.Insert();
        journal.FieldByName(JournalField::Datum).setEditText(date);
        journal.FieldByName(JournalField::Temp2).setEditText(temperature);
        journal.Post();
    };

    // Before the first day the journal had, and a second record of a day.
    insert(u"2024-03-01"_s, u"3"_s);
    // A second record for 10 March; the lookup must still give the first one, with Temp2 1.
    insert(u"2024-03-10"_s, u"9"_s);
    QCOMPARE(temperatureOf(QDate(2024, 3, 1)), u"3"_s);
    // 29 February comes before every record and 5 March lies between two of them; neither is
    // found.
    QCOMPARE(temperatureOf(QDate(2024, 2, 29)), u"none"_s);
    QCOMPARE(temperatureOf(QDate(2024, 3, 5)), u"none"_s);
    QCOMPARE(temperatureOf(QDate(2024, 3, 10)), u"1"_s);
    QCOMPARE(temperatureOf(QDate(2024, 3, 12)), u"2"_s);

    // Deleting the day's first record leaves the second to be found, then none.
    QVERIFY(lookup.find(QDate(2024, 3, 10)));
    // Delete() removes the record that find() left current, which is the first 10 March record, so
    // the one inserted later, with 9, is found next.
    journal.Delete();
    QCOMPARE(temperatureOf(QDate(2024, 3, 10)), u"9"_s);
    // temperatureOf has just made the 9 record current, so this deletes it, and no record of 10
    // March is left.
    journal.Delete();
    QCOMPARE(temperatureOf(QDate(2024, 3, 10)), u"none"_s);

    // A date moved far away is found on its new day only.
    QVERIFY(lookup.find(QDate(2024, 3, 12)));
    // The record found on 12 March is edited in place, so its old day must stop being found.
    journal.Edit();
    journal.FieldByName(JournalField::Datum).setEditText(u"2031-07-04"_s);
    journal.Post();
    QCOMPARE(temperatureOf(QDate(2024, 3, 12)), u"none"_s);
    QCOMPARE(temperatureOf(QDate(2031, 7, 4)), u"2"_s);

    // With another order, and after reading the file again, the same days are found.
    journal.setSort(u"Temp2 ASC, Datum ASC"_s);
    // After sorting by Temp2 the days are no longer in date order in the table, and find() must
    // still locate them.
    QCOMPARE(temperatureOf(QDate(2024, 3, 1)), u"3"_s);
    // After Refresh() the edit and the two deletions have to hold.
    journal.Refresh();
    QCOMPARE(temperatureOf(QDate(2031, 7, 4)), u"2"_s);
    QCOMPARE(temperatureOf(QDate(2024, 3, 10)), u"none"_s);
}

namespace {

// Each value becomes an unlabelled ChartPoint, and pointsToDraw is given only these values.
QList<ChartPoint> pointsOf(const QList<double>& values) {
    QList<ChartPoint> points;
    for (const double value : values)
        points.append({QString(), value, 0});
    return points;
}

// `count` values of `level` with the given days changed to other values.
QList<double> flat(qsizetype count, double level, const QList<std::pair<qsizetype, double>>& days) {
    // Every day starts at `level`, and the listed days overwrite it by their index.
    QList<double> values(count, level);
    for (const auto& [day, value] : days)
        values[day] = value;
    return values;
}

} // namespace

// Each row gives a series of day values and a number of columns, and the check derives the
// expected points from the values themselves.
void StatisticsTest::drawnPointsKeepEachColumnsExtremes_data() {
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("columns");
    // Days that must be among the points drawn, whatever else is.
    QTest::addColumn<QList<qsizetype>>("kept");

    // The fixed seed of 7 makes the hundred years of noisy data (mean 5, spread 9, rounded to 0.1)
    // the same on every run.
    std::mt19937 random(7);
    std::normal_distribution<double> weather(5.0, 9.0);
    QList<double> noisy;
    for (int i = 0; i < 36'525; ++i)
        noisy.append(std::round(weather(random) * 10) / 10);
    // A falling line has one value per column for its extremes, so it tests the order in which the
    // lowest and highest days come.
    QList<double> falling;
    for (int i = 0; i < 10'000; ++i)
        falling.append(100.0 - i * 0.01);
    QList<double> wave;
    // Each value is sin(i/7)·10, a smooth wave between -10 and 10.
    for (int i = 0; i < 300; ++i)
        wave.append(std::sin(i / 7.0) * 10);

    // With 300 days and 500 columns nothing has to be dropped, so the first, middle and last days
    // are simply part of every day.
    QTest::newRow("fewer days than columns: every day")
        << wave << 500 << QList<qsizetype>{0, 150, 299};
    QTest::newRow("as many days as columns: every day")
        << wave << 300 << QList<qsizetype>{0, 1, 298, 299};
    QTest::newRow("one warm day in 100,000")
        << flat(100'000, 5.0, {{54'321, 31.5}}) << 500 << QList<qsizetype>{54'321};
    QTest::newRow("one cold day in 100,000")
        << flat(100'000, 5.0, {{77'777, -28.0}}) << 487 << QList<qsizetype>{77'777};
    QTest::newRow("warm and cold on the first and last day")
        << flat(100'000, 0.0, {{0, 12.0}, {99'999, -12.0}}) << 500 << QList<qsizetype>{0, 99'999};
    // With 200 days per column, days 20,000 and 20,001 both fall in column
    // floor(20,000.5·250/50,000) = 100, so its lowest and highest are neighbours and both are
    // drawn.
    QTest::newRow("a warm and a cold day side by side")
        << flat(50'000, 1.0, {{20'000, 9.0}, {20'001, -9.0}}) << 250
        << QList<qsizetype>{20'000, 20'001};
    QTest::newRow("a hundred years of weather") << noisy << 487 << QList<qsizetype>{};
    QTest::newRow("a falling line") << falling << 333 << QList<qsizetype>{0, 9'999};
    // On a flat line a column's lowest and highest day are the same, its first day, so each column
    // draws one day and day 0 is one of them.
    QTest::newRow("the same value every day")
        << flat(1'000, -3.0, {}) << 100 << QList<qsizetype>{0};
    // 200 days over 300 columns is still no more days than columns, so every day is drawn.
    QTest::newRow("a column and a half per day") << wave.mid(0, 200) << 300 << QList<qsizetype>{};
    // 300 days over 150 columns puts two days in each column, and both are drawn wherever they
    // differ.
    QTest::newRow("two days per column") << wave << 150 << QList<qsizetype>{};
}

void StatisticsTest::drawnPointsKeepEachColumnsExtremes() {
    QFETCH(QList<double>, values);
    QFETCH(int, columns);
    QFETCH(QList<qsizetype>, kept);
    // The result holds day indices, not points.
    const QList<qsizetype> drawn = pointsToDraw(pointsOf(values), columns);
    const auto count = values.size();

    for (const qsizetype day : kept)
        QVERIFY2(drawn.contains(day), qPrintable(QStringLiteral("day %1 not drawn").arg(day)));
    // Strictly ascending indices also rule out any day being drawn twice.
    for (qsizetype k = 1; k < drawn.size(); ++k)
        QVERIFY(drawn[k - 1] < drawn[k]);
    QVERIFY(!drawn.isEmpty());
    QVERIFY(drawn.first() >= 0 && drawn.last() < count);

    // When there are no more days than columns, the result must be every index from 0 upwards.
    if (count <= columns) {
        QCOMPARE(drawn.size(), count);
        for (qsizetype i = 0; i < count; ++i)
            QCOMPARE(drawn[i], i);
        return;
    }
    // Each column, where the axis puts its days: the days drawn in it are its first lowest and
    // first highest day and nothing else.
    auto columnOf = [&](qsizetype i) { return std::floor((i + 0.5) * columns / double(count)); };
    // `next` walks through `drawn`, column by column, in step with the expected days.
    qsizetype next = 0;
    // columnOf grows with the day, so each column is a run of consecutive days; with 300 days and
    // 150 columns, days 0 and 1 are column 0 and days 2 and 3 are column 1.
    for (qsizetype start = 0; start < count;) {
        qsizetype end = start;
        while (end < count && columnOf(end) == columnOf(start))
            ++end;
        qsizetype lowest = start;
        qsizetype highest = start;
        // Strict comparisons keep the first day on a tie, so on a flat stretch both extremes are
        // the column's first day.
        for (qsizetype i = start; i < end; ++i) {
            lowest = values[i] < values[lowest] ? i : lowest;
            highest = values[i] > values[highest] ? i : highest;
        }
        // The extremes go in day order, and a column whose lowest and highest are the same day
        // expects it only once.
        QList<qsizetype> wanted{std::min(lowest, highest)};
        if (lowest != highest)
            wanted.append(std::max(lowest, highest));
        // The drawn list must hold exactly these days next, so nothing extra may appear inside a
        // column.
        QCOMPARE(drawn.mid(next, wanted.size()), wanted);
        next += wanted.size();
        start = end;
    }
    // All drawn days have been matched, so none come after the last column.
    QCOMPARE(next, drawn.size());
    // This follows from the check above: two days at most for each column.
    QVERIFY(drawn.size() <= 2 * static_cast<qsizetype>(columns));
}

// The test runs without a GUI application.
QTEST_GUILESS_MAIN(StatisticsTest)
#include "tst_statistics.moc"
