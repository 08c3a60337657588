#include "statistics/TemperatureChart.h"

#include "statistics/ChartLook.h"
#include "statistics/LineReduction.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGradient>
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
    // The points drawn and the segment colours follow the plot area; nothing here changes the
    // layout again.
    connect(chart(), &QChart::plotAreaChanged, this, [this] { drawLine(); });
    fitValueAxis();
    m_axisX->setRange(-0.5, 0.5);
}

void TemperatureChart::fitToSize() {
    fitValueAxis();
    layOutLabels();
}

void TemperatureChart::showPoints(const QList<ChartPoint>& points) {
    m_points = points;
    m_labels.clear();
    m_labels.reserve(points.size());
    double low = 0;
    double high = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const ChartPoint& point = points[i];
        m_labels.append(point.Label);
        low = i == 0 ? point.Value : std::min(low, point.Value);
        high = i == 0 ? point.Value : std::max(high, point.Value);
    }
    m_range = points.isEmpty() ? std::pair(1.0, 0.0) : std::pair(low, high);
    fitValueAxis();
    m_axisX->setRange(-0.5, std::max<double>(0.5, static_cast<double>(points.size()) - 0.5));
    m_widestLabel = widestLabel();
    m_labelStep = 0;
    layOutLabels();
    m_drawnColumns = 0;
    drawLine();
}

void TemperatureChart::fitValueAxis() {
    chartlook::applyFit(m_axisY, chartlook::fitValueRange(m_range.first, m_range.second, false,
                                                          chartlook::plotHeight(this)));
}

double TemperatureChart::widestLabel() const {
    // Shaping every label of 100,000 days costs far more than drawing them: a label is measured
    // only when no label of the same form has been, its digits taken for one another, as the
    // digits of an interface font all have the width of a figure.
    const QFontMetricsF metrics(m_axisX->labelsFont());
    double widest = 0;
    QSet<QString> measured;
    QString form;
    for (const QString& label : std::as_const(m_labels)) {
        form.resize(label.size());
        for (qsizetype i = 0; i < label.size(); ++i)
            form[i] = label[i].isDigit() ? QLatin1Char('0') : label[i];
        if (!measured.contains(form)) {
            measured.insert(form);
            widest = std::max(widest, metrics.horizontalAdvance(label));
        }
    }
    return widest;
}

void TemperatureChart::layOutLabels() {
    const qsizetype count = m_labels.size();
    const double width = chartlook::plotWidth(this);
    int step = 1;
    int angle = 0;
    if (count > 0) {
        const QFontMetricsF metrics(m_axisX->labelsFont());
        const double widest = m_widestLabel;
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

void TemperatureChart::drawLine() {
    const double width = chart()->plotArea().width();
    // Before the first layout the plot area is empty; the estimate is replaced once it is not.
    const double columnWidth = width > 0 ? width : chartlook::plotWidth(this);
    const int columns = std::max(1, static_cast<int>(std::ceil(columnWidth * devicePixelRatioF())));
    if (columns != m_drawnColumns) {
        m_drawnColumns = columns;
        m_drawn = pointsToDraw(m_points, columns);
        QList<QPointF> values;
        values.reserve(m_drawn.size());
        for (const qsizetype i : std::as_const(m_drawn))
            values.append(QPointF(static_cast<double>(i), m_points.at(i).Value));
        m_series->replace(values);
    }
    colourLineSegments(width);
}

void TemperatureChart::colourLineSegments(double width) {
    QPen pen = m_series->pen();
    const qsizetype drawn = m_drawn.size();
    auto colour = [&](qsizetype k) { return m_points.at(m_drawn.at(k)).Colour; };
    if (drawn < 2 || width <= 0) {
        pen.setColor(colourOf(drawn > 0 ? colour(0) : StatisticsColours::Green));
        m_series->setPen(pen);
        return;
    }
    // The series has one pen; a horizontal gradient with a hard step at each drawn point where
    // the colour changes gives every segment the colour of its right-hand point. The line is
    // drawn in the plot area's coordinates, whose axis runs from -0.5 to count - 0.5. The stops
    // are made in ascending order and handed over at once: inserting them one by one costs a
    // search of those already there for each.
    const auto count = static_cast<double>(m_points.size());
    const double hardStep = std::min(1e-7, 0.25 / count);
    QGradientStops stops;
    stops.reserve(2 * drawn);
    stops.append({0.0, colourOf(colour(1))});
    for (qsizetype k = 1; k + 1 < drawn; ++k) {
        if (colour(k) == colour(k + 1))
            continue;
        const double at = (static_cast<double>(m_drawn[k]) + 0.5) / count;
        stops.append({at, colourOf(colour(k))});
        stops.append({at + hardStep, colourOf(colour(k + 1))});
    }
    stops.append({1.0, colourOf(colour(drawn - 1))});
    QLinearGradient gradient(0, 0, width, 0);
    gradient.setStops(stops);
    pen.setBrush(gradient);
    m_series->setPen(pen);
}

} // namespace cumulet
