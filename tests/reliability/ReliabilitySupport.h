#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <sys/types.h>

namespace cumulet::test {

// Every row of a table, in rowid order, each as its rowid followed by its columns' values
// as SQLite holds them. Read outside the program's own classes.
QList<QVariantList> tableRows(const QString& databasePath, const QString& table);

// The answer of PRAGMA integrity_check ("ok" for a sound file).
QString integrityCheck(const QString& databasePath);

QByteArray fileBytes(const QString& path);
void writeFileBytes(const QString& path, const QByteArray& bytes);

// How a child program is run.
struct ChildOptions {
    QString workingFolder;
    // NAME=value pairs added to (or replacing in) the environment.
    QStringList environment;
    // Runs the child under this user id (and its group) when the test runs as root, so
    // that file permissions hold for it; -1 runs it as the test's own user.
    uid_t user = static_cast<uid_t>(-1);
    // A limit on the size of any file the child writes (RLIMIT_FSIZE), -1 for none. A write
    // past it fails as on a full disk.
    qint64 fileSizeLimit = -1;
};

struct ChildResult {
    bool exited = false; // ended by exit (not by a signal)
    int exitCode = -1;
    int signal = 0;
    QByteArray out;
    QByteArray err;
    long maxRssKb = 0; // the child's peak resident memory
    double seconds = 0;
};

// Exit statuses of a child that could not be started as asked: the working folder is out of
// its user's reach, or the user could not be switched.
constexpr int ChildCannotEnterFolder = 126;
constexpr int ChildCannotSwitchUser = 125;

// Runs the program to its end and reports how it ended, what it printed and its peak memory.
ChildResult runChild(const QString& program, const QStringList& arguments,
                     const ChildOptions& options);

// True when the text holds a report of AddressSanitizer, LeakSanitizer or UBSan.
bool hasSanitizerReport(const QByteArray& text);

// The environment every child of these tests gets: sanitizer reports abort the child.
QStringList sanitizerEnvironment();

// The test's own environment with sanitizerEnvironment() and LC_ALL=C.UTF-8, for a child
// started with QProcess (so that it can be killed while it runs).
QProcessEnvironment childEnvironment();

// How many times a crash test kills each program: 20, or CUMULET_KILLS (6 or more) for a
// long run, e.g. CUMULET_KILLS=200.
int killCount();

// Busy-waits for the given time while the process runs; false when it ended first.
bool runsFor(QProcess& process, qint64 microseconds);

// The unprivileged user that faults of permissions are tried with when the tests run as
// root (where permissions stop nothing), or the test's own user otherwise.
uid_t unprivilegedUser();
bool runningAsRoot();
// Gives the folder (not its contents) to that user.
void giveToUnprivilegedUser(const QString& path);

} // namespace cumulet::test
