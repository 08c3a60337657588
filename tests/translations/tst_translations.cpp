// The shipped translations against the code as it is: every text translated, none left over
// from a text the code no longer has, every placeholder kept; and the program speaks the
// language the system asks for.
#include "core/Translations.h"
#include "core/WeatherTypes.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace cumulet;

namespace {

// Splits the comma-separated build list of shipped translation files, dropping empty pieces so
// that a trailing comma adds no test row.
QStringList shippedFiles() {
    return QString::fromUtf8(CUMULET_TS_FILES).split(u',', Qt::SkipEmptyParts);
}

// Collects the numbered placeholders as a set, so order and repeats do not count: "%1 of %2" and
// "%2, %1 and %1" both give {%1, %2}. Only a percent sign followed directly by digits counts, and
// "%10" is taken whole.
QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression number(QStringLiteral("%(\\d+)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : number.globalMatch(text))
        found.insert(match.captured(0));
    return found;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void filesMatchTheCode_data();
    void filesMatchTheCode();
    void systemLanguageIsSpoken_data();
    void systemLanguageIsSpoken();
    void toolSpeaksButListsInEnglish();
    void toolCommandsSpeak_data();
    void toolCommandsSpeak();
};

// One row per shipped file, named by its bare file name so that a failure points at the language.
void TestTranslations::filesMatchTheCode_data() {
    QTest::addColumn<QString>("tsFile");
    for (const QString& file : shippedFiles())
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

// lupdate reads the code again into a copy of the file: a text added to the code comes out
// unfinished, a text gone from it vanished.
void TestTranslations::filesMatchTheCode() {
    QFETCH(QString, tsFile);
    // lupdate rewrites the file it is given, so it works on a copy in a temporary folder and the
    // shipped file stays as it is.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString copy = work.filePath(QFileInfo(tsFile).fileName());
    QVERIFY(QFile::copy(tsFile, copy));
    // Leaving out source locations and ui line numbers, and silencing the output, keeps lupdate's
    // run limited to messages and their types.
    QStringList arguments{QStringLiteral("-locations"), QStringLiteral("none"),
                          QStringLiteral("-no-ui-lines"), QStringLiteral("-silent")};
    const QDir root(QStringLiteral(CUMULET_SOURCE_DIR));
    // Every folder named in the build's list is scanned, relative to the source root. A folder
    // missing from that list would make its texts look vanished.
    for (const QString& folder :
         QString::fromUtf8(CUMULET_TRANSLATED_FOLDERS).split(u',', Qt::SkipEmptyParts))
        arguments << root.filePath(folder);
    arguments << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.start(QStringLiteral(CUMULET_LUPDATE), arguments);
    // Allows lupdate two minutes. A timeout or a nonzero exit fails the row before the file is
    // read.
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);

    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QStringList faults;
    int messages = 0;
    // In a .ts file a context's <name> comes before its messages, and a message's <source> comes
    // before its <translation>. So when a translation is reached, context and source already hold
    // the ones it belongs to.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            ++messages;
            // A missing type attribute gives an empty string, which means the translation is
            // finished.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText();
            const QString where = context + QStringLiteral(": ") + source;
            // The checks run in order, so only finished translations have their placeholders
            // compared. An unfinished message is reported once, as untranslated, and never also as
            // a placeholder fault.
            if (type == QLatin1String("unfinished"))
                faults << QStringLiteral("untranslated: ") + where;
            else if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                faults << QStringLiteral("no longer in the code: ") + where;
            else if (placeholders(text) != placeholders(source))
                faults << QStringLiteral("placeholders differ: ") + where + QStringLiteral(" -> ") +
                              text;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Guards against a file that holds no messages at all passing with no faults.
    QVERIFY(messages > 0);
    // All faults are gathered first and reported together, one per line, so one run lists every
    // problem in the file.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestTranslations::systemLanguageIsSpoken_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("sunny");
    QTest::addColumn<QString>("yes");
    QTest::newRow("English") << QStringLiteral("en_GB") << QStringLiteral("Sunny")
                             << QStringLiteral("&Yes");
    QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("Sonnig")
                            << QStringLiteral("&Ja");
    QTest::newRow("Hungarian") << QStringLiteral("hu_HU") << QStringLiteral("Napos")
                               << QStringLiteral("&Igen");
    // A language Cumulet does not have keeps English, Qt's buttons included.
    QTest::newRow("Japanese") << QStringLiteral("ja_JP") << QStringLiteral("Sunny")
                              << QStringLiteral("&Yes");
}

void TestTranslations::systemLanguageIsSpoken() {
    QFETCH(QString, locale);
    QFETCH(QString, sunny);
    QFETCH(QString, yes);
    // Installing the locale has to switch both Cumulet's own texts and Qt's button texts. The
    // Japanese row checks that a language with no translation falls back to English for both.
    translations::install(QLocale(locale));
    QCOMPARE(WeatherTypes::displayName(1), sunny);
    // The exchange file and the CSV keep the English name in every language.
    QCOMPARE(WeatherTypes::name(1), QStringLiteral("Sunny"));
    // A text from Qt's own catalogue, to show that Qt's translations are loaded beside the
    // program's.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
    // Puts English back so the next row and later tests start from the same language.
    translations::install(QLocale(QLocale::English));
}

// The tool's help is for people, its tables for other programs.
void TestTranslations::toolSpeaksButListsInEnglish() {
    // A journal with one January day, so that summary and stats have something to print.
    test::JournalFolder folder;
    test::addDay(folder, QDate(2025, 1, 5), QStringLiteral("8"), QStringLiteral("-3"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both LC_ALL and LANGUAGE are set for the child process only; this test's own language is
    // left as it is.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    const test::ToolRun help = test::runProgram(
        QStringLiteral(CUMULET_TOOL), {QStringLiteral("--help")}, folder.path(), environment);
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.out.contains(QStringLiteral("Befehle:")), qPrintable(help.out));
    QVERIFY2(help.out.contains(QStringLiteral("Diese Hilfe zeigen und beenden.")),
             qPrintable(help.out));
    const test::ToolRun summary = test::runProgram(
        QStringLiteral(CUMULET_TOOL), {QStringLiteral("summary")}, folder.path(), environment);
    QCOMPARE(summary.exitCode, 0);
    // The header row of the table stays in English under German settings, tab-separated.
    QVERIFY2(summary.out.startsWith(QStringLiteral("Period\tDays\tMean morning\t")),
             qPrintable(summary.out));
    QVERIFY2(summary.out.contains(QStringLiteral("\tSnow\t")), qPrintable(summary.out));
    // The argument string is split on single spaces, so no argument here may contain a space.
    const test::ToolRun stats = test::runProgram(
        QStringLiteral(CUMULET_TOOL),
        QString::fromLatin1("stats --from 2025-01-01 --to 2025-01-31 --mode type --period month")
            .split(u' '),
        folder.path(), environment);
    QCOMPARE(stats.exitCode, 0);
    QVERIFY2(stats.out.contains(QStringLiteral("Snow\t")), qPrintable(stats.out));
}

// Each command's own help and its messages to people speak the language too; the words a
// command line takes (options, dmy, replace) stay as they are typed.
void TestTranslations::toolCommandsSpeak_data() {
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    // Each row gives the arguments (split on spaces), whether the journal is overwritten first,
    // the exit code, and a piece of text that must appear on stdout or stderr. The rows expect 2
    // for a wrong command line and 1 where a file cannot be read.
    QTest::newRow("help") << u"import-table --help"_qs << false << 0
                          << u"--existing <CHOICE>      Was aus Tagen wird"_qs;
    QTest::newRow("usage") << u"stats --from 2025-01-01 --to 2025-01-31 --mode wind --period day"_qs
                           << false << 2 << u"Der Modus ist temp oder type, nicht „wind“."_qs;
    QTest::newRow("unknown command")
        << u"forecast"_qs << false << 2 << u"cumulet-tool: Unbekannter Befehl „forecast“."_qs;
    // The tables these commands print are English; a journal they cannot open is not.
    QTest::newRow("summary of a damaged journal")
        << u"summary"_qs << true << 1 << u"ist keine SQLite-Datenbank."_qs;
    QTest::newRow("stats of a damaged journal")
        << u"stats --from 2025-01-01 --to 2025-01-31 --mode temp --period day"_qs << true << 1
        << u"ist keine SQLite-Datenbank."_qs;
    // The errors of the readers under the commands, as a message box shows them too.
    QTest::newRow("backup")
        << u"restore not-a-backup.cubak"_qs << false << 1
        << u"not-a-backup.cubak“ ist keine Cumulet-Sicherung: sie beginnt nicht wie eine Sicherung."_qs;
    QTest::newRow("CSV") << u"import --csv table.csv"_qs << false << 1
                         << u"Zeile 1: Die Kopfzeile ist nicht „date,type,"_qs;
    QTest::newRow("table import") << u"import-table table.csv"_qs << false << 2
                                  << u"Es wurde nichts importiert: Geben Sie"_qs;
}

void TestTranslations::toolCommandsSpeak() {
    QFETCH(QString, arguments);
    QFETCH(bool, damaged);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    test::JournalFolder folder;
    // 4096 bytes of 'x' over the journal file give a file that the summary and stats rows expect
    // to be reported as not an SQLite database.
    if (damaged) {
        QFile journal(folder.filePath(u"cu.mdb"_qs));
        QVERIFY(journal.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(journal.write(QByteArray(4096, 'x')) == 4096);
    }
    // Every row gets the same two files, so a row's arguments alone decide which reader fails.
    QFile garbage(folder.filePath(u"not-a-backup.cubak"_qs));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    QVERIFY(garbage.write(QByteArray(512, 'x')) == 512);
    garbage.close();
    QFile table(folder.filePath(u"table.csv"_qs));
    QVERIFY(table.open(QIODevice::WriteOnly));
    // A semicolon-separated German header with one comma-decimal row.
    QVERIFY(table.write("Datum;Tmin\n12.03.2024;1,5\n") > 0);
    table.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    const test::ToolRun run = test::runProgram(QStringLiteral(CUMULET_TOOL), arguments.split(u' '),
                                               folder.path(), environment);
    QCOMPARE(run.exitCode, exitCode);
    // Standard output and standard error are searched together, so a row does not need to say
    // which stream carries the message.
    QVERIFY2((run.out + run.err).contains(said), qPrintable(run.out + run.err));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
