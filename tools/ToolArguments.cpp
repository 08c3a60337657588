#include "tools/ToolArguments.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace cumulet::tool {

std::optional<int> parseArguments(QCommandLineParser& parser, const QString& usage,
                                  const QStringList& args, QTextStream& out, QTextStream& err) {
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this command's help and exit."));
    parser.addOption(help);
    // The parser takes the first element for the program's name.
    if (!parser.parse(QStringList{QStringLiteral("cumulet-tool")} + args))
        return usageError(parser.errorText(), usage, err);
    if (parser.isSet(help)) {
        // Qt's first line names only the executable; the command's usage says more.
        const QString text = parser.helpText();
        out << "Usage: " << usage << '\n' << text.mid(text.indexOf(QLatin1Char('\n')) + 1);
        return 0;
    }
    return std::nullopt;
}

int usageError(const QString& problem, const QString& usage, QTextStream& err) {
    err << problem << " Usage: " << usage << '\n';
    return 2;
}

} // namespace cumulet::tool
