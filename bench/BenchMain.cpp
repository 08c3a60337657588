/*
 * Runs Google Benchmark inside a QApplication and keeps objects shared by benchmarks alive until
 * the benchmarks end, then deletes them while the application still exists.
 */
#include "bench/BenchMain.h"

#include "core/RegionalSettings.h"

#include <QApplication>
#include <QLocale>
#include <benchmark/benchmark.h>
#include <vector>

namespace cumulet::bench {

namespace {

std::vector<std::shared_ptr<void>>& keptObjects() {
    static std::vector<std::shared_ptr<void>> kept;
    return kept;
}

} // namespace

void keepForRun(std::shared_ptr<void> object) {
    keptObjects().push_back(std::move(object));
}

int runWithApplication(int argc, char** argv, const std::function<void()>& prepare) {
    // Set before QApplication is constructed, because the platform is chosen then; a value already
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (prepare)
        prepare();
    // Runs after prepare, so prepare's setup is not timed in any benchmark.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Newest first, as statics would have gone.
    while (!keptObjects().empty())
        keptObjects().pop_back();
    // Returns 0 whatever the benchmarks reported.
    return 0;
}

void useUsRegionalSettings() {
    RegionalSettings::setCurrent(RegionalSettings::fromLocale(QLocale(QStringLiteral("en_US"))));
}

} // namespace cumulet::bench
