// libFuzzer target: arbitrary bytes are saved as an exchange file, loaded and merged into a
// small journal, exactly as `cumulet-tool import` does, under three regional settings.
//
// Besides the sanitizers, every input must keep these promises, or the target aborts:
// - the merge throws nothing on a healthy journal (a bad line is skipped, never fatal);
// - the records in memory are the records on disk, and the file passes integrity_check;
// - no day that was in the journal before is gone afterwards;
// - no day that had at most one record has two (the journal starts with one per day);
// - exporting the merged journal and importing that file again changes nothing (a line
//   break in a note may come back as another kind of line break).
#include "core/Connection.h"
#include "core/Errors.h"
#include "core/JournalFields.h"
#include "core/JournalLocation.h"
#include "core/JournalStore.h"
#include "core/RegionalSettings.h"
#include "core/Schema.h"
#include "core/Table.h"
#include "exchange/ExchangeFile.h"
#include "fuzz/FuzzFiles.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace cumulet;
using namespace cumulet::fuzz;

namespace {

struct Fixture {
    std::unique_ptr<QTemporaryDir> dir;
    QByteArray journalBytes;
    QByteArray settingsBytes;
    std::vector<QDate> days; // the days the journal holds before every merge
    std::vector<RegionalSettings> regions;
};

Fixture* fixture = nullptr;

// The journal the target works on, in its temporary folder.
JournalLocation journal() {
    return JournalLocation(fixture->dir->path());
}

QString inFolder(const QString& name) {
    return QDir(journal().folder()).filePath(name);
}

// The journal's records as text, one per record, sorted: what a user could see of them.
QStringList dump(Table& table) {
    QStringList rows;
    const int fields[] = {
        table.FieldByName(JournalField::Datum).index(),
        table.FieldByName(JournalField::Typ).index(),
        table.FieldByName(JournalField::Temp1).index(),
        table.FieldByName(JournalField::Temp2).index(),
        table.FieldByName(JournalField::Temp3).index(),
        table.FieldByName(JournalField::Notering).index(),
    };
    for (int row = 0; row < table.RecordCount(); ++row) {
        QStringList cells;
        for (int field : fields) {
            const QVariant& value = table.valueAt(row, field);
            // Null and empty are different values on disk, so they must stay apart here.
            QString text = value.isNull() ? QStringLiteral("<null>") : table.textAt(row, field);
            // A line break travels through the file as one mark, whichever it was.
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            cells << text;
        }
        rows << cells.join(QChar(0x1F));
    }
    rows.sort();
    return rows;
}

// The first record that differs between two dumps, for the report.
QString difference(const QStringList& expected, const QStringList& actual) {
    auto shown = [](const QString& row) {
        return QString(row).replace(QChar(0x1F), QLatin1Char('|'));
    };
    for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i) {
        if (expected[i] != actual[i])
            return shown(expected[i]) + QStringLiteral("  became  ") + shown(actual[i]);
    }
    return QStringLiteral("%1 records became %2").arg(expected.size()).arg(actual.size());
}

QStringList dumpFromDisk() {
    Connection connection(journal().journalFile());
    Table table(connection, Schema::journalTable(), Schema::journalFields(false));
    table.Open();
    QStringList rows = dump(table);
    QSqlQuery query(connection.database());
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next() ||
        query.value(0).toString() != QStringLiteral("ok"))
        fail("integrity_check failed");
    return rows;
}

ExchangeFile::ReadResult merge(JournalStore& store, const QString& fileName) {
    const std::optional<QStringList> lines = ExchangeFile::loadLines(fileName);
    if (!lines)
        fail("cannot load the exchange file", fileName);
    try {
        return ExchangeFile::ReadExchangeLines(*lines, store);
    } catch (const CumuletError& error) {
        fail("the merge threw", error.message());
    }
}

void runOnce(const uint8_t* data, size_t size, const RegionalSettings& region) {
    RegionalSettings::setCurrent(region);
    writeAll(journal().journalFile(), fixture->journalBytes);
    writeAll(journal().settingsFile(), fixture->settingsBytes);
    writeAll(inFolder(QStringLiteral("input.txt")),
             QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    JournalStore store(journal());
    store.open();
    merge(store, inFolder(QStringLiteral("input.txt")));

    {
        Table& journal = store.journal();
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
    }
    const QStringList merged = dump(store.journal());
    if (const QStringList onDisk = dumpFromDisk(); merged != onDisk)
        fail("the records in memory differ from those on disk:", difference(merged, onDisk));
    for (const QDate& day : fixture->days) {
        const QString text = region.DateText(day);
        if (!std::any_of(merged.begin(), merged.end(),
                         [&](const QString& row) { return row.startsWith(text + QChar(0x1F)); }))
            fail("a day was lost:", text);
    }

    // An export of the merged journal, imported again, must leave every record as it is.
    const QStringList exported = ExchangeFile::WriteExchangeLines(store);
    if (!ExchangeFile::saveLines(inFolder(QStringLiteral("export.txt")), exported.size(),
                                 [&exported](qsizetype i) { return exported[i]; }))
        fail("cannot save the export");
    merge(store, inFolder(QStringLiteral("export.txt")));
    const QStringList again = dump(store.journal());
    if (again != merged)
        fail("export and import changed a record:", difference(merged, again));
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
    fixture->dir = makeJournalFolder(QStringLiteral("exchange"));

    Schema::createJournal(journal().journalFile());
    Schema::createSettings(journal().settingsFile());
    // A few days for the lines to find and overwrite, including the golden files' and the
    // seeds' days, and a note that is not plain ASCII.
    execOn(journal().journalFile(),
           {QStringLiteral("INSERT INTO CU VALUES ('2001-01-01', 1, -3.5, 2, NULL, 'Frost')"),
            QStringLiteral("INSERT INTO CU VALUES ('2004-03-01', 7, 0.25, 12.5, 8, "
                           "'Rain, \u00e5 \u00e4 \u00f6')"),
            QStringLiteral("INSERT INTO CU VALUES ('2004-03-10', 0, NULL, NULL, NULL, NULL)"),
            QStringLiteral("INSERT INTO CU VALUES ('2020-02-29', 12, 1E-6, 1E15, -40, 'Fog')")});
    execOn(journal().settingsFile(),
           {QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 0)")});
    fixture->journalBytes = readAll(journal().journalFile());
    fixture->settingsBytes = readAll(journal().settingsFile());
    fixture->days = {QDate(2001, 1, 1), QDate(2004, 3, 1), QDate(2004, 3, 10), QDate(2020, 2, 29)};
    for (const char* locale : {"C", "en_US", "de_DE"})
        fixture->regions.push_back(
            RegionalSettings::fromLocale(QLocale(QString::fromLatin1(locale))));

    // Loads the SQL driver and fills Qt's caches once, so that they never look like a leak
    // of the first input.
    const uint8_t warmUp[] = "SETUP 1\r\nWDATA 1/2/2003";
    for (const RegionalSettings& region : fixture->regions)
        runOnce(warmUp, sizeof warmUp - 1, region);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const RegionalSettings& region : fixture->regions)
        runOnce(data, size, region);
    return 0;
}
