#include "ExchangeEncoding.h"

#include <QStringDecoder>
#include <array>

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

} // namespace

bool ExchangeEncoding::fitsWindows1252(const QString& text) {
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= 0x80 && windows1252Byte(c) < 0)
            return false;
    }
    return true;
}

ExchangeEncoding::Encoding ExchangeEncoding::encodingFor(qsizetype count, const LineAt& lineAt) {
    for (qsizetype i = 0; i < count; ++i) {
        if (!fitsWindows1252(lineAt(i)))
            return Encoding::Utf8;
    }
    return Encoding::Windows1252;
}

void ExchangeEncoding::appendEncoded(QByteArray& bytes, const QString& text, Encoding encoding) {
    if (encoding == Encoding::Utf8) {
        bytes.append(text.toUtf8());
        return;
    }
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char* out = bytes.data() + start;
    for (const QChar ch : text) {
        const int byte = windows1252Byte(ch.unicode());
        *out++ = static_cast<char>(byte < 0 ? '?' : byte);
    }
}

QString ExchangeEncoding::decodeWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        *out++ = QChar(byte >= 0x80 && byte < 0xA0 ? highControls[byte - 0x80]
                                                   : static_cast<char16_t>(byte));
    }
    return text;
}

QString ExchangeEncoding::decode(const QByteArray& bytes) {
    // Stateless, so that a file ending inside a UTF-8 sequence counts as not UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return decodeWindows1252(bytes);
}

QStringList ExchangeEncoding::splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        if (end > start && text[end - 1] == QLatin1Char('\r') && end < text.size())
            --end;
        lines.append(text.mid(start, end - start));
        start = next;
    }
    return lines;
}

} // namespace cumulet
