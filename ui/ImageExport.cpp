/*
 * Turns a widget's drawing into a picture for the clipboard or a file. pictureOf captures the
 * widget's size, pixel ratio, DPI, font and palette, together with a paint callback and an
 * optional heading. paintWhole draws the heading band and then the callback shifted below it.
 * image renders a picture into a white raster. save writes PNG or SVG depending on the suffix,
 * through ReplacingFile. addImageActions adds Copy and Save as image entries that build a fresh
 * picture each time they run, inside guarded.
 */
#include "ui/ImageExport.h"

#include "core/ReplacingFile.h"
#include "ui/Contrast.h"
#include "ui/Dialogs.h"
#include "ui/FileFolders.h"
#include "ui/Guard.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QWidget>
#include <QtMath>
#include <cerrno>
#include <cstring>
#include <optional>

namespace cumulet {

namespace {

// Filled by setNextSaveFileName and emptied by the next saveFileName, which then shows no dialog.
std::optional<QString>& nextSaveFileName() {
    static std::optional<QString> name;
    return name;
}

} // namespace

int ImageExport::Picture::headingHeight() const {
    if (heading.isEmpty())
        return 0;
    // A line of text with half a line's room around it.
    return qCeil(QFontMetricsF(headingFont).height() * 1.6);
}

// The heading band is added above the widget's height; the width stays the widget's width.
QSize ImageExport::Picture::wholeSize() const {
    return size + QSize(0, headingHeight());
}

void ImageExport::Picture::paintWhole(QPainter& painter) const {
    const int top = headingHeight();
    if (top > 0) {
        const QRectF line(0, 0, size.width(), top);
        painter.fillRect(line, headingBack);
        painter.save();
        painter.setPen(headingText);
        painter.setFont(headingFont);
        const QFontMetricsF metrics(headingFont);
        // One average character width of margin is kept on each side; a heading longer than the
        // rest of the line is cut with an ellipsis.
        const double margin = metrics.averageCharWidth();
        painter.drawText(line.adjusted(margin, 0, -margin, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(heading, Qt::ElideRight, line.width() - 2 * margin));
        painter.restore();
    }
    painter.save();
    // The callback draws in the widget's own coordinates, from 0,0 to size, shifted down below the
    // heading.
    painter.translate(0, top);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.restore();
}

ImageExport::Picture ImageExport::pictureOf(const QWidget* widget, Paint paint, QString heading) {
    Picture picture;
    picture.paint = std::move(paint);
    picture.size = widget->size();
    picture.ratio = widget->devicePixelRatioF();
    picture.dpi = widget->logicalDpiY();
    picture.heading = std::move(heading);
    picture.headingFont = widget->font();
    picture.headingFont.setBold(true);
    const QPalette& palette = widget->palette();
    picture.headingBack = palette.color(QPalette::Base);
    // The heading's text colour is chosen by Contrast::readableOn from the palette's text colour
    // against the base colour behind it.
    picture.headingText = Contrast::readableOn(picture.headingBack, palette.color(QPalette::Text));
    return picture;
}

QImage ImageExport::image(const Picture& picture) {
    // The image has the logical size times the ratio in pixels: at ratio 2, a 300×200 widget with
    // a 20-pixel heading gives a 600×440 image, while the painter still draws in logical units.
    QImage image(picture.wholeSize() * picture.ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(picture.ratio);
    // Fonts given in points take as many pixels as on the screen.
    const int dotsPerMetre = qRound(picture.dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // The new image's pixels are not set, so it is filled before painting; any part the callback
    // leaves untouched comes out white.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.paintWhole(painter);
    painter.end();
    return image;
}

WriteResult ImageExport::save(const QString& fileName, const Picture& picture,
                              const QString& title) {
    if (fileName.isEmpty())
        return WriteResult::failed(QString::fromLocal8Bit(std::strerror(ENOENT)));
    const QSize size = picture.wholeSize();
    // Only a .svg suffix, in any letter case, gives SVG; every other suffix is written as PNG.
    if (QFileInfo(fileName).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        // At the screen's dots per inch a font of so many points is as many pixels as there;
        // at the generator's own 72 it would come out at three quarters of that size.
        generator.setResolution(picture.dpi);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(title);
        generator.setDescription(picture.heading);
        QPainter painter;
        if (!painter.begin(&generator))
            return WriteResult::failed(
                QCoreApplication::translate("ImageExport", "the drawing cannot be made"));
        painter.setRenderHint(QPainter::Antialiasing);
        picture.paintWhole(painter);
        painter.end();
        // The generator gives the drawing's size in millimetres at its own resolution, which
        // each viewer converts back at another; in pixels every viewer opens it at the size
        // it was drawn.
        QString svg = QString::fromUtf8(buffer.data());
        // Only the head of the first <svg tag is rewritten; if no such tag or no closing '>' is
        // found, the text is written as the generator made it.
        const qsizetype start = svg.indexOf(QStringLiteral("<svg"));
        const qsizetype end = svg.indexOf(u'>', start);
        if (start >= 0 && end > start) {
            QString head = svg.mid(start, end - start);
            static const QRegularExpression width(QStringLiteral("\\bwidth=\"[^\"]*\""));
            static const QRegularExpression height(QStringLiteral("\\bheight=\"[^\"]*\""));
            // Every width= and height= in that tag head becomes the size in pixels, for example
            // width="300" for a picture 300 pixels wide.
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
    if (!image(picture).save(&png, "PNG"))
        return WriteResult::failed(
            QCoreApplication::translate("ImageExport", "the picture cannot be made"));
    return saveBytes(fileName, png.data());
}

WriteResult ImageExport::saveBytes(const QString& fileName, const QByteArray& bytes) {
    ReplacingFile file(fileName);
    if (!file.open())
        return WriteResult::failed(file.errorString());
    // An open failure returns the file's own error text; otherwise the result of writeAll goes to
    // finish, and finish's WriteResult is what the caller gets.
    return file.finish(ReplacingFile::writeAll(file.device(), bytes));
}

void ImageExport::copy(const Picture& picture) {
    QApplication::clipboard()->setImage(image(picture));
}

QStringList ImageExport::imageFilters() {
    return {QCoreApplication::translate("ImageExport", "PNG image (*.png)"),
            QCoreApplication::translate("ImageExport", "SVG drawing (*.svg)")};
}

QString ImageExport::saveFileName(QWidget* parent, const QString& caption,
                                  const QString& suggestedName, const QStringList& filters) {
    QString chosen;
    // filter starts as the first filter, and the dialog writes the filter the user picked back
    // into it.
    QString filter = filters.value(0);
    if (nextSaveFileName()) {
        chosen = *nextSaveFileName();
        nextSaveFileName().reset();
    } else {
        chosen =
            QFileDialog::getSaveFileName(parent, caption, FileFolders::suggested(suggestedName),
                                         filters.join(QStringLiteral(";;")), &filter);
    }
    // An empty name means the dialog was cancelled or the preset name was empty; nothing is
    // remembered then.
    if (chosen.isEmpty())
        return chosen;
    FileFolders::remember(chosen);
    if (QFileInfo(chosen).suffix().isEmpty()) {
        // "PNG image (*.png)" gives ".png".
        const qsizetype star = filter.indexOf(QStringLiteral("*."));
        // With "SVG drawing (*.svg)" picked and the name "chart", mid takes the text from the dot
        // up to just before ')', which gives "chart.svg".
        if (star >= 0)
            chosen += filter.mid(star + 1, filter.indexOf(u')', star) - star - 1);
    }
    return chosen;
}

void ImageExport::setNextSaveFileName(const QString& fileName) {
    nextSaveFileName() = fileName;
}

void ImageExport::addImageActions(QMenu& menu, QWidget* widget, const Paint& paint,
                                  const QString& title, const QString& heading) {
    QAction* copyAction = menu.addAction(QCoreApplication::translate("ImageExport", "Copy"));
    copyAction->setObjectName(QStringLiteral("CopyImage"));
    // The connection's context object is widget, so the lambda, with its copies of paint and
    // heading, is dropped along with the widget.
    QObject::connect(copyAction, &QAction::triggered, widget, [widget, paint, heading] {
        guarded(widget, [&] { copy(pictureOf(widget, paint, heading)); });
    });
    QAction* saveAction =
        menu.addAction(QCoreApplication::translate("ImageExport", "Save as image..."));
    saveAction->setObjectName(QStringLiteral("SaveImage"));
    QObject::connect(saveAction, &QAction::triggered, widget, [widget, paint, title, heading] {
        guarded(widget, [&] {
            // The suggested name is the title with .png appended, placed in the start folder by
            // FileFolders::suggested.
            const QString name =
                saveFileName(widget, QCoreApplication::translate("ImageExport", "Save as image"),
                             title + QStringLiteral(".png"), imageFilters());
            if (name.isEmpty())
                return;
            const WriteResult saved = save(name, pictureOf(widget, paint, heading), title);
            // Only a failed save shows a message; a successful save shows nothing.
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
