/*
 * Keeps one process-wide opener: open calls it when one is set and falls back to
 * QDesktopServices::openUrl otherwise.
 */
#include "about/DesktopShell.h"

#include <QDesktopServices>

namespace cumulet {

namespace {

DesktopShell::Opener& opener() {
    static DesktopShell::Opener instance;
    return instance;
}

} // namespace

// An empty std::function tests false, so clearing the opener restores the desktop's behaviour.
bool DesktopShell::open(const QUrl& target) {
    if (opener())
        return opener()(target);
    return QDesktopServices::openUrl(target);
}

void DesktopShell::setOpener(Opener replacement) {
    opener() = std::move(replacement);
}

} // namespace cumulet
