#pragma once

// The fixed pixel layouts of the windows are drawn for an 8-point font at 96 dots per inch.
// With a larger desktop font (or font DPI) they grow by the same ratio, as the scaled forms
// of the original toolkit did, so that no caption is cut; at 8 points they are unchanged.
#include <QFont>
#include <QRect>

class QWidget;

namespace cumulet::FormScale {

// The desktop font's size against 8 points at 96 dpi; never below 1.
double factor();

// The font a fixed layout is drawn in: the desktop's, at 8 points at the least.
QFont font(const QFont& base);

int px(int designPixels);
QRect rect(const QRect& design);
inline QRect rect(int x, int y, int width, int height) {
    return rect(QRect(x, y, width, height));
}

// Scales the place and size of every control laid out by hand under root (not root itself,
// nor what a layout places) and every fixed size found there.
void apply(QWidget* root);

} // namespace cumulet::FormScale
