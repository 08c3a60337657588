// Moving the current record and finding a record by a field's value: the cursor's jobs,
// kept apart from reading and editing.
#include "core/Table.h"

#include "core/RegionalSettings.h"
#include "core/SqlValues.h"

namespace cumulet {

// ---- moving ----

void Table::First() {
    // Every move first runs the commit rule through CheckBrowseMode, so a failing Post is thrown
    // before the cursor moves. For an empty view the current position becomes -1 and both Bof and
    // Eof are true.
    requireActive();
    CheckBrowseMode();
    m_current = m_view.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_view.empty();
    notify(DataEvent::RecordMoved, nullptr);
}

void Table::Last() {
    requireActive();
    CheckBrowseMode();
    // On an empty view size() - 1 gives -1, so there is no current record and Bof turns true as
    // well; otherwise Bof is false.
    m_current = static_cast<int>(m_view.size()) - 1;
    m_eof = true;
    m_bof = m_view.empty();
    notify(DataEvent::RecordMoved, nullptr);
}

void Table::Next() {
    requireActive();
    CheckBrowseMode();
    // At the last visible record nothing moves and no RecordMoved is sent; only Eof is set.
    // Example: three visible records with current 2 gives 3 < 3, which is false.
    if (m_current + 1 < static_cast<int>(m_view.size())) {
        ++m_current;
        m_eof = m_bof = false;
        notify(DataEvent::RecordMoved, nullptr);
    } else {
        m_eof = true;
    }
}

void Table::Prior() {
    requireActive();
    CheckBrowseMode();
    // At the first record, or with none (-1), only Bof is set and no RecordMoved is sent.
    if (m_current > 0) {
        --m_current;
        m_eof = m_bof = false;
        notify(DataEvent::RecordMoved, nullptr);
    } else {
        m_bof = true;
    }
}

void Table::MoveTo(int row) {
    requireActive();
    CheckBrowseMode();
    // An out-of-range row is ignored without error, but the commit above has already happened.
    if (row < 0 || row >= static_cast<int>(m_view.size()))
        return;
    m_current = row;
    m_eof = m_bof = false;
    notify(DataEvent::RecordMoved, nullptr);
}

// ---- lookup ----

int Table::findDate(const QDateTime& key, bool wholeDay) const {
    // Visits only the rows that the day index holds for the key's date. Rows outside the view
    // (position -1) are skipped, and the smallest view position wins whatever order the index
    // yields them in.
    int best = -1;
    m_days.forEachOn(key.date(), [&](int id) {
        const int pos = viewPosition(id);
        if (pos < 0 || (best >= 0 && pos >= best))
            return;
        // Unless the whole day is wanted, the stored moment of the day field must equal the key's
        // moment exactly.
        if (!wholeDay && sqlvalues::momentOf(row(id).values[column(m_dayField)]) !=
                             sqlvalues::momentOf(QVariant(key)))
            return;
        best = pos;
    });
    return best;
}

bool Table::Locate(const QString& fieldName, const QString& key, LocateOption option) {
    requireActive();
    CheckBrowseMode();
    int found = -1;
    // The try covers only the search: the commit above stays outside it, so its failures propagate
    // while parse and search failures mean "not found".
    try {
        // FindField rather than FieldByName, so an unknown name gives false instead of a throw.
        const Field* field = FindField(fieldName);
        if (!field)
            return false;
        const std::size_t searched = column(field->index());
        // Linear scan of the visible rows in view order; it returns the first matching position,
        // or -1.
        auto matchesAt = [&](auto&& predicate) {
            for (int pos = 0; pos < static_cast<int>(m_view.size()); ++pos) {
                if (predicate(row(idAt(pos)).values[searched]))
                    return pos;
            }
            return -1;
        };
        switch (field->DataType()) {
        case FieldType::Date: {
            const std::optional<QDateTime> wanted = RegionalSettings::current().parseDateTime(key);
            if (!wanted)
                return false;
            // A key at midnight, whether written without a time or with 00:00, matches any time of
            // that calendar day; any other time must match to the moment.
            const bool wholeDay = wanted->time() == QTime(0, 0);
            // The day field has the day index, so only that day's rows are examined instead of
            // every visible row.
            if (field->index() == m_dayField) {
                found = findDate(*wanted, wholeDay);
            } else {
                found = matchesAt([&](const QVariant& v) {
                    return !v.isNull() && (wholeDay ? Field::dayOf(v) == wanted->date()
                                                    : sqlvalues::momentOf(v) ==
                                                          sqlvalues::momentOf(QVariant(*wanted)));
                });
            }
            break;
        }
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::Float: {
            // All numeric types compare as doubles with exact equality, so a key of 3 matches a
            // stored integer 3. A null value never matches.
            const std::optional<double> wanted = RegionalSettings::current().parseFloat(key);
            if (!wanted)
                return false;
            found = matchesAt(
                [&](const QVariant& v) { return !v.isNull() && v.toDouble() == *wanted; });
            break;
        }
        case FieldType::Memo:
        case FieldType::String:
            // Case-sensitive comparison. A null value compares as its toString() text.
            found = matchesAt([&](const QVariant& v) {
                const QString text = v.toString();
                return option == LocateOption::Partial ? text.startsWith(key) : text == key;
            });
            break;
        }
    } catch (const std::exception&) {
        return false;
    }
    if (found < 0)
        return false;
    // A found value is a view position, so it becomes RecNo directly.
    m_current = found;
    m_eof = m_bof = false;
    notify(DataEvent::RecordMoved, nullptr);
    return true;
}

bool Table::LocateDay(const QString& fieldName, QDate day) {
    requireActive();
    CheckBrowseMode();
    const Field* field = FindField(fieldName);
    // A non-date field, an unknown name or an invalid day gives false. Unlike Locate, nothing here
    // is caught.
    if (!field || field->DataType() != FieldType::Date || !day.isValid())
        return false;
    int found = -1;
    if (field->index() == m_dayField) {
        // findDate looks only at key.date() when wholeDay is true, so the midnight UTC time only
        // carries the day.
        found = findDate(QDateTime(day, QTime(0, 0), Qt::UTC), true);
    } else {
        const auto column = static_cast<std::size_t>(field->index());
        // Other date fields have no index: the first visible row whose value falls on that day
        // wins.
        for (int pos = 0; pos < static_cast<int>(m_view.size()) && found < 0; ++pos) {
            const QVariant& value =
                m_rows[static_cast<std::size_t>(m_view[static_cast<std::size_t>(pos)])]
                    .values[column];
            if (!value.isNull() && Field::dayOf(value) == day)
                found = pos;
        }
    }
    if (found < 0)
        return false;
    m_current = found;
    m_eof = m_bof = false;
    notify(DataEvent::RecordMoved, nullptr);
    return true;
}

} // namespace cumulet
