#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace cumulet {

// A table another program wrote: a spreadsheet's CSV or TSV export or a weather station's
// daily file. Such a file says neither its encoding nor its delimiter, so both are found from
// its bytes: a byte-order mark (UTF-8, UTF-16), else UTF-8 when the bytes are valid UTF-8,
// else Windows-1252, the encoding spreadsheets on Windows write; and the one of , ; tab | that
// splits the first records into the same number of fields, most of them. Fields may be quoted
// with double quotes (doubled inside), and a quoted field may hold the delimiter and line
// breaks. No store, no window: bytes in, rows out.
//
// The table keeps the file's bytes and where each record begins, nothing more: a record is
// split and decoded when it is read, into a Record used again for the next, so that a table
// of centuries of days takes little more memory than its file.
class TableFile {
public:
    enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Windows1252 };

    // Reads the file; throws CumuletError naming it when it cannot be read, and TooLargeError
    // when it is beyond what an import reads.
    static TableFile read(const QString& fileName);
    // The same from bytes already read.
    static TableFile fromBytes(const QByteArray& bytes);

    Encoding encoding() const { return m_encoding; }
    QChar delimiter() const { return QLatin1Char(m_delimiter); }
    // "UTF-8", "UTF-16", "Windows-1252"; "comma", "semicolon", "tab", "bar".
    QString encodingName() const;
    QString delimiterName() const;

    // One record's fields, their quotes undone; a plain field without the blanks around it,
    // a quoted one as written. A field is decoded when it is asked for, so that a pass over
    // the dates does not decode every note.
    class Record {
    public:
        qsizetype size() const { return static_cast<qsizetype>(m_fields.size()); }
        // Empty beyond the record's end. Valid until the record is read again.
        QStringView field(int column) const;
        QStringList fields() const;

    private:
        friend class TableFile;
        struct Field {
            qsizetype start = 0; // in the table's bytes, or in `m_unquoted` when copied
            qsizetype size = 0;
            bool copied = false;
            bool quoted = false;
            qsizetype textStart = -1; // in `m_text` once decoded
            qsizetype textSize = 0;
        };
        QByteArrayView m_source;
        bool m_windows1252 = false;
        QByteArray m_unquoted;
        mutable std::vector<Field> m_fields;
        mutable QString m_text;
    };

    // The first record, taken for the header, and the records after it, each with the
    // physical line (from 1) it began on. Empty records (blank lines) are left out.
    const QStringList& header() const { return m_header; }
    qsizetype rowCount() const { return static_cast<qsizetype>(m_rows.size()); }
    int line(qsizetype row) const { return m_rows[static_cast<std::size_t>(row)].line; }
    // Reads row `row` into `record`.
    void read(qsizetype row, Record& record) const;
    QStringList fields(qsizetype row) const;
    qsizetype fieldCount(qsizetype row) const;

private:
    struct RowStart {
        qsizetype offset;
        int line;
    };

    // UTF-8 or Windows-1252 (a UTF-16 file is kept as UTF-8), from `m_start` (after a mark).
    QByteArray m_bytes;
    qsizetype m_start = 0;
    Encoding m_encoding = Encoding::Utf8;
    char m_delimiter = ',';
    QStringList m_header;
    std::vector<RowStart> m_rows;
};

} // namespace cumulet
