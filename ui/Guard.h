#pragma once

#include "core/Errors.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <exception>
#include <utility>

class QWidget;

namespace cumulet {

// Runs a handler that a user action started; an error it does not catch is shown in the
// error box and the program goes on. No exception crosses Qt's event loop.
template <typename Handler> void guarded(QWidget* parent, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const CumuletError& error) {
        Dialogs::error(parent, error.message());
    } catch (const std::exception& error) {
        Dialogs::error(parent, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        Dialogs::error(parent, QCoreApplication::translate("Guard", "Unknown error"));
    }
}

} // namespace cumulet
