#include "app/StartUp.h"

#include "core/Translations.h"

#include "app/JournalFolder.h"
#include "app/MainF.h"
#include "backup/BackupPrompts.h"
#include "backup/JournalSwap.h"
#include "core/Errors.h"
#include "core/ReplacingFile.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QTextStream>

namespace cumulet {

namespace {

// The failed opening may have left a connection on the files that are to be replaced, or
// opened again.
void closeJournal(TMainForm& form) {
    form.FormClose();
    form.store().journalConnection().close();
    form.store().settingsConnection().close();
}

QString busyText(const JournalLocation& location) {
    return QCoreApplication::translate(
               "StartUp", "Another program is using the journal in '%1', so Cumulet cannot open "
                          "it now. Choose Retry once that program is done with it, or Quit.")
        .arg(QDir::toNativeSeparators(location.folder()));
}

// True for Retry.
bool retryWhenBusy(const JournalLocation& location) {
    return Dialogs::ask(nullptr, busyText(location), QMessageBox::Retry | QMessageBox::Close,
                        QMessageBox::Retry, QMessageBox::Close,
                        {{QMessageBox::Close, QCoreApplication::translate("StartUp", "Quit")}}) ==
           QMessageBox::Retry;
}

} // namespace

int runCumulet(QApplication& application, const JournalLocation& location) {
    translations::install();
    // The manual's file name, for whoever opens it; it lies beside the program.
    application.setProperty("helpFile", QStringLiteral("CU.PDF"));
    QApplication::setApplicationDisplayName(QStringLiteral("Cumulet"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/cumulet.svg")));
    // The menu entry's name: a dock that matches windows to entries finds the icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(CUMULET_APP_ID));

    // What a restore stopped half-way left is finished before the journal is read.
    try {
        JournalSwap::recover(location.folder());
    } catch (const CumuletError& error) {
        QTextStream(stderr) << error.message() << '\n';
        Dialogs::error(nullptr, error.message());
        return 1;
    }
    // An export the program or the tool was killed in leaves its new file beside the target;
    // those in the journal's folder are found here.
    ReplacingFile::sweepLeftovers(location.folder());

    // Made before the window and gone after it: the views are bound to it.
    JournalStore store(location);
    TMainForm form(store);
    // A journal that could not be opened may come back from its newest backup, once; a
    // journal another program holds is in use, never damaged, and is tried again at the
    // user's word.
    bool restored = false;
    for (;;) {
        QString failure;
        bool busy = false;
        try {
            form.FormShow();
            break;
        } catch (const BusyError& error) {
            failure = error.message();
            busy = true;
        } catch (const CumuletError& error) {
            failure = error.message();
        }
        closeJournal(form);
        if (!busy && !restored) {
            switch (BackupPrompts::offerRestoreAtStartUp(nullptr, form.store())) {
            case BackupPrompts::StartUpRestore::Restored:
                restored = true;
                continue;
            case BackupPrompts::StartUpRestore::Busy:
                busy = true;
                break;
            case BackupPrompts::StartUpRestore::NotRestored:
                break;
            }
        }
        if (busy) {
            if (retryWhenBusy(location))
                continue;
            QTextStream(stderr) << busyText(location) << '\n';
            return 1;
        }
        // Started by hand in a folder without a journal, the engine's text alone would not
        // say what to do.
        const QString missing = missingJournalMessage(location);
        const QString text = missing.isEmpty() ? failure : missing;
        QTextStream(stderr) << text << '\n';
        Dialogs::error(nullptr, text);
        return 1;
    }
    form.show();
    return QApplication::exec();
}

} // namespace cumulet
