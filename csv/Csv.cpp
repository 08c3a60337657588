#include "csv/Csv.h"

#include <QLocale>

namespace cumulet::csv {

QString field(const QString& text) {
    bool quote = false;
    for (const QChar c : text) {
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n') {
            quote = true;
            break;
        }
    }
    if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()))
        quote = true;
    if (!quote)
        return text;
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(u'"');
    for (const QChar c : text) {
        if (c == u'"')
            quoted.append(u'"');
        quoted.append(c);
    }
    quoted.append(u'"');
    return quoted;
}

QString record(const QStringList& fields) {
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line.append(u',');
        line.append(field(fields[i]));
    }
    line.append(QStringLiteral("\r\n"));
    return line;
}

QString number(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

Reader::Reader(QStringView text)
    : m_text(text) {
    // A byte-order mark that a spreadsheet put in front is not part of the first field.
    if (m_text.startsWith(u'\uFEFF'))
        m_pos = 1;
}

bool Reader::next(QStringList& fields, QString& error) {
    fields.clear();
    error.clear();
    const qsizetype size = m_text.size();
    if (m_pos >= size)
        return false;
    m_recordLine = m_line;

    // Consumes a record end at m_pos (CR LF, LF or CR); true when one was there.
    auto atRecordEnd = [&] {
        const QChar c = m_text[m_pos];
        if (c == u'\n') {
            ++m_pos;
            ++m_line;
            return true;
        }
        if (c == u'\r') {
            ++m_pos;
            if (m_pos < size && m_text[m_pos] == u'\n')
                ++m_pos;
            ++m_line;
            return true;
        }
        return false;
    };
    auto fail = [&](const QString& problem) {
        if (error.isEmpty())
            error = problem;
    };

    QString current;
    while (true) {
        current.clear();
        if (m_pos < size && m_text[m_pos] == u'"') {
            ++m_pos;
            bool closed = false;
            while (m_pos < size) {
                const QChar c = m_text[m_pos];
                if (c == u'"') {
                    if (m_pos + 1 < size && m_text[m_pos + 1] == u'"') {
                        current.append(u'"');
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    closed = true;
                    break;
                }
                if (c == u'\n' || (c == u'\r' && !(m_pos + 1 < size && m_text[m_pos + 1] == u'\n')))
                    ++m_line;
                current.append(c);
                ++m_pos;
            }
            if (!closed) {
                fail(QStringLiteral("a quoted field is not closed"));
                fields.append(current);
                return true;
            }
            // After the closing quote only a comma or the record's end may follow.
            if (m_pos < size && m_text[m_pos] != u',' && m_text[m_pos] != u'\r' &&
                m_text[m_pos] != u'\n') {
                fail(QStringLiteral("text follows a closing quote"));
                while (m_pos < size && m_text[m_pos] != u',' && m_text[m_pos] != u'\r' &&
                       m_text[m_pos] != u'\n')
                    current.append(m_text[m_pos++]);
            }
        } else {
            while (m_pos < size) {
                const QChar c = m_text[m_pos];
                if (c == u',' || c == u'\r' || c == u'\n')
                    break;
                if (c == u'"')
                    fail(QStringLiteral("a quote inside an unquoted field"));
                current.append(c);
                ++m_pos;
            }
        }
        fields.append(current);
        if (m_pos >= size)
            return true;
        if (m_text[m_pos] == u',') {
            ++m_pos;
            continue;
        }
        atRecordEnd();
        return true;
    }
}

} // namespace cumulet::csv
