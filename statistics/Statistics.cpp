/*
 * Turns a range of journal days into the points of the temperature and weather-type charts, their
 * status text, and CSV text of those points. Each of the three BuildStatistics entries feeds days
 * one at a time, in date order, to a Builder's add and then calls finish once. Between those calls
 * the Builder holds all running sums, the week and month groupings and the type counts. Days come
 * from a per-day lookup, from a DayReader, or from a vector that ReadStatisticsDays filled
 * earlier, so that another period or mode is charted without reading again. The Sunday-based week
 * helpers serve both the grouping and the CSV labels.
 */
#include "statistics/Statistics.h"

#include "core/DayReader.h"
#include "core/RegionalSettings.h"
#include "core/WeatherTypes.h"
#include "csv/Csv.h"
#include "statistics/DayLookup.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>

namespace cumulet {

namespace {

std::uint32_t signColour(double value) {
    return value >= 0 ? StatisticsColours::Green : StatisticsColours::Blue;
}

// The caller must pass a count above 0. Builder only calls this after at least one day of the week
// was added, so the mean never divides by zero.
ChartPoint weekPoint(int week, double sum, int count, QDate first, QDate last) {
    const double mean = sum / count;
    return {QCoreApplication::translate("Statistics", " Week ") + QString::number(week), mean,
            signColour(mean), first, last};
}

} // namespace

// Pads the hex to six digits, so 0x008000 becomes "#008000".
QString ChartPoint::colourName() const {
    return QStringLiteral("#%1").arg(Colour, 6, 16, QLatin1Char('0'));
}

QString allYearsText() {
    return QCoreApplication::translate(
        "Statistics", "All years selected are included in each period (week/month view)");
}

QString noDataText() {
    return QCoreApplication::translate("Statistics", "No data was found within this range.");
}

QDate StartOfWeek(QDate day) {
    // dayOfWeek() counts Monday as 1 and Sunday as 7; the week here starts on Sunday.
    return day.addDays(-(day.dayOfWeek() % 7));
}

// firstSunday is the first Sunday strictly after 1 January. In 2026, 1 January is a Thursday, so
// StartOfWeek gives 28 December 2025 and adding 7 gives 4 January. That makes 3 January week 1, 4
// to 10 January week 2 and 11 January week 3. When 1 January is itself a Sunday, week 1 runs a
// full seven days.
int WeekNumber(QDate day) {
    const QDate firstSunday = StartOfWeek(QDate(day.year(), 1, 1)).addDays(7);
    if (day < firstSunday)
        return 1;
    return 2 + static_cast<int>(firstSunday.daysTo(StartOfWeek(day)) / 7);
}

QString monthLabel(int month) {
    static const std::array<const char*, 12> labels = {
        QT_TRANSLATE_NOOP("Statistics", "Jan"),  QT_TRANSLATE_NOOP("Statistics", "Feb"),
        QT_TRANSLATE_NOOP("Statistics", "Mars"), QT_TRANSLATE_NOOP("Statistics", "Apr"),
        QT_TRANSLATE_NOOP("Statistics", "May"),  QT_TRANSLATE_NOOP("Statistics", "June"),
        QT_TRANSLATE_NOOP("Statistics", "July"), QT_TRANSLATE_NOOP("Statistics", "Aug"),
        QT_TRANSLATE_NOOP("Statistics", "Sept"), QT_TRANSLATE_NOOP("Statistics", "Oct"),
        QT_TRANSLATE_NOOP("Statistics", "Nov"),  QT_TRANSLATE_NOOP("Statistics", "Dec")};
    // QT_TRANSLATE_NOOP only marks the texts for extraction; the translation into the current
    // language happens here, at each call.
    if (month < 1 || month > 12)
        return QString();
    return QCoreApplication::translate("Statistics", labels[static_cast<std::size_t>(month - 1)]);
}

namespace {

// Gathers the points of both charts from the days found, in date order, whichever way they
// are read.
class Builder {
public:
    // Keeps references to the request and the point callback, so both must outlive the Builder;
    // each BuildStatistics keeps them alive for the Builder's whole use.
    Builder(const StatisticsRequest& request, const std::function<void(const ChartPoint&)>& point)
        : m_request(request)
        , m_point(point)
        , m_typeMode(request.Mode == StatisticsMode::Type)
        , m_currentWeek(WeekNumber(request.From))
        , m_previousWeek(m_currentWeek) {
        // Only a temperature chart over more than 365 days gets this note; month points there pool
        // the days of every year. finish replaces the note with the no-data text when no day was
        // added.
        if (request.From.daysTo(request.To) > 365 && !m_typeMode)
            m_result.StatusText = allYearsText();
    }

    // A day that has a record: the month its record reads, its weather type 1..12 (0 for none
    // or any other code), its day temperature as the journal shows it, and its label, asked
    // only for a point per day.
    template <typename Label> void add(QDate day, int month, int type, double t, Label&& label) {
        m_found = true;
        // Week numbers restart at 1 each year, and a week only closes when the number differs from
        // the previous record's. So records of week 5 in one year and week 5 of the next, with
        // none between, fall into one point.
        m_currentWeek = WeekNumber(day);
        if (m_typeMode && type >= WeatherTypes::First && type <= WeatherTypes::Last)
            ++m_typeCount[static_cast<std::size_t>(type)];

        const StatisticsPeriod period = m_request.Period;
        // The running week sum is kept for every period, but only the Week period emits it. The
        // previous week's point goes out on the first record of a new week, so points leave in
        // date order.
        if (period == StatisticsPeriod::Week && m_currentWeek != m_previousWeek &&
            m_weekCount > 0) {
            if (m_point)
                m_point(weekPoint(m_previousWeek, m_weekSum, m_weekCount, m_weekFirst, m_weekLast));
            m_weekSum = 0;
            m_weekCount = 0;
        }
        if (m_weekCount == 0)
            m_weekFirst = day;
        m_weekLast = day;
        m_weekSum += t;
        ++m_weekCount;
        if (m_typeMode && type >= WeatherTypes::First && type <= WeatherTypes::Last) {
            QDate& first = m_typeFirst[static_cast<std::size_t>(type)];
            if (!first.isValid())
                first = day;
            m_typeLast[static_cast<std::size_t>(type)] = day;
        }

        // The label callback is only invoked here. A label is therefore built only for the Day
        // period, and only when a callback wants points.
        if (period == StatisticsPeriod::Day) {
            if (m_point)
                m_point({QLatin1Char(' ') + label(), t, signColour(t), day, day});
        } else if (period == StatisticsPeriod::Month) {
            // The record's own month, 1..12, is the index. Days of that month in different years
            // add into one slot, so the month's mean covers every year of the range.
            const auto index = static_cast<std::size_t>(month);
            m_monthSum[index] += t;
            if (m_monthCount[index]++ == 0)
                m_monthFirst[index] = day;
            m_monthLast[index] = day;
        }
        m_previousWeek = m_currentWeek;
    }

    StatisticsResult finish() {
        const StatisticsPeriod period = m_request.Period;
        // The last week has no later record to close it, so it is emitted here with the week
        // number of the last day added.
        if (period == StatisticsPeriod::Week && m_weekCount > 0 && m_point)
            m_point(weekPoint(m_currentWeek, m_weekSum, m_weekCount, m_weekFirst, m_weekLast));
        // Overrides the all-years note, so with no day found only the no-data text remains.
        if (!m_found)
            m_result.StatusText = noDataText();
        // Months come out in calendar order whatever the range's start: a range from November to
        // February yields Jan, Feb, Nov, Dec. Every month is green, even below 0.
        if (period == StatisticsPeriod::Month && m_found && m_point) {
            for (std::size_t month = 1; month <= 12; ++month) {
                if (m_monthCount[month] > 0)
                    m_point({monthLabel(static_cast<int>(month)),
                             m_monthSum[month] / m_monthCount[month], StatisticsColours::Green,
                             m_monthFirst[month], m_monthLast[month]});
            }
        }
        if (m_typeMode) {
            // Only checked types become bars, in code order. A checked type that no day had still
            // gets a bar of 0 with null first and last days.
            for (int code = WeatherTypes::First; code <= WeatherTypes::Last; ++code) {
                if (!m_request.CheckedTypes.contains(code))
                    continue;
                const WeatherTypeInfo* info = WeatherTypes::find(code);
                // The catalogue's own name, as other programs read it; the chart shows it in
                // the user's language.
                const auto index = static_cast<std::size_t>(code);
                m_result.TypePoints.append({info->name, static_cast<double>(m_typeCount[index]),
                                            info->rgb, m_typeFirst[index], m_typeLast[index]});
            }
        }
        return std::move(m_result);
    }

private:
    const StatisticsRequest& m_request;
    const std::function<void(const ChartPoint&)>& m_point;
    bool m_typeMode;
    StatisticsResult m_result;
    bool m_found = false;
    int m_currentWeek;
    int m_previousWeek;
    double m_weekSum = 0;
    int m_weekCount = 0;
    QDate m_weekFirst;
    QDate m_weekLast;
    // These arrays of 13 are indexed directly by month or type code 1..12; add never writes index
    // 0.
    std::array<double, 13> m_monthSum{};
    std::array<int, 13> m_monthCount{};
    std::array<QDate, 13> m_monthFirst{};
    std::array<QDate, 13> m_monthLast{};
    std::array<int, 13> m_typeCount{};
    std::array<QDate, 13> m_typeFirst{};
    std::array<QDate, 13> m_typeLast{};
};

} // namespace

QString temperatureCsv(const QList<ChartPoint>& points, StatisticsPeriod period) {
    QString text = csv::record({QStringLiteral("period"), QStringLiteral("first_day"),
                                QStringLiteral("last_day"), QStringLiteral("temperature")});
    for (const ChartPoint& point : points) {
        QString label;
        switch (period) {
        case StatisticsPeriod::Day:
            label = point.First.toString(Qt::ISODate);
            break;
        case StatisticsPeriod::Week: {
            // Every day of a week's point has the week's number.
            const QString number = QString::number(WeekNumber(point.Last));
            const int firstYear = point.First.year();
            const int lastYear = point.Last.year();
            // Two years appear when the same week number's days come from consecutive years with
            // no record between, e.g. "2025-2026 week 5".
            label = (firstYear == lastYear ? QString::number(firstYear)
                                           : QStringLiteral("%1-%2").arg(firstYear).arg(lastYear)) +
                    QStringLiteral(" week ") + number;
            break;
        }
        case StatisticsPeriod::Month:
            // The C locale gives the English name whatever the user's language, e.g. "March" for
            // 3, unlike the translated chart labels.
            label = QLocale::c().monthName(point.First.month());
            break;
        }
        text += csv::record({label, point.First.toString(Qt::ISODate),
                             point.Last.toString(Qt::ISODate), csv::number(point.Value)});
    }
    return text;
}

QString typeCsv(const QList<ChartPoint>& points) {
    QString text = csv::record({QStringLiteral("type"), QStringLiteral("first_day"),
                                QStringLiteral("last_day"), QStringLiteral("days")});
    for (const ChartPoint& point : points)
        text += csv::record({point.Label, point.First.toString(Qt::ISODate),
                             point.Last.toString(Qt::ISODate), csv::number(point.Value)});
    return text;
}

double shownTemperature(double value) {
    // A hundredth of a degree is shown exactly, so it reads back as itself: nearly every
    // value, spared the text.
    if (value == 0)
        return 0.0;
    // Negative zero also returns plain 0 above. A value such as 21.5, which is exactly 2150
    // hundredths, is returned untouched; the 1e15 bound keeps the hundredths a whole number a
    // double holds exactly.
    const double hundredths = std::nearbyint(value * 100);
    if (std::fabs(hundredths) < 1e15 && hundredths / 100 == value)
        return value;
    // Formats the value with the regional settings and parses it back, so it matches the journal's
    // text. A text that does not parse back, such as an infinity's, gives 0.
    const RegionalSettings& settings = RegionalSettings::current();
    return settings.parseFloat(settings.floatText(value)).value_or(0.0);
}

StatisticsResult BuildStatistics(const StatisticsRequest& request, DayLookup& lookup) {
    const RegionalSettings& settings = RegionalSettings::current();
    StatisticsResult result;
    // The Builder emits points through this callback into a separate list, which replaces the
    // finished result's empty TemperaturePoints at the end.
    const std::function<void(const ChartPoint&)> keep = [&result](const ChartPoint& point) {
        result.TemperaturePoints.append(point);
    };
    Builder builder(request, keep);
    const qint64 n = request.From.daysTo(request.To);
    // Room is reserved ahead only for a point per day, at most 65536. A reversed range makes n
    // negative, so there is no reserve and no loop, and the no-data text follows.
    if (request.Period == StatisticsPeriod::Day && n >= 0)
        result.TemperaturePoints.reserve(static_cast<qsizetype>(std::min<qint64>(n + 1, 1 << 16)));

    for (qint64 offset = 0; offset <= n; ++offset) {
        const QDate day = request.From.addDays(offset);
        if (!lookup.find(day))
            continue;
        // A weather type that is unreadable or outside 1..12 becomes 0, which add counts as no
        // type.
        const int type =
            static_cast<int>(RegionalSettings::parseInteger(lookup.typText(), WeatherTypes::First,
                                                            WeatherTypes::Last)
                                 .value_or(0));
        // An empty or unreadable day temperature is a measured 0, as the journal always did.
        const double t = settings.parseFloat(lookup.temp2Text()).value_or(0.0);
        // The record was found for this very day, so its date cannot be unreadable; should
        // another lookup hand one over, the day looked up gives the month.
        const int month = settings.parseDate(lookup.datumText()).value_or(day).month();
        // The label lambda reads the lookup when called. add calls it before the next find moves
        // the lookup, so it yields this day's date text.
        builder.add(day, month, type, t, [&lookup] { return lookup.datumText(); });
    }
    StatisticsResult built = builder.finish();
    built.TemperaturePoints = std::move(result.TemperaturePoints);
    return built;
}

namespace {

// shownTemperature rounds the stored value to its shown text, so this path's temperatures match
// those the lookup path parses from text.
StatisticsDay statisticsDay(const Day& day) {
    // A missing day temperature is a measured 0, as the journal always did.
    return {day.date, day.time, day.weatherType(), day.day ? shownTemperature(*day.day) : 0.0};
}

void addDay(Builder& builder, const StatisticsDay& day) {
    builder.add(day.date, day.date.month(), day.type, day.temperature, [&day] {
        const RegionalSettings& settings = RegionalSettings::current();
        // With a stored time the label shows date and time, the QDateTime built in UTC; a whole
        // day shows the date alone.
        return day.time.isValid() ? settings.dateTimeText(QDateTime(day.date, day.time, Qt::UTC))
                                  : settings.DateText(day.date);
    });
}

} // namespace

StatisticsResult BuildStatistics(const StatisticsRequest& request, DayReader& days,
                                 const std::function<void(const ChartPoint&)>& point) {
    // With an empty point callback no temperature point is emitted, but the type bars and the
    // status text are still built.
    Builder builder(request, point);
    while (days.next())
        addDay(builder, statisticsDay(days.day()));
    return builder.finish();
}

// Holds every day in memory, so later BuildStatistics calls over the vector need no second read.
std::vector<StatisticsDay> ReadStatisticsDays(DayReader& days) {
    std::vector<StatisticsDay> read;
    while (days.next())
        read.push_back(statisticsDay(days.day()));
    return read;
}

StatisticsResult BuildStatistics(const StatisticsRequest& request,
                                 const std::vector<StatisticsDay>& days,
                                 const std::function<void(const ChartPoint&)>& point) {
    Builder builder(request, point);
    for (const StatisticsDay& day : days)
        addDay(builder, day);
    return builder.finish();
}

} // namespace cumulet
