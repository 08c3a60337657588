#pragma once

#include <QString>
#include <optional>

namespace cumulet {

// The folder of the journal a program works on, decided once when it starts and handed to
// everything that opens the journal: the program never changes its working folder, so that a
// file the user names keeps meaning what it meant where the user started it. Here alone is the
// rule that the journal and its settings are "cu.mdb" and "setup.mdb" in that folder.
class JournalLocation {
public:
    // A relative folder is taken from the working folder now; the path is kept cleaned, not
    // resolved through links.
    explicit JournalLocation(const QString& folder);

    // The working folder as the system gives it now: where the program keeps the journal it
    // works on unless it is told another folder.
    static JournalLocation workingFolder();
    // The folder a user names for the journal (--journal), as the system names it when it is
    // entered; nothing when it is no folder that can be entered.
    static std::optional<JournalLocation> namedFolder(const QString& folder);

    // Absolute paths, with '/' separators.
    QString folder() const { return m_folder; }
    QString journalFile() const;
    QString settingsFile() const;

    bool operator==(const JournalLocation&) const = default;

private:
    QString m_folder;
};

} // namespace cumulet
