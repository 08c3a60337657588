#pragma once

#include "exchange/DateOrder.h"
#include "exchange/ExchangeFit.h"

#include <QFrame>
#include <QStringList>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace cumulet {

class ExchangeText;
class LinePreview;
class MainWindowServices;
struct ImportReport;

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
    // The action button: imports the named file or saves the preview's lines to it; when
    // making the journal's lines had to shorten values, it says which and asks first.
    void BitBtn4Click();
    // "Close": hides the panel and shows the view beneath it again: the day view selects the
    // picker's day, the List view keeps its rows (which the import may have changed).
    void Button3Click();
    // Hides the panel without a day selection, for a switch to the other view, which then
    // sets its own status text.
    void closeForOtherView();

    // "Export writes the 8 days listed from … to …, not the whole journal.", or empty when
    // the whole journal is written (the day view is shown).
    QString listedDaysNotice() const;

    // The journal's folder followed by "WeatherData.txt".
    QString defaultFileName() const;

private:
    QString pathOf(const QString& typed) const;

    QLabel* Panel5;
    // Over the preview while the List view is shown: what an export writes.
    QLabel* ListNotice;
    LinePreview* RichEdit1;
    QRadioButton* rbImport;
    QRadioButton* rbExport;
    QPushButton* BitBtn4;
    QPushButton* Button3;
    QLineEdit* Edit2;
    QToolButton* SpeedButton1;

    void showLines(ExchangeText lines);
    void clearLines();
    void importFile(const QString& fileName);
    void showReport(const ImportReport& report);
    void placePreview(bool withNotice);

    MainWindowServices& m_main;
    // What the journal's lines in the preview had to shorten; nothing once a file's lines
    // replace them.
    ExchangeFit m_losses;
    // The preview shows the journal's own lines, made as they are shown: what they shorten is
    // found when Export is pressed.
    bool m_journalLines = false;
};

} // namespace cumulet
