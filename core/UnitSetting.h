#pragma once

#include <optional>

namespace cumulet {

class Table;

// The unit of the journal's temperatures as the settings record keeps it (Gradformat): 0
// Celsius, 1 Fahrenheit. The commands read it here, so that all of them agree on a record
// another program left odd (none at all, an empty field, a number beyond any unit).
class UnitSetting {
public:
    // The code of the settings record (key 1) as a 32-bit integer; nothing without a settings
    // record, or when its field is empty or holds no such integer. Moves the open settings
    // table to that record.
    static std::optional<int> storedCode(Table& settings);
    // Fahrenheit when the code is 1; Celsius for any other code and for none.
    static bool fahrenheit(Table& settings) { return storedCode(settings) == 1; }
};

} // namespace cumulet
