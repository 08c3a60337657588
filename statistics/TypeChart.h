#pragma once

#include "statistics/StatisticsChartView.h"

#include <QList>

QT_BEGIN_NAMESPACE
class QBarCategoryAxis;
class QStackedBarSeries;
class QValueAxis;
QT_END_NAMESPACE

namespace cumulet {

// The statistics window's weather type chart (object name "Chart2"): one bar per point in the
// point's colour, named by the point's label along the horizontal axis. It fits its value axis
// and stands its names upright when they do not fit side by side, whenever it is resized.
class TypeChart : public StatisticsChartView {
    Q_OBJECT
public:
    explicit TypeChart(const QFont& font, QWidget* parent = nullptr);

    // An empty list leaves an empty chart with no names along its axis.
    void showPoints(const QList<ChartPoint>& points) override;
    // The bar series "LineSeries1".
    QStackedBarSeries* series() const { return m_series; }

private:
    void fitToSize() override;
    void fitValueAxis();
    void layOutLabels();

    QStackedBarSeries* m_series;
    QBarCategoryAxis* m_axisX;
    QValueAxis* m_axisY;
    double m_maximum = 1;
};

} // namespace cumulet
