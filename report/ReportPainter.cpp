/*
 * Paints a laid-out report on a paged device by turning the layout's millimetres, measured from
 * the paper's corner, into device pixels, measured from the corner of the printable area.
 * setUpPage gives the device the layout's A4 portrait page and margins. paint then walks the pages
 * in order, opening a new device page between them, and draws each page's items by kind. The
 * painter's font is changed only when a text item's font differs from the last one. Ascents are
 * measured once per font, and the picture is loaded at the first picture item.
 */
#include "report/ReportPainter.h"

#include "report/ReportLayout.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QSvgRenderer>
#include <vector>

namespace cumulet {

void ReportPainter::setUpPage(QPagedPaintDevice& device) {
    const double margin = ReportLayout::Margin;
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(margin, margin, margin, margin),
                                     QPageLayout::Millimeter));
}

bool ReportPainter::paint(const ReportLayout& layout, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const double dpiX = device.logicalDpiX();
    const double dpiY = device.logicalDpiY();
    // The painter's origin is the corner of the printable area, not of the paper.
    const QPointF origin = device.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
    // Millimetres to device pixels on each axis, after taking off the printable area's offset.
    // With a 12.7 mm margin at 1200 dpi, an item at 12.7 mm maps to 0, and one at 38.1 mm maps to
    // (38.1 − 12.7) × 1200 / 25.4 = 1200.
    auto x = [&](double mm) { return (mm - origin.x()) * dpiX / 25.4; };
    auto y = [&](double mm) { return (mm - origin.y()) * dpiY / 25.4; };
    // Both corners go through x and y rather than a size, so a box lines up with single points. A
    // line's zero height stays zero.
    auto rect = [&](const QRectF& mm) {
        return QRectF(QPointF(x(mm.left()), y(mm.top())), QPointF(x(mm.right()), y(mm.bottom())));
    };

    QSvgRenderer picture;
    bool pictureLoaded = false;

    // The ascent of each font on this device, so that a text's line box starts at its item's
    // top; the same few fonts serve every page.
    std::vector<std::pair<QFont, double>> ascents;
    // A linear list is enough for the few fonts a report uses. The metrics are built against the
    // device, so the ascent comes out in device pixels.
    auto ascentOf = [&](const QFont& font) {
        for (const auto& [known, ascent] : ascents) {
            if (known == font)
                return ascent;
        }
        ascents.emplace_back(font, QFontMetricsF(font, &device).ascent());
        return ascents.back().second;
    };
    QFont currentFont;
    bool fontSet = false;

    for (int page = 0; page < layout.pageCount(); ++page) {
        // The first page already exists once begin succeeds, so newPage is asked for only between
        // pages. If it fails, painting stops with false.
        if (page > 0 && !device.newPage())
            return false;
        for (const ReportItem& item : layout.items(page)) {
            switch (item.kind) {
            case ReportItem::Kind::Text: {
                const QFont font = ReportLayout::fontOf(item.font);
                // Texts in the same font follow one another, so this skips resetting the painter's
                // font for most items.
                if (!fontSet || !(font == currentFont)) {
                    painter.setFont(font);
                    currentFont = font;
                    fontSet = true;
                }
                painter.setPen(item.color);
                const QRectF box = rect(item.rect);
                // The layout has placed the text's left edge already, right-aligned or not.
                const QPointF baseline(box.left(), box.top() + ascentOf(font));
                // A clipped item is cut at its box. save and restore keep that clip from reaching
                // the items drawn after it.
                if (item.clipped) {
                    painter.save();
                    painter.setClipRect(box);
                    painter.drawText(baseline, item.text);
                    painter.restore();
                } else {
                    painter.drawText(baseline, item.text);
                }
                break;
            }
            case ReportItem::Kind::Picture:
                // A successful load is reused for later picture items. After a failed load,
                // isValid stays false and nothing is drawn.
                if (!pictureLoaded)
                    pictureLoaded = picture.load(item.resource);
                if (picture.isValid())
                    picture.render(&painter, rect(item.rect));
                break;
            case ReportItem::Kind::Rectangle: {
                QPen pen(item.color);
                // A 0.2 mm outline in device pixels. The white brush blanks what lies under the
                // box, and the brush is cleared afterwards so it does not fill later shapes.
                pen.setWidthF(0.2 * dpiX / 25.4);
                painter.setPen(pen);
                painter.setBrush(Qt::white);
                painter.drawRect(rect(item.rect));
                painter.setBrush(Qt::NoBrush);
                break;
            }
            case ReportItem::Kind::Line: {
                QPen pen(item.color);
                // A hairline, yet wide enough to survive a printer's smallest dot.
                pen.setWidthF(0.1 * dpiX / 25.4);
                painter.setPen(pen);
                const QRectF line = rect(item.rect);
                // Only the top edge of the rect is drawn, at the item's top.
                painter.drawLine(line.topLeft(), line.topRight());
                break;
            }
            }
        }
    }
    // The painter's end result decides what paint returns once every page has been drawn.
    return painter.end();
}

} // namespace cumulet
