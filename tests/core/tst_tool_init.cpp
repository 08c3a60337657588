// cumulet-tool init: makes both databases owner-only, refuses to overwrite.
#include "JournalStore.h"
#include "Lookups.h"
#include "TestSupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace cumulet;

class ToolInitTest : public QObject {
    Q_OBJECT
private slots:
    void initTwice();
};

namespace {
int runTool(const QString& folder, const QStringList& args, QString* errorText = nullptr) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(CUMULET_TOOL), args);
    process.waitForFinished(60000);
    if (errorText)
        *errorText = QString::fromUtf8(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
} // namespace

void ToolInitTest::initTwice() {
    test::JournalFolder folder(false);
    QCOMPARE(runTool(folder.path(), {QStringLiteral("init")}), 0);
    for (const char* name : {"cu.mdb", "setup.mdb"}) {
        const QFileInfo info(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(info.exists());
        QCOMPARE(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                       QFileDevice::ReadOther | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
    }
    {
        // Empty, and no settings record until the preferences make one.
        JournalStore store;
        store.ADOTable1.Open();
        store.ADOTable2.Open();
        QVERIFY(store.ADOTable1.IsEmpty());
        QVERIFY(!Lookups::locateSettings(store.ADOTable2));
    }
    test::addDay(folder, QDate(2001, 1, 1), QStringLiteral("2"));
    QString errorText;
    QCOMPARE(runTool(folder.path(), {QStringLiteral("init")}, &errorText), 1);
    QVERIFY2(errorText.contains(QStringLiteral("already exists")), qPrintable(errorText));
    QCOMPARE(folder.journalRows().size(), 1);
}

QTEST_GUILESS_MAIN(ToolInitTest)
#include "tst_tool_init.moc"
