// The program as a person installs it: the Debian package is built with CPack, unpacked into
// a temporary root (never into the machine), and started from there with a fresh HOME and
// an unrelated working folder, through the launcher that the applications menu runs.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class InstalledTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void packageContents();
    void launcherCreatesAndOpensJournal();
    void journalFolderFromCommandLine();
    void missingJournalSaysWhatToDo();
    void journalFolderThatCannotBeUsedIsShown_data();
    void journalFolderThatCannotBeUsedIsShown();
    void desktopFilesValidate_data();
    void desktopFilesValidate();
    void lintianFindsNothing();
    void programsAreHardened();
    void manPagesParseCleanly();
    void manPageNamesEveryCommandAndOption();
    void completion_data();
    void completion();

private:
    struct Run {
        int status = -1;
        QString out;
        QString err;
    };
    Run run(const QString& program, const QStringList& args, const QString& folder,
            const QProcessEnvironment& environment, int timeoutMs = 60000);
    // The environment of a person logging in for the first time: a fresh HOME, nothing of
    // XDG_DATA_HOME, the probe loaded, and an xdg-open that writes down what it was given.
    QProcessEnvironment freshEnvironment(const QString& home) const;
    QString usr(const QString& path) const {
        return m_root.filePath(QStringLiteral("usr/") + path);
    }
    QString reportOf(const QString& key) const;
    // The installed cumulet-tool's commands (from --help) and each command's options (from
    // `help COMMAND`, -h and --help left out); the tool's own options under "".
    QMap<QString, QSet<QString>> toolHelp();
    QString manPage(const QString& name);

    QTemporaryDir m_work;
    QDir m_root;
    QString m_deb;
};

InstalledTest::Run InstalledTest::run(const QString& program, const QStringList& args,
                                      const QString& folder, const QProcessEnvironment& environment,
                                      int timeoutMs) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    process.start(program, args);
    Run result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = QStringLiteral("did not finish: ") + program;
        return result;
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QProcessEnvironment InstalledTest::freshEnvironment(const QString& home) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The messages the checks read are English, whatever the machine's language.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(CUMULET_PROBE_DIR));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("cumuletprobe"));
    environment.insert(QStringLiteral("CUMULET_PROBE_REPORT"), m_work.filePath(u"report.txt"_qs));
    environment.insert(QStringLiteral("PATH"), m_work.filePath(u"fakebin"_qs) + u':' +
                                                   environment.value(QStringLiteral("PATH")));
    return environment;
}

QString InstalledTest::reportOf(const QString& key) const {
    QFile file(m_work.filePath(u"report.txt"_qs));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("(no report)");
    const QString prefix = key + u": "_qs;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return QStringLiteral("(not reported)");
}

void InstalledTest::initTestCase() {
    QVERIFY(m_work.isValid());
    const QString packages = m_work.filePath(u"packages"_qs);
    // gzip rather than xz: the package is built for this test only, and xz would take most
    // of its time.
    const Run cpack =
        run(QStringLiteral(CUMULET_CPACK),
            {u"-G"_qs, u"DEB"_qs, u"--config"_qs, QStringLiteral(CUMULET_CPACK_CONFIG), u"-B"_qs,
             packages, u"-D"_qs, u"CPACK_DEBIAN_COMPRESSION_TYPE=gzip"_qs},
            m_work.path(), QProcessEnvironment::systemEnvironment(), 300000);
    QVERIFY2(cpack.status == 0, qPrintable(cpack.out + cpack.err));

    const Run arch = run(u"dpkg"_qs, {u"--print-architecture"_qs}, m_work.path(),
                         QProcessEnvironment::systemEnvironment());
    m_deb = QDir(packages).filePath(QStringLiteral("cumulet_%1_%2.deb")
                                        .arg(QStringLiteral(CUMULET_VERSION), arch.out.trimmed()));
    QVERIFY2(QFileInfo(m_deb).isFile(), qPrintable(cpack.out));

    m_root.setPath(m_work.filePath(u"root"_qs));
    const Run unpack = run(u"dpkg-deb"_qs, {u"-x"_qs, m_deb, m_root.path()}, m_work.path(),
                           QProcessEnvironment::systemEnvironment());
    QVERIFY2(unpack.status == 0, qPrintable(unpack.err));

    QVERIFY(QDir().mkpath(m_work.filePath(u"fakebin"_qs)));
    QFile opener(m_work.filePath(u"fakebin/xdg-open"_qs));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nprintf 'opened: %s\\n' \"$1\" >> \"$CUMULET_PROBE_REPORT\"\n");
    opener.close();
    QVERIFY(opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner));
}

void InstalledTest::packageContents() {
    // Programs and manual side by side, reached from bin/ through links that hold in any root.
    for (const char* program : {"cumulet", "cumulet-tool", "cumulet-launcher"}) {
        const QFileInfo link(usr(u"bin/"_qs + QLatin1String(program)));
        QVERIFY2(link.isSymLink(), program);
        QCOMPARE(link.symLinkTarget(), usr(u"lib/cumulet/"_qs + QLatin1String(program)));
        QVERIFY2(QFileInfo(link.symLinkTarget()).isExecutable(), program);
    }
    // The report command's own program, which the tool starts from beside itself.
    QVERIFY(QFileInfo(usr(u"lib/cumulet/cumulet-tool-report"_qs)).isExecutable());
    // The manual is data, not beside the programs.
    QVERIFY(QFileInfo(usr(u"share/cumulet/CU.PDF"_qs)).size() > 1000);
    QVERIFY(!QFileInfo::exists(usr(u"lib/cumulet/CU.PDF"_qs)));
    for (const char* file :
         {"share/applications/" CUMULET_APP_ID ".desktop",
          "share/metainfo/" CUMULET_APP_ID ".metainfo.xml",
          "share/icons/hicolor/scalable/apps/cumulet.svg", "share/man/man1/cumulet.1.gz",
          "share/man/man1/cumulet-tool.1.gz", "share/man/man1/cumulet-launcher.1.gz",
          "share/doc/cumulet/copyright", "share/doc/cumulet/changelog.gz",
          "share/bash-completion/completions/cumulet-tool"})
        QVERIFY2(QFileInfo(usr(QLatin1String(file))).isFile(), file);

    // The libraries come from dpkg-shlibdeps; the plug-ins it cannot see are named by hand.
    const Run depends = run(u"dpkg-deb"_qs, {u"-f"_qs, m_deb, u"Depends"_qs}, m_work.path(),
                            QProcessEnvironment::systemEnvironment());
    QCOMPARE(depends.status, 0);
    for (const char* package : {"libqt6widgets6", "libqt6sql6 ", "libqt6charts6", "libc6",
                                "libqt6sql6-sqlite", "libqt6svg6"})
        QVERIFY2(depends.out.contains(QLatin1String(package)), qPrintable(depends.out));
}

void InstalledTest::launcherCreatesAndOpensJournal() {
    const QString home = m_work.filePath(u"home"_qs);
    const QString elsewhere = m_work.filePath(u"elsewhere"_qs);
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QDir().mkpath(elsewhere));
    QFile::remove(m_work.filePath(u"report.txt"_qs));

    const Run launcher =
        run(usr(u"bin/cumulet-launcher"_qs), {}, elsewhere, freshEnvironment(home));
    QVERIFY2(launcher.status == 0, qPrintable(launcher.err));

    const QString journal = home + u"/.local/share/cumulet"_qs;
    QCOMPARE(QFileInfo(journal).permissions() & (QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                 QFileDevice::ReadOther | QFileDevice::ExeOther),
             QFileDevice::Permissions());
    for (const char* name : {"cu.mdb", "setup.mdb"})
        QVERIFY2(QFileInfo(journal + u'/' + QLatin1String(name)).isFile(), name);
    QCOMPARE(QDir(elsewhere).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());

    // The main window showed over the new journal, and F1 asked the desktop to open the
    // unpacked manual. (The offscreen platform has no opener, so the help error follows.)
    QCOMPARE(reportOf(u"window"_qs), u"Cumulet"_qs);
    QCOMPARE(reportOf(u"journal"_qs), QFileInfo(journal).canonicalFilePath() + u"/cu.mdb"_qs);
    // The program was started elsewhere and stays there: file names the user types are
    // taken from there.
    QCOMPARE(reportOf(u"working folder"_qs), QFileInfo(elsewhere).canonicalFilePath());
    const QString message = reportOf(u"message"_qs);
    QVERIFY2(message == u"(not reported)"_qs ||
                 message.startsWith(u"Error while opening helpfile"_qs),
             qPrintable(message));
    const QString opened = reportOf(u"opened"_qs);
    QCOMPARE(QUrl(opened).toLocalFile(),
             QFileInfo(usr(u"share/cumulet/CU.PDF"_qs)).canonicalFilePath());
    QVERIFY(QFileInfo(QUrl(opened).toLocalFile()).isFile());

    // A second start opens the same journal and creates nothing.
    QFile::remove(m_work.filePath(u"report.txt"_qs));
    const Run again = run(usr(u"bin/cumulet-launcher"_qs), {}, elsewhere, freshEnvironment(home));
    QVERIFY2(again.status == 0, qPrintable(again.err));
    QCOMPARE(reportOf(u"window"_qs), u"Cumulet"_qs);
}

void InstalledTest::journalFolderFromCommandLine() {
    // The journal the launcher made, exported from another folder with --journal.
    const QString home = m_work.filePath(u"home-tool"_qs);
    const QString elsewhere = m_work.filePath(u"elsewhere-tool"_qs);
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString journal = home + u"/.local/share/cumulet"_qs;
    const QProcessEnvironment environment = freshEnvironment(home);
    QCOMPARE(run(usr(u"bin/cumulet-launcher"_qs), {}, elsewhere, environment).status, 0);

    const Run exported = run(usr(u"bin/cumulet-tool"_qs),
                             {u"--journal"_qs, journal, u"export"_qs, elsewhere + u"/out.txt"_qs},
                             elsewhere, environment);
    QVERIFY2(exported.status == 0, qPrintable(exported.err));
    QFile file(elsewhere + u"/out.txt"_qs);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.startsWith("SETUP "), text.constData());
    QVERIFY2(!text.contains("WDATA"), text.constData());

    const Run version = run(usr(u"bin/cumulet-tool"_qs), {u"--version"_qs}, elsewhere, environment);
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out, QStringLiteral("cumulet-tool %1\n").arg(QStringLiteral(CUMULET_VERSION)));
}

void InstalledTest::missingJournalSaysWhatToDo() {
    // Started by hand in a folder without a journal: the message, and no journal made there.
    const QString folder = m_work.filePath(u"no-journal"_qs);
    QVERIFY(QDir().mkpath(folder));
    QFile::remove(m_work.filePath(u"report.txt"_qs));
    const Run started =
        run(usr(u"bin/cumulet"_qs), {}, folder, freshEnvironment(m_work.filePath(u"home"_qs)));
    QCOMPARE(started.status, 1);
    const QString expected =
        QStringLiteral("No journal in '%1' (cu.mdb is missing). Start Cumulet from the "
                       "applications menu, give the journal's folder with --journal, or create "
                       "an empty journal here with cumulet-tool init.")
            .arg(QFileInfo(folder).canonicalFilePath());
    QCOMPARE(reportOf(u"message"_qs), expected);
    QCOMPARE(reportOf(u"window"_qs), u"(not reported)"_qs);
    QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// A journal folder that is not there, named on the command line or one the launcher cannot
// make (its parent is a file), is said in a window as well as on standard error.
void InstalledTest::journalFolderThatCannotBeUsedIsShown_data() {
    QTest::addColumn<bool>("byLauncher");
    QTest::newRow("cumulet --journal") << false;
    QTest::newRow("launcher") << true;
}

void InstalledTest::journalFolderThatCannotBeUsedIsShown() {
    QFETCH(bool, byLauncher);
    const QString home = m_work.filePath(u"home-unusable"_qs);
    QVERIFY(QDir().mkpath(home));
    QFile blocker(m_work.filePath(u"not-a-folder"_qs));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString journal = blocker.fileName() + u"/cumulet"_qs;
    QProcessEnvironment environment = freshEnvironment(home);
    environment.insert(u"XDG_DATA_HOME"_qs, blocker.fileName());
    QFile::remove(m_work.filePath(u"report.txt"_qs));

    const Run started =
        byLauncher ? run(usr(u"bin/cumulet-launcher"_qs), {}, home, environment)
                   : run(usr(u"bin/cumulet"_qs), {u"--journal"_qs, journal}, home, environment);
    QCOMPARE(started.status, 1);
    const QString text = u"Cannot open the journal folder '%1'."_qs.arg(journal);
    QVERIFY2(started.err.contains(u"cumulet: "_qs + text), qPrintable(started.err));
    if (byLauncher)
        QVERIFY2(started.err.contains(u"cumulet-launcher: Cannot create the journal in "_qs +
                                      journal + u'.'),
                 qPrintable(started.err));
    QCOMPARE(reportOf(u"message"_qs), text);
    QCOMPARE(reportOf(u"window"_qs), u"(not reported)"_qs);
}

void InstalledTest::desktopFilesValidate_data() {
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::newRow("desktop entry") << u"desktop-file-validate"_qs << QStringList()
                                   << u"share/applications/" CUMULET_APP_ID ".desktop"_qs;
    QTest::newRow("metainfo") << u"appstreamcli"_qs
                              << QStringList{u"validate"_qs, u"--pedantic"_qs, u"--no-net"_qs}
                              << u"share/metainfo/" CUMULET_APP_ID ".metainfo.xml"_qs;
}

void InstalledTest::desktopFilesValidate() {
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    const Run result = run(validator, arguments << usr(file), m_work.path(),
                           QProcessEnvironment::systemEnvironment());
    QVERIFY2(result.status == 0, qPrintable(result.out + result.err));
    // Not even a pedantic note ("P: ... cid-contains-uppercase-letter").
    static const QRegularExpression note(u"^[EWIP]: "_qs, QRegularExpression::MultilineOption);
    QVERIFY2(!(result.out + result.err).contains(note), qPrintable(result.out + result.err));
}

void InstalledTest::lintianFindsNothing() {
    if (QStandardPaths::findExecutable(u"lintian"_qs).isEmpty())
        QSKIP("lintian is not installed");
    const Run lintian = run(u"lintian"_qs, {m_deb}, m_work.path(),
                            QProcessEnvironment::systemEnvironment(), 300000);
    // Debian's checker finds no error and no warning; its notes on the sanitizer build's
    // missing hardening are information only.
    static const QRegularExpression finding(u"^[EW]: "_qs, QRegularExpression::MultilineOption);
    QVERIFY2(lintian.status == 0 && !lintian.out.contains(finding),
             qPrintable(lintian.out + lintian.err));
}

void InstalledTest::programsAreHardened() {
    if (QStandardPaths::findExecutable(u"hardening-check"_qs).isEmpty())
        QSKIP("hardening-check (devscripts) is not installed");
    // Two checks cannot be passed on Debian 12 whatever the flags: glibc's start files there
    // carry no IBT/SHSTK note, so no program linked with them is marked for control-flow
    // protection, and the code makes no call whose size -D_FORTIFY_SOURCE=2 can check, so
    // there is no fortified function for the check to find.
    QStringList arguments{u"--nocfprotection"_qs, u"--nofortify"_qs};
    // The sanitizer build of the tests keeps its own compiler flags; it is linked like the
    // release build, position-independent, with a read-only relocation table bound at start.
#ifndef CUMULET_HARDENED
    arguments << u"--nostackprotector"_qs;
#endif
    for (const char* program : {"cumulet", "cumulet-tool", "cumulet-tool-report"})
        arguments << usr(u"lib/cumulet/"_qs + QLatin1String(program));
    const Run check = run(u"hardening-check"_qs, arguments, m_work.path(),
                          QProcessEnvironment::systemEnvironment());
    QVERIFY2(check.status == 0, qPrintable(check.out + check.err));
}

QString InstalledTest::manPage(const QString& name) {
    const Run unpacked =
        run(u"gzip"_qs, {u"-dc"_qs, usr(u"share/man/man1/"_qs + name + u".1.gz"_qs)}, m_work.path(),
            QProcessEnvironment::systemEnvironment());
    return unpacked.status == 0 ? unpacked.out : QString();
}

void InstalledTest::manPagesParseCleanly() {
    const bool mandoc = !QStandardPaths::findExecutable(u"mandoc"_qs).isEmpty();
    for (const QString& name : {u"cumulet"_qs, u"cumulet-tool"_qs, u"cumulet-launcher"_qs}) {
        const QString page = usr(u"share/man/man1/"_qs + name + u".1.gz"_qs);
        // mandoc reads the compressed page itself; groff is given the text.
        const Run lint =
            mandoc
                ? run(u"mandoc"_qs, {u"-T"_qs, u"lint"_qs, u"-W"_qs, u"all"_qs, page},
                      m_work.path(), QProcessEnvironment::systemEnvironment())
                : run(u"sh"_qs,
                      {u"-c"_qs, u"gzip -dc \"$1\" | groff -ww -man -Tutf8 -z"_qs, u"sh"_qs, page},
                      m_work.path(), QProcessEnvironment::systemEnvironment());
        QVERIFY2(lint.status == 0 && lint.out.isEmpty() && lint.err.isEmpty(),
                 qPrintable(name + u": "_qs + lint.out + lint.err));
        QVERIFY2(manPage(name).startsWith(u".TH "_qs), qPrintable(name));
    }
}

QMap<QString, QSet<QString>> InstalledTest::toolHelp() {
    const QString tool = usr(u"bin/cumulet-tool"_qs);
    // The help is read in English, the language of the man page and the completion, whatever
    // the machine's language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LC_ALL"_qs, u"C.UTF-8"_qs);
    environment.remove(u"LANGUAGE"_qs);
    static const QRegularExpression option(u"^  (?:-\\w, )?--([a-z-]+)"_qs);
    static const QRegularExpression command(u"^  ([a-z-]+) "_qs);
    const auto optionsOf = [&](const QString& help) {
        QSet<QString> names;
        for (const QString& line :
             help.section(u"Options:\n"_qs, 1).section(u"\n\n"_qs, 0, 0).split(u'\n')) {
            const QRegularExpressionMatch match = option.match(line);
            if (match.hasMatch() && match.captured(1) != u"help"_qs)
                names << match.captured(1);
        }
        return names;
    };
    QMap<QString, QSet<QString>> help;
    const Run overview = run(tool, {u"--help"_qs}, m_work.path(), environment);
    help.insert(QString(), optionsOf(overview.out));
    for (const QString& line : overview.out.section(u"Commands:\n"_qs, 1).split(u'\n')) {
        const QRegularExpressionMatch match = command.match(line);
        if (!match.hasMatch())
            continue;
        const Run asked = run(tool, {u"help"_qs, match.captured(1)}, m_work.path(), environment);
        help.insert(match.captured(1), optionsOf(asked.out));
    }
    return help;
}

// Every command of `cumulet-tool --help` has its section in the man page, holding an entry for
// each option its own help lists, and the page documents nothing the tool does not have.
void InstalledTest::manPageNamesEveryCommandAndOption() {
    const QMap<QString, QSet<QString>> help = toolHelp();
    QVERIFY2(help.size() > 5, "cumulet-tool --help lists no commands");

    const QString page = manPage(u"cumulet-tool"_qs).replace(u"\\-"_qs, u"-"_qs);
    QMap<QString, QSet<QString>> documented;
    // The tool's own options are the entries of OPTIONS; each command is a subsection of
    // COMMANDS whose entries are its options.
    QString section;
    bool entryHead = false;
    static const QRegularExpression entry(u"^\\.B[IR]? (?:-\\w \", \" )?--([a-z-]+)"_qs);
    for (const QString& line : page.split(u'\n')) {
        if (line.startsWith(u".SH "_qs)) {
            section = line == u".SH OPTIONS"_qs ? QString() : u"(other)"_qs;
            if (line == u".SH OPTIONS"_qs)
                documented.insert(QString(), {});
        } else if (line.startsWith(u".SS "_qs)) {
            section = line.mid(4).trimmed();
            documented.insert(section, {});
        } else if (entryHead && section != u"(other)"_qs) {
            const QRegularExpressionMatch match = entry.match(line);
            if (match.hasMatch())
                documented[section] << match.captured(1);
        }
        entryHead = line == u".TP"_qs;
    }
    // -h and --help are left out of the help's lists as well.
    QVERIFY(documented[QString()].remove(u"help"_qs));
    // `help` is a command of its own in the page, and has no help of its own.
    QVERIFY(documented.contains(u"help"_qs));
    documented.remove(u"help"_qs);
    QCOMPARE(documented.keys(), help.keys());
    for (auto each = help.cbegin(); each != help.cend(); ++each)
        QVERIFY2(documented.value(each.key()) == each.value(),
                 qPrintable(u"'"_qs + each.key() + u"': the page has "_qs +
                            QStringList(documented.value(each.key()).values()).join(u' ') +
                            u", the help "_qs + QStringList(each.value().values()).join(u' ')));
}

void InstalledTest::completion_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("a command") << QStringList{u"on"_qs} << QStringList{u"on-this-day"_qs};
    QTest::newRow("after --journal")
        << QStringList{u"--journal"_qs, u"j"_qs, u"rest"_qs} << QStringList{u"restore"_qs};
    QTest::newRow("--dates") << QStringList{u"import"_qs, u"--dates"_qs, QString()}
                             << QStringList{u"system"_qs, u"dmy"_qs, u"mdy"_qs, u"ymd"_qs};
    QTest::newRow("--mode") << QStringList{u"stats"_qs, u"--mode"_qs, u"t"_qs}
                            << QStringList{u"temp"_qs, u"type"_qs};
    QTest::newRow("--period") << QStringList{u"stats"_qs, u"--period"_qs, u"m"_qs}
                              << QStringList{u"month"_qs};
    QTest::newRow("a file to export")
        << QStringList{u"export"_qs, u"wea"_qs} << QStringList{u"weather.txt"_qs};
    QTest::newRow("a CSV file") << QStringList{u"import"_qs, u"--csv"_qs, u"wea"_qs}
                                << QStringList{u"weather.txt"_qs};
    QTest::newRow("a date is not a file")
        << QStringList{u"find"_qs, u"--from"_qs, u"wea"_qs} << QStringList();
    QTest::newRow("a command to explain")
        << QStringList{u"help"_qs, u"ba"_qs} << QStringList{u"backup"_qs, u"backups"_qs};
}

// The installed completion, sourced by bash and asked with real COMP_WORDS in a folder holding
// weather.txt; then its commands and options held against the tool's own help.
void InstalledTest::completion() {
    QFETCH(QStringList, words);
    QFETCH(QStringList, expected);
    if (QStandardPaths::findExecutable(u"bash"_qs).isEmpty())
        QSKIP("bash is not installed");
    const QString folder = m_work.filePath(u"completion"_qs);
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + u"/weather.txt"_qs);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString script = usr(u"share/bash-completion/completions/cumulet-tool"_qs);
    const auto complete = [&](const QStringList& after) {
        // Each word an argument of bash; the last one is the word being completed.
        const Run done = run(u"bash"_qs,
                             QStringList{u"-c"_qs,
                                         u"source \"$0\"; COMP_WORDS=(cumulet-tool \"$@\"); "
                                         "COMP_CWORD=$#; _cumulet_tool; "
                                         "printf '%s\\n' \"${COMPREPLY[@]}\""_qs,
                                         script} +
                                 after,
                             folder, QProcessEnvironment::systemEnvironment());
        QStringList offered = done.out.split(u'\n', Qt::SkipEmptyParts);
        offered.sort();
        return offered;
    };
    expected.sort();
    QCOMPARE(complete(words), expected);

    if (QTest::currentDataTag() != QByteArrayLiteral("a command"))
        return;
    const QMap<QString, QSet<QString>> help = toolHelp();
    QStringList commands = help.keys();
    commands.removeAll(QString());
    commands << u"help"_qs;
    commands.sort();
    QCOMPARE(complete({QString()}), commands);
    for (auto each = help.cbegin(); each != help.cend(); ++each) {
        QStringList options;
        for (const QString& name : each.value())
            options << u"--"_qs + name;
        options.sort();
        QStringList asked = {u"--"_qs};
        if (!each.key().isEmpty())
            asked.prepend(each.key());
        QStringList offered = complete(asked);
        offered.removeAll(u"--help"_qs);
        QVERIFY2(offered == options, qPrintable(each.key() + u": "_qs + offered.join(u' ')));
    }
}

QTEST_GUILESS_MAIN(InstalledTest)
#include "tst_installed.moc"
