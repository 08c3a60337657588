/*
 * Builds a fixed-size modal dialog for the report's date range, with two date pickers, a rule
 * between them, and OK and Cancel buttons wired to accept and reject. Each showing the program
 * asks for resets the range to the last eight days. OK first commits any half-typed date, and
 * firstDay and lastDay then read the pickers.
 */
#include "report/PrintSelectF.h"

#include "core/Clock.h"
#include "ui/DatePicker.h"
#include "ui/EnterAsTab.h"
#include "ui/FormScale.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

namespace cumulet {

namespace {

// Both pickers share the top row and the same size in unscaled units; only their left edge
// differs.
DatePicker* datePicker(QWidget* parent, const char* name, int left) {
    auto* picker = new DatePicker(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setGeometry(left, 9, 86, 21);
    return picker;
}

} // namespace

TPrintSelectForm::TPrintSelectForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("PrintSelectForm"));
    // The geometries below use the same unscaled units as this size, which is set again at the end
    // through FormScale::px.
    setFixedSize(289, 77);

    Label1 = new QLabel(QCoreApplication::translate("TPrintSelectForm", "Date range:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(8, 13);
    Label1->adjustSize();

    FDatum = datePicker(this, "FDatum", 86);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(177, 19, 10, 2);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);

    TDatum = datePicker(this, "TDatum", 194);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton),
                              QCoreApplication::translate("TPrintSelectForm", "OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(125, 44, 75, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                              QCoreApplication::translate("TPrintSelectForm", "Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(205, 44, 75, 25);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // Enter follows this order too, through the EnterAsTab filter installed next.
    setTabOrder(FDatum, TDatum);
    setTabOrder(TDatum, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    installEventFilter(new EnterAsTab(this));

    FormScale::apply(this);
    setFixedSize(FormScale::px(289), FormScale::px(77));
}

void TPrintSelectForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window system sends spontaneous shows, such as when a minimised dialog is restored, and
    // these keep the user's choice; only a showing the program asks for resets the defaults.
    if (!event->spontaneous())
        FormShow();
}

void TPrintSelectForm::done(int result) {
    // This runs only on OK, and before QDialog::done ends exec, so a caller that reads the days
    // afterwards sees dates still being typed.
    if (result == Accepted) {
        FDatum->finishTyping();
        TDatum->finishTyping();
    }
    QDialog::done(result);
}

void TPrintSelectForm::FormShow() {
    setWindowTitle(QCoreApplication::translate("TPrintSelectForm", "Select print range"));
    TDatum->setDateQuietly(Clock::today());
    // The first day is counted back from TDatum's date: the seven days before today, plus today
    // itself, are the eight days included.
    FDatum->setDateQuietly(TDatum->date().addDays(-7));
    FDatum->setFocus(Qt::OtherFocusReason);
}

// Nothing here keeps the first day at or before the last; if they are swapped, the report's filter
// selects no record.
QDate TPrintSelectForm::firstDay() const {
    return FDatum->date();
}

QDate TPrintSelectForm::lastDay() const {
    return TDatum->date();
}

} // namespace cumulet
