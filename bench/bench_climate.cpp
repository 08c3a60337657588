// The climate summary over generated journals: the summary of all years and the year at a
// glance of a 100-year journal (each from the open journal table, reading included), the
// glance painted, and the Summary window from its creation to being shown and painted.
#include "bench/BenchMain.h"
#include "bench/JournalGenerator.h"
#include "climate/ClimateJournal.h"
#include "climate/ClimateSummary.h"
#include "climate/SummaryF.h"
#include "climate/YearGlance.h"
#include "climate/YearGlanceView.h"
#include "core/JournalStore.h"
#include "core/RegionalSettings.h"
#include "csv/JournalCsv.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace cumulet;

namespace {

// One generated journal per size, opened once as the main window holds it.
JournalStore& openJournal(int years) {
    static std::map<int, JournalStore*> stores;
    const JournalLocation location(bench::journalFolder(years));
    JournalStore*& store = stores[years];
    if (!store) {
        store = &bench::keptForRun(std::make_unique<JournalStore>(location));
        store->open();
    }
    return *store;
}

void BM_AllYearsSummary(benchmark::State& state) {
    JournalStore& store = openJournal(static_cast<int>(state.range(0)));
    qsizetype rows = 0;
    for (auto _ : state) {
        const ClimateJournal journal = ClimateJournal::fromTable(store.journal(), false);
        const QList<SummaryRow> summary = ClimateSummary::allYears(journal);
        rows = summary.size();
        benchmark::DoNotOptimize(summary.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_AllYearsSummary)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The months of one year need the whole journal too, for the normals.
void BM_YearSummary(benchmark::State& state) {
    JournalStore& store = openJournal(100);
    for (auto _ : state) {
        const ClimateJournal journal = ClimateJournal::fromTable(store.journal(), false);
        benchmark::DoNotOptimize(ClimateSummary::year(journal, 2025).data());
    }
}
BENCHMARK(BM_YearSummary)->Unit(benchmark::kMillisecond);

void BM_YearGlance100Years(benchmark::State& state) {
    JournalStore& store = openJournal(100);
    for (auto _ : state) {
        const ClimateJournal journal = ClimateJournal::fromTable(store.journal(), false);
        const YearGlance glance = YearGlance::build(journal, 1970);
        benchmark::DoNotOptimize(&glance);
    }
}
BENCHMARK(BM_YearGlance100Years)->Unit(benchmark::kMillisecond);

// Reading, building and painting the glance at 1200 by 600 in both colourings.
void BM_YearGlancePainted100Years(benchmark::State& state) {
    JournalStore& store = openJournal(100);
    YearGlanceView view;
    view.setColourByTemperature(state.range(0) != 0);
    QImage image(1200, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const ClimateJournal journal = ClimateJournal::fromTable(store.journal(), false);
        view.setGlance(YearGlance::build(journal, 1970));
        QPainter painter(&image);
        view.paintGlance(painter, QRectF(0, 0, 1200, 600));
    }
}
BENCHMARK(BM_YearGlancePainted100Years)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What Tools > Summary... does up to a painted window: read, build, create, show, paint.
void BM_SummaryWindowOpen(benchmark::State& state) {
    JournalStore& store = openJournal(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TSummaryForm form(ClimateJournal::fromTable(store.journal(), false));
        form.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.grab().cacheKey());
        form.close();
    }
}
BENCHMARK(BM_SummaryWindowOpen)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CsvExport100Years(benchmark::State& state) {
    JournalStore& store = openJournal(100);
    for (auto _ : state)
        benchmark::DoNotOptimize(JournalCsv::write(store.journal()).size());
}
BENCHMARK(BM_CsvExport100Years)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithApplication(argc, argv, bench::useUsRegionalSettings);
}
