#include "report/ReportPreview.h"

#include "core/JournalFiles.h"
#include "report/ReportPainter.h"
#include "ui/BusyCursor.h"
#include "ui/Guard.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace cumulet {

void ReportPreview::Preview(QWidget* owner, const std::function<ReportLayout()>& build) {
    m_pages.reset();
    {
        const BusyCursor busy;
        m_pages.emplace(build());
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Cumulet"));
    printer.setCopyCount(1);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setDuplex(QPrinter::DuplexNone);
    printer.setPaperSource(QPrinter::Auto);
    ReportPainter::setUpPage(printer);

    // Owned here, not by the owner window: the printer it points to lives on this stack.
    auto* dialog = new QPrintPreviewDialog(&printer, owner);
    m_dialog = dialog;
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
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        dialog->resize(std::min(900, available.width() * 9 / 10),
                       std::min(1000, available.height() * 9 / 10));
    }

    QEventLoop loop;
    QObject::connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog->show();
    // Ends when the preview closes, or when the application quits under it.
    if (dialog->isVisible())
        loop.exec();

    delete m_dialog.data();
    emit AfterPreview();
}

} // namespace cumulet
