// The List view on the 100-year journal with a range that covers it all: entering List mode,
// each sort (the Space rotation included), "Refresh", and scrolling the grid from top to
// bottom a page at a time with the rows painted.
#include "app/ListViewPanel.h"
#include "app/MainF.h"
#include "bench/BenchMain.h"
#include "bench/JournalGenerator.h"
#include "bench/MainWindowBench.h"
#include "core/Table.h"
#include "tests/support/Named.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <vector>

using namespace cumulet;

namespace {

// The size of the journal, in years: each benchmark runs at 10, 100 and 1,000 (its argument
// `at`).
int yearsOf(const benchmark::State& state, int at = 0) {
    return static_cast<int>(state.range(at));
}

// List mode with the range widened to the whole journal through the From picker and
// "Refresh", as a user would.
void widenRange(TMainForm& form, int years) {
    auto* from = form.findChild<QDateEdit*>(QStringLiteral("FDatum"));
    from->setDate(bench::lastGeneratedDay.addDays(1 - bench::generatedDays(years)));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("BitBtn3")), Qt::LeftButton);
}

void BM_EnterListMode(benchmark::State& state) {
    const int years = yearsOf(state);
    auto form = bench::startMainWindow(years);
    for (auto _ : state) {
        form->List1Click();
        state.PauseTiming();
        if (test::named<DBGrid>(*form, "DBGrid1")->model()->rowCount() != 8)
            state.SkipWithError("not the last eight days");
        form->Details1Click();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EnterListMode)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

// Space released in the grid: the next sort in the cycle, with its current record.
void BM_SortBySpace(benchmark::State& state) {
    const int years = yearsOf(state);
    auto form = bench::startMainWindow(years);
    form->List1Click();
    widenRange(*form, years);
    DBGrid* grid = test::named<DBGrid>(*form, "DBGrid1");
    if (grid->model()->rowCount() != bench::generatedDays(years))
        state.SkipWithError("the range does not cover the journal");
    grid->setFocus();
    for (auto _ : state)
        QTest::keyClick(grid, Qt::Key_Space);
}
BENCHMARK(BM_SortBySpace)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5);

// One sort selector clicked: cb1 (date) from the morning sort, the others from the date sort.
void BM_SortByBox(benchmark::State& state) {
    const int years = yearsOf(state, 1);
    auto form = bench::startMainWindow(years);
    form->List1Click();
    widenRange(*form, years);
    const int chosen = static_cast<int>(state.range(0));
    auto* before =
        form->findChild<QCheckBox*>(chosen == 1 ? QStringLiteral("cb3") : QStringLiteral("cb1"));
    auto* box = form->findChild<QCheckBox*>(QStringLiteral("cb%1").arg(chosen));
    for (auto _ : state) {
        state.PauseTiming();
        before->setChecked(true);
        state.ResumeTiming();
        QTest::mouseClick(box, Qt::LeftButton);
    }
}
BENCHMARK(BM_SortByBox)
    ->ArgsProduct({{1, 2, 3, 4, 5}, {10, 100, 1000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_Refresh(benchmark::State& state) {
    const int years = yearsOf(state);
    auto form = bench::startMainWindow(years);
    form->List1Click();
    widenRange(*form, years);
    auto* refresh = form->findChild<QPushButton*>(QStringLiteral("BitBtn3"));
    for (auto _ : state)
        QTest::mouseClick(refresh, Qt::LeftButton);
}
BENCHMARK(BM_Refresh)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5);

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The grid scrolled a page at a time from the first row to the last, each page painted.
// Reports the median and the slowest page of the whole way down, in processor time of this
// thread: on a shared machine the wall clock also counts the time other programs ran.
void BM_ScrollGrid(benchmark::State& state) {
    const int years = yearsOf(state);
    auto form = bench::startMainWindow(years);
    form->List1Click();
    widenRange(*form, years);
    DBGrid* grid = test::named<DBGrid>(*form, "DBGrid1");
    QScrollBar* bar = grid->verticalScrollBar();
    std::vector<double> pages;
    for (auto _ : state) {
        pages.clear();
        bar->setValue(0);
        for (int value = 0;; value = std::min(value + bar->pageStep(), bar->maximum())) {
            const double start = threadCpuMs();
            bar->setValue(value);
            grid->viewport()->repaint();
            pages.push_back(threadCpuMs() - start);
            if (value == bar->maximum())
                break;
        }
    }
    std::sort(pages.begin(), pages.end());
    state.counters["pages"] = static_cast<double>(pages.size());
    state.counters["median page ms"] = pages[pages.size() / 2];
    state.counters["slowest page ms"] = pages.back();
}
BENCHMARK(BM_ScrollGrid)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithApplication(argc, argv, [] { Dialogs::setRecordOnly(true); });
}
