#pragma once

#include "report/ReportLayout.h"

#include <QPointer>
#include <QPrintPreviewDialog>
#include <functional>
#include <optional>

class QWidget;

namespace cumulet {

// The report's preview: the pages in a print preview window from which they can be
// printed or saved as PDF. The window is not modal; the caller waits for it to close while
// every other window keeps working.
class ReportPreview : public QObject {
    Q_OBJECT
public:
    ReportPreview() = default;

    // Builds the pages, shows them over owner and returns once the user closed the preview,
    // after AfterPreview ran. A failure to build is thrown before anything shows.
    void Preview(QWidget* owner, const std::function<ReportLayout()>& build);
    // The pages the last preview showed.
    const ReportLayout* pages() const { return m_pages ? &*m_pages : nullptr; }
    // The preview window while it is open.
    QPrintPreviewDialog* previewDialog() const { return m_dialog; }

signals:
    // Raised when the preview window has closed.
    void AfterPreview();

private:
    std::optional<ReportLayout> m_pages;
    QPointer<QPrintPreviewDialog> m_dialog;
};

} // namespace cumulet
