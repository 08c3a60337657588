#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QCommandLineParser;
class QTextStream;

namespace cumulet::tool {

// The command-line conventions every command follows.

// Parses a command's arguments (those after the command word) with parser, to which it adds
// -h and --help. Gives the exit status when the command must end now: 0 after writing the
// help (usage, then the parser's options and arguments) to out, 2 after writing one line to
// err that names the problem and repeats the usage. Gives nothing when the command goes on.
// usage is the whole form, such as "cumulet-tool export FILE".
std::optional<int> parseArguments(QCommandLineParser& parser, const QString& usage,
                                  const QStringList& args, QTextStream& out, QTextStream& err);

// Writes the one line for a problem the parser cannot see (a bad value, a missing option) and
// gives 2.
int usageError(const QString& problem, const QString& usage, QTextStream& err);

} // namespace cumulet::tool
