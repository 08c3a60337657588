#pragma once

#include "climate/ClimateJournal.h"

#include <QDialog>
#include <QModelIndex>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

namespace cumulet {

class SummaryModel;
class YearGlanceView;

// The Summary window: the climatological summary of the journal by year ("All years") or by
// the months of one year, and the chosen year at a glance. It works on the days handed to
// it and asks for a day to be shown with dayChosen.
class TSummaryForm : public QDialog {
    Q_OBJECT
public:
    explicit TSummaryForm(ClimateJournal journal, QWidget* parent = nullptr);
    ~TSummaryForm() override;

    // Shows all years (year 0) or the months of one year, in the table and the glance.
    void showPeriod(int year);
    void YearCBChange();
    void SaveCsvBtnClick();
    void CopyBtnClick();
    void GridDoubleClick(const QModelIndex& index);
    void ColourClick();

    const ClimateJournal& journal() const { return m_journal; }
    // Shows these days instead, on the same period where it still has days.
    void setJournal(ClimateJournal journal);
    // Asked whenever the window becomes active: the journal as it now is, when another
    // program has changed it, or nothing. One question with one answer, so one function.
    using Reread = std::function<std::optional<ClimateJournal>()>;
    void setReread(Reread reread) { m_reread = std::move(reread); }
    SummaryModel& model() { return *m_model; }

signals:
    // A day of the table or the glance chosen to be shown in the main window. Whoever shows
    // it handles its own errors: nothing may be thrown back here.
    void dayChosen(QDate day);

protected:
    bool event(QEvent* event) override;

private:
    QComboBox* YearCB;
    QPushButton* CopyBtn;
    QPushButton* SaveCsvBtn;
    QTableView* Grid;
    QRadioButton* ByTypeRB;
    QRadioButton* ByTemperatureRB;
    QLabel* GlanceHint;
    YearGlanceView* Glance;

    void fillYears();

    ClimateJournal m_journal;
    Reread m_reread;
    SummaryModel* m_model;
    int m_year = 0;
};

} // namespace cumulet
