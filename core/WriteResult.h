#pragma once

#include <QString>

namespace cumulet {

// What writing a file the user named came to: written, or not with the system's reason ("No
// space left on device"), which every message of a failed write carries so that the user
// learns what to change and not only which file failed.
class WriteResult {
public:
    static WriteResult written() { return WriteResult(true, {}); }
    static WriteResult failed(QString reason) { return WriteResult(false, std::move(reason)); }

    explicit operator bool() const { return m_written; }
    const QString& reason() const { return m_reason; }
    // "Error! Can not create file NAME: REASON.", the message of every export that fails.
    QString cannotCreate(const QString& fileName) const;

private:
    WriteResult(bool written, QString reason)
        : m_written(written)
        , m_reason(std::move(reason)) {}

    bool m_written;
    QString m_reason;
};

} // namespace cumulet
