#include "ui/ChartContextMenu.h"

#include "csv/Csv.h"
#include "ui/Guard.h"
#include "ui/ImageExport.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

namespace cumulet {

namespace {

// Opens the menu from the keyboard at the middle of the chart. A context menu event that the
// platform raises for the same key (reason Keyboard) is dropped, so that one key opens one
// menu.
class MenuKey : public QObject {
public:
    explicit MenuKey(QChartView* view)
        : QObject(view)
        , m_view(view) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            ChartContextMenu::isMenuKey(static_cast<QKeyEvent*>(event))) {
            emit m_view->customContextMenuRequested(m_view->rect().center());
            return true;
        }
        if (event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
            return true;
        return false;
    }

private:
    QChartView* m_view;
};

} // namespace

bool ChartContextMenu::isMenuKey(const QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

void ChartContextMenu::attach(QChartView* view, Points points) {
    view->setFocusPolicy(Qt::StrongFocus);
    view->installEventFilter(new MenuKey(view));
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view, &QWidget::customContextMenuRequested, view,
                     [view, points](const QPoint& at) {
                         QMenu menu(view);
                         menu.setObjectName(QStringLiteral("ChartContextMenu"));
                         fillMenu(menu, view, points);
                         menu.exec(view->mapToGlobal(at));
                     });
}

void ChartContextMenu::paint(QChartView* view, QPainter& painter, const QRectF& target) {
    view->render(&painter, target, view->viewport()->rect());
}

void ChartContextMenu::fillMenu(QMenu& menu, QChartView* view, const Points& points) {
    const QString title = view->chart()->title().isEmpty()
                              ? QCoreApplication::translate("ImageExport", "chart")
                              : view->chart()->title();
    ImageExport::addImageActions(
        menu, view,
        [view](QPainter& painter, const QRectF& target) { paint(view, painter, target); }, title);
    QAction* data =
        menu.addAction(QCoreApplication::translate("ImageExport", "Save data as CSV..."));
    data->setObjectName(QStringLiteral("SaveChartData"));
    QObject::connect(data, &QAction::triggered, view, [view, points, title] {
        guarded(view, [&] {
            const QString name = ImageExport::saveFileName(
                view, QCoreApplication::translate("ImageExport", "Save data as CSV"),
                title + QStringLiteral(".csv"),
                {QCoreApplication::translate("ImageExport", "CSV file (*.csv)")});
            if (name.isEmpty())
                return;
            const WriteResult saved = ImageExport::saveBytes(name, csv(points()).toUtf8());
            if (!saved)
                ImageExport::reportNotSaved(view, name, saved);
        });
    });
}

QList<ChartContextMenu::Point> ChartContextMenu::fromLine(const QStringList& labels,
                                                          const QList<QPointF>& values) {
    QList<Point> points;
    points.reserve(values.size());
    for (const QPointF& value : values) {
        const auto index = static_cast<qsizetype>(value.x());
        points.append({labels.value(index).trimmed(), value.y()});
    }
    return points;
}

QList<ChartContextMenu::Point> ChartContextMenu::fromBarSets(const QAbstractBarSeries* series) {
    QList<Point> points;
    const QList<QBarSet*> sets = series->barSets();
    for (qsizetype i = 0; i < sets.size(); ++i)
        points.append({sets[i]->label().trimmed(), sets[i]->at(i)});
    return points;
}

QString ChartContextMenu::csv(const QList<Point>& points) {
    QString text = csv::record({QStringLiteral("label"), QStringLiteral("value")});
    for (const Point& point : points)
        text += csv::record({point.label, csv::number(point.value)});
    return text;
}

} // namespace cumulet
