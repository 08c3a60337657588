#pragma once

#include "statistics/StatisticsChartView.h"

#include <QList>
#include <QStringList>
#include <utility>

QT_BEGIN_NAMESPACE
class QCategoryAxis;
class QLineSeries;
class QValueAxis;
QT_END_NAMESPACE

namespace cumulet {

// The statistics window's temperature chart (object name "Chart1"): one line through the
// points in the order given, each segment in the colour of its right-hand point. It fits its
// value axis and thins or turns its labels to its own size whenever it is resized. A line of
// more points than its plot area has pixel columns is drawn through each column's lowest and
// highest point only (pointsToDraw), chosen again when the plot area's width changes.
class SignColouredLine;

class TemperatureChart : public StatisticsChartView {
    Q_OBJECT
public:
    explicit TemperatureChart(const QFont& font, QWidget* parent = nullptr);

    void showPoints(const QList<ChartPoint>& points) override;
    // Every point shown, exactly as given: what anything that reads the chart's values reads.
    const QList<ChartPoint>& points() const { return m_points; }
    // The line series "Series1": the points drawn, each at its index in points(), which are
    // fewer than points() when the range has more of them than the plot area has columns. It
    // gives the axes' terms and is not shown itself: a SignColouredLine paints its points.
    QLineSeries* series() const { return m_series; }
    // Every point's label, in order; the axis shows a legible subset.
    const QStringList& labels() const { return m_labels; }

private:
    void fitToSize() override;
    void fitValueAxis();
    void layOutLabels();
    // The width of the widest label in the axis' font.
    double widestLabel() const;
    // Chooses the points to draw for the plot area's width (when the points or the number of
    // columns changed) and places the line.
    void drawLine();
    // Maps the points drawn into the plot area, in runs of one colour.
    void placeLine();

    QLineSeries* m_series;
    QCategoryAxis* m_axisX;
    QValueAxis* m_axisY;
    SignColouredLine* m_line;
    QStringList m_labels;
    QList<ChartPoint> m_points;
    QList<qsizetype> m_drawn;                    // indices into m_points of the series' points
    int m_drawnColumns = 0;                      // what m_drawn was chosen for; 0: not chosen yet
    std::pair<double, double> m_range{1.0, 0.0}; // lowest and highest value
    double m_widestLabel = 0;
    int m_labelStep = 0;
    int m_labelAngle = 0;
};

} // namespace cumulet
