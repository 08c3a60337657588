#include "ExchangeLineReader.h"

#include "Errors.h"

#include <QFile>

#include <cstring>

namespace cumulet {

namespace {

constexpr qint64 chunkSize = 1 << 20;

const QByteArrayView utf8Mark("\xEF\xBB\xBF", 3);
const QByteArrayView utf16LeMark("\xFF\xFE", 2);
const QByteArrayView utf16BeMark("\xFE\xFF", 2);

} // namespace

ExchangeLineReader::ExchangeLineReader(const QString& fileName)
    : m_ownDevice(std::make_unique<QFile>(fileName))
    , m_device(m_ownDevice.get())
    , m_name(fileName) {}

ExchangeLineReader::ExchangeLineReader(QIODevice& device)
    : m_device(&device) {}

ExchangeLineReader::~ExchangeLineReader() = default;

int ExchangeLineReader::unitWidth() const {
    return m_encoding == ExchangeEncoding::Encoding::Utf16LE ||
                   m_encoding == ExchangeEncoding::Encoding::Utf16BE
               ? 2
               : 1;
}

bool ExchangeLineReader::open() {
    if (m_ownDevice) {
        if (m_name.isEmpty() || !m_ownDevice->open(QIODevice::ReadOnly))
            return false;
    } else if (!m_device->isOpen() || !m_device->seek(0)) {
        return false;
    }
    const QByteArray head = m_device->peek(4);
    if (head.startsWith(utf16LeMark) || head.startsWith(utf16BeMark)) {
        m_encoding = head.startsWith(utf16LeMark) ? ExchangeEncoding::Encoding::Utf16LE
                                                  : ExchangeEncoding::Encoding::Utf16BE;
        m_start = 2;
        m_lineCount = m_device->size() / (2 * 1592) + 1;
    } else {
        // UTF-8 sequences never hold a line end byte, so the check may stop at each of them.
        bool utf8 = true;
        QByteArray carry;
        char previous = '\n';
        qint64 total = 0;
        while (true) {
            const QByteArray chunk = m_device->read(chunkSize);
            if (chunk.isEmpty()) {
                if (m_ownDevice && static_cast<QFile&>(*m_device).error() != QFile::NoError)
                    return false;
                break;
            }
            total += chunk.size();
            // Line feeds only: the count sizes the work and its progress, and a file of CR-only
            // line ends is rare enough to be counted short.
            const char* data = chunk.constData();
            for (const char* p = data;
                 (p = static_cast<const char*>(
                      std::memchr(p, '\n', static_cast<std::size_t>(data + chunk.size() - p))));
                 ++p)
                ++m_lineCount;
            previous = chunk.back();
            if (utf8) {
                const qsizetype cut = chunk.lastIndexOf('\n') + 1;
                carry.append(QByteArrayView(chunk).first(cut));
                utf8 = ExchangeEncoding::isValidUtf8(carry);
                carry = chunk.sliced(cut);
            }
        }
        if (utf8)
            utf8 = ExchangeEncoding::isValidUtf8(carry);
        if (total > 0 && previous != '\n' && previous != '\r')
            ++m_lineCount;
        m_encoding =
            utf8 ? ExchangeEncoding::Encoding::Utf8 : ExchangeEncoding::Encoding::Windows1252;
        m_start = utf8 && head.startsWith(utf8Mark) ? utf8Mark.size() : 0;
    }
    try {
        rewind();
    } catch (const CumuletError&) {
        return false;
    }
    return true;
}

void ExchangeLineReader::rewind() {
    m_buffer.clear();
    m_position = 0;
    m_atEnd = false;
    if (!m_device->seek(m_start) || !fill())
        throw CumuletError(QStringLiteral("Cannot read file %1").arg(m_name));
}

bool ExchangeLineReader::fill() {
    // Keeps the unread rest and appends the next chunk after it.
    m_buffer.remove(0, m_position);
    m_position = 0;
    const qsizetype kept = m_buffer.size();
    m_buffer.resize(kept + chunkSize);
    const qint64 read = m_device->read(m_buffer.data() + kept, chunkSize);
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
    const int width = unitWidth();
    const bool bigEndian = m_encoding == ExchangeEncoding::Encoding::Utf16BE;
    while (true) {
        const char* const start = m_buffer.constData() + m_position;
        const qsizetype available = (m_buffer.size() - m_position) / width * width;
        // The line end: LF, CR LF or CR alone. A CR at the very end of the buffer waits for
        // the next chunk, which may begin with its LF.
        qsizetype end = -1;
        qsizetype endLength = 0;
        if (width == 1) {
            // Two scans that the C library makes fast: the next LF, then a CR before it.
            const auto* lf = static_cast<const char*>(
                std::memchr(start, '\n', static_cast<std::size_t>(available)));
            const qsizetype scanned = lf ? lf - start : available;
            const auto* cr = static_cast<const char*>(
                std::memchr(start, '\r', static_cast<std::size_t>(scanned)));
            if (cr) {
                end = cr - start;
                endLength = 1;
                if (end + 1 < available)
                    endLength = start[end + 1] == '\n' ? 2 : 1;
                else if (!m_atEnd)
                    end = -1;
            } else if (lf) {
                end = scanned;
                endLength = 1;
            }
        } else {
            auto unit = [&](qsizetype i) {
                const auto low = static_cast<unsigned char>(start[i + (bigEndian ? 1 : 0)]);
                const auto high = static_cast<unsigned char>(start[i + (bigEndian ? 0 : 1)]);
                return static_cast<char16_t>(high << 8 | low);
            };
            for (qsizetype i = 0; i < available; i += 2) {
                const char16_t c = unit(i);
                if (c != u'\n' && c != u'\r')
                    continue;
                end = i;
                endLength = 2;
                if (c == u'\r') {
                    if (i + 2 < available)
                        endLength = unit(i + 2) == u'\n' ? 4 : 2;
                    else if (!m_atEnd)
                        end = -1;
                }
                break;
            }
        }
        if (end >= 0 || (m_atEnd && available > 0)) {
            const qsizetype length = end >= 0 ? end : available;
            ExchangeEncoding::decodeInto(line, QByteArrayView(start, length), m_encoding);
            m_position += length + endLength;
            if (end < 0)
                m_position = m_buffer.size(); // an odd last byte of UTF-16 goes with it
            return true;
        }
        if (m_atEnd)
            return false;
        if (!fill())
            throw CumuletError(QStringLiteral("Cannot read file %1").arg(m_name));
    }
}

} // namespace cumulet
