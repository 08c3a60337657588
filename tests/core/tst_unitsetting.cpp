// The unit of the temperatures as every command reads it from the settings record, however
// odd the record another program left.
#include "core/Connection.h"
#include "core/Schema.h"
#include "core/Table.h"
#include "core/UnitSetting.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using namespace cumulet;
using namespace cumulet::test;

class UnitSettingTest : public QObject {
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
};

// Each row is one settings record and what must be read from it. Only the record with key 1
// counts, and a missing or unreadable unit gives no code. Only a code of 1, stored as a number or
// as the text of one, means Fahrenheit; 0, 2, -1 and 65537 all read as not Fahrenheit.
void UnitSettingTest::reads_data() {
    QTest::addColumn<QString>("record"); // the values of (Nyckel, Gradformat); empty: none
    QTest::addColumn<int>("code");       // -99: no code
    QTest::addColumn<bool>("fahrenheit");
    // An empty record string makes reads() insert nothing, so the setup table stays empty.
    QTest::newRow("no settings record") << QString() << -99 << false;
    QTest::newRow("another key only") << QStringLiteral("(2, 1)") << -99 << false;
    QTest::newRow("no unit stored") << QStringLiteral("(1, NULL)") << -99 << false;
    QTest::newRow("Celsius") << QStringLiteral("(1, 0)") << 0 << false;
    QTest::newRow("Fahrenheit") << QStringLiteral("(1, 1)") << 1 << true;
    QTest::newRow("a code of no unit") << QStringLiteral("(1, 2)") << 2 << false;
    QTest::newRow("negative") << QStringLiteral("(1, -1)") << -1 << false;
    QTest::newRow("beyond a small integer") << QStringLiteral("(1, 65537)") << 65537 << false;
    QTest::newRow("text of a number") << QStringLiteral("(1, '1')") << 1 << true;
    QTest::newRow("text of no number") << QStringLiteral("(1, 'F')") << -99 << false;
}

// Opens the settings table on a connection of its own to the settings file, with no journal store,
// so the inserted record is the only thing the two readings can depend on.
void UnitSettingTest::reads() {
    QFETCH(QString, record);
    QFETCH(int, code);
    QFETCH(bool, fahrenheit);
    const JournalFolder folder;
    if (!record.isEmpty())
        folder.execSettings(
            QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES %1").arg(record));
    Connection connection(folder.location().settingsFile());
    Table settings(connection, Schema::settingsTable(), Schema::settingsFields());
    settings.Open();
    const std::optional<int> stored = UnitSetting::storedCode(settings);
    // The -99 in the data stands for nullopt: value_or maps a missing code onto it, and no row
    // stores -99 itself.
    QCOMPARE(stored.value_or(-99), code);
    QCOMPARE(UnitSetting::fahrenheit(settings), fahrenheit);
}

QTEST_GUILESS_MAIN(UnitSettingTest)
#include "tst_unitsetting.moc"
