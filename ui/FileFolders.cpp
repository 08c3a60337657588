/*
 * Picks the folder the file dialogs start in and remembers the last one chosen. startFolder tries
 * the remembered folder, then the documents folder, then the home folder; suggested joins a bare
 * file name to that folder; remember stores a chosen file's folder unless it lies inside a
 * journal's folder.
 */
#include "ui/FileFolders.h"

#include "core/JournalFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace cumulet::FileFolders {

namespace {

// A function-local static, so it is empty at the start of each run and shared by every caller.
QString& lastFolder() {
    static QString folder;
    return folder;
}

bool isJournalFolder(const QString& folder) {
    const QString candidate = QDir(folder).canonicalPath();
    if (candidate.isEmpty())
        return false;
    for (const QString& each : JournalFiles::workedOn()) {
        const QString journal = QDir(each).canonicalPath();
        // Comparing against the journal path plus a slash covers the journal folder and its
        // subfolders, while /x/journal2 does not count as inside /x/journal.
        if (candidate == journal || candidate.startsWith(journal + QLatin1Char('/')))
            return true;
    }
    return false;
}

} // namespace

QString startFolder() {
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir() && !isJournalFolder(documents))
        return documents;
    return QDir::homePath();
}

QString suggested(const QString& fileName) {
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) ||
        QFileInfo(fileName).isAbsolute())
        return fileName;
    return QDir(startFolder()).filePath(fileName);
}

void remember(const QString& chosenFile) {
    if (chosenFile.isEmpty())
        return;
    const QString folder = QFileInfo(chosenFile).absolutePath();
    if (!isJournalFolder(folder))
        lastFolder() = folder;
}

} // namespace cumulet::FileFolders
