/*
 * Helpers the tests share. They run the command-line tool in a child process under a chosen
 * locale. Scoped guards set the regional settings, language or working folder and put them back on
 * destruction. A temporary journal folder has SQLite files that are read and written directly
 * through short-lived named connections. Each direct connection is removed once its QSqlDatabase
 * handle has left scope, so none outlives its call. leaveInWal drives the sqlite3 shell so that
 * writes are left only in the WAL file beside the database.
 */
#include "tests/support/TestSupport.h"

#include "core/Schema.h"
#include "core/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <atomic>
#include <stdexcept>

namespace cumulet::test {

QStringList strings(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

void processPending() {
    // A few rounds: what one round runs may post more (a layout asks for a repaint). Not
    // until quiet, since a timer that posts again on every round would never let a test go.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// With lcAll "de_DE.UTF-8", LANGUAGE=en is added so the messages stay English. With "C.UTF-8" or
// "POSIX", LANGUAGE is taken out of the inherited environment.
ToolRun runTool(const QString& folder, const QStringList& args, const QString& lcAll) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), lcAll);
    // The regional setting under test, with the texts in English, which the tests read. Under
    // the C locale Qt takes the regional setting itself from LANGUAGE: there it stays unset.
    if (!lcAll.startsWith(QLatin1Char('C')) && !lcAll.startsWith(QLatin1String("POSIX")))
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    else
        environment.remove(QStringLiteral("LANGUAGE"));
    // The offscreen platform lets the tool start its GUI parts without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return runProgram(QStringLiteral(CUMULET_TOOL), args, folder, environment);
}

ToolRun runProgram(const QString& program, const QStringList& args, const QString& folder,
                   const QProcessEnvironment& environment) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    process.start(program, args);
    ToolRun run;
    // Waits two minutes. On a timeout the child is killed and reaped, and the run comes back with
    // exitCode -1 and empty out and err.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash is not a normal exit, so exitCode keeps its -1 there, while whatever output was
    // written is still returned.
    if (process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

RegionalSettings settingsFor(const QString& localeName) {
    return RegionalSettings::fromLocale(QLocale(localeName));
}

ScopedRegionalSettings::ScopedRegionalSettings(const RegionalSettings& settings)
    : m_previous(RegionalSettings::current()) {
    RegionalSettings::setCurrent(settings);
}

ScopedRegionalSettings::ScopedRegionalSettings(const QString& localeName)
    : ScopedRegionalSettings(settingsFor(localeName)) {}

ScopedRegionalSettings::~ScopedRegionalSettings() {
    RegionalSettings::setCurrent(m_previous);
}

ScopedLanguage::ScopedLanguage(const QString& language, const QLocale& regional) {
    // An empty language leaves the installed translations as they are; only the default locale
    // changes.
    if (!language.isEmpty())
        translations::install(QLocale(language));
    QLocale::setDefault(regional);
}

// Resets to fixed values rather than to those found at construction: whatever a test entered with,
// it leaves with English and the C locale.
ScopedLanguage::~ScopedLanguage() {
    translations::install(QLocale(QLocale::English));
    QLocale::setDefault(QLocale::c());
}

ScopedWorkingFolder::ScopedWorkingFolder(const QString& folder)
    : m_previous(QDir::currentPath()) {
    // Throwing from the constructor means no destructor runs, and the working folder is left
    // unchanged.
    if (!QDir::setCurrent(folder))
        throw std::runtime_error("cannot enter the folder");
}

ScopedWorkingFolder::~ScopedWorkingFolder() {
    QDir::setCurrent(m_previous);
}

JournalFolder::JournalFolder(bool create) {
    // QTemporaryDir deletes the folder and its files when the JournalFolder is destroyed.
    if (!m_dir.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    // With create false the folder is left empty, with neither the journal nor the settings file.
    if (create) {
        Schema::createJournal(m_dir.filePath(Schema::journalFileName()));
        Schema::createSettings(m_dir.filePath(Schema::settingsFileName()));
    }
}

namespace {
void execOn(const QString& path, const QString& sql) {
    // Each call gets a fresh connection name, because addDatabase with a name already in use
    // replaces that connection. The counter is atomic, so calls from several threads still get
    // distinct names.
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("test-direct-%1").arg(++counter);
    QString error;
    {
        // The inner block destroys the QSqlDatabase and QSqlQuery before removeDatabase runs; Qt
        // warns about removing a connection that is still referenced.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        if (!query.exec(sql))
            error = query.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // The error is thrown only after the connection has been removed, so a failing statement
    // leaves no connection behind.
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
}
} // namespace

void JournalFolder::execJournal(const QString& sql) const {
    execOn(filePath(Schema::journalFileName()), sql);
}

void JournalFolder::execSettings(const QString& sql) const {
    execOn(filePath(Schema::settingsFileName()), sql);
}

QStringList JournalFolder::journalRows() const {
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("test-rows-%1").arg(++counter);
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(filePath(Schema::journalFileName()));
        db.open();
        QSqlQuery query(db);
        // quote() returns each cell as its SQL literal, so tests compare storage types as well as
        // values. Text comes back in single quotes, a missing value as NULL, and a real with a
        // decimal point. A day reads '2024-01-02' and a real 5 reads 5.0.
        query.exec(QStringLiteral(
            "SELECT quote(Datum), quote(Typ), quote(Temp1), quote(Temp2), quote(Temp3), "
            "quote(Notering) FROM CU ORDER BY rowid"));
        while (query.next()) {
            QStringList cells;
            // Takes six cells in SELECT order, joined by '|'.
            for (int i = 0; i < 6; ++i)
                cells << query.value(i).toString();
            rows << cells.join(QLatin1Char('|'));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

void addDay(const JournalFolder& folder, QDate day, const QString& typ, const QString& temp1,
            const QString& temp2, const QString& temp3, const QString& note) {
    // Type and temperatures go into the SQL unquoted, exactly as written, so "-3" is stored as a
    // number; an empty text becomes NULL. The note is quoted with single quotes doubled, so it's
    // becomes 'it''s'.
    auto value = [](const QString& text) { return text.isEmpty() ? QStringLiteral("NULL") : text; };
    auto quotedText = [](const QString& text) {
        return text.isEmpty() ? QStringLiteral("NULL")
                              : QLatin1Char('\'') +
                                    QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
                                    QLatin1Char('\'');
    };
    folder.execJournal(QStringLiteral("INSERT INTO CU (Datum, Typ, Temp1, Temp2, Temp3, Notering) "
                                      "VALUES ('%1', %2, %3, %4, %5, %6)")
                           .arg(day.toString(Qt::ISODate), value(typ), value(temp1), value(temp2),
                                value(temp3), quotedText(note)));
}

void addManyDays(const JournalFolder& folder) {
    // Builds 2000 rows in ten INSERTs of 200 values each. The offset j is both the day after
    // 1990-01-01 and Temp1: j=0 gives ('1990-01-01', 1, 0, NULL, NULL, followed by a 500-character
    // note). The values are positional, six per row.
    const QString note = QString(500, QLatin1Char('n'));
    for (int i = 0; i < 2000; i += 200) {
        QStringList values;
        for (int j = i; j < i + 200; ++j)
            values << QStringLiteral("('%1', 1, %2, NULL, NULL, '%3')")
                          .arg(QDate(1990, 1, 1).addDays(j).toString(Qt::ISODate))
                          .arg(j)
                          .arg(note);
        folder.execJournal(QStringLiteral("INSERT INTO CU VALUES ") +
                           values.join(QLatin1Char(',')));
    }
}

QString leaveInWal(const QString& database, const QString& statements) {
    QProcess shell;
    // If findExecutable finds no sqlite3 it returns an empty program, the start fails and the
    // first message is returned.
    shell.start(QStandardPaths::findExecutable(QStringLiteral("sqlite3")), {database});
    if (!shell.waitForStarted())
        return QStringLiteral("the sqlite3 shell is needed and did not start");
    // wal_autocheckpoint = 0 keeps the shell from copying the WAL back into the database. The
    // closing SELECT 'held' prints only after every statement before it has run.
    shell.write((QStringLiteral("PRAGMA journal_mode = WAL;\nPRAGMA wal_autocheckpoint = 0;\n") +
                 statements + QStringLiteral(";\nSELECT 'held';\n"))
                    .toUtf8());
    QByteArray output;
    // Reads until the marker appears; ten seconds of silence ends the attempt with whatever the
    // shell wrote to stderr.
    while (!output.contains("held")) {
        if (!shell.waitForReadyRead(10000))
            return QStringLiteral("the sqlite3 shell said: ") +
                   QString::fromLocal8Bit(shell.readAllStandardError());
        output += shell.readAllStandardOutput();
    }
    // Killed rather than told to quit: closing the last connection would checkpoint the WAL into
    // the database and remove the -wal file.
    shell.kill();
    shell.waitForFinished(10000);
    if (!output.startsWith("wal"))
        return QStringLiteral("the database did not go to WAL mode: ") + QString::fromUtf8(output);
    if (QFileInfo(database + QStringLiteral("-wal")).size() == 0 ||
        !QFileInfo::exists(database + QStringLiteral("-shm")))
        return QStringLiteral("no -wal and -shm files were left");
    return QString();
}

// A process id that no process has: a child's once it has ended.
qint64 deadProcessId() {
    QProcess child;
    child.start(QStringLiteral("/bin/true"), QStringList());
    // Returns 0 when the child could not be started.
    if (!child.waitForStarted())
        return 0;
    // Read while the child is still running, because QProcess reports 0 as the process id once no
    // process is running.
    const qint64 pid = child.processId();
    child.waitForFinished();
    return pid;
}

QVariant storedUnit(const JournalFolder& folder) {
    QVariant unit;
    {
        // Returns a null QVariant when the file does not open, the query fails or setup has no
        // row.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("unit-reader"));
        db.setDatabaseName(folder.filePath(QStringLiteral("setup.mdb")));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT Gradformat FROM setup")) && query.next())
                unit = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("unit-reader"));
    return unit;
}

} // namespace cumulet::test
