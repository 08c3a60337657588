#include "ExchangeLineReader.h"

#include "Errors.h"

#include <cstring>

namespace cumulet {

namespace {

constexpr qint64 chunkSize = 1 << 20;

const QByteArrayView byteOrderMark("\xEF\xBB\xBF", 3);

} // namespace

ExchangeLineReader::ExchangeLineReader(const QString& fileName)
    : m_file(fileName) {}

bool ExchangeLineReader::open() {
    if (m_file.fileName().isEmpty() || !m_file.open(QIODevice::ReadOnly))
        return false;
    // UTF-8 sequences never hold a line feed byte, so the check may stop at every line end.
    bool utf8 = true;
    QByteArray carry;
    char last = '\n';
    qint64 total = 0;
    while (true) {
        const QByteArray chunk = m_file.read(chunkSize);
        if (chunk.isEmpty()) {
            if (m_file.error() != QFile::NoError)
                return false;
            break;
        }
        total += chunk.size();
        last = chunk.back();
        const char* data = chunk.constData();
        for (const char* p = data;
             (p = static_cast<const char*>(
                  std::memchr(p, '\n', static_cast<std::size_t>(data + chunk.size() - p))));
             ++p)
            ++m_lineCount;
        if (utf8) {
            const qsizetype cut = chunk.lastIndexOf('\n') + 1;
            carry.append(QByteArrayView(chunk).first(cut));
            utf8 = ExchangeEncoding::isValidUtf8(carry);
            carry = chunk.sliced(cut);
        }
    }
    if (utf8)
        utf8 = ExchangeEncoding::isValidUtf8(carry);
    if (total > 0 && last != '\n')
        ++m_lineCount;
    m_encoding = utf8 ? ExchangeEncoding::Encoding::Utf8 : ExchangeEncoding::Encoding::Windows1252;
    if (!m_file.seek(0))
        return false;
    m_buffer.clear();
    m_position = 0;
    m_atEnd = false;
    if (!fill())
        return false;
    if (utf8 && QByteArrayView(m_buffer).startsWith(byteOrderMark))
        m_position = byteOrderMark.size();
    return true;
}

bool ExchangeLineReader::fill() {
    // Keeps the unread rest and appends the next chunk after it.
    m_buffer.remove(0, m_position);
    m_position = 0;
    const qsizetype kept = m_buffer.size();
    m_buffer.resize(kept + chunkSize);
    const qint64 read = m_file.read(m_buffer.data() + kept, chunkSize);
    if (read < 0) {
        m_buffer.resize(kept);
        return false;
    }
    m_buffer.resize(kept + read);
    if (read == 0)
        m_atEnd = true;
    return true;
}

bool ExchangeLineReader::next(QString& line) {
    while (true) {
        const qsizetype available = m_buffer.size() - m_position;
        const char* start = m_buffer.constData() + m_position;
        const void* found = std::memchr(start, '\n', static_cast<std::size_t>(available));
        if (found || (m_atEnd && available > 0)) {
            const qsizetype newline = found ? static_cast<const char*>(found) - start : available;
            qsizetype end = newline;
            if (found && end > 0 && start[end - 1] == '\r')
                --end;
            ExchangeEncoding::decodeInto(line, QByteArrayView(start, end), m_encoding);
            m_position += found ? newline + 1 : newline;
            return true;
        }
        if (m_atEnd)
            return false;
        if (!fill())
            throw CumuletError(QStringLiteral("Cannot read file %1").arg(m_file.fileName()));
    }
}

} // namespace cumulet
