#pragma once

#include <QString>
#include <QtGlobal>

namespace cumulet {

// How far an import reads before it takes its source for no journal's file: /dev/zero, a pipe
// that never ends, a disk image. Every reader of an import file (exchange or CSV, panel or tool)
// holds its lines and its file to these, so that such a source is refused with a message
// instead of being read until memory runs out; no real journal comes near them.
class ImportLimits {
public:
    // A line (a CSV record with the line breaks of its note): an exchange record line is
    // 1,590 characters, at most four bytes each; a note of a mebibyte is a book, not a day.
    static constexpr qint64 LineBytes = qint64(1) << 20;
    // Ten thousand years of days, and the setup or header line.
    static constexpr qint64 Lines = qint64(10'000) * 366 + 1;
    // Those lines at 8 KiB each, more than an exchange line takes in any of its encodings.
    static constexpr qint64 FileBytes = Lines * 8192;

    // The limits in force; tests lower them to reach them with a small source.
    qint64 lineBytes = LineBytes;
    qint64 lines = Lines;
    qint64 fileBytes = FileBytes;

    // Each throws TooLargeError, naming the file, when its measure is over the limit.
    void checkLine(qint64 bytes, qint64 lineNumber, const QString& fileName) const;
    void checkLineCount(qint64 count, const QString& fileName) const;
    void checkFile(qint64 bytes, const QString& fileName) const;
};

} // namespace cumulet
