// Finding days: words folded for case and accents, phrases, every filter, the 29 February
// rule, the order of the hits, the note line shown and the tool's line form.
#include "core/Connection.h"
#include "core/DayReader.h"
#include "core/Schema.h"
#include "core/Table.h"
#include "search/JournalSearch.h"
#include "search/TextFold.h"
#include "tests/search/SearchFixture.h"

#include <QRegularExpression>
#include <QTest>
#include <memory>

using namespace cumulet;

// Lets SearchCriteria be a QTest data column read with QFETCH.
Q_DECLARE_METATYPE(cumulet::SearchCriteria)

class SearchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void finds_data();
    void finds();
    void ignoresTheListRangeAndOrder();
    void sortsByTemperatureWithMissingLast();
    void noteLine_data();
    void noteLine();
    void toolLine_data();
    void toolLine();
    void toolLineOfANote_data();
    void toolLineOfANote();
    void folding_data();
    void folding();

private:
    // One folder, connection and table are shared by every test function; they are freed in the
    // reverse order in cleanupTestCase, so the table closes before its connection and the
    // connection before its folder.
    std::unique_ptr<test::JournalFolder> m_folder;
    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<Table> m_journal;
};

namespace {

// Keeps the hits' own order, so tests can compare the order as well as the set.
QStringList isoDays(const std::vector<SearchHit>& hits) {
    QStringList days;
    for (const SearchHit& hit : hits)
        days << hit.day.toString(Qt::ISODate);
    return days;
}

// Declared ahead because the const char* overload below calls this one, which is defined after it.
SearchCriteria words(const QString& text);

QStringList list(std::initializer_list<const char*> texts) {
    QStringList made;
    for (const char* text : texts)
        made << QString::fromUtf8(text);
    return made;
}

// Decodes the literal as UTF-8, so a row like "SNÖ" reaches the search with its accented letter.
SearchCriteria words(const char* text) {
    return words(QString::fromUtf8(text));
}

SearchCriteria words(const QString& text) {
    SearchCriteria criteria;
    criteria.text = text;
    return criteria;
}

// Clears every type bit before setting the given codes; an empty list leaves no type ticked, and
// that finds nothing.
SearchCriteria onlyTypes(std::initializer_list<int> codes) {
    SearchCriteria criteria;
    criteria.types.reset();
    for (int code : codes)
        criteria.types.set(static_cast<std::size_t>(code));
    return criteria;
}

SearchCriteria temperature(TemperatureCondition condition, double value) {
    SearchCriteria criteria;
    criteria.condition = condition;
    criteria.value = value;
    return criteria;
}

} // namespace

// Built once for the whole test case; every test function reads the same loaded journal.
void SearchTest::initTestCase() {
    m_folder = std::make_unique<test::JournalFolder>();
    test::loadSearchJournal(*m_folder);
    m_connection = std::make_unique<Connection>(m_folder->location().journalFile());
    m_journal =
        std::make_unique<Table>(*m_connection, Schema::journalTable(), Schema::journalFields(true));
    m_journal->Open();
}

void SearchTest::cleanupTestCase() {
    m_journal.reset();
    m_connection.reset();
    m_folder.reset();
}

// The expected days are oldest first, the order the search returns; the Find window tests see them
// newest first.
void SearchTest::finds_data() {
    QTest::addColumn<SearchCriteria>("criteria");
    QTest::addColumn<QStringList>("expected");

    const QStringList frost = list({"2020-04-14", "2021-04-17", "2023-04-14"});
    QTest::newRow("part of a word, any case") << words("fros") << frost;
    QTest::newRow("upper case typed") << words("FROST") << frost;
    // Words need not be adjacent and case does not matter: 2021-04-17, "Nachtfrost, later sunny",
    // holds "frost" inside a word and "late" inside "later".
    QTest::newRow("every word must occur") << words("frost LATE") << frost;
    QTest::newRow("one word missing finds nothing") << words("fog rain") << QStringList();
    // The phrase drops 2021-04-17, where "late" and "frost" never stand next to each other, but
    // keeps a note where they are split by two blanks.
    QTest::newRow("phrase, blanks of any length")
        << words("\"late frost\"") << list({"2020-04-14", "2023-04-14"});
    QTest::newRow("phrase and a word") << words("\"late frost\" tulips") << list({"2020-04-14"});
    // A quote with no closing quote leaves the words as plain words, so the same three frost days
    // come back.
    QTest::newRow("unterminated quote: the words as they are") << words("\"late frost") << frost;
    QTest::newRow("accent in the note") << words("sno") << list({"2022-04-14", "2022-12-24"});
    QTest::newRow("accent typed") << words("SNÖ") << list({"2022-04-14", "2022-12-24"});
    QTest::newRow("accent typed, plain note") << words("cafe") << list({"2021-06-01"});
    QTest::newRow("accent typed, accented note") << words("Café") << list({"2021-06-01"});
    QTest::newRow("combining mark in the note") << words("snö till") << list({"2022-12-24"});
    // Blanks alone, like empty criteria, ask nothing and find nothing, not every day.
    QTest::newRow("blanks only: nothing asked") << words("   ") << QStringList();
    QTest::newRow("nothing asked") << SearchCriteria() << QStringList();

    QTest::newRow("one type") << onlyTypes({11})
                              << list({"2019-11-05", "2019-11-06", "2020-04-14"});
    // A day of either ticked type matches.
    QTest::newRow("two types") << onlyTypes({7, 8})
                               << list({"2022-04-14", "2022-12-24", "2023-04-14"});
    QTest::newRow("no type ticked") << onlyTypes({}) << QStringList();
    SearchCriteria fogAgain = onlyTypes({11});
    fogAgain.text = QStringLiteral("again");
    QTest::newRow("type and word") << fogAgain << list({"2019-11-06"});
    // With every type ticked the type is no condition: untyped and unknown types are found.
    QTest::newRow("all types: unknown type found") << words("hot") << list({"2022-07-01"});
    QTest::newRow("all types: no type found") << words("tab") << list({"2021-06-02"});

    // A day matches when any one of its three temperatures is below the value: 2020-04-14 matches
    // through a morning of -2.5.
    QTest::newRow("below, any of the three")
        << temperature(TemperatureCondition::Below, -2)
        << list({"2020-04-14", "2021-04-17", "2022-04-14", "2022-12-24"});
    // Strict: -4 is not below -4, so 2021-04-17, with a morning of -4, drops out.
    QTest::newRow("below is strict")
        << temperature(TemperatureCondition::Below, -4) << list({"2022-12-24"});
    QTest::newRow("above") << temperature(TemperatureCondition::Above, 29) << list({"2022-07-01"});
    QTest::newRow("above is strict")
        << temperature(TemperatureCondition::Above, 35) << QStringList();

    SearchCriteria range;
    range.from = QDate(2021, 1, 1);
    range.to = QDate(2022, 12, 31);
    // Both ends count, and 2022-12-24 lies inside the end at 31 December.
    QTest::newRow("date range, inclusive") << range
                                           << list({"2021-04-17", "2021-06-01", "2021-06-02",
                                                    "2022-04-14", "2022-07-01", "2022-12-24"});
    SearchCriteria coldInRange = range;
    coldInRange.condition = TemperatureCondition::Below;
    coldInRange.value = 0;
    // The date range and the temperature must both hold; 2020-04-14 is below 0 but falls outside
    // the range.
    QTest::newRow("range and below")
        << coldInRange << list({"2021-04-17", "2022-04-14", "2022-12-24"});
    SearchCriteria from;
    from.from = QDate(2024, 2, 29);
    // With no To date the range stays open toward later days.
    QTest::newRow("from only") << from << list({"2024-02-29"});
    SearchCriteria to;
    to.to = QDate(2019, 11, 5);
    QTest::newRow("to only") << to << list({"2019-11-05"});

    SearchCriteria april;
    april.onThisDay = QDate(2026, 4, 14);
    QTest::newRow("on this day") << april << list({"2020-04-14", "2022-04-14", "2023-04-14"});
    SearchCriteria leap;
    leap.onThisDay = QDate(2024, 2, 29);
    QTest::newRow("29 February: the leap years only") << leap << list({"2020-02-29", "2024-02-29"});
    SearchCriteria lastOfFebruary;
    lastOfFebruary.onThisDay = QDate(2021, 2, 28);
    // 2021 has no 29 February, and asking for the 28th does not pull in a leap-year 29th.
    QTest::newRow("28 February: no 29th") << lastOfFebruary << list({"2023-02-28"});
    SearchCriteria aprilWithWord = april;
    aprilWithWord.text = QStringLiteral("frost");
    QTest::newRow("on this day and a word") << aprilWithWord << list({"2020-04-14", "2023-04-14"});
}

namespace {

// The same search over the records read straight from the database, as the tool searches.
std::vector<SearchHit> searchRead(Table& journal, const SearchCriteria& criteria) {
    // Reads the rows with the reader options the criteria call for and collects each hit as the
    // callback gets it.
    DayReader days(journal, JournalSearch::readerOptions(criteria));
    std::vector<SearchHit> hits;
    JournalSearch::search(days, criteria, [&hits](const SearchHit& hit) { hits.push_back(hit); });
    return hits;
}

} // namespace

void SearchTest::finds() {
    QFETCH(SearchCriteria, criteria);
    QFETCH(QStringList, expected);
    // Searches through the open table object; searchRead below goes through the reader, and both
    // must agree.
    const std::vector<SearchHit> hits = JournalSearch::search(*m_journal, criteria);
    QCOMPARE(isoDays(hits), expected);
    const std::vector<SearchHit> read = searchRead(*m_journal, criteria);
    QCOMPARE(isoDays(read), expected);
    // By here the two day lists compared equal, so read and hits have the same size and read[i] is
    // in range.
    for (std::size_t i = 0; i < hits.size(); ++i)
        QCOMPARE(JournalSearch::toolLine(read[i]), JournalSearch::toolLine(hits[i]));
}

void SearchTest::ignoresTheListRangeAndOrder() {
    // The List mode filters and sorts the same table: the search still sees every day.
    m_journal->setSort(QStringLiteral("Temp1 ASC, Datum ASC"));
    m_journal->OnFilterRecord = [](Table&) { return false; };
    m_journal->setFiltered(true);
    QCOMPARE(m_journal->RecordCount(), 0);
    const std::vector<SearchHit> hits = JournalSearch::search(*m_journal, words("fros"));
    // The sort and filter are undone before any comparison, so a failing check, which returns at
    // once, cannot leave the shared table filtered for the next tests.
    m_journal->setFiltered(false);
    m_journal->OnFilterRecord = nullptr;
    m_journal->setSort(QStringLiteral("Datum ASC"));
    QCOMPARE(isoDays(hits), list({"2020-04-14", "2021-04-17", "2023-04-14"}));
    // A hit carries type, temperatures and the whole note, line break included, not just the shown
    // line.
    QCOMPARE(hits[0].type, 11);
    QCOMPARE(hits[0].temps[0], -2.5);
    QCOMPARE(hits[0].note, QStringLiteral("Late Frost in the garden.\nTulips lost."));
}

void SearchTest::sortsByTemperatureWithMissingLast() {
    std::vector<SearchHit> hits = JournalSearch::search(*m_journal, onlyTypes({11}));
    // Typed 11: 2019-11-05 (3), 2019-11-06 (none), 2020-04-14 (-2.5).
    QCOMPARE(isoDays(hits), list({"2019-11-05", "2019-11-06", "2020-04-14"}));
    // Low to high: -2.5, then 3, and the day with no temperature last.
    JournalSearch::sort(hits, HitOrder::Temp1, false);
    QCOMPARE(isoDays(hits), list({"2020-04-14", "2019-11-05", "2019-11-06"}));
    // High to low: 3, then -2.5, and the day with no temperature still last.
    JournalSearch::sort(hits, HitOrder::Temp1, true);
    QCOMPARE(isoDays(hits), list({"2019-11-05", "2020-04-14", "2019-11-06"}));
    // With true the date order runs newest first.
    JournalSearch::sort(hits, HitOrder::Date, true);
    QCOMPARE(isoDays(hits), list({"2020-04-14", "2019-11-06", "2019-11-05"}));
}

void SearchTest::noteLine_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("bold"); // the matched parts, joined by "|"

    // A CR LF line break splits the note, and the first line does not hold the word, so the second
    // line is shown.
    QTest::newRow("second line holds the word")
        << QStringLiteral("Rain all day\r\nlate frost warning") << QStringLiteral("frost")
        << QStringList() << QStringLiteral("late frost warning") << QStringLiteral("frost");
    // Each line is tested against all terms, and the first line that holds any of them wins: "Rain
    // all day" holds "rain".
    QTest::newRow("first line that holds any term")
        << QStringLiteral("Rain all day\nlate frost") << QStringLiteral("frost rain")
        << QStringList() << QStringLiteral("Rain all day") << QStringLiteral("Rain");
    // Matches are found on folded text but marked in the note as written, so "Snö", "SNO" and
    // "snö" are each bold.
    QTest::newRow("every occurrence, in the note's own case and accents")
        << QStringLiteral("Snö och SNO, snöfall") << QStringLiteral("sno") << QStringList()
        << QStringLiteral("Snö och SNO, snöfall") << QStringLiteral("Snö|SNO|snö");
    // "snow", "sno" and "fall" cover 0–4, 0–3 and 4–8; spans that overlap or touch are joined into
    // one, 0–8.
    QTest::newRow("overlapping terms shown as one")
        << QStringLiteral("snowfall") << QStringLiteral("snow fall sno") << QStringList()
        << QStringLiteral("snowfall") << QStringLiteral("snowfall");
    // The bold span of a phrase covers both blanks of the double blank.
    QTest::newRow("phrase over a double blank")
        << QStringLiteral("a late  frost") << QStringLiteral("\"late frost\"") << QStringList()
        << QStringLiteral("a late  frost") << QStringLiteral("late  frost");
    // With no terms the first line with text is shown, skipping the empty lines before it.
    QTest::newRow("no terms: the first line with text")
        << QStringLiteral("\n\nSecond line\nthird") << QString() << QStringList()
        << QStringLiteral("Second line") << QString();
}

void SearchTest::noteLine() {
    QFETCH(QString, note);
    QFETCH(QString, text);
    QFETCH(QString, line);
    QFETCH(QString, bold);
    // The text is split into terms the same way the search does it, quotes included.
    const NoteLine shown = JournalSearch::matchingLine(note, searchTerms(text));
    QCOMPARE(shown.text, line);
    QStringList parts;
    // Each match is a start and a length within the shown line.
    for (const auto& [start, length] : shown.matches)
        parts << shown.text.mid(start, length);
    QCOMPARE(parts.join(QLatin1Char('|')), bold);
}

void SearchTest::toolLine_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("line");

    // Columns are ISO date, type, the three temperatures and the note, split by tabs; each line
    // break in the note becomes a pilcrow.
    QTest::newRow("line breaks as pilcrows")
        << QStringLiteral("en_US") << QStringLiteral("tulips")
        << QStringLiteral(
               "2020-04-14\t11\t-2.5\t4\t1\tLate Frost in the garden.\u00b6Tulips lost.");
    QTest::newRow("CR LF is one break")
        << QStringLiteral("en_US") << QStringLiteral("warning")
        << QStringLiteral("2023-04-14\t7\t5\t9\t7\tRain all day\u00b6late  frost warning");
    // A missing type or temperature leaves its column empty, and a tab inside the note turns into
    // a blank so it cannot shift the columns.
    QTest::newRow("nulls empty, a tab in the note a blank")
        << QStringLiteral("en_US") << QStringLiteral("tab")
        << QStringLiteral("2021-06-02\t\t22\t\t19\ta tab inside");
    // The decimal separator follows the regional settings: -2.5 becomes -2,5 in de_DE.
    QTest::newRow("system decimal separator")
        << QStringLiteral("de_DE") << QStringLiteral("tulips")
        << QStringLiteral(
               "2020-04-14\t11\t-2,5\t4\t1\tLate Frost in the garden.\u00b6Tulips lost.");
    QTest::newRow("all null temperatures") << QStringLiteral("en_US") << QStringLiteral("again")
                                           << QStringLiteral("2019-11-06\t11\t\t\t\tfog again");
}

namespace {
// Needed because toolLine's local QString named words hides the helper function words.
SearchCriteria words_(const QString& text) {
    return words(text);
}
} // namespace

void SearchTest::toolLine() {
    QFETCH(QString, locale);
    QFETCH(QString, words);
    QFETCH(QString, line);
    // The row's regional settings apply while this object lives, which covers both searches below.
    const test::ScopedRegionalSettings regional(locale);
    const std::vector<SearchHit> hits = JournalSearch::search(*m_journal, words_(words));
    // Each row's word matches exactly one day.
    QCOMPARE(hits.size(), std::size_t(1));
    QCOMPARE(JournalSearch::toolLine(hits[0]), line);
    const std::vector<SearchHit> read = searchRead(*m_journal, words_(words));
    QCOMPARE(read.size(), std::size_t(1));
    QCOMPARE(JournalSearch::toolLine(read[0]), line);
}

void SearchTest::toolLineOfANote_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing to replace") << QStringLiteral("Snö, sun") << QStringLiteral("Snö, sun");
    QTest::newRow("empty") << QString() << QString();
    // CR LF, LF and CR each count as one break, so "\r\r\n" is a CR plus a CR LF, two pilcrows,
    // and "\n\r\n" is also two.
    QTest::newRow("breaks of every kind")
        << QStringLiteral("a\r\nb\nc\rd\r\r\ne\n\r\nf")
        << QStringLiteral("a\u00b6b\u00b6c\u00b6d\u00b6\u00b6e\u00b6\u00b6f");
    // Breaks and tabs at the ends are replaced too, not trimmed away.
    QTest::newRow("breaks and tabs at both ends")
        << QStringLiteral("\t\r\nx\t\r") << QStringLiteral(" \u00b6x \u00b6");
}

void SearchTest::toolLineOfANote() {
    QFETCH(QString, note);
    QFETCH(QString, shown);
    const test::ScopedRegionalSettings regional(QStringLiteral("en_US"));
    SearchHit hit;
    // A year before 1000 is padded to four digits: 812 becomes 0812.
    hit.day = QDate(812, 3, 4);
    hit.type = 3;
    hit.temps = {0.1, -12.25, 1e-7};
    // hasTemp decides: the second value, -12.25, is printed as an empty column because it is
    // marked missing, and 1e-7 is printed as "1E-7".
    hit.hasTemp = {true, false, true};
    hit.note = note;
    QCOMPARE(JournalSearch::toolLine(hit), QStringLiteral("0812-03-04\t3\t0.1\t\t1E-7\t") + shown);
    // A type of -1 is printed as an empty type column.
    hit.type = -1;
    hit.day = QDate(2024, 12, 31);
    QCOMPARE(JournalSearch::toolLine(hit), QStringLiteral("2024-12-31\t\t0.1\t\t1E-7\t") + shown);
}

void SearchTest::folding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("case and accents")
        << QStringLiteral("Über Åska Café") << QStringLiteral("uber aska cafe");
    // Letters with a stroke fold to their plain letter, not only letters with a separate accent.
    QTest::newRow("stroke letters")
        << QStringLiteral("Ørsted Łódź") << QStringLiteral("orsted lodz");
    QTest::newRow("combining marks dropped")
        << QStringLiteral("Sno\u0308") << QStringLiteral("sno");
    // Tabs, no-break spaces and CR LF each become one blank, and blanks at both ends are dropped.
    QTest::newRow("blanks of every kind")
        << QStringLiteral(" a\t\u00a0b\r\nc ") << QStringLiteral("a b c");
    // ß folds to itself, not to "ss".
    QTest::newRow("sharp s stays") << QStringLiteral("Straße") << QStringLiteral("straße");
}

void SearchTest::folding() {
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(TextFold::foldText(text), folded);
    // A folded text is found in the text it came from, from its first letter on.
    const qsizetype start = text.indexOf(QRegularExpression(QStringLiteral("\\S")));
    qsizetype end = 0;
    QCOMPARE(TextFold::find(text, folded, 0, &end), start);
}

// Only the search code runs here, so no GUI application is needed.
QTEST_GUILESS_MAIN(SearchTest)
#include "tst_search.moc"
