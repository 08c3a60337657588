#pragma once

// The main window over a journal in a temporary folder, with today fixed, regional settings
// explicit and message boxes recorded instead of shown.
#include "app/DayView.h"
#include "app/MainF.h"
#include "core/Clock.h"
#include "core/Table.h"
#include "tests/support/FontSize.h"
#include "tests/support/TestSupport.h"
#include "ui/Dialogs.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace cumulet::test {

// Pixels of a box's text start scrolled out of its view, as the box last drew it: the
// position of the text's first character against where an empty twin box starts its text.
inline int scrolledOut(QLineEdit* box) {
    box->grab();
    QLineEdit twin;
    twin.setFont(box->font());
    twin.resize(box->size());
    const int start = twin.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    const int cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    const qreal before =
        QFontMetricsF(box->font()).horizontalAdvance(box->text().left(box->cursorPosition()));
    return qRound(start - (cursor - before));
}

// A caption as the user reads it: the ampersand that marks its Alt key is not shown, and a
// doubled one shows one.
inline QString shownText(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

// Whether the last position of the box's text is at or left of its right edge.
inline bool endInView(QLineEdit* box) {
    box->grab();
    return box->cursorPositionAt(QPoint(box->width() - 1, box->height() / 2)) == box->text().size();
}

class MainWindowFixture {
public:
    explicit MainWindowFixture(QDate today = QDate(2024, 3, 12),
                               const QString& locale = QStringLiteral("en_US"))
        : m_regional(locale) {
        setDesktopPointSize(8);
        Clock::setToday(today);
        Dialogs::setRecordOnly(true);
        Dialogs::takeShownTexts();
    }
    ~MainWindowFixture() {
        close();
        Clock::setToday(QDate());
    }
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    // Creates the window, runs the show sequence as start-up does, shows and activates it.
    TMainForm& start() {
        form.reset();
        store = std::make_unique<JournalStore>(folder.location());
        form = std::make_unique<TMainForm>(*store);
        form->FormShow();
        form->show();
        QApplication::setActiveWindow(form.get());
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("the main window did not become active");
        return *form;
    }

    // Deletes the window and then its store, which lets the journal go, as quitting does.
    void close() {
        form.reset();
        store.reset();
    }

    template <typename T = QWidget> T* find(const QString& name) const {
        return form->findChild<T*>(name);
    }
    QAction* action(const QString& name) const { return find<QAction>(name); }
    DayView& day() const { return form->dayView(); }
    Table& journal() const { return form->store().journal(); }
    QString status() const { return form->statusText(); }
    QDate picked() const { return form->selectedDay(); }
    // Sends a key to the control that has the focus, as the keyboard would.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void type(const QString& text) const { QTest::keyClicks(QApplication::focusWidget(), text); }
    // Whether the control has the window's focus (the focus the window gives back whenever it
    // becomes active again).
    bool holdsFocus(const QString& name) const {
        const QWidget* control = find(name);
        const QWidget* focused = form->focusWidget();
        return control && focused && (focused == control || control->isAncestorOf(focused));
    }
    // Picks an item of the type list from its drop-down, as the user does.
    void choose(int code) const {
        auto* list = find<QComboBox>(QStringLiteral("DayCB"));
        list->setFocus(Qt::MouseFocusReason);
        list->showPopup();
        QAbstractItemView* items = list->view();
        QTRY_VERIFY(items->isVisible());
        items->setCurrentIndex(list->model()->index(code, 0));
        QTest::keyClick(items, Qt::Key_Return);
        QTRY_VERIFY(!items->isVisible());
    }
    // Gives a control the focus, as a click into it would.
    void focus(const QString& name) const {
        QWidget* widget = find(name);
        widget->setFocus(Qt::MouseFocusReason);
    }

    JournalFolder folder;
    // The window's store, made with it and gone after it.
    std::unique_ptr<JournalStore> store;
    std::unique_ptr<TMainForm> form;

private:
    ScopedRegionalSettings m_regional;
};

} // namespace cumulet::test
