/*
 * Turns a day into text with the current regional settings for a partial Locate on Datum; the
 * settings record is found the same way by its key.
 */
#include "core/Lookups.h"

#include "core/JournalFields.h"
#include "core/RegionalSettings.h"
#include "core/Table.h"

namespace cumulet {

bool Lookups::locateDay(Table& journal, QDate day) {
    return locateDayText(journal, RegionalSettings::current().DateText(day));
}

bool Lookups::locateDayText(Table& journal, const QString& dateText) {
    return journal.Locate(JournalField::Datum, dateText, LocateOption::Partial);
}

bool Lookups::locateSettings(Table& settings) {
    return settings.Locate(SettingsField::Nyckel, QStringLiteral("1"), LocateOption::Partial);
}

} // namespace cumulet
