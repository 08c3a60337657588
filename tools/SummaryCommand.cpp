/*
 * Runs the summary command. It parses an optional four-digit --year and a --csv flag, opens the
 * journal through JournalStore, and reads it day by day with one DayReader. ClimateSummary turns
 * those days into rows, one per year or one per month of the chosen year, in the unit stored in
 * the journal's settings. The rows go to out as CSV, or as tab-separated text formatted with the
 * current regional settings. The status is 2 for an argument problem, 1 when a CumuletError is
 * raised, and 0 otherwise.
 */
#include "tools/Commands.h"
#include "tools/ToolArguments.h"

#include "climate/ClimateJournal.h"
#include "climate/ClimateSummary.h"
#include "core/DayReader.h"
#include "core/Errors.h"
#include "core/JournalStore.h"
#include "core/RegionalSettings.h"
#include "core/Translations.h"
#include "core/UnitSetting.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace cumulet::tool {

namespace {

// Repeated after every argument problem of this command.
const QString summaryUsage = QStringLiteral("cumulet-tool summary [--year YYYY] [--csv]");

} // namespace

int runSummary(const JournalLocation& location, const QStringList& args, QTextStream& out,
               QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(toolText(QT_TRANSLATE_NOOP(
        "cumulet-tool",
        "The climatological summary of the journal: one row per year, or with --year one row per "
        "month of that year and a total row. Without --csv the table as the Summary window shows "
        "it, tab-separated; with --csv RFC 4180 CSV with ISO dates and full precision.")));
    const QCommandLineOption yearOption(
        QStringLiteral("year"),
        toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The year whose months are summarised.")),
        QStringLiteral("YYYY"));
    const QCommandLineOption csvOption(QStringLiteral("csv"),
                                       toolText(QT_TRANSLATE_NOOP("cumulet-tool", "Write CSV.")));
    parser.addOptions({yearOption, csvOption});
    if (const std::optional<int> done = parseArguments(parser, summaryUsage, args, out, err))
        return *done;
    if (const std::optional<int> bad = checkPositionals(parser, 0, summaryUsage, err))
        return *bad;
    // 0 stands for "no --year": the accepted range starts at 1, so no given year can be 0.
    int year = 0;
    if (parser.isSet(yearOption)) {
        const QString text = parser.value(yearOption);
        const std::optional<qint64> value = RegionalSettings::parseInteger(text, 1, 9999);
        // Both checks must pass: "999" is in range but has three characters, so it is refused like
        // "abcd".
        if (!value || text.size() != 4)
            return usageError(
                toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The year is written YYYY, not '%1'."))
                    .arg(text),
                summaryUsage, err);
        year = static_cast<int>(*value);
    }
    try {
        // The journal is read once, day by day, straight from the database; only the small
        // settings table is opened.
        JournalStore store(location);
        // Given null dates, unlike the stats command, which passes its From and To.
        DayReader days(store.journal(), {{}, {}, true, false});
        // The settings table must be open before the unit is read from it on the next line.
        store.settings().Open();
        // The temperature unit is taken from the journal's own settings, not from an option.
        const bool fahrenheit = UnitSetting::fahrenheit(store.settings());
        // The table is read by other programs: its titles and words are English in every
        // language. A journal that cannot be opened is told in the user's language first.
        translations::install(QLocale::c());
        // Chooses between the yearly table and the months of one year by the sentinel 0 set above.
        const QList<SummaryRow> rows = year == 0 ? ClimateSummary::allYears(days, fahrenheit)
                                                 : ClimateSummary::year(days, fahrenheit, year);
        // --csv is a flag without a value; the tab-separated form also uses the current regional
        // settings.
        if (parser.isSet(csvOption))
            out << ClimateSummary::toCsv(rows);
        else
            out << ClimateSummary::toTsv(rows, RegionalSettings::current());
    } catch (const CumuletError& error) {
        // The message alone on err; nothing has been written to out, because the rows are written
        // only after they are all built.
        err << error.message() << '\n';
        return 1;
    }
    return 0;
}

} // namespace cumulet::tool
