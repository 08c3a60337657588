/*
 * Holds two focus rules. WheelWithFocus blocks wheel turns on any control that lacks the focus.
 * CoveredControls watches an area and each of its direct children. On every show, hide, move,
 * resize, stacking change or new child, it works out which controls lie under a later shown
 * sibling, sets those controls to NoFocus and keeps the policy each one had. update is the only
 * place that changes the policies, and m_updating blocks a nested call while one is running.
 */
#include "ui/FocusRules.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>

namespace cumulet {

namespace {

class WheelWithFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel)
            return false;
        auto* control = qobject_cast<QWidget*>(watched);
        if (!control || control->hasFocus())
            return false;
        // Not ours: the window around may scroll with it.
        event->ignore();
        // Returning true keeps the unfocused control from turning; because the event is left
        // ignored, Qt passes the wheel on to the parent.
        return true;
    }
};

} // namespace

void wheelOnlyWithFocus(QWidget* control) {
    // With StrongFocus the control takes the focus by Tab or click but not by the wheel.
    control->setFocusPolicy(Qt::StrongFocus);
    // The filter's parent is the control, so it is deleted along with the control.
    control->installEventFilter(new WheelWithFocus(control));
}

CoveredControls::CoveredControls(QWidget* area)
    : QObject(area)
    , m_area(area) {
    area->installEventFilter(this);
    // Children present now are watched here; children added later arrive through ChildAdded below.
    for (QObject* child : area->children())
        watch(child);
    update();
}

void CoveredControls::watch(QObject* layer) {
    if (layer->isWidgetType())
        layer->installEventFilter(this);
}

bool CoveredControls::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_area) {
        if (event->type() == QEvent::ChildAdded)
            watch(static_cast<QChildEvent*>(event)->child());
        if (event->type() == QEvent::ChildAdded)
            update();
        return false;
    }
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
    case QEvent::Move:
    case QEvent::Resize:
        update();
        break;
    default:
        break;
    }
    return false;
}

void CoveredControls::update() {
    if (m_updating)
        return;
    m_updating = true;
    // Later children are drawn above the earlier ones.
    QList<QWidget*> layers;
    for (QObject* child : m_area->children()) {
        if (auto* layer = qobject_cast<QWidget*>(child))
            layers << layer;
    }
    QHash<QWidget*, Qt::FocusPolicy> covered;
    // Each descendant of each layer is tested against every later sibling; the first shown sibling
    // whose rectangle meets it counts as covering it.
    for (qsizetype below = 0; below < layers.size(); ++below) {
        for (QWidget* control : layers[below]->findChildren<QWidget*>()) {
            // Popups of the controls are windows of their own; what never takes the focus
            // by Tab needs nothing.
            if (control->isWindow() || control->window() != m_area->window() ||
                (!(control->focusPolicy() & Qt::TabFocus) && !m_taken.contains(control)))
                continue;
            // The control's rectangle in the area's coordinates, which are the coordinates the
            // layers' geometry uses.
            const QRect place(control->mapTo(m_area, QPoint(0, 0)), control->size());
            for (qsizetype above = below + 1; above < layers.size(); ++above) {
                const QWidget* panel = layers[above];
                if (!panel->isHidden() && panel->geometry().intersects(place)) {
                    const auto taken = m_taken.constFind(control);
                    // A control already taken out has NoFocus by now, so its stored policy is
                    // carried over and NoFocus is never recorded as the one to restore.
                    covered.insert(control, taken != m_taken.cend() ? taken->second
                                                                    : control->focusPolicy());
                    break;
                }
            }
        }
    }
    // Put back what is no longer covered, then take out what is.
    for (auto it = m_taken.begin(); it != m_taken.end();) {
        if (!covered.contains(it.key())) {
            // The QPointer is null if the control has been destroyed; in that case only the entry
            // is dropped.
            if (it->first)
                it->first->setFocusPolicy(it->second);
            it = m_taken.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = covered.cbegin(); it != covered.cend(); ++it) {
        if (!m_taken.contains(it.key())) {
            m_taken.insert(it.key(), {QPointer<QWidget>(it.key()), it.value()});
            it.key()->setFocusPolicy(Qt::NoFocus);
        }
    }
    m_updating = false;
}

} // namespace cumulet
