// The typed day records read straight from the database: the same values, in the same order,
// as the journal table holds for the same rows, however odd the rows another program left;
// the date range and the first record of a day.
#include "core/Connection.h"
#include "core/DayReader.h"
#include "core/Errors.h"
#include "core/Field.h"
#include "core/JournalFields.h"
#include "core/Schema.h"
#include "core/Table.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QTest>

using namespace cumulet;
using namespace cumulet::test;
using namespace Qt::StringLiterals;

namespace {

// Prints a present value with 17 significant digits, enough to tell any two different doubles
// apart, so a value that changes on the way through the reader shows up in the comparison; an
// absent value prints as "-".
QString number(const std::optional<double>& value) {
    return value ? QString::number(*value, 'g', 17) : QStringLiteral("-");
}

// Turns a Day into one pipe-joined line (date, time, type, three temperatures, note) so two
// readings compare as string lists and a mismatch prints readably. A missing time or type gives
// "-", and a null note gives the word null while an empty note gives two quote marks, so the two
// stay distinct.
QString describe(const Day& day) {
    return QStringList{
        day.date.toString(Qt::ISODate),
        day.time.isValid() ? day.time.toString(QStringLiteral("HH:mm:ss")) : QStringLiteral("-"),
        day.type ? QString::number(*day.type) : QStringLiteral("-"),
        number(day.morning),
        number(day.day),
        number(day.evening),
        day.note.isNull() ? QStringLiteral("null") : QLatin1Char('"') + day.note + QLatin1Char('"')}
        .join(QLatin1Char('|'));
}

// The records the journal table holds, those with a date, in its order, as Days.
QStringList fromTable(const JournalFolder& folder, bool firstOfDay) {
    // The expected side reads through a plain Table that the test opens itself, so the order is
    // the order that Table holds the rows in.
    Connection connection(folder.location().journalFile());
    Table journal(connection, Schema::journalTable(), Schema::journalFields(false));
    journal.Open();
    // Looks up the column index by field name on each call.
    const auto index = [&](const QString& name) { return journal.FieldByName(name).index(); };
    QStringList made;
    QDate previous;
    // One pass over the Table's rows, keeping each kept row's Day as a described line.
    for (int row = 0; row < journal.RecordCount(); ++row) {
        const QVariant& date = journal.valueAt(row, index(JournalField::Datum));
        Day day;
        // A row whose stored value Field::dayOf cannot turn into a calendar day gets an invalid
        // date here and is skipped below.
        day.date = Field::dayOf(date);
        // previous moves only when a row is kept, so with firstOfDay only a run of neighbouring
        // rows of one day collapses to its first row. Days 01, 01, 02, 01 give 01, 02, 01.
        if (!day.date.isValid() || (firstOfDay && day.date == previous))
            continue;
        previous = day.date;
        // Only a stored date-time carries a time of day; a plain date leaves the time invalid,
        // which describe prints as "-".
        if (date.typeId() == QMetaType::QDateTime)
            day.time = date.toDateTime().time();
        const QVariant& type = journal.valueAt(row, index(JournalField::Typ));
        // A null Typ leaves the type absent; any other value becomes whatever QVariant::toInt
        // makes of it.
        if (!type.isNull())
            day.type = type.toInt();
        const auto temperature = [&](const QString& name) -> std::optional<double> {
            const QVariant& value = journal.valueAt(row, index(name));
            return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
        };
        day.morning = temperature(JournalField::Temp1);
        day.day = temperature(JournalField::Temp2);
        day.evening = temperature(JournalField::Temp3);
        const QVariant& note = journal.valueAt(row, index(JournalField::Notering));
        // A null note stays a null QString so describe can tell it from an empty text.
        day.note = note.isNull() ? QString() : note.toString();
        made << describe(day);
    }
    journal.Close();
    return made;
}

// Builds the actual side with its own Connection and a Table the test does not open, and hands
// that Table to a DayReader. Each next() moves to a record, day() gives it, and the lines are made
// with the same describe as fromTable's.
QStringList fromReader(const JournalFolder& folder, const DayReader::Options& options) {
    Connection connection(folder.location().journalFile());
    Table journal(connection, Schema::journalTable(), Schema::journalFields(false));
    DayReader reader(journal, options);
    QStringList made;
    while (reader.next())
        made << describe(reader.day());
    return made;
}

// Each string is one VALUES tuple for the six columns, run as its own INSERT, so rows land in the
// order given.
void insert(const JournalFolder& folder, const QStringList& rows) {
    for (const QString& row : rows)
        folder.execJournal(
            QStringLiteral("INSERT INTO CU (Datum, Typ, Temp1, Temp2, Temp3, Notering) VALUES %1")
                .arg(row));
}

} // namespace

// Each case checks DayReader against the journal table or against fixed notes, with the database
// rows written as raw SQL to include values the program itself would never write.
class DayReaderTest : public QObject {
    Q_OBJECT

private slots:
    void readsWhatTheTableHolds_data();
    void readsWhatTheTableHolds();
    void range_data();
    void range();
    void rangeOfATableInDateOrder();
    void journalWithoutAFieldIsRefused();
};

void DayReaderTest::readsWhatTheTableHolds_data() {
    QTest::addColumn<QStringList>("rows");
    // Dates stored out of order, a negative zero, a tiny and a large real, a note with a line
    // break and a null note.
    QTest::newRow("ordinary days, stored out of order")
        << QStringList{u"('2003-01-02', 4, -1.5, 2.25, 0, 'sun')"_s,
                       u"('2003-01-01', 0, NULL, 12.1, NULL, 'rain\nlater')"_s,
                       u"('1026-06-30', 12, 1e-7, 123456789.123, -0.0, NULL)"_s};
    // Several spellings of a time on one day, including an impossible time; with firstOfDay both
    // sides must agree on which record counts as the day's first.
    QTest::newRow("dates with a time of day, several records of a day")
        << QStringList{u"('2003-01-01 10:30:00', 1, 1, 2, 3, 'a')"_s,
                       u"('2003-01-01T08:00:00', 2, 1, 2, 3, 'b')"_s,
                       u"('2003-01-01 00:00:00', 3, 1, 2, 3, 'c')"_s,
                       u"('2003-01-01', 4, 1, 2, 3, 'd')"_s,
                       u"('2003-01-01 25:99:00', 5, 1, 2, 3, 'e')"_s,
                       u"('2003-01-01', 6, 1, 2, 3, 'f')"_s};
    // Values in the date column of many kinds (text, integer, real, bad day, unpadded month, null,
    // blob); the comparison holds whichever ones the table side reads as a day.
    QTest::newRow("records without a readable date are passed over")
        << QStringList{u"('hello', 1, 1, 1, 1, 'a')"_s,
                       u"(20030101, 1, 1, 1, 1, 'b')"_s,
                       u"(2003.5, 1, 1, 1, 1, 'c')"_s,
                       u"('2003-02-30', 1, 1, 1, 1, 'd')"_s,
                       u"('2003-1-05', 1, 1, 1, 1, 'e')"_s,
                       u"(NULL, 1, 1, 1, 1, 'f')"_s,
                       u"(X'323030332D30312D3031', 1, 1, 1, 1, 'g')"_s,
                       u"('2003-01-07', 1, 1, 1, 1, 'h')"_s};
    // Text, reals, out-of-range reals, a blob and comma text in the typed columns. Both sides must
    // turn them into the same numbers.
    QTest::newRow("text and reals in the number columns")
        << QStringList{u"('2003-01-01', '7', '12.5', 'abc', 7, 'a')"_s,
                       u"('2003-01-02', 3.7, ' 4', '', 1e999, 'b')"_s,
                       u"('2003-01-03', 'x', -1e999, X'31', '1,5', 'c')"_s,
                       u"('2003-01-04', 13, NULL, NULL, NULL, 'd')"_s,
                       u"('2003-01-05', -2, NULL, NULL, NULL, 'e')"_s};
    // A null note, an empty note, blobs and text with several scripts and whitespace control
    // characters.
    QTest::newRow("notes: none, empty, bytes, every script")
        << QStringList{u"('2003-01-01', 1, 1, 1, 1, NULL)"_s, u"('2003-01-02', 1, 1, 1, 1, '')"_s,
                       u"('2003-01-03', 1, 1, 1, 1, X'C3A5736B61')"_s,
                       u"('2003-01-04', 1, 1, 1, 1, 'Snö ☃ 雪 \t\r\n')"_s,
                       u"('2003-01-05', 1, 1, 1, 1, CAST(X'EFBBBF536E6F77' AS TEXT))"_s};
}

// Runs for both firstOfDay values with both ends of the range open (invalid dates). The non-empty
// check keeps the comparison from passing on two empty lists.
void DayReaderTest::readsWhatTheTableHolds() {
    QFETCH(QStringList, rows);
    const JournalFolder folder;
    insert(folder, rows);
    for (const bool firstOfDay : {false, true}) {
        const QStringList expected = fromTable(folder, firstOfDay);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(fromReader(folder, {QDate(), QDate(), firstOfDay, true}), expected);
    }
}

// The notes column is the expected notes of the records read, joined in reading order.
void DayReaderTest::range_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<bool>("firstOfDay");
    QTest::addColumn<QString>("notes");
    // In text order e sorts before d. The 'junk' record g never appears because it has no readable
    // date.
    QTest::newRow("both ends open") << QDate() << QDate() << false << u"abcedf"_s;
    // b is a second record of 1 January and d a second record of 3 January, so both drop out.
    QTest::newRow("both ends open, first of each day") << QDate() << QDate() << true << u"acef"_s;
    QTest::newRow("from a day") << QDate(2003, 1, 2) << QDate() << false << u"cedf"_s;
    // d lies at 06:00 on the last day and is still read, so the to end covers that whole day.
    QTest::newRow("to a day, with its time of day")
        << QDate() << QDate(2003, 1, 3) << false << u"abced"_s;
    QTest::newRow("one day") << QDate(2003, 1, 3) << QDate(2003, 1, 3) << false << u"ed"_s;
    QTest::newRow("one day, its first record")
        << QDate(2003, 1, 3) << QDate(2003, 1, 3) << true << u"e"_s;
    // A to before from reads nothing and is not an error.
    QTest::newRow("to before from") << QDate(2003, 1, 3) << QDate(2003, 1, 2) << false << QString();
    QTest::newRow("to the last day there is")
        << QDate(2003, 1, 4) << QDate(9999, 12, 31) << false << u"f"_s;
    // QDate counts years before year 1 as negative, so this from lies before any stored date.
    QTest::newRow("from before the first year")
        << QDate(-5, 1, 1) << QDate(2003, 1, 1) << false << u"ab"_s;
    // A from past year 9999 reads nothing.
    QTest::newRow("after the last day there is")
        << QDate(10000, 1, 1) << QDate() << false << QString();
    QTest::newRow("a range without records")
        << QDate(2003, 2, 1) << QDate(2003, 3, 1) << false << QString();
}

// Writes the same seven records for every row and reads them with the row's from, to and
// firstOfDay.
void DayReaderTest::range() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(bool, firstOfDay);
    QFETCH(QString, notes);
    const JournalFolder folder;
    // The date text orders the records: "2003-01-03" before "2003-01-03T06:00:00".
    insert(folder,
           {u"('2003-01-01', 1, 1, 1, 1, 'a')"_s, u"('2003-01-01 12:00:00', 1, 1, 1, 1, 'b')"_s,
            u"('2003-01-02', 1, 1, 1, 1, 'c')"_s, u"('2003-01-03T06:00:00', 1, 1, 1, 1, 'd')"_s,
            u"('2003-01-03', 1, 1, 1, 1, 'e')"_s, u"('2003-01-04', 1, 1, 1, 1, 'f')"_s,
            u"('junk', 1, 1, 1, 1, 'g')"_s});
    Connection connection(folder.location().journalFile());
    Table journal(connection, Schema::journalTable(), Schema::journalFields(false));
    // Options are given in the order from, to, firstOfDay, then a fourth flag kept true throughout
    // this file.
    DayReader reader(journal, {from, to, firstOfDay, true});
    QString read;
    while (reader.next())
        read += reader.day().note;
    QCOMPARE(read, notes);
}

void DayReaderTest::rangeOfATableInDateOrder() {
    // The records of the range lie in date order, with one of another day among them: the
    // table is read as it lies, and that one is still left out.
    const JournalFolder folder;
    // Inside the range lie a 1999 record and a record with no date. The 1999 record is left out,
    // and with firstOfDay d is still dropped as a second record of 3 January even though the
    // dateless y sits between c and d.
    insert(folder, {u"('2003-01-01', 1, 1, 1, 1, 'a')"_s, u"('2003-01-02', 1, 1, 1, 1, 'b')"_s,
                    u"('1999-05-05', 1, 1, 1, 1, 'x')"_s, u"('2003-01-03', 1, 1, 1, 1, 'c')"_s,
                    u"(NULL, 1, 1, 1, 1, 'y')"_s, u"('2003-01-03 12:00:00', 1, 1, 1, 1, 'd')"_s,
                    u"('2003-01-04', 1, 1, 1, 1, 'e')"_s});
    Connection connection(folder.location().journalFile());
    Table journal(connection, Schema::journalTable(), Schema::journalFields(false));
    // One Table serves two readers in turn; the second must again read from the start of the range
    // to give "bc".
    for (const auto& [firstOfDay, notes] : {std::pair{false, u"bcd"_s}, std::pair{true, u"bc"_s}}) {
        DayReader reader(journal, {QDate(2003, 1, 2), QDate(2003, 1, 3), firstOfDay, true});
        QString read;
        while (reader.next())
            read += reader.day().note;
        QCOMPARE(read, notes);
    }
}

// Rebuilds CU without Temp3. Constructing the DayReader must throw a DatabaseError naming the
// field, before any next().
void DayReaderTest::journalWithoutAFieldIsRefused() {
    const JournalFolder folder;
    folder.execJournal(QStringLiteral("DROP TABLE CU"));
    folder.execJournal(QStringLiteral("CREATE TABLE CU (Datum DATETIME, Typ SMALLINT, Temp1 "
                                      "DOUBLE, Temp2 DOUBLE, Notering TEXT)"));
    Connection connection(folder.location().journalFile());
    Table journal(connection, Schema::journalTable(), Schema::journalFields(false));
    try {
        // Default options; the throw is expected from the constructor, so QFAIL marks a
        // constructor that returned.
        DayReader reader(journal, {});
        QFAIL("a journal without Temp3 was read");
    } catch (const DatabaseError& error) {
        QVERIFY2(error.message().contains(QStringLiteral("Temp3")), qPrintable(error.message()));
    }
}

QTEST_GUILESS_MAIN(DayReaderTest)
#include "tst_dayreader.moc"
