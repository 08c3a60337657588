// libFuzzer target: arbitrary bytes are read as the journal's CSV and merged into a small
// journal, as `cumulet-tool import --csv` does once the bytes decode as UTF-8.
//
// Besides the sanitizers, every input must keep these promises, or the target aborts:
// - the merge throws nothing on a healthy journal (a bad record is skipped, never fatal);
// - every record read is counted once: added, replaced or skipped;
// - the records in memory are the records on disk, and the file passes integrity_check;
// - no day that was in the journal is gone, and no day has two records;
// - writing the merged journal as CSV and reading that again changes nothing.
#include "core/Connection.h"
#include "core/Errors.h"
#include "core/JournalFields.h"
#include "core/JournalLocation.h"
#include "core/JournalStore.h"
#include "core/Schema.h"
#include "core/Table.h"
#include "csv/JournalCsv.h"
#include "fuzz/FuzzFiles.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace cumulet;
using namespace cumulet::fuzz;

namespace {

struct Fixture {
    std::unique_ptr<QTemporaryDir> dir;
    QByteArray journalBytes;
    QByteArray settingsBytes;
    QList<QDate> days; // the days the journal holds before every merge
};

Fixture* fixture = nullptr;

// The journal the target works on, in its temporary folder.
JournalLocation journal() {
    return JournalLocation(fixture->dir->path());
}

JournalCsv::Report merge(const QString& text, JournalStore& store) {
    try {
        const JournalCsv::Report report = JournalCsv::read(text, store);
        if (report.added + report.replaced + report.skipped != report.lines)
            fail("records were not counted once:", report.summary());
        return report;
    } catch (const CumuletError& error) {
        fail("the merge threw", error.message());
    }
}

// The days of the open journal; fails when one has two records.
QSet<qint64> daysOf(Table& journal) {
    const int datum = journal.FieldByName(JournalField::Datum).index();
    QSet<qint64> days;
    qsizetype dated = 0;
    for (int row = 0; row < journal.RecordCount(); ++row) {
        const QDate day = Field::dayOf(journal.valueAt(row, datum));
        if (!day.isValid())
            continue;
        days.insert(day.toJulianDay());
        if (days.size() != ++dated)
            fail("a day has two records:", day.toString(Qt::ISODate));
    }
    return days;
}

// The journal as it lies on disk, as CSV, after an integrity check.
QString csvFromDisk() {
    Connection connection(journal().journalFile());
    Table table(connection, Schema::journalTable(), Schema::journalFields(true));
    table.Open();
    QSqlQuery query(connection.database());
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next() ||
        query.value(0).toString() != QStringLiteral("ok"))
        fail("integrity_check failed");
    return JournalCsv::write(table);
}

void runOnce(const QString& text) {
    writeAll(journal().journalFile(), fixture->journalBytes);
    writeAll(journal().settingsFile(), fixture->settingsBytes);
    JournalStore store(journal());
    store.open();
    merge(text, store);

    const QSet<qint64> days = daysOf(store.journal());
    for (const QDate& day : fixture->days) {
        if (!days.contains(day.toJulianDay()))
            fail("a day was lost:", day.toString(Qt::ISODate));
    }
    const QString merged = JournalCsv::write(store.journal());
    if (const QString onDisk = csvFromDisk(); onDisk != merged)
        fail("the records in memory differ from those on disk");
    merge(merged, store);
    if (JournalCsv::write(store.journal()) != merged)
        fail("writing and reading the CSV again changed a record");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static int appArgc = 1;
    static char* appArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    new QCoreApplication(appArgc, appArgv);

    fixture = new Fixture;
    // libFuzzer ends by exit(): the temporary folder goes with it.
    std::atexit([] {
        delete fixture;
        fixture = nullptr;
    });
    fixture->dir = makeJournalFolder(QStringLiteral("csv"));

    Schema::createJournal(journal().journalFile());
    Schema::createSettings(journal().settingsFile());
    // A few days for the records to find and overwrite, the seeds' among them.
    execOn(journal().journalFile(),
           {QStringLiteral("INSERT INTO CU VALUES ('2001-01-01', 1, -3.5, 2, NULL, 'Frost')"),
            QStringLiteral("INSERT INTO CU VALUES ('2004-03-01', 7, 0.25, 12.5, 8, "
                           "'Rain, \u00e5 \u00e4 \u00f6')"),
            QStringLiteral("INSERT INTO CU VALUES ('2020-02-29', 12, 1E-6, 1E15, -40, 'Fog')")});
    execOn(journal().settingsFile(),
           {QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 0)")});
    fixture->journalBytes = readAll(journal().journalFile());
    fixture->settingsBytes = readAll(journal().settingsFile());
    fixture->days = {QDate(2001, 1, 1), QDate(2004, 3, 1), QDate(2020, 2, 29)};

    // Loads the SQL driver and fills Qt's caches once, so that they never look like a leak
    // of the first input.
    runOnce(JournalCsv::header() + QStringLiteral("\r\n2003-02-01,1,,1,2,3,\r\n"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // As the import takes a file: only text that decodes as UTF-8 is read.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text =
        decoder(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (decoder.hasError())
        return 0;
    runOnce(text);
    return 0;
}
