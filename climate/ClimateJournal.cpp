/*
 * Turns an open journal table into a date-ordered list of ClimateDay records and answers position
 * and span queries on it. fromTable reads each record by column index. It clears out-of-range type
 * codes and unusable temperatures and keeps only the note's first line. It then sorts the days
 * stably by date and drops later records of the same day. climateDay applies the same cleaning to
 * a single Day. lowerBound and yearSpan depend on the sorted, one-per-day order that fromTable
 * leaves in days.
 */
#include "climate/ClimateJournal.h"

#include "core/Day.h"
#include "core/Errors.h"
#include "core/Field.h"
#include "core/JournalFields.h"
#include "core/Table.h"

#include <algorithm>
#include <cmath>

namespace cumulet {

namespace {

// A null value, a value that does not convert to a number, and an infinite or NaN number all come
// back as missing, so no NaN ever reaches a mean or a comparison in the summary.
std::optional<double> temperature(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// Resolves a field name to its column index once, before the row loop, and throws rather than
// letting an absent field turn into an index the loop would read with.
int fieldIndex(const Table& journal, const QString& name) {
    const Field* field = journal.FindField(name);
    if (!field)
        throw CumuletError(QStringLiteral("The journal has no field '%1'").arg(name));
    return field->index();
}

} // namespace

ClimateJournal ClimateJournal::fromTable(const Table& journal, bool fahrenheit) {
    ClimateJournal result;
    result.fahrenheit = fahrenheit;
    const int datum = fieldIndex(journal, JournalField::Datum);
    const int typ = fieldIndex(journal, JournalField::Typ);
    const int temp1 = fieldIndex(journal, JournalField::Temp1);
    const int temp2 = fieldIndex(journal, JournalField::Temp2);
    const int temp3 = fieldIndex(journal, JournalField::Temp3);
    const int note = fieldIndex(journal, JournalField::Notering);
    const int count = journal.RecordCount();
    result.days.reserve(static_cast<std::size_t>(count));
    // Rows are read through valueAt by index, so the table's current record is never moved.
    for (int row = 0; row < count; ++row) {
        ClimateDay day;
        // A record whose date does not give a valid day is skipped entirely, so it counts toward
        // nothing.
        day.date = Field::dayOf(journal.valueAt(row, datum));
        if (!day.date.isValid())
            continue;
        const QVariant& type = journal.valueAt(row, typ);
        bool ok = false;
        // A null type leaves ok false, and so does text that does not parse, so both become 0; a
        // parsed code such as 13 passes the conversion but falls outside 1..12 and also becomes 0.
        const int code = type.isNull() ? 0 : type.toInt(&ok);
        day.type = ok && code >= 1 && code <= 12 ? code : 0;
        day.morning = temperature(journal.valueAt(row, temp1));
        day.day = temperature(journal.valueAt(row, temp2));
        day.evening = temperature(journal.valueAt(row, temp3));
        const QString text = journal.valueAt(row, note).toString();
        // Only the text before the first newline is kept, trimmed; a note with no newline is kept
        // whole, also trimmed.
        const qsizetype end = text.indexOf(u'\n');
        day.noteLine = (end < 0 ? text : text.left(end)).trimmed();
        result.days.push_back(std::move(day));
    }
    // Stable, so that of several records of one day the first in the table's order stays.
    std::stable_sort(result.days.begin(), result.days.end(),
                     [](const ClimateDay& a, const ClimateDay& b) { return a.date < b.date; });
    // std::unique keeps the first of each run of equal dates. After the stable sort that is the
    // record that came first in the table.
    result.days.erase(
        std::unique(result.days.begin(), result.days.end(),
                    [](const ClimateDay& a, const ClimateDay& b) { return a.date == b.date; }),
        result.days.end());
    return result;
}

ClimateDay ClimateJournal::climateDay(const Day& day) {
    // Same finiteness rule as temperature(), so a Day and a table record give the same ClimateDay
    // for the same values.
    const auto finite = [](const std::optional<double>& value) -> std::optional<double> {
        if (value && std::isfinite(*value))
            return value;
        return std::nullopt;
    };
    ClimateDay made;
    made.date = day.date;
    made.type = day.weatherType();
    made.morning = finite(day.morning);
    made.day = finite(day.day);
    made.evening = finite(day.evening);
    const qsizetype end = day.note.indexOf(u'\n');
    made.noteLine = (end < 0 ? day.note : day.note.left(end)).trimmed();
    return made;
}

// Needs days sorted by date. With days on 1 and 3 January, asking for 2 January gives index 1, and
// asking for a date after the last day gives days.size().
std::size_t ClimateJournal::lowerBound(QDate day) const {
    const auto found = std::lower_bound(
        days.begin(), days.end(), day,
        [](const ClimateDay& each, const QDate& wanted) { return each.date < wanted; });
    return static_cast<std::size_t>(found - days.begin());
}

std::pair<int, int> ClimateJournal::yearSpan() const {
    // {0, -1} has the first year above the last, so a loop from first to last year runs no times.
    if (days.empty())
        return {0, -1};
    return {days.front().date.year(), days.back().date.year()};
}

} // namespace cumulet
