#pragma once

#include "exchange/ExchangeText.h"

#include <QAbstractScrollArea>

namespace cumulet {

// A read-only view of many long lines, one screen line per text line (no wrap), in a
// fixed-pitch font. It lays out and paints only the lines in view, so a century of 1,590-
// character lines shows at once and costs no more memory than the text itself.
class LinePreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit LinePreview(QWidget* parent = nullptr);

    void setText(ExchangeText text);
    void clear();
    const ExchangeText& text() const { return m_text; }
    qsizetype lineCount() const { return m_text.lineCount(); }
    // Every line joined by "\n".
    QString toPlainText() const { return m_text.joined(); }
    // The index of the first line in view.
    qsizetype firstVisibleLine() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateScrollBars();
    int lineHeight() const;
    int columnWidth() const;

    ExchangeText m_text;
};

} // namespace cumulet
