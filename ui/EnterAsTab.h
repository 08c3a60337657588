#pragma once

#include <QObject>

namespace cumulet {

// Makes Enter act as Tab (Shift+Enter as Shift+Tab) in a window, unless the focused control
// is a push button, check box or radio button, or uses Enter itself (a multi-line text box).
// Install it on the window: window->installEventFilter(new EnterAsTab(window)) — it then
// watches every child through the application's key routing.
class EnterAsTab : public QObject {
    Q_OBJECT
public:
    explicit EnterAsTab(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
};

} // namespace cumulet
