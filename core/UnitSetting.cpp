/*
 * Reads the settings record's Gradformat text as an int unit code, or nothing when there is none.
 */
#include "core/UnitSetting.h"

#include "core/JournalFields.h"
#include "core/Lookups.h"
#include "core/RegionalSettings.h"
#include "core/Table.h"

#include <limits>

namespace cumulet {

std::optional<int> UnitSetting::storedCode(Table& settings) {
    if (!Lookups::locateSettings(settings))
        return std::nullopt;
    // Bounded to int's own range, so the cast at the end keeps the value exactly.
    const std::optional<qint64> code = RegionalSettings::parseInteger(
        settings.FieldByName(SettingsField::Gradformat).EditText(), std::numeric_limits<int>::min(),
        std::numeric_limits<int>::max());
    if (!code)
        return std::nullopt;
    return static_cast<int>(*code);
}

} // namespace cumulet
