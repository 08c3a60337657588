#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace cumulet {

class MainWindowServices;

// The Import/Export panel laid over the main window: it shows the lines of an exchange
// file, writes the journal's lines to a file and merges a file's lines into the journal.
class ImportPanel : public QFrame {
    Q_OBJECT

public:
    // A hidden panel at its place within parent (the main window's client area).
    ImportPanel(MainWindowServices& main, QWidget* parent);

    // File menu "Import/Export...": shows the panel reset to Export, with the default file
    // name and the journal's export lines in the preview.
    void Importdata1Click();
    // Either radio button: shows the chosen direction on the action button and status bar.
    void rbExportClick();
    // "...": lets the user pick the file name.
    void SpeedButton1Click();
    // The action button: imports the named file or saves the preview's lines to it.
    void BitBtn4Click();
    // "Close": hides the panel and selects the picker's day again.
    void Button3Click();

    // The working folder (where the journal lives) followed by "WeatherData.txt".
    static QString defaultFileName();

    QLabel* Panel5;
    QPlainTextEdit* RichEdit1;
    QRadioButton* rbImport;
    QRadioButton* rbExport;
    QPushButton* BitBtn4;
    QPushButton* Button3;
    QLineEdit* Edit2;
    QToolButton* SpeedButton1;

private:
    void showLines(QStringList lines);
    void clearLines();

    MainWindowServices& m_main;
    // What the preview shows, line by line as read or built; the export writes these.
    QStringList m_lines;
};

} // namespace cumulet
