#pragma once

#include <QLabel>

namespace cumulet {

// The caption bar across the top of a panel laid over the main window: left-aligned bold
// white text on the colour of an active window's caption, 22 pixels high, full width.
class CaptionBar : public QLabel {
    Q_OBJECT
public:
    CaptionBar(const QString& text, QWidget* panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace cumulet
