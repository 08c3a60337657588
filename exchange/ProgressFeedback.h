#pragma once

#include <QElapsedTimer>
#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace cumulet {

// Progress of a long import or export: nothing shows for work done within half a second;
// after that a modal progress dialog without a cancel button follows the work.
class ProgressFeedback {
public:
    ProgressFeedback(QWidget* parent, QString label);
    ~ProgressFeedback();
    ProgressFeedback(const ProgressFeedback&) = delete;
    ProgressFeedback& operator=(const ProgressFeedback&) = delete;

    // Work done so far; usable as an ExchangeFile::Progress.
    void report(qsizetype done, qsizetype total);
    bool shown() const { return m_dialog != nullptr; }

    static constexpr int DelayMs = 500;

private:
    QWidget* m_parent;
    QString m_label;
    QElapsedTimer m_timer;
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace cumulet
