#include "ui/EnterAsTab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

namespace cumulet {

namespace {

// Enter presses a focused push or tool button. Qt does so by itself only for the buttons
// of a dialog (autoDefault); check boxes and radio buttons are left to their own keys.
bool pressButton(QAbstractButton* button, QEvent* event) {
    const auto* push = qobject_cast<QPushButton*>(button);
    const bool pressable =
        (push && !push->autoDefault() && !push->isDefault()) || qobject_cast<QToolButton*>(button);
    if (!pressable)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
        button->click();
    return true;
}

} // namespace

EnterAsTab::EnterAsTab(QWidget* window)
    : QObject(window)
    , m_window(window) {
    qApp->installEventFilter(this);
}

bool EnterAsTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget != QApplication::focusWidget() || widget->window() != m_window)
        return false;
    // Controls that own Enter keep it: buttons press, boxes check, the note breaks lines.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return pressButton(button, event);
    if (qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QTextEdit*>(widget))
        return false;
    // The popup list of a combo box or a date picker's calendar takes Enter itself.
    if (QApplication::activePopupWidget())
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    const bool backwards = key->modifiers() & Qt::ShiftModifier;
    // Walk the focus chain ourselves: a date picker would otherwise take Tab to step
    // through its own day, month and year sections.
    QWidget* next = widget;
    for (;;) {
        next = backwards ? next->previousInFocusChain() : next->nextInFocusChain();
        if (!next || next == widget)
            return true;
        if (next->window() == m_window && next->isVisibleTo(m_window) && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus) && !widget->isAncestorOf(next) &&
            !(next->focusProxy() && next->focusProxy() == widget) &&
            !(widget->focusProxy() == next) && !next->isAncestorOf(widget))
            break;
    }
    next->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

} // namespace cumulet
