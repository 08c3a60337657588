#pragma once

#include "core/ImportLimits.h"
#include "exchange/ExchangeEncoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <memory>
#include <vector>

namespace cumulet {

// Reads an exchange file line by line without holding all of it. Opening finds the encoding
// (a byte-order mark of UTF-8 or UTF-16 in either byte order; else UTF-8 when every byte
// is valid UTF-8, else Windows-1252); a line ends with CR LF, LF or CR alone. A file, a line or
// a count of lines beyond ImportLimits is refused with TooLargeError, the reading stopping
// there.
class ExchangeLineReader {
public:
    // What the lines keep of their ends. DropSpaces leaves out the spaces that end a line,
    // which no reading window tells from no text: a record line is mostly its note's padding,
    // so the lines shrink to a fraction of the file and are kept in memory while they fit,
    // and reading them again does not read the file again.
    enum class Trailing { Keep, DropSpaces };

    // The most bytes of lines kept in memory; a file whose lines take more is read again.
    // With the rest an import holds, a millennium's import stays under 50 MB.
    static constexpr qsizetype KeptBytesLimit = qsizetype(24) << 20;

    explicit ExchangeLineReader(const QString& fileName, Trailing trailing = Trailing::Keep,
                                qsizetype keptBytesLimit = KeptBytesLimit,
                                const ImportLimits& limits = {});
    // Reads from a device that the caller keeps open and alive (it must be able to seek).
    explicit ExchangeLineReader(QIODevice& device, Trailing trailing = Trailing::Keep,
                                qsizetype keptBytesLimit = KeptBytesLimit,
                                const ImportLimits& limits = {});
    ~ExchangeLineReader();

    // Opens and reads the file once; false when it cannot be opened or read. Throws
    // TooLargeError when it is beyond the limits, and CumuletError when it is a pipe or a
    // device, which cannot be read twice.
    bool open();
    ExchangeEncoding::Encoding encoding() const { return m_encoding; }
    qsizetype lineCount() const { return m_lineCount; }
    // The next line without its line end, decoded into line (its memory is reused).
    // False after the last line. Throws CumuletError when the file cannot be read.
    bool next(QString& line);
    // Back to the first line. Throws CumuletError when the file cannot be read.
    void rewind();

private:
    bool nextRaw(QByteArrayView& raw);
    void rewindDevice();
    bool fill();
    int unitWidth() const;
    QByteArrayView trimmed(QByteArrayView raw) const;

    std::unique_ptr<QIODevice> m_ownDevice;
    QIODevice* m_device;
    QString m_name;
    Trailing m_trailing;
    qsizetype m_keptBytesLimit;
    ImportLimits m_limits;
    ExchangeEncoding::Encoding m_encoding = ExchangeEncoding::Encoding::Windows1252;
    qsizetype m_lineCount = 0;
    qsizetype m_start = 0; // bytes of a byte-order mark, skipped on the device
    QByteArray m_buffer;
    qsizetype m_position = 0;
    bool m_atEnd = false;
    // Since the last rewind: the bytes read from the device and the lines found in them.
    qint64 m_bytesRead = 0;
    qint64 m_rawLines = 0;
    // The lines as read while opening, one after another in blocks that never move once
    // made, and where each line lies.
    struct KeptLine {
        std::size_t block;
        qsizetype begin;
        qsizetype size;
    };
    struct Block {
        struct Free {
            void operator()(char* memory) const;
        };
        std::unique_ptr<char[], Free> memory;
        qsizetype capacity = 0;
        qsizetype size = 0;
    };
    void keep(QByteArrayView raw);
    std::vector<Block> m_keptBlocks;
    std::vector<KeptLine> m_keptLines;
    qsizetype m_keptBytes = 0;
    bool m_keptAll = false;
    std::size_t m_nextKept = 0;
};

} // namespace cumulet
