// Enter acting as Tab in a window, driven by keys: forward, backward with Shift, and the
// controls that keep Enter for themselves.
#include "tests/support/TestSupport.h"
#include "ui/DatePicker.h"
#include "ui/EnterAsTab.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace cumulet;

namespace {

// picker, choice, first, second, note, button, box, last: in this Tab order.
struct Form {
    // Each widget's object name lets the tests look it up by name. The hidden line edit is never
    // added to the layout, and the disabled one is added last. Both come after last in the focus
    // chain, so the wrap-around rows check that Enter passes over widgets that cannot take focus.
    Form() {
        auto* layout = new QVBoxLayout(&window);
        auto add = [&](QWidget* widget, const char* name) {
            widget->setObjectName(QString::fromLatin1(name));
            layout->addWidget(widget);
            return widget;
        };
        add(new DatePicker(&window), "picker");
        auto* choice = new QComboBox(&window);
        choice->addItems({QStringLiteral("a"), QStringLiteral("b")});
        add(choice, "choice");
        add(new QLineEdit(&window), "first");
        add(new QLineEdit(&window), "second");
        add(new QPlainTextEdit(&window), "note");
        add(new QPushButton(QStringLiteral("Press"), &window), "button");
        add(new QCheckBox(QStringLiteral("Box"), &window), "box");
        add(new QLineEdit(&window), "last");
        auto* hidden = new QLineEdit(&window);
        hidden->hide();
        auto* disabled = new QLineEdit(&window);
        disabled->setEnabled(false);
        layout->addWidget(disabled);
        // EnterAsTab is parented to this window only; otherWindowUntouched relies on a second
        // window lacking it.
        new EnterAsTab(&window);
        // The window is shown and made active because hasFocus is only true for a widget in the
        // active window.
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // Returns null for an unknown name, and the tests dereference the result directly, so names
    // must match those given to add.
    QWidget* child(const QString& name) { return window.findChild<QWidget*>(name); }

    QWidget window;
};

} // namespace

class TestEnterAsTab : public QObject {
    Q_OBJECT

private slots:
    void enterMovesFocus_data();
    void enterMovesFocus();
    void buttonTakesEnter();
    void noteTakesEnter();
    void checkBoxKeepsFocus();
    void otherWindowUntouched();
};

// Each row starts at one widget, presses Enter with or without Shift, and names the widget that
// should then hold focus. The last two rows cover wrapping at both ends.
void TestEnterAsTab::enterMovesFocus_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("to");

    QTest::newRow("picker to choice") << "picker" << false << "choice";
    QTest::newRow("choice to first") << "choice" << false << "first";
    QTest::newRow("first to second") << "first" << false << "second";
    QTest::newRow("second to note") << "second" << false << "note";
    QTest::newRow("back from first to choice") << "first" << true << "choice";
    QTest::newRow("back from choice to picker") << "choice" << true << "picker";
    QTest::newRow("last wraps to picker") << "last" << false << "picker";
    QTest::newRow("back from picker wraps to last") << "picker" << true << "last";
}

void TestEnterAsTab::enterMovesFocus() {
    QFETCH(QString, from);
    QFETCH(bool, shift);
    QFETCH(QString, to);
    Form form;
    form.child(from)->setFocus();
    QVERIFY(form.child(from)->hasFocus());
    // The key goes to whatever holds focus, as real typing would, rather than straight to the
    // named widget.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return,
                    shift ? Qt::ShiftModifier : Qt::NoModifier);
    // On failure, the message names the widget that took focus instead.
    QVERIFY2(form.child(to)->hasFocus(),
             qPrintable(QApplication::focusWidget()->objectName() + QStringLiteral(" has it")));
    // The keypad's Enter is Enter too.
    form.child(from)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter,
                    (shift ? Qt::ShiftModifier : Qt::NoModifier) | Qt::KeypadModifier);
    QVERIFY(form.child(to)->hasFocus());
}

// A push button keeps Enter for itself: one clicked signal, and focus does not move.
void TestEnterAsTab::buttonTakesEnter() {
    Form form;
    auto* button = static_cast<QPushButton*>(form.child(QStringLiteral("button")));
    QSignalSpy pressed(button, &QPushButton::clicked);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(pressed.count(), 1);
    QVERIFY(button->hasFocus());
}

// A plain text edit takes Return as a line break, so the text reads one, newline, two, and focus
// stays.
void TestEnterAsTab::noteTakesEnter() {
    Form form;
    auto* note = static_cast<QPlainTextEdit*>(form.child(QStringLiteral("note")));
    note->setFocus();
    QTest::keyClicks(note, QStringLiteral("one"));
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, QStringLiteral("two"));
    QVERIFY(note->hasFocus());
    QCOMPARE(note->toPlainText(), QStringLiteral("one\ntwo"));
}

// Enter leaves focus on the check box, and Space still toggles it from unchecked to checked, so
// the box still takes keys normally.
void TestEnterAsTab::checkBoxKeepsFocus() {
    Form form;
    auto* box = static_cast<QCheckBox*>(form.child(QStringLiteral("box")));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(box->isChecked());
}

// The Form's window is open at the same time, yet in a window without EnterAsTab, Return reaches
// the line edit once as returnPressed and focus stays put.
void TestEnterAsTab::otherWindowUntouched() {
    Form form;
    QWidget other;
    auto* layout = new QVBoxLayout(&other);
    auto* first = new QLineEdit(&other);
    auto* second = new QLineEdit(&other);
    layout->addWidget(first);
    layout->addWidget(second);
    QSignalSpy returned(first, &QLineEdit::returnPressed);
    other.show();
    QApplication::setActiveWindow(&other);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    QVERIFY(first->hasFocus());
    QCOMPARE(returned.count(), 1);
}

QTEST_MAIN(TestEnterAsTab)
#include "tst_enterastab.moc"
