#pragma once

#include "core/JournalLocation.h"

#include <QString>
#include <optional>

namespace cumulet {

// Where the program finds its journal: the working folder at start, or the folder --journal
// names.

// The text shown at start-up when the journal's folder holds no "cu.mdb", naming the folder and
// the ways to reach or make a journal; empty when the file is there.
QString missingJournalMessage(const JournalLocation& location);

// Reads the program's command line (before the application object exists, so that --help and
// --version need no display): --help and --version print to standard output and give 0; an
// unknown option, a missing value or a --journal folder that cannot be entered prints one line
// to standard error and gives 2 or 1. Otherwise sets location to the journal's folder (the
// --journal folder, else the working folder) and gives nothing, and the program goes on; the
// working folder stays as it is. A --journal folder that cannot be entered also leaves its text
// in shownText, for a message box where there is a display.
std::optional<int> applyCommandLine(int argc, char** argv, JournalLocation& location,
                                    QString* shownText = nullptr);

} // namespace cumulet
