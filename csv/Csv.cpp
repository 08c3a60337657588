#include "csv/Csv.h"

#include <QCoreApplication>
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
    : m_started(true)
    , m_text(text) {
    // A byte-order mark that a spreadsheet put in front is not part of the first field.
    if (m_text.startsWith(u'\uFEFF'))
        m_pos = 1;
}

Reader::Reader(More more, const ImportLimits& limits, QString fileName)
    : m_more(std::move(more))
    , m_limits(limits)
    , m_fileName(std::move(fileName))
    , m_atEnd(false) {}

void Reader::readMore() {
    m_buffer.remove(0, m_pos);
    m_pos = 0;
    if (!m_more(m_buffer))
        m_atEnd = true;
    m_text = m_buffer;
}

bool Reader::next(QStringList& fields, QString& error) {
    if (!m_started) {
        m_started = true;
        while (m_buffer.isEmpty() && !m_atEnd)
            readMore();
        if (m_text.startsWith(u'\uFEFF'))
            m_pos = 1;
    }
    while (true) {
        const qsizetype start = m_pos;
        const int line = m_line;
        switch (parse(fields, error)) {
        case Parsed::Record:
            m_limits.checkLineCount(m_recordLine, m_fileName);
            return true;
        case Parsed::End:
            return false;
        case Parsed::Short:
            break;
        }
        m_pos = start;
        m_line = line;
        // The record so far is held until its end comes: never past the limit.
        m_limits.checkLine(m_text.size() - start, line, m_fileName);
        readMore();
    }
}

Reader::Parsed Reader::parse(QStringList& fields, QString& error) {
    fields.clear();
    error.clear();
    const qsizetype size = m_text.size();
    if (m_pos >= size)
        return m_atEnd ? Parsed::End : Parsed::Short;
    m_recordLine = m_line;
    // Where the text at hand ends and more may come, the record may go on in it.
    const Parsed atTextEnd = m_atEnd ? Parsed::Record : Parsed::Short;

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
            // Taken over in runs up to the next quote: a field is copied once, not grown by
            // the character.
            qsizetype run = m_pos;
            while (m_pos < size) {
                const QChar c = m_text[m_pos];
                if (c == u'"') {
                    current.append(m_text.sliced(run, m_pos - run));
                    if (m_pos + 1 < size && m_text[m_pos + 1] == u'"') {
                        current.append(u'"');
                        m_pos += 2;
                        run = m_pos;
                        continue;
                    }
                    // A quote that ends the text at hand may be the first of a doubled one.
                    if (m_pos + 1 == size && !m_atEnd)
                        return Parsed::Short;
                    ++m_pos;
                    closed = true;
                    break;
                }
                if (c == u'\n' || (c == u'\r' && !(m_pos + 1 < size && m_text[m_pos + 1] == u'\n')))
                    ++m_line;
                ++m_pos;
            }
            if (!closed) {
                current.append(m_text.sliced(run, m_pos - run));
                fail(QCoreApplication::translate("Csv", "a quoted field is not closed"));
                fields.append(current);
                return atTextEnd;
            }
            // After the closing quote only a comma or the record's end may follow.
            if (m_pos < size && m_text[m_pos] != u',' && m_text[m_pos] != u'\r' &&
                m_text[m_pos] != u'\n') {
                fail(QCoreApplication::translate("Csv", "text follows a closing quote"));
                while (m_pos < size && m_text[m_pos] != u',' && m_text[m_pos] != u'\r' &&
                       m_text[m_pos] != u'\n')
                    current.append(m_text[m_pos++]);
            }
        } else {
            const qsizetype begin = m_pos;
            while (m_pos < size) {
                const QChar c = m_text[m_pos];
                if (c == u',' || c == u'\r' || c == u'\n')
                    break;
                if (c == u'"')
                    fail(QCoreApplication::translate("Csv", "a quote inside an unquoted field"));
                ++m_pos;
            }
            if (m_pos > begin)
                current = m_text.sliced(begin, m_pos - begin).toString();
        }
        fields.append(current);
        if (m_pos >= size)
            return atTextEnd;
        if (m_text[m_pos] == u',') {
            ++m_pos;
            continue;
        }
        // The record's end: CR LF, LF or CR alone. A CR that ends the text at hand may be
        // followed by its LF in the next piece.
        if (m_text[m_pos] == u'\r') {
            if (m_pos + 1 == size && !m_atEnd)
                return Parsed::Short;
            ++m_pos;
            if (m_pos < size && m_text[m_pos] == u'\n')
                ++m_pos;
        } else {
            ++m_pos;
        }
        ++m_line;
        return Parsed::Record;
    }
}

} // namespace cumulet::csv
