#include "ui/ImageExport.h"

#include "core/ReplacingFile.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QWidget>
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

bool ImageExport::save(const QString& fileName, const Paint& paint, QSize size, qreal ratio,
                       const QString& title) {
    if (fileName.isEmpty())
        return false;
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
            return false;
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
        const QByteArray bytes = svg.toUtf8();
        ReplacingFile file(fileName);
        return file.open() && file.device().write(bytes) == bytes.size() && file.commit();
    }
    const QImage picture = image(paint, size, ratio);
    ReplacingFile file(fileName);
    return file.open(ReplacingFile::Buffering::Buffered) && picture.save(&file.device(), "PNG") &&
           file.commit();
}

void ImageExport::copy(const Paint& paint, QSize size, qreal ratio) {
    QApplication::clipboard()->setImage(image(paint, size, ratio));
}

QStringList ImageExport::imageFilters() {
    return {QStringLiteral("PNG image (*.png)"), QStringLiteral("SVG drawing (*.svg)")};
}

QString ImageExport::saveFileName(QWidget* parent, const QString& caption,
                                  const QString& suggestedName, const QStringList& filters) {
    QString chosen;
    QString filter = filters.value(0);
    if (nextSaveFileName()) {
        chosen = *nextSaveFileName();
        nextSaveFileName().reset();
    } else {
        chosen = QFileDialog::getSaveFileName(parent, caption, suggestedName,
                                              filters.join(QStringLiteral(";;")), &filter);
    }
    if (chosen.isEmpty())
        return chosen;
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
    QAction* copyAction = menu.addAction(QStringLiteral("Copy"));
    copyAction->setObjectName(QStringLiteral("CopyImage"));
    QObject::connect(copyAction, &QAction::triggered, widget,
                     [widget, paint] { copy(paint, widget->size(), widget->devicePixelRatioF()); });
    QAction* saveAction = menu.addAction(QStringLiteral("Save as image..."));
    saveAction->setObjectName(QStringLiteral("SaveImage"));
    QObject::connect(saveAction, &QAction::triggered, widget, [widget, paint, title] {
        guarded(widget, [&] {
            const QString name = saveFileName(widget, QStringLiteral("Save as image"),
                                              title + QStringLiteral(".png"), imageFilters());
            if (name.isEmpty())
                return;
            if (!save(name, paint, widget->size(), widget->devicePixelRatioF(), title))
                reportNotSaved(widget, name);
        });
    });
}

void ImageExport::reportNotSaved(QWidget* parent, const QString& fileName) {
    Dialogs::message(parent, QStringLiteral("Error! Can not create file %1").arg(fileName));
}

} // namespace cumulet
