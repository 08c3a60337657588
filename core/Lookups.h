#pragma once

#include <QDate>
#include <QString>

namespace cumulet {

class Table;

// The two lookups of the program, both partial-flag Locates (and so both commit first).
class Lookups {
public:
    // The record of a day: Locate on Datum with the day's DateText.
    static bool locateDay(Table& journal, QDate day);
    // The same with a date text as the user or a file gave it.
    static bool locateDayText(Table& journal, const QString& dateText);
    // The settings record: Locate on Nyckel with the key "1".
    static bool locateSettings(Table& settings);
};

} // namespace cumulet
