#pragma once

namespace cumulet {

class MainWindowServices;
class TPrintForm;

// The print command after the main window has committed its journal: asks for the range,
// and shows the report of those days in a preview that is not modal. Returns the report
// window, which deletes itself once its preview has closed; nothing when the range was
// cancelled. Throws what opening the report's journal throws, leaving no window behind.
TPrintForm* runPrintMenuItem(MainWindowServices& main);

} // namespace cumulet
