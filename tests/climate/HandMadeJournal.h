#pragma once

// The small journal whose summary the tests work out by hand.
#include "climate/ClimateJournal.h"

namespace cumulet::test {

inline ClimateDay climateDay(const char* iso, int type, std::optional<double> morning,
                             std::optional<double> day, std::optional<double> evening,
                             const char* note = "") {
    return {QDate::fromString(QString::fromLatin1(iso), Qt::ISODate),
            type,
            morning,
            day,
            evening,
            QString::fromUtf8(note)};
}

// 2023 has frost in both halves, a tie for the highest (25 on 20 May and 15 July) and for
// the lowest (-5 on 30 January and 1 December), a month without temperatures (March) and a
// run of snow from 30 January over the month's end to 1 February. 2024 has no frost.
inline ClimateJournal handMadeJournal() {
    const std::nullopt_t none = std::nullopt;
    auto t = [](double value) { return std::optional<double>(value); };
    ClimateJournal journal;
    journal.days = {
        climateDay("2023-01-30", 8, t(-5), t(-2), t(-4), "Snow all day"),
        climateDay("2023-01-31", 8, t(-1), t(3), t(0)),
        climateDay("2023-02-01", 8, t(0), t(2), t(1)),
        climateDay("2023-02-02", 1, none, t(4), none),
        climateDay("2023-03-10", 5, none, none, none),
        climateDay("2023-04-02", 2, t(-0.5), t(8), t(3)),
        climateDay("2023-05-20", 1, t(10), t(25), t(15)),
        climateDay("2023-07-15", 1, t(18), t(25), t(20)),
        climateDay("2023-10-20", 7, t(-1.5), t(6), t(2)),
        climateDay("2023-11-05", 7, t(-3), t(1), t(-2)),
        climateDay("2023-12-01", 8, t(-5), t(-1), t(-3)),
        climateDay("2024-01-15", 3, t(2), t(6), t(4)),
        climateDay("2024-07-01", 1, t(15), t(24.9), t(18)),
        climateDay("2024-07-02", 1, t(16), t(26), t(20)),
    };
    return journal;
}

} // namespace cumulet::test
