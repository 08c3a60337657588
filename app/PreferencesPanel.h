#pragma once

#include <QFrame>
#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;

namespace cumulet {

class CaptionBar;
class MainWindowServices;

// The Preferences panel laid over the day view: the temperature unit, kept in Gradformat of
// the settings record. The unit is a label only; no temperature is ever converted.
class PreferencesPanel : public QFrame {
    Q_OBJECT
public:
    PreferencesPanel(MainWindowServices& main, QWidget* clientArea);

    // Shows the panel with the stored unit selected, creating the settings record first when
    // there is none, and gives the unit list the focus. A text in a bound box that does not
    // convert is thrown before anything else, with the panel closed.
    void Preferences1Click();
    // "OK": stores the selected unit (-1 when none is), hides the panel and runs the main
    // window's show sequence. A refused post is thrown with the panel still open.
    void Button2Click();
    // "Cancel": hides the panel, the focus back where it was; nothing is stored.
    void Button1Click();

private:
    CaptionBar* Panel4;
    QLabel* Label1;
    QComboBox* ComboBox1;
    QPushButton* Button2;
    QPushButton* Button1;

    MainWindowServices& m_main;
    // The control that had the focus before the panel opened.
    QPointer<QWidget> m_returnFocus;
};

} // namespace cumulet
