#pragma once

#include "core/WriteResult.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <functional>

class QAction;
class QImage;
class QMenu;
class QPainter;
class QRectF;
class QWidget;

namespace cumulet {

// Pictures and files out of the program: a painting function rendered to the clipboard, a
// PNG or an SVG (vector, through QSvgGenerator), and the save-file dialog they ask through,
// with a seam for tests.
class ImageExport {
public:
    // Paints the picture into the rectangle (logical pixels).
    using Paint = std::function<void(QPainter&, const QRectF&)>;

    // The picture as an image of size × ratio device pixels, at that device pixel ratio.
    static QImage image(const Paint& paint, QSize size, qreal ratio);
    // Saves as SVG when the name ends in ".svg" (any case), else as PNG at the ratio, through
    // ReplacingFile. Failed, with the system's reason, when the file cannot be written; throws
    // CumuletError when it is one of the journal's own files.
    static WriteResult save(const QString& fileName, const Paint& paint, QSize size, qreal ratio,
                            const QString& title);
    // Puts the image on the clipboard.
    static void copy(const Paint& paint, QSize size, qreal ratio);

    // The save-file dialog; the chosen name, with the filter's suffix added when it has none,
    // or an empty text when cancelled.
    static QString saveFileName(QWidget* parent, const QString& caption,
                                const QString& suggestedName, const QStringList& filters);
    static QStringList imageFilters();
    // The next save-file dialog returns this name without showing (empty: cancelled).
    static void setNextSaveFileName(const QString& fileName);

    // Adds "Copy" and "Save as image..." for the widget's own picture to a menu.
    static void addImageActions(QMenu& menu, QWidget* widget, const Paint& paint,
                                const QString& title);
    // The message shown when a file cannot be written, with the reason of the result.
    static void reportNotSaved(QWidget* parent, const QString& fileName, const WriteResult& result);
    // Writes the bytes to the file through ReplacingFile, whole or not at all.
    static WriteResult saveBytes(const QString& fileName, const QByteArray& bytes);
};

} // namespace cumulet
