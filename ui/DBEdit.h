#pragma once

#include "DataSource.h"
#include "Field.h"

#include <QLineEdit>

namespace cumulet {

// A one-line box bound to one field of its data source's current record. It shows the
// field's text form, puts the record into Edit when the user types, hands its text to the
// field when it loses the focus and whenever the table commits or posts, and puts the field's
// value back on Escape. A number field takes only the keys a number can be made of.
class DBEdit : public QLineEdit, public DataLink {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

    void setDataField(const QString& name) { m_dataField = name; }
    const QString& dataField() const { return m_dataField; }
    // The bound field, or nullptr while the table is closed or lacks the field.
    Field* field() const;
    // True when the user changed the text since the field's value was last shown.
    bool isModified() const { return m_modified; }

    // Writes a changed text into the field. Throws ConversionError naming the text and the
    // field when it does not convert; the field then keeps its value and the box its text.
    void updateData() override;
    void dataEvent(DataEvent event, const Field* field) override;

    // Whether a typed character may be part of a field's text: digits and signs for integers;
    // digits, signs, exponent letters and the decimal separator for numbers; anything else
    // for the other types.
    static bool isValidChar(FieldType type, QChar c);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool ensureEditing();
    void showFieldText();

    QString m_dataField;
    bool m_modified = false;
    // While this box itself starts Edit, the notification must not replace what is typed.
    bool m_enteringEdit = false;
};

} // namespace cumulet
