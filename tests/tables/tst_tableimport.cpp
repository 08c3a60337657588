// Tables from elsewhere: encodings, delimiters and quotes found from the bytes, the columns
// and weather words guessed from the header and the cells, and the merge into the journal
// with its date orders, decimal separators, units and choices for days it already has.
#include "core/Errors.h"
#include "core/JournalStore.h"
#include "tables/TableFile.h"
#include "tables/TableImport.h"
#include "tables/TableMapping.h"
#include "tests/support/TestSupport.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace cumulet;
using namespace cumulet::test;

namespace {

// Puts the byte-order mark for the chosen order in front of the encoded text: FF FE for
// little-endian, FE FF for big-endian.
QByteArray utf16(const QString& text, bool little) {
    QStringEncoder encoder(little ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    return bytes + QByteArray(encoder(text));
}

// Imports bytes as a table with the mapping and words guessed, and the given choices.
TableImport::Report importBytes(const JournalFolder& folder, const QByteArray& bytes,
                                const std::function<void(TableImport::Options&)>& choose = {}) {
    // Goes through the steps a user takes. It reads the bytes, guesses the mapping from the
    // header, then analyses the table with that mapping to collect its weather words. Next it
    // guesses a type for each word, lets the test override any choice, and runs the import.
    const TableFile table = TableFile::fromBytes(bytes);
    TableImport::Options options;
    options.mapping = TableMapping::guess(table.header());
    const TableImport::Analysis analysis = TableImport::analyse(table, options);
    // Types can only be guessed after analyse, which needs the mapping to know which column holds
    // the words.
    options.types = WeatherWords::guessAll(analysis.words);
    if (choose)
        choose(options);
    // The store writes into the folder's journal file, which journalRows then reads directly.
    JournalStore store(folder.location());
    return TableImport::run(store, table, options);
}

} // namespace

// Each slot ending in _data fills a QTest data table, and the matching slot runs once for each
// row, with init and cleanup around every run.
class TableImportTest : public QObject {
    Q_OBJECT

private slots:
    // Every run, including each data row, starts from a fresh folder holding an empty journal and
    // settings, so rows never carry over between runs.
    void init() { m_folder = std::make_unique<JournalFolder>(); }
    void cleanup() { m_folder.reset(); }

    void readsEveryShapeOfFile_data();
    void readsEveryShapeOfFile();
    void guessesTheColumnsFromTheHeader_data();
    void guessesTheColumnsFromTheHeader();
    void guessesWeatherWords_data();
    void guessesWeatherWords();
    void importsDatesAndNumbersAsTheFileWritesThem_data();
    void importsDatesAndNumbersAsTheFileWritesThem();
    void ambiguousDatesAskForAnOrder();
    void convertsTheUnit_data();
    void convertsTheUnit();
    void daysTheJournalHas_data();
    void daysTheJournalHas();
    void notesFromSeveralColumnsAndBadRowsReported();
    void reportsTheLineARowBeganOn_data();
    void reportsTheLineARowBeganOn();

private:
    std::unique_ptr<JournalFolder> m_folder;
};

void TableImportTest::readsEveryShapeOfFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QStringList>("firstRow");

    // The quoted "Neige; vent" holds the delimiter, yet the delimiter must still be detected as
    // the semicolon.
    const QString text = QStringLiteral("Date;Max;Weather\n2024-01-02;3,5;Brouillard épais\n"
                                        "2024-01-03;-1;\"Neige; vent\"\n");
    QTest::newRow("UTF-8, semicolons, a quoted delimiter")
        << text.toUtf8() << QStringLiteral("UTF-8") << QStringLiteral("semicolon")
        << strings({"2024-01-02", "3,5", "Brouillard épais"});
    QTest::newRow("UTF-8 with a byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << QStringLiteral("UTF-8")
        << QStringLiteral("semicolon") << strings({"2024-01-02", "3,5", "Brouillard épais"});
    QTest::newRow("UTF-16 little-endian")
        << utf16(text, true) << QStringLiteral("UTF-16") << QStringLiteral("semicolon")
        << strings({"2024-01-02", "3,5", "Brouillard épais"});
    QTest::newRow("UTF-16 big-endian")
        << utf16(text, false) << QStringLiteral("UTF-16") << QStringLiteral("semicolon")
        << strings({"2024-01-02", "3,5", "Brouillard épais"});
    // 0x80 is the euro sign in Windows-1252, not a control character as in Latin-1.
    QTest::newRow("Windows-1252, tabs")
        << QByteArray("date\tmax\tnote\r\n2024-01-02\t4.5\tBrouillard \xE9pais \x80\r\n")
        << QStringLiteral("Windows-1252") << QStringLiteral("tab")
        << strings({"2024-01-02", "4.5", "Brouillard épais €"});
    // A quoted field spans a line break, and a doubled quote inside it reads as one quote
    // character.
    QTest::newRow("commas, quotes with a line break and a doubled quote")
        << QByteArray("date,max,note\n2024-01-02,4.5,\"two\nlines, \"\"quoted\"\"\"\n")
        << QStringLiteral("UTF-8") << QStringLiteral("comma")
        << strings({"2024-01-02", "4.5", "two\nlines, \"quoted\""});
    // Blank lines are not rows, so row 0 is still the first data row.
    QTest::newRow("bars, blank lines between")
        << QByteArray("date|max|note\n\n2024-01-02|4.5|a\n\n") << QStringLiteral("UTF-8")
        << QStringLiteral("bar") << strings({"2024-01-02", "4.5", "a"});
}

void TableImportTest::readsEveryShapeOfFile() {
    QFETCH(QByteArray, bytes);
    const TableFile table = TableFile::fromBytes(bytes);
    QTEST(table.encodingName(), "encoding");
    QTEST(table.delimiterName(), "delimiter");
    // The header is not counted as a row: row 0 is the first line of data.
    QVERIFY(table.rowCount() > 0);
    QTEST(table.fields(0), "firstRow");
    QCOMPARE(table.header().size(), table.fieldCount(0));
    // Fields are decoded as they are asked for: one taken first stays whole while the others
    // are decoded after it.
    QFETCH(QStringList, firstRow);
    TableFile::Record record;
    table.read(0, record);
    // Fields are taken out of order (2, then 0, then 1), and all three views are compared only
    // afterwards. Decoding a later field must not overwrite a view handed out earlier.
    const QStringView last = record.field(2);
    const QStringView first = record.field(0);
    const QStringView middle = record.field(1);
    QCOMPARE(last.toString(), firstRow[2]);
    QCOMPARE(first.toString(), firstRow[0]);
    QCOMPARE(middle.toString(), firstRow[1]);
    // Asking for a field past the last one gives an empty view.
    QVERIFY(record.field(3).isEmpty());
}

void TableImportTest::reportsTheLineARowBeganOn_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("line breaks inside a quoted note")
        << QByteArray("date,max,note\n2024-01-02,1,\"one\ntwo\nthree\"\nbad,1,x\n"
                      "2024-01-04,warm,\"a \"\"b\"\" c\"\n")
        << strings({"Line 5: \"bad\" is not a date", "Line 6: \"warm\" is not a temperature"});
    QTest::newRow("CR LF and blank lines")
        << QByteArray("date,max,note\r\n\r\n2024-01-02,1,x\r\n\r\nbad,1,x\r\n")
        << strings({"Line 5: \"bad\" is not a date"});
    // A lone CR counts as a line break: header 1, row 2, "bad" 3.
    QTest::newRow("CR alone") << QByteArray("date,max,note\r2024-01-02,1,x\rbad,1,x\r")
                              << strings({"Line 3: \"bad\" is not a date"});
}

void TableImportTest::reportsTheLineARowBeganOn() {
    QFETCH(QByteArray, bytes);
    const TableImport::Report report = importBytes(*m_folder, bytes);
    QTEST(report.problems, "problems");
    // Every row read is either added or skipped. In the first data row, 1 added and 2 skipped make
    // 3 lines.
    QCOMPARE(report.added + report.skipped, report.lines);
}

void TableImportTest::guessesTheColumnsFromTheHeader_data() {
    QTest::addColumn<QStringList>("header");
    // A -1 marks a field with no column. Each notes column adds one entry after the first five.
    QTest::addColumn<QList<int>>("expected"); // date, morning, day, evening, type, notes...
    // Here TMIN is taken as the morning and TMAX as the day, with no evening, Conditions as the
    // type and Comments as the only notes column.
    QTest::newRow("English station file")
        << strings({"DATE", "TMIN", "TMAX", "Conditions", "Comments"})
        << QList<int>{0, 1, 2, -1, 3, 4};
    // Both Notes and Remarks become notes columns, and with no weather column the type stays -1.
    QTest::newRow("spreadsheet with units")
        << strings({"Day", "Temp min (°C)", "Temp max (°C)", "Notes", "Remarks"})
        << QList<int>{0, 1, 2, -1, -1, 3, 4};
    QTest::newRow("German diary") << strings({"Datum", "Morgen", "Mittag", "Abend", "Wetter",
                                              "Bemerkung"})
                                  << QList<int>{0, 1, 2, 3, 4, 5};
    // Reggel is expected as the morning and Este as the evening, leaving the day with no column.
    QTest::newRow("Hungarian") << strings({"Dátum", "Reggel", "Este", "Időjárás", "Megjegyzés"})
                               << QList<int>{0, 1, -1, 2, 3, 4};
    // With no notes columns only the five single fields appear, all -1.
    QTest::newRow("unknown words map nothing")
        << strings({"a", "b", "c"}) << QList<int>{-1, -1, -1, -1, -1};
}

void TableImportTest::guessesTheColumnsFromTheHeader() {
    QFETCH(QStringList, header);
    QFETCH(QList<int>, expected);
    const TableMapping mapping = TableMapping::guess(header);
    // notes is a list, so it is appended after the five single columns.
    QList<int> got{mapping.date, mapping.morning, mapping.day, mapping.evening, mapping.type};
    got << mapping.notes;
    QCOMPARE(got, expected);
}

void TableImportTest::guessesWeatherWords_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("type"); // -1: no guess
    // A number is taken as a type code when it is known: "7" and "0" come back as given, while
    // "13" gets no guess, like an unknown word.
    const QList<std::pair<const char*, int>> words = {
        {"Sunny", 1},
        {"fair", 1},
        {"Clear", 2},
        {"Mostly sunny", 3},
        {"Partly cloudy", 4},
        {"partly_cloudy", 4},
        {"Overcast", 5},
        {"Cloudy", 5},
        {"Light drizzle", 6},
        {"Rain showers", 6},
        {"Rain", 7},
        {"Heavy rain", 7},
        {"Snow", 8},
        {"Sleet", 8},
        {"Thunderstorm", 9},
        {"Windy", 10},
        {"Fog", 11},
        {"Mist", 11},
        {"Haze", 11},
        {"Regenschauer", 6},
        {"Bewölkt", 5},
        {"Heiter", 3},
        {"Ensoleillé", 1},
        {"Peu nuageux", 3},
        {"Neige", 8},
        {"Åska", 9},
        {"Köd", 11},
        {"Napos", 1},
        {"7", 7},
        {"0", 0},
        {"13", -1},
        {"Volcanic ash", -1},
    };
    // Each data row is named by its word.
    for (const auto& [word, type] : words)
        QTest::newRow(word) << QString::fromUtf8(word) << type;
}

void TableImportTest::guessesWeatherWords() {
    QFETCH(QString, word);
    QFETCH(int, type);
    // value_or(-1) turns an empty guess into the -1 marker.
    QCOMPARE(WeatherWords::guess(word).value_or(-1), type);
}

void TableImportTest::importsDatesAndNumbersAsTheFileWritesThem_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rows");
    // Every file here writes the same two days, so they share one expected list. Rain becomes type
    // 7 and partly cloudy type 4. The -2 is stored as the real -2.0, a missing maximum as NULL,
    // and an empty note as NULL.
    const QStringList expected = strings(
        {"'2024-03-12'|7|1.5|8.25|NULL|NULL", "'2024-03-13'|4|-2.0|NULL|NULL|'Foggy morning'"});
    QTest::newRow("ISO dates, points")
        << QByteArray("date,tmin,tmax,weather,note\n2024-03-12,1.5,8.25,Rain,\n"
                      "2024-03-13,-2,,Partly cloudy,Foggy morning\n")
        << expected;
    // The decimal commas in "1,5" and "8,25" must read as 1.5 and 8.25 once semicolons are taken
    // as the delimiter.
    QTest::newRow("day.month.year, commas, semicolons")
        << QByteArray("Datum;Tmin;Tmax;Wetter;Notiz\n12.03.2024;1,5;8,25;Regen;\n"
                      "13.03.2024;-2;;teilweise bewölkt;Foggy morning\n")
        << expected;
    // 3/25 settles the order, since 25 cannot be a month. The time of day is dropped, and a row
    // holding only a date still adds a day with every other field NULL.
    QTest::newRow("month/day/year with a time of day")
        << QByteArray("Date,Low,High,Conditions,Notes\n3/12/2024 00:00,1.5,8.25,rain,\n"
                      "3/13/2024 00:00,-2,,partly cloudy,Foggy morning\n3/25/2024 00:00,,,,\n")
        << strings({"'2024-03-12'|7|1.5|8.25|NULL|NULL",
                    "'2024-03-13'|4|-2.0|NULL|NULL|'Foggy morning'",
                    "'2024-03-25'|NULL|NULL|NULL|NULL|NULL"});
    // YYYYMMDD dates are read, and the numeric type codes 7 and 4 are taken as types as they
    // stand.
    QTest::newRow("a station's YYYYMMDD and type codes")
        << QByteArray("DATE\tTMIN\tTMAX\tTYPE\tNOTE\n20240312\t1.5\t8.25\t7\t\n"
                      "20240313\t-2\t\t4\tFoggy morning\n")
        << expected;
}

void TableImportTest::importsDatesAndNumbersAsTheFileWritesThem() {
    QFETCH(QByteArray, bytes);
    const TableImport::Report report = importBytes(*m_folder, bytes);
    QCOMPARE(report.skipped, 0);
    QCOMPARE(report.problems, QStringList());
    QTEST(m_folder->journalRows(), "rows");
    // Lines read equal days added here: 2 for most rows, 3 for the month/day/year row.
    QCOMPARE(report.summary(),
             QStringLiteral("Read %1 lines: %1 days added, 0 replaced, 0 skipped.")
                 .arg(m_folder->journalRows().size()));
}

void TableImportTest::ambiguousDatesAskForAnOrder() {
    // 03/04 and 05/06 read either way, so without a chosen order the import throws CumuletError.
    // Nothing may have been written before the throw.
    const QByteArray bytes("date,tmax\n03/04/2024,5\n05/06/2024,6\n");
    QVERIFY_THROWS_EXCEPTION(CumuletError, importBytes(*m_folder, bytes));
    QCOMPARE(m_folder->journalRows(), QStringList());
    // With DayMonthYear, 03/04/2024 becomes 2024-04-03, and tmax lands in the day temperature, the
    // fourth cell.
    importBytes(*m_folder, bytes, [](TableImport::Options& options) {
        options.dates = DateOrder::Kind::DayMonthYear;
    });
    QCOMPARE(m_folder->journalRows(), (strings({"'2024-04-03'|NULL|NULL|5.0|NULL|NULL",
                                                "'2024-06-05'|NULL|NULL|6.0|NULL|NULL"})));
}

void TableImportTest::convertsTheUnit_data() {
    QTest::addColumn<bool>("journalFahrenheit");
    QTest::addColumn<bool>("fileFahrenheit");
    QTest::addColumn<QString>("row");
    // With °F into °C, 30 °F gives (30-32)×5/9 = -1.11, stored as -1.1, and 34.7 gives 1.5. With
    // °C into °F, 30 gives 86.0 and 34.7 gives 94.46, stored as 94.5.
    QTest::newRow("°F into a °C journal")
        << false << true << QStringLiteral("'2024-01-02'|NULL|-1.1|1.5|NULL|NULL");
    QTest::newRow("°C into a °F journal")
        << true << false << QStringLiteral("'2024-01-02'|NULL|86.0|94.5|NULL|NULL");
    QTest::newRow("the same unit")
        << true << true << QStringLiteral("'2024-01-02'|NULL|30.0|34.7|NULL|NULL");
}

void TableImportTest::convertsTheUnit() {
    QFETCH(bool, journalFahrenheit);
    QFETCH(bool, fileFahrenheit);
    // The second value of the setup row is 1 for a Fahrenheit journal and 0 for Celsius.
    m_folder->execSettings(
        QStringLiteral("INSERT INTO setup VALUES (1, %1)").arg(journalFahrenheit ? 1 : 0));
    importBytes(*m_folder, "date,tmin,tmax\n2024-01-02,30,34.7\n",
                [&](TableImport::Options& options) { options.fahrenheit = fileFahrenheit; });
    QFETCH(QString, row);
    QCOMPARE(m_folder->journalRows(), QStringList(row));
}

void TableImportTest::daysTheJournalHas_data() {
    QTest::addColumn<int>("existing");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("summary");
    // The journal has the 2nd with a type, a morning and a note, and the 3rd with a day
    // temperature only; the table brings the day temperature and the type of the 2nd to 4th.
    QTest::newRow("replace: the table's fields, the others kept")
        << int(TableImport::Existing::Replace)
        << strings({"'2024-01-02'|1|-3.0|5.0|NULL|'kept note'", "'2024-01-03'|7|NULL|6.0|NULL|NULL",
                    "'2024-01-04'|5|NULL|7.0|NULL|NULL"})
        << QStringLiteral("Read 3 lines: 1 days added, 2 replaced, 0 skipped.");
    // Kept days count neither as replaced nor as skipped; the summary reports them in a sentence
    // of their own.
    QTest::newRow("keep: days the journal has stay as they were")
        << int(TableImport::Existing::Keep)
        << strings({"'2024-01-02'|2|-3.0|NULL|NULL|'kept note'",
                    "'2024-01-03'|NULL|NULL|9.0|NULL|NULL", "'2024-01-04'|5|NULL|7.0|NULL|NULL"})
        << QStringLiteral(
               "Read 3 lines: 1 days added, 0 replaced, 0 skipped. 2 days kept as they were.");
    // Fill keeps the 2nd's type 2 but sets its empty day to 5.0, and gives the 3rd type 7 while
    // keeping its 9.0. Both still count as replaced.
    QTest::newRow("fill: only the empty fields")
        << int(TableImport::Existing::Fill)
        << strings({"'2024-01-02'|2|-3.0|5.0|NULL|'kept note'", "'2024-01-03'|7|NULL|9.0|NULL|NULL",
                    "'2024-01-04'|5|NULL|7.0|NULL|NULL"})
        << QStringLiteral("Read 3 lines: 1 days added, 2 replaced, 0 skipped.");
}

void TableImportTest::daysTheJournalHas() {
    QFETCH(int, existing);
    // addDay writes type and temperatures as SQL literals, so this day has type 2, a -3 morning
    // and a note.
    addDay(*m_folder, QDate(2024, 1, 2), QStringLiteral("2"), QStringLiteral("-3"), {}, {},
           QStringLiteral("kept note"));
    addDay(*m_folder, QDate(2024, 1, 3), {}, {}, QStringLiteral("9"));
    const TableImport::Report report = importBytes(
        *m_folder,
        "date,tmax,weather\n2024-01-02,5,sunny\n2024-01-03,6,rain\n2024-01-04,7,cloudy\n",
        [&](TableImport::Options& options) {
            // The choice is carried through the data table as an int and cast back to the enum
            // here.
            options.existing = static_cast<TableImport::Existing>(existing);
        });
    QTEST(m_folder->journalRows(), "rows");
    QTEST(report.summary(), "summary");
}

void TableImportTest::notesFromSeveralColumnsAndBadRowsReported() {
    const TableImport::Report report =
        importBytes(*m_folder,
                    "date,tmax,Wind,Sky,Station\n2024-01-02,5,NW 3,Volcanic ash,Uppsala\n"
                    "not a day,5,,,\n2024-01-04,warm,,,\n2024-01-05,,,,\n",
                    [](TableImport::Options& options) {
                        // Columns 2 to 4 (Wind, Sky, Station) become the notes. Each is written as
                        // "Header: value", one per line, in column order.
                        options.mapping.notes = {2, 3, 4};
                    });
    QCOMPARE(
        m_folder->journalRows(),
        (strings(
            {"'2024-01-02'|NULL|NULL|5.0|NULL|'Wind: NW 3\nSky: Volcanic ash\nStation: Uppsala'",
             "'2024-01-05'|NULL|NULL|NULL|NULL|NULL"})));
    // The undated row and the row with the non-numeric temperature are skipped and reported by
    // line. The row holding only a date is still added, giving 2 added and 2 skipped out of 4
    // lines.
    QCOMPARE(report.problems, (strings({"Line 3: \"not a day\" is not a date",
                                        "Line 4: \"warm\" is not a temperature"})));
    QCOMPARE(report.summary(),
             QStringLiteral("Read 4 lines: 2 days added, 0 replaced, 2 skipped."));
}

QTEST_MAIN(TableImportTest)
#include "tst_tableimport.moc"
