#pragma once

#include <QDate>
#include <QWidget>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSvgWidget;

namespace cumulet {

class DatePicker;
class DBEdit;
class DBMemo;
class Field;
class JournalStore;
class Table;

// The Details mode of the main window: one day at a time, its weather type as a choice and as
// a picture, its three temperatures and its note, bound to the journal table's current
// record. It covers the main window's client area; the other panels are laid over it.
class DayView : public QWidget {
    Q_OBJECT
public:
    DayView(JournalStore& store, QWidget* clientArea);
    ~DayView() override;

    // The day selection for the picker's day: an existing day goes into Edit, a day without a
    // record gets a new, not yet stored one. A refused commit of the day shown before is
    // thrown, with the picker back on that day and its record still pending.
    void DatePChange();
    // The picker one day back or forward, then the day selection.
    void PreviousDay1Click();
    void NextDay1Click();
    // The user's choice in DayCB: stores the type at once (with the day, for a new day).
    void DayCBChange();
    // Brings the type list, the picture and CurrentRecordDate into line with the journal's
    // current record; runs on every notification of both tables.
    void DataSource1DataChange(const Field* field);
    // The picture of the type that DBEdit5 holds.
    void PicUpdate();
    // After a confirmation, deletes the day's record and shows the day again, empty.
    void Delete1Click();
    // Before the window closes: commits the day shown by the commit rule. When the commit is
    // refused, the error is shown and the user asks to keep the day (Yes or Cancel: returns
    // false, nothing dropped) or to drop its changes (Discard: returns true). Throws nothing.
    bool commitBeforeClosing();

    // The date of the journal's current record, or today when it has none that parses.
    QDate CurrentRecordDate() const { return m_currentRecordDate; }
    // The unit label beside the three temperatures ("°C" or "°F").
    void setUnitText(const QString& text);
    QString unitText() const;

    // The day in the picker, and the picker set to a day without the day selection.
    QDate pickedDay() const;
    void pickDayQuietly(QDate day);
    // Takes a date still being typed into the picker; a text that does not convert is thrown.
    void finishTypingDate();
    void focusDatePicker();
    // The two day buttons, which List mode hides.
    void setDayButtonsVisible(bool visible);

signals:
    // The guidance for the day, for the first panel of the status bar.
    void statusTextChanged(const QString& text);
    // Whether "Delete" applies to the day shown.
    void deleteAvailable(bool available);
    // The user's moves, for the window to run: another day in the picker, a type chosen,
    // the day buttons.
    void datePicked();
    void typeChosen();
    void previousDayAsked();
    void nextDayAsked();

private:
    QGroupBox* GroupBox1;
    QLabel* Label5;
    DatePicker* DateP;
    QLabel* Label4;
    QComboBox* DayCB;
    // PicSunny ... PicDefenseFog, by weather type code 1..12 at index code - 1.
    std::array<QSvgWidget*, 12> Pictures{};
    QGroupBox* GroupBox2;
    QLabel* Panel1;
    QLabel* Panel2;
    QLabel* Panel3;
    DBEdit* DBEdit2;
    QLabel* lbMorning;
    DBEdit* DBEdit3;
    QLabel* lbDay;
    DBEdit* DBEdit4;
    QLabel* lbEvening;
    DBMemo* DBMemo1;
    DBEdit* DBEdit5;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    class RedrawHold;
    void buildControls();
    // The day of the record that a commit would store now, or an invalid date.
    QDate pendingDay() const;
    void dateNewRecord(const Field* changed);
    int holdRedraw();
    void releaseRedraw();

    JournalStore& m_store;
    Table& m_journal;
    QDate m_currentRecordDate;
    // The day for which the pending new record was started; it is dated with it once the
    // user gives it any value, so that no record is ever stored without its day.
    QDate m_newRecordDay;
    int m_redrawHolds = 0;
};

} // namespace cumulet
