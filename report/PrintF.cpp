/*
 * Wraps JournalReport in a window that is never shown: construction opens the journal sorted by
 * date, Preview hands run() to the preview to build the pages, and the end of the preview closes
 * the window and its table.
 */
#include "report/PrintF.h"

#include <QCloseEvent>

namespace cumulet {

TPrintForm::TPrintForm(const JournalLocation& location, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , JournalReport(location) {
    setObjectName(QStringLiteral("PrintForm"));
    connect(&QuickRep1, &ReportPreview::AfterPreview, this, &TPrintForm::QuickRep1AfterPreview);
    FormCreate();
}

TPrintForm::~TPrintForm() = default;

void TPrintForm::Preview() {
    QuickRep1.Preview(parentWidget(), [this] { return run(); });
}

void TPrintForm::QuickRep1AfterPreview() {
    close();
}

void TPrintForm::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

} // namespace cumulet
