/*
 * Runs the stats command. It turns the --from, --to, --mode, --period and optional --types
 * arguments into a StatisticsRequest, opens the journal table, and reads the days of that range
 * through a DayReader into BuildStatistics. Each chart point is written to out as one
 * tab-separated line of label, value and colour name, and the status text goes to err. An argument
 * problem ends with status 2 through usageError, a CumuletError ends with 1, and a finished
 * listing ends with 0. The locale switches to C only after the journal has opened, so an opening
 * error is in the user's language while the lines are English.
 */
#include "tools/Commands.h"

#include "core/Connection.h"
#include "core/DayReader.h"
#include "core/Errors.h"
#include "core/RegionalSettings.h"
#include "core/Schema.h"
#include "core/Table.h"
#include "core/Translations.h"
#include "core/WeatherTypes.h"
#include "statistics/Statistics.h"
#include "tools/ToolArguments.h"

#include <QCommandLineParser>
#include <QDate>
#include <QHash>
#include <QTextStream>
#include <optional>

namespace cumulet::tool {

namespace {

// The whole form of the command, repeated after every argument problem on the same line of err.
const QString statsUsage =
    QStringLiteral("cumulet-tool stats --from YYYY-MM-DD --to YYYY-MM-DD --mode temp|type "
                   "--period day|week|month [--types 1,2,...]");

// Same as usageError with the problem first, so it always gives 2.
int usage(QTextStream& err, const QString& problem) {
    return usageError(problem, statsUsage, err);
}

} // namespace

int runStats(const JournalLocation& location, const QStringList& args, QTextStream& out,
             QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(toolText(QT_TRANSLATE_NOOP(
        "cumulet-tool",
        "Prints the statistics of the journal in the working folder over a date "
        "range: one line per chart point (label, value, colour) on standard output, "
        "the status text on standard error.")));
    // Kept as a list so that the loop below can check every option for repeats and copy its single
    // value by name.
    const QList<QCommandLineOption> known = {
        {QStringLiteral("from"), toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The first day.")),
         QStringLiteral("YYYY-MM-DD")},
        {QStringLiteral("to"), toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The last day.")),
         QStringLiteral("YYYY-MM-DD")},
        {QStringLiteral("mode"),
         toolText(QT_TRANSLATE_NOOP(
             "cumulet-tool", "temp: the day temperature; type: the days of each weather type.")),
         QStringLiteral("temp|type")},
        {QStringLiteral("period"),
         toolText(QT_TRANSLATE_NOOP("cumulet-tool", "One chart point per day, week or month.")),
         QStringLiteral("day|week|month")},
        {QStringLiteral("types"),
         toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                    "The weather types counted (1 to 12); all when not given.")),
         QStringLiteral("1,2,...")}};
    parser.addOptions(known);
    // Gives 0 after --help and 2 for a parse error; nothing means the command goes on.
    if (const std::optional<int> done = parseArguments(parser, statsUsage, args, out, err))
        return *done;
    // Stats takes no positional arguments; the first one given is named in the error.
    if (const std::optional<int> bad = checkPositionals(parser, 0, statsUsage, err))
        return *bad;
    // Maps "--name" to its one value; an option that is not given has no entry, so contains()
    // later tells missing from given.
    QHash<QString, QString> options;
    for (const QCommandLineOption& option : known) {
        const QString name = QStringLiteral("--") + option.names().first();
        const QStringList values = parser.values(option);
        // The parser keeps every occurrence, so "--mode temp --mode type" is refused here with
        // "'--mode' is given twice." rather than one value silently winning.
        if (values.size() > 1)
            return usage(
                err, toolText(QT_TRANSLATE_NOOP("cumulet-tool", "'%1' is given twice.")).arg(name));
        if (!values.isEmpty())
            options.insert(name, values.first());
    }
    // Only --types may be left out; each of these four ends the command with status 2 when absent.
    for (const QString& name : {QStringLiteral("--from"), QStringLiteral("--to"),
                                QStringLiteral("--mode"), QStringLiteral("--period")}) {
        if (!options.contains(name))
            return usage(err,
                         toolText(QT_TRANSLATE_NOOP("cumulet-tool", "'%1' is missing.")).arg(name));
    }

    StatisticsRequest request;
    // isoDate takes only exactly YYYY-MM-DD, so "2024-1-5" fails here and gives the "Dates are
    // written YYYY-MM-DD." error.
    const std::optional<QDate> from = isoDate(options.value(QStringLiteral("--from")));
    const std::optional<QDate> to = isoDate(options.value(QStringLiteral("--to")));
    if (!from || !to)
        return usage(err,
                     toolText(QT_TRANSLATE_NOOP("cumulet-tool", "Dates are written YYYY-MM-DD.")));
    // A range the wrong way round holds no day: a mistake in the command, not an empty journal.
    if (*from > *to)
        return usage(err, toolText(QT_TRANSLATE_NOOP("cumulet-tool", "--from is after --to.")));
    // Equal dates pass the check above and ask for a single day.
    request.From = *from;
    request.To = *to;

    // The comparison is exact and case-sensitive: "Temp" is refused with the mode named in the
    // message.
    const QString mode = options.value(QStringLiteral("--mode"));
    if (mode == QStringLiteral("temp"))
        request.Mode = StatisticsMode::Temp;
    else if (mode == QStringLiteral("type"))
        request.Mode = StatisticsMode::Type;
    else
        return usage(
            err, toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The mode is temp or type, not '%1'."))
                     .arg(mode));

    // Matched exactly like the mode; any other word, "days" included, ends with status 2.
    const QString period = options.value(QStringLiteral("--period"));
    if (period == QStringLiteral("day"))
        request.Period = StatisticsPeriod::Day;
    else if (period == QStringLiteral("week"))
        request.Period = StatisticsPeriod::Week;
    else if (period == QStringLiteral("month"))
        request.Period = StatisticsPeriod::Month;
    else
        return usage(err, toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                                     "The period is day, week or month, not '%1'."))
                              .arg(period));

    // Without --types every type is wanted, as in the window when it opens.
    if (options.contains(QStringLiteral("--types"))) {
        // "--types=" with an empty value leaves CheckedTypes empty, so no type is counted, which
        // differs from leaving the option out.
        const QString types = options.value(QStringLiteral("--types"));
        if (!types.isEmpty()) {
            // The split keeps empty parts, so "1,,2" hands an empty item to the same check as the
            // others.
            for (const QString& item : types.split(QLatin1Char(','))) {
                const std::optional<qint64> code =
                    RegionalSettings::parseInteger(item, WeatherTypes::First, WeatherTypes::Last);
                // The trimmed comparison refuses blanks around an item even when parseInteger
                // would take them: "1, 3" fails on " 3".
                if (!code || item.trimmed() != item)
                    return usage(
                        err, toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                                        "'%1' is not a weather type from 1 to 12."))
                                 .arg(item));
                request.CheckedTypes.insert(static_cast<int>(*code));
            }
        }
    } else {
        // Every code from First through Last inclusive, the same bounds that --types is checked
        // against.
        for (int code = WeatherTypes::First; code <= WeatherTypes::Last; ++code)
            request.CheckedTypes.insert(code);
    }

    try {
        // The days as the statistics window finds them, read straight from the database in
        // date order and written as they come.
        Connection connection(location.journalFile());
        Table journal(connection, Schema::journalTable(), Schema::journalFields(false));
        // The range comes from the checked request, so from is never after to here.
        DayReader days(journal, {request.From, request.To, true, false});
        // The lines are read by other programs: their labels are English in every language. A
        // journal that cannot be opened is told in the user's language first.
        translations::install(QLocale::c());
        const RegionalSettings& settings = RegionalSettings::current();
        const bool typeMode = request.Mode == StatisticsMode::Type;
        // One output line per point: label, tab, the value as RegionalSettings formats it, tab,
        // colour name. It captures out and settings by reference and serves both as the build's
        // callback and for the type points afterwards.
        const auto write = [&](const ChartPoint& point) {
            out << point.Label << '\t' << settings.floatText(point.Value) << '\t'
                << point.colourName() << '\n';
        };
        // The type bars need no temperature point.
        const StatisticsResult result =
            typeMode ? BuildStatistics(request, days, {}) : BuildStatistics(request, days, write);
        // Whatever the mode, the points gathered in TypePoints are written after the build; in
        // temp mode the callback has already written its points while the days were read.
        for (const ChartPoint& point : result.TypePoints)
            write(point);
        // The status text is the window's note to the person, not a chart point.
        if (!result.StatusText.isEmpty())
            err << result.StatusText << '\n';
    } catch (const CumuletError& error) {
        // Any CumuletError from opening, reading or building ends with only its message; no point
        // or status text follows it.
        err << error.message() << '\n';
        return 1;
    }
    // Status 0 even when the range held no day and no line was written.
    return 0;
}

} // namespace cumulet::tool
