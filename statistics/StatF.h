#pragma once

#include "core/Connection.h"
#include "core/JournalLocation.h"
#include "core/Table.h"
#include "statistics/Statistics.h"
#include "statistics/TemperatureChart.h"
#include "statistics/TypeChart.h"

#include <QDialog>
#include <QList>
#include <QMetaObject>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QStatusBar;

QT_BEGIN_NAMESPACE
class QLineSeries;
class QStackedBarSeries;
QT_END_NAMESPACE

namespace cumulet {

class DatePicker;

// The statistics window: charts the day temperature per day, week or month, or the number of
// days of each weather type, over a range of days. It reads the journal at the location it is
// given through a connection and table of its own, readable only while the window is shown.
class TStatForm : public QDialog {
    Q_OBJECT
public:
    explicit TStatForm(const JournalLocation& location, QWidget* parent = nullptr);
    ~TStatForm() override;

    // Runs when the window is shown: opens the table, sets the default choices, builds.
    void FormShow();
    // Rebuilds both charts and the status text from the current choices.
    void LoadData();
    void BitBtn1Click();
    void Selectall1Click();
    void DeselectAll1Click();
    void Button1Click();
    // Runs when the window closes: closes the table.
    void FormClose();

    // True from the window's showing until it closes, once the journal was found readable.
    bool readsJournal() const { return m_reading; }
    // The request the controls make up now.
    StatisticsRequest currentRequest() const;
    // Every label of the temperature chart's points, in order; the axis shows a legible subset.
    const QStringList& temperatureLabels() const { return Chart1->labels(); }

signals:
    // After every rebuild of the charts.
    void dataLoaded();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Only this window reaches its controls; tests find them by their object names.
    QWidget* Panel2;
    QLabel* Label1;
    DatePicker* FDatum;
    QFrame* Bevel1;
    DatePicker* TDatum;
    QPushButton* BitBtn1;
    QPushButton* Button1;
    QGroupBox* GroupBox1;
    TemperatureChart* Chart1;
    TypeChart* Chart2;
    QLineSeries* Series1;
    QStackedBarSeries* LineSeries1;
    QStatusBar* StatusBar1;
    QWidget* Panel1;
    QGroupBox* GroupBox3;
    QRadioButton* rbTemp;
    QRadioButton* rbType;
    QGroupBox* GroupBox2;
    QRadioButton* RbDay;
    QRadioButton* rbWeek;
    QRadioButton* rbMonth;
    QGroupBox* GroupBox4;
    QCheckBox* cb1;
    QCheckBox* cb2;
    QCheckBox* cb3;
    QCheckBox* cb4;
    QCheckBox* cb5;
    QCheckBox* cb6;
    QCheckBox* cb7;
    QCheckBox* cb8;
    QCheckBox* cb9;
    QCheckBox* cb10;
    QCheckBox* cb11;
    QCheckBox* cb12;
    QMenu* PopupMenu1;
    QAction* Selectall1;
    QAction* DeselectAll1;

    Connection ADOConnection1;
    Table ADOTable1;

    void buildTopPanel();
    void buildCharts();
    void buildBottomPanel();
    void setTabOrder();
    std::array<QCheckBox*, 12> checkBoxes() const;
    void attachCheckBoxes();
    void detachCheckBoxes();
    void setAllChecked(bool checked);
    void keepAtRightEdge(QWidget* panel);
    // The title line of a chart's pictures: what it shows, the range, the journal's unit.
    QString chartHeading(bool temperature) const;
    // The journal's unit ("°C", "°F") from the settings file; empty when it cannot be read.
    QString journalUnit() const;

    JournalLocation m_location;
    std::array<QMetaObject::Connection, 12> m_checkBoxClicks;
    // From the window's showing until it closes: the journal's table was found readable.
    bool m_reading = false;
    // The days of the range charted last, and the file's version they were read at.
    struct ReadRange {
        QDate from;
        QDate to;
        qint64 version = 0;
        std::vector<StatisticsDay> days;
    };
    std::optional<ReadRange> m_range;
    // What the charts show: the request they were built for, the type chart's bars, and the
    // journal's unit read when the window showed.
    StatisticsRequest m_shown;
    QList<ChartPoint> m_typePoints;
    QString m_unit;
    // Right margins of the controls kept at the right edge of their panel.
    QList<QPair<QWidget*, int>> m_rightAnchored;
};

} // namespace cumulet
