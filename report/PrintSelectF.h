#pragma once

#include <QDialog>

class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;

namespace cumulet {

// The print range dialog: the first and the last day of the report. Shown modally; after
// OK the caller reads FDatum and TDatum. Enter walks FDatum, TDatum, OK like Tab.
class TPrintSelectForm : public QDialog {
    Q_OBJECT
public:
    explicit TPrintSelectForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QDateEdit* FDatum;
    QFrame* Bevel1;
    QDateEdit* TDatum;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The caption and the defaults, chosen afresh at every showing: the last eight days.
    void FormShow();
};

} // namespace cumulet
