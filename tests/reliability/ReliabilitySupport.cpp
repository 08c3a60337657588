/*
 * Test helpers for the reliability runs. Database reads go through a short-lived Qt SQLite
 * connection with a unique name, returning all rows of a table or the integrity check's report.
 * runChild starts a program with fork and execve. It can first switch it to another user, enter a
 * folder and cap its file size, then waits for it and returns its exit state, time, peak memory
 * and captured output. The remaining helpers read and write whole files and build sanitizer
 * settings. They also find a user without root rights, read the wanted kill count and watch that a
 * QProcess keeps running.
 */
#include "tests/reliability/ReliabilitySupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace cumulet::test {

namespace {

template <typename Work> auto withDatabase(const QString& path, Work&& work) {
    // The counter gives each call its own connection name, so calls from different threads never
    // share a connection.
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("reliability-%1").arg(++counter);
    struct Remover {
        QString name;
        // removeDatabase runs only after db has let go of the connection. On the normal path that
        // happens at the reset below. When work throws, db is destroyed first because it was
        // declared after remover.
        ~Remover() { QSqlDatabase::removeDatabase(name); }
    } remover{name};
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    if (!db.open())
        throw std::runtime_error(db.lastError().text().toStdString());
    auto result = work(db);
    db.close();
    db = QSqlDatabase();
    return result;
}

} // namespace

QList<QVariantList> tableRows(const QString& databasePath, const QString& table) {
    return withDatabase(databasePath, [&](QSqlDatabase& db) {
        QList<QVariantList> rows;
        QSqlQuery query(db);
        // Rows are read once, front to back, so the query need not keep earlier rows.
        query.setForwardOnly(true);
        // The table name is one of the test's own constants.
        if (!query.exec(QStringLiteral("SELECT rowid, * FROM \"%1\" ORDER BY rowid").arg(table)))
            throw std::runtime_error(query.lastError().text().toStdString());
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < query.record().count(); ++i)
                row << query.value(i);
            rows << row;
        }
        // next() also returns false on a read error, so the loop's end alone does not prove all
        // rows were read.
        if (query.lastError().isValid())
            throw std::runtime_error(query.lastError().text().toStdString());
        return rows;
    });
}

QString integrityCheck(const QString& databasePath) {
    return withDatabase(databasePath, [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        // An error comes back as the report text instead of an exception, so the caller sees it as
        // a failed check.
        if (!query.exec(QStringLiteral("PRAGMA integrity_check")))
            return query.lastError().text();
        QStringList answers;
        while (query.next())
            answers << query.value(0).toString();
        return answers.join(QLatin1Char('\n'));
    });
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void writeFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

ChildResult runChild(const QString& program, const QStringList& arguments,
                     const ChildOptions& options) {
    // Everything the child needs is made before fork, so that between fork and exec it only
    // makes system calls.
    std::vector<std::string> argStrings{program.toStdString()};
    for (const QString& argument : arguments)
        argStrings.push_back(argument.toStdString());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& pair : options.environment) {
        // Each override is split at its first '=' and replaces any inherited variable of that
        // name.
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        environment.insert(pair.left(equals), pair.mid(equals + 1));
    }
    std::vector<std::string> envStrings;
    for (const QString& pair : environment.toStringList())
        envStrings.push_back(pair.toStdString());
    // These pointers point into argStrings and envStrings, which live until the call returns.
    std::vector<char*> argv;
    for (std::string& s : argStrings)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& s : envStrings)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    const std::string folder = options.workingFolder.toStdString();

    QTemporaryFile outFile;
    QTemporaryFile errFile;
    if (!outFile.open() || !errFile.open())
        throw std::runtime_error("cannot make the child's output files");
    // The user switch happens only when running as root and a user was given. Its group comes from
    // the password entry, or else from the same number as the user.
    const bool switchUser = runningAsRoot() && options.user != static_cast<uid_t>(-1);
    gid_t group = 0;
    if (switchUser) {
        const passwd* entry = getpwuid(options.user);
        group = entry ? entry->pw_gid : options.user;
    }

    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // setgroups and setgid must come before setuid, because after setuid the child no longer
        // has the right to change groups.
        if (switchUser &&
            (setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(options.user) != 0))
            _exit(ChildCannotSwitchUser);
        if (!folder.empty() && chdir(folder.c_str()) != 0)
            _exit(ChildCannotEnterFolder);
        // The child's descriptors share the file offset with the parent's temporary files.
        dup2(outFile.handle(), STDOUT_FILENO);
        dup2(errFile.handle(), STDERR_FILENO);
        const int devNull = open("/dev/null", O_RDONLY);
        if (devNull >= 0)
            dup2(devNull, STDIN_FILENO);
        if (options.fileSizeLimit >= 0) {
            const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit),
                               static_cast<rlim_t>(options.fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
            // A write past the limit then fails with EFBIG instead of killing the program.
            signal(SIGXFSZ, SIG_IGN);
        }
        // execve does no PATH search, so program must be a path. If execve fails, the child leaves
        // with 127.
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 is retried when a signal interrupts it. It also fills in the child's resource use.
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("wait4 failed");
    }
    ChildResult result;
    // The timer started before fork, so the seconds include fork and exec.
    result.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    result.exited = WIFEXITED(status);
    // exitCode is -1 and signal nonzero when a signal ended the child. A normal exit gives signal
    // 0.
    result.exitCode = result.exited ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    result.maxRssKb = usage.ru_maxrss;
    // The child's writes left the shared offset at the end, so reading starts again from the
    // beginning.
    outFile.seek(0);
    errFile.seek(0);
    result.out = outFile.readAll();
    result.err = errFile.readAll();
    return result;
}

bool hasSanitizerReport(const QByteArray& text) {
    return text.contains("AddressSanitizer") || text.contains("LeakSanitizer") ||
           text.contains("runtime error:") || text.contains("UndefinedBehaviorSanitizer");
}

QStringList sanitizerEnvironment() {
    // With abort_on_error, an AddressSanitizer failure ends the program by abort. halt_on_error
    // stops UndefinedBehaviorSanitizer at its first report.
    return {QStringLiteral("ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"),
            QStringLiteral("UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")};
}

bool runningAsRoot() {
    return geteuid() == 0;
}

uid_t unprivilegedUser() {
    if (!runningAsRoot())
        return geteuid();
    const passwd* entry = getpwnam("nobody");
    // When "nobody" is not in the password database, a fixed fallback id is used.
    return entry ? entry->pw_uid : 65534;
}

void giveToUnprivilegedUser(const QString& path) {
    if (!runningAsRoot())
        return;
    const uid_t user = unprivilegedUser();
    const passwd* entry = getpwuid(user);
    const gid_t group = entry ? entry->pw_gid : user;
    // The file is handed over so that a child switched to that user can write it.
    if (chown(QFile::encodeName(path).constData(), user, group) != 0)
        throw std::runtime_error("cannot give " + path.toStdString() + " away");
}

QProcessEnvironment childEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The sanitizer settings and a C locale are placed over the inherited environment for QProcess
    // children.
    const QStringList pairs = sanitizerEnvironment() << QStringLiteral("LC_ALL=C.UTF-8");
    for (const QString& pair : pairs) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        environment.insert(pair.left(equals), pair.mid(equals + 1));
    }
    return environment;
}

int killCount() {
    // The value is read once and cached. A missing value, one that is not a number, or one below 6
    // falls back to 20.
    static const int count = [] {
        bool ok = false;
        const int wanted = qEnvironmentVariableIntValue("CUMULET_KILLS", &ok);
        return ok && wanted >= 6 ? wanted : 20;
    }();
    return count;
}

bool runsFor(QProcess& process, qint64 microseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.nsecsElapsed() / 1000 < microseconds) {
        // waitForFinished(0) lets Qt notice an exit that has not yet changed the state.
        if (process.state() != QProcess::Running || process.waitForFinished(0))
            return false;
        // Polls every 200 microseconds, so an early exit is seen well within the span.
        QThread::usleep(200);
    }
    return process.state() == QProcess::Running;
}

} // namespace cumulet::test
