#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

namespace cumulet {

struct ReportFont {
    QString family;
    double pointSize = 10.0;
    bool bold = false;
};

// One thing printed on a page, placed in millimetres from the paper's top-left corner.
struct ReportItem {
    enum class Kind { Text, Picture, Rectangle, Line };
    Kind kind = Kind::Text;
    QString name; // the item's name in the report definition, e.g. "QRLabel1"
    QRectF rect;  // a line's rect has no height
    QString text; // text items
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool clipped = false;     // a box of fixed size that cuts what does not fit
    QColor color = Qt::black; // text, outline or line
    QString resource;         // pictures
};

// One selected record's texts as the detail band prints them.
struct ReportRow {
    QString date;
    QString type;
    QString note;
    QString temp1;
    QString temp2;
    QString temp3;
};

// What the title and detail bands print besides the records.
struct ReportTexts {
    QString today;                // the date field of the title band
    std::array<QString, 3> units; // QRT1, QRT2, QRT3
};

enum class ReportBand { Title, Detail };

// A band on a page: its top in millimetres from the paper's top edge, and for a detail
// band the row it prints (-1: printed once without a record, in the empty report).
struct PlacedBand {
    ReportBand band = ReportBand::Detail;
    double top = 0.0;
    int row = -1;
};

// The report laid out once, in millimetres, on A4 portrait pages with 12.7 mm margins: the
// title band at the top of page 1 only, then one detail band per row, each band on the page
// where it fits whole. Every device (preview, printer, PDF) paints these same pages.
class ReportLayout {
public:
    static constexpr double PaperWidth = 210.0;
    static constexpr double PaperHeight = 297.0;
    static constexpr double Margin = 12.7;
    static constexpr double BandWidth = PaperWidth - 2 * Margin;
    static constexpr double TitleHeight = 17.2;
    static constexpr double DetailHeight = 8.47;
    static constexpr double NoteWidth = 61.38;
    static constexpr double NoteHeight = 4.5;
    static constexpr char PictureResource[] = ":/report/sun-cloud.svg";

    // No rows give one page: the title band and one detail band without a record.
    ReportLayout(std::vector<ReportRow> rows, ReportTexts texts);

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    // Bands of a page (0-based), top to bottom.
    const std::vector<PlacedBand>& bands(int page) const;
    const std::vector<ReportRow>& rows() const { return m_rows; }
    const ReportTexts& texts() const { return m_texts; }

    // The items of a page (0-based) in drawing order. A text item whose text is empty prints
    // nothing and is left out.
    std::vector<ReportItem> items(int page) const;

    // The first line of a note as the note box prints it: the note's first line, broken at a
    // word boundary (inside a word only when one word is wider than the box).
    static QString noteLine(const QString& note);
    // Width in millimetres of a one-line text in a report font.
    static double textWidth(const QString& text, const ReportFont& font);
    // The font a device draws a report font with.
    static QFont fontOf(const ReportFont& font);

private:
    void appendBandItems(const PlacedBand& band, int pageNumber,
                         std::vector<ReportItem>& items) const;

    std::vector<ReportRow> m_rows;
    ReportTexts m_texts;
    std::vector<std::vector<PlacedBand>> m_pages;
};

} // namespace cumulet
