#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace cumulet {

// The mouse wheel turns a choice list only while the list has the keyboard focus, so that a
// wheel turned over a window never changes (and stores) a value the user is not at. The list
// no longer takes the focus from the wheel either.
void wheelOnlyWithFocus(QWidget* control);

// Panels laid over other controls in one area: while a panel is shown, the controls it covers
// (in the panels and views below it) are out of the Tab chain, so Tab and Enter-as-Tab walk
// only what can be seen. A hidden panel's own controls are out of it already.
class CoveredControls : public QObject {
public:
    // Watches the direct children of area, the layers, from now on (ones added later too).
    explicit CoveredControls(QWidget* area);

    // Takes the controls covered now out of the chain and puts the uncovered ones back.
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject* layer);

    QWidget* m_area;
    // The controls taken out, with the focus policy each had.
    QHash<QWidget*, std::pair<QPointer<QWidget>, Qt::FocusPolicy>> m_taken;
    bool m_updating = false;
};

} // namespace cumulet
