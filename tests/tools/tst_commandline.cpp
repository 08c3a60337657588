// The command-line conventions of both programs: help on standard output with status 0, the
// version from the build, each command's help by `help COMMAND` and `COMMAND --help`, and one
// line naming the problem with status 2 for anything the parser does not take.
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using cumulet::test::ToolRun;

ToolRun run(const char* program, const QStringList& args,
            const QString& folder = QDir::tempPath()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The window program must read its command line before it needs a display.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Without one, Qt's warning about it would be the only text on standard error.
    static const QTemporaryDir runtime;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return cumulet::test::runProgram(QString::fromUtf8(program), args, folder, environment);
}

// The command words the overview lists under "Commands:".
QStringList listedCommands(const QString& overview) {
    QStringList words;
    const qsizetype start = overview.indexOf(u"\nCommands:\n"_qs);
    if (start < 0)
        return words;
    static const QRegularExpression line(QStringLiteral("^  (\\S+)\\s+\\S"),
                                         QRegularExpression::MultilineOption);
    const QString section = overview.mid(start).section(u"\n\n"_qs, 0, 0);
    for (auto match = line.globalMatch(section); match.hasNext();)
        words << match.next().captured(1);
    return words;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void helpAndVersion_data();
    void helpAndVersion();
    void everyCommandHasHelp();
    void problems_data();
    void problems();
    void journalFolder();
};

void CommandLineTest::helpAndVersion_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expected");
    const QByteArray tool = CUMULET_TOOL;
    const QByteArray window = CUMULET_PROGRAM;
    const QString version = QStringLiteral(CUMULET_VERSION);
    QTest::newRow("tool --help") << tool << QStringList{u"--help"_qs}
                                 << QStringList{u"Usage: cumulet-tool"_qs, u"--journal <folder>"_qs,
                                                u"Commands:"_qs, u"  init"_qs, u"  report"_qs};
    QTest::newRow("tool -h") << tool << QStringList{u"-h"_qs}
                             << QStringList{u"Usage: cumulet-tool"_qs, u"Commands:"_qs};
    QTest::newRow("tool help") << tool << QStringList{u"help"_qs} << QStringList{u"Commands:"_qs};
    QTest::newRow("tool --version") << tool << QStringList{u"--version"_qs}
                                    << QStringList{u"cumulet-tool "_qs + version + u'\n'};
    QTest::newRow("help stats") << tool << QStringList{u"help"_qs, u"stats"_qs}
                                << QStringList{u"Usage: cumulet-tool stats --from"_qs,
                                               u"--period <day|week|month>"_qs,
                                               u"--types <1,2,...>"_qs};
    QTest::newRow("export --help")
        << tool << QStringList{u"export"_qs, u"--help"_qs}
        << QStringList{u"Usage: cumulet-tool export FILE\n"_qs, u"Arguments:"_qs};
    QTest::newRow("report -h after options")
        << tool << QStringList{u"report"_qs, u"--from"_qs, u"2024-01-01"_qs, u"-h"_qs}
        << QStringList{u"Usage: cumulet-tool report"_qs, u"--pdf <FILE>"_qs};
    QTest::newRow("cumulet --help")
        << window << QStringList{u"--help"_qs}
        << QStringList{u"Usage: cumulet [options]"_qs, u"--journal <folder>"_qs, u"--version"_qs};
    QTest::newRow("cumulet with the toolkit's options")
        << window << QStringList{u"-platform"_qs, u"offscreen"_qs, u"-reverse"_qs, u"--version"_qs}
        << QStringList{u"Cumulet "_qs + version + u'\n'};
    QTest::newRow("cumulet --version")
        << window << QStringList{u"--version"_qs} << QStringList{u"Cumulet "_qs + version + u'\n'};
}

void CommandLineTest::helpAndVersion() {
    QFETCH(QByteArray, program);
    QFETCH(QStringList, args);
    QFETCH(QStringList, expected);
    const ToolRun result = run(program.constData(), args);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QString());
    for (const QString& text : expected)
        QVERIFY2(result.out.contains(text), qPrintable(result.out));
    if (args == QStringList{u"--version"_qs})
        QCOMPARE(result.out, expected.first());
}

void CommandLineTest::everyCommandHasHelp() {
    // Whatever commands the table holds, each answers both forms of help alike.
    const ToolRun overview = run(CUMULET_TOOL, {u"--help"_qs});
    const QStringList commands = listedCommands(overview.out);
    QVERIFY2(commands.contains(u"export"_qs), qPrintable(overview.out));
    for (const QString& command : commands) {
        const ToolRun asked = run(CUMULET_TOOL, {u"help"_qs, command});
        QVERIFY2(asked.exitCode == 0, qPrintable(command + u": "_qs + asked.err));
        QVERIFY2(asked.out.startsWith(u"Usage: cumulet-tool "_qs + command), qPrintable(asked.out));
        const ToolRun flag = run(CUMULET_TOOL, {command, u"--help"_qs});
        QCOMPARE(flag.exitCode, 0);
        QCOMPARE(flag.out, asked.out);
    }
}

void CommandLineTest::problems_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("problem");
    const QByteArray tool = CUMULET_TOOL;
    const QByteArray window = CUMULET_PROGRAM;
    QTest::newRow("no command") << tool << QStringList() << 2 << u"No command given."_qs;
    QTest::newRow("unknown command")
        << tool << QStringList{u"frobnicate"_qs} << 2 << u"Unknown command 'frobnicate'."_qs;
    QTest::newRow("help on an unknown command") << tool << QStringList{u"help"_qs, u"frobnicate"_qs}
                                                << 2 << u"Unknown command 'frobnicate'."_qs;
    QTest::newRow("unknown option") << tool << QStringList{u"--frobnicate"_qs, u"init"_qs} << 2
                                    << u"Unknown option 'frobnicate'."_qs;
    QTest::newRow("journal without folder")
        << tool << QStringList{u"--journal"_qs} << 2 << u"Missing value after '--journal'."_qs;
    QTest::newRow("journal folder missing")
        << tool << QStringList{u"--journal"_qs, u"/nonexistent/cumulet"_qs, u"init"_qs} << 1
        << u"Cannot open the journal folder '/nonexistent/cumulet'."_qs;
    QTest::newRow("command's unknown option")
        << tool << QStringList{u"export"_qs, u"--landscape"_qs, u"out.txt"_qs} << 2
        << u"Unknown option 'landscape'. Usage: cumulet-tool export FILE"_qs;
    QTest::newRow("command's missing value")
        << tool << QStringList{u"stats"_qs, u"--from"_qs} << 2
        << u"Missing value after '--from'. Usage: cumulet-tool stats"_qs;
    QTest::newRow("init takes nothing")
        << tool << QStringList{u"init"_qs, u"--force"_qs} << 2 << u"Unknown option 'force'."_qs;
    QTest::newRow("cumulet unknown option")
        << window << QStringList{u"--frobnicate"_qs} << 2 << u"Unknown option 'frobnicate'."_qs;
    QTest::newRow("cumulet journal without folder")
        << window << QStringList{u"--journal"_qs} << 2 << u"Missing value after '--journal'."_qs;
    QTest::newRow("cumulet stray argument")
        << window << QStringList{u"cu.mdb"_qs} << 2 << u"Unexpected argument 'cu.mdb'."_qs;
    QTest::newRow("cumulet journal folder missing")
        << window << QStringList{u"--journal"_qs, u"/nonexistent/cumulet"_qs} << 1
        << u"Cannot open the journal folder '/nonexistent/cumulet'."_qs;
}

void CommandLineTest::problems() {
    QFETCH(QByteArray, program);
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    const ToolRun result = run(program.constData(), args, folder.path());
    QCOMPARE(result.exitCode, status);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.contains(problem), qPrintable(result.err));
    QCOMPARE(result.err.count(u'\n'), 1);
    QVERIFY(result.err.endsWith(u'\n'));
    // Nothing was made in the working folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void CommandLineTest::journalFolder() {
    // --journal works on the named folder, whatever the working folder.
    QTemporaryDir journal;
    QTemporaryDir elsewhere;
    const ToolRun made =
        run(CUMULET_TOOL, {u"--journal"_qs, journal.path(), u"init"_qs}, elsewhere.path());
    QVERIFY2(made.exitCode == 0, qPrintable(made.err));
    QVERIFY(QFileInfo::exists(journal.filePath(u"cu.mdb"_qs)));
    QVERIFY(QFileInfo::exists(journal.filePath(u"setup.mdb"_qs)));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());

    const ToolRun exported =
        run(CUMULET_TOOL, {u"--journal"_qs, journal.path(), u"export"_qs, u"out.txt"_qs},
            elsewhere.path());
    QVERIFY2(exported.exitCode == 0, qPrintable(exported.err));
    // The journal folder is the working folder from the start, so a relative file name
    // lands there too, as it does for the window program.
    QVERIFY(QFileInfo::exists(journal.filePath(u"out.txt"_qs)));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
