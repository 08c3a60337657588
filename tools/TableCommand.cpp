/*
 * Runs the import-table command, which merges a delimited table file into the journal. When no
 * column option is given, it prints the mapping TableMapping would guess as ready-to-use options
 * and ends with status 2 without importing. Otherwise it resolves each column option against the
 * header, checks the date order, decimal separator, unit and existing-day choices, and then runs
 * TableImport::analyse. The guessed weather-word types, with the --types pairs laid over them,
 * complete the options before TableImport::run writes the journal with a backup around it. The
 * status is 0 when every row went in, 3 when rows were skipped, 2 for usage problems or
 * undecidable dates and decimals, and 1 for an empty or too large file, a stopped import or a
 * failed one.
 */
#include "tools/Commands.h"
#include "tools/ToolArguments.h"

#include "backup/Backups.h"
#include "core/Errors.h"
#include "core/JournalStore.h"
#include "core/WeatherTypes.h"
#include "tables/TableFile.h"
#include "tables/TableImport.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

namespace cumulet::tool {

namespace {

// The whole form of the command, repeated after every usage problem.
const QString usage = QStringLiteral(
    "cumulet-tool import-table FILE --date COL [--morning COL] [--day COL] [--evening COL] "
    "[--type COL] [--note COL]... [--types WORD=TYPE,...] [--dates dmy|mdy|ymd|system] "
    "[--decimal .|,] [--from-unit C|F] [--existing replace|keep|fill]");

// A column given as the header says it, quoted when it holds a blank.
QString columnWord(const QStringList& header, int column) {
    // value() gives an empty name for a column beyond the header, and then the 1-based number is
    // quoted instead. For the header ["Date", "Max temp"], column 0 gives Date, column 1 gives
    // "Max temp" with quotes, and column 5 gives "6" with quotes.
    const QString name = header.value(column);
    return name.contains(QLatin1Char(' ')) || name.isEmpty()
               ? QStringLiteral("\"%1\"").arg(name.isEmpty() ? QString::number(column + 1) : name)
               : name;
}

// A weather type by its name ("Mostly sunny", any case) or its code 0..12.
std::optional<int> typeOf(const QString& text) {
    // A text that reads as an integer is taken only as a code, and isKnown decides it. " 12 " is
    // trimmed to 12 first.
    bool number = false;
    const int code = text.trimmed().toInt(&number);
    if (number)
        return WeatherTypes::isKnown(code) ? std::optional(code) : std::nullopt;
    // Names are compared only for the codes First through Last, ignoring case, so "mostly SUNNY"
    // matches "Mostly sunny"; an unmatched word gives nothing.
    for (int each = WeatherTypes::First; each <= WeatherTypes::Last; ++each) {
        if (WeatherTypes::name(each).compare(text.trimmed(), Qt::CaseInsensitive) == 0)
            return each;
    }
    return std::nullopt;
}

} // namespace

int runImportTable(const JournalLocation& location, const QStringList& args, QTextStream& out,
                   QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(toolText(QT_TRANSLATE_NOOP(
        "cumulet-tool",
        "Merges a table from elsewhere (a spreadsheet's CSV or TSV, a weather station's daily "
        "file) into the journal, its columns mapped by the options. A column is a header name "
        "or a number from 1. Without a column option the mapping the tool would guess is "
        "printed, and nothing is imported (status 2).")));
    // Exactly one is required, as checked after parsing.
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The table.")));
    const QCommandLineOption date(QStringLiteral("date"),
                                  toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The date column.")),
                                  QStringLiteral("COL"));
    const QCommandLineOption morning(
        QStringLiteral("morning"),
        toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The morning temperature column.")),
        QStringLiteral("COL"));
    const QCommandLineOption day(
        QStringLiteral("day"),
        toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The day temperature column.")),
        QStringLiteral("COL"));
    const QCommandLineOption evening(
        QStringLiteral("evening"),
        toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The evening temperature column.")),
        QStringLiteral("COL"));
    const QCommandLineOption type(
        QStringLiteral("type"),
        toolText(
            QT_TRANSLATE_NOOP("cumulet-tool", "The weather column, its words mapped to types.")),
        QStringLiteral("COL"));
    // Each occurrence is kept; the values are read later with values(), in the order given.
    const QCommandLineOption note(
        QStringLiteral("note"),
        toolText(QT_TRANSLATE_NOOP("cumulet-tool", "A column for the note; may be given again, "
                                                   "each then written as \"Label: value\".")),
        QStringLiteral("COL"));
    const QCommandLineOption types(
        QStringLiteral("types"),
        toolText(QT_TRANSLATE_NOOP(
            "cumulet-tool",
            "Weather words and their types (a name or a code 0-12), beside or instead "
            "of the guessed ones: \"drizzle=Showers,fair=1\".")),
        QStringLiteral("WORD=TYPE,..."));
    const QCommandLineOption dates(
        QStringLiteral("dates"),
        toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The order of the dates: dmy, mdy, ymd or "
                                                   "system; found from the dates without it.")),
        QStringLiteral("ORDER"));
    const QCommandLineOption decimal(
        QStringLiteral("decimal"),
        toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The decimal separator, . or ,; found from "
                                                   "the numbers without it.")),
        QStringLiteral("SEPARATOR"));
    const QCommandLineOption fromUnit(
        QStringLiteral("from-unit"),
        toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The table's unit, C or F; its temperatures "
                                                   "are converted to the journal's to one "
                                                   "decimal. Without it, the journal's.")),
        QStringLiteral("UNIT"));
    const QCommandLineOption existing(
        QStringLiteral("existing"),
        toolText(QT_TRANSLATE_NOOP(
            "cumulet-tool",
            "What becomes of days the journal has: replace (the default; fields the "
            "table does not map stay), keep, or fill only their empty fields.")),
        QStringLiteral("CHOICE"));
    // Each option is added to the parser once; the local objects stay in use for the isSet and
    // value lookups below.
    for (const QCommandLineOption* option : {&date, &morning, &day, &evening, &type, &note, &types,
                                             &dates, &decimal, &fromUnit, &existing})
        parser.addOption(*option);
    if (const std::optional<int> done = parseArguments(parser, usage, args, out, err))
        return *done;
    // One positional argument: none gives "No table file given.", and a second one is named as
    // unexpected.
    if (const std::optional<int> bad =
            checkPositionals(parser, 1, usage, err,
                             toolText(QT_TRANSLATE_NOOP("cumulet-tool", "No table file given."))))
        return *bad;
    const QString fileName = parser.positionalArguments().first();

    try {
        // A relative name is taken from the working folder; the same absolute path is handed to
        // the backup below.
        const TableFile table = TableFile::read(userFile(fileName));
        // A file with no header or no data rows ends here with status 1, before any option is
        // checked against it.
        if (table.header().isEmpty() || table.rowCount() == 0) {
            err << toolText(QT_TRANSLATE_NOOP("cumulet-tool", "'%1' holds no rows of a table."))
                       .arg(fileName)
                << '\n';
            return 1;
        }
        const QStringList& header = table.header();
        TableImport::Options options;
        // Only the column options count: --types, --dates or --decimal given alone still print the
        // guess.
        const bool mapped = parser.isSet(date) || parser.isSet(morning) || parser.isSet(day) ||
                            parser.isSet(evening) || parser.isSet(type) || parser.isSet(note);
        if (!mapped) {
            // What the tool would take, as the options that say so.
            const TableMapping guess = TableMapping::guess(header);
            // The first line starts with "# " and names the file, the row count, the encoding and
            // the delimiter; the next line holds only the options.
            out << "# "
                << toolText(QT_TRANSLATE_NOOP("cumulet-tool", "%1: %2 rows, %3, separated by %4"))
                       .arg(fileName)
                       .arg(table.rowCount())
                       .arg(table.encodingName(), table.delimiterName())
                << '\n';
            // A guessed column below 0 was not found and gets no option.
            const std::pair<const char*, int> fields[] = {{"--date", guess.date},
                                                          {"--morning", guess.morning},
                                                          {"--day", guess.day},
                                                          {"--evening", guess.evening},
                                                          {"--type", guess.type}};
            QStringList words;
            for (const auto& [option, column] : fields) {
                if (column >= 0)
                    words << QLatin1String(option) + QLatin1Char(' ') + columnWord(header, column);
            }
            // Each guessed note column becomes its own --note, as the option is repeated when
            // importing.
            for (const int column : guess.notes)
                words << QStringLiteral("--note ") + columnWord(header, column);
            out << words.join(QLatin1Char(' ')) << '\n';
            err << toolText(QT_TRANSLATE_NOOP(
                       "cumulet-tool",
                       "Nothing was imported: give the columns to import, such as the ones above."))
                << '\n';
            // Status 2 although nothing is wrong, so that a script can tell that nothing was
            // imported.
            return 2;
        }

        // Binds an option to a reference into options.mapping, so that one loop can fill all five
        // single-column fields.
        struct Column {
            const QCommandLineOption& option;
            int& field;
        };
        // A field whose option is not given keeps the value options started with.
        const Column columns[] = {{date, options.mapping.date},
                                  {morning, options.mapping.morning},
                                  {day, options.mapping.day},
                                  {evening, options.mapping.evening},
                                  {type, options.mapping.type}};
        for (const Column& column : columns) {
            if (!parser.isSet(column.option))
                continue;
            // The value is resolved against the header; by the help text it is a header name or a
            // number from 1.
            const std::optional<int> found =
                TableMapping::column(header, parser.value(column.option));
            if (!found)
                return usageError(
                    toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The table has no column '%1'."))
                        .arg(parser.value(column.option)),
                    usage, err);
            // Writes through the reference straight into options.mapping.
            column.field = *found;
        }
        // Note columns are appended in the order of the --note options, which is the order their
        // values take in the note.
        for (const QString& name : parser.values(note)) {
            const std::optional<int> found = TableMapping::column(header, name);
            if (!found)
                return usageError(
                    toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The table has no column '%1'."))
                        .arg(name),
                    usage, err);
            options.mapping.notes << *found;
        }
        // Checked after the others, so "--morning 2" without --date reaches this error rather than
        // the guess.
        if (options.mapping.date < 0)
            return usageError(
                toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                           "Missing '--date': the table's days are needed.")),
                usage, err);
        if (parser.isSet(dates)) {
            // Any word fromWord accepts, "system" included, fixes the order, and the analysis
            // below then does not have to find it.
            options.dates = DateOrder::fromWord(parser.value(dates));
            if (!options.dates)
                return usageError(
                    toolText(
                        QT_TRANSLATE_NOOP("cumulet-tool", "'%1' is not dmy, mdy, ymd or system."))
                        .arg(parser.value(dates)),
                    usage, err);
        }
        if (parser.isSet(decimal)) {
            const QString separator = parser.value(decimal);
            // Only a single "." or ","; front() below therefore always has a character to take.
            if (separator != QLatin1String(".") && separator != QLatin1String(","))
                return usageError(
                    toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                               "'%1' is not a decimal separator (. or ,)."))
                        .arg(separator),
                    usage, err);
            options.decimal = separator.front();
        }
        if (parser.isSet(fromUnit)) {
            // Upper-cased, so "c" and "f" are accepted; the error message repeats the text as it
            // was given.
            const QString unit = parser.value(fromUnit).toUpper();
            if (unit != QLatin1String("C") && unit != QLatin1String("F"))
                return usageError(
                    toolText(QT_TRANSLATE_NOOP("cumulet-tool", "'%1' is not a unit (C or F)."))
                        .arg(parser.value(fromUnit)),
                    usage, err);
            options.fahrenheit = unit == QLatin1String("F");
        }
        if (parser.isSet(existing)) {
            const QString choice = parser.value(existing);
            if (choice == QLatin1String("replace"))
                options.existing = TableImport::Existing::Replace;
            else if (choice == QLatin1String("keep"))
                options.existing = TableImport::Existing::Keep;
            else if (choice == QLatin1String("fill"))
                options.existing = TableImport::Existing::Fill;
            else
                return usageError(toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                                             "'%1' is not replace, keep or fill."))
                                      .arg(choice),
                                  usage, err);
        }

        // Runs with the mapping, dates, decimal and unit settled so far; the weather types are not
        // known yet and are built from its word list next.
        const TableImport::Analysis analysis = TableImport::analyse(table, options);
        // The guesses come first, so a --types pair with the same key replaces the guessed type
        // for that word.
        options.types = WeatherWords::guessAll(analysis.words);
        // Repeated --types options are joined and split again with empty parts dropped, so
        // "fair=1,,drizzle=3," gives two pairs.
        for (const QString& pair : parser.values(types)
                                       .join(QLatin1Char(','))
                                       .split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // The last "=" splits the pair: "a=b=Showers" maps the word "a=b". Without a word
            // ("=3") or without "=" ("fair"), the pair is refused.
            const qsizetype equals = pair.lastIndexOf(QLatin1Char('='));
            const std::optional<int> code =
                equals > 0 ? typeOf(pair.mid(equals + 1)) : std::nullopt;
            if (!code)
                return usageError(
                    toolText(QT_TRANSLATE_NOOP(
                                 "cumulet-tool",
                                 "'%1' is not WORD=TYPE with a weather type's name or code."))
                        .arg(pair),
                    usage, err);
            // Stored under WeatherWords::key, the same key the check for untyped words below looks
            // up.
            options.types.insert(WeatherWords::key(pair.left(equals)), *code);
        }
        // The choices the table's own texts cannot make are the user's to make.
        if (!options.dates && !analysis.dates.kind) {
            // One phrase per candidate order: its word, the example text and the date that order
            // makes of it, in ISO form.
            QStringList orders;
            for (const DateOrderDetector::Candidate& candidate : analysis.dates.candidates)
                orders << toolText(QT_TRANSLATE_NOOP("cumulet-tool", "%1 reads '%2' as %3"))
                              .arg(DateOrder::word(candidate.kind), candidate.exampleText,
                                   candidate.exampleDate.toString(Qt::ISODate));
            return usageError(
                toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                           "The dates read in more than one order (%1); "
                                           "choose one with --dates."))
                    .arg(orders.join(QStringLiteral("; "))),
                usage, err);
        }
        // Only an error when --decimal was not given and the analysis found no single separator;
        // its examples are listed.
        if (!options.decimal && !analysis.decimal.separator)
            return usageError(
                toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                           "The numbers use more than one decimal separator "
                                           "(%1); choose one with --decimal."))
                    .arg(analysis.decimal.examples.join(QStringLiteral(", "))),
                usage, err);
        // A word without a type is only a warning with its day count on err; the import still
        // runs.
        for (const auto& [word, count] : analysis.words) {
            if (!options.types.contains(WeatherWords::key(word)))
                err << toolText(QT_TRANSLATE_NOOP(
                                    "cumulet-tool",
                                    "No weather type for '%1' (%2 days); give one with --types."))
                           .arg(word)
                           .arg(count)
                    << '\n';
        }

        // The journal is opened only after every check has passed, so a usage error never touches
        // it.
        JournalStore store(location);
        const TableImport::Report report = TableImport::run(
            store, table, options, Backups::aroundImport(location.folder(), userFile(fileName)),
            &analysis);
        // A stopped import ends with status 1, and no summary or problem list is written here.
        if (report.stopped)
            return 1;
        // The summary goes to out and each problem to err, so out stays a single line.
        out << report.summary() << '\n';
        for (const QString& problem : report.problems)
            err << problem << '\n';
        // 3 tells a script that the import ran but some rows were skipped.
        return report.skipped > 0 ? 3 : 0;
    } catch (const TooLargeError& error) {
        // Written as it is, without importFailure's "Nothing was imported." ending.
        err << error.message() << '\n';
        return 1;
    } catch (const CumuletError& error) {
        // Any other failure of the import gets its message completed by importFailure, with status
        // 1.
        return importFailure(error.message(), err);
    }
}

} // namespace cumulet::tool
