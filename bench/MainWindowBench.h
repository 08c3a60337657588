#pragma once

#include <QDate>
#include <memory>

namespace cumulet {
class TMainForm;
}

namespace cumulet::bench {

// The day the generated journals end on, which the window benchmarks take for today.
inline const QDate lastGeneratedDay(2025, 12, 31);

// The main window over the generated journal of `years` years (its folder made the working
// folder and its last day today), through the show sequence, shown, active and painted.
std::unique_ptr<TMainForm> startMainWindow(int years);

} // namespace cumulet::bench
