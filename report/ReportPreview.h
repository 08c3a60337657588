#pragma once

#include "report/ReportLayout.h"

#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace cumulet {

// The report's preview: the pages in a print preview window from which they can be
// printed or saved as PDF. The window is not modal, and no event loop waits for it: every
// other window keeps working, and AfterPreview tells when it has closed.
class ReportPreview : public QObject {
    Q_OBJECT
public:
    ReportPreview() = default;
    // Closes a preview still open, without AfterPreview.
    ~ReportPreview() override;

    // Builds the pages and shows them over owner; returns at once. A failure to build is
    // thrown before anything shows. While a preview is open it is only raised.
    void Preview(QWidget* owner, const std::function<ReportLayout()>& build);
    // The pages the last preview showed.
    const ReportLayout* pages() const { return m_pages ? &*m_pages : nullptr; }
    // The preview window while it is open.
    QPrintPreviewDialog* previewDialog() const { return m_dialog; }

signals:
    // Raised when the preview window has closed and is gone.
    void AfterPreview();

private:
    std::optional<ReportLayout> m_pages;
    // The printer the preview draws on: it must outlive the window.
    std::unique_ptr<QPrinter> m_printer;
    QPointer<QPrintPreviewDialog> m_dialog;
};

} // namespace cumulet
