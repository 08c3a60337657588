#pragma once

#include <QUrl>
#include <functional>

namespace cumulet {

// The desktop's open operation: hands a file, a web address or a "mailto:" address to the
// program the desktop associates with it and returns at once, without waiting for it.
class DesktopShell {
public:
    using Opener = std::function<bool(const QUrl&)>;

    // True when the target was handed over.
    static bool open(const QUrl& target);

    // ---- seam for tests ----
    // Replaces the desktop's operation, so that tests launch no viewer; an empty function
    // puts the desktop's back.
    static void setOpener(Opener opener);
};

} // namespace cumulet
