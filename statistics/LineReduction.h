#pragma once

#include "statistics/Statistics.h"

#include <QList>

namespace cumulet {

// Which points of a line a plot area `columns` pixel columns wide needs to look the same as
// the whole line: a range of 100,000 days is otherwise stroked point by point into 500 columns.
// Point i of n lies in column floor((i + 0.5) * columns / n), where a category axis from -0.5
// to n - 0.5 puts it.
//
// The indices, ascending: every point when there are no more points than columns; otherwise,
// in each column, its lowest and its highest point (the first of equal ones), in their own
// order, or the one point a column holds. A day that stands out is therefore always drawn.
QList<qsizetype> pointsToDraw(const QList<ChartPoint>& points, int columns);

} // namespace cumulet
