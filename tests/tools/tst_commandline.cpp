// The command-line conventions of both programs: help on standard output with status 0, the
// version from the build, each command's help by `help COMMAND` and `COMMAND --help`, and one
// line naming the problem with status 2 for anything the parser does not take.
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using cumulet::test::ToolRun;

// Runs one of the two programs in the given folder, with the system environment minus the display
// settings. The folder defaults to the system's temporary folder.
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
    // Without the heading an empty list is returned, which the caller's check for "export" then
    // fails on.
    const qsizetype start = overview.indexOf(u"\nCommands:\n"_qs);
    if (start < 0)
        return words;
    // A command line is two spaces, a word, spaces, and the start of a description: "  init
    // Make a journal" yields "init". Lines indented more deeply, or with nothing after the word,
    // do not match.
    static const QRegularExpression line(QStringLiteral("^  (\\S+)\\s+\\S"),
                                         QRegularExpression::MultilineOption);
    // The section runs from the heading to the first blank line, so lines in sections after it are
    // not taken as commands.
    const QString section = overview.mid(start).section(u"\n\n"_qs, 0, 0);
    for (auto match = line.globalMatch(section); match.hasNext();)
        words << match.next().captured(1);
    return words;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void qtMessagesStayOffTheTerminal_data();
    void qtMessagesStayOffTheTerminal();
    void helpAndVersion_data();
    void helpAndVersion();
    void everyCommandHasHelp();
    void problems_data();
    void problems();
    void journalFolder();
    void relativeNamesFromTheStartFolder_data();
    void relativeNamesFromTheStartFolder();
    void restoreTakesARelativeNameFromTheStartFolder();
    void exportsNeverWriteOverTheJournal_data();
    void exportsNeverWriteOverTheJournal();
    void exportsWriteIntoAPipe_data();
    void exportsWriteIntoAPipe();
};

void CommandLineTest::helpAndVersion_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expected");
    // The program paths and the version come from macros defined at build time, so the expected
    // version text follows the build.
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
    QTest::newRow("help export names the CSV form")
        << tool << QStringList{u"help"_qs, u"export"_qs}
        << QStringList{u"Usage: cumulet-tool export FILE\n"_qs, u"--csv <FILE>"_qs};
    QTest::newRow("help import names the CSV form")
        << tool << QStringList{u"help"_qs, u"import"_qs}
        << QStringList{u"--dates <order>"_qs, u"--csv <FILE>"_qs};
    QTest::newRow("report -h after options")
        << tool << QStringList{u"report"_qs, u"--from"_qs, u"2024-01-01"_qs, u"-h"_qs}
        << QStringList{u"Usage: cumulet-tool report"_qs, u"--pdf <FILE>"_qs};
    QTest::newRow("cumulet --help")
        << window << QStringList{u"--help"_qs}
        << QStringList{u"Usage: cumulet [options]"_qs, u"--journal <folder>"_qs, u"--version"_qs};
    // The toolkit's own -platform and -reverse options must be accepted before --version, with
    // nothing written to standard error.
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
    // Only when the arguments are exactly "--version" is the whole output compared, so it must be
    // that single line. The row with toolkit options gets only the contains check.
    if (args == QStringList{u"--version"_qs})
        QCOMPARE(result.out, expected.first());
}

void CommandLineTest::everyCommandHasHelp() {
    // Whatever commands the table holds, each answers both forms of help alike.
    const ToolRun overview = run(CUMULET_TOOL, {u"--help"_qs});
    // The list is taken from the tool's own help, so a newly listed command is covered without
    // changing this test.
    const QStringList commands = listedCommands(overview.out);
    // Guards the loop below: if nothing were parsed, the loop would pass without checking
    // anything.
    QVERIFY2(commands.contains(u"export"_qs), qPrintable(overview.out));
    for (const QString& command : commands) {
        const ToolRun asked = run(CUMULET_TOOL, {u"help"_qs, command});
        QVERIFY2(asked.exitCode == 0, qPrintable(command + u": "_qs + asked.err));
        QVERIFY2(asked.out.startsWith(u"Usage: cumulet-tool "_qs + command), qPrintable(asked.out));
        const ToolRun flag = run(CUMULET_TOOL, {command, u"--help"_qs});
        QCOMPARE(flag.exitCode, 0);
        // Both forms must print exactly the same text.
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
    // Status 2 covers everything the parser refuses. Status 1 is kept for a journal folder that
    // cannot be opened, as the two "folder missing" rows expect.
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
    // A command's own parse error adds that command's usage to the same single line.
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
    // The window program takes no positional argument, so a file name is refused rather than
    // opened.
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
    // A fresh, empty working folder for each row, so anything a refused run creates there shows up
    // in the final check.
    QTemporaryDir folder;
    const ToolRun result = run(program.constData(), args, folder.path());
    QCOMPARE(result.exitCode, status);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.contains(problem), qPrintable(result.err));
    // Together with the next check this makes standard error exactly one line, ending with its
    // newline.
    QCOMPARE(result.err.count(u'\n'), 1);
    QVERIFY(result.err.endsWith(u'\n'));
    // Nothing was made in the working folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void CommandLineTest::journalFolder() {
    // --journal works on the named folder, whatever the working folder.
    QTemporaryDir journal;
    QTemporaryDir elsewhere;
    // Started from another folder: init must create cu.mdb and setup.mdb in the named folder and
    // leave the working folder empty.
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
    // A relative file name is taken from the folder the tool was started in, as by any
    // program; only the journal is looked for in the named folder.
    QVERIFY(QFileInfo::exists(QDir(elsewhere.path()).filePath(u"out.txt"_qs)));
    QVERIFY(!QFileInfo::exists(journal.filePath(u"out.txt"_qs)));
}

// Every command that takes a file, started elsewhere with --journal: the file named is the
// one in the start folder. A file of the same name in the journal folder is a decoy that
// must be neither read nor written, and so is the journal of the start folder.
void CommandLineTest::relativeNamesFromTheStartFolder_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QStringList>("days");
    // The days the journal should hold afterwards, as their quoted first fields. The 1st is added
    // before every run; the 2nd comes only from an import that read the right file.
    const QStringList march1{u"'2004-03-01'"_qs};
    const QStringList march1And2{u"'2004-03-01'"_qs, u"'2004-03-02'"_qs};
    QTest::newRow("export") << QStringList{u"export"_qs, u"week.txt"_qs} << QByteArray()
                            << u"week.txt"_qs << march1;
    QTest::newRow("export in a folder below") << QStringList{u"export"_qs, u"below/week.txt"_qs}
                                              << QByteArray() << u"below/week.txt"_qs << march1;
    QTest::newRow("export --csv") << QStringList{u"export"_qs, u"--csv"_qs, u"week.csv"_qs}
                                  << QByteArray() << u"week.csv"_qs << march1;
    QTest::newRow("report --pdf") << QStringList{u"report"_qs,   u"--from"_qs,     u"2004-03-01"_qs,
                                                 u"--to"_qs,     u"2004-03-31"_qs, u"--pdf"_qs,
                                                 u"march.pdf"_qs}
                                  << QByteArray() << u"march.pdf"_qs << march1;
    // Every import input names March 2nd, in whichever date form its format uses.
    QTest::newRow("import") << QStringList{u"import"_qs, u"mine.txt"_qs}
                            << QByteArray("SETUP 0\r\nWDATA 3/2/2004            2   \r\n")
                            << QString() << march1And2;
    QTest::newRow("import --csv")
        << QStringList{u"import"_qs, u"--csv"_qs, u"mine.txt"_qs}
        << QByteArray("date,type,type_name,morning,day,evening,note\r\n2004-03-02,2,,,,,\r\n")
        << QString() << march1And2;
    QTest::newRow("import-table") << QStringList{u"import-table"_qs, u"mine.txt"_qs, u"--date"_qs,
                                                 u"date"_qs,         u"--type"_qs,   u"type"_qs}
                                  << QByteArray("date,type\n2004-03-02,2\n") << QString()
                                  << march1And2;
}

void CommandLineTest::relativeNamesFromTheStartFolder() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QString, written);
    QFETCH(QStringList, days);
    cumulet::test::JournalFolder journal;
    // The journal in use holds March 1st. The start folder has its own journal holding March 5th,
    // which must come out unchanged.
    cumulet::test::addDay(journal, QDate(2004, 3, 1), u"1"_qs);
    cumulet::test::JournalFolder elsewhere;
    cumulet::test::addDay(elsewhere, QDate(2004, 3, 5), u"5"_qs);
    const QStringList elsewhereRows = elsewhere.journalRows();
    const QDir start(elsewhere.path());
    // Listed before "below" and mine.txt are made, so those names are removed from the later
    // listing before the two are compared.
    const QStringList startFiles = start.entryList(QDir::AllEntries | QDir::Hidden);
    QVERIFY(start.mkdir(u"below"_qs));
    // "below" exists in both folders, so "below/week.txt" can be written wherever the name is
    // resolved; only the start folder's copy may appear.
    QVERIFY(QDir(journal.path()).mkdir(u"below"_qs));
    if (!input.isEmpty()) {
        QFile mine(start.filePath(u"mine.txt"_qs));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write(input);
        // The decoy names another day.
        QFile decoy(journal.filePath(u"mine.txt"_qs));
        QVERIFY(decoy.open(QIODevice::WriteOnly));
        // The two replacements cover both date forms the inputs use. If the decoy were read, March
        // 9th would be added and the day comparison would fail.
        decoy.write(QByteArray(input).replace("3/2/2004", "3/9/2004").replace("03-02", "03-09"));
    }
    const ToolRun result = cumulet::test::runTool(
        elsewhere.path(), QStringList{u"--journal"_qs, journal.path()} + args, u"en_US.UTF-8"_qs);
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    // Import rows write no file, so only the export rows check where their output landed.
    if (!written.isEmpty()) {
        QVERIFY(QFileInfo(start.filePath(written)).size() > 0);
        QVERIFY(!QFileInfo::exists(journal.filePath(written)));
    }
    QStringList stored;
    for (const QString& row : journal.journalRows())
        stored << row.section(QLatin1Char('|'), 0, 0);
    stored.sort();
    QCOMPARE(stored, days);
    // Nothing of the journal's went to the start folder: no backup, no lock, no change.
    QCOMPARE(elsewhere.journalRows(), elsewhereRows);
    QStringList added = start.entryList(QDir::AllEntries | QDir::Hidden);
    added.removeOne(u"below"_qs);
    added.removeOne(u"mine.txt"_qs);
    if (!written.isEmpty())
        added.removeOne(written);
    // Any entry left over is something the run created in the start folder.
    QCOMPARE(added, startFiles);
}

void CommandLineTest::restoreTakesARelativeNameFromTheStartFolder() {
    cumulet::test::JournalFolder journal;
    cumulet::test::addDay(journal, QDate(2004, 3, 1), u"1"_qs);
    QTemporaryDir elsewhere;
    const QStringList onJournal{u"--journal"_qs, journal.path()};
    const ToolRun made =
        cumulet::test::runTool(elsewhere.path(), onJournal + QStringList{u"backup"_qs});
    QVERIFY2(made.exitCode == 0, qPrintable(made.err));
    QVERIFY(QFile::copy(made.out.trimmed(), QDir(elsewhere.path()).filePath(u"kept.cubak"_qs)));
    // A second day is added after the backup, so a restore from it must bring the row count back
    // from 2 to 1.
    cumulet::test::addDay(journal, QDate(2004, 3, 2), u"2"_qs);
    QCOMPARE(journal.journalRows().size(), 2);

    const ToolRun restored = cumulet::test::runTool(
        elsewhere.path(), onJournal + QStringList{u"restore"_qs, u"kept.cubak"_qs});
    QVERIFY2(restored.exitCode == 0, qPrintable(restored.err));
    QCOMPARE(journal.journalRows().size(), 1);
}

// Every export the tool makes, named as any of the journal's own files is reached, refuses
// with status 1 and leaves every file of the journal folder as it was. A name that only looks
// like one on a file system that tells case apart is an ordinary file.
void CommandLineTest::exportsNeverWriteOverTheJournal_data() {
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("fromElsewhere");
    QTest::addColumn<bool>("refused");
    const QStringList exchange{u"export"_qs};
    const QStringList csv{u"export"_qs, u"--csv"_qs};
    const QStringList pdf{u"report"_qs, u"--from"_qs,     u"2004-03-01"_qs,
                          u"--to"_qs,   u"2004-03-31"_qs, u"--pdf"_qs};
    // Each target gives three rows, one for each export form, so the 12 targets make 36 rows.
    const struct {
        const char* name;
        QString target;
        // When true, "JOURNAL" in the target is replaced by the journal's absolute path, and the
        // tool runs from an empty folder with --journal.
        bool fromElsewhere;
        // Only the CU.MDB row expects success: that name must be written as an ordinary new file.
        bool refused;
    } targets[] = {
        {"the journal", u"cu.mdb"_qs, false, true},
        {"the settings", u"setup.mdb"_qs, false, true},
        {"./ before", u"./cu.mdb"_qs, false, true},
        {"through ..", u"below/../setup.mdb"_qs, false, true},
        {"a link to it", u"link.mdb"_qs, false, true},
        {"the engine's journal, not there yet", u"cu.mdb-journal"_qs, false, true},
        {"the engine's log, not there yet", u"setup.mdb-wal"_qs, false, true},
        {"a backup", u"backups/cumulet-old.cubak"_qs, false, true},
        {"a new file among the backups", u"backups/new.txt"_qs, false, true},
        {"the backups folder's name, no folder yet", u"backups"_qs, false, true},
        {"the journal's folder named from elsewhere", u"JOURNAL/cu.mdb"_qs, true, true},
        {"another case", u"CU.MDB"_qs, false, false},
    };
    for (const auto& each : targets) {
        QTest::addRow("export, %s", each.name)
            << exchange << each.target << each.fromElsewhere << each.refused;
        QTest::addRow("export --csv, %s", each.name)
            << csv << each.target << each.fromElsewhere << each.refused;
        QTest::addRow("report --pdf, %s", each.name)
            << pdf << each.target << each.fromElsewhere << each.refused;
    }
}

void CommandLineTest::exportsNeverWriteOverTheJournal() {
    QFETCH(QStringList, command);
    QFETCH(QString, target);
    QFETCH(bool, fromElsewhere);
    QFETCH(bool, refused);
    cumulet::test::JournalFolder journal;
    cumulet::test::addDay(journal, QDate(2004, 3, 1), u"1"_qs, u"2.5"_qs);
    const QDir folder(journal.path());
    QVERIFY(folder.mkdir(u"below"_qs));
    // Before the first backup there is no backups folder, and its name must stay free.
    if (target != u"backups"_qs) {
        QVERIFY(folder.mkdir(u"backups"_qs));
        QFile backup(folder.filePath(u"backups/cumulet-old.cubak"_qs));
        QVERIFY(backup.open(QIODevice::WriteOnly));
        backup.write("a backup's bytes");
    }
    // A relative link, so link.mdb points at cu.mdb in the same folder.
    QVERIFY(QFile::link(u"cu.mdb"_qs, folder.filePath(u"link.mdb"_qs)));
    // Records the three files' bytes as hex, or an empty string for a file that cannot be opened,
    // then the folder's listing and the backups folder's files. QDir::System is in the filter so
    // non-regular entries are listed too.
    auto contents = [&folder] {
        QStringList files;
        for (const QString& name :
             {u"cu.mdb"_qs, u"setup.mdb"_qs, u"backups/cumulet-old.cubak"_qs}) {
            QFile file(folder.filePath(name));
            files << (file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex())
                                                     : QString());
        }
        return files << folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                     << QDir(folder.filePath(u"backups"_qs)).entryList(QDir::Files);
    };
    const QStringList before = contents();
    const QStringList rows = journal.journalRows();

    QTemporaryDir elsewhere;
    QStringList args = command;
    // The tool is given --journal so that it finds its journal while working from the other
    // folder.
    if (fromElsewhere) {
        target.replace(u"JOURNAL"_qs, journal.path());
        args.prepend(journal.path());
        args.prepend(u"--journal"_qs);
    }
    args << target;
    // Runs in the journal folder itself unless the target reaches it from elsewhere.
    const ToolRun result = cumulet::test::runTool(fromElsewhere ? elsewhere.path() : journal.path(),
                                                  args, u"en_US.UTF-8"_qs);
    if (!refused) {
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        QVERIFY(QFileInfo(folder.filePath(target)).size() > 0);
        // Only the three files' contents are compared, because the new CU.MDB adds an entry to the
        // listing.
        QCOMPARE(contents().mid(0, 3), before.mid(0, 3));
        return;
    }
    // A refused export must end with status 1, report the collision, and leave the listings
    // unchanged, so not even an empty file may be left behind.
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains(u"is one of the journal's own files"_qs), qPrintable(result.err));
    QCOMPARE(contents(), before);
    QCOMPARE(journal.journalRows(), rows);
}

// A pipe stays a pipe: whatever reads it gets the export, as from any program that writes
// to a named file.
void CommandLineTest::exportsWriteIntoAPipe_data() {
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("export") << QStringList{u"export"_qs} << QByteArray("SETUP 0\r\nWDATA 3/1/2004");
    QTest::newRow("export --csv") << QStringList{u"export"_qs, u"--csv"_qs}
                                  << QByteArray("date,type,type_name,morning,day,evening,note");
}

void CommandLineTest::exportsWriteIntoAPipe() {
    QFETCH(QStringList, command);
    QFETCH(QByteArray, start);
    cumulet::test::JournalFolder journal;
    cumulet::test::addDay(journal, QDate(2004, 3, 1), u"1"_qs, u"2.5"_qs);
    const QString pipe = journal.filePath(u"pipe"_qs);
    // mkfifo returns 0 on success; mode 0600 gives read and write to the owner only.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Open for reading first, without waiting, so that the export's opening finds a reader;
    // a day's export is far smaller than what a pipe holds.
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    const ToolRun result = cumulet::test::runTool(journal.path(), command + QStringList{u"pipe"_qs},
                                                  u"en_US.UTF-8"_qs);
    QByteArray received;
    char buffer[4096];
    // Reads until read() returns 0, which happens once the pipe is empty and no writer holds it
    // open, or a negative value on error.
    for (ssize_t got; (got = ::read(reader, buffer, sizeof buffer)) > 0;)
        received.append(buffer, got);
    ::close(reader);
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    struct stat status {};
    // lstat, not stat, so the check sees a link or regular file that had replaced the pipe; the
    // mode must still be a FIFO.
    QCOMPARE(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    // Only the start of the export is checked; on failure the message shows up to 80 received
    // bytes.
    QVERIFY2(received.startsWith(start), received.left(80).constData());
}

void CommandLineTest::qtMessagesStayOffTheTerminal_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::newRow("report") << QStringList{u"report"_qs, u"--from"_qs,     u"2024-01-01"_qs,
                                           u"--to"_qs,   u"2024-01-31"_qs, u"--pdf"_qs,
                                           u"r.pdf"_qs}
                            << 0 << QString();
    // /dev/full can be opened, but every write fails with ENOSPC, which produces the expected text
    // and status 1.
    QTest::newRow("report that cannot be written")
        << QStringList{u"report"_qs,     u"--from"_qs, u"2024-01-01"_qs, u"--to"_qs,
                       u"2024-01-31"_qs, u"--pdf"_qs,  u"/dev/full"_qs}
        << 1 << u"Cannot write '/dev/full': No space left on device.\n"_qs;
    // The journal folder is fresh, so no day matches and no data is found in the range.
    QTest::newRow("find") << QStringList{u"find"_qs, u"frost"_qs} << 0 << u"0 days\n"_qs;
    QTest::newRow("stats") << QStringList{u"stats"_qs, u"--from"_qs,     u"2024-01-01"_qs,
                                          u"--to"_qs,  u"2024-01-31"_qs, u"--mode"_qs,
                                          u"temp"_qs,  u"--period"_qs,   u"day"_qs}
                           << 0 << u"No data was found within this range.\n"_qs;
}

// Qt's own diagnostics, here every debug message of every category and the warning about a
// missing XDG_RUNTIME_DIR, never reach the terminal: standard error holds the tool's words only.
void CommandLineTest::qtMessagesStayOffTheTerminal() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, said);
    const cumulet::test::JournalFolder folder;
    // Unlike run(), no runtime folder is supplied and debug output of every category is switched
    // on, so any Qt message that got through would appear in err.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=true"));
    const ToolRun result =
        cumulet::test::runProgram(QStringLiteral(CUMULET_TOOL), args, folder.path(), environment);
    // The exact comparison means standard error holds the tool's own words and nothing else; it is
    // empty for the successful report.
    QCOMPARE(result.err, said);
    QCOMPARE(result.exitCode, status);
}

// The tests only start child processes, so no QApplication is needed and QTEST_GUILESS_MAIN is
// enough.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
