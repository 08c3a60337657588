/*
 * Shows a built report in a non-modal print preview window and keeps the built pages for as long
 * as they are needed. Preview builds the layout once, under a busy cursor, and stores it in
 * m_pages. It then creates a high-resolution printer and a dialog whose paintRequested handler
 * repaints those stored pages for the preview and for printing. When the dialog finishes it is
 * deleted later; its destruction releases the printer and emits AfterPreview.
 */
#include "report/ReportPreview.h"

#include "core/JournalFiles.h"
#include "report/ReportPainter.h"
#include "ui/BusyCursor.h"
#include "ui/Guard.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QScreen>

namespace cumulet {

ReportPreview::~ReportPreview() {
    if (m_dialog) {
        // Disconnecting first keeps the destroyed handler from resetting the printer and emitting
        // AfterPreview while this object is being torn down.
        m_dialog->disconnect(this);
        delete m_dialog.data();
    }
}

void ReportPreview::Preview(QWidget* owner, const std::function<ReportLayout()>& build) {
    // A second request while a preview is open only brings that window forward. The stored pages
    // are not rebuilt.
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    // The old pages go first, so if build throws, pages() reports none rather than the previous
    // report, and no window is made.
    m_pages.reset();
    {
        const BusyCursor busy;
        m_pages.emplace(build());
    }

    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& printer = *m_printer;
    printer.setDocName(QStringLiteral("Cumulet"));
    printer.setCopyCount(1);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setDuplex(QPrinter::DuplexNone);
    printer.setPaperSource(QPrinter::Auto);
    ReportPainter::setUpPage(printer);

    auto* dialog = new QPrintPreviewDialog(&printer, owner);
    m_dialog = dialog;
    // The window is deleted through the finished connection below rather than by closing, so
    // deletion waits until the signal has returned.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setWindowModality(Qt::NonModal);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [this, dialog](QPrinter* target) {
                         guarded(dialog, [&] {
                             // Printing to a file is an export like any other; the printer
                             // forgets the name so that the next page shown does not ask again.
                             const QString file = target->outputFileName();
                             if (JournalFiles().owns(file)) {
                                 target->setOutputFileName(QString());
                                 JournalFiles().refuseOwn(file);
                             }
                             const BusyCursor busy;
                             ReportPainter::paint(*m_pages, *target);
                         });
                     });
    // Gone only once its own signal has returned; the printer goes after it.
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    QObject::connect(dialog, &QObject::destroyed, this, [this] {
        // The dialog was built on this printer, so the printer is released only once the dialog is
        // gone.
        m_printer.reset();
        emit AfterPreview();
    });
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        // On a 1920 × 1080 available area the window becomes min(900, 1728) × min(1000, 972) = 900
        // × 972.
        const QRect available = screen->availableGeometry();
        dialog->resize(std::min(900, available.width() * 9 / 10),
                       std::min(1000, available.height() * 9 / 10));
    }
    dialog->show();
}

} // namespace cumulet
