/*
 * Polls the top-level windows every 20 ms until one of the wanted class is visible or the time
 * runs out. The first match gets the action, has any exception text kept in error(), and is then
 * closed if it is still there and shown.
 */
#include "tests/support/ModalCloser.h"

#include <QApplication>

namespace cumulet::test {

ModalCloser::ModalCloser(QString className, std::function<void(QWidget*)> action, int timeoutMs)
    : m_className(std::move(className))
    , m_action(std::move(action))
    , m_remaining(timeoutMs / 20) {
    m_timer.setInterval(20);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
    m_timer.start();
}

void ModalCloser::poll() {
    // At the default 10000 ms this allows 500 polls; once they are used up the timer stops and
    // showed() stays false.
    if (--m_remaining < 0) {
        m_timer.stop();
        return;
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || !widget->inherits(m_className.toLatin1().constData()))
            continue;
        m_timer.stop();
        m_showed = true;
        QPointer<QWidget> guard(widget);
        try {
            if (m_action)
                m_action(widget);
        } catch (const std::exception& e) {
            m_error = QString::fromUtf8(e.what());
        }
        if (guard && guard->isVisible())
            guard->close();
        return;
    }
}

} // namespace cumulet::test
