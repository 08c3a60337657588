#include "FitText.h"

#include <QWidget>

namespace cumulet {

void fitTextWidth(QWidget* widget, int width) {
    QFont fitted = widget->font();
    while (widget->sizeHint().width() > width && fitted.pointSizeF() > 6.0) {
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
        widget->setFont(fitted);
    }
    widget->adjustSize();
}

} // namespace cumulet
