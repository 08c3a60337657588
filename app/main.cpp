#include "app/JournalFolder.h"
#include "app/StartUp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Cumulet"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CUMULET_VERSION));
    if (const std::optional<int> done = cumulet::ApplyCommandLine(argc, argv))
        return *done;
    QApplication application(argc, argv);
    return cumulet::runCumulet(application);
}
