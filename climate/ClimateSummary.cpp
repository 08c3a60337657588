/*
 * Builds the climate summary: one row per year, or twelve month rows plus a total for one year. It
 * also renders any row as display cells, CSV or TSV. Days come from a ClimateJournal or a
 * DayReader through a forEachDay callable, in one pass. Each day goes to the Accumulator of its
 * period and to NormalSums, whose per-month and overall means of the day temperature give each
 * row's departure. Accumulators compare each day with the previous one, so days must arrive in
 * date order. columns() fixes the column order that cells(), cellDate and the exported headers all
 * share.
 */
#include "climate/ClimateSummary.h"

#include "core/DayReader.h"
#include "core/RegionalSettings.h"
#include "core/WeatherTypes.h"
#include "csv/Csv.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <vector>

namespace cumulet {

namespace {

// Gathers the days of one period, in date order.
class Accumulator {
public:
    // The freezing and summer thresholds are fixed by the unit here. halfYearFrost turns on the
    // spring and autumn frost dates; year rows and the year total set it, month rows do not.
    Accumulator(bool fahrenheit, bool halfYearFrost)
        : m_freezing(ClimateSummary::freezing(fahrenheit))
        , m_summer(ClimateSummary::summerThreshold(fahrenheit))
        , m_halfYearFrost(halfYearFrost) {}

    // Every day counts toward days, with or without temperatures or a type.
    void add(const ClimateDay& day) {
        ++m_row.days;
        const std::optional<double> values[3] = {day.morning, day.day, day.evening};
        std::optional<double> low;
        std::optional<double> high;
        // Each reading adds to its own slot's sum and count for the three means, while low and
        // high span only the readings present that day.
        for (int i = 0; i < 3; ++i) {
            if (!values[i])
                continue;
            const double v = *values[i];
            m_sums[i] += v;
            ++m_counts[i];
            low = low ? std::min(*low, v) : v;
            high = high ? std::max(*high, v) : v;
        }
        // A day with no readings leaves the extremes and the frost, ice and summer counts
        // untouched.
        if (low) {
            // Strict comparisons: on ties the first day stays.
            if (!m_row.lowest.value || *low < *m_row.lowest.value)
                m_row.lowest = {low, day.date};
            if (!m_row.highest.value || *high > *m_row.highest.value)
                m_row.highest = {high, day.date};
            ++m_daysWithTemperature;
            // Frost compares the day's lowest reading and ice the highest reading. With readings
            // -2, 1 and 3 in Celsius the day is a frost day but not an ice day.
            const bool frost = *low < m_freezing;
            m_frost += frost ? 1 : 0;
            m_ice += *high < m_freezing ? 1 : 0;
            m_summerDays += *high >= m_summer ? 1 : 0;
            // From January to June each frost day overwrites lastFrost, so the latest stays; from
            // July to December only the first sets firstFrost.
            if (frost && m_halfYearFrost) {
                if (day.date.month() <= 6)
                    m_row.lastFrost = day.date;
                else if (!m_row.firstFrost.isValid())
                    m_row.firstFrost = day.date;
            }
        }
        if (day.type >= 1 && day.type <= 12) {
            ++m_row.typeCounts[static_cast<std::size_t>(day.type)];
            // A run goes on only for the same type on the very next calendar day. For example,
            // type 3 on 1, 2 and 4 January restarts at 4 January with length 1. A day without a
            // type clears the run, and m_previous still advances past it.
            if (m_run.type == day.type && m_previous.isValid() &&
                m_previous.addDays(1) == day.date) {
                ++m_run.days;
            } else {
                m_run = {day.type, 1, day.date};
            }
            // The comparison is strict, so of two runs of equal length the earlier one stays as
            // the longest.
            if (m_run.days > m_row.longestRun.days)
                m_row.longestRun = m_run;
        } else {
            m_run = {};
        }
        m_previous = day.date;
    }

    // The frost, ice and summer counts stay unset when no day had a temperature, which renders as
    // empty cells rather than zeros. The departure needs both a mean day temperature and a normal.
    SummaryRow finish(SummaryRow::Kind kind, int year, int month, std::optional<double> normal) {
        m_row.kind = kind;
        m_row.year = year;
        m_row.month = month;
        auto mean = [this](int i) -> std::optional<double> {
            if (m_counts[i] == 0)
                return std::nullopt;
            return m_sums[i] / m_counts[i];
        };
        m_row.meanMorning = mean(0);
        m_row.meanDay = mean(1);
        m_row.meanEvening = mean(2);
        if (m_daysWithTemperature > 0) {
            m_row.frostDays = m_frost;
            m_row.iceDays = m_ice;
            m_row.summerDays = m_summerDays;
        }
        if (m_row.meanDay && normal)
            m_row.departure = *m_row.meanDay - *normal;
        return m_row;
    }

private:
    double m_freezing;
    double m_summer;
    bool m_halfYearFrost;
    SummaryRow m_row;
    double m_sums[3] = {0, 0, 0};
    int m_counts[3] = {0, 0, 0};
    int m_daysWithTemperature = 0;
    int m_frost = 0;
    int m_ice = 0;
    int m_summerDays = 0;
    ClimateRun m_run;
    QDate m_previous;
};

// The normals' sums, gathered in the same pass as the rows.
class NormalSums {
public:
    // Only the day temperature feeds the normals. Slot 0 gathers all days and slots 1..12 each
    // calendar month.
    void add(const ClimateDay& day) {
        if (!day.day)
            return;
        const auto m = static_cast<std::size_t>(day.date.month());
        m_sums[m] += *day.day;
        ++m_counts[m];
        m_sums[0] += *day.day;
        ++m_counts[0];
    }
    // By month 1..12, and of all days at 0.
    std::optional<double> normal(std::size_t month) const {
        if (m_counts[month] == 0)
            return std::nullopt;
        return m_sums[month] / m_counts[month];
    }

private:
    // Thirteen slots so that a month number indexes its own slot, with 0 for all days.
    std::array<double, 13> m_sums{};
    std::array<int, 13> m_counts{};
};

// One row per year from the first year to the last that has a day, in one pass over the
// days in date order, which forEachDay hands to its callback.
template <typename ForEachDay>
QList<SummaryRow> allYearsOf(bool fahrenheit, ForEachDay&& forEachDay) {
    // The first day seen fixes the first year, which relies on date order. Skipped years still get
    // accumulators: days in 2001 and then 2004 add empty 2002 and 2003 rows with 0 days.
    NormalSums normals;
    std::vector<Accumulator> years;
    int first = 0;
    forEachDay([&](const ClimateDay& day) {
        normals.add(day);
        const int y = day.date.year();
        if (years.empty())
            first = y;
        while (first + static_cast<int>(years.size()) <= y)
            years.emplace_back(fahrenheit, true);
        years[static_cast<std::size_t>(y - first)].add(day);
    });
    QList<SummaryRow> rows;
    rows.reserve(static_cast<qsizetype>(years.size()));
    // Every year row takes the all-days normal as its reference.
    for (std::size_t i = 0; i < years.size(); ++i)
        rows.append(years[i].finish(SummaryRow::Kind::Year, first + static_cast<int>(i), 0,
                                    normals.normal(0)));
    return rows;
}

// The twelve months of a year and its total, with the normals of the whole journal, in one
// pass over the days in date order.
template <typename ForEachDay>
QList<SummaryRow> yearOf(bool fahrenheit, int year, ForEachDay&& forEachDay) {
    // The normals come from every day of the journal, so the pass visits all days, not just those
    // of the chosen year.
    NormalSums normals;
    Accumulator total(fahrenheit, true);
    // A run that crosses a month's end counts in each month for its days there, and whole in
    // the total.
    std::vector<Accumulator> months(12, Accumulator(fahrenheit, false));
    forEachDay([&](const ClimateDay& day) {
        normals.add(day);
        if (day.date.year() != year)
            return;
        months[static_cast<std::size_t>(day.date.month() - 1)].add(day);
        total.add(day);
    });
    QList<SummaryRow> rows;
    // Each month row is compared with that calendar month's normal, and the total with the
    // all-days normal.
    for (int m = 1; m <= 12; ++m)
        rows.append(months[static_cast<std::size_t>(m - 1)].finish(
            SummaryRow::Kind::Month, year, m, normals.normal(static_cast<std::size_t>(m))));
    rows.append(total.finish(SummaryRow::Kind::Total, year, 0, normals.normal(0)));
    return rows;
}

// The days a reader hands over, as the summary counts them.
auto readerDays(DayReader& days) {
    // Each Day passes through climateDay, so a reader gives the same cleaned values as a table.
    // The reader is consumed by the pass.
    return [&days](auto&& visit) {
        while (days.next())
            visit(ClimateJournal::climateDay(days.day()));
    };
}

auto journalDays(const ClimateJournal& journal) {
    return [&journal](auto&& visit) {
        for (const ClimateDay& day : journal.days)
            visit(day);
    };
}

// Small negatives such as -0.04 format as "-0.0", which is shown as "0.0"; the point is then
// replaced by the regional decimal separator.
QString oneDecimal(double value, const RegionalSettings& settings) {
    QString text = QString::number(value, 'f', 1);
    if (text == QStringLiteral("-0.0"))
        text = QStringLiteral("0.0");
    text.replace(u'.', settings.decimalSeparator());
    return text;
}

} // namespace

// The locale-free period text used in CSV: "2024" for a year, "2024-03" for a month, "total" for
// the total.
QString SummaryRow::period() const {
    switch (kind) {
    case Kind::Year:
        return QString::number(year);
    case Kind::Month:
        return QStringLiteral("%1-%2").arg(year).arg(month, 2, 10, QLatin1Char('0'));
    case Kind::Total:
        break;
    }
    return QStringLiteral("total");
}

QList<SummaryRow> ClimateSummary::allYears(const ClimateJournal& journal) {
    return allYearsOf(journal.fahrenheit, journalDays(journal));
}

QList<SummaryRow> ClimateSummary::allYears(DayReader& days, bool fahrenheit) {
    return allYearsOf(fahrenheit, readerDays(days));
}

QList<SummaryRow> ClimateSummary::year(const ClimateJournal& journal, int year) {
    return yearOf(journal.fahrenheit, year, journalDays(journal));
}

QList<SummaryRow> ClimateSummary::year(DayReader& days, bool fahrenheit, int year) {
    return yearOf(fahrenheit, year, readerDays(days));
}

// The list is cached and rebuilt only when the translated "Period" caption differs from the one it
// was built with, so a language change rebuilds every caption.
const QList<ClimateSummary::Column>& ClimateSummary::columns() {
    // The captions are read again when the language changed since they were made.
    static QList<Column> list;
    static QString madeFor;
    const QString language = QCoreApplication::translate("ClimateSummary", "Period");
    if (!list.isEmpty() && language == madeFor)
        return list;
    madeFor = language;
    list = [] {
        QList<Column> made = {
            {QStringLiteral("period"), QCoreApplication::translate("ClimateSummary", "Period"),
             QCoreApplication::translate(
                 "ClimateSummary", "The year, or the month of the chosen year; the last row is the "
                                   "year's total"),
             false},
            {QStringLiteral("days"), QCoreApplication::translate("ClimateSummary", "Days"),
             QCoreApplication::translate("ClimateSummary", "Days recorded in the journal"), false},
            {QStringLiteral("mean_morning"),
             QCoreApplication::translate("ClimateSummary", "Mean morning"),
             QCoreApplication::translate(
                 "ClimateSummary", "Mean of the morning temperatures (days without one left out)"),
             false},
            {QStringLiteral("mean_day"), QCoreApplication::translate("ClimateSummary", "Mean day"),
             QCoreApplication::translate(
                 "ClimateSummary", "Mean of the day temperatures (days without one left out)"),
             false},
            {QStringLiteral("mean_evening"),
             QCoreApplication::translate("ClimateSummary", "Mean evening"),
             QCoreApplication::translate(
                 "ClimateSummary", "Mean of the evening temperatures (days without one left out)"),
             false},
            {QStringLiteral("highest"), QCoreApplication::translate("ClimateSummary", "Highest"),
             QCoreApplication::translate("ClimateSummary",
                                         "Highest of all morning, day and evening temperatures"),
             false},
            {QStringLiteral("highest_date"),
             QCoreApplication::translate("ClimateSummary", "Highest on"),
             QCoreApplication::translate(
                 "ClimateSummary", "First day the highest temperature was reached (double-click to "
                                   "show the day)"),
             true},
            {QStringLiteral("lowest"), QCoreApplication::translate("ClimateSummary", "Lowest"),
             QCoreApplication::translate("ClimateSummary",
                                         "Lowest of all morning, day and evening temperatures"),
             false},
            {QStringLiteral("lowest_date"),
             QCoreApplication::translate("ClimateSummary", "Lowest on"),
             QCoreApplication::translate(
                 "ClimateSummary", "First day the lowest temperature was reached (double-click to "
                                   "show the day)"),
             true},
            {QStringLiteral("frost_days"),
             QCoreApplication::translate("ClimateSummary", "Frost days"),
             QCoreApplication::translate(
                 "ClimateSummary", "Days whose lowest temperature was below freezing (0 °C or "
                                   "32 °F, by the journal's unit)"),
             false},
            {QStringLiteral("ice_days"), QCoreApplication::translate("ClimateSummary", "Ice days"),
             QCoreApplication::translate(
                 "ClimateSummary", "Days whose highest temperature stayed below freezing (0 °C "
                                   "or 32 °F)"),
             false},
            {QStringLiteral("summer_days"),
             QCoreApplication::translate("ClimateSummary", "Summer days"),
             QCoreApplication::translate("ClimateSummary",
                                         "Days whose highest temperature reached 25 °C (77 °F) or "
                                         "more"),
             false},
            {QStringLiteral("last_frost"),
             QCoreApplication::translate("ClimateSummary", "Last spring frost"),
             QCoreApplication::translate(
                 "ClimateSummary",
                 "Last frost day from January to June (years only; double-click to "
                 "show the day)"),
             true},
            {QStringLiteral("first_frost"),
             QCoreApplication::translate("ClimateSummary", "First autumn frost"),
             QCoreApplication::translate(
                 "ClimateSummary",
                 "First frost day from July to December (years only; double-click "
                 "to show the day)"),
             true},
            {QStringLiteral("departure"),
             QCoreApplication::translate("ClimateSummary", "Departure"),
             QCoreApplication::translate(
                 "ClimateSummary",
                 "Mean day temperature minus its normal: the mean day temperature "
                 "of that calendar month (of all days for a year) over the whole "
                 "journal"),
             false},
        };
        // One count column per weather type from First to Last, keyed by the type's name and
        // captioned with its display name.
        for (int code = WeatherTypes::First; code <= WeatherTypes::Last; ++code) {
            const QString name = WeatherTypes::name(code);
            const QString shown = WeatherTypes::displayName(code);
            made.append({name, shown,
                         QCoreApplication::translate("ClimateSummary", "Days of the type \"%1\"")
                             .arg(shown),
                         false});
        }
        made.append(
            {QStringLiteral("longest_run_type"),
             QCoreApplication::translate("ClimateSummary", "Longest run"),
             QCoreApplication::translate(
                 "ClimateSummary", "Weather type of the longest run of consecutive days of one "
                                   "type (the first on ties)"),
             false});
        made.append(
            {QStringLiteral("longest_run_days"),
             QCoreApplication::translate("ClimateSummary", "Run days"),
             QCoreApplication::translate("ClimateSummary", "Length of the longest run in days"),
             false});
        made.append(
            {QStringLiteral("longest_run_start"),
             QCoreApplication::translate("ClimateSummary", "Run from"),
             QCoreApplication::translate(
                 "ClimateSummary", "First day of the longest run (double-click to show the day)"),
             true});
        return made;
    }();
    return list;
}

namespace {

// Indexes of the columns that follow the type counts.
constexpr int typeColumnFirst = 15;
// The fixed columns run from period at 0 to departure at 14. The type counts take 15 to 26, and
// the run's type, length and start take 27, 28 and 29.
constexpr int runTypeColumn = typeColumnFirst + 12;

// Cells in exactly the order of columns(). number formats the extremes, mean formats the three
// means and the departure, and date formats every date cell.
template <typename Number, typename Date, typename Mean>
QStringList cells(const SummaryRow& row, QString period, Number&& number, Date&& date,
                  Mean&& mean) {
    auto opt = [&](const std::optional<double>& v, auto&& format) {
        return v ? format(*v) : QString();
    };
    auto count = [](const std::optional<int>& v) { return v ? QString::number(*v) : QString(); };
    QStringList made;
    made.reserve(runTypeColumn + 3);
    made << period << QString::number(row.days) << opt(row.meanMorning, mean)
         << opt(row.meanDay, mean) << opt(row.meanEvening, mean) << opt(row.highest.value, number)
         << date(row.highest.date) << opt(row.lowest.value, number) << date(row.lowest.date)
         << count(row.frostDays) << count(row.iceDays) << count(row.summerDays)
         << date(row.lastFrost) << date(row.firstFrost) << opt(row.departure, mean);
    for (int code = WeatherTypes::First; code <= WeatherTypes::Last; ++code)
        made << QString::number(row.typeCounts[static_cast<std::size_t>(code)]);
    // Without a run, three empty cells still keep every row the same width as the header.
    if (row.longestRun.type > 0)
        made << WeatherTypes::name(row.longestRun.type) << QString::number(row.longestRun.days)
             << date(row.longestRun.start);
    else
        made << QString() << QString() << QString();
    return made;
}

} // namespace

QStringList ClimateSummary::displayCells(const SummaryRow& row, const RegionalSettings& settings) {
    QString period;
    if (row.kind == SummaryRow::Kind::Month)
        period = QLocale::system().standaloneMonthName(row.month, QLocale::LongFormat);
    else if (row.kind == SummaryRow::Kind::Total)
        period = QCoreApplication::translate("ClimateSummary", "Total");
    else
        period = QString::number(row.year);
    QStringList made = cells(
        row, period, [&](double v) { return settings.floatText(v); },
        [&](QDate d) { return d.isValid() ? settings.DateText(d) : QString(); },
        [&](double v) { return oneDecimal(v, settings); });
    // A departure shows its sign, as a difference does.
    if (row.departure && *row.departure >= 0.05)
        made[14].prepend(u'+');
    // The display swaps the run type's key name for its display name.
    if (row.longestRun.type > 0)
        made[runTypeColumn] = WeatherTypes::displayName(row.longestRun.type);
    return made;
}

// Numbers and means both go through csv::number, dates are ISO and the period comes from period().
// The type keeps its key name and the departure gets no added sign.
QStringList ClimateSummary::csvCells(const SummaryRow& row) {
    auto number = [](double v) { return csv::number(v); };
    return cells(
        row, row.period(), number,
        [](QDate d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }, number);
}

// The column numbers are those of the date columns in columns(): 6 highest, 8 lowest, 12 last
// frost, 13 first frost and 29 run start. Every other column gives an invalid date.
QDate ClimateSummary::cellDate(const SummaryRow& row, int column) {
    switch (column) {
    case 6:
        return row.highest.date;
    case 8:
        return row.lowest.date;
    case 12:
        return row.lastFrost;
    case 13:
        return row.firstFrost;
    case runTypeColumn + 2:
        return row.longestRun.type > 0 ? row.longestRun.start : QDate();
    default:
        return {};
    }
}

// The header uses the column keys and each row is a csv::record of csvCells, so header and cells
// line up by index.
QString ClimateSummary::toCsv(const QList<SummaryRow>& rows) {
    QStringList header;
    for (const Column& column : columns())
        header << column.key;
    QString text = csv::record(header);
    for (const SummaryRow& row : rows)
        text += csv::record(csvCells(row));
    return text;
}

// The header uses translated captions and each row its display cells, joined by tabs with a
// newline per line; this function itself does no quoting of tabs inside cells.
QString ClimateSummary::toTsv(const QList<SummaryRow>& rows, const RegionalSettings& settings) {
    QStringList header;
    for (const Column& column : columns())
        header << column.caption;
    QString text = header.join(u'\t') + u'\n';
    for (const SummaryRow& row : rows)
        text += displayCells(row, settings).join(u'\t') + u'\n';
    return text;
}

} // namespace cumulet
