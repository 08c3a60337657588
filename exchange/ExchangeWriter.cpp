#include "ExchangeWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace cumulet {

bool ExchangeWriter::write(QIODevice& device, ExchangeEncoding::Encoding encoding,
                           const Produce& produce) {
    constexpr qsizetype chunkSize = 1 << 20;
    QByteArray chunk;
    chunk.reserve(chunkSize + 4096);
    const PutLine putLine = [&](const QString& line) {
        ExchangeEncoding::appendEncoded(chunk, line, encoding);
        chunk.append("\r\n", 2);
        if (chunk.size() < chunkSize)
            return true;
        const bool written = device.write(chunk) == chunk.size();
        chunk.resize(0);
        return written;
    };
    return produce(putLine) && device.write(chunk) == chunk.size();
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
