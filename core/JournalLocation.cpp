/*
 * Turns a folder name into one absolute, cleaned path at construction and builds the journal and
 * settings file paths by joining Schema's file names to it, so each call gives the same answer.
 */
#include "core/JournalLocation.h"

#include "core/Schema.h"

#include <QDir>
#include <QFileInfo>

namespace cumulet {

JournalLocation::JournalLocation(const QString& folder)
    : m_folder(QDir::cleanPath(QDir::current().absoluteFilePath(folder))) {}

JournalLocation JournalLocation::workingFolder() {
    return JournalLocation(QDir::currentPath());
}

std::optional<JournalLocation> JournalLocation::namedFolder(const QString& folder) {
    const QFileInfo info(folder);
    const QString entered = info.canonicalFilePath();
    // canonicalFilePath is empty when the path does not exist, and isExecutable on a folder means
    // it can be entered.
    if (!info.isDir() || !info.isExecutable() || entered.isEmpty())
        return std::nullopt;
    return JournalLocation(entered);
}

QString JournalLocation::journalFile() const {
    return QDir(m_folder).filePath(Schema::journalFileName());
}

QString JournalLocation::settingsFile() const {
    return QDir(m_folder).filePath(Schema::settingsFileName());
}

} // namespace cumulet
