#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QTime>
#include <cstdint>
#include <functional>
#include <vector>

namespace cumulet {

class DayLookup;
class DayReader;

enum class StatisticsMode { Temp, Type };
enum class StatisticsPeriod { Day, Week, Month };

// One run's choices: the range of calendar days, what to chart, and the types wanted as bars.
struct StatisticsRequest {
    QDate From;
    QDate To;
    StatisticsMode Mode = StatisticsMode::Temp;
    StatisticsPeriod Period = StatisticsPeriod::Day;
    QSet<int> CheckedTypes; // weather type codes 1..12
};

// One point of a chart: the text along the horizontal axis, its value and its colour.
struct ChartPoint {
    QString Label;
    double Value = 0;
    std::uint32_t Colour = 0; // 0xRRGGBB
    // The first and the last day whose records went into the point (null for a bar of a type
    // no day had).
    QDate First{};
    QDate Last{};

    // "#rrggbb"
    QString colourName() const;
    bool operator==(const ChartPoint&) const = default;
};

struct StatisticsResult {
    QList<ChartPoint> TemperaturePoints; // grouped by the request's period
    QList<ChartPoint> TypePoints;        // empty unless the mode is Type
    QString StatusText;                  // empty or one of the two status messages
};

namespace StatisticsColours {
constexpr std::uint32_t Green = 0x008000; // at or above 0, and every month
constexpr std::uint32_t Blue = 0x0000FF;  // a day or week below 0
} // namespace StatisticsColours

// The status texts a run can end with.
QString allYearsText();
QString noDataText();

// The Sunday on or before day.
QDate StartOfWeek(QDate day);
// 1 from 1 January up to the Saturday before the first Sunday after it, then one more for each
// Sunday: 1 to 53, or 54 in a leap year that begins on a Saturday.
int WeekNumber(QDate day);
// "Jan", "Feb", "Mars", ... "Dec" for the calendar months 1 to 12; empty for any other number.
QString monthLabel(int month);

// Walks the range one calendar day at a time, one lookup per day, and builds the points of
// both charts and the status text. Reads the journal only through the lookup, keeps nothing.
// Throws what the lookup throws.
StatisticsResult BuildStatistics(const StatisticsRequest& request, DayLookup& lookup);
// The same from the journal's days of the range in date order, one per calendar day (a
// DayReader over the request's range, the first record of each day), with the same points.
// Each temperature point is handed to `point` as it is made instead of being kept, so that
// a point per day of a millennium takes no memory; TemperaturePoints stays empty. Without
// `point` no temperature point is made, for a caller that wants only the type bars.
StatisticsResult BuildStatistics(const StatisticsRequest& request, DayReader& days,
                                 const std::function<void(const ChartPoint&)>& point);
// A day as the statistics use it: the first record of a calendar day, its weather type 1..12
// (0 for none) and its day temperature as the journal shows it (a missing one 0).
struct StatisticsDay {
    QDate date;
    // The time of day the record was stored with; null for a whole day.
    QTime time;
    int type = 0;
    double temperature = 0;
};

// Every day a DayReader hands over, in its order: a range held so that another period, mode
// or choice of types over it is charted without reading the journal again.
std::vector<StatisticsDay> ReadStatisticsDays(DayReader& days);
// The same points as from a DayReader, from days read before (in date order, one per day).
StatisticsResult BuildStatistics(const StatisticsRequest& request,
                                 const std::vector<StatisticsDay>& days,
                                 const std::function<void(const ChartPoint&)>& point);

// The points of the temperature chart as CSV for other programs (never translated, every
// digit of each value): "period,first_day,last_day,temperature" and one record per point. The
// period is the day ("2026-03-10"), the week with its year ("2026 week 10"; "2025-2026 week 5"
// when its days come from two years) or the month's English name, which holds the days of
// that month in every year of the range; the days in ISO form.
QString temperatureCsv(const QList<ChartPoint>& points, StatisticsPeriod period);
// The bars of the type chart as CSV: "type,first_day,last_day,days", the type by its
// catalogue name.
QString typeCsv(const QList<ChartPoint>& points);

// A temperature as the statistics read it from the journal's text form of it: rounded to the
// 15 significant digits the journal shows, a value that has no text (an infinity) 0.
double shownTemperature(double value);

} // namespace cumulet
