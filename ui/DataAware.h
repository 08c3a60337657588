#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace cumulet {

class Table;

// What the bound boxes (DBEdit, DBMemo) share.
namespace dataaware {

// Puts the table into Edit (a new record on an empty table) unless it edits already, with
// enteringEdit set meanwhile. Returns false when there is no open table. Throws what
// Table::Edit throws.
bool startEditing(Table* table, bool& enteringEdit);

// A focus loss hands the typed text over unless the focus only went to a popup or another
// window: the user has not left the box then.
bool handsOverOn(Qt::FocusReason reason);

// A refused hand-over on focus loss: the error box, then the focus back in the box with its
// text selected, so the user corrects the text before going on.
void refuseFocusLoss(QWidget* box, const QString& message);

} // namespace dataaware

} // namespace cumulet
