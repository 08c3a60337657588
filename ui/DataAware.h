#pragma once

#include "core/DataSource.h"

#include <QString>
#include <Qt>

class QKeyEvent;
class QWidget;

namespace cumulet {

class Field;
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

// The data link a bound box (DBEdit, DBMemo) carries: the field it is bound to, whether the
// user changed its text since the field's value was shown, putting the record into Edit when
// the user types, and handing the text over. How the box shows the field stays with the box.
class FieldLink : public DataLink {
public:
    void setDataField(const QString& name) { m_dataField = name; }
    const QString& dataField() const { return m_dataField; }
    // The bound field, or nullptr while the table is closed or lacks the field.
    Field* field() const;
    // True when the user changed the text since the field's value was last shown.
    bool isModified() const { return m_modified; }
    bool holdsTypedText() const override { return m_modified; }

    // Writes a changed text into the field. Throws what Field::setEditText throws (a
    // ConversionError naming the text and the field); the field then keeps its value and the
    // box its text.
    void updateData() override;
    // Shows the field again, unless only another field changed or the box itself is putting
    // the record into Edit (the notification must not replace what is being typed).
    void dataEvent(DataEvent event, const Field* field) override;

protected:
    // The box's text as the user left it, and showing the field's value in the box; showing
    // ends with setTextModified(false).
    virtual QString boxText() const = 0;
    virtual void showFieldText() = 0;

    void setTextModified(bool modified) { m_modified = modified; }
    // Puts the record into Edit for the user's typing: false when there is no open table.
    // Throws what Table::Edit throws.
    bool startEditing();
    // The keys both boxes treat alike: Escape puts the field's value back and selects it, and
    // a key that changes the text (changesText) needs the record in Edit first. True when the
    // key was dealt with here and must not reach the box.
    bool keyHandled(QWidget* box, QKeyEvent* event, bool changesText);
    // Whether a key that changes the text may go on: the record is put into Edit first (a
    // refusal shows the error box). Without a field or an open table, or after a refusal, the
    // box beeps and the key is not for it.
    bool typingAllowed(QWidget* box);
    // A focus loss: hands a changed text over unless the focus only went to a popup or
    // another window; a refusal shows the error and takes the focus back to box.
    void handOverOnFocusLoss(QWidget* box, Qt::FocusReason reason);

private:
    QString m_dataField;
    bool m_modified = false;
    bool m_enteringEdit = false;
};

} // namespace cumulet
