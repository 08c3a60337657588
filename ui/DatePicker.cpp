#include "ui/DatePicker.h"

#include "core/RegionalSettings.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QSignalBlocker>

namespace cumulet {

DatePicker::DatePicker(QWidget* parent)
    : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(RegionalSettings::current().shortDateFormat());
    setMinimumDate(QDate(100, 1, 1));
    setMaximumDate(QDate(9999, 12, 31));
}

void DatePicker::setDateQuietly(QDate day) {
    const QSignalBlocker quiet(this);
    setDate(day);
}

bool DatePicker::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);
}

void DatePicker::resizeEvent(QResizeEvent* event) {
    QDateEdit::resizeEvent(event);
    fitFont();
}

void DatePicker::fitFont() {
    QLineEdit* text = lineEdit();
    if (!text || text->width() <= 0)
        return;
    // Two-digit days and months, and the digit most fonts draw widest.
    const QString widest = QDate(2000, 12, 28).toString(displayFormat());
    // The text box keeps a margin on each side and room for the cursor.
    const qreal room = text->width() - 6;
    QFont fitted = parentWidget() ? parentWidget()->font() : font();
    while (QFontMetricsF(fitted).horizontalAdvance(widest) > room && fitted.pointSizeF() > 6.0)
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    if (fitted != font())
        setFont(fitted);
}

} // namespace cumulet
