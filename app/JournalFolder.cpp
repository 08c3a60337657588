/*
 * Handles the command line before the application object exists. applyCommandLine parses the
 * arguments and prints help, the version or errors to stdout or stderr. It returns an exit code
 * when the program should stop: 0 after help or the version, 2 for an unknown option or a stray
 * argument, and 1 for a journal folder that cannot be opened. Otherwise it sets the location from
 * --journal or the working folder and returns nullopt. missingJournalMessage turns a missing
 * journal file into translated guidance. Texts come from translations::text because the
 * application's own translation is not loaded yet.
 */
#include "app/JournalFolder.h"

#include "core/Schema.h"
#include "core/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

namespace cumulet {

// An empty result means the journal file exists; callers test for emptiness.
QString missingJournalMessage(const JournalLocation& location) {
    if (QFileInfo::exists(location.journalFile()))
        return {};
    return translations::text("cumulet",
                              QT_TRANSLATE_NOOP("cumulet",
                                                "No journal in '%1' (%2 is missing). Start Cumulet "
                                                "from the applications menu, give the journal's "
                                                "folder with --journal, or create an empty journal "
                                                "here with cumulet-tool init."))
        .arg(location.folder(), Schema::journalFileName());
}

std::optional<int> applyCommandLine(int argc, char** argv, JournalLocation& location,
                                    QString* shownText) {
    // argv[0] is passed too, since QCommandLineParser::parse treats the first argument as the
    // program name.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(translations::text(
        "cumulet", QT_TRANSLATE_NOOP("cumulet", "Cumulet keeps a personal weather journal.")));
    // Qt's own help option would also offer --help-all, which needs the application object.
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        translations::text("cumulet", QT_TRANSLATE_NOOP("cumulet", "Show this help and exit.")));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        translations::text("cumulet", QT_TRANSLATE_NOOP("cumulet", "Show the version and exit.")));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption journal(
        QStringLiteral("journal"),
        translations::text("cumulet",
                           QT_TRANSLATE_NOOP("cumulet", "Open the journal in <folder> (cu.mdb "
                                                        "and setup.mdb) instead of the working "
                                                        "folder.")),
        QStringLiteral("folder"));
    parser.addOption(journal);
    // The toolkit's own options (-platform offscreen, -style fusion, ...) are taken by the
    // application object later; they must not count as unknown here.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // These hidden options exist only so that parse accepts them; their values are never read
    // here.
    auto addToolkitOption = [&parser](const char* name, bool takesValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(),
                                  takesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "style", "stylesheet",
          "session", "qwindowgeometry", "qwindowicon", "qwindowtitle", "display"})
        addToolkitOption(name, true);
    for (const char* name : {"reverse", "widgetcount"})
        addToolkitOption(name, false);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // An unknown option or a missing option value fails the parse, and that exits with 2.
    if (!parser.parse(arguments)) {
        err << "cumulet: " << parser.errorText() << '\n';
        return 2;
    }
    if (parser.isSet(help)) {
        // Without the application object Qt cannot name the program in the usage line.
        QString text = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                 QStringLiteral("cumulet"));
        // Qt words the headings before the application object can load its translation.
        text.replace(QStringLiteral("Usage: "),
                     translations::text("QCommandLineParser", "Usage: %1").arg(QString()));
        text.replace(QStringLiteral("Options:"),
                     translations::text("QCommandLineParser", "Options:"));
        out << text;
        return 0;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << '\n';
        return 0;
    }
    // Only the first stray argument is named; any stray argument exits with 2.
    if (!parser.positionalArguments().isEmpty()) {
        err << "cumulet: "
            << translations::text("cumulet",
                                  QT_TRANSLATE_NOOP("cumulet", "Unexpected argument '%1'."))
                   .arg(parser.positionalArguments().first())
            << '\n';
        return 2;
    }
    // On a folder that cannot be opened, location is left unchanged. The message goes to stderr
    // and, when the caller passed shownText, to it as well, so it can be shown again elsewhere.
    if (parser.isSet(journal)) {
        const QString folder = parser.value(journal);
        const std::optional<JournalLocation> named = JournalLocation::namedFolder(folder);
        if (!named) {
            const QString text =
                translations::text(
                    "cumulet", QT_TRANSLATE_NOOP("cumulet", "Cannot open the journal folder '%1'."))
                    .arg(folder);
            err << "cumulet: " << text << '\n';
            if (shownText)
                *shownText = text;
            return 1;
        }
        location = *named;
    } else {
        location = JournalLocation::workingFolder();
    }
    // nullopt tells the caller to go on starting with location set.
    return std::nullopt;
}

} // namespace cumulet
