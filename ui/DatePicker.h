#pragma once

#include <QDateEdit>

namespace cumulet {

// A date picker: the day in the short date format of the regional settings, with a drop-down
// calendar. dateChanged is meant for the user's completed changes: the program sets the day
// through setDateQuietly, which raises no signal, and no keystroke raises it halfway through
// a date. Tab leaves the picker instead of walking through its day, month and year.
//
// A digit typed at the start of the date begins a date typed whole, in the short date format
// or in ISO form: the box then holds the text as typed, and Enter, Tab, leaving the picker or
// opening its calendar reads it once. A text that is no date gives the day shown before back,
// with a beep; Escape gives it back too. Digits typed into a later part of the date, and the
// arrow keys, edit that part as a date box does. The font shrinks, if need be, so that every
// date fits.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    // Sets the day shown, dropping a text being typed, without raising dateChanged.
    void setDateQuietly(QDate day);
    // Takes the text the user is typing or editing as the day, as leaving the picker would;
    // raises dateChanged when the day changes. For a command that reads the day while the
    // picker keeps the focus.
    void finishTyping();

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool startsTyping(const QKeyEvent* event) const;
    bool editsTypedText(const QKeyEvent* event) const;
    void beginTyping();
    // Whether a typed text is held. A date the program set meanwhile (with setDate) has put
    // its text in the typed one's place: that ends the typing.
    bool typing();
    // Ends the typed text; the box shows the picker's day again.
    void endTyping();
    // Puts the typed text back, with the cursor where the user left it.
    void restoreTyped(const QString& typed);
    // The fixed-size pickers of the windows are narrow: a font wider than the one they were
    // laid out for is made smaller until every date fits.
    void fitFont();

    bool m_typing = false;
    // The text as the user left it, to tell it from a date the program set meanwhile.
    QString m_typed;
    int m_typedCursor = 0;
    bool m_editSignalsBlocked = false;
};

} // namespace cumulet
