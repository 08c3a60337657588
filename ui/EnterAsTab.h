#pragma once

#include <QObject>

namespace cumulet {

// Makes Enter act as Tab (Shift+Enter as Shift+Tab) in a window, unless the focused control
// is a push button (Enter presses it), a check box or radio button (their own keys), or uses
// Enter itself (a multi-line text box). Creating it is enough: new EnterAsTab(window) watches
// the window's controls through the application's key routing and lives as long as the window.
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
