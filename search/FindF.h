#pragma once

#include "search/SearchCriteria.h"

#include <QDate>
#include <QWidget>
#include <array>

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
// asks for a day to be shown in the main window with dayChosen.
class TFindForm : public QWidget {
    Q_OBJECT
public:
    explicit TFindForm(MainWindowServices& main, QWidget* parent = nullptr);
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

signals:
    // A result chosen (Enter, a double-click, "Show day") to be shown in the main window's
    // day view. Whoever shows it handles its own errors: nothing may be thrown back here.
    void dayChosen(QDate day);

public:
    FindResultsModel& results() const { return *m_model; }
    QString statusText() const;
    QString countText() const;
    QDate onThisDay() const { return m_criteria.onThisDay; }
    // The colour of a field whose text does not convert.
    static QColor errorColour();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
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
    FindResultsModel* m_model;
    QLabel* m_statusLabel;
    QLabel* m_countLabel;
    SearchCriteria m_criteria;
    SavedSearch m_saved;
    bool m_restoring = false;
    bool m_placed = false;
};

} // namespace cumulet
