#pragma once

#include <QString>

class QWidget;

namespace cumulet {

// The manual: "CU.PDF" in the folder of the running program, whatever the working folder; when
// there is none, the one installed in the data folder (share/cumulet beside the programs' lib/
// folder), which is where a package puts it.
QString ManualPath();

// Opens the manual in the desktop's viewer. When the file is missing or the desktop cannot
// open it, tells the user so in a message box over parent.
void OpenManual(QWidget* parent);

} // namespace cumulet
