#pragma once

#include <functional>
#include <memory>

namespace cumulet::bench {

// The main of every benchmark program that needs widgets: a QApplication on the offscreen
// platform (unless QT_QPA_PLATFORM names another), `prepare` once it exists, then the
// benchmarks Google Benchmark was asked for on the command line.
int runWithApplication(int argc, char** argv, const std::function<void()>& prepare = {});

// Keeps an object made once for the whole run (a window or a store shared by several
// benchmarks) and deletes it when the benchmarks are done, while the application still
// exists: one left to a static's destructor would outlive QApplication and Qt's database
// registry, and crash the program on its way out.
void keepForRun(std::shared_ptr<void> object);

template <class T, class Deleter> T& keptForRun(std::unique_ptr<T, Deleter> object) {
    T& kept = *object;
    keepForRun(std::shared_ptr<T>(std::move(object)));
    return kept;
}

// Regional settings with a date format that is not ISO, as most users have.
void useUsRegionalSettings();

} // namespace cumulet::bench
