#include "tables/TableFile.h"

#include "core/Errors.h"
#include "core/ImportLimits.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace cumulet {

namespace {

// Windows-1252 where it differs from Latin-1: 0x80..0x9F; the five bytes it leaves undefined
// read as the control characters Latin-1 has there.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr std::array<char, 4> delimiters = {',', ';', '\t', '|'};

// Whether the bytes are well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing past U+10FFFF.
bool isUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        // Eight bytes of ASCII at a time: most of a table is.
        if (end - p >= 8) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, p, 8);
            if ((eight & 0x8080808080808080ULL) == 0) {
                p += 8;
                continue;
            }
        }
        if (*p < 0x80) {
            ++p;
            continue;
        }
        int extra = 0;
        char32_t least = 0;
        if ((*p & 0xE0) == 0xC0) {
            extra = 1;
            least = 0x80;
        } else if ((*p & 0xF0) == 0xE0) {
            extra = 2;
            least = 0x800;
        } else if ((*p & 0xF8) == 0xF0) {
            extra = 3;
            least = 0x10000;
        } else {
            return false;
        }
        if (end - p <= extra)
            return false;
        char32_t c = *p & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            if ((p[k] & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (p[k] & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// Whether any of the eight bytes is zero (exactly: never a false alarm for the word as a
// whole, though not telling which byte).
constexpr std::uint64_t hasZeroByte(std::uint64_t v) {
    return (v - 0x0101010101010101ULL) & ~v & 0x8080808080808080ULL;
}

// Where a plain field that begins at `from` ends: the first delimiter, CR or LF, or `n`.
// Eight bytes are looked at a time, since most of a table is field text.
qsizetype fieldEnd(const char* d, qsizetype from, qsizetype n, char delimiter) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    const std::uint64_t delimiters = ones * static_cast<unsigned char>(delimiter);
    constexpr std::uint64_t carriageReturns = ones * '\r';
    constexpr std::uint64_t lineFeeds = ones * '\n';
    qsizetype i = from;
    while (n - i >= 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, d + i, 8);
        if (hasZeroByte(eight ^ delimiters) | hasZeroByte(eight ^ carriageReturns) |
            hasZeroByte(eight ^ lineFeeds))
            break;
        i += 8;
    }
    while (i < n && d[i] != delimiter && d[i] != '\r' && d[i] != '\n')
        ++i;
    return i;
}

// What one record's reading found: where the next begins, how many fields it has and whether
// it is a blank line (one field with nothing but blanks).
struct Scanned {
    qsizetype next = 0;
    qsizetype fields = 0;
    bool blank = false;
};

// Where a field is: a view of the data, or, for a quoted field that is not its text as written
// (a doubled quote, text after the closing quote), a copy with its quotes undone.
struct FieldSpan {
    qsizetype start = 0;
    qsizetype size = 0;
    bool copied = false;
    bool quoted = false;
};

// Reads the record at `pos`, each field's span going to `field` (when given), copies into
// `copies`; the line breaks it passes, its own end included, are added to `lines`.
template <typename OnField>
Scanned readRecord(QByteArrayView data, qsizetype pos, char delimiter, int& lines,
                   QByteArray* copies, OnField&& field) {
    const char* const d = data.data();
    const qsizetype n = data.size();
    const auto isEnd = [](char c) { return c == '\r' || c == '\n'; };
    Scanned scanned;
    qsizetype i = pos;
    for (;;) {
        // One field from i: quoted, its quotes undone and its text kept as written; or plain,
        // up to the delimiter or the end of the line (its blanks are trimmed once decoded).
        qsizetype start = i;
        while (start < n && d[start] == ' ')
            ++start;
        FieldSpan span;
        qsizetype trimmed = 0;
        if (start < n && d[start] == '"') {
            span.quoted = true;
            span.start = start + 1;
            // A view while the field is its text as written; a copy from the first place not.
            const auto copy = [&] {
                if (!span.copied && copies) {
                    const qsizetype at = copies->size();
                    copies->append(d + span.start, span.size);
                    span.start = at;
                }
                span.copied = true;
            };
            const auto append = [&](const char* text, qsizetype size) {
                if (span.copied && copies)
                    copies->append(text, size);
                span.size += size;
            };
            qsizetype j = start + 1;
            while (j < n) {
                const void* found = std::memchr(d + j, '"', static_cast<std::size_t>(n - j));
                const qsizetype quote = found ? static_cast<const char*>(found) - d : -1;
                const qsizetype stop = quote < 0 ? n : quote;
                lines += static_cast<int>(std::count(d + j, d + stop, '\n'));
                append(d + j, stop - j);
                if (quote < 0) {
                    j = n;
                    break;
                }
                if (quote + 1 < n && d[quote + 1] == '"') {
                    copy();
                    append(d + quote, 1);
                    j = quote + 2;
                } else {
                    j = quote + 1;
                    break;
                }
            }
            // Anything between the closing quote and the delimiter is kept, as a spreadsheet
            // would show it.
            const qsizetype rest = j;
            while (j < n && d[j] != delimiter && !isEnd(d[j]))
                ++j;
            if (j > rest) {
                copy();
                append(d + rest, j - rest);
            }
            trimmed = span.size;
            i = j;
        } else {
            const qsizetype j = fieldEnd(d, start, n, delimiter);
            span.start = start;
            span.size = j - start;
            qsizetype end = j;
            while (end > start && isBlank(d[end - 1]))
                --end;
            trimmed = end - start;
            i = j;
        }
        field(span);
        scanned.blank = ++scanned.fields == 1 && trimmed == 0;
        if (i < n && d[i] == delimiter) {
            ++i;
            continue;
        }
        // The end of a record: CR LF, LF or CR, or the end of the data.
        if (i < n && d[i] == '\r' && i + 1 < n && d[i + 1] == '\n')
            ++i;
        ++lines;
        scanned.next = i + 1;
        return scanned;
    }
}

// A file of many megabytes is read into memory that the system may back with large pages:
// a page fault for every 4 KiB of it costs more than reading it. Only a hint; nothing
// changes where the system takes none.
void preferLargePages([[maybe_unused]] char* data, [[maybe_unused]] qsizetype size) {
#if defined(MADV_HUGEPAGE)
    constexpr qsizetype worthIt = 4 * 1024 * 1024;
    if (size < worthIt)
        return;
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + pageSize - 1) & ~(pageSize - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + static_cast<std::uintptr_t>(size)) &
                     ~(pageSize - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

Scanned scanRecord(QByteArrayView data, qsizetype pos, char delimiter, int& lines) {
    return readRecord(data, pos, delimiter, lines, nullptr, [](const FieldSpan&) {});
}

} // namespace

QStringView TableFile::Record::field(int column) const {
    if (column < 0 || column >= size())
        return {};
    Field& field = m_fields[static_cast<std::size_t>(column)];
    if (field.textStart < 0) {
        const QByteArrayView bytes =
            (field.copied ? QByteArrayView(m_unquoted) : m_source).sliced(field.start, field.size);
        const qsizetype at = m_text.size();
        const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii) {
            m_text.resize(at + bytes.size());
            QChar* out = m_text.data() + at;
            for (const char c : bytes)
                *out++ = QChar(char16_t(static_cast<unsigned char>(c)));
        } else if (m_windows1252) {
            m_text.resize(at + bytes.size());
            QChar* out = m_text.data() + at;
            for (const char c : bytes) {
                const auto byte = static_cast<unsigned char>(c);
                *out++ = byte >= 0x80 && byte <= 0x9F ? QChar(windows1252High[byte - 0x80])
                                                      : QChar(char16_t(byte));
            }
        } else {
            m_text += QString::fromUtf8(bytes);
        }
        qsizetype end = m_text.size();
        // A plain field without the blanks around it, as its text has them.
        if (!field.quoted) {
            while (end > at && m_text.at(end - 1).isSpace())
                --end;
        }
        field.textStart = at;
        field.textSize = end - at;
    }
    return QStringView(m_text).sliced(field.textStart, field.textSize);
}

QStringList TableFile::Record::fields() const {
    QStringList fields;
    fields.reserve(size());
    for (int column = 0; column < size(); ++column)
        fields << field(column).toString();
    return fields;
}

void TableFile::read(qsizetype row, Record& record) const {
    record.m_source = m_bytes;
    record.m_windows1252 = m_encoding == Encoding::Windows1252;
    record.m_unquoted.resize(0);
    record.m_fields.clear();
    record.m_text.resize(0);
    int lines = 0;
    readRecord(m_bytes, m_rows[static_cast<std::size_t>(row)].offset, m_delimiter, lines,
               &record.m_unquoted, [&](const FieldSpan& span) {
                   record.m_fields.push_back({span.start, span.size, span.copied, span.quoted});
               });
    // Room for every field decoded (a byte gives at most one UTF-16 unit), so that a field
    // decoded later never moves one decoded before.
    qsizetype bytes = 0;
    for (const Record::Field& field : record.m_fields)
        bytes += field.size;
    record.m_text.reserve(bytes);
}

QStringList TableFile::fields(qsizetype row) const {
    Record record;
    read(row, record);
    return record.fields();
}

qsizetype TableFile::fieldCount(qsizetype row) const {
    int lines = 0;
    return scanRecord(m_bytes, m_rows[static_cast<std::size_t>(row)].offset, m_delimiter, lines)
        .fields;
}

TableFile TableFile::fromBytes(const QByteArray& bytes) {
    TableFile file;
    const auto starts = [&](std::initializer_list<unsigned char> mark) {
        if (bytes.size() < static_cast<qsizetype>(mark.size()))
            return false;
        qsizetype i = 0;
        for (const unsigned char byte : mark) {
            if (static_cast<unsigned char>(bytes[i++]) != byte)
                return false;
        }
        return true;
    };
    if (starts({0xFF, 0xFE}) || starts({0xFE, 0xFF})) {
        const bool little = starts({0xFF, 0xFE});
        file.m_encoding = little ? Encoding::Utf16LittleEndian : Encoding::Utf16BigEndian;
        QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        file.m_bytes = QString(decoder(QByteArrayView(bytes).sliced(2))).toUtf8();
    } else {
        file.m_bytes = bytes;
        file.m_start = starts({0xEF, 0xBB, 0xBF}) ? 3 : 0;
        file.m_encoding = isUtf8(QByteArrayView(bytes).sliced(file.m_start))
                              ? Encoding::Utf8
                              : Encoding::Windows1252;
    }
    const QByteArrayView data(file.m_bytes);

    // The delimiter that splits the first records into the same number of fields, the most.
    // Only their beginning is tried, so that a long file is read once.
    const qsizetype sampleEnd = std::min<qsizetype>(data.size(), file.m_start + 64 * 1024);
    const QByteArrayView sample = data.first(sampleEnd);
    int bestFields = 0;
    int bestAgreeing = -1;
    for (const char candidate : delimiters) {
        std::vector<qsizetype> counts;
        int lines = 0;
        for (qsizetype pos = file.m_start; pos <= sample.size() && counts.size() <= 20;) {
            const Scanned record = scanRecord(sample, pos, candidate, lines);
            if (!record.blank)
                counts.push_back(record.fields);
            pos = record.next;
        }
        // The sample's last record may be cut short.
        if (counts.size() > 1 && sample.size() < data.size() && counts.size() <= 20)
            counts.pop_back();
        if (counts.size() > 20)
            counts.resize(20);
        if (counts.empty())
            continue;
        const qsizetype fields = counts.front();
        const int agreeing = static_cast<int>(std::count(counts.begin(), counts.end(), fields));
        if (fields < 2)
            continue;
        if (agreeing > bestAgreeing || (agreeing == bestAgreeing && fields > bestFields)) {
            bestAgreeing = agreeing;
            bestFields = static_cast<int>(fields);
            file.m_delimiter = candidate;
        }
    }

    int line = 1;
    const char* const d = data.data();
    const qsizetype n = data.size();
    // The next quote and the next CR at or after a place: each is searched for once per
    // quote or CR in the file rather than once per line.
    const auto nextOf = [&](char c, qsizetype from) {
        const void* found = std::memchr(d + from, c, static_cast<std::size_t>(n - from));
        return found ? static_cast<const char*>(found) - d : n;
    };
    qsizetype quote = -1;
    qsizetype carriageReturn = -1;
    for (qsizetype pos = file.m_start; pos <= n;) {
        const int first = line;
        // Most lines hold no quote and end in LF or CR LF: such a line is one record, found
        // with a search for its end instead of a reading of its fields.
        const void* lineFeed =
            pos < n ? std::memchr(d + pos, '\n', static_cast<std::size_t>(n - pos)) : nullptr;
        if (lineFeed) {
            const qsizetype end = static_cast<const char*>(lineFeed) - d;
            const qsizetype text = end > pos && d[end - 1] == '\r' ? end - 1 : end;
            const QByteArrayView content(d + pos, text - pos);
            if (quote < pos)
                quote = nextOf('"', pos);
            if (carriageReturn < pos)
                carriageReturn = nextOf('\r', pos);
            if (quote >= text && carriageReturn >= text) {
                const bool blank = !content.contains(file.m_delimiter) &&
                                   std::all_of(content.begin(), content.end(), isBlank);
                if (!blank)
                    file.m_rows.push_back({pos, first});
                ++line;
                pos = end + 1;
                continue;
            }
        }
        const Scanned record = scanRecord(data, pos, file.m_delimiter, line);
        if (!record.blank)
            file.m_rows.push_back({pos, first});
        pos = record.next;
    }
    if (!file.m_rows.empty()) {
        file.m_header = file.fields(0);
        for (QString& name : file.m_header)
            name = name.trimmed();
        file.m_rows.erase(file.m_rows.begin());
    }
    return file;
}

TableFile TableFile::read(const QString& fileName) {
    QFile file(fileName);
    // Unbuffered: the whole file is read into one array at once.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw CumuletError(QCoreApplication::translate("TableFile", "Cannot open file \"%1\". %2")
                               .arg(fileName, file.errorString()));
    ImportLimits().checkFile(file.size(), fileName);
    // Into an array of the file's size at once: a growing one would be copied as it grows.
    QByteArray bytes(file.size(), Qt::Uninitialized);
    preferLargePages(bytes.data(), bytes.size());
    qsizetype got = 0;
    while (got < bytes.size()) {
        const qint64 read = file.read(bytes.data() + got, bytes.size() - got);
        if (read < 0)
            throw CumuletError(
                QCoreApplication::translate("TableFile", "Cannot read file \"%1\". %2")
                    .arg(fileName, file.errorString()));
        if (read == 0)
            break;
        got += read;
    }
    // A file that shrank while it was read is what could be read of it; one that grew is
    // read to its end.
    bytes.truncate(got);
    if (got == file.size())
        bytes += file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw CumuletError(QCoreApplication::translate("TableFile", "Cannot read file \"%1\". %2")
                               .arg(fileName, file.errorString()));
    TableFile table = fromBytes(bytes);
    ImportLimits().checkLineCount(table.rowCount() + 1, fileName);
    return table;
}

QString TableFile::encodingName() const {
    switch (m_encoding) {
    case Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case Encoding::Utf16LittleEndian:
    case Encoding::Utf16BigEndian:
        return QStringLiteral("UTF-16");
    case Encoding::Windows1252:
        return QStringLiteral("Windows-1252");
    }
    return {};
}

QString TableFile::delimiterName() const {
    switch (m_delimiter) {
    case ';':
        return QCoreApplication::translate("TableFile", "semicolon");
    case '\t':
        return QCoreApplication::translate("TableFile", "tab");
    case '|':
        return QCoreApplication::translate("TableFile", "bar");
    default:
        return QCoreApplication::translate("TableFile", "comma");
    }
}

} // namespace cumulet
