/*
 * Reads a backup file whose header is parsed at construction, and offers two ways to get one of
 * its databases out: check() unpacks it into memory and checkClaims that image, writeTo() streams
 * it into a new file and checks that file. Both paths go through unpackInto, which checks the
 * database header on the first bytes. Each then checks the schema before the integrity check, and
 * for the journal holds the days found against the header's.
 */
#include "backup/BackupReader.h"

#include "backup/DatabaseShape.h"
#include "core/Errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace cumulet {

using namespace backupfile;

// The two prefixes carry the path once, so every later refusal only appends its reason.
BackupReader::BackupReader(const QString& path)
    : m_parsed(parse(path, true))
    , m_notOne(
          QCoreApplication::translate("BackupReader", "'%1' is not a Cumulet backup: ").arg(path))
    , m_damaged(
          QCoreApplication::translate("BackupReader", "The backup '%1' is damaged: ").arg(path)) {}

QString BackupReader::partOf(bool journal) {
    return journal ? QCoreApplication::translate("BackupReader", "its journal")
                   : QCoreApplication::translate("BackupReader", "its settings");
}

void BackupReader::unpackInto(bool journal, const std::function<void(QByteArrayView)>& take) const {
    const qint64 size = journal ? m_parsed.info.journalBytes : m_parsed.info.settingsBytes;
    // The header is checked on the first bytes, so that a file whose page count does not
    // make up the claimed size is refused before the rest is unpacked.
    QByteArray header;
    unpack(
        journal ? m_parsed.journal : m_parsed.settings, m_parsed.version, size,
        [&](QByteArrayView chunk) {
            // The header may arrive split across chunks. If HeaderSize were 100 and chunks came as
            // 60 and 60, the first adds 60 and the second 40, and the check runs once, exactly
            // when it completes.
            if (header.size() < DatabaseShape::HeaderSize) {
                header +=
                    chunk.first(std::min(chunk.size(), DatabaseShape::HeaderSize - header.size()));
                if (header.size() == DatabaseShape::HeaderSize)
                    DatabaseShape::checkHeader(header, size, partOf(journal), m_notOne);
            }
            take(chunk);
        },
        m_notOne, m_damaged);
    // A database shorter than a header never reached the check above, so the short bytes are
    // checked here and refused.
    if (header.size() < DatabaseShape::HeaderSize)
        DatabaseShape::checkHeader(header, size, partOf(journal), m_notOne);
}

namespace {

// "1 day" for one, "%1 days" otherwise, with " up to" and the ISO day appended only when the last
// day is valid.
QString daysText(qint64 days, QDate lastDay) {
    const QString count = days == 1
                              ? QCoreApplication::translate("BackupReader", "1 day")
                              : QCoreApplication::translate("BackupReader", "%1 days").arg(days);
    return lastDay.isValid() ? QCoreApplication::translate("BackupReader", "%1 up to %2")
                                   .arg(count, lastDay.toString(Qt::ISODate))
                             : count;
}

} // namespace

void BackupReader::checkClaims(const DatabaseImage::Checked& found) const {
    // The listing and the start-up offer show the header's days: they must be the journal's.
    const BackupInfo& claimed = m_parsed.info;
    if (claimed.days != found.days || claimed.lastDay != found.lastDay)
        throw CumuletError(
            m_notOne +
            QCoreApplication::translate("BackupReader",
                                        "its header claims %1, but its journal holds "
                                        "%2.")
                .arg(daysText(claimed.days, claimed.lastDay), daysText(found.days, found.lastDay)));
}

// For the settings, checkClaims is skipped and the returned Checked keeps its defaults.
DatabaseImage::Checked BackupReader::check(bool journal) const {
    QByteArray bytes;
    unpackInto(journal, [&](QByteArrayView chunk) { bytes += chunk; });
    const DatabaseImage image = DatabaseImage::ofBytes(std::move(bytes), m_damaged);
    image.checkShape(journal, partOf(journal), m_notOne);
    const DatabaseImage::Checked found = image.check(journal, m_damaged);
    if (journal)
        checkClaims(found);
    return found;
}

void BackupReader::writeTo(bool journal, const QString& path, const QString& cannot) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw CumuletError(cannot + file.errorString());
    // Any throw from here on removes the half-written or refused file.
    auto removeFile = qScopeGuard([&] {
        file.close();
        QFile::remove(path);
    });
    // Prefers QFile's own error; otherwise, as after a failed fsync, the system's errno text.
    const auto failed = [&] {
        return CumuletError(cannot + (file.error() != QFileDevice::NoError
                                          ? file.errorString()
                                          : QString::fromLocal8Bit(strerror(errno))));
    };
    // A short write throws from inside the callback, ending the unpacking.
    unpackInto(journal, [&](QByteArrayView chunk) {
        if (file.write(chunk.data(), chunk.size()) != chunk.size())
            throw failed();
    });
    // Flushed and synced so that the check reads what is durably on disk.
    if (!file.flush() || ::fsync(file.handle()) != 0)
        throw failed();
    file.close();
    // The file is closed above before being reopened read-only for the same checks as an in-memory
    // image.
    const DatabaseImage image = DatabaseImage::ofFile(path, m_damaged);
    image.checkShape(journal, partOf(journal), m_notOne);
    const DatabaseImage::Checked found = image.check(journal, m_damaged);
    if (journal)
        checkClaims(found);
    // Only a fully written and checked file is kept.
    removeFile.dismiss();
}

} // namespace cumulet
