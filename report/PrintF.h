#pragma once

#include "report/JournalReport.h"
#include "report/ReportPreview.h"

#include <QPointer>
#include <QWidget>

namespace cumulet {

// The report window: never shown itself, it holds the report, its own connection and table
// over the journal, and the preview of the report (QuickRep1).
class TPrintForm : public QWidget, public JournalReport {
    Q_OBJECT
public:
    // Runs FormCreate: opens the journal at location sorted by date. Throws DatabaseError. The
    // preview shows over owner.
    explicit TPrintForm(const JournalLocation& location, QWidget* owner = nullptr);
    ~TPrintForm() override;

    // Shows the report's preview with FromDate, ToDate and the unit texts now set and returns;
    // the window and its table close when the user closes the preview.
    void Preview();
    // The preview has closed: close the report window.
    void QuickRep1AfterPreview();

    ReportPreview QuickRep1;

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace cumulet
