#pragma once

#include "climate/ClimateJournal.h"

#include <QDate>
#include <array>
#include <cstdint>

namespace cumulet {

// The days of one year as a calendar of 12 rows (months) by 31 columns (days).
struct YearGlance {
    struct Cell {
        QDate date;                      // invalid for a date that does not exist (31 April)
        const ClimateDay* day = nullptr; // the record, or none
    };
    int year = 0;
    bool fahrenheit = false;
    std::array<std::array<Cell, 31>, 12> cells{};

    // The journal must outlive the glance: cells point into its days.
    static YearGlance build(const ClimateJournal& journal, int year);

    const Cell& cell(int month, int dayOfMonth) const {
        return cells[static_cast<std::size_t>(month - 1)][static_cast<std::size_t>(dayOfMonth - 1)];
    }

    // The temperature scale: blue at centre - span, white at the centre (freezing), red at
    // centre + span; values beyond are clamped. Colours as 0xRRGGBB.
    static double scaleCentre(bool fahrenheit) { return fahrenheit ? 32.0 : 0.0; }
    static double scaleSpan(bool fahrenheit) { return fahrenheit ? 54.0 : 30.0; }
    static std::uint32_t temperatureColour(double value, bool fahrenheit);
};

} // namespace cumulet
