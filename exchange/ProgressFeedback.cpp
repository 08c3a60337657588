/*
 * Shows a modal progress dialog only once work runs past DelayMs from construction, then moves it
 * with each report until this object, which owns the dialog, is destroyed.
 */
#include "exchange/ProgressFeedback.h"

#include <QApplication>
#include <QProgressDialog>
#include <algorithm>
#include <limits>

namespace cumulet {

ProgressFeedback::ProgressFeedback(QWidget* parent, QString label)
    : m_parent(parent)
    , m_label(std::move(label)) {
    m_timer.start();
}

ProgressFeedback::~ProgressFeedback() = default;

void ProgressFeedback::report(qsizetype done, qsizetype total) {
    if (!m_dialog) {
        // Finished work or work younger than the delay never creates the dialog; once it exists,
        // every report updates it.
        if (done >= total || m_timer.elapsed() < DelayMs)
            return;
        m_dialog = std::make_unique<QProgressDialog>(m_parent);
        const QString title = QApplication::applicationDisplayName();
        m_dialog->setWindowTitle(title.isEmpty() ? QStringLiteral("Cumulet") : title);
        m_dialog->setLabelText(m_label);
        m_dialog->setCancelButton(nullptr);
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        // No auto close or reset, so the dialog stays up at the end until its owner goes.
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
    }
    const qsizetype limit = std::numeric_limits<int>::max();
    // The maximum is at least 1, so an empty total still gives the dialog a nonzero range, and
    // clamping keeps both casts within int.
    m_dialog->setMaximum(static_cast<int>(std::clamp<qsizetype>(total, 1, limit)));
    // A modal progress dialog takes the pending paint events when its value changes.
    m_dialog->setValue(static_cast<int>(std::clamp<qsizetype>(done, 0, limit)));
}

} // namespace cumulet
