/*
 * Answers today from a process-wide override date, falling back to the system date while that
 * override is invalid, as it is by default.
 */
#include "core/Clock.h"

namespace cumulet {

namespace {
QDate& fixedToday() {
    static QDate day;
    return day;
}
} // namespace

QDate Clock::today() {
    const QDate fixed = fixedToday();
    return fixed.isValid() ? fixed : QDate::currentDate();
}

void Clock::setToday(QDate day) {
    fixedToday() = day;
}

} // namespace cumulet
