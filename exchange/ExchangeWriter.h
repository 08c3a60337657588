#pragma once

#include "ExchangeEncoding.h"

#include <QString>
#include <functional>

class QIODevice;

namespace cumulet {

// Writes the lines of an exchange file, each ended by CR LF, so that a failure is never
// taken for success and an existing file is replaced only once the new one is whole.
class ExchangeWriter {
public:
    // Hands one line to the writer; false once a write has failed.
    using PutLine = std::function<bool(const QString& line)>;
    // Puts every line through putLine; false when it stopped early.
    using Produce = std::function<bool(const PutLine& putLine)>;

    // Writes to an open device; false when any write fails.
    static bool write(QIODevice& device, ExchangeEncoding::Encoding encoding,
                      const Produce& produce);
    // Writes the file through a temporary beside it that replaces it at the end (a device or
    // pipe is written in place); false when it cannot be created or written, and an existing
    // file is then left as it was.
    static bool write(const QString& fileName, ExchangeEncoding::Encoding encoding,
                      const Produce& produce);
};

} // namespace cumulet
