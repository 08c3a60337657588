/*
 * Lays the report out in millimetres. The constructor stacks a title band and one detail band per
 * row down the pages. items turns one page's bands into positioned texts, a picture, a frame and
 * lines. Widths come from fonts measured on a fixed 1200 dpi image and kept in a per-font cache,
 * so each text item is exactly as wide as its text.
 */
#include "report/ReportLayout.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextLayout>
#include <QTextOption>
#include <memory>

namespace cumulet {

namespace {

// Texts are measured at a fixed, fine resolution and without hinting, so that the layout
// is the same whichever device later paints it.
constexpr double MeasureDpi = 1200.0;

// The 1×1 image is used only for its resolution: 1200 / 0.0254 + 0.5 gives 47244.59, stored as
// 47244 dots per metre, so metrics taken against it are in 1200 dpi pixels.
const QImage& measureDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMeter = static_cast<int>(MeasureDpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

// At 1200 dpi, 1200 pixels are 25.4 mm, so 100 pixels come to about 2.12 mm.
double pixelsToMm(double pixels) {
    return pixels * 25.4 / MeasureDpi;
}

double mmToPixels(double mm) {
    return mm * MeasureDpi / 25.4;
}

const ReportFont& tahoma14Bold() {
    static const ReportFont font{QStringLiteral("Tahoma"), 14.0, true};
    return font;
}
const ReportFont& tahoma10() {
    static const ReportFont font{QStringLiteral("Tahoma"), 10.0, false};
    return font;
}
const ReportFont& tahoma8() {
    static const ReportFont font{QStringLiteral("Tahoma"), 8.0, false};
    return font;
}
const ReportFont& arial8() {
    static const ReportFont font{QStringLiteral("Arial"), 8.0, false};
    return font;
}

// Lets a band that ends exactly on the bottom margin stay on its page, even when the sum of the
// heights rounds slightly past it.
constexpr double Epsilon = 1e-9;

} // namespace

namespace {

QFont makeFont(const ReportFont& font) {
    QFont result(font.family);
    // Where Tahoma or Arial is missing, a face of similar width keeps the texts apart that
    // the layout places close together ("Page:" and its number).
    QStringList families{font.family};
    if (font.family == QStringLiteral("Arial"))
        families << QStringLiteral("Liberation Sans") << QStringLiteral("Arimo");
    families << QStringLiteral("DejaVu Sans Condensed") << QStringLiteral("DejaVu Sans");
    result.setFamilies(families);
    result.setStyleHint(QFont::SansSerif);
    result.setPointSizeF(font.pointSize);
    result.setBold(font.bold);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

// The report uses four fonts; resolving a font and its metrics for every item of a
// thousand-page report would cost more than laying it out.
struct CachedFont {
    QFont font;
    QFontMetricsF metrics;
    // Unit texts, type names and labels repeat on every row.
    QHash<QString, double> widths;
};

using FontCache = std::vector<std::pair<ReportFont, std::unique_ptr<CachedFont>>>;

// The cache holds one entry per distinct family, size and boldness, so a linear search is enough.
FontCache& fontCache() {
    static FontCache cache;
    return cache;
}

// Fonts belong to the application object: the cache is emptied before it goes.
void clearFontCache() {
    fontCache().clear();
}

// Fonts are matched on family, size and boldness exactly. The first entry registers clearFontCache
// to run when the application object goes; once that empties the vector, the next call registers
// it again. unique_ptr keeps references handed out earlier valid when the vector grows.
CachedFont& cachedFont(const ReportFont& font) {
    FontCache& cache = fontCache();
    if (cache.empty())
        qAddPostRoutine(clearFontCache);
    for (const auto& [key, value] : cache) {
        if (key.family == font.family && key.pointSize == font.pointSize && key.bold == font.bold)
            return *value;
    }
    // The metrics are bound to the measuring image, so horizontalAdvance returns 1200 dpi pixels
    // whatever screen is present.
    QFont qfont = makeFont(font);
    cache.emplace_back(font, std::make_unique<CachedFont>(
                                 CachedFont{qfont, QFontMetricsF(qfont, &measureDevice()), {}}));
    return *cache.back().second;
}

} // namespace

QFont ReportLayout::fontOf(const ReportFont& font) {
    return cachedFont(font).font;
}

// Returns the width in millimetres, memoised per font and keyed by the exact text.
double ReportLayout::textWidth(const QString& text, const ReportFont& font) {
    CachedFont& cached = cachedFont(font);
    const auto known = cached.widths.constFind(text);
    if (known != cached.widths.constEnd())
        return *known;
    const double width = pixelsToMm(cached.metrics.horizontalAdvance(text));
    // Keeps the memo bounded: past 4096 entries it is emptied whole, and the new width becomes its
    // first entry.
    if (cached.widths.size() > 4096)
        cached.widths.clear();
    cached.widths.insert(text, width);
    return width;
}

// Returns what a note's one-line box shows. The text is cut at the first line break of any of four
// kinds, tabs become spaces, and the result is what the first wrapped line of NoteWidth holds. For
// example, Rain followed by a line break and wind gives Rain.
QString ReportLayout::noteLine(const QString& note) {
    qsizetype end = note.size();
    for (qsizetype i = 0; i < note.size(); ++i) {
        const QChar c = note[i];
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            end = i;
            break;
        }
    }
    QString text = note.left(end);
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (text.isEmpty())
        return text;

    QTextLayout layout(text, fontOf(tahoma8()), &measureDevice());
    QTextOption option;
    // A single word wider than the box is broken inside the word instead of running past it.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(mmToPixels(NoteWidth));
    layout.endLayout();

    // The line's length includes the spaces at which it broke, so trailing spaces are cut.
    QString first = text.left(line.textLength());
    while (!first.isEmpty() && first.back().isSpace())
        first.chop(1);
    return first;
}

// The first page's title takes TitleHeight, so that page holds floor((PaperHeight − 2·Margin −
// TitleHeight) / DetailHeight) rows. Later pages start at Margin with no title and hold
// floor((PaperHeight − 2·Margin) / DetailHeight). With no rows, one band with row −1 is still
// placed.
ReportLayout::ReportLayout(std::vector<ReportRow> rows, ReportTexts texts)
    : m_rows(std::move(rows))
    , m_texts(std::move(texts)) {
    const double bottom = PaperHeight - Margin;
    m_pages.emplace_back();
    m_pages.back().push_back(PlacedBand{ReportBand::Title, Margin, -1});
    double y = Margin + TitleHeight;
    const int detailBands = m_rows.empty() ? 1 : static_cast<int>(m_rows.size());
    for (int i = 0; i < detailBands; ++i) {
        // A band is never split: one that does not fit whole starts the next page.
        if (y + DetailHeight > bottom + Epsilon) {
            m_pages.emplace_back();
            y = Margin;
        }
        m_pages.back().push_back(PlacedBand{ReportBand::Detail, y, m_rows.empty() ? -1 : i});
        y += DetailHeight;
    }
}

// A page outside zero to the page count minus one makes at() throw std::out_of_range.
const std::vector<PlacedBand>& ReportLayout::bands(int page) const {
    return m_pages.at(static_cast<std::size_t>(page));
}

std::vector<ReportItem> ReportLayout::items(int page) const {
    std::vector<ReportItem> result;
    // Pages are counted from zero here but printed from one.
    for (const PlacedBand& band : bands(page))
        appendBandItems(band, page + 1, result);
    return result;
}

void ReportLayout::appendBandItems(const PlacedBand& band, int pageNumber,
                                   std::vector<ReportItem>& items) const {
    const double left = Margin;
    const double top = band.top;

    // A one-line text whose width follows its text: a left-aligned item keeps its left edge,
    // a right-aligned one its right edge.
    auto text = [&](const char* name, double edge, double itemTop, double height,
                    const QString& content, const ReportFont& font,
                    Qt::Alignment alignment = Qt::AlignLeft) {
        // An empty text gives no item, so an empty cell or unit label leaves nothing on the page.
        if (content.isEmpty())
            return;
        ReportItem item;
        item.kind = ReportItem::Kind::Text;
        item.name = QString::fromLatin1(name);
        const double width = textWidth(content, font);
        // For a right-aligned text, edge is its right end. A temperature 8 mm wide at 135.73
        // starts at 127.73, and its unit label, left-aligned at 136.0, follows 0.27 mm after it.
        const double x = alignment & Qt::AlignRight ? edge - width : edge;
        item.rect = QRectF(left + x, top + itemTop, width, height);
        item.text = content;
        item.font = font;
        item.alignment = alignment;
        items.push_back(std::move(item));
    };

    if (band.band == ReportBand::Title) {
        ReportItem picture;
        picture.kind = ReportItem::Kind::Picture;
        picture.name = QStringLiteral("QRImage1");
        picture.rect = QRectF(left + 4.5, top + 1.06, 8.2, 7.67);
        picture.resource = QString::fromLatin1(PictureResource);
        items.push_back(std::move(picture));

        text("QRLabel1", 69.85, 2.91, 6.35, QStringLiteral("Cumulet"), tahoma14Bold());
        text("QRSysData2", 135.47, 4.23, 5.29, m_texts.today, tahoma10());
        text("QRLabel2", 165.36, 4.23, 5.29, QCoreApplication::translate("ReportLayout", "Page:"),
             tahoma10());
        text("QRSysData1", 174.89, 4.23, 5.29, QString::number(pageNumber), tahoma10());

        // The frame is drawn before the column heads that lie inside it.
        ReportItem frame;
        frame.kind = ReportItem::Kind::Rectangle;
        frame.name = QStringLiteral("QRShape1");
        frame.rect = QRectF(left + 0.79, top + 9.53, 179.92, 5.56);
        items.push_back(std::move(frame));

        text("QRLabel3", 4.23, 10.32, 4.5, QCoreApplication::translate("ReportLayout", "Date"),
             arial8());
        text("QRLabel4", 29.63, 10.32, 4.5,
             QCoreApplication::translate("ReportLayout", "Weather Type"), arial8());
        text("QRLabel6", 148.17, 10.32, 4.5,
             QCoreApplication::translate("ReportLayout", "Temperatures"), arial8());
        return;
    }

    // This empty row stands in for the placeholder band: its date, type, note and temperatures
    // give no item, while the unit labels and the rule still appear.
    static const ReportRow noRecord;
    const ReportRow& row = band.row >= 0 ? m_rows.at(static_cast<std::size_t>(band.row)) : noRecord;
    text("QRDBText1", 4.23, 2.12, 4.5, row.date, tahoma10());
    text("QRTyp", 29.63, 2.12, 4.5, row.type, tahoma10());

    // Empty when the note is empty or begins with a line break.
    const QString note = noteLine(row.note);
    if (!note.isEmpty()) {
        // The note's box has a fixed size; the row never grows.
        ReportItem item;
        item.kind = ReportItem::Kind::Text;
        item.name = QStringLiteral("QRDBText2");
        item.rect = QRectF(left + 59.53, top + 2.91, NoteWidth, NoteHeight);
        item.text = note;
        item.font = tahoma8();
        item.clipped = true;
        items.push_back(std::move(item));
    }

    text("QRDBText3", 135.73, 2.12, 4.5, row.temp1, tahoma10(), Qt::AlignRight);
    text("QRT1", 136.0, 2.12, 4.5, m_texts.units[0], tahoma10());
    text("QRDBText4", 156.9, 2.12, 4.5, row.temp2, tahoma10(), Qt::AlignRight);
    text("QRT2", 157.16, 2.12, 4.5, m_texts.units[1], tahoma10());
    text("QRDBText5", 175.95, 2.12, 4.5, row.temp3, tahoma10(), Qt::AlignRight);
    text("QRT3", 176.21, 2.12, 4.5, m_texts.units[2], tahoma10());

    ReportItem line;
    line.kind = ReportItem::Kind::Line;
    line.name = QStringLiteral("QRShape2");
    // A light grey rule of zero height, 7.54 mm below the band's top, separates the rows.
    line.rect = QRectF(left + 0.79, top + 7.54, 179.92, 0.0);
    line.color = QColor(0xC0, 0xC0, 0xC0);
    items.push_back(std::move(line));
}

} // namespace cumulet
