#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>

QT_BEGIN_NAMESPACE
class QAbstractBarSeries;
class QChartView;
QT_END_NAMESPACE
class QKeyEvent;
class QMenu;
class QPainter;
class QRectF;

namespace cumulet {

// A chart's right-button menu: "Copy", "Save as image..." (PNG or SVG) and "Save data as
// CSV..." with the chart's points. Attach it to any chart view with a function that yields
// the points at the moment they are saved.
class ChartContextMenu {
public:
    struct Point {
        QString label;
        double value = 0;
    };
    using Points = std::function<QList<Point>()>;

    // The menu is built anew on each right click, and on the Menu key or Shift+F10 while the
    // view has the focus, which it takes by Tab and by a click; the view keeps its other
    // behaviour.
    static void attach(QChartView* view, Points points);
    // Whether a key press asks for the context menu (the Menu key, Shift+F10).
    static bool isMenuKey(const QKeyEvent* key);

    // Points from labels and a line's values (x is the label's index), and from a bar
    // series with one set per bar (the statistics window's bars), labels trimmed.
    static QList<Point> fromLine(const QStringList& labels, const QList<QPointF>& values);
    static QList<Point> fromBarSets(const QAbstractBarSeries* series);

    // "label,value" and one CSV record per point, a point as decimal separator.
    static QString csv(const QList<Point>& points);
    // The menu the view shows (for tests, which cannot open a context menu and wait).
    static void fillMenu(QMenu& menu, QChartView* view, const Points& points);
    // Paints the chart as the view shows it, vector where the device is.
    static void paint(QChartView* view, QPainter& painter, const QRectF& target);
};

} // namespace cumulet
