/*
 * Turns a sort text into field keys and orders row indexes by them. parseSortOrder splits the text
 * on commas and then on blanks, and looks up each first word through the caller's fieldIndex.
 * sortRows takes a fast path when every key is a date or a number: it pulls each row's key values
 * into flat arrays once. When any key is text it compares the variants directly through
 * compareValues. Both paths use std::stable_sort, so rows equal on every key keep the order they
 * came in, and both put nulls first whatever the direction.
 */
#include "core/SortOrder.h"

#include "core/SqlValues.h"

#include <QStringList>
#include <algorithm>

namespace cumulet {

// Each comma-separated part must be one field word, optionally followed by ASC or DESC; a third
// word, an unknown field or any other direction rejects the whole text. For example "Datum desc,
// Text" gives two keys with the first descending, while "Datum down" gives nothing.
std::optional<std::vector<SortKey>>
parseSortOrder(const QString& text, const std::function<int(const QString&)>& fieldIndex) {
    std::vector<SortKey> keys;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return keys;
    for (const QString& part : trimmed.split(QLatin1Char(','))) {
        // simplified collapses runs of blanks, so "Datum   DESC" still splits into exactly two
        // words.
        const QStringList words = part.simplified().split(QLatin1Char(' '));
        const int field = words.isEmpty() ? -1 : fieldIndex(words[0]);
        const bool descending =
            words.size() == 2 && words[1].compare(QStringLiteral("DESC"), Qt::CaseInsensitive) == 0;
        const bool directionOk =
            words.size() == 1 ||
            (words.size() == 2 &&
             (descending || words[1].compare(QStringLiteral("ASC"), Qt::CaseInsensitive) == 0));
        if (field < 0 || !directionOk)
            return std::nullopt;
        keys.push_back(SortKey{field, descending});
    }
    return keys;
}

namespace {

bool isText(FieldType type) {
    return type == FieldType::Memo || type == FieldType::String;
}

// Numbers and dates are read out of their variants once: comparing variants over and over
// costs most of a sort of a long journal.
void sortByNumbers(std::vector<int>& rows, const std::vector<SortKey>& keys,
                   const std::vector<FieldType>& types,
                   const std::vector<const std::vector<QVariant>*>& rowValues) {
    // The arrays are laid out row id by key: key k of row r sits at r × width + k, sized for every
    // row in rowValues, even those not listed in rows.
    const std::size_t width = keys.size();
    std::vector<double> numbers(rowValues.size() * width);
    std::vector<char> nulls(rowValues.size() * width);
    for (int row : rows) {
        for (std::size_t k = 0; k < width; ++k) {
            const auto field = static_cast<std::size_t>(keys[k].field);
            const QVariant& value = (*rowValues[static_cast<std::size_t>(row)])[field];
            const std::size_t at = static_cast<std::size_t>(row) * width + k;
            nulls[at] = value.isNull();
            if (nulls[at])
                continue;
            // Dates become seconds through momentOf, so dates and date-times share one scale;
            // descending keys are negated so the comparator can always use less-than. Example: 3,
            // null and 1 under DESC store -3, a null flag and -1, and sort as null, 3, 1.
            const double number = types[field] == FieldType::Date
                                      ? static_cast<double>(sqlvalues::momentOf(value))
                                      : value.toDouble();
            // Nulls stay first whatever the direction.
            numbers[at] = keys[k].descending ? -number : number;
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const std::size_t at = static_cast<std::size_t>(a) * width;
        const std::size_t bt = static_cast<std::size_t>(b) * width;
        for (std::size_t k = 0; k < width; ++k) {
            // A null on either side decides only when the other side is not null; two nulls fall
            // through to the next key.
            if (nulls[at + k] || nulls[bt + k]) {
                if (nulls[at + k] != nulls[bt + k])
                    return nulls[at + k] != 0;
                continue;
            }
            if (numbers[at + k] != numbers[bt + k])
                return numbers[at + k] < numbers[bt + k];
        }
        // Equal on every key: returning false keeps the pair in input order under the stable sort.
        return false;
    });
}

// Returns -1, 0 or 1; texts compare without regard to case, and a type outside the switch counts
// as equal.
int compareValues(FieldType type, const QVariant& x, const QVariant& y) {
    switch (type) {
    case FieldType::Date: {
        const qint64 mx = sqlvalues::momentOf(x);
        const qint64 my = sqlvalues::momentOf(y);
        return mx < my ? -1 : (mx > my ? 1 : 0);
    }
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::Float: {
        const double nx = x.toDouble();
        const double ny = y.toDouble();
        return nx < ny ? -1 : (nx > ny ? 1 : 0);
    }
    case FieldType::Memo:
    case FieldType::String:
        return QString::compare(x.toString(), y.toString(), Qt::CaseInsensitive);
    }
    return 0;
}

} // namespace

void sortRows(std::vector<int>& rows, const std::vector<SortKey>& keys,
              const std::vector<FieldType>& types,
              const std::vector<const std::vector<QVariant>*>& rowValues) {
    if (keys.empty())
        return;
    // A single text key sends the whole sort to the variant comparator, since a text cannot be
    // reduced to a double.
    const bool textKey = std::any_of(keys.begin(), keys.end(), [&](const SortKey& key) {
        return isText(types[static_cast<std::size_t>(key.field)]);
    });
    if (!textKey) {
        sortByNumbers(rows, keys, types, rowValues);
        return;
    }
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        for (const SortKey& key : keys) {
            const auto field = static_cast<std::size_t>(key.field);
            const QVariant& x = (*rowValues[static_cast<std::size_t>(a)])[field];
            const QVariant& y = (*rowValues[static_cast<std::size_t>(b)])[field];
            const bool xNull = x.isNull();
            const bool yNull = y.isNull();
            int cmp = 0;
            if (xNull || yNull) {
                // Nulls are ordered before the direction is applied, so descending never moves
                // them to the end.
                cmp = xNull == yNull ? 0 : (xNull ? -1 : 1);
            } else {
                cmp = compareValues(types[field], x, y);
                // Nulls stay first whatever the direction.
                if (key.descending)
                    cmp = -cmp;
            }
            if (cmp != 0)
                return cmp < 0;
        }
        return false;
    });
}

} // namespace cumulet
