#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace cumulet {

// Failures carry the text the user will read, in the user's language.
class CumuletError : public std::exception {
public:
    explicit CumuletError(QString message);
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// The database engine refused an operation; the message is the engine's text.
class DatabaseError : public CumuletError {
public:
    using CumuletError::CumuletError;
};

// The database file as a whole cannot take a change (read-only, damaged, full, unreadable,
// locked by another program for too long): no other record would fare better.
class StorageError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// Another connection (another program, as a rule) held the file's lock for longer than a
// statement waits: the file is sound and in use, and a later try may succeed.
class BusyError : public StorageError {
public:
    using StorageError::StorageError;
};

// The database engine finds the file damaged (or it is no SQLite database at all).
class DamagedError : public StorageError {
public:
    using StorageError::StorageError;
};

// A text could not be converted to a field's type; the message names the text.
class ConversionError : public CumuletError {
public:
    using CumuletError::CumuletError;
};

// A file to import, or a line of it, is larger than any journal's (ImportLimits): an endless
// source or something else entirely. Nothing is read further and nothing is stored.
class TooLargeError : public CumuletError {
public:
    using CumuletError::CumuletError;
};

} // namespace cumulet
