/*
 * Builds and runs the Summary window: a period combo with copy and CSV buttons, then the summary
 * table and a year glance split vertically. showPeriod is the one path that fills them: it records
 * the year, keeps the combo in step, gives the model rows from ClimateSummary and rebuilds the
 * glance. The journal is held by value and replaced by setJournal, which refills the year list
 * before showing a period again. Chosen days leave only through the dayChosen signal.
 */
#include "climate/SummaryF.h"

#include "climate/SummaryModel.h"
#include "climate/YearGlance.h"
#include "climate/YearGlanceView.h"
#include "core/RegionalSettings.h"
#include "ui/Dialogs.h"
#include "ui/FocusTable.h"
#include "ui/FormScale.h"
#include "ui/Guard.h"
#include "ui/ImageExport.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace cumulet {

TSummaryForm::TSummaryForm(ClimateJournal journal, QWidget* parent)
    : QDialog(parent)
    , m_journal(std::move(journal))
    , m_model(new SummaryModel(this)) {
    setObjectName(QStringLiteral("SummaryForm"));
    setWindowTitle(QCoreApplication::translate("TSummaryForm", "Summary"));
    setSizeGripEnabled(true);
    resize(FormScale::px(1000), FormScale::px(680));

    auto* top = new QHBoxLayout;
    auto* periodLabel = new QLabel(QCoreApplication::translate("TSummaryForm", "Period:"), this);
    YearCB = new QComboBox(this);
    YearCB->setObjectName(QStringLiteral("YearCB"));
    YearCB->setAccessibleName(QCoreApplication::translate("TSummaryForm", "Period"));
    // The combo is filled before the label's buddy is set and before the first showPeriod, which
    // looks up years in it.
    fillYears();
    periodLabel->setBuddy(YearCB);
    CopyBtn = new QPushButton(QCoreApplication::translate("TSummaryForm", "Copy"), this);
    CopyBtn->setObjectName(QStringLiteral("CopyBtn"));
    CopyBtn->setToolTip(QCoreApplication::translate(
        "TSummaryForm", "Copy the table to the clipboard, tab-separated"));
    SaveCsvBtn =
        new QPushButton(QCoreApplication::translate("TSummaryForm", "Save as CSV..."), this);
    SaveCsvBtn->setObjectName(QStringLiteral("SaveCsvBtn"));
    top->addWidget(periodLabel);
    top->addWidget(YearCB);
    top->addStretch(1);
    top->addWidget(CopyBtn);
    top->addWidget(SaveCsvBtn);

    Grid = new FocusTable(this);
    Grid->setAccessibleName(QCoreApplication::translate("TSummaryForm", "Summary table"));
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(m_model);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    Grid->verticalHeader()->hide();
    // Rows are one line of text plus six pixels high, since the vertical header sets the row
    // height.
    Grid->verticalHeader()->setDefaultSectionSize(Grid->fontMetrics().height() + 6);
    Grid->horizontalHeader()->setHighlightSections(false);

    auto* glancePanel = new QWidget(this);
    auto* glanceLayout = new QVBoxLayout(glancePanel);
    glanceLayout->setContentsMargins(0, 0, 0, 0);
    auto* toggles = new QHBoxLayout;
    ByTypeRB = new QRadioButton(
        QCoreApplication::translate("TSummaryForm", "Colour by weather type"), glancePanel);
    ByTypeRB->setObjectName(QStringLiteral("ByTypeRB"));
    // Weather-type colouring starts checked, and the glance hears of the choice only through
    // ColourClick.
    ByTypeRB->setChecked(true);
    ByTemperatureRB = new QRadioButton(
        QCoreApplication::translate("TSummaryForm", "Colour by day temperature"), glancePanel);
    ByTemperatureRB->setObjectName(QStringLiteral("ByTemperatureRB"));
    GlanceHint = new QLabel(glancePanel);
    GlanceHint->setObjectName(QStringLiteral("GlanceHint"));
    toggles->addWidget(ByTypeRB);
    toggles->addWidget(ByTemperatureRB);
    toggles->addStretch(1);
    toggles->addWidget(GlanceHint);
    Glance = new YearGlanceView(glancePanel);
    glanceLayout->addLayout(toggles);
    glanceLayout->addWidget(Glance, 1);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("Splitter"));
    splitter->addWidget(Grid);
    splitter->addWidget(glancePanel);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);

    // activated fires only on user choices, so setCurrentIndex in showPeriod does not call back
    // into YearCBChange.
    connect(YearCB, &QComboBox::activated, this,
            [this] { guarded(this, [this] { YearCBChange(); }); });
    connect(CopyBtn, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { CopyBtnClick(); }); });
    connect(SaveCsvBtn, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { SaveCsvBtnClick(); }); });
    connect(Grid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        guarded(this, [this, index] { GridDoubleClick(index); });
    });
    connect(ByTypeRB, &QRadioButton::clicked, this, [this] { ColourClick(); });
    connect(ByTemperatureRB, &QRadioButton::clicked, this, [this] { ColourClick(); });
    connect(Glance, &YearGlanceView::dayClicked, this, &TSummaryForm::dayChosen);

    showPeriod(0);
}

TSummaryForm::~TSummaryForm() = default;

void TSummaryForm::fillYears() {
    // Signals are blocked while the list is cleared and refilled, so no handler sees the
    // half-built list.
    const QSignalBlocker quiet(YearCB);
    YearCB->clear();
    // Item data 0 stands for All years, and each year item carries the year itself, which
    // showPeriod looks up.
    YearCB->addItem(QCoreApplication::translate("TSummaryForm", "All years"), 0);
    const auto [first, last] = m_journal.yearSpan();
    // The newest year comes first: a span of 2021 to 2023 gives All years, 2023, 2022, 2021.
    for (int y = last; y >= first; --y)
        YearCB->addItem(QString::number(y), y);
}

void TSummaryForm::setJournal(ClimateJournal journal) {
    m_journal = std::move(journal);
    fillYears();
    // If the period shown is gone from the new span, All years is shown instead: for example, 2019
    // after the days now start in 2020.
    showPeriod(YearCB->findData(m_year) >= 0 ? m_year : 0);
}

bool TSummaryForm::event(QEvent* event) {
    // The callback is asked on each activation of the visible window, and nullopt keeps the days
    // already shown.
    if (event->type() == QEvent::WindowActivate && isVisible() && m_reread)
        guarded(this, [this] {
            if (std::optional<ClimateJournal> now = m_reread())
                setJournal(std::move(*now));
        });
    return QDialog::event(event);
}

void TSummaryForm::showPeriod(int year) {
    m_year = year;
    // Keeps the combo in step when the period was chosen by double-click; a year missing from the
    // list leaves the combo as it was.
    const int index = YearCB->findData(year);
    if (index >= 0)
        YearCB->setCurrentIndex(index);
    if (year == 0) {
        m_model->setRows(ClimateSummary::allYears(m_journal));
        // The glance shows the latest year until one is chosen.
        const int latest = m_journal.yearSpan().second;
        Glance->setGlance(
            YearGlance::build(m_journal, latest > 0 ? latest : QDate::currentDate().year()));
        GlanceHint->setText(QCoreApplication::translate(
            "TSummaryForm", "Choose a year (or double-click one) to see it at a glance"));
    } else {
        m_model->setRows(ClimateSummary::year(m_journal, year));
        Glance->setGlance(YearGlance::build(m_journal, year));
        GlanceHint->setText(QCoreApplication::translate("TSummaryForm", "Click a day to show it"));
    }
    // Columns are fitted again after every model reset, because the cell texts change with the
    // period.
    Grid->resizeColumnsToContents();
}

void TSummaryForm::YearCBChange() {
    showPeriod(YearCB->currentData().toInt());
}

void TSummaryForm::ColourClick() {
    Glance->setColourByTemperature(ByTemperatureRB->isChecked());
}

void TSummaryForm::CopyBtnClick() {
    // Copies the model's rows, so the clipboard matches the period on screen.
    QApplication::clipboard()->setText(
        ClimateSummary::toTsv(m_model->rows(), RegionalSettings::current()));
}

void TSummaryForm::SaveCsvBtnClick() {
    const QString suggested =
        m_year == 0 ? QStringLiteral("summary.csv") : QStringLiteral("summary-%1.csv").arg(m_year);
    const QString name = ImageExport::saveFileName(
        this, QCoreApplication::translate("TSummaryForm", "Save as CSV"), suggested,
        {QCoreApplication::translate("TSummaryForm", "CSV file (*.csv)")});
    if (name.isEmpty())
        return;
    const WriteResult saved =
        ImageExport::saveBytes(name, ClimateSummary::toCsv(m_model->rows()).toUtf8());
    if (!saved)
        ImageExport::reportNotSaved(this, name, saved);
}

void TSummaryForm::GridDoubleClick(const QModelIndex& index) {
    // Ignores invalid indexes and any row past the model's list.
    if (!index.isValid() || index.row() >= m_model->rows().size())
        return;
    const SummaryRow& row = m_model->rows()[index.row()];
    const QDate date = ClimateSummary::cellDate(row, index.column());
    // A date cell asks for that day to be shown and goes no further.
    if (date.isValid()) {
        emit dayChosen(date);
        return;
    }
    // The first column of a year row opens that year's months; other cells, and month or total
    // rows, do nothing.
    if (row.kind == SummaryRow::Kind::Year && index.column() == 0)
        showPeriod(row.year);
}

} // namespace cumulet
