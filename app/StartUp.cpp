#include "StartUp.h"

#include "Dialogs.h"
#include "Errors.h"
#include "MainF.h"

#include <QApplication>
#include <QIcon>

namespace cumulet {

int runCumulet(QApplication& application) {
    // The manual's file name, for whoever opens it; it lies beside the program.
    application.setProperty("helpFile", QStringLiteral("CU.PDF"));
    QApplication::setApplicationDisplayName(QStringLiteral("Cumulet"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/cumulet.svg")));

    TMainForm form;
    try {
        form.FormShow();
    } catch (const CumuletError& error) {
        Dialogs::error(nullptr, error.message());
        return 1;
    }
    form.show();
    return QApplication::exec();
}

} // namespace cumulet
