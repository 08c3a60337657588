#include "exchange/ExchangeLineReader.h"

#include "core/Errors.h"
#include "exchange/ExchangeLineFormat.h"

#include <QFile>

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace cumulet {

namespace {

// Small enough that the buffer is soon paid for, large enough that reading costs few calls.
constexpr qint64 chunkSize = 256 << 10;

const QByteArrayView utf8Mark("\xEF\xBB\xBF", 3);
const QByteArrayView utf16LeMark("\xFF\xFE", 2);
const QByteArrayView utf16BeMark("\xFE\xFF", 2);

} // namespace

ExchangeLineReader::ExchangeLineReader(const QString& fileName, Trailing trailing,
                                       qsizetype keptBytesLimit, const ImportLimits& limits)
    : m_ownDevice(std::make_unique<QFile>(fileName))
    , m_device(m_ownDevice.get())
    , m_name(fileName)
    , m_trailing(trailing)
    , m_keptBytesLimit(keptBytesLimit)
    , m_limits(limits) {}

ExchangeLineReader::ExchangeLineReader(QIODevice& device, Trailing trailing,
                                       qsizetype keptBytesLimit, const ImportLimits& limits)
    : m_device(&device)
    , m_trailing(trailing)
    , m_keptBytesLimit(keptBytesLimit)
    , m_limits(limits) {}

ExchangeLineReader::~ExchangeLineReader() = default;

int ExchangeLineReader::unitWidth() const {
    return m_encoding == ExchangeEncoding::Encoding::Utf16LE ||
                   m_encoding == ExchangeEncoding::Encoding::Utf16BE
               ? 2
               : 1;
}

bool ExchangeLineReader::open() {
    if (m_ownDevice) {
        // Read in chunks of its own: Qt's buffer would only copy every byte once more.
        if (m_name.isEmpty() || !m_ownDevice->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return false;
        // The lines are read once to learn their encoding and dates and again to import them.
        if (m_ownDevice->isSequential())
            throw CumuletError(
                QCoreApplication::translate("ExchangeLineReader",
                                            "Cannot read '%1': it is a pipe or a device, which "
                                            "an import cannot read twice as it needs to")
                    .arg(m_name));
    } else if (!m_device->isOpen() || !m_device->seek(0)) {
        return false;
    }
    m_limits.checkFile(m_device->size(), m_name);
    const QByteArray head = m_device->peek(4);
    const bool utf16 = head.startsWith(utf16LeMark) || head.startsWith(utf16BeMark);
    const bool markedUtf8 = !utf16 && head.startsWith(utf8Mark);
    if (utf16) {
        m_encoding = head.startsWith(utf16LeMark) ? ExchangeEncoding::Encoding::Utf16LE
                                                  : ExchangeEncoding::Encoding::Utf16BE;
        m_start = utf16LeMark.size();
    } else {
        // Lines of single bytes until the bytes tell UTF-8 from code page 1252.
        m_encoding = ExchangeEncoding::Encoding::Utf8;
        m_start = markedUtf8 ? utf8Mark.size() : 0;
    }
    m_lineCount = 0;
    m_keptBlocks.clear();
    m_keptLines.clear();
    m_keptBytes = 0;
    bool keeping = m_trailing == Trailing::DropSpaces;
    // UTF-8 sequences never hold a line end byte, so each line may be checked alone.
    bool utf8 = !utf16;
    try {
        rewindDevice();
        QByteArrayView raw;
        while (nextRaw(raw)) {
            m_limits.checkLineCount(++m_lineCount, m_name);
            if (m_trailing == Trailing::DropSpaces)
                raw = trimmed(raw);
            if (utf8)
                utf8 = ExchangeEncoding::isValidUtf8(raw);
            if (!keeping)
                continue;
            keeping = m_keptBytes + raw.size() <= m_keptBytesLimit;
            if (keeping) {
                keep(raw);
            } else {
                // Given back at once: the rest of the file is read without them.
                m_keptBlocks.clear();
                m_keptLines.clear();
            }
        }
    } catch (const TooLargeError&) {
        throw;
    } catch (const CumuletError&) {
        return false;
    }
    if (!utf16) {
        m_encoding =
            utf8 ? ExchangeEncoding::Encoding::Utf8 : ExchangeEncoding::Encoding::Windows1252;
        if (!utf8 && markedUtf8) {
            // The bytes of the mark are text in code page 1252, which the lines read lack.
            m_start = 0;
            keeping = false;
        }
    }
    m_keptAll = keeping;
    if (!keeping) {
        m_keptBlocks.clear();
        m_keptLines.clear();
    }
    try {
        rewind();
    } catch (const CumuletError&) {
        return false;
    }
    return true;
}

void ExchangeLineReader::Block::Free::operator()(char* memory) const {
    std::free(memory);
}

void ExchangeLineReader::keep(QByteArrayView raw) {
    // Blocks of 2 MiB, aligned so that the kernel may back each with one huge page: a
    // virtual machine takes many microseconds for every small page first touched.
    constexpr qsizetype blockSize = qsizetype(2) << 20;
    if (m_keptBlocks.empty() ||
        m_keptBlocks.back().capacity - m_keptBlocks.back().size < raw.size()) {
        Block block;
        block.capacity = (raw.size() + blockSize - 1) / blockSize * blockSize;
        if (block.capacity == 0)
            block.capacity = blockSize;
        block.memory.reset(static_cast<char*>(std::aligned_alloc(
            static_cast<std::size_t>(blockSize), static_cast<std::size_t>(block.capacity))));
        if (!block.memory)
            throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        ::madvise(block.memory.get(), static_cast<std::size_t>(block.capacity), MADV_HUGEPAGE);
#endif
        m_keptBlocks.push_back(std::move(block));
    }
    Block& block = m_keptBlocks.back();
    m_keptLines.push_back({m_keptBlocks.size() - 1, block.size, raw.size()});
    std::memcpy(block.memory.get() + block.size, raw.data(), static_cast<std::size_t>(raw.size()));
    block.size += raw.size();
    m_keptBytes += raw.size();
}

void ExchangeLineReader::rewind() {
    if (m_keptAll)
        m_nextKept = 0;
    else
        rewindDevice();
}

void ExchangeLineReader::rewindDevice() {
    // Emptied, not freed: the chunks that follow reuse the memory, room for a chunk and the
    // unread rest of a line before it, so that no chunk needs new memory.
    m_buffer.resize(0);
    m_buffer.reserve(2 * chunkSize);
    m_position = 0;
    m_atEnd = false;
    m_bytesRead = 0;
    m_rawLines = 0;
    if (!m_device->seek(m_start) || !fill())
        throw CumuletError(
            QCoreApplication::translate("ExchangeLineReader", "Cannot read file %1").arg(m_name));
}

QByteArrayView ExchangeLineReader::trimmed(QByteArrayView raw) const {
    const char* const begin = raw.data();
    const char* end = begin + raw.size();
    if (unitWidth() == 1) {
        end = ExchangeLineFormat::endWithoutSpaces(begin, end);
    } else {
        const bool bigEndian = m_encoding == ExchangeEncoding::Encoding::Utf16BE;
        end = begin + raw.size() / 2 * 2;
        while (end > begin && end[bigEndian ? -1 : -2] == ' ' && end[bigEndian ? -2 : -1] == 0)
            end -= 2;
    }
    return QByteArrayView(begin, end);
}

bool ExchangeLineReader::fill() {
    // Keeps the unread rest, moved to the front of the same memory, and appends the next
    // chunk after it.
    const qsizetype kept = m_buffer.size() - m_position;
    if (m_position > 0 && kept > 0)
        std::memmove(m_buffer.data(), m_buffer.constData() + m_position,
                     static_cast<std::size_t>(kept));
    m_position = 0;
    m_buffer.resize(kept + chunkSize);
    const qint64 read = m_device->read(m_buffer.data() + kept, chunkSize);
    if (read < 0) {
        m_buffer.resize(kept);
        return false;
    }
    m_buffer.resize(kept + read);
    if (read == 0)
        m_atEnd = true;
    // A file that grows while it is read is held to the limit as much as one that is large.
    m_bytesRead += read;
    m_limits.checkFile(m_bytesRead, m_name);
    return true;
}

bool ExchangeLineReader::nextRaw(QByteArrayView& raw) {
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
            m_limits.checkLine(length, ++m_rawLines, m_name);
            raw = QByteArrayView(start, length);
            m_position += length + endLength;
            if (end < 0)
                m_position = m_buffer.size(); // an odd last byte of UTF-16 goes with it
            return true;
        }
        if (m_atEnd)
            return false;
        // The line so far stays in the buffer until its end is found: never past the limit.
        m_limits.checkLine(available, m_rawLines + 1, m_name);
        if (!fill())
            throw CumuletError(
                QCoreApplication::translate("ExchangeLineReader", "Cannot read file %1")
                    .arg(m_name));
    }
}

bool ExchangeLineReader::next(QString& line) {
    if (m_keptAll) {
        if (m_nextKept == m_keptLines.size())
            return false;
        const KeptLine& kept = m_keptLines[m_nextKept++];
        ExchangeEncoding::decodeInto(
            line, QByteArrayView(m_keptBlocks[kept.block].memory.get() + kept.begin, kept.size),
            m_encoding);
        return true;
    }
    QByteArrayView raw;
    if (!nextRaw(raw))
        return false;
    if (m_trailing == Trailing::DropSpaces)
        raw = trimmed(raw);
    ExchangeEncoding::decodeInto(line, raw, m_encoding);
    return true;
}

} // namespace cumulet
