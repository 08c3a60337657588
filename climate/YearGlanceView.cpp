/*
 * Draws and drives the year-at-a-glance widget. Everything is laid out in a fixed picture space
 * given by the constants below. placement scales and centres that space into any target, so one
 * paintGlance serves the widget and the exported images, while dateAt and cellCentre map through
 * the same transform. m_current is the keyboard's day: setGlance, setCurrentDay and the key
 * handler move it, paintEvent outlines it while focused, and describe folds its tooltip into the
 * accessible description. m_textColour is swapped in for each painting by a scoped rollback.
 */
#include "climate/YearGlanceView.h"

#include "core/RegionalSettings.h"
#include "core/WeatherTypes.h"
#include "ui/ChartContextMenu.h"
#include "ui/Contrast.h"
#include "ui/ImageExport.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace cumulet {

namespace {

// The picture's own coordinates; painting scales them uniformly into the target.
constexpr double labelWidth = 44;
constexpr double headerHeight = 18;
constexpr double cellWidth = 22;
constexpr double cellHeight = 20;
// 31 columns of 22 give a grid 682 units wide; the 12 rows of 20 below give 240 units high.
constexpr double gridWidth = 31 * cellWidth;
constexpr double gridHeight = 12 * cellHeight;
// The legend starts 10 units below the grid: 18 + 240 + 10 = 268.
constexpr double legendTop = headerHeight + gridHeight + 10;
constexpr double legendHeight = 44;
// The whole picture is 44 + 682 + 6 = 732 by 268 + 44 = 312 units; these are also the widget's
// preferred size in pixels.
constexpr double pictureWidth = labelWidth + gridWidth + 6;
constexpr double pictureHeight = legendTop + legendHeight;

QColor colourOf(std::uint32_t rgb) {
    // A QRgb taken by fromRgb keeps only red, green and blue, so the colour is opaque.
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

QRectF cellRect(int month, int dayOfMonth) {
    // Example: cellRect(3, 10) has x = 44 + 9 * 22 = 242 and y = 18 + 2 * 20 = 58, and is 22 by
    // 20.
    return QRectF(labelWidth + (dayOfMonth - 1) * cellWidth,
                  headerHeight + (month - 1) * cellHeight, cellWidth, cellHeight);
}

// Rising lines across the rectangle. Drawn as lines rather than by a pattern brush, which
// SVG cannot carry and which follows the device's pixels rather than the picture.
void hatch(QPainter& painter, const QRectF& r) {
    constexpr double spacing = 4;
    painter.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 0.6));
    // Each line is x + y = c, cut to the rectangle.
    for (double c = r.left() + r.top() + spacing; c < r.right() + r.bottom(); c += spacing) {
        // Each line enters at the left edge, or at the bottom edge where x = c - bottom lies
        // further right, and leaves at the right edge or the top edge. The y of each end is c - x.
        const double startX = std::max(r.left(), c - r.bottom());
        const double endX = std::min(r.right(), c - r.top());
        painter.drawLine(QPointF(startX, c - startX), QPointF(endX, c - endX));
    }
}

} // namespace

YearGlanceView::YearGlanceView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("YearGlance"));
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Both tabbing and clicking give focus, which keyboard navigation and the focus outline need.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QCoreApplication::translate("YearGlanceView", "Year at a glance"));
    // This runs before any glance is set, so the first description names year 0 and has no current
    // day.
    describe();
}

void YearGlanceView::setGlance(const YearGlance& glance) {
    m_glance = glance;
    // The keyboard stays on its day of the month in the year now shown.
    const QDate kept = m_current.isValid() ? m_current : QDate(glance.year, 1, 1);
    QDate day(glance.year, kept.month(), 1);
    // A year that QDate rejects, such as 0, makes the first of the month invalid. m_current is
    // then cleared, and keys pass to the base class.
    m_current = day.isValid() ? day.addDays(std::min(kept.day(), day.daysInMonth()) - 1) : QDate();
    describe();
    update();
}

void YearGlanceView::setCurrentDay(QDate day) {
    // Rejects dates in another year, so moving Left from 1 January or Up from January stays put.
    // It also skips the repaint and the description when nothing changes.
    if (!day.isValid() || day.year() != m_glance.year || day == m_current)
        return;
    m_current = day;
    describe();
    update();
}

// The description opens with the current day's tooltip, its line breaks turned into ". ", and then
// the general text naming the year and the colouring.
void YearGlanceView::describe() {
    QString text =
        QCoreApplication::translate(
            "YearGlanceView",
            "The days of %1 in twelve rows of months, coloured by %2. The arrow keys "
            "move from day to day, Enter shows the day.")
            .arg(m_glance.year)
            .arg(m_byTemperature ? QCoreApplication::translate("YearGlanceView", "day temperature")
                                 : QCoreApplication::translate("YearGlanceView", "weather type"));
    if (m_current.isValid())
        text = toolTipFor(m_current).replace(u'\n', QStringLiteral(". ")) + QStringLiteral(". ") +
               text;
    // An unchanged text is not set again, so no DescriptionChanged event is sent for it.
    if (text == accessibleDescription())
        return;
    setAccessibleDescription(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void YearGlanceView::keyPressEvent(QKeyEvent* event) {
    if (ChartContextMenu::isMenuKey(event)) {
        // The menu opens over the keyboard's day, or at the widget's centre when there is none.
        const QPointF at = m_current.isValid() ? cellCentre(m_current.month(), m_current.day())
                                               : QPointF(rect().center());
        openMenu(mapToGlobal(at.toPoint()));
        return;
    }
    // Ctrl and Alt combinations go to the base class, so they still reach shortcuts.
    if (!m_current.isValid() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentDay(m_current.addDays(-1));
        break;
    case Qt::Key_Right:
        setCurrentDay(m_current.addDays(1));
        break;
    case Qt::Key_Up:
        // addMonths gives the last day of a shorter month: 31 March moves up to 29 or 28 February.
        setCurrentDay(m_current.addMonths(-1));
        break;
    case Qt::Key_Down:
        setCurrentDay(m_current.addMonths(1));
        break;
    case Qt::Key_Home:
        setCurrentDay(QDate(m_glance.year, m_current.month(), 1));
        break;
    case Qt::Key_End:
        setCurrentDay(QDate(m_glance.year, m_current.month(), m_current.daysInMonth()));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Enter, Return and Space emit the same signal as a mouse click on the current day.
    case Qt::Key_Space:
        emit dayClicked(m_current);
        break;
    default:
        // Unhandled keys return without the accept below, so the base class decides about them.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void YearGlanceView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Repaints so the focus outline appears or disappears.
    update();
}

void YearGlanceView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void YearGlanceView::setColourByTemperature(bool byTemperature) {
    // No comparison with the old value: the description and a repaint always follow.
    m_byTemperature = byTemperature;
    describe();
    update();
}

QSize YearGlanceView::sizeHint() const {
    return QSize(static_cast<int>(pictureWidth), static_cast<int>(pictureHeight));
}

QSize YearGlanceView::minimumSizeHint() const {
    return QSize(static_cast<int>(pictureWidth / 2), static_cast<int>(pictureHeight / 2));
}

QTransform YearGlanceView::placement(const QRectF& target) const {
    // The smaller ratio keeps the proportions. Example: a 1464 by 400 target gives min(2, 1.282) =
    // 1.282, a width of 938.5 and dx of about 262.8, so the picture is centred across and fills
    // the height.
    const double scale = std::min(target.width() / pictureWidth, target.height() / pictureHeight);
    const double dx = target.left() + (target.width() - pictureWidth * scale) / 2;
    const double dy = target.top() + (target.height() - pictureHeight * scale) / 2;
    return QTransform(scale, 0, 0, scale, dx, dy);
}

QString YearGlanceView::unit() const {
    return m_glance.fahrenheit ? QStringLiteral("\u00b0F") : QStringLiteral("\u00b0C");
}

void YearGlanceView::paintGlance(QPainter& painter, const QRectF& target) const {
    painter.save();
    // Combined with the painter's existing transform, so a target given in any device's
    // coordinates works. save and restore leave the caller's state as it was.
    painter.setTransform(placement(target), true);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPointSizeF(7.5);
    font.setStyleStrategy(QFont::PreferOutline);
    painter.setFont(font);
    const QPen grid(QColor(0xb0, 0xb0, 0xb0), 0.6);
    // Labels in the text colour readable on the widget's base, on screen and in a picture.
    const QPen text(m_textColour);

    // Year at the top left, day numbers along the top, month names down the left.
    painter.setPen(text);
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    // The year is drawn in bold in the top-left corner, above the month names.
    painter.drawText(QRectF(0, 0, labelWidth, headerHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(m_glance.year));
    painter.setFont(font);
    for (int d = 1; d <= 31; ++d)
        painter.drawText(QRectF(labelWidth + (d - 1) * cellWidth, 0, cellWidth, headerHeight),
                         Qt::AlignCenter, QString::number(d));
    // Month names follow the system locale in their short standalone form.
    const QLocale locale = QLocale::system();
    for (int m = 1; m <= 12; ++m)
        painter.drawText(QRectF(0, headerHeight + (m - 1) * cellHeight, labelWidth - 4, cellHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         locale.standaloneMonthName(m, QLocale::ShortFormat));

    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            const YearGlance::Cell& cell = m_glance.cell(m, d);
            const QRectF r = cellRect(m, d);
            // Dates that do not exist are grey with a cross inset 3 units from the corners.
            if (!cell.date.isValid()) {
                painter.fillRect(r, QColor(0xee, 0xee, 0xee));
                painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 0.8));
                painter.drawLine(r.topLeft() + QPointF(3, 3), r.bottomRight() - QPointF(3, 3));
                painter.drawLine(r.topRight() + QPointF(-3, 3), r.bottomLeft() + QPointF(3, -3));
            } else if (cell.day) {
                std::optional<QColor> fill;
                // Temperature colouring uses only the day temperature. Type colouring uses only
                // codes above zero. Either may leave the cell without a fill.
                if (m_byTemperature) {
                    if (cell.day->day)
                        fill = colourOf(
                            YearGlance::temperatureColour(*cell.day->day, m_glance.fahrenheit));
                } else if (cell.day->type > 0) {
                    fill = colourOf(WeatherTypes::find(cell.day->type)->rgb);
                }
                if (fill) {
                    painter.fillRect(r, *fill);
                } else {
                    // Recorded, but nothing to colour by: a small mark tells it from no record.
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(QColor(0x80, 0x80, 0x80));
                    painter.drawEllipse(r.center(), 1.6, 1.6);
                    painter.setBrush(Qt::NoBrush);
                }
            } else {
                // No record: hatched, so that it is never taken for a pale type (Windy).
                hatch(painter, r);
            }
            // The grid is drawn after each fill, so the fills never cover it.
            painter.setPen(grid);
            painter.drawRect(r);
        }
    }

    // The legend.
    painter.setPen(text);
    if (m_byTemperature) {
        const double left = labelWidth;
        const double width = gridWidth * 0.6;
        const QRectF bar(left, legendTop + 4, width, 12);
        QLinearGradient gradient(bar.topLeft(), bar.topRight());
        // The eleven stops sample temperatureColour across the scale, so the bar matches the
        // cells. In Celsius the stops fall at -30, -24, ..., 30.
        for (int i = 0; i <= 10; ++i) {
            const double value = YearGlance::scaleCentre(m_glance.fahrenheit) +
                                 (i - 5) / 5.0 * YearGlance::scaleSpan(m_glance.fahrenheit);
            gradient.setColorAt(
                i / 10.0, colourOf(YearGlance::temperatureColour(value, m_glance.fahrenheit)));
        }
        painter.fillRect(bar, gradient);
        painter.setPen(grid);
        painter.drawRect(bar);
        painter.setPen(text);
        const double centre = YearGlance::scaleCentre(m_glance.fahrenheit);
        const double span = YearGlance::scaleSpan(m_glance.fahrenheit);
        const int steps = 6;
        const RegionalSettings& settings = RegionalSettings::current();
        for (int i = 0; i <= steps; ++i) {
            const double x = bar.left() + bar.width() * i / steps;
            // Ticks fall at -30, -20, ..., 30 in Celsius. In Fahrenheit they fall at 32 - 54 = -22
            // and then every 18, up to 86.
            const double value = centre - span + 2 * span * i / steps;
            painter.drawLine(QPointF(x, bar.bottom()), QPointF(x, bar.bottom() + 3));
            QString label = settings.floatText(value);
            // The end labels carry ≤ and ≥ because values beyond the scale are clamped to its end
            // colours.
            if (i == 0)
                label.prepend(QStringLiteral("\u2264"));
            if (i == steps)
                label.prepend(QStringLiteral("\u2265"));
            painter.drawText(QRectF(x - 20, bar.bottom() + 3, 40, 14), Qt::AlignCenter, label);
        }
        painter.drawText(
            QRectF(bar.right() + 12, bar.top() - 2, 200, 16), Qt::AlignLeft | Qt::AlignVCenter,
            QCoreApplication::translate("YearGlanceView", "Day temperature, %1").arg(unit()));
    } else {
        // Twelve swatches in two rows of six.
        const double swatchWidth = gridWidth / 6;
        for (int code = WeatherTypes::First; code <= WeatherTypes::Last; ++code) {
            // Six to a row: code 7 has index 6, so it goes to column 0 of the second row, 18 units
            // lower. Each swatch is 682 / 6, about 113.7 units wide, which leaves about 95.7 for
            // the name.
            const int index = code - 1;
            const double x = labelWidth + (index % 6) * swatchWidth;
            const double y = legendTop + (index / 6) * 18;
            const QRectF swatch(x, y + 3, 12, 12);
            painter.fillRect(swatch, colourOf(WeatherTypes::find(code)->rgb));
            painter.setPen(grid);
            painter.drawRect(swatch);
            painter.setPen(text);
            // A name too long for its place in another language gives way to its short caption.
            const QRectF place(x + 16, y, swatchWidth - 18, 18);
            QString name = WeatherTypes::displayName(code);
            // The width is measured with the painter's current font, in picture units before
            // scaling.
            if (painter.fontMetrics().horizontalAdvance(name) > place.width())
                name = WeatherTypes::displayCaption(code);
            painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, name);
        }
    }
    painter.restore();
}

void YearGlanceView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    // The rollback puts the default black back after the paint, so pictures painted outside
    // paintEvent keep dark labels.
    const QScopedValueRollback textColour(
        m_textColour,
        Contrast::readableOn(palette().color(QPalette::Base), palette().color(QPalette::Text)));
    paintGlance(painter, QRectF(rect()));
    if (hasFocus() && m_current.isValid()) {
        // The keyboard's day, outlined in the highlight colour over its cell.
        const QTransform toWidget = placement(QRectF(rect()));
        // The cell is mapped into widget pixels and grown by one pixel on each side, so the
        // 2.5-wide pen sits around the cell's grid line.
        const QRectF cell =
            toWidget.mapRect(cellRect(m_current.month(), m_current.day())).adjusted(-1, -1, 1, 1);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell);
    }
}

QDate YearGlanceView::dateAt(QPointF point) const {
    bool invertible = false;
    // The transform cannot be inverted only when its scale is zero, that is, when the widget has
    // no width or no height.
    const QPointF at = placement(QRectF(rect())).inverted(&invertible).map(point);
    if (!invertible)
        return {};
    // Example: a point mapped to picture (100, 65) gives column 2.55 and row 2.35, which is 3
    // March. Cells of dates that do not exist return their invalid date.
    const double column = (at.x() - labelWidth) / cellWidth;
    const double row = (at.y() - headerHeight) / cellHeight;
    if (column < 0 || column >= 31 || row < 0 || row >= 12)
        return {};
    return m_glance.cell(static_cast<int>(row) + 1, static_cast<int>(column) + 1).date;
}

QPointF YearGlanceView::cellCentre(int month, int dayOfMonth) const {
    return placement(QRectF(rect())).map(cellRect(month, dayOfMonth).center());
}

QString YearGlanceView::toolTipFor(QDate date) const {
    // An empty result makes event() hide the tooltip, and describe leaves the day out.
    if (!date.isValid() || date.year() != m_glance.year)
        return {};
    const RegionalSettings& settings = RegionalSettings::current();
    const ClimateDay* day = m_glance.cell(date.month(), date.day()).day;
    QStringList lines;
    lines << settings.DateText(date);
    if (!day) {
        lines << QCoreApplication::translate("YearGlanceView", "No record");
        return lines.join(u'\n');
    }
    if (day->type > 0)
        lines << WeatherTypes::displayName(day->type);
    auto temperature = [&](const std::optional<double>& value) {
        // A missing temperature shows as an en dash, not as a number.
        return value ? settings.floatText(*value) + u' ' + unit() : QStringLiteral("\u2013");
    };
    lines << QCoreApplication::translate("YearGlanceView", "Morning %1, day %2, evening %3")
                 .arg(temperature(day->morning), temperature(day->day), temperature(day->evening));
    if (!day->noteLine.isEmpty())
        lines << day->noteLine;
    return lines.join(u'\n');
}

bool YearGlanceView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Both branches return true, so the base class never shows a tooltip of its own.
        const QString text = toolTipFor(dateAt(help->pos()));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

void YearGlanceView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The day is taken on release. The keyboard's day moves first, so it follows the click
        // before the signal goes out.
        const QDate date = dateAt(event->position());
        if (date.isValid()) {
            setCurrentDay(date);
            emit dayClicked(date);
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void YearGlanceView::contextMenuEvent(QContextMenuEvent* event) {
    // The keys that ask for it open it at the keyboard's day (keyPressEvent); the platform's
    // event for the same key would open it a second time.
    if (event->reason() == QContextMenuEvent::Keyboard)
        return;
    openMenu(event->globalPos());
}

void YearGlanceView::openMenu(QPoint globalPos) {
    // The menu lives on the stack, and exec blocks until it closes.
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("GlanceContextMenu"));
    // The picture in the colours of the screen.
    const QColor back = palette().color(QPalette::Base);
    // The colours are captured now, so the exported picture looks like the screen, not the default
    // black on white.
    const QColor text = Contrast::readableOn(back, palette().color(QPalette::Text));
    QStringList heading{QCoreApplication::translate("YearGlanceView", "Year at a glance"),
                        QString::number(m_glance.year)};
    if (m_byTemperature)
        heading << QCoreApplication::translate("YearGlanceView", "day temperature") << unit();
    else
        heading << QCoreApplication::translate("YearGlanceView", "weather type");
    // Each painting sets the label colour only for its own duration, through the rollback. The
    // title is "Year N", and the heading reads like "Year at a glance, 2024, day temperature, °C".
    ImageExport::addImageActions(
        menu, this,
        [this, back, text](QPainter& painter, const QRectF& target) {
            painter.fillRect(target, back);
            const QScopedValueRollback textColour(m_textColour, text);
            paintGlance(painter, target);
        },
        QCoreApplication::translate("YearGlanceView", "Year %1").arg(m_glance.year),
        heading.join(QStringLiteral(", ")));
    menu.exec(globalPos);
}

} // namespace cumulet
