/*
 * Holds the helpers every command shares: texts in the user's language, silencing Qt's messages,
 * the journal folder and the one lock of a run, absolute file names, argument parsing with help,
 * usage lines, and strict ISO dates. The status codes come from here: 0 after help, 2 after a
 * usage problem, 1 after a failed import. A command calls parseArguments first and then
 * checkPositionals, and each of them gives a status to return or nothing.
 */
#include "tools/ToolArguments.h"

#include "core/JournalLock.h"
#include "core/Translations.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>
#include <QtGlobal>

namespace cumulet::tool {

namespace {

// A function-local static returned by reference, so quietQtMessages can store the handler Qt had
// and dropQtMessage can read it.
QtMessageHandler& qtHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

// Every message except a fatal one is dropped; a fatal one goes on only when a handler was stored
// before, so with none stored it is dropped too.
void dropQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && qtHandler())
        qtHandler()(type, context, text);
}

} // namespace

QString toolText(const char* source) {
    return translations::text("cumulet-tool", source);
}

void quietQtMessages() {
    // Keeps what qInstallMessageHandler gives back, the handler that was active before.
    qtHandler() = qInstallMessageHandler(dropQtMessage);
}

std::optional<JournalLocation> journalLocation(const QString& folder, QTextStream& err) {
    std::optional<JournalLocation> named = JournalLocation::namedFolder(folder);
    // A folder that cannot be opened gives one line prefixed with "cumulet-tool: " and nothing to
    // return.
    if (!named) {
        err << "cumulet-tool: "
            << translations::text(
                   "cumulet-tool",
                   QT_TRANSLATE_NOOP("cumulet-tool", "Cannot open the journal folder '%1'."))
                   .arg(folder)
            << '\n';
        return std::nullopt;
    }
    return named;
}

JournalLock& journalLock(const JournalLocation& location) {
    // Made on the first call with that location; later calls get the same lock, whatever location
    // they pass.
    static JournalLock lock(location.folder());
    return lock;
}

QString userFile(const QString& name) {
    // An empty name is kept, rather than turned into the working folder's path.
    if (name.isEmpty())
        return name;
    return QDir::current().absoluteFilePath(name);
}

std::optional<int> parseArguments(QCommandLineParser& parser, const QString& usage,
                                  const QStringList& args, QTextStream& out, QTextStream& err) {
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        translations::text(
            "cumulet-tool",
            QT_TRANSLATE_NOOP("cumulet-tool", "Show this command's help and exit.")));
    // Added here, so no command declares its own help option.
    parser.addOption(help);
    // The parser takes the first element for the program's name.
    if (!parser.parse(QStringList{QStringLiteral("cumulet-tool")} + args))
        return usageError(parser.errorText(), usage, err);
    if (parser.isSet(help)) {
        // Qt's first line names only the executable; the command's usage says more.
        const QString text = parser.helpText();
        // Qt's help text loses its first line, the usage is printed in its place, and the
        // "Options:" and "Arguments:" headings are translated. When the text holds no newline,
        // indexOf gives -1, so mid(0) keeps it whole.
        out << translations::text("QCommandLineParser", "Usage: %1").arg(usage) << '\n'
            << text.mid(text.indexOf(QLatin1Char('\n')) + 1)
                   .replace(QStringLiteral("Options:"),
                            translations::text("QCommandLineParser", "Options:"))
                   .replace(QStringLiteral("Arguments:"),
                            translations::text("QCommandLineParser", "Arguments:"));
        return 0;
    }
    return std::nullopt;
}

int usageError(const QString& problem, const QString& usage, QTextStream& err) {
    // A single line on err: the problem, a blank, then "Usage: ..." with the command's form.
    err << problem << ' ' << translations::text("QCommandLineParser", "Usage: %1").arg(usage)
        << '\n';
    return 2;
}

std::optional<int> checkPositionals(const QCommandLineParser& parser, qsizetype count,
                                    const QString& usage, QTextStream& err,
                                    const QString& missing) {
    const QStringList given = parser.positionalArguments();
    // With count 0 and the argument "x", "x" is named; with count 1 and no arguments, the missing
    // text is said, which is empty by default.
    if (given.size() > count)
        return usageError(
            translations::text("cumulet-tool",
                               QT_TRANSLATE_NOOP("cumulet-tool", "Unexpected argument '%1'."))
                .arg(given.at(count)),
            usage, err);
    if (given.size() < count)
        return usageError(missing, usage, err);
    return std::nullopt;
}

int importFailure(const QString& message, QTextStream& err) {
    err << message;
    // "Disk full" becomes "Disk full. Nothing was imported."; a message already ending in a period
    // gets no second one.
    if (!message.endsWith(QLatin1Char('.')))
        err << '.';
    err << ' '
        << translations::text("cumulet-tool",
                              QT_TRANSLATE_NOOP("cumulet-tool", "Nothing was imported."))
        << '\n';
    return 1;
}

std::optional<QDate> isoDate(const QString& text) {
    // Qt's ISO reader alone would also take a sign or fewer digits.
    if (text.size() != 10)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Positions 4 and 7 must hold "-" and every other position a digit, so "2024/01/05" fails
        // here.
        const bool separator = i == 4 || i == 7;
        if (separator ? text[i] != QLatin1Char('-') : !text[i].isDigit())
            return std::nullopt;
    }
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // The right shape can still be no date: "2024-02-30" is refused here.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace cumulet::tool
