#pragma once

#include "search/SearchCriteria.h"

#include <QDate>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;

namespace cumulet {

class FindResultsModel;
class MainWindowServices;

// The Find window: days found by words in their notes, weather types, a temperature and a date
// range, listed as the user types. The same window lists the same calendar day in every year
// (On This Day). It is not modal; it reads the main window's journal table as it stands and
// shows a day in the main window through the function it is given.
class TFindForm : public QWidget {
    Q_OBJECT
public:
    // showDay brings the main window to the day view on that day; it may throw (a pending
    // record that cannot be stored), which the window shows in the error box.
    TFindForm(MainWindowServices& main, std::function<void(QDate)> showDay,
              QWidget* parent = nullptr);
    ~TFindForm() override;

    // Shows and raises the window for a search, the focus in the search field.
    void showFind();
    // Shows the day's month and day in every year, newest first, the words and filters put
    // aside until "Back to Find".
    void showOnThisDay(QDate day);

    // Searches for what the controls say and lists the days; called on every change.
    void runSearch();
    // Enter or a double-click on a result: the day in the main window's day view.
    void ResultsViewDblClick();
    void OnThisDayButtonClick();
    void BackButtonClick();
    void AllTypesButtonClick();
    void NoTypesButtonClick();
    void ResultsHeaderClick(int column);

    FindResultsModel& results() const { return *m_model; }
    QString statusText() const;
    QString countText() const;
    QDate onThisDay() const { return m_criteria.onThisDay; }
    // The colour of a field whose text does not convert.
    static QColor errorColour();

    QLineEdit* SearchEdit;
    std::array<QCheckBox*, 12> TypeBoxes{}; // TypeBox1 .. TypeBox12, by code
    QPushButton* AllTypesButton;
    QPushButton* NoTypesButton;
    QComboBox* TempCondition;
    QLineEdit* TempEdit;
    QLabel* TempUnit;
    QLineEdit* FromEdit;
    QLineEdit* ToEdit;
    QLabel* OnThisDayLabel;
    QPushButton* BackButton;
    QTableView* ResultsView;
    QPushButton* ShowDayButton;
    QPushButton* OnThisDayButton;
    QPushButton* CloseButton;
    QStatusBar* StatusBar;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct SavedSearch {
        QString text;
        std::array<bool, 12> types{};
        int condition = 0;
        QString temperature;
        QString from;
        QString to;
    };
    void buildControls();
    SavedSearch saveControls() const;
    void restoreControls(const SavedSearch& saved);
    void markError(QLineEdit* edit, bool error);
    void updateButtons();
    QDate currentDay() const;
    void placeBesideMain();

    MainWindowServices& m_main;
    std::function<void(QDate)> m_showDay;
    FindResultsModel* m_model;
    QLabel* m_statusLabel;
    QLabel* m_countLabel;
    SearchCriteria m_criteria;
    SavedSearch m_saved;
    bool m_restoring = false;
    bool m_placed = false;
};

} // namespace cumulet
