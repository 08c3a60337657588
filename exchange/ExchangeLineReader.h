#pragma once

#include "ExchangeEncoding.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace cumulet {

// Reads an exchange file line by line without holding all of it: a first pass finds the
// encoding and counts the lines, the second decodes one line at a time.
class ExchangeLineReader {
public:
    explicit ExchangeLineReader(const QString& fileName);

    // Opens and scans the file; false when it cannot be opened or read.
    bool open();
    qsizetype lineCount() const { return m_lineCount; }
    ExchangeEncoding::Encoding encoding() const { return m_encoding; }

    // The next line without its line end, decoded into line (its memory is reused).
    // False after the last line. Throws CumuletError when the file cannot be read.
    bool next(QString& line);

private:
    bool fill();

    QFile m_file;
    ExchangeEncoding::Encoding m_encoding = ExchangeEncoding::Encoding::Windows1252;
    qsizetype m_lineCount = 0;
    QByteArray m_buffer;
    qsizetype m_position = 0;
    bool m_atEnd = false;
};

} // namespace cumulet
