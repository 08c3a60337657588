#pragma once

#include <QString>
#include <functional>

QT_BEGIN_NAMESPACE
class QChartView;
QT_END_NAMESPACE
class QKeyEvent;
class QMenu;
class QPainter;
class QRectF;

namespace cumulet {

// A chart's right-button menu: "Copy", "Save as image..." (PNG or SVG) and "Save data as
// CSV..." with the chart's data. Attach it to any chart view with what it saves, asked for at
// the moment it is saved.
class ChartContextMenu {
public:
    struct Content {
        // The chart's data as CSV records, a header first.
        std::function<QString()> csv;
        // The pictures' title line: what the chart shows, for which period, in which unit.
        std::function<QString()> heading;
    };

    // The menu is built anew on each right click, and on the Menu key or Shift+F10 while the
    // view has the focus, which it takes by Tab and by a click; the view keeps its other
    // behaviour.
    static void attach(QChartView* view, Content content);
    // Whether a key press asks for the context menu (the Menu key, Shift+F10).
    static bool isMenuKey(const QKeyEvent* key);

    // The menu the view shows (for tests, which cannot open a context menu and wait).
    static void fillMenu(QMenu& menu, QChartView* view, const Content& content);
    // Paints the chart as the view shows it, vector where the device is.
    static void paint(QChartView* view, QPainter& painter, const QRectF& target);
};

} // namespace cumulet
