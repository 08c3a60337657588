#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace cumulet {

// A table another program wrote: a spreadsheet's CSV or TSV export or a weather station's
// daily file. Such a file says neither its encoding nor its delimiter, so both are found from
// its bytes: a byte-order mark (UTF-8, UTF-16), else UTF-8 when the bytes are valid UTF-8,
// else Windows-1252, the encoding spreadsheets on Windows write; and the one of , ; tab | that
// splits the first records into the same number of fields, most of them. Fields may be quoted
// with double quotes (doubled inside), and a quoted field may hold the delimiter and line
// breaks. No store, no window: bytes in, rows out.
class TableFile {
public:
    enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Windows1252 };

    // Reads the file; throws CumuletError naming it when it cannot be read, and TooLargeError
    // when it is beyond what an import reads.
    static TableFile read(const QString& fileName);
    // The same from bytes already read.
    static TableFile fromBytes(const QByteArray& bytes);

    Encoding encoding() const { return m_encoding; }
    QChar delimiter() const { return m_delimiter; }
    // "UTF-8", "UTF-16", "Windows-1252"; "comma", "semicolon", "tab", "bar".
    QString encodingName() const;
    QString delimiterName() const;

    // The first record, taken for the header, and the records after it, each with the
    // physical line (from 1) it began on. Empty records (blank lines) are left out.
    const QStringList& header() const { return m_header; }
    struct Row {
        QStringList fields;
        int line = 0;
    };
    const QList<Row>& rows() const { return m_rows; }

    // The text decoded by the encoding found.
    static QString decode(const QByteArray& bytes, Encoding& found);
    // The records of a text split by delimiter, with the line each began on.
    static QList<Row> split(const QString& text, QChar delimiter);

private:
    Encoding m_encoding = Encoding::Utf8;
    QChar m_delimiter = QLatin1Char(',');
    QStringList m_header;
    QList<Row> m_rows;
};

} // namespace cumulet
