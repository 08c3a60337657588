#include "statistics/Statistics.h"

#include "core/RegionalSettings.h"
#include "core/WeatherTypes.h"
#include "statistics/DayLookup.h"

#include <algorithm>
#include <array>

namespace cumulet {

namespace {

std::uint32_t signColour(double value) {
    return value >= 0 ? StatisticsColours::Green : StatisticsColours::Blue;
}

ChartPoint weekPoint(int week, double sum, int count) {
    const double mean = sum / count;
    return {QStringLiteral(" Week ") + QString::number(week), mean, signColour(mean)};
}

} // namespace

QString ChartPoint::colourName() const {
    return QStringLiteral("#%1").arg(Colour, 6, 16, QLatin1Char('0'));
}

QString allYearsText() {
    return QStringLiteral("All years selected are included in each period (week/month view)");
}

QString noDataText() {
    return QStringLiteral("No data was found within this range.");
}

QDate StartOfWeek(QDate day) {
    // dayOfWeek() counts Monday as 1 and Sunday as 7; the week here starts on Sunday.
    return day.addDays(-(day.dayOfWeek() % 7));
}

int WeekNumber(QDate day) {
    const QDate firstSunday = StartOfWeek(QDate(day.year(), 1, 1)).addDays(7);
    if (day < firstSunday)
        return 1;
    return 2 + static_cast<int>(firstSunday.daysTo(StartOfWeek(day)) / 7);
}

QString MonthLabel(int month) {
    static const std::array<const char*, 12> labels = {"Jan",  "Feb", "Mars", "Apr", "May", "June",
                                                       "July", "Aug", "Sept", "Oct", "Nov", "Dec"};
    if (month < 1 || month > 12)
        return QString();
    return QString::fromLatin1(labels[static_cast<std::size_t>(month - 1)]);
}

StatisticsResult BuildStatistics(const StatisticsRequest& request, DayLookup& lookup) {
    const RegionalSettings& settings = RegionalSettings::current();
    const bool typeMode = request.Mode == StatisticsMode::Type;
    const StatisticsPeriod period = request.Period;
    const qint64 n = request.From.daysTo(request.To);

    StatisticsResult result;
    if (n > 365 && !typeMode)
        result.StatusText = allYearsText();

    bool found = false;
    int currentWeek = WeekNumber(request.From);
    int previousWeek = currentWeek;
    double weekSum = 0;
    int weekCount = 0;
    std::array<double, 13> monthSum{};
    std::array<int, 13> monthCount{};
    std::array<int, 13> typeCount{};
    if (period == StatisticsPeriod::Day && n >= 0)
        result.TemperaturePoints.reserve(static_cast<qsizetype>(std::min<qint64>(n + 1, 1 << 16)));

    for (qint64 offset = 0; offset <= n; ++offset) {
        const QDate day = request.From.addDays(offset);
        if (!lookup.find(day))
            continue;
        found = true;
        currentWeek = WeekNumber(day);

        if (typeMode) {
            const std::optional<qint64> code = RegionalSettings::parseInteger(
                lookup.typText(), WeatherTypes::First, WeatherTypes::Last);
            if (code)
                ++typeCount[static_cast<std::size_t>(*code)];
        }

        if (period == StatisticsPeriod::Week && currentWeek != previousWeek && weekCount > 0) {
            result.TemperaturePoints.append(weekPoint(previousWeek, weekSum, weekCount));
            weekSum = 0;
            weekCount = 0;
        }

        // An empty or unreadable day temperature is a measured 0, as the journal always did.
        const double t = settings.parseFloat(lookup.temp2Text()).value_or(0.0);
        weekSum += t;
        ++weekCount;

        if (period == StatisticsPeriod::Day) {
            result.TemperaturePoints.append(
                {QLatin1Char(' ') + lookup.datumText(), t, signColour(t)});
        } else if (period == StatisticsPeriod::Month) {
            // The record was found for this very day, so its date cannot be unreadable;
            // should another lookup hand one over, the day looked up gives the month.
            const int month = settings.parseDate(lookup.datumText()).value_or(day).month();
            monthSum[static_cast<std::size_t>(month)] += t;
            ++monthCount[static_cast<std::size_t>(month)];
        }
        previousWeek = currentWeek;
    }

    if (period == StatisticsPeriod::Week && weekCount > 0)
        result.TemperaturePoints.append(weekPoint(currentWeek, weekSum, weekCount));
    if (!found)
        result.StatusText = noDataText();
    if (period == StatisticsPeriod::Month && found) {
        for (std::size_t month = 1; month <= 12; ++month) {
            if (monthCount[month] > 0)
                result.TemperaturePoints.append({MonthLabel(static_cast<int>(month)),
                                                 monthSum[month] / monthCount[month],
                                                 StatisticsColours::Green});
        }
    }
    if (typeMode) {
        for (int code = WeatherTypes::First; code <= WeatherTypes::Last; ++code) {
            if (!request.CheckedTypes.contains(code))
                continue;
            const WeatherTypeInfo* info = WeatherTypes::find(code);
            result.TypePoints.append(
                {info->name, static_cast<double>(typeCount[static_cast<std::size_t>(code)]),
                 info->rgb});
        }
    }
    return result;
}

} // namespace cumulet
