#include "ImageExport.h"

#include "Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPainter>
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
        QSvgGenerator generator;
        generator.setFileName(fileName);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(title);
        QPainter painter;
        if (!painter.begin(&generator))
            return false;
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
        if (!painter.end())
            return false;
        // QSvgGenerator reports no write failure of its own.
        return QFileInfo(fileName).size() > 0;
    }
    return image(paint, size, ratio).save(fileName, "PNG");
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
        const QString name = saveFileName(widget, QStringLiteral("Save as image"),
                                          title + QStringLiteral(".png"), imageFilters());
        if (name.isEmpty())
            return;
        if (!save(name, paint, widget->size(), widget->devicePixelRatioF(), title))
            reportNotSaved(widget, name);
    });
}

void ImageExport::reportNotSaved(QWidget* parent, const QString& fileName) {
    Dialogs::message(parent, QStringLiteral("Error! Can not create file %1").arg(fileName));
}

} // namespace cumulet
