#include "exchange/ExchangeWriter.h"

#include "core/ReplacingFile.h"
#include "exchange/ExchangeLineFormat.h"

#include <QFile>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <thread>

namespace cumulet {

namespace {

constexpr qsizetype chunkSize = 1 << 20;

} // namespace

// Writes the chunks of a file on a thread of its own while the next ones are made, and has
// the disk start on each as soon as it is written: the rename that puts the file in place,
// which the file system makes wait for the file's data, then finds little left to write.
class ExchangeWriter::Behind {
public:
    explicit Behind(QFileDevice& file)
        : m_file(file)
        , m_thread([this] { run(); }) {}
    ~Behind() { finish(); }
    Behind(const Behind&) = delete;
    Behind& operator=(const Behind&) = delete;

    // Takes the chunk once the one before is written, and hands back that one's buffer,
    // emptied; false once a write has failed.
    bool put(QByteArray& chunk) {
        std::unique_lock lock(m_mutex);
        m_written.wait(lock, [this] { return !m_full; });
        if (m_failed)
            return false;
        std::swap(m_pending, chunk);
        chunk.resize(0);
        m_full = true;
        m_ready.notify_one();
        return true;
    }

    // Waits for every write; false when any failed.
    bool finish() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_ready.notify_one();
        if (m_thread.joinable())
            m_thread.join();
        return !m_failed;
    }

private:
    void run() {
        qint64 offset = 0;
        for (;;) {
            std::unique_lock lock(m_mutex);
            m_ready.wait(lock, [this] { return m_full || m_stopping; });
            if (!m_full)
                return;
            lock.unlock();
            // The chunk is this thread's until m_full is cleared.
            const bool written = ReplacingFile::writeAll(m_file, m_pending);
#ifdef SYNC_FILE_RANGE_WRITE
            if (written && m_file.handle() >= 0)
                ::sync_file_range(m_file.handle(), offset, m_pending.size(), SYNC_FILE_RANGE_WRITE);
#endif
            offset += m_pending.size();
            lock.lock();
            m_failed = m_failed || !written;
            m_full = false;
            m_written.notify_one();
        }
    }

    QFileDevice& m_file;
    std::mutex m_mutex;
    std::condition_variable m_ready;   // a chunk is waiting, or the end has come
    std::condition_variable m_written; // the thread is free for the next chunk
    QByteArray m_pending;
    bool m_full = false;
    bool m_stopping = false;
    bool m_failed = false;
    std::thread m_thread; // last: it starts once everything above is made
};

ExchangeWriter::ExchangeWriter(QIODevice& device, ExchangeEncoding::Encoding encoding,
                               std::unique_ptr<Behind> behind)
    : m_device(device)
    , m_encoding(encoding)
    , m_behind(std::move(behind)) {
    m_chunk.reserve(chunkSize + 8192);
}

ExchangeWriter::~ExchangeWriter() = default;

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
    if (m_behind) {
        // The spare buffer comes back with the capacity of a chunk.
        const bool taken = m_behind->put(m_chunk);
        m_chunk.reserve(chunkSize + 8192);
        return taken;
    }
    const bool written = ReplacingFile::writeAll(m_device, m_chunk);
    m_chunk.resize(0);
    return written;
}

bool ExchangeWriter::finish() {
    const bool flushed = flush();
    return (!m_behind || m_behind->finish()) && flushed;
}

bool ExchangeWriter::write(QIODevice& device, ExchangeEncoding::Encoding encoding,
                           const Produce& produce) {
    ExchangeWriter out(device, encoding);
    return produce(out) && out.finish();
}

WriteResult ExchangeWriter::write(const QString& fileName, ExchangeEncoding::Encoding encoding,
                                  const Produce& produce) {
    ReplacingFile file(fileName);
    if (!file.open())
        return WriteResult::failed(file.errorString());
    bool written = false;
    {
        // A pipe or device written in place gains nothing from starting the disk.
        ExchangeWriter out(file.device(), encoding,
                           file.writesInPlace() ? nullptr
                                                : std::make_unique<Behind>(file.device()));
        written = produce(out);
        written = out.finish() && written;
    }
    return file.finish(written);
}

} // namespace cumulet
