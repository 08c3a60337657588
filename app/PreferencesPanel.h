#pragma once

#include <QFrame>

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
    // there is none.
    void Preferences1Click();
    // "OK": stores the selected unit (-1 when none is), hides the panel and runs the main
    // window's show sequence. A refused post is thrown with the panel still open.
    void Button2Click();
    // "Cancel": hides the panel; nothing is stored.
    void Button1Click();

    CaptionBar* Panel4;
    QLabel* Label1;
    QComboBox* ComboBox1;
    QPushButton* Button2;
    QPushButton* Button1;

private:
    MainWindowServices& m_main;
};

} // namespace cumulet
