// The journal store on journals of 1, 10 and 100 years: opening the journal table, the day
// lookup, and posting one edited record.
#include "bench/JournalGenerator.h"
#include "core/JournalFields.h"
#include "core/JournalStore.h"
#include "core/Lookups.h"
#include "core/RegionalSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace cumulet;

namespace {

// Only Open and the record count are timed. Close runs paused, so every timed Open starts on a
// closed table of the 1, 10 or 100 years given as the argument.
void BM_OpenJournalTable(benchmark::State& state) {
    const JournalLocation location(bench::journalFolder(static_cast<int>(state.range(0))));
    JournalStore store(location);
    for (auto _ : state) {
        store.journal().Open();
        benchmark::DoNotOptimize(store.journal().RecordCount());
        state.PauseTiming();
        store.journal().Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenJournalTable)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_DayLookup(benchmark::State& state) {
    const int years = static_cast<int>(state.range(0));
    const JournalLocation location(bench::journalFolder(years));
    JournalStore store(location);
    store.journal().Open();
    const int days = bench::generatedDays(years);
    // Counts back from the last generated day so that first to 2025-12-31 spans exactly days days.
    // With days = 3650, first lies 3649 days earlier.
    const QDate first = QDate(2025, 12, 31).addDays(1 - days);
    // Keys rendered beforehand: the lookup is what is measured, DateText included in Locate.
    std::vector<QString> keys;
    // The offsets (i * 7919) % days scatter the 1024 keys over the whole journal rather than in
    // date order. For example, i = 1 gives day 7919 % days.
    for (int i = 0; i < 1024; ++i)
        keys.push_back(RegionalSettings::current().DateText(first.addDays((i * 7919) % days)));
    std::size_t next = 0;
    for (auto _ : state) {
        // The keys are used in turn and wrap after 1024. Any miss stops the benchmark with an
        // error instead of timing a failed lookup.
        const bool found = Lookups::locateDayText(store.journal(), keys[next++ % keys.size()]);
        if (!found)
            state.SkipWithError("day not found");
    }
}
BENCHMARK(BM_DayLookup)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_PostEditedRecord(benchmark::State& state) {
    const JournalLocation location(bench::journalFolder(100));
    JournalStore store(location);
    store.journal().Open();
    // The record is found once before the loop, so every iteration edits and posts that same
    // record. The value written cycles 1, 2, …, 29, 0.
    Lookups::locateDay(store.journal(), QDate(1975, 6, 1));
    int value = 0;
    for (auto _ : state) {
        store.journal().Edit();
        store.journal().FieldByName(JournalField::Temp2).setEditText(QString::number(++value % 30));
        store.journal().Post();
    }
}
BENCHMARK(BM_PostEditedRecord)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The core application object exists before any benchmark is registered or run and lives until
    // Shutdown.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
