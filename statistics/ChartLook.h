#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

class QFont;
class QWidget;

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QValueAxis;
QT_END_NAMESPACE

namespace cumulet {

// The look both statistics charts share, and the arithmetic of their value axes.
namespace chartlook {

// A 0xRRGGBB value as a colour.
QColor colourOf(std::uint32_t rgb);

// 1, 2 or 5 times a power of ten, at least `rough`; 1 for anything not above 0.
double niceStep(double rough);

// A value axis' range with round ends and a round step that holds every value.
struct ValueAxisFit {
    double first = 0;
    double last = 1;
    int tickCount = 2;
    int decimals = 0; // digits after the decimal point the labels need for the step
    bool operator==(const ValueAxisFit&) const = default;
};

// Fits low..high (low > high: no values) into as many ticks as an axis `length` pixels long
// holds, one every 32 pixels, 2 to 10. With wholeNumbers the step is 1 or more.
ValueAxisFit fitValueRange(double low, double high, bool wholeNumbers, double length);
void applyFit(QValueAxis* axis, const ValueAxisFit& fit);

// What the axes, titles and margins leave of a chart view for its plot area, roughly. The
// charts size their ticks and labels by these, never by the plot area that the ticks and
// labels themselves shape, so that a layout cannot feed back on itself.
double plotHeight(const QWidget* view);
double plotWidth(const QWidget* view);

// The chart look: the title "Weather Statistics" on a box in the caption-text colour, a
// white-to-blue background, a transparent back wall, flat, no legend; valueAxis joins the
// chart on the left with its title.
void styleChart(QChartView* view, QValueAxis* valueAxis, const QString& valueTitle,
                const QFont& font);

// The labels and titles of every axis of the chart in black, readable on its background.
void colourAxisTexts(QChart* chart);

} // namespace chartlook

} // namespace cumulet
