#pragma once

#include "DataSource.h"

#include <QPlainTextEdit>

namespace cumulet {

class Field;

// A multi-line box bound to one text field of its data source's current record. Enter starts
// a new line and Tab moves on; otherwise it behaves as DBEdit: typing puts the record into
// Edit, the text reaches the field on focus loss and whenever the table commits or posts,
// and Escape puts the field's value back.
class DBMemo : public QPlainTextEdit, public DataLink {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

    void setDataField(const QString& name) { m_dataField = name; }
    const QString& dataField() const { return m_dataField; }
    // The bound field, or nullptr while the table is closed or lacks the field.
    Field* field() const;
    bool isModified() const { return m_modified; }

    // Writes a changed text into the field (the empty text makes it null).
    void updateData() override;
    void dataEvent(DataEvent event, const Field* field) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showFieldText();

    QString m_dataField;
    bool m_modified = false;
    bool m_showing = false;
    bool m_enteringEdit = false;
};

} // namespace cumulet
