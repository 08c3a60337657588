// Backups of generated journals of 1, 10 and 100 years: taking one, the closing backup,
// restoring one (with its safety backup), and the packed size against the databases' size.
#include "backup/Backups.h"
#include "backup/JournalRestore.h"
#include "bench/JournalGenerator.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace cumulet;

namespace {

void sizes(benchmark::State& state, const QString& folder, const BackupInfo& made) {
    const double databases =
        static_cast<double>(QFileInfo(folder + QStringLiteral("/cu.mdb")).size() +
                            QFileInfo(folder + QStringLiteral("/setup.mdb")).size());
    const double packed = static_cast<double>(QFileInfo(made.filePath).size());
    state.counters["databases_kB"] = databases / 1024;
    state.counters["backup_kB"] = packed / 1024;
    state.counters["backup_per_db"] = packed / databases;
}

void BM_Backup(benchmark::State& state) {
    const QString folder = bench::journalFolder(static_cast<int>(state.range(0)));
    BackupInfo made;
    for (auto _ : state) {
        made = Backups::take(folder, BackupKind::Manual);
        // Manual backups are kept for 30 days: hundreds of runs would otherwise leave
        // hundreds of them for each later run's rotation to read, which no user has.
        state.PauseTiming();
        sizes(state, folder, made);
        QFile::remove(made.filePath);
        state.ResumeTiming();
    }
}

void BM_BackupOnClose(benchmark::State& state) {
    const QString folder = bench::journalFolder(static_cast<int>(state.range(0)));
    BackupInfo made;
    for (auto _ : state)
        made = Backups::takeOnClose(folder);
    sizes(state, folder, made);
}

void BM_Restore(benchmark::State& state) {
    const QString folder = bench::journalFolder(static_cast<int>(state.range(0)));
    const BackupInfo made = Backups::take(folder, BackupKind::Manual);
    // A copy outside the rotation's reach, so every run restores the same backup.
    QTemporaryDir keep;
    const QString kept = keep.filePath(made.fileName());
    QFile::copy(made.filePath, kept);
    for (auto _ : state) {
        const BackupInfo safety = JournalRestore::restore(folder, kept, true);
        // As for BM_Backup: the safety backups of earlier runs are no user's.
        state.PauseTiming();
        QFile::remove(safety.filePath);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_Backup)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackupOnClose)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Restore)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
