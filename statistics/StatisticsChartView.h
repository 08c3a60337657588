#pragma once

#include "statistics/Statistics.h"

#include <QChartView>
#include <QList>

namespace cumulet {

// What both statistics charts are: a chart view that shows a list of points and fits its axes
// and labels to its own size whenever it is resized. Reach a window's charts by their object
// names ("Chart1", "Chart2") with findChild<StatisticsChartView*>.
class StatisticsChartView : public QChartView {
    Q_OBJECT
public:
    using QChartView::QChartView;

    // Replaces the points (an empty list: an empty chart).
    virtual void showPoints(const QList<ChartPoint>& points) = 0;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QChartView::resizeEvent(event);
        fitToSize();
    }
    // Fits the value axis and lays out the labels for the view's size.
    virtual void fitToSize() = 0;
};

} // namespace cumulet
