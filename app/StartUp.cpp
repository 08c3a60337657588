#include "StartUp.h"

#include "Dialogs.h"
#include "Errors.h"
#include "JournalFolder.h"
#include "MainF.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>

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
        // Started by hand in a folder without a journal, the engine's text alone would not
        // say what to do.
        const QString missing = MissingJournalMessage();
        const QString text = missing.isEmpty() ? error.message() : missing;
        QTextStream(stderr) << text << '\n';
        Dialogs::error(nullptr, text);
        return 1;
    }
    form.show();
    return QApplication::exec();
}

} // namespace cumulet
