/*
 * Keeps the lines of an exchange file as UTF-8 bytes in one buffer, with each line's end offset,
 * and decodes a line only when asked. A generated text holds no bytes and passes each index to its
 * lineAt function instead.
 */
#include "exchange/ExchangeText.h"

#include <algorithm>

namespace cumulet {

ExchangeText ExchangeText::generated(qsizetype count, qsizetype longest, LineAt lineAt) {
    ExchangeText text;
    text.m_count = count;
    text.m_longest = longest;
    text.m_lineAt = std::move(lineAt);
    return text;
}

void ExchangeText::clear() {
    m_bytes = QByteArray();
    m_ends = {};
    m_longest = 0;
    m_lineAt = nullptr;
    m_count = 0;
}

void ExchangeText::append(const QString& line) {
    // A line that is all ASCII is copied byte by byte, since each such character is its own UTF-8
    // byte; any other line goes through toUtf8.
    const bool ascii =
        std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        const qsizetype start = m_bytes.size();
        m_bytes.resize(start + line.size());
        char* out = m_bytes.data() + start;
        for (const QChar c : line)
            *out++ = static_cast<char>(c.unicode());
    } else {
        m_bytes.append(line.toUtf8());
    }
    m_ends.push_back(m_bytes.size());
    m_longest = std::max(m_longest, line.size());
}

QString ExchangeText::line(qsizetype index) const {
    if (m_lineAt)
        return m_lineAt(index);
    const auto at = static_cast<std::size_t>(index);
    const qsizetype start = at == 0 ? 0 : m_ends[at - 1];
    return QString::fromUtf8(QByteArrayView(m_bytes).sliced(start, m_ends[at] - start));
}

QString ExchangeText::joined() const {
    QStringList lines;
    lines.reserve(lineCount());
    for (qsizetype i = 0; i < lineCount(); ++i)
        lines << line(i);
    return lines.join(QLatin1Char('\n'));
}

} // namespace cumulet
