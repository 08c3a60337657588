#pragma once

// What every fuzz target does with the files of its journal folder. A failure here is a fault
// of the set-up, not a finding: it ends the run with the reason.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace cumulet::fuzz {

[[noreturn]] inline void fail(const char* what, const QString& detail = QString()) {
    std::fprintf(stderr, "fuzz: %s %s\n", what, detail.toLocal8Bit().constData());
    std::fflush(stderr);
    std::abort();
}

// A new temporary folder named for the target, for its journal. On tmpfs the database's
// flushes cost nothing, so far more inputs run per second.
inline std::unique_ptr<QTemporaryDir> makeJournalFolder(const QString& target) {
    const QString name = QStringLiteral("/cumulet-fuzz-%1-XXXXXX").arg(target);
    const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm") + name
                             : QDir::tempPath() + name;
    auto dir = std::make_unique<QTemporaryDir>(base);
    if (!dir->isValid())
        fail("cannot make a temporary folder");
    return dir;
}

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read", path);
    return file.readAll();
}

inline void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("cannot write", path);
}

// Runs statements on a database file outside the program's own connections.
inline void execOn(const QString& path, const QStringList& statements) {
    const QString name = QStringLiteral("fuzz-setup");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            fail("cannot open", path);
        QSqlQuery query(db);
        for (const QString& statement : statements) {
            if (!query.exec(statement))
                fail("setup statement failed", statement);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace cumulet::fuzz
