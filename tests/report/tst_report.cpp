// The report without a window: which records it selects, the type text, how the bands are
// laid out on A4 pages, and what a PDF of those pages shows.
#include "core/Clock.h"
#include "report/JournalReport.h"
#include "report/ReportLayout.h"
#include "report/ReportPainter.h"
#include "tests/report/PdfText.h"
#include "tests/support/TestSupport.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace cumulet;
using namespace cumulet::test;

namespace {

// Printable band area in millimetres from the paper's top edge. Bands are placed between Top and
// Bottom, 271.6 mm apart.
constexpr double Top = ReportLayout::Margin;
constexpr double Bottom = ReportLayout::PaperHeight - ReportLayout::Margin;

// A journal with a gap, a leap day, a record with a time of day, another year, and records
// whose date is missing or is no date at all. Inserted out of order.
void fillJournal(const JournalFolder& folder) {
    // Fourteen dated records inserted out of date order, so the report's own sort is what puts
    // them oldest first. 7 March is left out as the gap.
    for (const QDate day :
         {QDate(2024, 3, 12), QDate(2024, 3, 1), QDate(2024, 3, 10), QDate(2024, 3, 3),
          QDate(2024, 3, 2), QDate(2024, 3, 11), QDate(2024, 3, 5), QDate(2024, 3, 4),
          QDate(2024, 3, 6), QDate(2024, 3, 8), QDate(2024, 3, 9), QDate(2024, 2, 29),
          QDate(2024, 2, 28), QDate(2023, 3, 5)})
        addDay(folder, day, QStringLiteral("1"), QStringLiteral("1"));
    // These four rows go in through raw SQL so that their Datum can hold text addDay would not
    // write: a date with a time, NULL, a word and an empty string.
    folder.execJournal(
        QStringLiteral("INSERT INTO CU (Datum, Typ) VALUES ('2024-03-09 13:30:00', 2)"));
    folder.execJournal(QStringLiteral("INSERT INTO CU (Datum, Typ) VALUES (NULL, 3)"));
    folder.execJournal(QStringLiteral("INSERT INTO CU (Datum, Typ) VALUES ('yesterday', 4)"));
    folder.execJournal(QStringLiteral("INSERT INTO CU (Datum, Typ) VALUES ('', 5)"));
}

// Turns each row's date text back into ISO through the current regional settings, so one list of
// expectations serves every locale. Text that does not parse stays visible as "?" followed by that
// text.
QStringList isoDays(const std::vector<ReportRow>& rows) {
    QStringList days;
    for (const ReportRow& row : rows) {
        const std::optional<QDate> day = RegionalSettings::current().parseDate(row.date);
        days << (day ? day->toString(Qt::ISODate) : QStringLiteral("?") + row.date);
    }
    return days;
}

// Rows differ only in their date text "D0", "D1", and so on, and their note. Every temperature
// field is the same in each row.
std::vector<ReportRow> numberedRows(int count) {
    std::vector<ReportRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(ReportRow{QStringLiteral("D%1").arg(i), QStringLiteral("Rain"),
                                 QStringLiteral("Note %1").arg(i), QStringLiteral("-3.5"),
                                 QStringLiteral("12.25"), QStringLiteral("18")});
    return rows;
}

// A today text and three unit texts, one per temperature column.
ReportTexts celsius() {
    return ReportTexts{QStringLiteral("2024-03-10"),
                       {QStringLiteral("°C"), QStringLiteral("°C"), QStringLiteral("°C")}};
}

// Returns the occurrence-th item with that name, counting from 0. With occurrence 1, the first
// match sees 1 == 0 fail and drops the count to 0, and the second match is returned.
const ReportItem* findItem(const std::vector<ReportItem>& items, const QString& name,
                           int occurrence = 0) {
    for (const ReportItem& item : items) {
        if (item.name == name && occurrence-- == 0)
            return &item;
    }
    return nullptr;
}

// Names in the order the items are listed. Tests use it to check which item comes before another.
QStringList namesOf(const std::vector<ReportItem>& items) {
    QStringList names;
    for (const ReportItem& item : items)
        names << item.name;
    return names;
}

// The font the layout is expected to give the note item QRDBText2, as itemPlaces checks, so widths
// measured with it match the layout's.
const ReportFont noteFont{QStringLiteral("Tahoma"), 8.0, false};

} // namespace

class TestReport : public QObject {
    Q_OBJECT

private slots:
    // Pins today so the layout's date text is known: 2024-03-10.
    void init() { Clock::setToday(QDate(2024, 3, 10)); }
    void cleanup() { Clock::setToday(QDate()); }

    void selection_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("same first and last day")
            << "C" << QDate(2024, 3, 5) << QDate(2024, 3, 5) << strings({"2024-03-05"});
        // The record stored as "2024-03-09 13:30:00" falls on the 9th, so that day shows twice.
        QTest::newRow("a time of day counts as its day")
            << "C" << QDate(2024, 3, 9) << QDate(2024, 3, 9)
            << strings({"2024-03-09", "2024-03-09"});
        QTest::newRow("first after last")
            << "C" << QDate(2024, 3, 6) << QDate(2024, 3, 5) << QStringList{};
        // Seven rows would come from the dates alone, since the 7th is missing. The timed record
        // on the 9th makes eight.
        QTest::newRow("eight days, oldest first")
            << "C" << QDate(2024, 3, 3) << QDate(2024, 3, 10)
            << strings({"2024-03-03", "2024-03-04", "2024-03-05", "2024-03-06", "2024-03-08",
                        "2024-03-09", "2024-03-09", "2024-03-10"});
        QTest::newRow("across the leap day, en_US")
            << "en_US" << QDate(2024, 2, 28) << QDate(2024, 3, 1)
            << strings({"2024-02-28", "2024-02-29", "2024-03-01"});
        QTest::newRow("day first, de_DE") << "de_DE" << QDate(2024, 3, 10) << QDate(2024, 3, 12)
                                          << strings({"2024-03-10", "2024-03-11", "2024-03-12"});
        QTest::newRow("a range without records")
            << "sv_SE" << QDate(2025, 1, 1) << QDate(2025, 12, 31) << QStringList{};
        // The whole range gives all 14 dated days plus the timed record: 15 rows. The NULL, word
        // and empty dates never appear.
        QTest::newRow("every dated record, never an undated one")
            << "en_GB" << QDate(1900, 1, 1) << QDate(2100, 12, 31)
            << strings({"2023-03-05", "2024-02-28", "2024-02-29", "2024-03-01", "2024-03-02",
                        "2024-03-03", "2024-03-04", "2024-03-05", "2024-03-06", "2024-03-08",
                        "2024-03-09", "2024-03-09", "2024-03-10", "2024-03-11", "2024-03-12"});
    }

    void selection() {
        QFETCH(QString, locale);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, expected);
        const ScopedRegionalSettings regional(locale);
        const JournalFolder folder;
        fillJournal(folder);

        // FormCreate runs before any range is set, as the window does. setRange alone then decides
        // what selectedRows returns.
        JournalReport report(folder.location());
        report.FormCreate();
        report.setRange(from, to);
        QCOMPARE(isoDays(report.selectedRows()), expected);
    }

    // The bounds are set after the table opened, and may change between two runs.
    void boundsReadWhenTheReportRuns() {
        const ScopedRegionalSettings regional(QStringLiteral("C"));
        const JournalFolder folder;
        fillJournal(folder);
        JournalReport report(folder.location());
        report.FormCreate();
        // Before any range is set, nothing is selected.
        QVERIFY(report.selectedRows().empty());

        // Each new range replaces the last one on the same report, with no new FormCreate.
        report.setRange(QDate(2024, 3, 11), QDate(2024, 3, 12));
        QCOMPARE(isoDays(report.selectedRows()), (strings({"2024-03-11", "2024-03-12"})));
        report.setRange(QDate(2024, 2, 29), QDate(2024, 2, 29));
        QCOMPARE(isoDays(report.selectedRows()), strings({"2024-02-29"}));
    }

    // Types 1 to 12 have texts. 0, 13, -1 and a NULL type get an empty text.
    void typeText_data() {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty type") << "NULL"
                                    << "";
        QTest::newRow("0") << "0"
                           << "";
        QTest::newRow("1") << "1"
                           << "Sunny";
        QTest::newRow("7") << "7"
                           << "Rain";
        QTest::newRow("12") << "12"
                            << "Defense fog";
        QTest::newRow("13") << "13"
                            << "";
        QTest::newRow("-1") << "-1"
                            << "";
    }

    void typeText() {
        QFETCH(QString, typ);
        QFETCH(QString, expected);
        const ScopedRegionalSettings regional(QStringLiteral("C"));
        const JournalFolder folder;
        // A named day before it, so that a type text left over from a record shows.
        addDay(folder, QDate(2024, 3, 1), QStringLiteral("5"));
        addDay(folder, QDate(2024, 3, 2), typ == QStringLiteral("NULL") ? QString() : typ);

        JournalReport report(folder.location());
        report.FormCreate();
        report.setRange(QDate(2024, 3, 1), QDate(2024, 3, 2));
        const std::vector<ReportRow> rows = report.selectedRows();
        // The first row checks that the named day reads right. The second checks the type under
        // test.
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0].type, QStringLiteral("Cloudy"));
        QCOMPARE(rows[1].type, expected);
    }

    // Each row checks the locale's decimal separator and date form, and that 15 significant digits
    // hide the binary error of a sum whose double is 0.30000000000000004.
    void fieldTexts_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("temp");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("point") << "C"
                               << "12.5"
                               << "2024-03-05"
                               << "12.5";
        QTest::newRow("comma") << "de_DE"
                               << "12.5"
                               << "05.03.2024"
                               << "12,5";
        QTest::newRow("whole negative") << "en_US"
                                        << "-3"
                                        << "3/5/2024"
                                        << "-3";
        QTest::newRow("15 significant digits") << "C"
                                               << "0.1 + 0.2"
                                               << "2024-03-05"
                                               << "0.3";
        QTest::newRow("empty") << "sv_SE"
                               << ""
                               << "2024-03-05"
                               << "";
    }

    // The same value goes into all three temperature fields, so each field's formatting is checked
    // against one expected text.
    void fieldTexts() {
        QFETCH(QString, locale);
        QFETCH(QString, temp);
        QFETCH(QString, date);
        QFETCH(QString, expected);
        const ScopedRegionalSettings regional(locale);
        const JournalFolder folder;
        addDay(folder, QDate(2024, 3, 5), QStringLiteral("2"), temp, temp, temp,
               QStringLiteral("Windy"));
        JournalReport report(folder.location());
        report.FormCreate();
        report.setRange(QDate(2024, 3, 5), QDate(2024, 3, 5));
        const std::vector<ReportRow> rows = report.selectedRows();
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].date, date);
        QCOMPARE(rows[0].temp1, expected);
        QCOMPARE(rows[0].temp2, expected);
        QCOMPARE(rows[0].temp3, expected);
        QCOMPARE(rows[0].note, QStringLiteral("Windy"));
    }

    void pageBreaking_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("perPage");
        // Page 1 holds the 17.2 mm title band and (271.6 - 17.2) / 8.47 = 30 whole rows; a
        // later page 271.6 / 8.47 = 32.
        QTest::newRow("no record") << 0 << QList<int>{1};
        // The data below are the page counts worked out in the comment above. 3653 rows take 30 +
        // 113 × 32 + 7 rows, 115 pages in all.
        QTest::newRow("one") << 1 << QList<int>{1};
        QTest::newRow("a full first page") << 30 << QList<int>{30};
        QTest::newRow("one more") << 31 << QList<int>{30, 1};
        QTest::newRow("two full pages") << 62 << QList<int>{30, 32};
        QTest::newRow("three pages") << 63 << QList<int>{30, 32, 1};
        QList<int> tenYears{30};
        tenYears += QList<int>(113, 32);
        tenYears << 7;
        QTest::newRow("ten years") << 3653 << tenYears;
    }

    void pageBreaking() {
        QFETCH(int, rows);
        QFETCH(QList<int>, perPage);
        const ReportLayout layout(numberedRows(rows), celsius());
        QCOMPARE(layout.pageCount(), perPage.size());

        // With no records, the single detail band carries row -1, so the expected row stays -1 on
        // every detail band.
        int nextRow = rows == 0 ? -1 : 0;
        for (int page = 0; page < layout.pageCount(); ++page) {
            const std::vector<PlacedBand>& bands = layout.bands(page);
            QVERIFY(!bands.empty());
            // The title band opens page 1 and no other page.
            std::size_t first = 0;
            if (page == 0) {
                QCOMPARE(bands[0].band, ReportBand::Title);
                QCOMPARE(bands[0].top, Top);
                first = 1;
            }
            QCOMPARE(int(bands.size() - first), perPage[page]);
            // Bands follow one another with no gap. Each detail band's top is the previous top
            // plus DetailHeight.
            double expectedTop = page == 0 ? Top + ReportLayout::TitleHeight : Top;
            for (std::size_t i = first; i < bands.size(); ++i) {
                QCOMPARE(bands[i].band, ReportBand::Detail);
                // Tops are sums of fractional millimetres, so they are compared with a tolerance,
                // not exactly.
                QVERIFY(qAbs(bands[i].top - expectedTop) < 1e-9);
                QVERIFY(bands[i].top + ReportLayout::DetailHeight <= Bottom + 1e-9);
                QCOMPARE(bands[i].row, nextRow);
                if (nextRow >= 0)
                    ++nextRow;
                expectedTop += ReportLayout::DetailHeight;
            }
            // The page is full: another row would not have fitted.
            if (page + 1 < layout.pageCount())
                QVERIFY(expectedTop + ReportLayout::DetailHeight > Bottom);
        }
        // Every row was placed once, in order. With 3653 rows the count ends at 3653.
        QCOMPARE(nextRow, rows == 0 ? -1 : rows);
    }

    // Each edge is measured from the left margin, and each top from its band's top. Rows with an
    // empty font family are shapes or pictures, whose font is not checked.
    void itemPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("detail");
        QTest::addColumn<double>("edge"); // left edge, or right edge when right-aligned
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("right");

        QTest::newRow("QRImage1") << "QRImage1" << false << 4.5 << 1.06 << 7.67 << "" << 0.0
                                  << false << false;
        QTest::newRow("QRLabel1") << "QRLabel1" << false << 69.85 << 2.91 << 6.35 << "Tahoma"
                                  << 14.0 << true << false;
        QTest::newRow("QRSysData2") << "QRSysData2" << false << 135.47 << 4.23 << 5.29 << "Tahoma"
                                    << 10.0 << false << false;
        QTest::newRow("QRLabel2") << "QRLabel2" << false << 165.36 << 4.23 << 5.29 << "Tahoma"
                                  << 10.0 << false << false;
        QTest::newRow("QRSysData1") << "QRSysData1" << false << 174.89 << 4.23 << 5.29 << "Tahoma"
                                    << 10.0 << false << false;
        QTest::newRow("QRShape1") << "QRShape1" << false << 0.79 << 9.53 << 5.56 << "" << 0.0
                                  << false << false;
        QTest::newRow("QRLabel3") << "QRLabel3" << false << 4.23 << 10.32 << 4.5 << "Arial" << 8.0
                                  << false << false;
        QTest::newRow("QRLabel4") << "QRLabel4" << false << 29.63 << 10.32 << 4.5 << "Arial" << 8.0
                                  << false << false;
        QTest::newRow("QRLabel6") << "QRLabel6" << false << 148.17 << 10.32 << 4.5 << "Arial" << 8.0
                                  << false << false;
        QTest::newRow("QRDBText1")
            << "QRDBText1" << true << 4.23 << 2.12 << 4.5 << "Tahoma" << 10.0 << false << false;
        QTest::newRow("QRTyp") << "QRTyp" << true << 29.63 << 2.12 << 4.5 << "Tahoma" << 10.0
                               << false << false;
        QTest::newRow("QRDBText2")
            << "QRDBText2" << true << 59.53 << 2.91 << 4.5 << "Tahoma" << 8.0 << false << false;
        QTest::newRow("QRDBText3")
            << "QRDBText3" << true << 135.73 << 2.12 << 4.5 << "Tahoma" << 10.0 << false << true;
        QTest::newRow("QRT1") << "QRT1" << true << 136.0 << 2.12 << 4.5 << "Tahoma" << 10.0 << false
                              << false;
        QTest::newRow("QRDBText4")
            << "QRDBText4" << true << 156.9 << 2.12 << 4.5 << "Tahoma" << 10.0 << false << true;
        QTest::newRow("QRT2") << "QRT2" << true << 157.16 << 2.12 << 4.5 << "Tahoma" << 10.0
                              << false << false;
        QTest::newRow("QRDBText5")
            << "QRDBText5" << true << 175.95 << 2.12 << 4.5 << "Tahoma" << 10.0 << false << true;
        QTest::newRow("QRT3") << "QRT3" << true << 176.21 << 2.12 << 4.5 << "Tahoma" << 10.0
                              << false << false;
        QTest::newRow("QRShape2") << "QRShape2" << true << 0.79 << 7.54 << 0.0 << "" << 0.0 << false
                                  << false;
    }

    // Every item at its place in its band, on the second detail band of page 2 as well as
    // on the first page.
    void itemPlaces() {
        QFETCH(QString, name);
        QFETCH(bool, detail);
        QFETCH(double, edge);
        QFETCH(double, top);
        QFETCH(double, height);
        QFETCH(QString, family);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(bool, right);

        // 40 rows make two pages: 30 on the first and 10 on the second.
        const ReportLayout layout(numberedRows(40), celsius());
        struct Place {
            int page;
            int occurrence;
            double bandTop;
        };
        std::vector<Place> places;
        if (detail) {
            // A detail item is checked on the first detail band of page 1, and on page 2 as the
            // second occurrence of its name, one DetailHeight below the top margin.
            places.push_back({0, 0, Top + ReportLayout::TitleHeight});
            places.push_back({1, 1, Top + ReportLayout::DetailHeight});
        } else {
            places.push_back({0, 0, Top});
        }
        for (const Place& place : places) {
            const std::vector<ReportItem> items = layout.items(place.page);
            const ReportItem* item = findItem(items, name, place.occurrence);
            QVERIFY2(item, qPrintable(name));
            // Right-aligned temperature texts are placed by their right edge so their decimals
            // line up, which is why the data gives the right edge for them.
            const double x = right ? item->rect.right() : item->rect.left();
            QVERIFY2(qAbs(x - (ReportLayout::Margin + edge)) < 1e-9, qPrintable(name));
            QVERIFY(qAbs(item->rect.top() - (place.bandTop + top)) < 1e-9);
            QVERIFY(qAbs(item->rect.height() - height) < 1e-9);
            // Shapes and the picture are checked only for place and height.
            if (item->kind != ReportItem::Kind::Text)
                continue;
            QCOMPARE(item->font.family, family);
            QCOMPARE(item->font.pointSize, size);
            QCOMPARE(item->font.bold, bold);
            QCOMPARE(bool(item->alignment & Qt::AlignRight), right);
            QCOMPARE(item->color, QColor(Qt::black));
            if (name == QStringLiteral("QRDBText2")) {
                // The note's box keeps its size whatever the note.
                QCOMPARE(item->rect.width(), ReportLayout::NoteWidth);
                QVERIFY(item->clipped);
            } else {
                // A one-line item is as wide as its text.
                QVERIFY(item->rect.width() > 0);
                // Every text item other than the note gets a box exactly as wide as
                // ReportLayout::textWidth measures its text.
                QVERIFY(qAbs(item->rect.width() - ReportLayout::textWidth(item->text, item->font)) <
                        1e-9);
            }
        }
    }

    void shapes() {
        const ReportLayout layout(numberedRows(1), celsius());
        const std::vector<ReportItem> items = layout.items(0);
        const QStringList names = namesOf(items);
        // The frame lies under the column heads, so it is drawn first.
        QVERIFY(names.indexOf(QStringLiteral("QRShape1")) <
                names.indexOf(QStringLiteral("QRLabel3")));
        const ReportItem* frame = findItem(items, QStringLiteral("QRShape1"));
        QCOMPARE(frame->kind, ReportItem::Kind::Rectangle);
        // The frame and the line share the width 179.92 mm.
        QVERIFY(qAbs(frame->rect.width() - 179.92) < 1e-9);
        QCOMPARE(frame->color, QColor(Qt::black));
        const ReportItem* line = findItem(items, QStringLiteral("QRShape2"));
        QCOMPARE(line->kind, ReportItem::Kind::Line);
        QVERIFY(qAbs(line->rect.width() - 179.92) < 1e-9);
        // The line between rows is light grey, while the frame is black.
        QCOMPARE(line->color, QColor(0xC0, 0xC0, 0xC0));
        const ReportItem* picture = findItem(items, QStringLiteral("QRImage1"));
        QCOMPARE(picture->kind, ReportItem::Kind::Picture);
        QVERIFY(QFile::exists(picture->resource));
    }

    void titleOnFirstPageOnly() {
        const ScopedRegionalSettings regional(QStringLiteral("de_DE"));
        const ReportLayout layout(
            numberedRows(40),
            ReportTexts{RegionalSettings::current().DateText(Clock::today()),
                        {QStringLiteral("°C"), QStringLiteral("°C"), QStringLiteral("°C")}});
        // 40 rows overflow the 30 that fit below the title, so there is a second page.
        QCOMPARE(layout.pageCount(), 2);
        const std::vector<ReportItem> first = layout.items(0);
        // The date text comes from the de_DE settings, so it reads day first.
        QCOMPARE(findItem(first, QStringLiteral("QRSysData2"))->text, QStringLiteral("10.03.2024"));
        QCOMPARE(findItem(first, QStringLiteral("QRLabel2"))->text, QStringLiteral("Page:"));
        QCOMPARE(findItem(first, QStringLiteral("QRSysData1"))->text, QStringLiteral("1"));
        const QStringList later = namesOf(layout.items(1));
        for (const char* titleItem : {"QRImage1", "QRLabel1", "QRSysData2", "QRLabel2",
                                      "QRSysData1", "QRShape1", "QRLabel3", "QRLabel4", "QRLabel6"})
            QVERIFY2(!later.contains(QString::fromLatin1(titleItem)), titleItem);
        // Page 2 starts directly with the first detail band's date item.
        QCOMPARE(later.first(), QStringLiteral("QRDBText1"));
    }

    // No record: the title band and one detail band with only the unit texts and the line.
    void emptyReport() {
        const ScopedRegionalSettings regional(QStringLiteral("C"));
        const JournalFolder folder;
        fillJournal(folder);
        JournalReport report(folder.location());
        report.FormCreate();
        report.setRange(QDate(2024, 3, 1), QDate(2024, 3, 31));
        // A first run with records leaves a type text behind, so the later check shows that an
        // empty run clears it.
        QVERIFY(!report.selectedRows().empty());
        QVERIFY(!report.typeText().isEmpty());
        report.setRange(QDate(2024, 3, 6), QDate(2024, 3, 5));
        report.setUnitLabels(QStringLiteral("°F"));
        // run builds the layout from the range and units set at that moment: no rows, and °F.
        const ReportLayout layout = report.run();
        QVERIFY(report.typeText().isEmpty());

        QCOMPARE(layout.pageCount(), 1);
        QCOMPARE(layout.bands(0).size(), std::size_t(2));
        // Row -1 marks the placeholder detail band that an empty report still prints.
        QCOMPARE(layout.bands(0)[1].row, -1);
        const std::vector<ReportItem> items = layout.items(0);
        const QStringList names = namesOf(items);
        // QRLabel6 is the last title item, so the names after it belong to the detail band.
        const QStringList detailNames = names.mid(names.indexOf(QStringLiteral("QRLabel6")) + 1);
        QCOMPARE(detailNames, (strings({"QRT1", "QRT2", "QRT3", "QRShape2"})));
        for (const char* unit : {"QRT1", "QRT2", "QRT3"})
            QCOMPARE(findItem(items, QString::fromLatin1(unit))->text, QStringLiteral("°F"));
        QCOMPARE(findItem(items, QStringLiteral("QRSysData2"))->text, QStringLiteral("2024-03-10"));
    }

    // Cases where the first line fits: a line break ends it (LF or CR LF), a leading break leaves
    // nothing, and trailing blanks are dropped.
    void noteLineExact_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("short") << "Frost"
                               << "Frost";
        QTest::newRow("several lines") << "Line one\nLine two"
                                       << "Line one";
        QTest::newRow("CR LF") << "Rain\r\nlater sun"
                               << "Rain";
        QTest::newRow("starts with a line break") << "\nsecond"
                                                  << "";
        QTest::newRow("trailing blanks") << "Calm   "
                                         << "Calm";
    }

    void noteLineExact() {
        QFETCH(QString, note);
        QFETCH(QString, expected);
        QCOMPARE(ReportLayout::noteLine(note), expected);
    }

    void noteLineWraps_data() {
        QTest::addColumn<QString>("note");
        QTest::newRow("long sentence")
            << "A very long note that goes on and on about the weather of the day, the clouds, "
               "the wind and the rain that fell in the afternoon.";
        QTest::newRow("long first of two lines")
            << "Morning fog lifting slowly over the lake while the sun tries to break through\n"
               "Evening clear";
        // A single 120-character word has no space to break at, so it must be cut inside the word.
        QTest::newRow("one word wider than the box") << QString(120, QLatin1Char('W'));
    }

    // Only the first line prints, broken at a word boundary to fit 61.38 mm.
    void noteLineWraps() {
        QFETCH(QString, note);
        const QString line = ReportLayout::noteLine(note);
        QVERIFY(!line.isEmpty());
        // The printed line is a prefix of the note, so nothing is changed or reordered.
        QVERIFY(note.startsWith(line));
        QVERIFY(ReportLayout::textWidth(line, noteFont) <= ReportLayout::NoteWidth);
        const QString rest = note.mid(line.size());
        // A non-empty rest proves each case really was cut.
        QVERIFY(!rest.isEmpty());
        // A line with a space was broken at a word boundary. A line without one was cut at the
        // last character that fits.
        if (line.contains(QLatin1Char(' '))) {
            // Cut between words, and the next word would not have fitted.
            QVERIFY(rest.front().isSpace());
            const QString nextWord = rest.trimmed().section(QLatin1Char(' '), 0, 0);
            QVERIFY(ReportLayout::textWidth(line + QLatin1Char(' ') + nextWord, noteFont) >
                    ReportLayout::NoteWidth);
        } else {
            // One more character of the note would no longer fit, so the cut is as late as
            // possible.
            QVERIFY(ReportLayout::textWidth(note.left(line.size() + 1), noteFont) >
                    ReportLayout::NoteWidth);
        }
        // The row prints that line in its fixed box and never grows.
        std::vector<ReportRow> rows{ReportRow{QStringLiteral("D"), {}, note, {}, {}, {}}};
        const ReportLayout layout(rows, celsius());
        QCOMPARE(findItem(layout.items(0), QStringLiteral("QRDBText2"))->text, line);
        // Title band plus one detail band: the rest of the note adds no band.
        QCOMPARE(layout.bands(0).size(), std::size_t(2));
    }

    // Margins and resolution of the device vary, while the expected places stay fixed on the
    // paper.
    void pdf_data() {
        QTest::addColumn<double>("margin");
        QTest::addColumn<int>("resolution");
        QTest::newRow("report margins") << ReportLayout::Margin << 1200;
        QTest::newRow("no margins") << 0.0 << 1200;
        QTest::newRow("wide margins, coarse") << 25.0 << 300;
    }

    // The pages as a viewer shows them: every item at its place on the paper, whatever
    // margins and resolution the device has.
    void pdf() {
        QFETCH(double, margin);
        QFETCH(int, resolution);
        // Without the poppler tools the PDF cannot be read back, so the test is skipped rather
        // than failed.
        if (!havePdfTools())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        const QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("report.pdf"));
        // No unit texts, so that each temperature is a word of its own.
        const ReportLayout layout(numberedRows(40), ReportTexts{QStringLiteral("2024-03-10"), {}});
        {
            QPdfWriter writer(file);
            // setUpPage runs first, and the test then overrides the margins. The items must still
            // land at the same place on the paper.
            ReportPainter::setUpPage(writer);
            writer.setPageMargins(QMarginsF(margin, margin, margin, margin),
                                  QPageLayout::Millimeter);
            writer.setResolution(resolution);
            QVERIFY(ReportPainter::paint(layout, writer));
        }
        QCOMPARE(pdfPageCount(file), 2);

        const std::vector<PdfWord> words = pdfWords(file);
        // A word that is not found gives a null rectangle, which fails the isValid checks.
        auto word = [&](const QString& text, int page) -> QRectF {
            for (const PdfWord& w : words) {
                if (w.text == text && w.page == page)
                    return w.mm;
            }
            return QRectF();
        };
        // Glyphs start a little right of their box and their ink lies inside the line's
        // height, so places are checked to half a millimetre across and a millimetre down.
        auto near = [](double actual, double expected, double tolerance) {
            return qAbs(actual - expected) < tolerance;
        };
        const double left = ReportLayout::Margin;
        const QRectF title = word(QStringLiteral("Cumulet"), 0);
        QVERIFY(title.isValid());
        QVERIFY2(near(title.left(), left + 69.85, 0.5), qPrintable(QString::number(title.left())));
        QVERIFY(near(title.top(), Top + 2.91, 1.0));
        QVERIFY(near(word(QStringLiteral("Page:"), 0).left(), left + 165.36, 0.5));
        QVERIFY(near(word(QStringLiteral("2024-03-10"), 0).left(), left + 135.47, 0.5));
        QVERIFY(near(word(QStringLiteral("Temperatures"), 0).left(), left + 148.17, 0.5));

        const double firstRowTop = Top + ReportLayout::TitleHeight;
        const QRectF date = word(QStringLiteral("D0"), 0);
        QVERIFY(near(date.left(), left + 4.23, 0.5));
        QVERIFY(near(date.top(), firstRowTop + 2.12, 1.0));
        QVERIFY(near(word(QStringLiteral("Rain"), 0).left(), left + 29.63, 0.5));
        QVERIFY(near(word(QStringLiteral("Note"), 0).left(), left + 59.53, 0.5));
        // Temperatures are right-aligned, so their right edges are compared.
        QVERIFY(near(word(QStringLiteral("-3.5"), 0).right(), left + 135.73, 0.5));
        QVERIFY(near(word(QStringLiteral("12.25"), 0).right(), left + 156.9, 0.5));
        QVERIFY(near(word(QStringLiteral("18"), 0).right(), left + 175.95, 0.5));

        // Page 2 starts with a detail row at the top margin.
        const QRectF later = word(QStringLiteral("D30"), 1);
        QVERIFY(later.isValid());
        QVERIFY(near(later.top(), Top + 2.12, 1.0));

        const QStringList pages = pdfPages(file);
        QCOMPARE(pages.size(), 2);
        // The layout text may or may not put a space between the label and the page number.
        QVERIFY(pages[0].contains(QStringLiteral("Page: 1")) ||
                pages[0].contains(QStringLiteral("Page:1")));
        QVERIFY(!pages[1].contains(QStringLiteral("Cumulet")));
        QVERIFY(!pages[1].contains(QStringLiteral("Page:")));
        // The trailing space keeps "D1" from matching inside "D10". Rows 0 to 29 are on the first
        // page, the others on the second.
        for (int row = 0; row < 40; ++row)
            QVERIFY(pages[row < 30 ? 0 : 1].contains(QStringLiteral("D%1 ").arg(row)));
    }

    // A PDF writer whose file cannot be created makes paint return false.
    void unwritableDevice() {
        const ReportLayout layout(numberedRows(1), celsius());
        QPdfWriter writer(QStringLiteral("/nonexistent-folder/report.pdf"));
        ReportPainter::setUpPage(writer);
        QVERIFY(!ReportPainter::paint(layout, writer));
    }
};

// QTEST_MAIN sets up a QApplication, which the layout's text widths and the PDF writer rely on.
QTEST_MAIN(TestReport)
#include "tst_report.moc"
