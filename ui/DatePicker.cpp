#include "DatePicker.h"

#include "RegionalSettings.h"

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

} // namespace cumulet
