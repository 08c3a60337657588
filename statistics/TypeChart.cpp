#include "statistics/TypeChart.h"

#include "statistics/ChartLook.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>

namespace cumulet {

TypeChart::TypeChart(const QFont& font, QWidget* parent)
    : StatisticsChartView(parent)
    , m_series(new QStackedBarSeries)
    , m_axisX(new QBarCategoryAxis)
    , m_axisY(new QValueAxis) {
    setObjectName(QStringLiteral("Chart2"));
    m_series->setObjectName(QStringLiteral("LineSeries1"));
    m_series->setLabelsVisible(false);
    m_series->setBarWidth(0.6);
    chart()->addSeries(m_series);
    chartlook::styleChart(this, m_axisY, QCoreApplication::translate("Statistics", "Days"), font);
    m_axisX->setLabelsFont(font);
    chart()->addAxis(m_axisX, Qt::AlignBottom);
    chartlook::colourAxisTexts(chart());
    m_series->attachAxis(m_axisX);
    m_series->attachAxis(m_axisY);
    fitValueAxis();
}

void TypeChart::fitToSize() {
    fitValueAxis();
    layOutLabels();
}

void TypeChart::showPoints(const QList<ChartPoint>& points) {
    m_series->clear();
    m_axisX->clear();
    QStringList categories;
    double high = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const ChartPoint& point = points[i];
        // A type's name in the user's language.
        const QString label =
            QCoreApplication::translate("WeatherTypes", point.Label.toUtf8().constData());
        // One set per bar, holding its own value and 0 elsewhere, so each bar takes its colour.
        auto* set = new QBarSet(label);
        set->setColor(chartlook::colourOf(point.Colour));
        set->setPen(Qt::NoPen);
        QList<qreal> values(points.size(), 0.0);
        values[i] = point.Value;
        set->append(values);
        m_series->append(set);
        categories.append(label);
        high = std::max(high, point.Value);
    }
    // Qt Charts does not lay out again an axis that has no categories: the last bars' names,
    // grid and axis line would stay drawn where they were. One blank category keeps the axis
    // laid out, with nothing to read along it.
    if (categories.isEmpty())
        categories.append(QStringLiteral(" "));
    m_axisX->append(categories);
    m_maximum = std::max(high, 1.0);
    fitValueAxis();
    layOutLabels();
}

void TypeChart::fitValueAxis() {
    chartlook::applyFit(m_axisY,
                        chartlook::fitValueRange(0, m_maximum, true, chartlook::plotHeight(this)));
}

void TypeChart::layOutLabels() {
    const QStringList categories = m_axisX->categories();
    const double width = chartlook::plotWidth(this);
    const QFontMetricsF metrics(m_axisX->labelsFont());
    double widest = 0;
    for (const QString& label : categories)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    // Names that do not fit side by side stand upright rather than being cut short.
    const bool fits =
        categories.isEmpty() || widest + metrics.averageCharWidth() <= width / categories.size();
    m_axisX->setLabelsAngle(fits ? 0 : -90);
}

} // namespace cumulet
