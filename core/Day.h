#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace cumulet {

// One journal record as the programs compute with it: its values typed once as they come
// from the database, so that a reader of the whole journal never goes through their text
// forms. The values are those the journal table would hold for the record.
struct Day {
    QDate date;
    // The time of day the record was stored with; null for a whole day (midnight).
    QTime time;
    // The stored code: 1..12 a weather type, 0 none chosen. A code outside the catalogue that
    // another program stored is kept as it is, because the search and the CSV show it.
    std::optional<int> type;
    std::optional<double> morning; // Temp1
    std::optional<double> day;     // Temp2
    std::optional<double> evening; // Temp3
    QString note;

    // The weather type 1..12, or 0 for none or a code outside the catalogue.
    int weatherType() const { return type && *type >= 1 && *type <= 12 ? *type : 0; }
};

} // namespace cumulet
