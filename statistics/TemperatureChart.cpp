#include "statistics/TemperatureChart.h"

#include "statistics/ChartLook.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QHash>
#include <QLineSeries>
#include <QSet>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace cumulet {

using chartlook::colourOf;

TemperatureChart::TemperatureChart(const QFont& font, QWidget* parent)
    : StatisticsChartView(parent)
    , m_series(new QLineSeries)
    , m_axisX(new QCategoryAxis)
    , m_axisY(new QValueAxis) {
    setObjectName(QStringLiteral("Chart1"));
    m_series->setObjectName(QStringLiteral("Series1"));
    QPen line(colourOf(StatisticsColours::Green), 2);
    line.setCapStyle(Qt::RoundCap);
    line.setJoinStyle(Qt::RoundJoin);
    m_series->setPen(line);
    m_series->setPointsVisible(false);
    m_series->setPointLabelsVisible(false);
    chart()->addSeries(m_series);
    chartlook::styleChart(this, m_axisY, QStringLiteral("Temperature"), font);
    m_axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_axisX->setLabelsFont(font);
    chart()->addAxis(m_axisX, Qt::AlignBottom);
    m_series->attachAxis(m_axisX);
    m_series->attachAxis(m_axisY);
    // The segment colours follow the plot area; nothing here changes the layout again.
    connect(chart(), &QChart::plotAreaChanged, this, [this] { colourLineSegments(); });
    fitValueAxis();
    m_axisX->setRange(-0.5, 0.5);
}

void TemperatureChart::fitToSize() {
    fitValueAxis();
    layOutLabels();
}

void TemperatureChart::showPoints(const QList<ChartPoint>& points) {
    m_labels.clear();
    m_colours.clear();
    QList<QPointF> values;
    values.reserve(points.size());
    QHash<int, QHash<QXYSeries::PointConfiguration, QVariant>> colours;
    double low = 0;
    double high = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const ChartPoint& point = points[i];
        values.append(QPointF(static_cast<double>(i), point.Value));
        m_labels.append(point.Label);
        m_colours.append(point.Colour);
        colours[static_cast<int>(i)][QXYSeries::PointConfiguration::Color] = colourOf(point.Colour);
        low = i == 0 ? point.Value : std::min(low, point.Value);
        high = i == 0 ? point.Value : std::max(high, point.Value);
    }
    m_series->replace(values);
    m_series->setPointsConfiguration(colours);
    m_range = points.isEmpty() ? std::pair(1.0, 0.0) : std::pair(low, high);
    fitValueAxis();
    m_axisX->setRange(-0.5, std::max<double>(0.5, static_cast<double>(points.size()) - 0.5));
    m_labelStep = 0;
    layOutLabels();
    colourLineSegments();
}

void TemperatureChart::fitValueAxis() {
    chartlook::applyFit(m_axisY, chartlook::fitValueRange(m_range.first, m_range.second, false,
                                                          chartlook::plotHeight(this)));
}

void TemperatureChart::layOutLabels() {
    const qsizetype count = m_labels.size();
    const double width = chartlook::plotWidth(this);
    int step = 1;
    int angle = 0;
    if (count > 0) {
        const QFontMetricsF metrics(m_axisX->labelsFont());
        double widest = 0;
        QSet<QString> measured;
        for (const QString& label : m_labels) {
            if (!measured.contains(label)) {
                measured.insert(label);
                widest = std::max(widest, metrics.horizontalAdvance(label));
            }
        }
        const double spacing = width / static_cast<double>(count);
        const double needed = widest + metrics.averageCharWidth() * 2;
        if (needed <= spacing) {
            step = 1;
        } else if (metrics.height() * 1.5 <= spacing) {
            // A few labels that do not fit side by side stand upright, so that every point
            // keeps its label; many are thinned to every step-th point instead.
            angle = -90;
        } else {
            step = static_cast<int>(chartlook::niceStep(std::ceil(needed / spacing)));
        }
    }
    if (step == m_labelStep && angle == m_labelAngle)
        return;
    m_labelStep = step;
    m_labelAngle = angle;

    for (const QString& label : m_axisX->categoriesLabels())
        m_axisX->remove(label);
    m_axisX->setLabelsAngle(angle);
    m_axisX->setStartValue(-0.5);
    // The axis wants distinct labels; a week number comes back every year, so a repeated
    // label is told apart by zero-width spaces that draw nothing.
    QHash<QString, int> seen;
    for (qsizetype i = 0; i < count; i += step) {
        const QString& label = m_labels[i];
        const int repeats = seen[label]++;
        m_axisX->append(label + QString(repeats, QChar(0x200B)), static_cast<double>(i));
    }
}

void TemperatureChart::colourLineSegments() {
    QPen pen = m_series->pen();
    const qsizetype count = m_colours.size();
    const double width = chart()->plotArea().width();
    if (count < 2 || width <= 0) {
        pen.setColor(colourOf(count > 0 ? m_colours.first() : StatisticsColours::Green));
        m_series->setPen(pen);
        return;
    }
    // The series has one pen; a horizontal gradient with a hard step at each point where the
    // colour changes gives every segment the colour of its right-hand point. The line is drawn
    // in the plot area's coordinates, whose axis runs from -0.5 to count - 0.5.
    QLinearGradient gradient(0, 0, width, 0);
    auto colour = [&](qsizetype i) { return colourOf(m_colours[i]); };
    gradient.setColorAt(0, colour(1));
    for (qsizetype i = 1; i + 1 < count; ++i) {
        if (m_colours[i] == m_colours[i + 1])
            continue;
        const double at = (static_cast<double>(i) + 0.5) / static_cast<double>(count);
        gradient.setColorAt(at, colour(i));
        gradient.setColorAt(at + 1e-7, colour(i + 1));
    }
    gradient.setColorAt(1, colour(count - 1));
    pen.setBrush(gradient);
    m_series->setPen(pen);
}

} // namespace cumulet
