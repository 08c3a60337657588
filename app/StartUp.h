#pragma once

class QApplication;

namespace cumulet {

class JournalLocation;

// The program: names the application, creates and shows the main window and runs the event
// loop until the window has closed. A database that cannot be opened when the window is
// first shown ends it with the error text in a message box, after offering the newest backup
// of a missing or damaged journal; one that another program holds is offered to be tried
// again (Retry) or the program ends (Quit). The journal is the one at location. Returns the
// exit code.
int runCumulet(QApplication& application, const JournalLocation& location);

} // namespace cumulet
