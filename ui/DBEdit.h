#pragma once

#include "core/Field.h"
#include "ui/DataAware.h"

#include <QLineEdit>

namespace cumulet {

// A one-line box bound to one field of its data source's current record. It shows the
// field's text form, puts the record into Edit when the user types, hands its text to the
// field when it loses the focus and whenever the table commits or posts, and puts the field's
// value back on Escape. A number field takes only the keys a number can be made of.
class DBEdit : public QLineEdit, public FieldLink {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);
    // The field link's, not the line edit's: true once the user changed the shown text.
    using FieldLink::isModified;

    // Whether a typed character may be part of a field's text: digits and signs for integers;
    // digits, signs, exponent letters and the decimal separator for numbers; anything else
    // for the other types.
    static bool isValidChar(FieldType type, QChar c);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    QString boxText() const override { return text(); }
    void showFieldText() override;
};

} // namespace cumulet
