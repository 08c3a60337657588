// cumulet-tool init: makes both databases owner-only, refuses to overwrite.
#include "core/JournalStore.h"
#include "core/Lookups.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QTest>

using namespace cumulet;

class ToolInitTest : public QObject {
    Q_OBJECT
private slots:
    void initTwice();
};

// Runs init on a fresh folder and checks the result, then runs it again over a journal that now
// holds a day. The second run must fail with exit code 1, say "already exists" on its error output
// and leave that day in place.
void ToolInitTest::initTwice() {
    test::JournalFolder folder(false);
    QCOMPARE(test::runTool(folder.path(), {QStringLiteral("init")}).exitCode, 0);
    for (const char* name : {"cu.mdb", "setup.mdb"}) {
        const QFileInfo info(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(info.exists());
        // Masking keeps only the group and other read and write bits, so comparing with an empty
        // set demands that none of them is set; the owner's bits and all execute bits are not
        // checked.
        QCOMPARE(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                       QFileDevice::ReadOther | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
    }
    {
        // Empty, and no settings record until the preferences make one.
        JournalStore store(folder.location());
        store.open();
        QVERIFY(store.journal().IsEmpty());
        QVERIFY(!Lookups::locateSettings(store.settings()));
    }
    // The added day gives the second init something it could destroy; the row count at the end
    // shows that it did not.
    test::addDay(folder, QDate(2001, 1, 1), QStringLiteral("2"));
    const test::ToolRun again = test::runTool(folder.path(), {QStringLiteral("init")});
    QCOMPARE(again.exitCode, 1);
    QVERIFY2(again.err.contains(QStringLiteral("already exists")), qPrintable(again.err));
    QCOMPARE(folder.journalRows().size(), 1);
}

QTEST_GUILESS_MAIN(ToolInitTest)
#include "tst_tool_init.moc"
