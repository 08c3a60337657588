// cumulet-tool export and import, run as a program in a journal folder.
#include "ExchangeFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace cumulet;
using namespace cumulet::test;

namespace {

ToolRun runUnder(const QString& folder, const QStringList& args, const QString& locale) {
    return runTool(folder, args, locale + QStringLiteral(".UTF-8"));
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class ToolExchangeTest : public QObject {
    Q_OBJECT

private slots:
    void exportThenImport_data();
    void exportThenImport();
    void failures_data();
    void failures();
};

void ToolExchangeTest::exportThenImport_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("temperatureText");
    QTest::newRow("en_US") << u"en_US"_qs << u"3/1/2004"_qs << u"-12.5"_qs;
    QTest::newRow("de_DE") << u"de_DE"_qs << u"01.03.2004"_qs << u"-12,5"_qs;
    QTest::newRow("sv_SE") << u"sv_SE"_qs << u"2004-03-01"_qs << u"-12,5"_qs;
    // Blanks after the separators, a closing word, right-to-left marks.
    QTest::newRow("hu_HU") << u"hu_HU"_qs << u"2004. 03. 01."_qs << u"-12,5"_qs;
    QTest::newRow("bg_BG") << u"bg_BG"_qs << u"1.03.2004 \u0433."_qs << u"-12,5"_qs;
    QTest::newRow("ar_SA") << u"ar_SA"_qs << u"1\u200f/3\u200f/2004"_qs << u"-12\u066b5"_qs;
    QTest::newRow("ko_KR") << u"ko_KR"_qs << u"2004. 3. 1."_qs << u"-12.5"_qs;
}

void ToolExchangeTest::exportThenImport() {
    QFETCH(QString, locale);
    QFETCH(QString, dateText);
    QFETCH(QString, temperatureText);
    ScopedRegionalSettings regional(locale);
    JournalFolder folder;
    folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 1)"));
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("8"), QStringLiteral("-12.5"), {}, {},
           QStringLiteral("Sn\u00f6 och \u2603"));
    addDay(folder, QDate(2004, 3, 2), QStringLiteral("1"), QStringLiteral("3"),
           QStringLiteral("9.75"), QStringLiteral("4"), QStringLiteral("Sol"));
    const QStringList before = folder.journalRows();

    const QString file = folder.filePath(QStringLiteral("WeatherData.txt"));
    const ToolRun exported = runUnder(folder.path(), {u"export"_qs, file}, locale);
    QCOMPARE(exported.err, QString());
    QCOMPARE(exported.exitCode, 0);
    const std::optional<QStringList> lines = ExchangeFile::loadLines(file);
    QVERIFY(lines);
    QCOMPARE(lines->size(), 3);
    QCOMPARE(lines->first(), u"SETUP 1"_qs);
    QCOMPARE(ExchangeFile::windowText(lines->at(1), ExchangeFile::DateWindow), dateText);
    QCOMPARE(ExchangeFile::windowText(lines->at(1), ExchangeFile::Temp1Window), temperatureText);
    QVERIFY(fileBytes(file).endsWith("\r\n"));

    folder.execJournal(QStringLiteral("DELETE FROM CU"));
    folder.execSettings(QStringLiteral("UPDATE setup SET Gradformat = 0"));
    const ToolRun imported = runUnder(folder.path(), {u"import"_qs, file}, locale);
    QCOMPARE(imported.err, QString());
    QCOMPARE(imported.exitCode, 0);
    QCOMPARE(folder.journalRows(), before);
}

void ToolExchangeTest::failures_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<bool>("journal");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("rowsAfter");
    const QByteArray good = "SETUP 0\r\nWDATA 3/5/2004            2   ";
    QTest::newRow("export to a missing folder")
        << QStringList{u"export"_qs, u"missing/WeatherData.txt"_qs} << QByteArray() << true
        << u"Error! Can not create file missing/WeatherData.txt\n"_qs << 1 << 1;
    QTest::newRow("export to an empty name")
        << QStringList{u"export"_qs, QString()} << QByteArray() << true
        << u"Error! Can not create file \n"_qs << 1 << 1;
    QTest::newRow("import of a missing file")
        << QStringList{u"import"_qs, u"missing.txt"_qs} << QByteArray() << true
        << u"Cannot open file missing.txt\n"_qs << 1 << 1;
    QTest::newRow("unit that cannot be stored, lines read")
        << QStringList{u"import"_qs, u"in.txt"_qs} << QByteArray("SETUP x\r\n" + good.mid(9))
        << true << u"Error while writing data.\n"_qs << 1 << 2;
    QTest::newRow("no journal") << QStringList{u"import"_qs, u"in.txt"_qs} << good << false
                                << u"cu.mdb"_qs << 1 << 0;
    QTest::newRow("no file name") << QStringList{u"export"_qs} << QByteArray() << true
                                  << u"Usage: cumulet-tool export FILE\n"_qs << 2 << 1;
}

void ToolExchangeTest::failures() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, fileBytes);
    QFETCH(bool, journal);
    QFETCH(QString, message);
    QFETCH(int, exitCode);
    QFETCH(int, rowsAfter);
    JournalFolder folder(journal);
    if (journal) {
        folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 1)"));
        addDay(folder, QDate(2004, 3, 1), QStringLiteral("1"));
    }
    if (!fileBytes.isEmpty())
        writeBytes(folder.filePath(QStringLiteral("in.txt")), fileBytes);
    const ToolRun run = runUnder(folder.path(), args, QStringLiteral("en_US"));
    QCOMPARE(run.exitCode, exitCode);
    if (journal)
        QCOMPARE(run.err, message);
    else
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    if (journal)
        QCOMPARE(folder.journalRows().size(), rowsAfter);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("missing/WeatherData.txt"))));
}

QTEST_GUILESS_MAIN(ToolExchangeTest)
#include "tst_tool_exchange.moc"
