// libFuzzer target: arbitrary bytes are taken as a backup file, checked and restored over a
// small journal, as the start-up offer and `cumulet-tool restore` do.
//
// Besides the sanitizers and libFuzzer's memory limits, every input must keep these
// promises, or the target aborts:
// - the check and the restore agree: a backup the check refuses is not restored, and one it
//   passes is;
// - a refused restore leaves both databases byte for byte and no file behind;
// - a restored journal holds only what Cumulet makes (no trigger, no view), passes
//   integrity_check and reads as a journal.
#include "backup/BackupCatalogue.h"
#include "backup/JournalRestore.h"
#include "core/Connection.h"
#include "core/Errors.h"
#include "core/JournalLocation.h"
#include "core/JournalLock.h"
#include "core/JournalStore.h"
#include "core/Schema.h"
#include "core/Table.h"
#include "fuzz/FuzzFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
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
    QStringList files; // the folder's files before every restore
};

Fixture* fixture = nullptr;

// The journal the target works on, in its temporary folder.
JournalLocation journal() {
    return JournalLocation(fixture->dir->path());
}

QStringList filesHere() {
    return QDir(journal().folder())
        .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// What the restored journal holds beyond Cumulet's own objects, and whether it is sound.
void checkRestored() {
    {
        Connection connection(journal().journalFile());
        connection.open();
        QSqlQuery query(connection.database());
        if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next() ||
            query.value(0).toString() != QStringLiteral("ok"))
            fail("a restored journal fails integrity_check");
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_schema WHERE type IN "
                                       "('trigger', 'view')")) ||
            !query.next() || query.value(0).toInt() != 0)
            fail("a restored journal holds a trigger or a view");
    }
    try {
        JournalStore store(journal());
        store.open();
    } catch (const CumuletError& error) {
        fail("a restored journal does not open:", error.message());
    }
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
    fixture->dir = makeJournalFolder(QStringLiteral("backup"));
    Schema::createJournal(journal().journalFile());
    Schema::createSettings(journal().settingsFile());
    fixture->journalBytes = readAll(journal().journalFile());
    fixture->settingsBytes = readAll(journal().settingsFile());
    writeAll(QDir(journal().folder()).filePath(QStringLiteral("input.cubak")), QByteArray());
    // Every restore takes the folder's lock, whose empty file stays beside the journal.
    JournalLock(journal().folder()).holdShared();
    fixture->files = filesHere();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = QDir(journal().folder()).filePath(QStringLiteral("input.cubak"));
    writeAll(input, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    bool sound = true;
    try {
        BackupCatalogue::verify(input);
    } catch (const CumuletError&) {
        sound = false;
    }
    bool restored = true;
    try {
        JournalRestore::restore(journal().folder(), input, false);
    } catch (const CumuletError& error) {
        restored = false;
        if (sound)
            fail("a backup that checks sound was not restored:", error.message());
    }
    if (restored) {
        if (!sound)
            fail("a backup that the check refuses was restored");
        checkRestored();
        writeAll(journal().journalFile(), fixture->journalBytes);
        writeAll(journal().settingsFile(), fixture->settingsBytes);
    } else if (readAll(journal().journalFile()) != fixture->journalBytes ||
               readAll(journal().settingsFile()) != fixture->settingsBytes) {
        fail("a refused restore changed the journal");
    }
    if (const QStringList files = filesHere(); files != fixture->files)
        fail("a restore left files behind:", files.join(u' '));
    return 0;
}
