#include "tables/TableFile.h"

#include "core/Errors.h"
#include "core/ImportLimits.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <array>

namespace cumulet {

namespace {

// Windows-1252 where it differs from Latin-1: 0x80..0x9F; the five bytes it leaves undefined
// read as the control characters Latin-1 has there.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = byte >= 0x80 && byte <= 0x9F ? QChar(windows1252High[byte - 0x80])
                                              : QChar(char16_t(byte));
    }
    return text;
}

constexpr std::array<char16_t, 4> delimiters = {u',', u';', u'\t', u'|'};

} // namespace

QString TableFile::decode(const QByteArray& bytes, Encoding& found) {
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
        found = little ? Encoding::Utf16LittleEndian : Encoding::Utf16BigEndian;
        QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return decoder(QByteArrayView(bytes).sliced(2));
    }
    const QByteArrayView body =
        starts({0xEF, 0xBB, 0xBF}) ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(body);
    if (!utf8.hasError()) {
        found = Encoding::Utf8;
        return text;
    }
    found = Encoding::Windows1252;
    return fromWindows1252(bytes);
}

QList<TableFile::Row> TableFile::split(const QString& text, QChar delimiter) {
    QList<Row> rows;
    Row row;
    row.line = 1;
    int line = 1;
    const qsizetype n = text.size();
    const QChar* data = text.constData();
    const auto isEnd = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); };
    const auto endRow = [&] {
        // A blank line is no record.
        if (!(row.fields.size() == 1 && row.fields.first().isEmpty()))
            rows << std::move(row);
        row = Row();
    };
    qsizetype i = 0;
    while (i <= n) {
        // One field from i: quoted, its quotes undone and its text kept as written; or plain,
        // up to the delimiter or the end of the line, without the blanks around it.
        qsizetype start = i;
        while (start < n && data[start] == QLatin1Char(' '))
            ++start;
        if (start < n && data[start] == QLatin1Char('"')) {
            QString field;
            qsizetype j = start + 1;
            while (j < n) {
                const qsizetype quote = text.indexOf(QLatin1Char('"'), j);
                const qsizetype stop = quote < 0 ? n : quote;
                for (qsizetype k = j; k < stop; ++k)
                    line += data[k] == QLatin1Char('\n') ? 1 : 0;
                field += QStringView(data + j, stop - j);
                if (quote < 0) {
                    j = n;
                    break;
                }
                if (quote + 1 < n && data[quote + 1] == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    j = quote + 2;
                } else {
                    j = quote + 1;
                    break;
                }
            }
            // Anything between the closing quote and the delimiter is kept, as a spreadsheet
            // would show it.
            while (j < n && data[j] != delimiter && !isEnd(data[j]))
                field += data[j++];
            row.fields << std::move(field);
            i = j;
        } else {
            qsizetype j = start;
            while (j < n && data[j] != delimiter && !isEnd(data[j]))
                ++j;
            qsizetype end = j;
            while (end > start && data[end - 1].isSpace())
                --end;
            row.fields << text.mid(start, end - start);
            i = j;
        }
        if (i < n && data[i] == delimiter) {
            ++i;
            continue;
        }
        // The end of a record: CR LF, LF or CR, or the end of the text.
        if (i < n && data[i] == QLatin1Char('\r') && i + 1 < n && data[i + 1] == QLatin1Char('\n'))
            ++i;
        endRow();
        row.line = ++line;
        ++i;
    }
    return rows;
}

TableFile TableFile::fromBytes(const QByteArray& bytes) {
    TableFile file;
    const QString text = decode(bytes, file.m_encoding);

    // The delimiter that splits the first records into the same number of fields, the most.
    // Only their beginning is tried, so that a long file is split once.
    const QString sample = text.left(64 * 1024);
    int bestFields = 0;
    int bestAgreeing = -1;
    for (const char16_t candidate : delimiters) {
        QList<Row> rows = split(sample, QChar(candidate));
        // The sample's last record may be cut short.
        if (rows.size() > 1 && sample.size() < text.size())
            rows.removeLast();
        rows = rows.mid(0, 20);
        if (rows.isEmpty())
            continue;
        const qsizetype fields = rows.first().fields.size();
        int agreeing = 0;
        for (const Row& row : rows)
            agreeing += row.fields.size() == fields ? 1 : 0;
        if (fields < 2)
            continue;
        if (agreeing > bestAgreeing || (agreeing == bestAgreeing && fields > bestFields)) {
            bestAgreeing = agreeing;
            bestFields = static_cast<int>(fields);
            file.m_delimiter = QChar(candidate);
        }
    }
    QList<Row> rows = split(text, file.m_delimiter);
    if (!rows.isEmpty()) {
        file.m_header = rows.takeFirst().fields;
        for (QString& name : file.m_header)
            name = name.trimmed();
    }
    file.m_rows = std::move(rows);
    return file;
}

TableFile TableFile::read(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw CumuletError(QCoreApplication::translate("TableFile", "Cannot open file \"%1\". %2")
                               .arg(fileName, file.errorString()));
    ImportLimits().checkFile(file.size(), fileName);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw CumuletError(QCoreApplication::translate("TableFile", "Cannot read file \"%1\". %2")
                               .arg(fileName, file.errorString()));
    TableFile table = fromBytes(bytes);
    ImportLimits().checkLineCount(table.m_rows.size() + 1, fileName);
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
    switch (m_delimiter.unicode()) {
    case u';':
        return QCoreApplication::translate("TableFile", "semicolon");
    case u'\t':
        return QCoreApplication::translate("TableFile", "tab");
    case u'|':
        return QCoreApplication::translate("TableFile", "bar");
    default:
        return QCoreApplication::translate("TableFile", "comma");
    }
}

} // namespace cumulet
