#include "ui/FitTextDelegate.h"

#include "ui/FitText.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace cumulet {

namespace {

// The narrowest a text is squeezed to once it is drawn at the smallest size.
constexpr int MinimumStretch = 70;

} // namespace

void FitTextDelegate::initStyleOption(QStyleOptionViewItem* option,
                                      const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->text.isEmpty() || option->rect.width() <= 0)
        return;
    const QWidget* widget = option->widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The style keeps this margin on either side of an item's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const qreal room = option->rect.width() - 2 * margin;
    auto fits = [&](const QFont& font) {
        return std::ceil(QFontMetricsF(font).horizontalAdvance(option->text)) <= room;
    };
    QFont fitted = option->font;
    while (!fits(fitted) && fitted.pointSizeF() > MinimumFitPointSize)
        fitted.setPointSizeF(std::max(MinimumFitPointSize, fitted.pointSizeF() - 0.5));
    int stretch = 100;
    while (!fits(fitted) && stretch > MinimumStretch) {
        stretch -= 5;
        fitted.setStretch(stretch);
    }
    option->font = fitted;
    option->fontMetrics = QFontMetrics(fitted);
}

} // namespace cumulet
