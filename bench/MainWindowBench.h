#pragma once

#include <QDate>
#include <memory>

namespace cumulet {
class JournalStore;
class TMainForm;
} // namespace cumulet

namespace cumulet::bench {

// The day the generated journals end on, which the window benchmarks take for today.
inline const QDate lastGeneratedDay(2025, 12, 31);

// The main window over the generated journal of `years` years (its folder made the working
// folder and its last day today), through the show sequence, shown, active and painted.
// Deletes a benchmark's main window, and then the store it was made over.
struct MainWindowDeleter {
    std::shared_ptr<JournalStore> store;
    void operator()(TMainForm* form) const;
};
using StartedMainWindow = std::unique_ptr<TMainForm, MainWindowDeleter>;

StartedMainWindow startMainWindow(int years);

} // namespace cumulet::bench
