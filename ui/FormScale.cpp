/*
 * Scales hand-placed layouts by one factor: the desktop font size over 8 points, times the
 * screen's logical DPI over 96, never below 1. apply walks down from the root, rescaling fixed
 * sizes, and rescales the geometry only of children that their parent's layout does not place. It
 * does not descend into controls that arrange their own insides. px and rect round each value
 * separately.
 */
#include "ui/FormScale.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace cumulet::FormScale {

namespace {

constexpr double DesignPointSize = 8.0;
constexpr double DesignDpi = 96.0;

double desktopPointSize() {
    const QFont desktop = QApplication::font();
    if (desktop.pointSizeF() > 0)
        return desktop.pointSizeF();
    // A font given in pixels: its size in points at the design resolution.
    return desktop.pixelSize() * 72.0 / DesignDpi;
}

double fontDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : DesignDpi;
}

bool isFixed(int minimum, int maximum) {
    // QWIDGETSIZE_MAX on both bounds means no limit, not a fixed size.
    return minimum == maximum && maximum < QWIDGETSIZE_MAX;
}

// Controls whose children are their own business: they place them on every resize.
bool hasOwnInnerLayout(const QWidget* widget) {
    return qobject_cast<const QAbstractScrollArea*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QStatusBar*>(widget) || qobject_cast<const QMenuBar*>(widget);
}

void scaleFixedSize(QWidget* widget) {
    const QSize minimum = widget->minimumSize();
    const QSize maximum = widget->maximumSize();
    if (isFixed(minimum.width(), maximum.width()))
        widget->setFixedWidth(px(minimum.width()));
    if (isFixed(minimum.height(), maximum.height()))
        widget->setFixedHeight(px(minimum.height()));
}

void scaleChildren(QWidget* parent) {
    const QLayout* layout = parent->layout();
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        scaleFixedSize(child);
        // A child that the parent's layout places would be moved back by that layout, so only
        // hand-placed children get a scaled geometry.
        if (!layout || layout->indexOf(child) < 0)
            child->setGeometry(rect(child->geometry()));
        if (!hasOwnInnerLayout(child))
            scaleChildren(child);
    }
}

} // namespace

double factor() {
    // At 10 points and 120 dpi the factor is 10/8 × 120/96 = 1.5625, so px(80) gives 125; at 8
    // points and 96 dpi it is 1, and apply returns at once.
    return std::max(1.0, desktopPointSize() / DesignPointSize * fontDpi() / DesignDpi);
}

QFont font(const QFont& base) {
    QFont result = base;
    // Only the point size changes; the family and the other attributes of base stay.
    result.setPointSizeF(std::max(DesignPointSize, desktopPointSize()));
    return result;
}

int px(int designPixels) {
    return static_cast<int>(std::lround(designPixels * factor()));
}

QRect rect(const QRect& design) {
    return QRect(px(design.x()), px(design.y()), px(design.width()), px(design.height()));
}

void apply(QWidget* root) {
    if (factor() == 1.0)
        return;
    scaleChildren(root);
}

} // namespace cumulet::FormScale
