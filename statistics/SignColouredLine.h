#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QList>
#include <QPen>
#include <QPolygonF>

namespace cumulet {

// The temperature chart's line as painted: polylines of one colour each, in the chart's
// coordinates, clipped to the plot area. Qt Charts strokes a line series with a single pen;
// a gradient pen with a hard step at each change of colour costs ten times a plain pen to
// paint over a range that fills the plot area, so each run gets a plain pen of its own.
class SignColouredLine : public QGraphicsItem {
public:
    struct Run {
        QPolygonF points;
        QColor colour;
    };

    explicit SignColouredLine(QGraphicsItem* parent);

    // The pen every run is stroked with, in the run's colour.
    void setPen(const QPen& pen);
    void setRuns(QList<Run> runs, const QRectF& plotArea);
    const QList<Run>& runs() const { return m_runs; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPen m_pen;
    QList<Run> m_runs;
    QRectF m_plotArea;
};

} // namespace cumulet
