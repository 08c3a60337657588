// The main window on generated journals: from creating TMainForm to the end of its show
// sequence (with the memory it then holds beside the journal file's size), Exit, opening
// and closing Statistics, and a day step with Page Down, with and without a changed day to
// store first.
#include "app/MainF.h"
#include "bench/BenchMain.h"
#include "bench/JournalGenerator.h"
#include "bench/MainWindowBench.h"
#include "core/Clock.h"
#include "core/Schema.h"
#include "core/Table.h"
#include "statistics/StatF.h"
#include "tests/support/Named.h"
#include "ui/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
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

// The resident memory of this process in megabytes.
double residentMb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024 * 1024) : 0;
}

void BM_StartUp(benchmark::State& state) {
    const JournalLocation location(journalFolder(static_cast<int>(state.range(0))));
    double addedMb = 0;
    double programMb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = residentMb();
        state.ResumeTiming();
        auto store = std::make_unique<JournalStore>(location);
        auto form = std::make_unique<TMainForm>(*store);
        form->FormShow();
        benchmark::DoNotOptimize(form->store().journal().RecordCount());
        state.PauseTiming();
        addedMb = residentMb() - before;
        programMb = residentMb();
        form.reset();
        store.reset();
        state.ResumeTiming();
    }
    // What the window holds for the journal, the whole process beside it, and the file.
    state.counters["added_MB"] = addedMb;
    state.counters["process_MB"] = programMb;
    state.counters["file_MB"] =
        static_cast<double>(QFileInfo(location.journalFile()).size()) / (1024 * 1024);
}
BENCHMARK(BM_StartUp)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Exit from the menu on a shown window: the tables closed, the closing backup taken when it
// is due, the window gone.
void BM_Exit(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = bench::startMainWindow(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        test::named<QAction>(*form, "Exit1")->trigger();
        QApplication::processEvents();
        form.reset();
    }
}
BENCHMARK(BM_Exit)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);

// Statistics opened from the menu of a shown window, through the window's first chart
// painted, and closed with its Close button back to the main window's day shown again.
void BM_StatisticsOpenClose(benchmark::State& state) {
    auto form = bench::startMainWindow(static_cast<int>(state.range(0)));
    QAction* item = form->findChild<QAction*>(QStringLiteral("Statistics1"));
    double openMs = 0;
    double closeMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        qint64 shown = -1;
        qint64 closing = -1;
        QTimer::singleShot(0, form.get(), [&] {
            auto* statistics = form->findChild<TStatForm*>();
            if (!statistics)
                return;
            statistics->grab();
            shown = timer.nsecsElapsed();
            closing = timer.nsecsElapsed();
            test::named<QPushButton>(*statistics, "Button1")->click();
        });
        item->trigger();
        const qint64 back = timer.nsecsElapsed();
        if (shown < 0) {
            state.SkipWithError("the statistics window did not open");
            break;
        }
        openMs += static_cast<double>(shown) / 1e6;
        closeMs += static_cast<double>(back - closing) / 1e6;
    }
    const auto runs =
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["open_ms"] = openMs / runs;
    state.counters["close_ms"] = closeMs / runs;
}
BENCHMARK(BM_StatisticsOpenClose)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);

// A type chosen in the list on a day the journal has no record of: the day is stored and
// shown among the others. Each pass takes the next unrecorded day after the journal's end.
void BM_TypeOnNewDay(benchmark::State& state) {
    // A copy: the stored days must not reach the journal the other benchmarks use.
    QTemporaryDir copy;
    const QString source = journalFolder(static_cast<int>(state.range(0)));
    for (const QString& name : {QStringLiteral("cu.mdb"), QStringLiteral("setup.mdb")})
        QFile::copy(QDir(source).filePath(name), copy.filePath(name));
    JournalStore store(JournalLocation(copy.path()));
    auto form = std::make_unique<TMainForm>(store);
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
