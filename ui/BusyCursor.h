#pragma once

namespace cumulet {

// While one lives, the pointer shows that the program is working: for work on the whole
// journal that can take longer than a blink (a chart over centuries, the report's pages, a
// restore, a summary, an export). Nested ones show one busy pointer and the last restores the
// user's own.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // Whether the busy pointer is showing now.
    static bool showing();
};

} // namespace cumulet
