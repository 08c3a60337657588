#include "report/JournalReport.h"

#include "core/Clock.h"
#include "core/JournalFields.h"
#include "core/RegionalSettings.h"
#include "core/Schema.h"
#include "core/WeatherTypes.h"

namespace cumulet {

JournalReport::JournalReport(const JournalLocation& location)
    : ADOConnection1(location.journalFile())
    , ADOTable1(ADOConnection1, Schema::journalTable(), Schema::journalFields(false))
    , DataSource1(&ADOTable1) {
    ADOTable1.OnFilterRecord = [this](Table& table) { return ADOTable1FilterRecord(table); };
    ADOTable1.setFiltered(true);
    DataSource1.OnDataChange = [this](const Field* field) { DataSource1DataChange(field); };
}

JournalReport::~JournalReport() {
    FormClose();
    DataSource1.OnDataChange = nullptr;
}

void JournalReport::FormCreate() {
    ADOTable1.Open();
    ADOTable1.setSort(QStringLiteral("Datum ASC"));
}

void JournalReport::FormClose() noexcept {
    try {
        ADOTable1.Close();
    } catch (...) {
        // Nothing of the report is kept, so a failure to close it changes nothing.
    }
}

bool JournalReport::ADOTable1FilterRecord(Table& table) const {
    if (!FromDate.isValid() || !ToDate.isValid())
        return false;
    // Only the calendar day counts, as every reader of the journal takes it from the stored
    // date; a record without a date has no place in the range.
    const QDate day = Field::dayOf(table.FieldByName(JournalField::Datum).value());
    return day.isValid() && day >= FromDate && day <= ToDate;
}

void JournalReport::DataSource1DataChange(const Field* /*field*/) {
    QRTyp.clear();
    if (!ADOTable1.Active() || ADOTable1.RecNo() < 0)
        return;
    const std::optional<QString> name =
        WeatherTypes::displayNameOfText(ADOTable1.FieldByName(JournalField::Typ).EditText());
    if (name)
        QRTyp = *name;
}

std::vector<ReportRow> JournalReport::selectedRows() {
    // The table applies the selection when it reads its records; the bounds may have been
    // set after it opened, so it reads them now.
    ADOTable1.setFiltered(true);
    Field& datum = ADOTable1.FieldByName(JournalField::Datum);
    Field& note = ADOTable1.FieldByName(JournalField::Notering);
    Field& temp1 = ADOTable1.FieldByName(JournalField::Temp1);
    Field& temp2 = ADOTable1.FieldByName(JournalField::Temp2);
    Field& temp3 = ADOTable1.FieldByName(JournalField::Temp3);

    std::vector<ReportRow> rows;
    rows.reserve(static_cast<std::size_t>(ADOTable1.RecordCount()));
    for (ADOTable1.First(); !ADOTable1.Eof(); ADOTable1.Next()) {
        rows.push_back(ReportRow{datum.EditText(), QRTyp, note.EditText(), temp1.EditText(),
                                 temp2.EditText(), temp3.EditText()});
    }
    return rows;
}

ReportLayout JournalReport::run() {
    std::vector<ReportRow> rows = selectedRows();
    return ReportLayout(
        std::move(rows),
        ReportTexts{RegionalSettings::current().DateText(Clock::today()), {QRT1, QRT2, QRT3}});
}

void JournalReport::setRange(QDate from, QDate to) {
    FromDate = from;
    ToDate = to;
}

void JournalReport::setUnitLabels(const QString& unit) {
    QRT1 = unit;
    QRT2 = unit;
    QRT3 = unit;
}

ReportLayout JournalReport::pagesFor(const JournalLocation& location, QDate from, QDate to,
                                     const QString& unit) {
    JournalReport report(location);
    report.FormCreate();
    report.setRange(from, to);
    report.setUnitLabels(unit);
    return report.run();
}

} // namespace cumulet
