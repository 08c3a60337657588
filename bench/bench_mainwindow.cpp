// The main window on generated journals: from creating TMainForm to the end of its show
// sequence, and a day step with Page Down, with and without a changed day to store first.
#include "app/MainF.h"
#include "bench/BenchMain.h"
#include "bench/JournalGenerator.h"
#include "bench/MainWindowBench.h"
#include "core/Clock.h"
#include "core/Table.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace cumulet;

namespace {

// The generated journals end on the day the window takes for today.
const QString& journalFolder(int years) {
    Clock::setToday(bench::lastGeneratedDay);
    return bench::journalFolder(years);
}

void BM_StartUp(benchmark::State& state) {
    QDir::setCurrent(journalFolder(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto form = std::make_unique<TMainForm>();
        form->FormShow();
        benchmark::DoNotOptimize(form->store().journal().RecordCount());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A type chosen in the list on a day the journal has no record of: the day is stored and
// shown among the others. Each pass takes the next unrecorded day after the journal's end.
void BM_TypeOnNewDay(benchmark::State& state) {
    // A copy: the stored days must not reach the journal the other benchmarks use.
    QTemporaryDir copy;
    const QString source = journalFolder(static_cast<int>(state.range(0)));
    for (const QString& name : {QStringLiteral("cu.mdb"), QStringLiteral("setup.mdb")})
        QFile::copy(QDir(source).filePath(name), copy.filePath(name));
    QDir::setCurrent(copy.path());
    auto form = std::make_unique<TMainForm>();
    form->FormShow();
    form->show();
    auto* list = form->findChild<QComboBox*>(QStringLiteral("DayCB"));
    QDate day = bench::lastGeneratedDay;
    for (auto _ : state) {
        state.PauseTiming();
        day = day.addDays(1);
        form->setSelectedDay(day);
        form->selectDay();
        const int code = 1 + static_cast<int>(day.toJulianDay() % 12);
        list->setCurrentIndex(code);
        state.ResumeTiming();
        emit list->activated(code);
    }
    if (form->store().journal().FieldByName(QStringLiteral("Datum")).AsVariant().toDate() != day)
        state.SkipWithError("the chosen day is not the current record");
    form.reset();
}
BENCHMARK(BM_TypeOnNewDay)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3);

// Page Down as the keyboard gives it, from the morning temperature box. With changed set,
// a digit is typed into the box first (not timed), so the step stores the day it leaves.
void dayStep(benchmark::State& state, bool changed) {
    auto form = bench::startMainWindow(100);
    auto* morning = form->findChild<QLineEdit*>(QStringLiteral("DBEdit2"));
    morning->setFocus();
    // Walk forward from the first day of the journal.
    form->setSelectedDay(QDate(1926, 1, 1));
    form->selectDay();
    int typed = 0;
    for (auto _ : state) {
        if (changed) {
            state.PauseTiming();
            morning->selectAll();
            QTest::keyClick(morning, static_cast<Qt::Key>(Qt::Key_0 + typed++ % 10));
            state.ResumeTiming();
        }
        QTest::keyClick(morning, Qt::Key_PageDown);
    }
    if (form->selectedDay() > QDate(2025, 12, 31))
        state.SkipWithError("walked past the journal");
    state.counters["last day"] = static_cast<double>(form->selectedDay().toJulianDay());
}

void BM_DayStepChanged(benchmark::State& state) {
    dayStep(state, true);
}
BENCHMARK(BM_DayStepChanged)->Unit(benchmark::kMicrosecond)->Iterations(5000)->Repetitions(5);

void BM_DayStepUnchanged(benchmark::State& state) {
    dayStep(state, false);
}
BENCHMARK(BM_DayStepUnchanged)->Unit(benchmark::kMicrosecond)->Iterations(5000)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithApplication(argc, argv, [] { Dialogs::setRecordOnly(true); });
}
