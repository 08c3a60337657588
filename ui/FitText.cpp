#include "ui/FitText.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace cumulet {

namespace {

// QLineEdit keeps this margin inside its contents on either side, and a pixel for the cursor.
constexpr int LineEditHorizontalMargin = 2;

int textRoom(const QLineEdit* box) {
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = box->contentsRect();
    frame.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QRect contents = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, box)
                               .marginsRemoved(box->textMargins());
    return contents.width() - 2 * LineEditHorizontalMargin - 1;
}

bool fitsIn(const QString& text, const QFont& font, int room) {
    return std::ceil(QFontMetricsF(font).horizontalAdvance(text)) <= room;
}

// Shows the start of a text that does not fit, keeping the whole of it selected if it was;
// with selectedOnly, a text that is not wholly selected keeps its cursor where it is.
void showFromStart(QLineEdit* box, bool selectedOnly) {
    if (textFits(box))
        return;
    const qsizetype length = box->text().size();
    if (box->hasSelectedText() && box->selectedText().size() == length)
        box->setSelection(static_cast<int>(length), -static_cast<int>(length));
    else if (!selectedOnly)
        box->setCursorPosition(0);
}

class ReadableText : public QObject {
public:
    explicit ReadableText(QLineEdit* box)
        : QObject(box)
        , m_box(box) {
        connect(box, &QLineEdit::textChanged, this, [this] { textChanged(); });
        box->installEventFilter(this);
        fitFont();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A box being destroyed is a QLineEdit no longer (its focus goes on the way out).
        if (watched != m_box || !qobject_cast<QLineEdit*>(watched))
            return false;
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::Resize:
            if (!m_fitting)
                fitFont();
            return false;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::KeyPress: {
            // The box handles the event first (it may select all or move the cursor); the
            // start of the text is brought back in view afterwards.
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
                return false;
            const QPointer<QLineEdit> box(m_box);
            const bool handled = static_cast<QObject*>(m_box)->event(event);
            // Coming in by mouse or by the program, the cursor goes where it was put.
            if (box && (event->type() != QEvent::FocusOut || !box->hasFocus()))
                showFromStart(box, event->type() != QEvent::FocusOut);
            return handled;
        }
        default:
            return false;
        }
    }

private:
    void textChanged() {
        fitFont();
        // Set by the program (the field's value shown), not typed.
        if (!m_box->isModified())
            showFromStart(m_box, false);
    }

    void fitFont() {
        const QWidget* parent = m_box->parentWidget();
        QFont fitted = parent ? parent->font() : m_box->font();
        const int room = textRoom(m_box);
        const QString text = m_box->text();
        while (!fitsIn(text, fitted, room) && fitted.pointSizeF() > MinimumFitPointSize)
            fitted.setPointSizeF(std::max(MinimumFitPointSize, fitted.pointSizeF() - 0.5));
        if (fitted == m_box->font())
            return;
        m_fitting = true;
        m_box->setFont(fitted);
        m_fitting = false;
    }

    QLineEdit* m_box;
    bool m_fitting = false;
};

} // namespace

void fitTextWidth(QWidget* widget, int width) {
    QFont fitted = widget->font();
    while (widget->sizeHint().width() > width && fitted.pointSizeF() > MinimumFitPointSize) {
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
        widget->setFont(fitted);
    }
    widget->adjustSize();
}

bool textFits(const QLineEdit* box) {
    return fitsIn(box->text(), box->font(), textRoom(box));
}

void keepTextReadable(QLineEdit* box) {
    new ReadableText(box);
}

} // namespace cumulet
