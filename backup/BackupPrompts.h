#pragma once

#include "backup/Backups.h"
#include "ui/ImportBackupPrompt.h"

#include <QDate>
#include <QString>
#include <memory>

class QWidget;

namespace cumulet {

class JournalStore;

// The moments the program backs up or restores by itself, each with the one message the user
// reads when it fails. The journal is the one whose folder each is given.
class BackupPrompts {
public:
    // On closing: when the journal or the settings changed in this run (or a restore replaced
    // them), takes the day's closing backup. A failure is told in one message; the program
    // closes all the same.
    static void backupOnClose(QWidget* parent, JournalStore& store);
    // The backup around an import of `importedFile`, with its messages.
    class ImportBackup : public ImportBackupPrompt {
    public:
        ImportBackup(QWidget* parent, QString journalFolder, QString importedFile);
        ~ImportBackup() override;
        ImportBackup(const ImportBackup&) = delete;
        ImportBackup& operator=(const ImportBackup&) = delete;
        bool start() override;
        bool finish() override;
        void tellFailure() override;

    private:
        QWidget* m_parent;
        QString m_journalFolder;
        QString m_importedFile;
        std::unique_ptr<Backups::Pending> m_pending;
        QString m_failure;
    };
    // At start-up, when the journal could not be opened: if "cu.mdb" is missing or damaged
    // and a sound backup exists, asks whether to restore the newest one and does it on Yes.
    // Restored: the caller opens it again. Busy: another program holds the journal, which is
    // in use and not damaged; nothing was offered or changed. The journal is the store's, and
    // the store's lock on the journal folder is the window's own.
    enum class StartUpRestore { NotRestored, Restored, Busy };
    static StartUpRestore offerRestoreAtStartUp(QWidget* parent, JournalStore& store);

    // The question asked at start-up for a backup taken on `day` holding `days` days.
    static QString startUpQuestion(bool missing, const QDate& day, qint64 days);

    // Tells the closing backup that the journal files were replaced in this run.
    static void noteJournalReplaced();
};

} // namespace cumulet
