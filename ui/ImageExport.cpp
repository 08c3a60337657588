#include "ui/ImageExport.h"

#include "core/ReplacingFile.h"
#include "ui/Dialogs.h"
#include "ui/FileFolders.h"
#include "ui/Guard.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <optional>

namespace cumulet {

namespace {

std::optional<QString>& nextSaveFileName() {
    static std::optional<QString> name;
    return name;
}

} // namespace

QImage ImageExport::image(const Paint& paint, QSize size, qreal ratio) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

WriteResult ImageExport::save(const QString& fileName, const Paint& paint, QSize size, qreal ratio,
                              const QString& title) {
    if (fileName.isEmpty())
        return WriteResult::failed(QString::fromLocal8Bit(std::strerror(ENOENT)));
    if (QFileInfo(fileName).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(title);
        QPainter painter;
        if (!painter.begin(&generator))
            return WriteResult::failed(
                QCoreApplication::translate("ImageExport", "the drawing cannot be made"));
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
        // The generator gives the drawing's size in millimetres at its own resolution, which
        // each viewer converts back at another; in pixels every viewer opens it at the size
        // it was drawn.
        QString svg = QString::fromUtf8(buffer.data());
        const qsizetype start = svg.indexOf(QStringLiteral("<svg"));
        const qsizetype end = svg.indexOf(u'>', start);
        if (start >= 0 && end > start) {
            QString head = svg.mid(start, end - start);
            static const QRegularExpression width(QStringLiteral("\\bwidth=\"[^\"]*\""));
            static const QRegularExpression height(QStringLiteral("\\bheight=\"[^\"]*\""));
            head.replace(width, QStringLiteral("width=\"%1\"").arg(size.width()));
            head.replace(height, QStringLiteral("height=\"%1\"").arg(size.height()));
            svg.replace(start, end - start, head);
        }
        return saveBytes(fileName, svg.toUtf8());
    }
    // Made in memory and written as bytes: the PNG writer would only say that a write
    // failed, not why, and leaves its image behind when it does.
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    if (!image(paint, size, ratio).save(&png, "PNG"))
        return WriteResult::failed(
            QCoreApplication::translate("ImageExport", "the picture cannot be made"));
    return saveBytes(fileName, png.data());
}

WriteResult ImageExport::saveBytes(const QString& fileName, const QByteArray& bytes) {
    ReplacingFile file(fileName);
    if (!file.open())
        return WriteResult::failed(file.errorString());
    return file.finish(ReplacingFile::writeAll(file.device(), bytes));
}

void ImageExport::copy(const Paint& paint, QSize size, qreal ratio) {
    QApplication::clipboard()->setImage(image(paint, size, ratio));
}

QStringList ImageExport::imageFilters() {
    return {QCoreApplication::translate("ImageExport", "PNG image (*.png)"),
            QCoreApplication::translate("ImageExport", "SVG drawing (*.svg)")};
}

QString ImageExport::saveFileName(QWidget* parent, const QString& caption,
                                  const QString& suggestedName, const QStringList& filters) {
    QString chosen;
    QString filter = filters.value(0);
    if (nextSaveFileName()) {
        chosen = *nextSaveFileName();
        nextSaveFileName().reset();
    } else {
        chosen =
            QFileDialog::getSaveFileName(parent, caption, FileFolders::suggested(suggestedName),
                                         filters.join(QStringLiteral(";;")), &filter);
    }
    if (chosen.isEmpty())
        return chosen;
    FileFolders::remember(chosen);
    if (QFileInfo(chosen).suffix().isEmpty()) {
        // "PNG image (*.png)" gives ".png".
        const qsizetype star = filter.indexOf(QStringLiteral("*."));
        if (star >= 0)
            chosen += filter.mid(star + 1, filter.indexOf(u')', star) - star - 1);
    }
    return chosen;
}

void ImageExport::setNextSaveFileName(const QString& fileName) {
    nextSaveFileName() = fileName;
}

void ImageExport::addImageActions(QMenu& menu, QWidget* widget, const Paint& paint,
                                  const QString& title) {
    QAction* copyAction = menu.addAction(QCoreApplication::translate("ImageExport", "Copy"));
    copyAction->setObjectName(QStringLiteral("CopyImage"));
    QObject::connect(copyAction, &QAction::triggered, widget,
                     [widget, paint] { copy(paint, widget->size(), widget->devicePixelRatioF()); });
    QAction* saveAction =
        menu.addAction(QCoreApplication::translate("ImageExport", "Save as image..."));
    saveAction->setObjectName(QStringLiteral("SaveImage"));
    QObject::connect(saveAction, &QAction::triggered, widget, [widget, paint, title] {
        guarded(widget, [&] {
            const QString name =
                saveFileName(widget, QCoreApplication::translate("ImageExport", "Save as image"),
                             title + QStringLiteral(".png"), imageFilters());
            if (name.isEmpty())
                return;
            const WriteResult saved =
                save(name, paint, widget->size(), widget->devicePixelRatioF(), title);
            if (!saved)
                reportNotSaved(widget, name, saved);
        });
    });
}

void ImageExport::reportNotSaved(QWidget* parent, const QString& fileName,
                                 const WriteResult& result) {
    Dialogs::message(parent, result.cannotCreate(fileName));
}

} // namespace cumulet
