#pragma once

#include <QDate>

namespace cumulet {

// The one place that says what today is, so that tests can fix the day.
class Clock {
public:
    // Today's date on this machine, or the day set by setToday().
    static QDate today();
    // Fixes today (tests); an invalid date returns to the real clock.
    static void setToday(QDate day);
};

} // namespace cumulet
