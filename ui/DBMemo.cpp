/*
 * Binds a multi-line text box to one field through FieldLink. Text loaded from the field is set
 * while m_showing is true, so only the user's own changes mark the box modified and put the record
 * into Edit. Key presses go to keyHandled first, with changesText deciding which keys need the
 * record in Edit. On focus loss the base handler runs first, then the typed text is handed over.
 */
#include "ui/DBMemo.h"

#include "core/Errors.h"
#include "core/Field.h"
#include "core/Table.h"
#include "ui/DataAware.h"
#include "ui/Guard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace cumulet {

namespace {

// Enter counts as typing because it inserts a new line in this box. Control, Alt and Meta
// combinations are left out so that shortcuts such as Ctrl+A need no Edit. Backspace, Delete,
// paste, cut, undo and redo change the text without producing printable text.
bool changesText(const QKeyEvent* event) {
    const QString text = event->text();
    const bool printable =
        !text.isEmpty() &&
        (text.at(0).isPrint() || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    return printable || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
           event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
           event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
}

} // namespace

DBMemo::DBMemo(QWidget* parent)
    : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    // textChanged fires for setPlainText as well as for typing, so m_showing keeps a value loaded
    // from the field from being taken as the user's change.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_showing)
            return;
        setTextModified(true);
        // The text is marked modified before the record is put into Edit, so it is kept as typed
        // whatever startEditing does.
        guarded(window(), [this] { startEditing(); });
    });
}

void DBMemo::showFieldText() {
    const Field* shown = field();
    const QString text = shown ? shown->EditText() : QString();
    // Equal text is not set again, because setPlainText would still reset the cursor and the undo
    // history.
    if (text != toPlainText()) {
        m_showing = true;
        setPlainText(text);
        m_showing = false;
    }
    // The modified mark is cleared even when the text was already equal to the field's value.
    setTextModified(false);
}

void DBMemo::keyPressEvent(QKeyEvent* event) {
    if (!keyHandled(this, event, changesText(event)))
        QPlainTextEdit::keyPressEvent(event);
}

void DBMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    handOverOnFocusLoss(this, event->reason());
}

} // namespace cumulet
