#include "app/JournalFolder.h"
#include "app/StartUp.h"
#include "ui/Dialogs.h"

#include <QApplication>

namespace {

// Whether a window can be shown: without a display, making the application object would end
// the program before the line on standard error mattered.
bool displayAvailable() {
    for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Cumulet"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CUMULET_VERSION));
    QString shown;
    cumulet::JournalLocation location = cumulet::JournalLocation::workingFolder();
    if (const std::optional<int> done = cumulet::applyCommandLine(argc, argv, location, &shown)) {
        // Started from the menu, nobody reads standard error: the reason is shown as well.
        if (!shown.isEmpty() && displayAvailable()) {
            QApplication application(argc, argv);
            cumulet::Dialogs::error(nullptr, shown);
        }
        return *done;
    }
    QApplication application(argc, argv);
    return cumulet::runCumulet(application, location);
}
