#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace cumulet {

class DatePicker;

// The print range dialog: the first and the last day of the report. Shown modally; after
// OK the caller reads the range chosen. Enter walks FDatum, TDatum, OK like Tab.
class TPrintSelectForm : public QDialog {
    Q_OBJECT
public:
    explicit TPrintSelectForm(QWidget* parent = nullptr);

    // The first and the last day of the report, as the pickers show them.
    QDate firstDay() const;
    QDate lastDay() const;

    // OK takes a date still being typed, even when nothing moved the focus out of its picker.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* Label1;
    DatePicker* FDatum;
    QFrame* Bevel1;
    DatePicker* TDatum;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // The caption and the defaults, chosen afresh at every showing: the last eight days.
    void FormShow();
};

} // namespace cumulet
