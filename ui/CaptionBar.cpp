/*
 * Makes a label into a caption strip at the top of its panel. An event filter on the panel keeps
 * the strip full width whenever the panel is resized.
 */
#include "ui/CaptionBar.h"
#include "ui/Contrast.h"
#include "ui/FormScale.h"

#include <QEvent>

namespace cumulet {

namespace {
constexpr int Height = 22;
}

CaptionBar::CaptionBar(const QString& text, QWidget* panel)
    : QLabel(text, panel) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Active, QPalette::Highlight));
    // The highlighted-text colour is kept only if Contrast finds it readable on the highlight
    // colour; otherwise black or white is used.
    colours.setColor(
        QPalette::WindowText,
        Contrast::readableOn(colours.color(QPalette::Window),
                             colours.color(QPalette::Active, QPalette::HighlightedText)));
    setPalette(colours);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setGeometry(0, 0, panel->width(), FormScale::px(Height));
    panel->installEventFilter(this);
}

bool CaptionBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(0, 0, parentWidget()->width(), FormScale::px(Height));
    return QLabel::eventFilter(watched, event);
}

} // namespace cumulet
