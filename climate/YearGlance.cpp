/*
 * Lays out one year's days as a 12 by 31 calendar grid and maps temperatures to colours. build
 * first stamps every date that exists into its cell, so impossible dates such as 30 February keep
 * an invalid date. It then points each cell at the journal's record for that day.
 * temperatureColour places a value on a scale around the centre and blends white toward blue or
 * red.
 */
#include "climate/YearGlance.h"

#include <algorithm>
#include <cmath>

namespace cumulet {

YearGlance YearGlance::build(const ClimateJournal& journal, int year) {
    YearGlance glance;
    glance.year = year;
    glance.fahrenheit = journal.fahrenheit;
    for (int m = 1; m <= 12; ++m) {
        const int length = QDate(year, m, 1).daysInMonth();
        for (int d = 1; d <= length; ++d)
            glance.cells[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(d - 1)].date =
                QDate(year, m, d);
    }
    // Starts at the journal's bound for 1 January and stops at the first day of another year, so
    // it relies on the days being in date order from there on.
    for (std::size_t i = journal.lowerBound(QDate(year, 1, 1));
         i < journal.days.size() && journal.days[i].date.year() == year; ++i) {
        const ClimateDay& day = journal.days[i];
        glance
            .cells[static_cast<std::size_t>(day.date.month() - 1)]
                  [static_cast<std::size_t>(day.date.day() - 1)]
            .day = &day;
    }
    return glance;
}

std::uint32_t YearGlance::temperatureColour(double value, bool fahrenheit) {
    // Example: 15 °C gives (15 - 0) / 30 = 0.5, so red. The channels are 255 + (0xb2 - 255) * 0.5
    // = 216.5, rounded to 217, then 140 and 149. At t = 0 the distance is zero, so the colour is
    // white whichever side is picked.
    const double t =
        std::clamp((value - scaleCentre(fahrenheit)) / scaleSpan(fahrenheit), -1.0, 1.0);
    // From white towards a saturated blue (#2166ac) below freezing or red (#b2182b) above.
    const double far = std::abs(t);
    const int r0 = t < 0 ? 0x21 : 0xb2;
    const int g0 = t < 0 ? 0x66 : 0x18;
    const int b0 = t < 0 ? 0xac : 0x2b;
    auto mix = [far](int target) {
        return static_cast<std::uint32_t>(std::lround(255.0 + (target - 255.0) * far));
    };
    return (mix(r0) << 16) | (mix(g0) << 8) | mix(b0);
}

} // namespace cumulet
