#pragma once

// The desktop font the window tests run with, and the check that no caption is cut at it.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

namespace cumulet::test {

// The fixed layouts are drawn for an 8-point desktop font; the tests run at that size unless
// they raise it.
inline void setDesktopPointSize(double points) {
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    QApplication::setFont(font);
}

namespace detail {

inline QString describe(const QWidget* widget, const QString& text, const QSize& needed,
                        const QRect& room) {
    return QStringLiteral("%1 \"%2\": needs %3x%4 at %5 pt, has %6x%7")
        .arg(widget->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(widget->font().pointSizeF())
        .arg(room.width())
        .arg(room.height());
}

inline QSize textSize(const QWidget* widget, const QString& text) {
    return QFontMetrics(widget->font()).size(Qt::TextShowMnemonic, text);
}

// Where the control draws its caption, as its style lays it out.
inline QRect captionRoom(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QStyle* style = button->style();
    if (qobject_cast<const QCheckBox*>(button))
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    if (qobject_cast<const QRadioButton*>(button))
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    if (!button->icon().isNull())
        room.setLeft(room.left() + button->iconSize().width() + 4);
    return room;
}

} // namespace detail

// Every caption under root that is shown cut, or drawn much smaller than the desktop's font
// (a text may be fitted a point or so smaller, not kept at the classic 8 points): labels,
// buttons, check boxes, radio buttons, drop-down lists and date boxes.
inline QStringList cutTexts(const QWidget* root) {
    const double smallest = QApplication::font().pointSizeF() * 0.85;
    QStringList cut;
    auto check = [&](const QWidget* widget, const QString& text, const QRect& room) {
        if (text.trimmed().isEmpty() || !widget->isVisibleTo(root))
            return;
        const QSize needed = detail::textSize(widget, text);
        if (needed.width() > room.width() || needed.height() > room.height() ||
            widget->font().pointSizeF() < smallest)
            cut << detail::describe(widget, text, needed, room);
    };
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (label->wordWrap() || Qt::mightBeRichText(label->text()))
            continue;
        const int margin = label->margin();
        check(label, label->text(),
              label->contentsRect().adjusted(margin, margin, -margin, -margin));
    }
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (qobject_cast<const QPushButton*>(button) || qobject_cast<const QCheckBox*>(button) ||
            qobject_cast<const QRadioButton*>(button))
            check(button, button->text(), detail::captionRoom(button));
    }
    for (const QComboBox* box : root->findChildren<QComboBox*>()) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.currentText = box->currentText();
        check(box, box->currentText(),
              box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                           QStyle::SC_ComboBoxEditField, box));
    }
    for (const QAbstractSpinBox* spin : root->findChildren<QAbstractSpinBox*>()) {
        const auto* edit = spin->findChild<QLineEdit*>();
        // A line edit keeps two pixels of room on either side of its text.
        if (edit)
            check(edit, edit->text(), edit->contentsRect().adjusted(2, 0, -2, 0));
    }
    return cut;
}

} // namespace cumulet::test
