/*
 * Runs find and on-this-day, two front ends over one search. Each parses its own options into a
 * SearchCriteria and passes it to runSearch, which reads the journal table through a DayReader and
 * JournalSearch. find prints hits in reading order as they come, while on-this-day has runSearch
 * hold them and sort them newest first. Hit lines go to out and the day count to err. Option
 * problems are reported through usageError with the command's usage text, and a CumuletError while
 * reading gives status 1.
 */
#include "tools/Commands.h"
#include "tools/ToolArguments.h"

#include "core/Clock.h"
#include "core/Connection.h"
#include "core/DayReader.h"
#include "core/Errors.h"
#include "core/RegionalSettings.h"
#include "core/Schema.h"
#include "core/Table.h"
#include "core/WeatherTypes.h"
#include "search/JournalSearch.h"

#include <QCommandLineParser>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTextStream>
#include <optional>

namespace cumulet::tool {

namespace {

const QString findUsage =
    QStringLiteral("cumulet-tool find [WORDS...] [--type NAME|CODE]... [--below T | --above T] "
                   "[--from YYYY-MM-DD] [--to YYYY-MM-DD]");
// Translated when asked: the language is installed after the statics are made.
const char* const findDescription = QT_TRANSLATE_NOOP(
    "cumulet-tool",
    "Lists the days whose note holds every word (case and accents ignored; an argument with "
    "blanks, or words in double quotes, is a phrase), of the given types, with a temperature "
    "below or above T, within the dates.");

const QString onThisDayUsage = QStringLiteral("cumulet-tool on-this-day [--date YYYY-MM-DD]");
const char* const onThisDayDescription = QT_TRANSLATE_NOOP(
    "cumulet-tool", "Lists the same calendar day (today without --date) in every year of the "
                    "journal, newest first; 29 February in the leap years only.");

// The system's number format first, then a full stop, which every shell script writes.
std::optional<double> temperature(const QString& text) {
    // For example, "-2.5" from a script is still read by the second format, which uses a full
    // stop, when the system format does not read it.
    if (const std::optional<double> value = RegionalSettings::current().parseFloat(text))
        return value;
    return RegionalSettings::fromFormats(QStringLiteral("yyyy-MM-dd"), QLatin1Char('.'))
        .parseFloat(text);
}

// A number from WeatherTypes::First to WeatherTypes::Last is taken as the code. Otherwise the
// trimmed text is matched against each type's name, ignoring case, and no match gives no value.
std::optional<int> typeCode(const QString& text) {
    if (const std::optional<qint64> code =
            RegionalSettings::parseInteger(text, WeatherTypes::First, WeatherTypes::Last))
        return static_cast<int>(*code);
    // A number outside the range also reaches this loop, where it matches only if a name reads the
    // same.
    for (int code = WeatherTypes::First; code <= WeatherTypes::Last; ++code) {
        if (WeatherTypes::name(code).compare(text.trimmed(), Qt::CaseInsensitive) == 0)
            return code;
    }
    return std::nullopt;
}

// Writes the hits and the count. The journal at location is read as the windows read it,
// record by record in date order; only the hits of a search newest first are held.
int runSearch(const JournalLocation& location, const SearchCriteria& criteria, bool newestFirst,
              QTextStream& out, QTextStream& err) {
    try {
        Connection connection(location.journalFile());
        Table journal(connection, Schema::journalTable(), Schema::journalFields(false));
        // readerOptions lets the criteria decide how the days are read.
        DayReader days(journal, JournalSearch::readerOptions(criteria));
        std::size_t count = 0;
        std::vector<SearchHit> hits;
        // Called once per hit; count grows for every hit, whichever order is asked for.
        JournalSearch::search(days, criteria, [&](const SearchHit& hit) {
            ++count;
            // The days are read in date order, so find writes its lines at once without holding
            // them.
            if (newestFirst)
                hits.push_back(hit);
            else
                out << JournalSearch::toolLine(hit) << '\n';
        });
        if (newestFirst) {
            // Sorted by date, with true asking for newest first.
            JournalSearch::sort(hits, HitOrder::Date, true);
            for (const SearchHit& hit : hits)
                out << JournalSearch::toolLine(hit) << '\n';
        }
        // The count is for the person; the lines above are the data.
        err << count << " days\n";
    } catch (const CumuletError& error) {
        err << error.message() << '\n';
        return 1;
    }
    return 0;
}

// Parses; on a problem writes it and gives the exit status, on --help the usage and 0.
} // namespace

int runFind(const JournalLocation& location, const QStringList& args, QTextStream& out,
            QTextStream& err) {
    QCommandLineParser parser;
    const QCommandLineOption type(QStringLiteral("type"), QString(), QStringLiteral("NAME|CODE"));
    const QCommandLineOption below(QStringLiteral("below"), QString(), QStringLiteral("T"));
    const QCommandLineOption above(QStringLiteral("above"), QString(), QStringLiteral("T"));
    const QCommandLineOption from(QStringLiteral("from"), QString(), QStringLiteral("D"));
    const QCommandLineOption to(QStringLiteral("to"), QString(), QStringLiteral("D"));
    parser.addOptions({type, below, above, from, to});
    // The third argument is the syntax text the help shows for the words.
    parser.addPositionalArgument(QStringLiteral("words"), QString(), QStringLiteral("[WORDS...]"));
    parser.setApplicationDescription(toolText(findDescription));
    // No positional check follows, because any number of words is allowed.
    if (const std::optional<int> done = parseArguments(parser, findUsage, args, out, err))
        return *done;

    SearchCriteria criteria;
    QStringList words;
    // For example, the single argument "hard frost" becomes "\"hard frost\"", while the two
    // arguments hard and frost stay two words. An argument already holding a double quote is left
    // as it is.
    for (const QString& word : parser.positionalArguments()) {
        // The shell has taken the quotes off a phrase; its blanks show what it was.
        if (!word.contains(QLatin1Char('"')) && word.trimmed().contains(QLatin1Char(' ')))
            words << QLatin1Char('"') + word + QLatin1Char('"');
        else
            words << word;
    }
    // The words, joined by spaces, form the one text the search matches.
    criteria.text = words.join(QLatin1Char(' '));

    if (parser.isSet(type)) {
        // Emptied first, so only the named types count. Each --type then sets its code, so "--type
        // 3 --type 5" sets two.
        criteria.types.reset();
        for (const QString& name : parser.values(type)) {
            const std::optional<int> code = typeCode(name);
            if (!code)
                return usageError(
                    toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                               "'%1' is not a weather type (a name or a code "
                                               "from 1 to 12)."))
                        .arg(name),
                    findUsage, err);
            criteria.types.set(static_cast<std::size_t>(*code));
        }
    }
    // criteria holds a single temperature condition, so both together are refused.
    if (parser.isSet(below) && parser.isSet(above))
        return usageError(
            toolText(QT_TRANSLATE_NOOP("cumulet-tool", "Give --below or --above, not both.")),
            findUsage, err);
    // At most one of the two is set by now, so condition and value are written at most once.
    for (const auto& [option, condition] : {std::pair{&below, TemperatureCondition::Below},
                                            std::pair{&above, TemperatureCondition::Above}}) {
        if (!parser.isSet(*option))
            continue;
        const QString text = parser.value(*option);
        const std::optional<double> value = temperature(text);
        if (!value)
            return usageError(
                toolText(
                    QT_TRANSLATE_NOOP("cumulet-tool", "'%1' is not a valid floating point value."))
                    .arg(text),
                findUsage, err);
        criteria.condition = condition;
        criteria.value = *value;
    }
    // Each pair points at the criteria field that the option fills.
    for (const auto& [option, date] :
         {std::pair{&from, &criteria.from}, std::pair{&to, &criteria.to}}) {
        if (!parser.isSet(*option))
            continue;
        const std::optional<QDate> day = isoDate(parser.value(*option));
        if (!day)
            return usageError(toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                                         "Dates are written YYYY-MM-DD, not '%1'."))
                                  .arg(parser.value(*option)),
                              findUsage, err);
        *date = *day;
    }
    // Checked only when both ends are given, because an open end has no order to break.
    if (criteria.from.isValid() && criteria.to.isValid() && criteria.from > criteria.to)
        return usageError(toolText(QT_TRANSLATE_NOOP("cumulet-tool", "--from is after --to.")),
                          findUsage, err);
    if (criteria.isEmpty())
        return usageError(
            toolText(QT_TRANSLATE_NOOP("cumulet-tool", "Type a word or choose a filter.")),
            findUsage, err);
    // false: find keeps the reading order.
    return runSearch(location, criteria, false, out, err);
}

int runOnThisDay(const JournalLocation& location, const QStringList& args, QTextStream& out,
                 QTextStream& err) {
    QCommandLineParser parser;
    const QCommandLineOption date(QStringLiteral("date"), QString(), QStringLiteral("YYYY-MM-DD"));
    parser.addOption(date);
    parser.setApplicationDescription(toolText(onThisDayDescription));
    if (const std::optional<int> done = parseArguments(parser, onThisDayUsage, args, out, err))
        return *done;
    if (const std::optional<int> bad = checkPositionals(parser, 0, onThisDayUsage, err))
        return *bad;
    SearchCriteria criteria;
    // Today is the default, replaced when --date is given.
    criteria.onThisDay = Clock::today();
    if (parser.isSet(date)) {
        const std::optional<QDate> day = isoDate(parser.value(date));
        if (!day)
            return usageError(toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                                         "Dates are written YYYY-MM-DD, not '%1'."))
                                  .arg(parser.value(date)),
                              onThisDayUsage, err);
        criteria.onThisDay = *day;
    }
    // true: on-this-day lists newest first.
    return runSearch(location, criteria, true, out, err);
}

} // namespace cumulet::tool
