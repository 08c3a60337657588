#include "exchange/ExchangeWriter.h"

#include "exchange/ExchangeLineFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace cumulet {

namespace {

constexpr qsizetype chunkSize = 1 << 20;

} // namespace

ExchangeWriter::ExchangeWriter(QIODevice& device, ExchangeEncoding::Encoding encoding)
    : m_device(device)
    , m_encoding(encoding) {
    m_chunk.reserve(chunkSize + 8192);
}

bool ExchangeWriter::putLine(const QString& line) {
    ExchangeEncoding::appendEncoded(m_chunk, line, m_encoding);
    return endLine();
}

void ExchangeWriter::putPiece(const QString& text, int width) {
    ExchangeEncoding::appendEncoded(m_chunk, text, m_encoding);
    const qsizetype missing = width - ExchangeLineFormat::columnsOf(text);
    if (missing > 0)
        m_chunk.append(missing, ' ');
}

bool ExchangeWriter::endLine() {
    m_chunk.append("\r\n", 2);
    return m_chunk.size() < chunkSize || flush();
}

bool ExchangeWriter::flush() {
    const bool written = m_device.write(m_chunk) == m_chunk.size();
    m_chunk.resize(0);
    return written;
}

bool ExchangeWriter::write(QIODevice& device, ExchangeEncoding::Encoding encoding,
                           const Produce& produce) {
    ExchangeWriter out(device, encoding);
    return produce(out) && out.flush();
}

bool ExchangeWriter::write(const QString& fileName, ExchangeEncoding::Encoding encoding,
                           const Produce& produce) {
    if (fileName.isEmpty())
        return false;
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        // A device or a pipe cannot be replaced by a new file: it is written in place.
        QFile file(fileName);
        return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
               write(file, encoding, produce);
    }
    // Unbuffered, so that a write that fails (a full disk) fails where it is made: the last
    // buffered write of a small file would otherwise fail unnoticed while committing.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (!write(file, encoding, produce)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace cumulet
