#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace cumulet {

// Why a backup was taken; it decides how long the rotation keeps it.
enum class BackupKind {
    Closing,       // the program closed after the journal changed
    Manual,        // `cumulet-tool backup`
    BeforeImport,  // an exchange file was about to be merged in
    BeforeRestore, // another backup was about to replace the journal
};

// What a backup file says about itself, read from its header without unpacking it.
struct BackupInfo {
    QString filePath;
    BackupKind kind = BackupKind::Manual;
    QDateTime when;  // local time the snapshot was taken
    QString source;  // the imported file's name (BeforeImport only)
    qint64 days = 0; // calendar days the journal holds
    QDate lastDay;   // the latest of them; invalid when the journal is empty
    qint64 journalBytes = 0;
    qint64 settingsBytes = 0;

    QString fileName() const;
    // "Closing", "Before importing WeatherData.txt", "Manual", "Before restoring".
    QString reason() const;
    // The reason in the user's language, for the windows; reason() is the tool's listing.
    QString displayReason() const;
    // The word the tool lists and the file name carries: closing, manual, import, restore.
    static QString kindWord(BackupKind kind);
    static bool kindFromWord(const QString& word, BackupKind& kind);
};

} // namespace cumulet
