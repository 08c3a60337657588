#include "DBMemo.h"

#include "DataAware.h"
#include "Errors.h"
#include "Field.h"
#include "Guard.h"
#include "Table.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace cumulet {

namespace {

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
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_showing)
            return;
        m_modified = true;
        guarded(window(), [this] { dataaware::startEditing(table(), m_enteringEdit); });
    });
}

Field* DBMemo::field() const {
    Table* source = table();
    if (!source || !source->Active() || m_dataField.isEmpty())
        return nullptr;
    return source->FindField(m_dataField);
}

void DBMemo::showFieldText() {
    const Field* shown = field();
    const QString text = shown ? shown->EditText() : QString();
    if (text != toPlainText()) {
        m_showing = true;
        setPlainText(text);
        m_showing = false;
    }
    m_modified = false;
}

void DBMemo::dataEvent(DataEvent event, const Field* changed) {
    if (m_enteringEdit)
        return;
    if (event == DataEvent::RecordChanged && changed && changed != field())
        return;
    showFieldText();
}

void DBMemo::updateData() {
    if (!m_modified)
        return;
    Field* target = field();
    if (!target)
        return;
    target->setEditText(toPlainText());
    m_modified = false;
}

void DBMemo::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        showFieldText();
        selectAll();
        event->accept();
        return;
    }
    if (changesText(event)) {
        bool editing = false;
        guarded(window(),
                [&] { editing = field() && dataaware::startEditing(table(), m_enteringEdit); });
        if (!editing) {
            QApplication::beep();
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void DBMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (!m_modified || !dataaware::handsOverOn(event->reason()))
        return;
    try {
        updateData();
    } catch (const CumuletError& error) {
        dataaware::refuseFocusLoss(this, error.message());
    } catch (const std::exception& error) {
        dataaware::refuseFocusLoss(this, QString::fromLocal8Bit(error.what()));
    }
}

} // namespace cumulet
