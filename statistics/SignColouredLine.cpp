#include "statistics/SignColouredLine.h"

#include <QPainter>

namespace cumulet {

SignColouredLine::SignColouredLine(QGraphicsItem* parent)
    : QGraphicsItem(parent) {
    // Above the grid and the series, which it stands in for; the plot area keeps it clear of
    // the axes and the title.
    setZValue(100);
    setAcceptedMouseButtons(Qt::NoButton);
}

void SignColouredLine::setPen(const QPen& pen) {
    m_pen = pen;
    update();
}

void SignColouredLine::setRuns(QList<Run> runs, const QRectF& plotArea) {
    if (plotArea != m_plotArea)
        prepareGeometryChange();
    m_runs = std::move(runs);
    m_plotArea = plotArea;
    update();
}

QRectF SignColouredLine::boundingRect() const {
    const double margin = m_pen.widthF();
    return m_plotArea.adjusted(-margin, -margin, margin, margin);
}

void SignColouredLine::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    painter->setClipRect(m_plotArea);
    QPen pen = m_pen;
    for (const Run& run : std::as_const(m_runs)) {
        pen.setColor(run.colour);
        painter->setPen(pen);
        painter->drawPolyline(run.points);
    }
    painter->restore();
}

} // namespace cumulet
