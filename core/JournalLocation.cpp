#include "core/JournalLocation.h"

#include "core/Schema.h"

#include <QDir>

namespace cumulet {

JournalLocation::JournalLocation(const QString& folder)
    : m_folder(QDir::cleanPath(QDir::current().absoluteFilePath(folder))) {}

JournalLocation JournalLocation::workingFolder() {
    return JournalLocation(QDir::currentPath());
}

QString JournalLocation::journalFile() const {
    return QDir(m_folder).filePath(Schema::journalFileName());
}

QString JournalLocation::settingsFile() const {
    return QDir(m_folder).filePath(Schema::settingsFileName());
}

} // namespace cumulet
