/*
 * Draws an ExchangeText in a scroll area whose vertical bar counts lines and whose horizontal bar
 * counts pixels. setText and any resize or font change recompute the bar ranges through
 * updateScrollBars, and paintEvent reads the bar values to pick which lines and columns to draw,
 * so the bars hold all the scroll state. Keys move the bars directly; there is no cursor.
 */
#include "exchange/LinePreview.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace cumulet {

namespace {

// Pixels left blank above and to the left of the text; the horizontal range counts it on both
// sides of the longest line.
constexpr int margin = 2;

} // namespace

LinePreview::LinePreview(QWidget* parent)
    : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // One step is one line, since the bar's value is the index of the first line in view.
    verticalScrollBar()->setSingleStep(1);
    updateScrollBars();
}

void LinePreview::setText(ExchangeText text) {
    m_text = std::move(text);
    // Both bars go back to zero so a new text shows from its first line and column.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
}

void LinePreview::clear() {
    setText(ExchangeText());
}

qsizetype LinePreview::firstVisibleLine() const {
    return verticalScrollBar()->value();
}

int LinePreview::lineHeight() const {
    // At least 1, so the divisions in updateScrollBars and paintEvent never divide by zero.
    return std::max(1, fontMetrics().lineSpacing());
}

int LinePreview::columnWidth() const {
    // The width of 'M' stands for every column, which holds only in a fixed-pitch font.
    return std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('M')));
}

void LinePreview::updateScrollBars() {
    // Example: a viewport 302 pixels high with 15-pixel lines shows (302 - 2) / 15 = 20 lines, so
    // 100 lines let the bar reach 80 and the last page ends on the last line.
    const int visibleLines = std::max(1, (viewport()->height() - margin) / lineHeight());
    const qsizetype lines = m_text.lineCount();
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, static_cast<int>(std::max<qsizetype>(0, lines - visibleLines)));
    vertical->setPageStep(visibleLines);
    // Example: 1,590 characters at 8 pixels plus 4 margin pixels is 12,724 pixels, and the bar's
    // maximum is that less the viewport's width.
    const qsizetype width = m_text.longestLine() * columnWidth() + 2 * margin;
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, static_cast<int>(std::max<qsizetype>(0, width - viewport()->width())));
    horizontal->setPageStep(viewport()->width());
    horizontal->setSingleStep(columnWidth());
}

void LinePreview::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    const int height = lineHeight();
    const int ascent = fontMetrics().ascent();
    const int column = columnWidth();
    const int offset = horizontalScrollBar()->value();
    // Only the columns in view are drawn: a line is 1,590 characters, the view shows 60.
    const qsizetype firstColumn = offset / column;
    // Two extra columns cover the partly shown column at each edge.
    const qsizetype columns = viewport()->width() / column + 2;
    // Example: offset 20 with 8-pixel columns gives firstColumn 2 and x = 2 + 16 - 20 = -2, so the
    // scrolled-off part of the first column lies left of the view.
    const int x = margin + static_cast<int>(firstColumn * column) - offset;
    const qsizetype first = firstVisibleLine();
    // The extra line covers a partly shown line at the bottom.
    const qsizetype last = std::min(m_text.lineCount(), first + viewport()->height() / height + 1);
    for (qsizetype i = first; i < last; ++i) {
        const QString line = m_text.line(i);
        // A line shorter than the scrolled-off columns has nothing in view.
        if (firstColumn >= line.size())
            continue;
        const int y = margin + static_cast<int>(i - first) * height;
        painter.drawText(x, y + ascent, line.sliced(firstColumn).left(columns));
    }
}

void LinePreview::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void LinePreview::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateScrollBars();
}

void LinePreview::keyPressEvent(QKeyEvent* event) {
    QScrollBar* vertical = verticalScrollBar();
    QScrollBar* horizontal = horizontalScrollBar();
    switch (event->key()) {
    case Qt::Key_Up:
        vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        vertical->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_Left:
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Right:
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_Home:
        horizontal->setValue(0);
        // Home alone returns to the first column; with Ctrl it also goes to the first line.
        if (event->modifiers() & Qt::ControlModifier)
            vertical->setValue(0);
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier)
            vertical->setValue(vertical->maximum());
        else
            horizontal->setValue(horizontal->maximum());
        break;
    default:
        // Other keys are left to the base class and not accepted here.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace cumulet
