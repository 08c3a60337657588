#pragma once

#include <QDate>
#include <QHash>
#include <QVarLengthArray>
#include <vector>

namespace cumulet {

// The day lookup's index: from a calendar day to the rows recorded on it. For each day from
// the earliest on it keeps the first row of that day (-1: none), and the further rows of the
// few days that have several apart. An array rather than a hash, so that the lookups of
// consecutive days, one per day of a century in the statistics, read consecutive memory
// instead of missing the cache.
class DayIndex {
public:
    void clear();
    // Rows on an invalid day are not indexed.
    void add(QDate day, int row);
    void remove(QDate day, int row);
    // Calls visit(row) for every row indexed on day.
    template <typename Visit> void forEachOn(QDate day, Visit&& visit) const {
        const int* first = slotOf(day);
        if (!first || *first < 0)
            return;
        visit(*first);
        if (m_more.isEmpty())
            return;
        const auto more = m_more.constFind(day.toJulianDay());
        if (more != m_more.constEnd()) {
            for (int row : *more)
                visit(row);
        }
    }

private:
    // The day's slot in m_first, or nullptr when the day lies outside it (or is invalid).
    const int* slotOf(QDate day) const;
    int* slotOf(QDate day) {
        return const_cast<int*>(static_cast<const DayIndex*>(this)->slotOf(day));
    }

    qint64 m_base = 0;
    std::vector<int> m_first;
    QHash<qint64, QVarLengthArray<int, 1>> m_more;
};

} // namespace cumulet
