#include "app/StartUp.h"

#include "app/JournalFolder.h"
#include "app/MainF.h"
#include "backup/BackupPrompts.h"
#include "core/Errors.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>

namespace cumulet {

namespace {

// A journal that could not be opened may come back from its newest backup, if the user
// wants: true once it is restored and the window has opened it. When the restored journal
// does not open either, failure becomes that error.
bool openedFromBackup(TMainForm& form, QString& failure) {
    // The failed opening may have left a connection on the files that are to be replaced.
    form.FormClose();
    form.ADOConnection1.close();
    form.ADOConnection2.close();
    if (!BackupPrompts::offerRestoreAtStartUp(nullptr))
        return false;
    try {
        form.FormShow();
    } catch (const CumuletError& error) {
        failure = error.message();
        return false;
    }
    return true;
}

} // namespace

int runCumulet(QApplication& application) {
    // The manual's file name, for whoever opens it; it lies beside the program.
    application.setProperty("helpFile", QStringLiteral("CU.PDF"));
    QApplication::setApplicationDisplayName(QStringLiteral("Cumulet"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/cumulet.svg")));

    TMainForm form;
    try {
        form.FormShow();
    } catch (const CumuletError& error) {
        QString failure = error.message();
        if (!openedFromBackup(form, failure)) {
            // Started by hand in a folder without a journal, the engine's text alone would
            // not say what to do.
            const QString missing = MissingJournalMessage();
            const QString text = missing.isEmpty() ? failure : missing;
            QTextStream(stderr) << text << '\n';
            Dialogs::error(nullptr, text);
            return 1;
        }
    }
    form.show();
    return QApplication::exec();
}

} // namespace cumulet
