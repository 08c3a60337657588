#pragma once

#include "core/WriteResult.h"
#include "exchange/ExchangeEncoding.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QIODevice;

namespace cumulet {

// Writes the lines of an exchange file, each ended by CR LF, so that a failure is never
// taken for success and an existing file is replaced only once the new one is whole.
class ExchangeWriter {
public:
    // Puts every line through the writer; false when it stopped early.
    using Produce = std::function<bool(ExchangeWriter& out)>;

    // Writes to an open device; false when any write fails.
    static bool write(QIODevice& device, ExchangeEncoding::Encoding encoding,
                      const Produce& produce);
    // Writes the file through a temporary beside it that replaces it at the end (a device or
    // pipe is written in place); failed, with the system's reason, when it cannot be created
    // or written, and an existing file is then left as it was. Throws CumuletError, writing
    // nothing, when the file is one of the journal's own.
    static WriteResult write(const QString& fileName, ExchangeEncoding::Encoding encoding,
                             const Produce& produce);

    // One line; false once a write has failed.
    bool putLine(const QString& line);
    // A record line straight in the file's bytes, piece by piece: each text padded to its
    // width (ExchangeLineFormat::forEachPiece gives them), then the line's end.
    void putPiece(const QString& text, int width);
    bool endLine();

    ~ExchangeWriter();
    ExchangeWriter(const ExchangeWriter&) = delete;
    ExchangeWriter& operator=(const ExchangeWriter&) = delete;

private:
    class Behind;

    ExchangeWriter(QIODevice& device, ExchangeEncoding::Encoding encoding,
                   std::unique_ptr<Behind> behind = {});
    bool flush();
    // Writes what is left and waits for every write; false when any failed.
    bool finish();

    QIODevice& m_device;
    ExchangeEncoding::Encoding m_encoding;
    QByteArray m_chunk;
    std::unique_ptr<Behind> m_behind;
};

} // namespace cumulet
