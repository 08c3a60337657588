#pragma once

#include "ui/DataAware.h"

#include <QPlainTextEdit>

namespace cumulet {

class Field;

// A multi-line box bound to one text field of its data source's current record. Enter starts
// a new line and Tab moves on; otherwise it behaves as DBEdit: typing puts the record into
// Edit, the text reaches the field on focus loss and whenever the table commits or posts,
// and Escape puts the field's value back.
class DBMemo : public QPlainTextEdit, public FieldLink {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // The empty text makes the field null.
    QString boxText() const override { return toPlainText(); }
    void showFieldText() override;

private:
    bool m_showing = false;
};

} // namespace cumulet
