#pragma once

#include "climate/YearGlance.h"

#include <QColor>
#include <QWidget>

namespace cumulet {

// The year at a glance: 12 rows of months by 31 day columns, each day coloured by its
// weather type or, by the toggle, by its day temperature on a blue-white-red scale centred on
// freezing, with a legend. Painted as vectors, so it is crisp at any size and pixel ratio;
// the same painting makes the copied and saved pictures.
class YearGlanceView : public QWidget {
    Q_OBJECT
public:
    explicit YearGlanceView(QWidget* parent = nullptr);

    // The glance's cells point into the journal, which must outlive it.
    void setGlance(const YearGlance& glance);
    const YearGlance& glance() const { return m_glance; }
    void setColourByTemperature(bool byTemperature);
    bool colourByTemperature() const { return m_byTemperature; }

    // Paints the whole picture into the rectangle, kept in proportion and centred.
    void paintGlance(QPainter& painter, const QRectF& target) const;
    // The date under a point of the widget (invalid outside the calendar or on a date that
    // does not exist), and the centre of a day's cell, in widget coordinates.
    QDate dateAt(QPointF point) const;
    QPointF cellCentre(int month, int dayOfMonth) const;
    // The text of a day's tooltip: date, type, temperatures and the note's first line.
    QString toolTipFor(QDate date) const;
    // The day the keyboard is at: the arrows move it, Enter shows it, the Menu key opens the
    // context menu there. A screen reader hears it as the glance's description.
    QDate currentDay() const { return m_current; }
    void setCurrentDay(QDate day);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void dayClicked(QDate date);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The transform from the picture's own coordinates into a target rectangle.
    QTransform placement(const QRectF& target) const;
    QString unit() const;
    void openMenu(QPoint globalPos);
    void describe();

    YearGlance m_glance;
    bool m_byTemperature = false;
    // The labels' colour while painting; black for the white of a picture.
    QColor m_textColour = Qt::black;
    QDate m_current;
};

} // namespace cumulet
