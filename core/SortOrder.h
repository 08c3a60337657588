#pragma once

#include "core/Field.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace cumulet {

// One key of a sort: a field's index and its direction.
struct SortKey {
    int field = -1;
    bool descending = false;
    bool operator==(const SortKey&) const = default;
};

// Reads "Field ASC[, Field DESC…]" (the direction optional, any case) with fieldIndex naming
// each field's index (-1: no such field). An empty text is the order as read (no keys);
// nothing for any other text.
std::optional<std::vector<SortKey>>
parseSortOrder(const QString& text, const std::function<int(const QString&)>& fieldIndex);

// Orders rows (indexes into rowValues) by the keys, stable; a null sorts first whatever the
// direction. types holds each field's type; dates compare as moments, numbers as numbers,
// texts without regard to case.
void sortRows(std::vector<int>& rows, const std::vector<SortKey>& keys,
              const std::vector<FieldType>& types,
              const std::vector<const std::vector<QVariant>*>& rowValues);

} // namespace cumulet
