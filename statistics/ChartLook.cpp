/*
 * Shared styling and value-axis arithmetic for the statistics charts. styleChart sets the title,
 * the fonts and the gradient background, adds the given value axis on the left and creates a
 * TitleBox that fills a rectangle under the title. It also recolours the axis texts black each
 * time the plot area changes. fitValueRange takes a step from niceStep and picks round ends for
 * the axis; applyFit hands the result to a QValueAxis, and plotHeight and plotWidth give the
 * lengths that callers pass to fitValueRange.
 */
#include "statistics/ChartLook.h"

#include "ui/Contrast.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFont>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace cumulet::chartlook {

namespace {

// Qt Charts draws the title without a box, so a box is laid under the title's text item.
// The item is only known by its text once the chart has a size to lay the title out in.
class TitleBox : public QObject {
public:
    // Both the object and its rectangle have the chart as parent, so they go with the chart; the
    // box stays hidden until place finds the title.
    TitleBox(QChart* chart, const QColor& colour)
        : QObject(chart)
        , m_chart(chart)
        , m_box(new QGraphicsRectItem(chart)) {
        m_box->setPen(Qt::NoPen);
        m_box->setBrush(colour);
        m_box->setData(0, QStringLiteral("TitleBox"));
        m_box->hide();
        // The title's text item only has its place after layout, so each plot area change places
        // the box again.
        connect(chart, &QChart::plotAreaChanged, this, &TitleBox::place);
    }

private:
    void place() {
        // The title item is looked up once, by matching its text with the chart title; until
        // layout has made it, place returns and tries again at the next change.
        if (!m_title) {
            for (QGraphicsItem* item : m_chart->childItems()) {
                auto* text = dynamic_cast<QGraphicsTextItem*>(item);
                if (text && text->toPlainText() == m_chart->title()) {
                    m_title = text;
                    break;
                }
            }
            if (!m_title)
                return;
            // The same z value, stacked just before the title, draws the box directly under the
            // text.
            m_box->setZValue(m_title->zValue());
            m_box->stackBefore(m_title);
            // From then on, moves of the title move the box too.
            connect(m_title, &QGraphicsObject::xChanged, this, &TitleBox::place);
            connect(m_title, &QGraphicsObject::yChanged, this, &TitleBox::place);
        }
        // Six pixels of padding on each side of the text; no padding above or below.
        m_box->setRect(m_title->mapRectToParent(m_title->boundingRect()).adjusted(-6, 0, 6, 0));
        // An empty or hidden title hides the box.
        m_box->setVisible(m_title->isVisible() && !m_title->toPlainText().isEmpty());
    }

    QChart* m_chart;
    QGraphicsRectItem* m_box;
    QGraphicsTextItem* m_title = nullptr;
};

} // namespace

QColor colourOf(std::uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

double niceStep(double rough) {
    // The negated test also sends NaN to 1.
    if (!(rough > 0))
        return 1;
    // Example: rough 37 gives magnitude 10; 10 and 20 fall short and 50 is returned.
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        // The tolerance lets a value a hair above a round step, such as 2.0000000001, stay at 2
        // instead of jumping to 5.
        if (factor * magnitude >= rough * (1 - 1e-9))
            return factor * magnitude;
    }
    return 10 * magnitude;
}

ValueAxisFit fitValueRange(double low, double high, bool wholeNumbers, double length) {
    // No values: a default range of 0 to 1 for whole numbers, or 0 to 10.
    if (low > high) {
        low = 0;
        high = wholeNumbers ? 1 : 10;
    }
    // A single value is widened to a non-zero span; whole numbers keep their low end, so a lone
    // count of 0 stays at the axis floor.
    if (low == high) {
        low -= wholeNumbers ? 0 : 1;
        high += 1;
    }
    // One tick per 32 pixels. Example: length 250 gives 7 ticks; values 3 to 41 give a rough step
    // of 5.43, so step 10, ends 0 and 50, 6 ticks and no decimals.
    const double ticks = std::clamp(std::floor(length / 32), 2.0, 10.0);
    double step = niceStep((high - low) / ticks);
    if (wholeNumbers)
        step = std::max(step, 1.0);
    ValueAxisFit fit;
    fit.first = std::floor(low / step) * step;
    fit.last = std::ceil(high / step) * step;
    fit.tickCount = static_cast<int>(std::lround((fit.last - fit.first) / step)) + 1;
    // The decimals follow the step: 0.5 needs 1 and 0.05 needs 2. The epsilon keeps a step of 0.1
    // at 1 when log10 rounds slightly past it.
    fit.decimals = step < 1 ? static_cast<int>(std::ceil(-std::log10(step) - 1e-9)) : 0;
    return fit;
}

void applyFit(QValueAxis* axis, const ValueAxisFit& fit) {
    axis->setRange(fit.first, fit.last);
    axis->setTickCount(fit.tickCount);
    // Example: 1 decimal gives the format %.1f.
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(fit.decimals));
}

double plotHeight(const QWidget* view) {
    // The subtracted pixels are the rough room of titles, axes and margins, with 60 pixels as the
    // floor.
    return std::max(60, view->height() - 130);
}

double plotWidth(const QWidget* view) {
    return std::max(60, view->width() - 100);
}

void styleChart(QChartView* view, QValueAxis* valueAxis, const QString& valueTitle,
                const QFont& font) {
    QChart* chart = view->chart();
    chart->setTitle(QCoreApplication::translate("Statistics", "Weather Statistics"));
    QFont titleFont = font;
    titleFont.setBold(true);
    titleFont.setPointSize(font.pointSize() + 1);
    chart->setTitleFont(titleFont);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    QLinearGradient gradient(0, 0, 0, 1);
    // In object-bounding mode, 0 to 1 spans the chart's own rectangle: white at the top, blue at
    // the bottom.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor(0x4B, 0x74, 0xB4));
    chart->setBackgroundBrush(gradient);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    view->setFocusPolicy(Qt::NoFocus);

    valueAxis->setTitleText(valueTitle);
    valueAxis->setTitleFont(titleFont);
    valueAxis->setLabelsFont(font);
    chart->addAxis(valueAxis, Qt::AlignLeft);

    // The box takes the palette's highlighted-text colour, and the title's colour comes from
    // Contrast::readableOn for that box colour.
    const QColor box = view->palette().color(QPalette::Active, QPalette::HighlightedText);
    new TitleBox(chart, box);
    chart->setTitleBrush(Contrast::readableOn(box, Qt::black));
    // The axes' texts lie on the fixed gradient, not on the theme's colours: black reads on
    // it from the white top to the blue foot, in every theme.
    colourAxisTexts(chart);
    // Runs again on every plot area change, which also reaches axes added after styling.
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart] { colourAxisTexts(chart); });
}

void colourAxisTexts(QChart* chart) {
    const QBrush black(Qt::black);
    for (QAbstractAxis* axis : chart->axes()) {
        // A brush is set only when it differs, so repeated calls change nothing.
        if (axis->labelsBrush() != black)
            axis->setLabelsBrush(black);
        if (axis->titleBrush() != black)
            axis->setTitleBrush(black);
    }
}

} // namespace cumulet::chartlook
