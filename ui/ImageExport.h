#pragma once

#include "core/WriteResult.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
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

    // A picture as a widget shows it, with a title line above it.
    struct Picture {
        Paint paint;
        // The drawing's size in logical pixels, and device pixels per logical pixel.
        QSize size;
        qreal ratio = 1;
        // The dots per inch the widget's fonts are sized at: the picture sizes them the same.
        int dpi = 96;
        // The title line (what, which period, which unit); none when empty.
        QString heading;
        QFont headingFont;
        QColor headingText = Qt::black;
        QColor headingBack = Qt::white;

        // The title line's height in logical pixels (0 without one).
        int headingHeight() const;
        // The whole picture's size: the title line and the drawing.
        QSize wholeSize() const;
        // Paints the title line and the drawing under it.
        void paintWhole(QPainter& painter) const;
    };
    // The picture of the widget: its size, pixel ratio, dots per inch, font and colours.
    static Picture pictureOf(const QWidget* widget, Paint paint, QString heading);

    // The picture as an image at its pixel ratio.
    static QImage image(const Picture& picture);
    // Saves as SVG when the name ends in ".svg" (any case), else as PNG at the ratio, through
    // ReplacingFile; `title` is the SVG's own title. Failed, with the system's reason, when
    // the file cannot be written; throws CumuletError when it is one of the journal's own
    // files.
    static WriteResult save(const QString& fileName, const Picture& picture, const QString& title);
    // Puts the image on the clipboard.
    static void copy(const Picture& picture);

    // The save-file dialog; the chosen name, with the filter's suffix added when it has none,
    // or an empty text when cancelled.
    static QString saveFileName(QWidget* parent, const QString& caption,
                                const QString& suggestedName, const QStringList& filters);
    static QStringList imageFilters();
    // The next save-file dialog returns this name without showing (empty: cancelled).
    static void setNextSaveFileName(const QString& fileName);

    // Adds "Copy" and "Save as image..." for the widget's own picture to a menu; `title`
    // names the file, `heading` is the picture's title line.
    static void addImageActions(QMenu& menu, QWidget* widget, const Paint& paint,
                                const QString& title, const QString& heading);
    // The message shown when a file cannot be written, with the reason of the result.
    static void reportNotSaved(QWidget* parent, const QString& fileName, const WriteResult& result);
    // Writes the bytes to the file through ReplacingFile, whole or not at all.
    static WriteResult saveBytes(const QString& fileName, const QByteArray& bytes);
};

} // namespace cumulet
