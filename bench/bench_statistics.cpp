// The statistics over generated journals: BuildStatistics over 100 years for each mode and
// period through the store's indexed day lookup, the same run with one SQL query per day
// against the same file, the window's LoadData with the chart drawn, by day over 10 years,
// and the temperature chart over whole journals of 10, 100 and 1,000 years by day, week and
// month: drawn alone from points built once, rebuilt from the journal and drawn, and another
// period chosen over the days already read.
#include "bench/BenchMain.h"
#include "bench/JournalGenerator.h"
#include "core/Clock.h"
#include "core/Connection.h"
#include "core/RegionalSettings.h"
#include "core/Schema.h"
#include "core/Table.h"
#include "statistics/DayLookup.h"
#include "statistics/StatF.h"
#include "statistics/Statistics.h"
#include "statistics/TemperatureChart.h"
#include "tests/support/Named.h"
#include "ui/DatePicker.h"

#include <QApplication>
#include <QChartView>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace cumulet;

namespace {

const QDate lastDay(2025, 12, 31);

StatisticsRequest wholeJournal(int years, StatisticsMode mode, StatisticsPeriod period) {
    StatisticsRequest request;
    request.From = lastDay.addDays(1 - bench::generatedDays(years));
    request.To = lastDay;
    request.Mode = mode;
    request.Period = period;
    for (int code = 1; code <= 12; ++code)
        request.CheckedTypes.insert(code);
    return request;
}

// The naive way: one SQL query per day against the file, read into the same text forms.
class SqlPerDayLookup : public DayLookup {
public:
    explicit SqlPerDayLookup(const QString& path)
        : m_name(QStringLiteral("bench-naive")) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
        m_query = std::make_unique<QSqlQuery>(db);
        m_query->prepare(QStringLiteral(
            "SELECT Datum, Typ, Temp2 FROM CU WHERE Datum >= ? AND Datum < ? ORDER BY Datum"));
    }
    ~SqlPerDayLookup() override {
        m_query.reset();
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool find(QDate day) override {
        m_query->addBindValue(day.toString(Qt::ISODate));
        m_query->addBindValue(day.addDays(1).toString(Qt::ISODate));
        if (!m_query->exec() || !m_query->next())
            return false;
        const RegionalSettings& settings = RegionalSettings::current();
        m_datum = settings.DateText(
            QDate::fromString(m_query->value(0).toString().left(10), Qt::ISODate));
        m_typ = m_query->value(1).isNull() ? QString() : m_query->value(1).toString();
        m_temp2 = m_query->value(2).isNull() ? QString()
                                             : settings.floatText(m_query->value(2).toDouble());
        m_query->finish();
        return true;
    }
    QString datumText() const override { return m_datum; }
    QString typText() const override { return m_typ; }
    QString temp2Text() const override { return m_temp2; }

private:
    QString m_name;
    std::unique_ptr<QSqlQuery> m_query;
    QString m_datum;
    QString m_typ;
    QString m_temp2;
};

void BM_BuildStatistics100Years(benchmark::State& state) {
    const auto mode = static_cast<StatisticsMode>(state.range(0));
    const auto period = static_cast<StatisticsPeriod>(state.range(1));
    const JournalLocation location(bench::journalFolder(100));
    Connection connection(location.journalFile());
    Table journal(connection, Schema::journalTable());
    journal.Open();
    const StatisticsRequest request = wholeJournal(100, mode, period);
    qsizetype points = 0;
    for (auto _ : state) {
        TableDayLookup lookup(journal);
        const StatisticsResult result = BuildStatistics(request, lookup);
        points = result.TemperaturePoints.size() + result.TypePoints.size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["days"] = static_cast<double>(bench::generatedDays(100));
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_BuildStatistics100Years)
    ->ArgNames({"type", "period"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// Both lookups in the same run over the same file, temperatures by day over 100 years.
void BM_IndexedVersusSqlPerDay(benchmark::State& state) {
    const JournalLocation location(bench::journalFolder(100));
    Connection connection(location.journalFile());
    Table journal(connection, Schema::journalTable());
    journal.Open();
    SqlPerDayLookup naive(location.journalFile());
    const StatisticsRequest request =
        wholeJournal(100, StatisticsMode::Temp, StatisticsPeriod::Day);
    double indexedMs = 0;
    double naiveMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        TableDayLookup indexed(journal);
        const StatisticsResult fast = BuildStatistics(request, indexed);
        indexedMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        const StatisticsResult slow = BuildStatistics(request, naive);
        naiveMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (fast.TemperaturePoints != slow.TemperaturePoints)
            state.SkipWithError("the two lookups disagree");
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["indexed_ms"] = indexedMs / runs;
    state.counters["sql_per_day_ms"] = naiveMs / runs;
    state.counters["ratio"] = naiveMs / indexedMs;
}
BENCHMARK(BM_IndexedVersusSqlPerDay)->Unit(benchmark::kMillisecond)->Iterations(5);

// LoadData as a click runs it, then the temperature chart painted, by day over 10 years.
void BM_LoadDataDayPeriod10Years(benchmark::State& state) {
    const JournalLocation location(bench::journalFolder(10));
    Clock::setToday(lastDay);
    TStatForm form(location);
    form.show();
    QApplication::processEvents();
    test::named<DatePicker>(form, "FDatum")->setDate(lastDay.addDays(1 - bench::generatedDays(10)));
    TemperatureChart& chart = *test::named<TemperatureChart>(form, "Chart1");
    int points = 0;
    for (auto _ : state) {
        form.LoadData();
        QApplication::processEvents();
        const QPixmap drawn = chart.grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
        points = static_cast<int>(form.temperatureLabels().size());
    }
    state.counters["points"] = points;
    form.close();
    Clock::setToday(QDate());
}
BENCHMARK(BM_LoadDataDayPeriod10Years)->Unit(benchmark::kMillisecond);

// The window open on the whole of a journal of `years` years, charting temperatures by
// `period` (0 day, 1 week, 2 month).
class WholeJournalWindow {
public:
    WholeJournalWindow(int years, int period)
        : m_form(JournalLocation(bench::journalFolder(years))) {
        Clock::setToday(lastDay);
        m_form.show();
        QApplication::processEvents();
        test::named<DatePicker>(m_form, "FDatum")
            ->setDate(lastDay.addDays(1 - bench::generatedDays(years)));
        const char* periods[] = {"RbDay", "rbWeek", "rbMonth"};
        this->period(periods[period]).setChecked(true);
    }
    ~WholeJournalWindow() {
        m_form.close();
        Clock::setToday(QDate());
    }
    TStatForm& form() { return m_form; }
    TemperatureChart& chart() { return *test::named<TemperatureChart>(m_form, "Chart1"); }
    QRadioButton& period(const char* name) { return *test::named<QRadioButton>(m_form, name); }

private:
    TStatForm m_form;
};

// From the points to the painted chart: what a change of range costs once the journal has
// been read.
void BM_DrawWholeJournal(benchmark::State& state) {
    const int years = static_cast<int>(state.range(0));
    WholeJournalWindow window(years, static_cast<int>(state.range(1)));
    TStatForm& form = window.form();
    TemperatureChart& chart = window.chart();
    Connection connection(Schema::journalFileName());
    Table journal(connection, Schema::journalTable());
    journal.Open();
    TableDayLookup lookup(journal);
    const StatisticsResult result = BuildStatistics(form.currentRequest(), lookup);
    double paintMs = 0;
    for (auto _ : state) {
        chart.showPoints(result.TemperaturePoints);
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        const QPixmap drawn = chart.grab();
        paintMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(drawn.cacheKey());
    }
    state.counters["points"] = static_cast<double>(result.TemperaturePoints.size());
    state.counters["drawn"] = static_cast<double>(chart.series()->count());
    // The part of the time that is the paint alone, the rest being showPoints and the layout.
    state.counters["paint_ms"] = paintMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawWholeJournal)
    ->ArgNames({"years", "period"})
    ->ArgsProduct({{10, 100, 1000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// LoadData as a click runs it over the whole journal, then the chart painted.
void BM_LoadAndDrawWholeJournal(benchmark::State& state) {
    WholeJournalWindow window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TStatForm& form = window.form();
    TemperatureChart& chart = window.chart();
    for (auto _ : state) {
        form.LoadData();
        QApplication::processEvents();
        const QPixmap drawn = chart.grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
    }
    state.counters["points"] = static_cast<double>(form.temperatureLabels().size());
}
BENCHMARK(BM_LoadAndDrawWholeJournal)
    ->ArgNames({"years", "period"})
    ->ArgsProduct({{10, 100, 1000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// Another period chosen over the whole journal once it has been read: the days read are
// charted again, by week and month in turn, then painted.
void BM_ChangePeriodWholeJournal(benchmark::State& state) {
    WholeJournalWindow window(static_cast<int>(state.range(0)), 0);
    TStatForm& form = window.form();
    form.LoadData();
    TemperatureChart& chart = window.chart();
    QRadioButton* periods[] = {&window.period("rbWeek"), &window.period("rbMonth")};
    int turn = 0;
    for (auto _ : state) {
        periods[turn++ % 2]->click();
        QApplication::processEvents();
        const QPixmap drawn = chart.grab();
        benchmark::DoNotOptimize(drawn.cacheKey());
    }
    state.counters["points"] = static_cast<double>(form.temperatureLabels().size());
}
BENCHMARK(BM_ChangePeriodWholeJournal)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithApplication(argc, argv, bench::useUsRegionalSettings);
}
