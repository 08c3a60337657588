#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace cumulet::test {

// Waits for a top-level window of a class (by QMetaObject class name, e.g. "TStatForm" or
// "QPrintPreviewDialog") to show, runs an action on it (by default closing it), and tells
// whether one showed. Start it before the action that opens the window.
class ModalCloser : public QObject {
public:
    explicit ModalCloser(QString className, std::function<void(QWidget*)> action = {},
                         int timeoutMs = 10000);
    bool showed() const { return m_showed; }
    QString error() const { return m_error; }

private:
    void poll();

    QString m_className;
    std::function<void(QWidget*)> m_action;
    QTimer m_timer;
    int m_remaining;
    bool m_showed = false;
    QString m_error;
};

} // namespace cumulet::test
