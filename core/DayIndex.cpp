/*
 * Keeps, from Julian day m_base on, each day's first row in m_first (-1 for none) and its further
 * rows in m_more.
 */
#include "core/DayIndex.h"

namespace cumulet {

void DayIndex::clear() {
    m_base = 0;
    m_first.clear();
    m_more.clear();
}

const int* DayIndex::slotOf(QDate day) const {
    if (!day.isValid())
        return nullptr;
    const qint64 julian = day.toJulianDay();
    if (julian < m_base || julian - m_base >= static_cast<qint64>(m_first.size()))
        return nullptr;
    return &m_first[static_cast<std::size_t>(julian - m_base)];
}

void DayIndex::add(QDate day, int row) {
    if (!day.isValid())
        return;
    const qint64 julian = day.toJulianDay();
    // The first day added sets the base.
    if (m_first.empty())
        m_base = julian;
    if (julian < m_base) {
        // Example: base 2460000, adding day 2459997 puts three -1 slots in front and moves the
        // base to 2459997.
        m_first.insert(m_first.begin(), static_cast<std::size_t>(m_base - julian), -1);
        m_base = julian;
    }
    const auto slot = static_cast<std::size_t>(julian - m_base);
    if (slot >= m_first.size())
        m_first.resize(slot + 1, -1);
    if (m_first[slot] < 0)
        m_first[slot] = row;
    else
        m_more[julian].append(row);
}

void DayIndex::remove(QDate day, int row) {
    int* first = slotOf(day);
    if (!first)
        return;
    auto more = m_more.find(day.toJulianDay());
    if (*first == row) {
        *first = -1;
        if (more != m_more.end()) {
            *first = more->front();
            more->remove(0);
        }
    } else if (more != m_more.end()) {
        for (qsizetype i = 0; i < more->size(); ++i) {
            if (more->at(i) == row) {
                more->remove(i);
                break;
            }
        }
    }
    // Emptied lists are erased so forEachOn's isEmpty shortcut holds; m_first never shrinks, and
    // an unknown row changes nothing.
    if (more != m_more.end() && more->isEmpty())
        m_more.erase(more);
}

} // namespace cumulet
