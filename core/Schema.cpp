/*
 * Creates the journal and settings databases in SQLite and describes their fields. createDatabase
 * first makes an empty file with owner-only rights, then opens it through its own Qt SQL
 * connection, runs the statements in order and removes the connection. On any failure it deletes
 * the file and throws CumuletError.
 */
#include "core/Schema.h"

#include "core/Errors.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <atomic>

namespace cumulet {

namespace {

void createDatabase(const QString& path, const QStringList& statements) {
    {
        // Made empty with owner-only rights first, so the journal is never readable by others.
        QFile file(path);
        // NewOnly makes the open fail when the path already exists, so an existing file is never
        // overwritten. The failure message then tells an existing file apart from any other
        // reason.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            if (file.exists())
                throw CumuletError(QStringLiteral("'%1' already exists.").arg(path));
            throw CumuletError(
                QStringLiteral("Cannot create '%1': %2.").arg(path, file.errorString()));
        }
    }
    static std::atomic<int> counter{0};
    // Each call takes a fresh connection name ("cumulet-schema-1", then "-2"), so a later or
    // concurrent creation never reuses a connection still registered.
    const QString name = QStringLiteral("cumulet-schema-%1").arg(++counter);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            for (const QString& statement : statements) {
                if (!query.exec(statement)) {
                    error = query.lastError().text();
                    // Stops at the first failing statement; its error is the one reported.
                    break;
                }
            }
            db.close();
        }
    }
    // Reached after the block above has destroyed db, so no QSqlDatabase object still uses the
    // connection when it is removed.
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty()) {
        // Dropping the half-made file lets a later attempt create it again, which NewOnly would
        // otherwise refuse.
        QFile::remove(path);
        throw CumuletError(QStringLiteral("Cannot create '%1': %2").arg(path, error));
    }
}

} // namespace

std::vector<FieldDef> Schema::journalFields(bool withTypText) {
    std::vector<FieldDef> fields = {
        {JournalField::Datum, FieldType::Date, false, QStringLiteral("the day")},
        {JournalField::Typ, FieldType::SmallInt, false, QStringLiteral("the weather type"), true},
        {JournalField::Temp1, FieldType::Float, false, QStringLiteral("the morning temperature"),
         true},
        {JournalField::Temp2, FieldType::Float, false, QStringLiteral("the day temperature"), true},
        {JournalField::Temp3, FieldType::Float, false, QStringLiteral("the evening temperature"),
         true},
        {JournalField::Notering, FieldType::Memo, false, QStringLiteral("the note"), true},
    };
    if (withTypText)
        fields.push_back({JournalField::TypText, FieldType::String, true});
    return fields;
}

std::vector<FieldDef> Schema::settingsFields() {
    return {
        {SettingsField::Nyckel, FieldType::Integer, false},
        {SettingsField::Gradformat, FieldType::SmallInt, false, QStringLiteral("the unit")},
    };
}

QStringList Schema::journalStatements() {
    // The note is TEXT, never MEMO: MEMO would get numeric affinity and turn "1.50" into 1.5.
    return {QStringLiteral("CREATE TABLE CU (Datum DATETIME, Typ SMALLINT, Temp1 DOUBLE, Temp2 "
                           "DOUBLE, Temp3 DOUBLE, Notering TEXT)"),
            QStringLiteral("CREATE INDEX Datum ON CU (Datum)")};
}

QStringList Schema::settingsStatements() {
    return {QStringLiteral("CREATE TABLE setup (Nyckel INTEGER PRIMARY KEY, Gradformat SMALLINT)")};
}

void Schema::createJournal(const QString& path) {
    createDatabase(path, journalStatements());
}

void Schema::createSettings(const QString& path) {
    createDatabase(path, settingsStatements());
}

} // namespace cumulet
