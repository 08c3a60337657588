#pragma once

namespace cumulet {

class MainWindowServices;

// Tools > "Summary...": the journal's days as they are stored now, the Summary window over
// them, modal; a day chosen in it is shown in the day view behind.
void runSummaryMenuItem(MainWindowServices& main);

} // namespace cumulet
