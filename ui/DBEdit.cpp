#include "DBEdit.h"

#include "DataAware.h"
#include "Errors.h"
#include "Guard.h"
#include "RegionalSettings.h"
#include "Table.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace cumulet {

namespace {

bool isPrintable(const QKeyEvent* event) {
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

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
        m_modified = true;
        // Text that arrived without a key press (the context menu's Paste) still needs Edit.
        guarded(window(), [this] { dataaware::startEditing(table(), m_enteringEdit); });
    });
}

Field* DBEdit::field() const {
    Table* source = table();
    if (!source || !source->Active() || m_dataField.isEmpty())
        return nullptr;
    return source->FindField(m_dataField);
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
    return true;
}

void DBEdit::showFieldText() {
    const Field* shown = field();
    const QString text = shown ? shown->EditText() : QString();
    if (text != this->text())
        setText(text);
    m_modified = false;
}

void DBEdit::dataEvent(DataEvent event, const Field* changed) {
    if (m_enteringEdit)
        return;
    if (event == DataEvent::RecordChanged && changed && changed != field())
        return;
    showFieldText();
}

void DBEdit::updateData() {
    if (!m_modified)
        return;
    Field* target = field();
    if (!target)
        return;
    target->setEditText(text());
    m_modified = false;
}

void DBEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        showFieldText();
        selectAll();
        event->accept();
        return;
    }
    if (changesText(event)) {
        const Field* target = field();
        if (!target || (isPrintable(event) && !isValidChar(target->DataType(), event->text()[0]))) {
            QApplication::beep();
            event->accept();
            return;
        }
        bool editing = false;
        guarded(window(), [&] { editing = dataaware::startEditing(table(), m_enteringEdit); });
        if (!editing) {
            QApplication::beep();
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void DBEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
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
