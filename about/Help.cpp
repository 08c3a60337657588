#include "about/Help.h"

#include "about/DesktopShell.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace cumulet {

QString ManualPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("CU.PDF"));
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
