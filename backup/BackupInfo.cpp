/*
 * Turns a backup's kind into words, and one of those words back into a kind. reason() gives the
 * untranslated text for the tool's listing and displayReason() the translated one for the windows.
 * kindWord() gives the single word, and kindFromWord() reverses it by trying each kind in turn.
 */
#include "backup/BackupInfo.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace cumulet {

// The part of filePath after its last separator; an empty filePath gives an empty name.
QString BackupInfo::fileName() const {
    return QFileInfo(filePath).fileName();
}

QString BackupInfo::reason() const {
    switch (kind) {
    case BackupKind::Closing:
        return QStringLiteral("Closing");
    case BackupKind::Manual:
        return QStringLiteral("Manual");
    case BackupKind::BeforeImport:
        // source fills %1, so an import of WeatherData.txt reads "Before importing
        // WeatherData.txt"; an empty source leaves the text ending in "importing ".
        return QStringLiteral("Before importing %1").arg(source);
    case BackupKind::BeforeRestore:
        return QStringLiteral("Before restoring");
    }
    // Reached only for a value outside the four enumerators, which gets an empty reason.
    return {};
}

QString BackupInfo::displayReason() const {
    switch (kind) {
    case BackupKind::Closing:
        return QCoreApplication::translate("BackupInfo", "Closing");
    case BackupKind::Manual:
        return QCoreApplication::translate("BackupInfo", "Manual");
    case BackupKind::BeforeImport:
        return QCoreApplication::translate("BackupInfo", "Before importing %1").arg(source);
    case BackupKind::BeforeRestore:
        return QCoreApplication::translate("BackupInfo", "Before restoring");
    }
    return {};
}

QString BackupInfo::kindWord(BackupKind kind) {
    switch (kind) {
    case BackupKind::Closing:
        return QStringLiteral("closing");
    case BackupKind::Manual:
        return QStringLiteral("manual");
    case BackupKind::BeforeImport:
        return QStringLiteral("import");
    case BackupKind::BeforeRestore:
        return QStringLiteral("restore");
    }
    return {};
}

// The match is exact and case-sensitive: "import" gives BeforeImport, while "Import" returns
// false. On false, kind is left as it was.
bool BackupInfo::kindFromWord(const QString& word, BackupKind& kind) {
    for (BackupKind each : {BackupKind::Closing, BackupKind::Manual, BackupKind::BeforeImport,
                            BackupKind::BeforeRestore}) {
        if (kindWord(each) == word) {
            kind = each;
            return true;
        }
    }
    return false;
}

} // namespace cumulet
