#pragma once

#include "ExchangeEncoding.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>

namespace cumulet {

// Reads an exchange file line by line without holding all of it. Opening finds the encoding
// (a byte-order mark of UTF-8 or UTF-16 in either byte order; else UTF-8 when every byte
// is valid UTF-8, else Windows-1252); a line ends with CR LF, LF or CR alone.
class ExchangeLineReader {
public:
    explicit ExchangeLineReader(const QString& fileName);
    // Reads from a device that the caller keeps open and alive (it must be able to seek).
    explicit ExchangeLineReader(QIODevice& device);
    ~ExchangeLineReader();

    // Opens and scans the file; false when it cannot be opened or read.
    bool open();
    ExchangeEncoding::Encoding encoding() const { return m_encoding; }
    // Lines of an 8-bit file as counted while opening; an estimate for UTF-16.
    qsizetype lineCount() const { return m_lineCount; }

    // The next line without its line end, decoded into line (its memory is reused).
    // False after the last line. Throws CumuletError when the file cannot be read.
    bool next(QString& line);
    // Back to the first line. Throws CumuletError when the file cannot be read.
    void rewind();

private:
    bool fill();
    int unitWidth() const;

    std::unique_ptr<QIODevice> m_ownDevice;
    QIODevice* m_device;
    QString m_name;
    ExchangeEncoding::Encoding m_encoding = ExchangeEncoding::Encoding::Windows1252;
    qsizetype m_lineCount = 0;
    qsizetype m_start = 0; // bytes of a byte-order mark
    QByteArray m_buffer;
    qsizetype m_position = 0;
    bool m_atEnd = false;
};

} // namespace cumulet
