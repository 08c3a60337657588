#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace cumulet {

struct Day;
class Table;
class JournalStore;

// What the summary and the year at a glance need of one journal day.
struct ClimateDay {
    QDate date;
    int type = 0; // 1..12, or 0 for no type (or a code outside the catalogue)
    std::optional<double> morning;
    std::optional<double> day;
    std::optional<double> evening;
    QString noteLine; // the note's first line
};

// The journal's days in date order, one per calendar day, and the unit its temperatures
// are in.
struct ClimateJournal {
    std::vector<ClimateDay> days;
    bool fahrenheit = false;

    // Days from the visible records of an open journal table (fields Datum, Typ, Temp1..3,
    // Notering), read in place without moving the current record. Where a day has several
    // records the first in the table's order counts, as the day lookup finds it; records
    // without a date are passed over. Throws CumuletError when a field is missing.
    static ClimateJournal fromTable(const Table& journal, bool fahrenheit);
    // A record as the summary counts it: a type outside the catalogue is none, a temperature
    // that is not finite is missing.
    static ClimateDay climateDay(const Day& day);

    // First index of the days on or after day (days.size() when none).
    std::size_t lowerBound(QDate day) const;
    // Years of the first and last day, or {0, -1} for an empty journal.
    std::pair<int, int> yearSpan() const;
};

} // namespace cumulet
