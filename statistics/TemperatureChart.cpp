#include "statistics/TemperatureChart.h"

#include "statistics/ChartLook.h"
#include "statistics/LineReduction.h"
#include "statistics/SignColouredLine.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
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
    , m_axisY(new QValueAxis)
    , m_line(nullptr) {
    setObjectName(QStringLiteral("Chart1"));
    m_series->setObjectName(QStringLiteral("Series1"));
    QPen line(colourOf(StatisticsColours::Green), 2);
    line.setCapStyle(Qt::RoundCap);
    line.setJoinStyle(Qt::RoundJoin);
    m_series->setPen(line);
    // The series holds the points drawn in the axes' terms; m_line paints them.
    m_series->setVisible(false);
    m_series->setPointsVisible(false);
    m_series->setPointLabelsVisible(false);
    chart()->addSeries(m_series);
    chartlook::styleChart(this, m_axisY, QCoreApplication::translate("Statistics", "Temperature"),
                          font);
    m_axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_axisX->setLabelsFont(font);
    chart()->addAxis(m_axisX, Qt::AlignBottom);
    chartlook::colourAxisTexts(chart());
    m_series->attachAxis(m_axisX);
    m_series->attachAxis(m_axisY);
    m_line = new SignColouredLine(chart());
    m_line->setPen(line);
    // The points drawn follow the plot area's width, and where they are painted follows the
    // plot area and the axes' ranges; nothing here changes the layout again.
    connect(chart(), &QChart::plotAreaChanged, this, [this] { drawLine(); });
    connect(m_axisX, &QValueAxis::rangeChanged, this, [this] { placeLine(); });
    connect(m_axisY, &QValueAxis::rangeChanged, this, [this] { placeLine(); });
    fitValueAxis();
    m_axisX->setRange(-0.5, 0.5);
}

void TemperatureChart::fitToSize() {
    fitValueAxis();
    layOutLabels();
}

void TemperatureChart::showPoints(const QList<ChartPoint>& points) {
    m_points = points;
    // The axes move below, and the indices drawn so far may lie past the new points.
    m_drawn.clear();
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
    placeLine();
}

void TemperatureChart::placeLine() {
    // Each segment is in the colour of its right-hand point; a run of segments of one colour
    // is one polyline, starting where the run before it ended.
    QList<SignColouredLine::Run> runs;
    QPointF previous;
    for (qsizetype k = 0; k < m_drawn.size(); ++k) {
        const ChartPoint& point = m_points.at(m_drawn.at(k));
        const QPointF at = chart()->mapToPosition(
            QPointF(static_cast<double>(m_drawn.at(k)), point.Value), m_series);
        if (k > 0) {
            const QColor colour = colourOf(point.Colour);
            if (runs.isEmpty() || runs.last().colour != colour)
                runs.append({QPolygonF{previous}, colour});
            runs.last().points.append(at);
        }
        previous = at;
    }
    m_line->setRuns(std::move(runs), chart()->plotArea());
}

} // namespace cumulet
