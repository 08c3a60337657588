#pragma once

#include "core/WriteResult.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace cumulet {

// How every file the user names is written (the exports, the report's PDF, pictures): into
// a new file beside the target that replaces it by a rename once it is whole, so that a failed
// write (a full disk, a removed stick) never destroys or half-writes the file it would replace. A
// file that is replaced keeps its permissions; a new one gets the usual ones (0666 less the umask).
// A device or a pipe cannot be replaced by a new file: it is written in place. No file is ever
// written over the journal's own (JournalFiles).
//
// The new file is not forced to the disk before the rename, as copies made by `cp` or the
// sqlite3 shell are not: an export is a copy of the journal that can be made again at any
// time, the file systems Linux installs by default write a file replaced by a rename before
// the rename itself, and waiting for a century's 58 MB to reach the disk would double the time
// of the export.
class ReplacingFile {
public:
    explicit ReplacingFile(const QString& fileName);
    // Removes the new file unless it was committed.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    enum class Buffering { Unbuffered, Buffered };
    // Makes the new file (or opens the device) for writing, unbuffered unless asked; false
    // when it cannot be made. Throws CumuletError when the target is one of the journal's own
    // files, before anything is written.
    bool open(Buffering buffering = Buffering::Unbuffered);
    // True once open when the target is a device or pipe, written in place.
    bool writesInPlace() const { return m_inPlace; }
    // The new file, to write to once open.
    QFile& device() { return m_file; }
    // Closes the new file and puts it in the target's place; false when either fails, and
    // then the target is as it was. A device written in place is only closed.
    bool commit();
    // Drops the new file; the target stays as it was.
    void cancel();
    // The system's reason why open(), commit() or a write to device() failed ("No space left
    // on device"), or an empty text when nothing failed.
    QString errorString() const;
    // The end of a writing: commits when everything was written, and tells the outcome with
    // the reason of whatever failed.
    WriteResult finish(bool written);

    // Writes all of the bytes; false when any is not written. A write that takes only part of
    // its bytes (the disk fills up under it) sets no error: the rest is written again, which
    // fails with the reason.
    static bool writeAll(QIODevice& device, QByteArrayView bytes);

    // Removes the new files that writers killed before their commit left in `folder`: only
    // names of the form this class makes whose process is gone. Returns how many.
    static int sweepLeftovers(const QString& folder);

private:
    // The reason a write to the new file came up short, which the short write did not tell.
    QString reasonOfShortWrite();

    QString m_name;
    QString m_target;
    QString m_temporary;
    QFile m_file;
    bool m_inPlace = false;
    // Kept apart from the file's own error, which closing the file clears.
    QString m_error;
};

} // namespace cumulet
