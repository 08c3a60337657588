#pragma once

#include "core/JournalLocation.h"
#include "core/RegionalSettings.h"

#include <QDate>
#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

namespace cumulet::test {

// UTF-8 texts as a list: for the expected lines of a test.
QStringList strings(std::initializer_list<const char*> texts);

// Runs what the last action left to be done: the events it posted (layouts, queued calls)
// and the timers already due, for a few rounds, since what one round runs may post more.
// Deferred deletions stay. A check after it that nothing more happened fails on anything put
// off to the event loop, without a fixed wait.
void processPending();

// Regional settings as a named locale has them: "C", "en_US", "en_GB", "sv_SE", "de_DE".
RegionalSettings settingsFor(const QString& localeName);

// Makes settings current for the life of the object and restores the previous ones.
class ScopedRegionalSettings {
public:
    explicit ScopedRegionalSettings(const RegionalSettings& settings);
    explicit ScopedRegionalSettings(const QString& localeName);
    ~ScopedRegionalSettings();

private:
    RegionalSettings m_previous;
};

// Speaks `language` (empty: the program's own English) with `regional` as the default locale
// while it lives; English and the C locale again after.
class ScopedLanguage {
public:
    ScopedLanguage(const QString& language, const QLocale& regional);
    ~ScopedLanguage();
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;
};

// Makes folder the working folder while it lives, for a test whose subject is where a relative
// name the user gives lands; the previous working folder again after.
class ScopedWorkingFolder {
public:
    explicit ScopedWorkingFolder(const QString& folder);
    ~ScopedWorkingFolder();
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

private:
    QString m_previous;
};

// A temporary folder with an empty journal and settings database, made by the same code as
// `cumulet-tool init`. The working folder stays as it is: the program is given location().
class JournalFolder {
public:
    explicit JournalFolder(bool create = true);
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // The journal in the folder, as the program is given it.
    JournalLocation location() const { return JournalLocation(m_dir.path()); }
    // Runs SQL against the journal or settings file directly, outside the program's tables.
    void execJournal(const QString& sql) const;
    void execSettings(const QString& sql) const;
    // A row of CU as "Datum|Typ|Temp1|Temp2|Temp3|Notering" per row, in rowid order.
    QStringList journalRows() const;

private:
    QTemporaryDir m_dir;
};

// What a run of cumulet-tool gave back; exitCode -1 when it crashed or did not end in time.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs cumulet-tool with args in folder, under the regional setting lcAll (LC_ALL) with English
// texts (LANGUAGE=en) and on the offscreen platform, and waits up to two minutes for it.
ToolRun runTool(const QString& folder, const QStringList& args,
                const QString& lcAll = QStringLiteral("C.UTF-8"));

// Runs any program with exactly the given environment, the same way; for the tests that need
// to take something away from the environment (a display, say) rather than add to it.
ToolRun runProgram(const QString& program, const QStringList& args, const QString& folder,
                   const QProcessEnvironment& environment);

// Adds 2000 days from 1990 with long notes, so that the rows fill many pages of the file.
void addManyDays(const JournalFolder& folder);

// Adds a day to the journal file with SQL (Datum as ISO text).
void addDay(const JournalFolder& folder, QDate day, const QString& typ, const QString& temp1 = {},
            const QString& temp2 = {}, const QString& temp3 = {}, const QString& note = {});

// Another program, the sqlite3 shell, switches the database to WAL, runs the statements and
// is killed before it closes: what it wrote is only in the -wal file it leaves beside the
// database, with the -shm file. Answers why that could not be done, empty when it was.
QString leaveInWal(const QString& database, const QString& statements);

// The unit stored in the settings file, read past the program's tables; null when none.
QVariant storedUnit(const JournalFolder& folder);

// A process id that no process has: a child's once it has ended.
qint64 deadProcessId();

} // namespace cumulet::test
