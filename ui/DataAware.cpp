/*
 * Puts bound boxes' records into Edit when the user types, writes the typed text into the field,
 * and handles focus loss. A text-changing key runs keyHandled, then typingAllowed, then
 * startEditing, which calls Table::Edit with m_enteringEdit set so that dataEvent does not
 * overwrite the box meanwhile. The typed text reaches the field through updateData, called by the
 * table or by handOverOnFocusLoss. A refused hand-over goes to refuseFocusLoss.
 */
#include "ui/DataAware.h"

#include "core/Errors.h"
#include "core/Field.h"
#include "core/Table.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QWidget>

namespace cumulet {

namespace dataaware {

bool startEditing(Table* table, bool& enteringEdit) {
    if (!table || !table->Active())
        return false;
    if (table->editing())
        return true;
    {
        // The rollback resets enteringEdit even when Edit throws, so a failed Edit does not leave
        // the box ignoring later notifications.
        const QScopedValueRollback entering(enteringEdit, true);
        table->Edit();
    }
    // Edit can return without the table editing, so the result is read back rather than assumed.
    return table->editing();
}

bool handsOverOn(Qt::FocusReason reason) {
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

namespace {

void selectAllIn(QWidget* box) {
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        memo->selectAll();
}

} // namespace

void refuseFocusLoss(QWidget* box, const QString& message) {
    Dialogs::error(box->window(), message);
    selectAllIn(box);
    // Focus is taken back only after the error box has been closed.
    box->setFocus(Qt::OtherFocusReason);
}

} // namespace dataaware

Field* FieldLink::field() const {
    Table* source = table();
    if (!source || !source->Active() || m_dataField.isEmpty())
        return nullptr;
    return source->FindField(m_dataField);
}

void FieldLink::updateData() {
    if (!m_modified)
        return;
    Field* target = field();
    if (!target)
        return;
    // m_modified is cleared only after setEditText returns. If it throws, the text stays marked
    // and the next hand-over tries again.
    target->setEditText(boxText());
    m_modified = false;
}

void FieldLink::dataEvent(DataEvent event, const Field* changed) {
    if (m_enteringEdit)
        return;
    // A RecordChanged naming another field is skipped. A null field means the whole record, which
    // is shown again.
    if (event == DataEvent::RecordChanged && changed && changed != field())
        return;
    showFieldText();
}

bool FieldLink::startEditing() {
    return dataaware::startEditing(table(), m_enteringEdit);
}

bool FieldLink::keyHandled(QWidget* box, QKeyEvent* event, bool changesText) {
    // Only a bare Escape restores the field. It needs no Edit, and Escape with modifiers falls
    // through to the box.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        showFieldText();
        dataaware::selectAllIn(box);
    } else if (!changesText || typingAllowed(box)) {
        return false;
    }
    event->accept();
    return true;
}

bool FieldLink::typingAllowed(QWidget* box) {
    bool editing = false;
    // field() is checked first, so a box without a field never calls Edit.
    guarded(box->window(), [&] { editing = field() && startEditing(); });
    if (!editing)
        QApplication::beep();
    return editing;
}

void FieldLink::handOverOnFocusLoss(QWidget* box, Qt::FocusReason reason) {
    if (!m_modified || !dataaware::handsOverOn(reason))
        return;
    try {
        updateData();
    } catch (const CumuletError& error) {
        dataaware::refuseFocusLoss(box, error.message());
    } catch (const std::exception& error) {
        dataaware::refuseFocusLoss(box, QString::fromLocal8Bit(error.what()));
    }
}

} // namespace cumulet
