/*
 * Chooses which indices of a chart line to draw by sharing the points out over pixel columns and
 * keeping the minimum and maximum of each column.
 */
#include "statistics/LineReduction.h"

#include <algorithm>
#include <numeric>

namespace cumulet {

QList<qsizetype> pointsToDraw(const QList<ChartPoint>& points, int columns) {
    const qsizetype count = points.size();
    QList<qsizetype> drawn;
    if (count <= std::max(columns, 0)) {
        drawn.resize(count);
        std::iota(drawn.begin(), drawn.end(), qsizetype(0));
        return drawn;
    }
    drawn.reserve(2 * static_cast<qsizetype>(columns));
    // In integers, so that a point on a column's edge cannot fall into both neighbours.
    auto columnOf = [&](qsizetype i) {
        // Example: with 10 points and 4 columns, point 0 gives 4/20 = 0, point 2 gives 20/20 = 1
        // and point 9 gives 76/20 = 3.
        return (2 * static_cast<qint64>(i) + 1) * columns / (2 * static_cast<qint64>(count));
    };
    qsizetype lowest = 0;
    qsizetype highest = 0;
    auto finishColumn = [&] {
        // The two go out in index order, and only once when a single point is both.
        drawn.append(std::min(lowest, highest));
        if (lowest != highest)
            drawn.append(std::max(lowest, highest));
    };
    for (qsizetype i = 1; i < count; ++i) {
        // lowest is always in the current column, so comparing with it finds where a column ends.
        if (columnOf(i) != columnOf(lowest)) {
            finishColumn();
            lowest = i;
            highest = i;
        } else if (points[i].Value < points[lowest].Value) {
            lowest = i;
        } else if (points[i].Value > points[highest].Value) {
            highest = i;
        }
    }
    finishColumn();
    return drawn;
}

} // namespace cumulet
