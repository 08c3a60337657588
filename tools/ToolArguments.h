#pragma once

#include "core/JournalLocation.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class QCommandLineParser;
class QTextStream;

namespace cumulet {
class JournalLock;
}

namespace cumulet::tool {

// The command-line conventions every command follows.
//
// Standard output carries what a command makes: the lines of a listing (stats, find,
// on-this-day, summary, backups), the path of a new backup, or, for a command whose work is a
// file or a change of the journal (import, report, restore), the one line that sums it up.
// Everything said to the person besides goes to standard error: the count or status text under
// a listing, skipped lines, shortened values, warnings and errors, so that standard output can
// be handed to another program as it is.

// A text of the tool for people (help, messages) in the user's language; the source is marked
// with QT_TRANSLATE_NOOP("cumulet-tool", ...) so that it is found for translation.
QString toolText(const char* source);

// Keeps Qt's own diagnostics ("QPainter::begin(): Returned false") off the terminal: every
// failure the tool meets is told in its own words on standard error. A fatal message still
// ends the program as Qt would.
void quietQtMessages();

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

// Gives 2 after one line when the parser holds other than `count` positional arguments: the
// first one too many is named, or `missing` is said when there are too few. Gives nothing
// when the count is right.
std::optional<int> checkPositionals(const QCommandLineParser& parser, qsizetype count,
                                    const QString& usage, QTextStream& err,
                                    const QString& missing = QString());

// The journal in folder, the one the --journal option names, made absolute: decided once at
// start, it is the journal the tool works on (JournalLocation::workingFolder() without the
// option). Nothing after one line on err when folder is not a folder that can be entered. The
// working folder stays as it is.
std::optional<JournalLocation> journalLocation(const QString& folder, QTextStream& err);
// The lock this run holds on the journal folder (see JournalLock), made for location at the
// first call: the command holds it shared while it works, a restore exclusive.
JournalLock& journalLock(const JournalLocation& location);

// A file named on the command line, taken from the working folder as every command-line
// program takes it; an empty name stays empty.
QString userFile(const QString& name);

// The one line of an import that failed as a whole, the error and then "Nothing was imported.":
// the import is one transaction over both files, so both are as they were. Gives 1.
int importFailure(const QString& message, QTextStream& err);

// A date written exactly YYYY-MM-DD, the one date form of the tool's options; nothing for any
// other text ("2024-1-5" included).
std::optional<QDate> isoDate(const QString& text);

} // namespace cumulet::tool
