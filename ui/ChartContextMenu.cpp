/*
 * Gives a chart view one context menu, opened by the mouse or the keyboard, and every route goes
 * through customContextMenuRequested. attach sets the custom policy and installs the key filter.
 * Each request builds a fresh menu with fillMenu. The image actions paint the view through paint,
 * and the CSV action writes whatever content.csv returns when the user saves.
 */
#include "ui/ChartContextMenu.h"

#include "ui/Guard.h"
#include "ui/ImageExport.h"

#include <QChartView>
#include <QContextMenuEvent>
#include <QCoreApplication>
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
            // Emitting the signal runs the same lambda a right click does and puts the menu at the
            // view's centre; returning true keeps the key from the view.
            emit m_view->customContextMenuRequested(m_view->rect().center());
            return true;
        }
        // Here the custom policy would emit the signal again for this event, so dropping it stops
        // a second menu from opening.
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
    // The keypad bit is masked off so that a Menu key reported with it still counts.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

void ChartContextMenu::attach(QChartView* view, Content content) {
    // StrongFocus lets the view take the focus by Tab and by a click, which the keys need before
    // they reach the filter.
    view->setFocusPolicy(Qt::StrongFocus);
    view->installEventFilter(new MenuKey(view));
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view, &QWidget::customContextMenuRequested, view,
                     [view, content](const QPoint& at) {
                         // The menu lives on the stack: exec blocks until the menu closes, and the
                         // menu is destroyed afterwards, so each request starts with an empty one.
                         QMenu menu(view);
                         menu.setObjectName(QStringLiteral("ChartContextMenu"));
                         fillMenu(menu, view, content);
                         menu.exec(view->mapToGlobal(at));
                     });
}

void ChartContextMenu::paint(QChartView* view, QPainter& painter, const QRectF& target) {
    view->render(&painter, target, view->viewport()->rect());
}

void ChartContextMenu::fillMenu(QMenu& menu, QChartView* view, const Content& content) {
    // An untitled chart is offered under a translated generic name, which also becomes the default
    // CSV file name.
    const QString title = view->chart()->title().isEmpty()
                              ? QCoreApplication::translate("ImageExport", "chart")
                              : view->chart()->title();
    ImageExport::addImageActions(
        menu, view,
        [view](QPainter& painter, const QRectF& target) { paint(view, painter, target); }, title,
        content.heading ? content.heading() : QString());
    QAction* data =
        menu.addAction(QCoreApplication::translate("ImageExport", "Save data as CSV..."));
    data->setObjectName(QStringLiteral("SaveChartData"));
    QObject::connect(data, &QAction::triggered, view, [view, content, title] {
        guarded(view, [&] {
            const QString name = ImageExport::saveFileName(
                view, QCoreApplication::translate("ImageExport", "Save data as CSV"),
                title + QStringLiteral(".csv"),
                {QCoreApplication::translate("ImageExport", "CSV file (*.csv)")});
            // An empty name means nothing is written and no error is shown.
            if (name.isEmpty())
                return;
            const WriteResult saved = ImageExport::saveBytes(name, content.csv().toUtf8());
            if (!saved)
                ImageExport::reportNotSaved(view, name, saved);
        });
    });
}

} // namespace cumulet
