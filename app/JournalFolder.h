#pragma once

#include <QString>
#include <optional>

namespace cumulet {

// Where the program finds its journal: the working folder, which --journal may set.

// The text shown at start-up when the working folder holds no "cu.mdb", naming the folder and
// the ways to reach or make a journal; empty when the file is there.
QString missingJournalMessage();

// Reads the program's command line (before the application object exists, so that --help and
// --version need no display): --help and --version print to standard output and give 0; an
// unknown option, a missing value or a --journal folder that cannot be entered prints one line
// to standard error and gives 2 or 1. Otherwise makes the --journal folder the working folder
// and gives nothing, and the program goes on. A --journal folder that cannot be entered also
// leaves its text in shownText, for a message box where there is a display.
std::optional<int> applyCommandLine(int argc, char** argv, QString* shownText = nullptr);

} // namespace cumulet
