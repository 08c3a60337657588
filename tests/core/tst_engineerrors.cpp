// What the user reads when the database engine refuses: a journal locked by another program
// and a damaged journal are named and explained in a sentence of their own.
#include "core/Connection.h"
#include "core/Errors.h"
#include "core/JournalFields.h"
#include "core/JournalStore.h"
#include "core/Lookups.h"
#include "core/Schema.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace cumulet;
using namespace cumulet::test;

namespace {

// A second connection to a file that holds its write lock until it is destroyed, as
// another program writing to the journal does.
class HeldLock {
public:
    explicit HeldLock(const QString& path) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        db.setDatabaseName(path);
        m_ok = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~HeldLock() {
        {
            QSqlDatabase db = QSqlDatabase::database(name(), false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(name());
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    bool ok() const { return m_ok; }

private:
    static QString name() { return QStringLiteral("other-program"); }
    bool m_ok = false;
};

} // namespace

class EngineErrorsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Connection::setBusyTimeoutMs(200); }
    void cleanup() { Connection::setBusyTimeoutMs(Connection::BusyTimeoutMs); }
    void lockedFile_data();
    void lockedFile();
    void damagedJournal();
};

void EngineErrorsTest::lockedFile_data() {
    QTest::addColumn<bool>("settings");
    QTest::addColumn<QString>("kind");
    QTest::newRow("journal") << false << "journal";
    QTest::newRow("settings") << true << "settings file";
}

// The post is refused while the other program holds the lock, the typed values stay pending,
// and the same post succeeds once the lock is gone.
void EngineErrorsTest::lockedFile() {
    QFETCH(bool, settings);
    QFETCH(QString, kind);
    const ScopedRegionalSettings regional(QStringLiteral("C"));
    JournalFolder folder;
    JournalStore store(folder.location());
    Table& table = settings ? store.settings() : store.journal();
    table.Open();
    const QString path =
        folder.filePath(settings ? Schema::settingsFileName() : Schema::journalFileName());
    table.Insert();
    if (settings) {
        table.FieldByName(SettingsField::Nyckel).setEditText(QStringLiteral("1"));
        table.FieldByName(SettingsField::Gradformat).setEditText(QStringLiteral("1"));
    } else {
        table.FieldByName(JournalField::Datum).setEditText(QStringLiteral("2024-02-29"));
        table.FieldByName(JournalField::Temp1).setEditText(QStringLiteral("-3.5"));
    }
    QString shown;
    {
        const HeldLock lock(path);
        QVERIFY(lock.ok());
        try {
            table.Post();
        } catch (const StorageError& error) {
            shown = error.message();
        }
        QCOMPARE(table.State(), DataSetState::Insert);
    }
    QCOMPARE(shown, QStringLiteral("The %1 '%2' is busy: another program is writing to it. "
                                   "Try again.")
                        .arg(kind, path));
    table.Post();
    QCOMPARE(table.State(), DataSetState::Browse);
    if (settings)
        QVERIFY(Lookups::locateSettings(table));
    else
        QCOMPARE(folder.journalRows(),
                 QStringList{QStringLiteral("'2024-02-29'|NULL|-3.5|NULL|NULL|NULL")});
}

// A journal with a page overwritten, as a bad sector leaves it: the message names the file,
// says it is damaged in a sentence of its own, then gives the engine's words.
void EngineErrorsTest::damagedJournal() {
    const ScopedRegionalSettings regional(QStringLiteral("C"));
    JournalFolder folder;
    const QString journal = folder.filePath(Schema::journalFileName());
    addManyDays(folder);
    QFile file(journal);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 page = file.size() / 2 / 4096 * 4096;
    QVERIFY(page > 0);
    file.seek(page);
    file.write(QByteArray(4096, '\x5a'));
    file.close();

    QString shown;
    try {
        JournalStore store(folder.location());
        store.journal().Open();
        for (store.journal().First(); !store.journal().Eof(); store.journal().Next())
            store.journal().FieldByName(JournalField::Notering).EditText();
    } catch (const StorageError& error) {
        shown = error.message();
    }
    const QString opening = QStringLiteral("The journal '%1' is damaged: Cumulet cannot read or "
                                           "change it. Restore it from a backup copy. ")
                                .arg(journal);
    QVERIFY2(shown.startsWith(opening), qPrintable(shown));
    QVERIFY2(shown.mid(opening.size()).startsWith(QStringLiteral("The database engine reports: ")),
             qPrintable(shown));
    QVERIFY2(shown.endsWith(QLatin1Char('.')) && !shown.contains(QStringLiteral("Unable to")),
             qPrintable(shown));
}

QTEST_GUILESS_MAIN(EngineErrorsTest)
#include "tst_engineerrors.moc"
