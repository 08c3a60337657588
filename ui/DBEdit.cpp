/*
 * Binds a line edit to a record field through FieldLink. Keys that would change the text are
 * screened against the field's type first, and the rest go to keyHandled. Edits that arrive
 * without a key still start editing through textEdited. showFieldText refreshes the box from the
 * field's EditText and clears the modified flag.
 */
#include "ui/DBEdit.h"

#include "core/Errors.h"
#include "core/RegionalSettings.h"
#include "core/Table.h"
#include "ui/DataAware.h"
#include "ui/Guard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace cumulet {

namespace {

// Chords with Ctrl, Alt or Meta count as shortcuts even when they carry text, so they are not
// treated as typing.
bool isPrintable(const QKeyEvent* event) {
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Undo, Redo, Cut and Paste change the text without typing a character, so they also need a field
// and go through keyHandled as changes.
bool changesText(const QKeyEvent* event) {
    return isPrintable(event) || event->key() == Qt::Key_Backspace ||
           event->key() == Qt::Key_Delete || event->matches(QKeySequence::Paste) ||
           event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Undo) ||
           event->matches(QKeySequence::Redo);
}

} // namespace

DBEdit::DBEdit(QWidget* parent)
    : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] {
        setTextModified(true);
        // Text that arrived without a key press (the context menu's Paste) still needs Edit.
        guarded(window(), [this] { startEditing(); });
    });
}

bool DBEdit::isValidChar(FieldType type, QChar c) {
    const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const bool sign = c == QLatin1Char('+') || c == QLatin1Char('-');
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
        return digit || sign;
    case FieldType::Float:
        return digit || sign || c == QLatin1Char('E') || c == QLatin1Char('e') ||
               c == RegionalSettings::current().decimalSeparator();
    case FieldType::Date:
    case FieldType::Memo:
    case FieldType::String:
        return true;
    }
    // Reached only for a value outside the listed enumerators.
    return true;
}

void DBEdit::showFieldText() {
    const Field* shown = field();
    const QString text = shown ? shown->EditText() : QString();
    // Setting the text only when it differs leaves the cursor and undo history alone when the
    // field already matches.
    if (text != this->text())
        setText(text);
    setTextModified(false);
}

void DBEdit::keyPressEvent(QKeyEvent* event) {
    const bool changing = changesText(event);
    if (changing) {
        const Field* target = field();
        // With no bound field, or a character the field's type rejects, the key beeps and is
        // swallowed. For a Float field, a typed comma passes only where it is the regional decimal
        // separator.
        if (!target || (isPrintable(event) && !isValidChar(target->DataType(), event->text()[0]))) {
            QApplication::beep();
            event->accept();
            return;
        }
    }
    if (!keyHandled(this, event, changing))
        QLineEdit::keyPressEvent(event);
}

void DBEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The base handler runs first, so the box has finished losing the focus before its text is
    // handed over.
    handOverOnFocusLoss(this, event->reason());
}

} // namespace cumulet
