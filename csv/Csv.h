#pragma once

#include "core/ImportLimits.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

namespace cumulet::csv {

// A field as RFC 4180 writes it: quoted (with doubled quotes) when it holds a comma, a quote,
// a line break or begins or ends with a blank that a spreadsheet would otherwise trim.
QString field(const QString& text);
// The fields joined by commas and ended by CR LF.
QString record(const QStringList& fields);
// A number with a point as decimal separator and every digit needed to read it back exactly.
QString number(double value);

// Reads RFC 4180 records from a text (UTF-8 decoded, any of CR LF, LF or CR ending a record).
// Quoted fields may hold commas, doubled quotes and line breaks.
class Reader {
public:
    explicit Reader(QStringView text);
    // Appends the next piece of a text that comes in pieces to text; false at its end.
    using More = std::function<bool(QString& text)>;
    // Reads a text piece by piece, holding only the record being read and the piece after
    // it. A record (with the line breaks of its quoted fields) of more characters than the
    // limits' line bytes, or more lines than theirs, throws TooLargeError naming fileName.
    Reader(More more, const ImportLimits& limits, QString fileName);

    // The next record into fields; false at the end of the text. A record that breaks the
    // quoting rules still ends at its record end (so that reading goes on with the next one)
    // and sets error to what is wrong; error is empty for a sound record.
    bool next(QStringList& fields, QString& error);
    // The physical line (from 1) on which the last record read began.
    int line() const { return m_recordLine; }

private:
    // A record; the end of the text; or the end of what is at hand while more may come, and
    // the record is read again once more is.
    enum class Parsed { Record, End, Short };
    Parsed parse(QStringList& fields, QString& error);
    // Drops what was read and appends the next piece.
    void readMore();

    More m_more;
    ImportLimits m_limits;
    QString m_fileName;
    QString m_buffer;
    bool m_atEnd = true;
    bool m_started = false;
    QStringView m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
    int m_recordLine = 0;
};

} // namespace cumulet::csv
