#pragma once

#include "statistics/StatisticsChartView.h"

#include <QList>
#include <QStringList>
#include <cstdint>
#include <utility>

QT_BEGIN_NAMESPACE
class QCategoryAxis;
class QLineSeries;
class QValueAxis;
QT_END_NAMESPACE

namespace cumulet {

// The statistics window's temperature chart (object name "Chart1"): one line through the
// points in the order given, each segment in the colour of its right-hand point. It fits its
// value axis and thins or turns its labels to its own size whenever it is resized.
class TemperatureChart : public StatisticsChartView {
    Q_OBJECT
public:
    explicit TemperatureChart(const QFont& font, QWidget* parent = nullptr);

    void showPoints(const QList<ChartPoint>& points) override;
    // The line series "Series1".
    QLineSeries* series() const { return m_series; }
    // Every point's label, in order; the axis shows a legible subset.
    const QStringList& labels() const { return m_labels; }

private:
    void fitToSize() override;
    void fitValueAxis();
    void layOutLabels();
    void colourLineSegments();

    QLineSeries* m_series;
    QCategoryAxis* m_axisX;
    QValueAxis* m_axisY;
    QStringList m_labels;
    QList<std::uint32_t> m_colours;
    std::pair<double, double> m_range{1.0, 0.0}; // lowest and highest value
    int m_labelStep = 0;
    int m_labelAngle = 0;
};

} // namespace cumulet
