#include "about/Help.h"

#include "about/DesktopShell.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace cumulet {

QString ManualPath() {
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString beside = programs.filePath(QStringLiteral("CU.PDF"));
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed =
        QDir::cleanPath(programs.filePath(QStringLiteral(CUMULET_MANUAL_FROM_PROGRAM "/CU.PDF")));
    // Without either, the path beside the program is the one the message is about.
    return QFileInfo::exists(installed) ? installed : beside;
}

void OpenManual(QWidget* parent) {
    const QString path = ManualPath();
    // The desktop's opener starts a viewer for any path and cannot tell that the file is
    // missing, so the file is looked for first.
    bool opened = false;
    if (QFileInfo(path).isFile()) {
        try {
            opened = DesktopShell::open(QUrl::fromLocalFile(path));
        } catch (...) {
            opened = false;
        }
    }
    if (!opened)
        Dialogs::message(parent, QCoreApplication::translate(
                                     "Help", "Error while opening helpfile. Please make sure "
                                             "that a PDF viewer is installed."));
}

} // namespace cumulet
