/*
 * Runs the backups and restores the program starts by itself. A closing backup is taken only when
 * this run changed the journal or the settings, or replaced them. An ImportBackup holds the
 * pending backup around an import and the latest failure message until tellFailure() shows it. At
 * start-up, the newest sound backup of a missing or damaged journal is offered. A process-wide
 * flag, set by a start-up restore, makes the closing backup happen even when nothing else changed.
 */
#include "backup/BackupPrompts.h"

#include "backup/BackupCatalogue.h"
#include "backup/Backups.h"
#include "backup/JournalRestore.h"
#include "core/Errors.h"
#include "core/JournalStore.h"
#include "core/Translations.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QSqlQuery>

namespace cumulet {

namespace {

// A function-local static, so the flag exists on first use. It is cleared only by a closing backup
// that succeeds.
bool& journalReplaced() {
    static bool replaced = false;
    return replaced;
}

// Rows this run's connection changed; SQLite counts them per connection.
qint64 changesThrough(const Connection& connection) {
    // A closed connection, or a query that fails, counts as no change.
    if (!connection.isOpen())
        return 0;
    QSqlQuery query(connection.database());
    if (!query.exec(QStringLiteral("SELECT total_changes()")) || !query.next())
        return 0;
    return query.value(0).toLongLong();
}

} // namespace

void BackupPrompts::noteJournalReplaced() {
    journalReplaced() = true;
}

void BackupPrompts::backupOnClose(QWidget* parent, JournalStore& store) {
    // The flag is checked first, so the queries run only when no restore happened. With no restore
    // and zero changes on both connections, there is nothing new to keep.
    if (!journalReplaced() && changesThrough(store.journalConnection()) == 0 &&
        changesThrough(store.settingsConnection()) == 0)
        return;
    try {
        Backups::takeOnClose(store.location().folder());
        journalReplaced() = false;
    } catch (const CumuletError& error) {
        // The error is shown and not rethrown, so closing goes on.
        Dialogs::message(parent, error.message());
    }
}

BackupPrompts::ImportBackup::ImportBackup(QWidget* parent, QString journalFolder,
                                          QString importedFile)
    : m_parent(parent)
    , m_journalFolder(std::move(journalFolder))
    , m_importedFile(std::move(importedFile)) {}

BackupPrompts::ImportBackup::~ImportBackup() = default;

bool BackupPrompts::ImportBackup::start() {
    try {
        // A failure is kept for tellFailure() rather than shown here; returning false lets the
        // caller stop the import.
        m_pending = Backups::startBeforeImport(m_journalFolder, m_importedFile);
        return true;
    } catch (const CumuletError& error) {
        m_failure = error.message();
        return false;
    }
}

bool BackupPrompts::ImportBackup::finish() {
    try {
        // With no pending backup, because start() was not called or failed, this succeeds without
        // doing anything.
        if (m_pending)
            m_pending->finish();
        return true;
    } catch (const CumuletError& error) {
        m_failure = error.message();
        return false;
    }
}

void BackupPrompts::ImportBackup::tellFailure() {
    // Cleared after showing, so each failure is told once.
    if (m_failure.isEmpty())
        return;
    Dialogs::message(m_parent,
                     QCoreApplication::translate("BackupPrompts",
                                                 "Nothing was imported, because the journal could "
                                                 "not be backed up first. ") +
                         m_failure);
    m_failure.clear();
}

QString BackupPrompts::startUpQuestion(bool missing, const QDate& day, qint64 days) {
    // The date and number speak the sentence's language.
    const QLocale locale = translations::sentenceLocale();
    // days picks the word: 1 gives "(1 day)", while 0 or 2 give "days". %2 is the date in the
    // translated form.
    return QCoreApplication::translate(
               "BackupPrompts", "The journal 'cu.mdb' is %1. Restore the backup of %2 (%3 %4)?")
        .arg(missing ? QCoreApplication::translate("BackupPrompts", "missing")
                     : QCoreApplication::translate("BackupPrompts", "damaged"),
             //: The form of the backup's date, as QLocale::toString reads it.
             locale.toString(day, QCoreApplication::translate("BackupPrompts", "d MMMM yyyy")),
             locale.toString(days),
             days == 1 ? QCoreApplication::translate("BackupPrompts", "day")
                       : QCoreApplication::translate("BackupPrompts", "days"));
}

BackupPrompts::StartUpRestore BackupPrompts::offerRestoreAtStartUp(QWidget* parent,
                                                                   JournalStore& store) {
    const QString folder = store.location().folder();
    const JournalRestore::JournalCondition condition = JournalRestore::journalCondition(folder);
    // Another program holds the journal, so nothing is asked.
    if (condition == JournalRestore::JournalCondition::Busy)
        return StartUpRestore::Busy;
    const bool missing = condition == JournalRestore::JournalCondition::Missing;
    // Any condition other than Missing or Damaged offers nothing.
    if (!missing && condition != JournalRestore::JournalCondition::Damaged)
        return StartUpRestore::NotRestored;
    const BackupInfo newest = BackupCatalogue::newestGood(folder);
    // An empty path means no sound backup was found.
    if (newest.filePath.isEmpty())
        return StartUpRestore::NotRestored;
    if (!Dialogs::confirm(parent, QCoreApplication::translate("BackupPrompts", "Confirm"),
                          startUpQuestion(missing, newest.when.date(), newest.days)))
        return StartUpRestore::NotRestored;
    try {
        // The store's own lock on the folder is handed over, so the restore works under this
        // window's hold on it.
        JournalRestore::restoreDamaged(folder, newest.filePath, &store.lock());
    } catch (const BusyError&) {
        // Taken up since the check: in use after all.
        return StartUpRestore::Busy;
    } catch (const CumuletError& error) {
        Dialogs::message(parent, error.message());
        return StartUpRestore::NotRestored;
    }
    // Makes the closing backup run even if nothing else changes in this run.
    noteJournalReplaced();
    return StartUpRestore::Restored;
}

} // namespace cumulet
