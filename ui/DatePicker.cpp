#include "ui/DatePicker.h"

#include "core/RegionalSettings.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace cumulet {

namespace {

Qt::KeyboardModifiers commandModifiers(const QKeyEvent* event) {
    return event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
}

// Another window coming up (a message, a popup, the user switching programs) is no end of the
// typing: the text is there to go on with when the window is active again.
bool leavesPicker(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

DatePicker::DatePicker(QWidget* parent)
    : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(RegionalSettings::current().shortDateFormat());
    setMinimumDate(QDate(100, 1, 1));
    setMaximumDate(QDate(9999, 12, 31));
    // Digits typed into one part of the date make one change, taken when the user moves on:
    // every dateChanged is a day selection, and a day per keystroke would store the days
    // passed on the way.
    setKeyboardTracking(false);
}

void DatePicker::setDateQuietly(QDate day) {
    const QSignalBlocker quiet(this);
    endTyping();
    setDate(day);
}

void DatePicker::finishTyping() {
    if (!typing()) {
        interpretText();
        return;
    }
    const std::optional<QDate> day = RegionalSettings::current().parseTypedDate(m_typed);
    endTyping();
    if (day && *day >= minimumDate() && *day <= maximumDate())
        setDate(*day);
    else
        QApplication::beep();
}

QValidator::State DatePicker::validate(QString& input, int& pos) const {
    // A typed text is read once, when the user is done: as a date box reads it, an
    // unfinished date would be cut to the parts that fit or run on to the next.
    if (m_typing)
        return QValidator::Intermediate;
    return QDateEdit::validate(input, pos);
}

void DatePicker::fixup(QString& input) const {
    if (!m_typing)
        QDateEdit::fixup(input);
}

bool DatePicker::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            finishTyping();
            // Tab leaves the picker; a date box would walk its parts with it, and with the
            // separator keys, which keep doing so.
            const bool back =
                key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            QWidget::focusNextPrevChild(!back);
            return true;
        }
        break;
    }
    case QEvent::FocusAboutToChange:
        // Before the user moves the focus on, so that whoever watches the picker being left
        // (the statistics rebuild on it) reads the day typed. Qt also sends this, for no
        // other reason, when windows come and go while the focus stays; leaving that way
        // ends the typing on the way out.
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason:
            finishTyping();
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return QDateEdit::event(event);
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    if (!typing() && startsTyping(event))
        beginTyping();
    if (typing()) {
        if (editsTypedText(event)) {
            // The box is the date box's own text box, fed directly: the date box would read
            // every keystroke as a step through its parts.
            static_cast<QObject*>(lineEdit())->event(event);
            m_typed = lineEdit()->text();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            endTyping();
            event->accept();
            return;
        }
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A date box raises dateChanged on Enter even for the day it had.
        finishTyping();
        selectAll();
        emit editingFinished();
        // A dialog's default button may take it as well.
        event->ignore();
        return;
    }
    if (typing())
        finishTyping();
    QDateEdit::keyPressEvent(event);
}

void DatePicker::focusInEvent(QFocusEvent* event) {
    const bool kept = typing();
    const QString typed = m_typed;
    QDateEdit::focusInEvent(event);
    if (kept)
        restoreTyped(typed);
    // Shift+Tab comes to the start of the date too, where a date typed whole begins; a date
    // box would select its last part.
    if (event->reason() == Qt::BacktabFocusReason)
        setSelectedSection(sectionAt(0));
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
    if (leavesPicker(event->reason()))
        finishTyping();
    const bool keep = typing();
    const QString typed = m_typed;
    m_typedCursor = lineEdit()->cursorPosition();
    QDateEdit::focusOutEvent(event);
    if (keep)
        restoreTyped(typed);
}

void DatePicker::restoreTyped(const QString& typed) {
    // The date box puts its day into the text box on leaving, and selects it on coming back.
    QLineEdit* box = lineEdit();
    if (box->text() != typed)
        box->setText(typed);
    box->setCursorPosition(m_typedCursor);
    m_typed = typed;
}

void DatePicker::mousePressEvent(QMouseEvent* event) {
    // The calendar opens on the day typed.
    if (typing())
        finishTyping();
    QDateEdit::mousePressEvent(event);
}

void DatePicker::wheelEvent(QWheelEvent* event) {
    if (typing())
        finishTyping();
    QDateEdit::wheelEvent(event);
}

void DatePicker::contextMenuEvent(QContextMenuEvent* event) {
    if (typing())
        finishTyping();
    QDateEdit::contextMenuEvent(event);
}

bool DatePicker::startsTyping(const QKeyEvent* event) const {
    const QString text = event->text();
    if (commandModifiers(event) != Qt::NoModifier || text.size() != 1 || !text.at(0).isDigit())
        return false;
    const QLineEdit* box = lineEdit();
    return currentSectionIndex() == 0 ||
           (box->hasSelectedText() && box->selectedText() == box->text());
}

bool DatePicker::editsTypedText(const QKeyEvent* event) const {
    const QString text = event->text();
    if (commandModifiers(event) == Qt::NoModifier && !text.isEmpty() && text.at(0).isPrint())
        return true;
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return (commandModifiers(event) & ~Qt::ControlModifier) == Qt::NoModifier;
    default:
        break;
    }
    for (const QKeySequence::StandardKey edit :
         {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy,
          QKeySequence::Paste, QKeySequence::SelectAll}) {
        if (event->matches(edit))
            return true;
    }
    return false;
}

void DatePicker::beginTyping() {
    QLineEdit* box = lineEdit();
    // The date box follows its text box's every change and cursor move to keep the cursor
    // in one part of the date; a typed text has no parts yet.
    m_editSignalsBlocked = box->blockSignals(true);
    m_typing = true;
    // The first digit takes the place of the whole date.
    box->selectAll();
    m_typed = box->text();
}

bool DatePicker::typing() {
    if (m_typing && lineEdit()->text() != m_typed) {
        m_typing = false;
        m_typed.clear();
        lineEdit()->blockSignals(m_editSignalsBlocked);
    }
    return m_typing;
}

void DatePicker::endTyping() {
    if (!m_typing)
        return;
    m_typing = false;
    m_typed.clear();
    lineEdit()->blockSignals(m_editSignalsBlocked);
    // The same day again, to put its text back into the box: nothing changes, nothing is
    // raised.
    const QSignalBlocker quiet(this);
    setDate(date());
}

void DatePicker::resizeEvent(QResizeEvent* event) {
    QDateEdit::resizeEvent(event);
    fitFont();
}

void DatePicker::fitFont() {
    QLineEdit* text = lineEdit();
    if (!text || text->width() <= 0)
        return;
    // Two-digit days and months, and the digit most fonts draw widest.
    const QString widest = QDate(2000, 12, 28).toString(displayFormat());
    // The text box keeps a margin on each side and room for the cursor.
    const qreal room = text->width() - 6;
    QFont fitted = parentWidget() ? parentWidget()->font() : font();
    while (QFontMetricsF(fitted).horizontalAdvance(widest) > room && fitted.pointSizeF() > 6.0)
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    if (fitted != font())
        setFont(fitted);
}

} // namespace cumulet
