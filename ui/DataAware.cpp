#include "DataAware.h"

#include "Dialogs.h"
#include "Table.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace cumulet::dataaware {

bool startEditing(Table* table, bool& enteringEdit) {
    if (!table || !table->Active())
        return false;
    if (table->editing())
        return true;
    enteringEdit = true;
    try {
        table->Edit();
    } catch (...) {
        enteringEdit = false;
        throw;
    }
    enteringEdit = false;
    return table->editing();
}

bool handsOverOn(Qt::FocusReason reason) {
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

void refuseFocusLoss(QWidget* box, const QString& message) {
    Dialogs::error(box->window(), message);
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        memo->selectAll();
    box->setFocus(Qt::OtherFocusReason);
}

} // namespace cumulet::dataaware
