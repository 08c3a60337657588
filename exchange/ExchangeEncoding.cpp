#include "exchange/ExchangeEncoding.h"

#include "exchange/ExchangeLineReader.h"
#include "exchange/TextScan.h"

#include <QBuffer>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace cumulet {

namespace {

// Code page 1252 from 0x80 to 0x9F. The five bytes it leaves undefined map to the C1
// control of the same number, as Windows maps them, so that any byte reads as something.
constexpr std::array<char16_t, 32> highControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte of a character in code page 1252, or -1 when it has none.
int windows1252Byte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t i = 0; i < highControls.size(); ++i) {
        if (highControls[i] == c)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

// Whether any byte lies in 0x80 to 0x9F, where code page 1252 is not Latin-1: eight bytes
// at a time, a byte of the range being one whose top three bits are 100.
bool hasWindows1252Controls(const unsigned char* data, qsizetype size) {
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 highs = 0x8080808080808080ULL;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, sizeof word);
        // Zero bytes where the top three bits are 100.
        const quint64 masked = (word & 0xE0E0E0E0E0E0E0E0ULL) ^ highs;
        if (((masked - ones) & ~masked & highs) != 0)
            return true;
    }
    for (; i < size; ++i) {
        if ((data[i] & 0xE0) == 0x80)
            return true;
    }
    return false;
}

} // namespace

bool ExchangeEncoding::fitsWindows1252(const QString& text) {
    if (isPlainLatin1(text))
        return true;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= 0x80 && windows1252Byte(c) < 0)
            return false;
    }
    return true;
}

void ExchangeEncoding::Probe::add(const QString& line) {
    if (!m_fits || isAscii(line))
        return;
    if (!fitsWindows1252(line)) {
        m_fits = false;
        return;
    }
    if (!m_looksLikeUtf8)
        return;
    const bool aboveAscii =
        std::any_of(line.begin(), line.end(), [](QChar c) { return c.unicode() >= 0x80; });
    if (!aboveAscii)
        return;
    m_aboveAscii = true;
    m_bytes.resize(0);
    appendEncoded(m_bytes, line, Encoding::Windows1252);
    m_looksLikeUtf8 = isValidUtf8(m_bytes);
}

ExchangeEncoding::Encoding ExchangeEncoding::Probe::encoding() const {
    // A text whose code page 1252 bytes happen to be valid UTF-8 ("\u00C3\u00A5" is the
    // UTF-8 of "\u00E5") would be read back as UTF-8, so it is written as UTF-8.
    const bool readBackAsUtf8 = m_aboveAscii && m_looksLikeUtf8;
    return m_fits && !readBackAsUtf8 ? Encoding::Windows1252 : Encoding::Utf8;
}

ExchangeEncoding::Encoding ExchangeEncoding::encodingFor(qsizetype count, const LineAt& lineAt) {
    Probe probe;
    for (qsizetype i = 0; i < count; ++i)
        probe.add(lineAt(i));
    return probe.encoding();
}

void ExchangeEncoding::appendEncoded(QByteArray& bytes, const QString& text, Encoding encoding) {
    const qsizetype start = bytes.size();
    if (encoding != Encoding::Windows1252) {
        // At most three bytes a UTF-16 unit; written in place, with no text of its own.
        bytes.resize(start + 3 * text.size());
        QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        char* const end = utf8.appendToBuffer(bytes.data() + start, text);
        bytes.truncate(end - bytes.constData());
        return;
    }
    bytes.resize(start + text.size());
    char* out = bytes.data() + start;
    if (isPlainLatin1(text)) {
        // Each unit is its byte; a loop the compiler does many units at a time.
        const char16_t* const units = QStringView(text).utf16();
        for (qsizetype i = 0; i < text.size(); ++i)
            out[i] = static_cast<char>(units[i]);
        return;
    }
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        const int byte = c < 0x80 ? c : windows1252Byte(c);
        *out++ = static_cast<char>(byte < 0 ? '?' : byte);
    }
}

QString ExchangeEncoding::decodeWindows1252(QByteArrayView bytes) {
    QString text;
    decodeInto(text, bytes, Encoding::Windows1252);
    return text;
}

void ExchangeEncoding::decodeInto(QString& line, QByteArrayView bytes, Encoding encoding) {
    if (encoding == Encoding::Windows1252) {
        // Code page 1252 is Latin-1 but for 0x80 to 0x9F: converted as Latin-1, which Qt
        // does many bytes at a time into the line's own memory, then those few put right.
        line = QLatin1StringView(bytes.data(), bytes.size());
        const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
        if (!hasWindows1252Controls(data, bytes.size()))
            return;
        QChar* const text = line.data();
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (data[i] >= 0x80 && data[i] < 0xA0)
                text[i] = QChar(highControls[data[i] - 0x80]);
        }
        return;
    }
    // Never more characters than bytes, in either encoding.
    line.resize(bytes.size());
    QChar* const start = line.data();
    QChar* out = start;
    if (encoding == Encoding::Utf8) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        out = utf8.appendToBuffer(out, bytes);
    } else {
        const bool bigEndian = encoding == Encoding::Utf16BE;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            const auto first = static_cast<unsigned char>(bytes[i]);
            const auto second = static_cast<unsigned char>(bytes[i + 1]);
            *out++ =
                QChar(static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first));
        }
    }
    line.truncate(out - start);
}

bool ExchangeEncoding::isValidUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        // Most of a file is ASCII: skip it eight bytes at a time.
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, sizeof word);
            if (word & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            break;
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80; // allowed range of the second byte
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0; // overlong
            else if (lead == 0xED)
                high = 0x9F; // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90; // overlong
            else if (lead == 0xF4)
                high = 0x8F; // above U+10FFFF
        } else {
            return false;
        }
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i < length; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF)
                return false;
        }
        p += length;
    }
    return true;
}

QStringList ExchangeEncoding::decodeLines(QByteArrayView bytes) {
    QByteArray copy = bytes.toByteArray();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    ExchangeLineReader reader(buffer);
    QStringList lines;
    if (!reader.open())
        return lines;
    QString line;
    while (reader.next(line))
        lines.append(std::exchange(line, QString()));
    return lines;
}

} // namespace cumulet
