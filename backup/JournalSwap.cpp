#include "backup/JournalSwap.h"

#include "backup/BackupFile.h"
#include "core/Errors.h"
#include "core/JournalLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cumulet {

using namespace backupfile;

namespace {

// The file a journal file's name stands for: itself, or the end of the links it is.
QString resolved(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

QString beside(const QString& target, const QString& name) {
    return QFileInfo(target).absoluteDir().filePath(name);
}

QString systemReason() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool renamed(const QString& from, const QString& to) {
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A file nobody may write: its owner's write bit is off (which stops even the superuser's
// programs here, as it stops an import), or the system refuses this user.
bool readOnly(const QString& path) {
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &status) != 0)
        return false;
    return (status.st_mode & S_IWUSR) == 0 || ::access(name.constData(), W_OK) != 0;
}

const QRegularExpression& tagForm() {
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,10}-[0-9]{1,10}$"));
    return form;
}

} // namespace

JournalSwap::JournalSwap(const QString& folder)
    : JournalSwap(folder, tempTag()) {}

JournalSwap::JournalSwap(const QString& folder, const QString& tag)
    : m_folder(QDir(folder).absolutePath())
    , m_tag(tag)
    , m_journalTarget(resolved(journalPath(m_folder)))
    , m_settingsTarget(resolved(settingsPath(m_folder)))
    , m_journalTemp(beside(m_journalTarget, RestorePrefix + tag + QStringLiteral("-cu.mdb")))
    , m_settingsTemp(beside(m_settingsTarget, RestorePrefix + tag + QStringLiteral("-setup.mdb")))
    , m_settingsKept(
          beside(m_settingsTarget, RestorePrefix + tag + QStringLiteral("-old-setup.mdb"))) {}

void JournalSwap::moveIntoPlace(const QString& from, const QString& to, const QString& what) const {
    if (!renamed(from, to))
        throw CumuletError(what + systemReason());
    // What the engine kept beside the old file belongs to it; nobody has opened the new one.
    for (const QString& side : sideFiles(to))
        QFile::remove(side);
    syncPath(QFileInfo(to).absolutePath(), true);
}

void JournalSwap::checkWritable(const QString& what) const {
    for (const QString& target : {m_journalTarget, m_settingsTarget}) {
        if (readOnly(target))
            throw CumuletError(what +
                               QCoreApplication::translate("JournalSwap", "'%1' is read-only.")
                                   .arg(QDir::toNativeSeparators(target)));
    }
}

void JournalSwap::commit(const QString& what) {
    checkWritable(what);
    const QString plan = QDir(m_folder).filePath(planFileName());
    const bool hadSettings = QFileInfo::exists(m_settingsTarget);
    // Kept so that the settings can be put back if the journal cannot follow them.
    if (hadSettings) {
        QFile::remove(m_settingsKept);
        if (!QFile::copy(m_settingsTarget, m_settingsKept))
            throw CumuletError(
                what + QCoreApplication::translate("JournalSwap",
                                                   "the settings could not be copied aside."));
        syncPath(m_settingsKept, false);
    }
    writeNew(plan, m_tag.toLatin1() + '\n', what);
    syncPath(m_folder, true);

    auto forget = [&] {
        QFile::remove(plan);
        syncPath(m_folder, true);
        QFile::remove(m_settingsKept);
    };
    // The settings go first: the plan finishes the journal after a stop between the two.
    try {
        moveIntoPlace(m_settingsTemp, m_settingsTarget, what);
    } catch (const CumuletError&) {
        forget();
        discard();
        throw;
    }
    try {
        moveIntoPlace(m_journalTemp, m_journalTarget, what);
    } catch (const CumuletError& error) {
        const bool putBack = hadSettings ? renamed(m_settingsKept, m_settingsTarget)
                                         : QFile::remove(m_settingsTarget);
        if (!putBack)
            throw CumuletError(error.message() +
                               QCoreApplication::translate(
                                   "JournalSwap", " The restore will be finished when Cumulet or "
                                                  "cumulet-tool next starts on this journal."));
        syncPath(QFileInfo(m_settingsTarget).absolutePath(), true);
        forget();
        discard();
        throw;
    }
    forget();
}

void JournalSwap::discard() {
    QFile::remove(m_journalTemp);
    QFile::remove(m_settingsTemp);
}

void JournalSwap::recover(const QString& folder, JournalLock* held) {
    const QString absolute = QDir(folder).absolutePath();
    const QString plan = QDir(absolute).filePath(planFileName());
    const JournalSwap probe(absolute, QStringLiteral("0-0"));
    const QStringList supers = superJournals(probe.m_journalTarget);
    const bool planned = QFileInfo::exists(plan);
    if (planned || !supers.isEmpty()) {
        // A restore or an import under way holds the lock until it is done; anyone else
        // holding it started after the stop and did this at its start. Held until done, so
        // that two programs starting at once do not both do it.
        JournalLock own(absolute);
        if (!held || held->mode() != JournalLock::Mode::Exclusive) {
            try {
                own.holdExclusive();
            } catch (const BusyError&) {
                return;
            } catch (const CumuletError&) {
                if (planned)
                    throw;
                return;
            }
        }
        if (planned)
            carryOut(absolute, plan);
        if (!supers.isEmpty())
            removeStaleSuperJournals(supers, probe.m_journalTarget, probe.m_settingsTarget);
    }
    // The temporary files of restores that never reached their plan.
    for (const QString& target : {probe.m_journalTarget, probe.m_settingsTarget})
        sweepLeftovers(QFileInfo(target).absolutePath(), RestorePrefix);
}

void JournalSwap::carryOut(const QString& folder, const QString& plan) {
    QFile file(plan);
    QString tag;
    if (file.open(QIODevice::ReadOnly))
        tag = QString::fromLatin1(file.read(64)).trimmed();
    file.close();
    if (tagForm().match(tag).hasMatch()) {
        const JournalSwap swap(folder, tag);
        const QString what =
            QCoreApplication::translate(
                "JournalSwap", "A restore of the journal in '%1' was interrupted and cannot be "
                               "finished: ")
                .arg(QDir::toNativeSeparators(folder));
        // A new file still under its temporary name has not been moved yet; one that is gone
        // already is in place.
        for (const auto& [from, to] : {std::pair{swap.m_settingsTemp, swap.m_settingsTarget},
                                       std::pair{swap.m_journalTemp, swap.m_journalTarget}}) {
            if (QFileInfo::exists(from))
                swap.moveIntoPlace(from, to, what);
            for (const QString& side : sideFiles(to))
                QFile::remove(side);
        }
        QFile::remove(swap.m_settingsKept);
    }
    QFile::remove(plan);
    syncPath(folder, true);
}

QStringList JournalSwap::superJournals(const QString& journal) {
    // The engine names a super-journal after the main file, "-mj" and nine hex digits.
    static const QRegularExpression form(QStringLiteral("^.+-mj[0-9A-F]{9}$"));
    const QFileInfo main(journal);
    const QDir folder = main.absoluteDir();
    QStringList found;
    for (const QString& name :
         folder.entryList({main.fileName() + QStringLiteral("-mj*")}, QDir::Files | QDir::Hidden))
        if (name.size() == main.fileName().size() + 12 && form.match(name).hasMatch())
            found << folder.filePath(name);
    return found;
}

void JournalSwap::removeStaleSuperJournals(const QStringList& supers, const QString& journal,
                                           const QString& settings) {
    // An import commits over both files through a super-journal. Stopped before the files'
    // own rollback journals pointed to it, the engine rolls them back without it and never
    // removes it. A read of each file rolls back what a stopped commit left in it, as the next
    // program would; once both reads succeed, nobody can need the super-journal any more.
    for (const QString& child : {journal, settings}) {
        if (!QFileInfo::exists(child + QStringLiteral("-journal")))
            continue;
        sqlite3* db = nullptr;
        const bool read = sqlite3_open_v2(QFile::encodeName(child).constData(), &db,
                                          SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                          sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr,
                                       nullptr) == SQLITE_OK;
        sqlite3_close(db);
        if (!read)
            return;
    }
    for (const QString& path : supers)
        QFile::remove(path);
}

} // namespace cumulet
