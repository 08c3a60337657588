// The dataset's pure parts, without a database: the declared-type mapping, the stored date
// text, values to and from the engine, the sort order's text and comparators, and the day
// index.
#include "core/DayIndex.h"
#include "core/JournalFields.h"
#include "core/SortOrder.h"
#include "core/SqlValues.h"

#include <QTest>

using namespace cumulet;

// These types are registered so they can serve as Qt Test data columns and QVariant payloads. An
// empty optional in a row stands for "no type".
Q_DECLARE_METATYPE(FieldType)
Q_DECLARE_METATYPE(std::optional<FieldType>)

namespace {

// This list runs parallel to fieldTypes. Entry i names the column whose type is fieldTypes[i]; i
// is also that field's number in sort keys and its slot in each record.
const QStringList fieldNames = {JournalField::Datum, JournalField::Typ, JournalField::Temp2,
                                JournalField::Notering};
const std::vector<FieldType> fieldTypes = {FieldType::Date, FieldType::SmallInt, FieldType::Float,
                                           FieldType::Memo};

// Turns a name from the sort text into its field number, ignoring case, so "typ" and "datum"
// match. It returns -1 for an unknown name, which makes the whole order invalid, as the "unknown
// field" row shows.
int indexOfField(const QString& name) {
    for (qsizetype i = 0; i < fieldNames.size(); ++i) {
        if (fieldNames[i].compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// "Datum|Typ|Temp2|Notering", "~" for a null.
std::vector<QVariant> record(const QString& text) {
    // Converts each "|"-separated part by position. "~" becomes a null QVariant. The date goes
    // through parseStoredDate, so "2024-01-03 12:00:00" becomes a QDateTime and a plain day a
    // QDate, the same shapes the dataset gets from stored text.
    std::vector<QVariant> values;
    const QStringList parts = text.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part == QStringLiteral("~"))
            values.emplace_back();
        else if (i == 0)
            values.push_back(sqlvalues::parseStoredDate(part));
        else if (i == 1)
            values.emplace_back(part.toInt());
        else if (i == 2)
            values.emplace_back(part.toDouble());
        else
            values.emplace_back(part);
    }
    return values;
}

} // namespace

class DatasetPartsTest : public QObject {
    Q_OBJECT
private slots:
    void typeOfDeclaration_data();
    void typeOfDeclaration();
    void parseStoredDate_data();
    void parseStoredDate();
    void fromDatabase_data();
    void fromDatabase();
    void toDatabase_data();
    void toDatabase();
    void parseSortOrder_data();
    void parseSortOrder();
    void sortRows_data();
    void sortRows();
    void dayIndexFollowsAddsAndRemoves();
};

// Declared type text maps to a FieldType without regard to case, and the length in VARCHAR(40)
// does not stop it mapping to Memo. "MEMO" itself and an empty declaration map to no type.
void DatasetPartsTest::typeOfDeclaration_data() {
    QTest::addColumn<QString>("declared");
    QTest::addColumn<std::optional<FieldType>>("type");
    QTest::newRow("DATETIME") << QStringLiteral("DATETIME") << std::optional(FieldType::Date);
    QTest::newRow("lower-case date") << QStringLiteral("date") << std::optional(FieldType::Date);
    QTest::newRow("SMALLINT") << QStringLiteral("SMALLINT") << std::optional(FieldType::SmallInt);
    QTest::newRow("INTEGER") << QStringLiteral("INTEGER") << std::optional(FieldType::Integer);
    QTest::newRow("BIGINT") << QStringLiteral("BIGINT") << std::optional(FieldType::Integer);
    QTest::newRow("DOUBLE") << QStringLiteral("DOUBLE") << std::optional(FieldType::Float);
    QTest::newRow("REAL") << QStringLiteral("REAL") << std::optional(FieldType::Float);
    QTest::newRow("FLOAT") << QStringLiteral("FLOAT") << std::optional(FieldType::Float);
    QTest::newRow("TEXT") << QStringLiteral("TEXT") << std::optional(FieldType::Memo);
    QTest::newRow("VARCHAR(40)") << QStringLiteral("VARCHAR(40)") << std::optional(FieldType::Memo);
    QTest::newRow("MEMO is none of them") << QStringLiteral("MEMO") << std::optional<FieldType>();
    QTest::newRow("no declaration") << QString() << std::optional<FieldType>();
}

void DatasetPartsTest::typeOfDeclaration() {
    QFETCH(QString, declared);
    QFETCH(std::optional<FieldType>, type);
    // The comparison is made on the optionals, so an empty result and a present one always differ.
    QVERIFY(sqlvalues::typeOfDeclaration(declared) == type);
}

void DatasetPartsTest::parseStoredDate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value");
    // Only exactly YYYY-MM-DD is accepted. An impossible calendar day gives null. A time of day
    // gives a UTC QDateTime, midnight collapses to a plain QDate, and an impossible time is
    // dropped, leaving the day.
    QTest::newRow("a day") << QStringLiteral("2024-03-10") << QVariant(QDate(2024, 3, 10));
    QTest::newRow("29 February of a leap year")
        << QStringLiteral("2024-02-29") << QVariant(QDate(2024, 2, 29));
    QTest::newRow("29 February of another year") << QStringLiteral("2023-02-29") << QVariant();
    QTest::newRow("a time of day")
        << QStringLiteral("2024-03-10 13:45:07")
        << QVariant(QDateTime(QDate(2024, 3, 10), QTime(13, 45, 7), Qt::UTC));
    QTest::newRow("midnight is the day")
        << QStringLiteral("2024-03-10 00:00:00") << QVariant(QDate(2024, 3, 10));
    QTest::newRow("ISO T form") << QStringLiteral("2024-03-10T06:00:00")
                                << QVariant(QDateTime(QDate(2024, 3, 10), QTime(6, 0), Qt::UTC));
    QTest::newRow("a bad time is the day")
        << QStringLiteral("2024-03-10 25:00:00") << QVariant(QDate(2024, 3, 10));
    // Unpadded month or day digits are rejected, and so is a regional form like 10.03.2024.
    QTest::newRow("single digits") << QStringLiteral("2024-3-10") << QVariant();
    QTest::newRow("a regional text") << QStringLiteral("10.03.2024") << QVariant();
    QTest::newRow("letters") << QStringLiteral("abcd-ef-gh") << QVariant();
    QTest::newRow("empty") << QString() << QVariant();
}

void DatasetPartsTest::parseStoredDate() {
    QFETCH(QString, text);
    QFETCH(QVariant, value);
    QCOMPARE(sqlvalues::parseStoredDate(text), value);
}

void DatasetPartsTest::fromDatabase_data() {
    QTest::addColumn<FieldType>("type");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("value");
    // fromDatabase turns a raw engine value into the field's type and gives null when it cannot. A
    // number in a date field is not read as a day count; it gives null.
    QTest::newRow("date text") << FieldType::Date << QVariant(QStringLiteral("2001-01-01"))
                               << QVariant(QDate(2001, 1, 1));
    QTest::newRow("date that is no date")
        << FieldType::Date << QVariant(QStringLiteral("yesterday")) << QVariant();
    QTest::newRow("a number in a date field") << FieldType::Date << QVariant(36526) << QVariant();
    QTest::newRow("small integer from text")
        << FieldType::SmallInt << QVariant(QStringLiteral("12")) << QVariant(12);
    // 7.9 becomes 8, so fractions are rounded, not cut off.
    QTest::newRow("small integer from a fraction, rounded")
        << FieldType::SmallInt << QVariant(7.9) << QVariant(8);
    QTest::newRow("small integer from a word")
        << FieldType::SmallInt << QVariant(QStringLiteral("sunny")) << QVariant();
    QTest::newRow("number from text")
        << FieldType::Float << QVariant(QStringLiteral("-12.75")) << QVariant(-12.75);
    QTest::newRow("number from a word")
        << FieldType::Float << QVariant(QStringLiteral("cold")) << QVariant();
    QTest::newRow("note stays text")
        << FieldType::Memo << QVariant(QStringLiteral("1.50")) << QVariant(QStringLiteral("1.50"));
    QTest::newRow("null stays null") << FieldType::Float << QVariant() << QVariant();
}

void DatasetPartsTest::fromDatabase() {
    QFETCH(FieldType, type);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, value);
    const QVariant actual = sqlvalues::fromDatabase(type, stored);
    QCOMPARE(actual, value);
    // The type is checked apart from the value, because QVariant equality can match numbers across
    // types; a double 8.0 would otherwise pass for a SmallInt 8.
    QCOMPARE(actual.typeId(), value.typeId());
}

void DatasetPartsTest::toDatabase_data() {
    QTest::addColumn<FieldType>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("bound");
    // Days are bound as YYYY-MM-DD text, and date-times as the same text with a space and seconds.
    // A null is bound as a null of the field's own type, not as an untyped null.
    QTest::newRow("day") << FieldType::Date << QVariant(QDate(2024, 2, 29))
                         << QVariant(QStringLiteral("2024-02-29"));
    QTest::newRow("day and time") << FieldType::Date
                                  << QVariant(
                                         QDateTime(QDate(2024, 2, 29), QTime(7, 5, 3), Qt::UTC))
                                  << QVariant(QStringLiteral("2024-02-29 07:05:03"));
    QTest::newRow("null integer") << FieldType::SmallInt << QVariant()
                                  << QVariant(QMetaType::fromType<int>());
    QTest::newRow("null number") << FieldType::Float << QVariant()
                                 << QVariant(QMetaType::fromType<double>());
    QTest::newRow("null note") << FieldType::Memo << QVariant()
                               << QVariant(QMetaType::fromType<QString>());
    // A note that starts with 0xFFFE is bound with 0xFEFF put in front of it, while the plain note
    // below passes through unchanged.
    QTest::newRow("a note that starts with a byte-order mark keeps it")
        << FieldType::Memo << QVariant(QString(QChar(0xFFFE)) + QStringLiteral("x"))
        << QVariant(QString(QChar(0xFEFF)) + QString(QChar(0xFFFE)) + QStringLiteral("x"));
    QTest::newRow("plain note") << FieldType::Memo << QVariant(QStringLiteral("Frost"))
                                << QVariant(QStringLiteral("Frost"));
}

void DatasetPartsTest::toDatabase() {
    QFETCH(FieldType, type);
    QFETCH(QVariant, value);
    QFETCH(QVariant, bound);
    const QVariant actual = sqlvalues::toDatabase(type, value);
    // Nulls are compared only by nullness and type; a value is compared only when one is expected.
    QCOMPARE(actual.isNull(), bound.isNull());
    QCOMPARE(actual.typeId(), bound.typeId());
    if (!bound.isNull())
        QCOMPARE(actual, bound);
}

void DatasetPartsTest::parseSortOrder_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QList<bool>>("descending");
    // Empty or blank text is a valid order with no keys, so rows stay in the order read.
    QTest::newRow("empty: as read") << QString() << true << QList<int>() << QList<bool>();
    QTest::newRow("blank: as read")
        << QStringLiteral("  ") << true << QList<int>() << QList<bool>();
    // A key without a direction sorts ascending.
    QTest::newRow("one field") << JournalField::Datum << true << QList<int>{0}
                               << QList<bool>{false};
    QTest::newRow("two with directions") << QStringLiteral("Datum ASC, Temp2 DESC") << true
                                         << QList<int>{0, 2} << QList<bool>{false, true};
    QTest::newRow("any case, extra spaces") << QStringLiteral(" typ   desc ,datum asc ") << true
                                            << QList<int>{1, 0} << QList<bool>{true, false};
    QTest::newRow("unknown field")
        << QStringLiteral("Wind ASC") << false << QList<int>() << QList<bool>();
    QTest::newRow("unknown direction")
        << QStringLiteral("Datum UP") << false << QList<int>() << QList<bool>();
    QTest::newRow("two directions")
        << QStringLiteral("Datum ASC DESC") << false << QList<int>() << QList<bool>();
    // A single bad key makes the whole order invalid, so the result is empty rather than a partial
    // key list.
    QTest::newRow("an empty key") << QStringLiteral("Datum,,Typ") << false << QList<int>()
                                  << QList<bool>();
    QTest::newRow("SQL is no field")
        << QStringLiteral("Datum; DROP TABLE CU") << false << QList<int>() << QList<bool>();
}

void DatasetPartsTest::parseSortOrder() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QList<int>, fields);
    QFETCH(QList<bool>, descending);
    // The parser takes the name lookup as a callback, so it knows field names only through
    // indexOfField.
    const auto keys = cumulet::parseSortOrder(text, indexOfField);
    QCOMPARE(keys.has_value(), valid);
    if (!valid)
        return;
    QCOMPARE(static_cast<qsizetype>(keys->size()), fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        QCOMPARE((*keys)[static_cast<std::size_t>(i)].field, fields[i]);
        QCOMPARE((*keys)[static_cast<std::size_t>(i)].descending, descending[i]);
    }
}

void DatasetPartsTest::sortRows_data() {
    QTest::addColumn<QString>("order");
    QTest::addColumn<QList<int>>("expected");
    // Rows 0..5; row 2 has no temperature, row 4 no note, rows 1 and 3 share a day (one with a
    // time of day), rows 0 and 4 a temperature, rows 1 and 5 a note.
    QTest::newRow("as read") << QString() << QList<int>{0, 1, 2, 3, 4, 5};
    // Traced ascending: null row 2 first, then -12.75 (row 3), -0.125 (row 5), 0.5 (rows 0 and 4,
    // as read) and 12.25 (row 1).
    QTest::newRow("temperature ascending, nulls first")
        << QStringLiteral("Temp2 ASC") << QList<int>{2, 3, 5, 0, 4, 1};
    // Descending keeps the null first, then 12.25 (row 1), the 0.5 tie still as read (0, 4), then
    // -0.125 (row 5) and -12.75 (row 3).
    QTest::newRow("temperature descending, nulls still first, equal ones as read")
        << QStringLiteral("Temp2 DESC") << QList<int>{2, 1, 0, 4, 5, 3};
    // Typ breaks the 0.5 tie: row 4, type 12, comes before row 0, type 3.
    QTest::newRow("temperature, then type, both descending")
        << QStringLiteral("Temp2 DESC, Typ DESC") << QList<int>{2, 1, 4, 0, 5, 3};
    // Row 1, 3 January at 12:00, sorts after row 3, the plain 3 January, so in descending order
    // row 1 comes first.
    QTest::newRow("day descending, a time of day after the day itself")
        << QStringLiteral("Datum DESC") << QList<int>{5, 4, 1, 3, 2, 0};
    QTest::newRow("a time of day after the day itself")
        << QStringLiteral("Datum ASC") << QList<int>{0, 2, 3, 1, 4, 5};
    // Without case the notes order as frost < Grey < Rain < sun; a case-sensitive order would put
    // Grey and Rain before frost. The two Rain rows stay as read, 1 then 5.
    QTest::newRow("notes without regard to case, nulls first")
        << QStringLiteral("Notering ASC") << QList<int>{4, 0, 2, 1, 5, 3};
    // Typ ascending orders the two Rain rows as 5 (type 2) before 1 (type 7).
    QTest::newRow("notes descending, then type ascending")
        << QStringLiteral("Notering DESC, Typ ASC") << QList<int>{4, 3, 5, 1, 2, 0};
}

void DatasetPartsTest::sortRows() {
    QFETCH(QString, order);
    QFETCH(QList<int>, expected);
    const std::vector<std::vector<QVariant>> rows = {
        record(QStringLiteral("2024-01-01|3|0.5|frost")),
        record(QStringLiteral("2024-01-03 12:00:00|7|12.25|Rain")),
        record(QStringLiteral("2024-01-02|5|~|Grey")),
        record(QStringLiteral("2024-01-03|1|-12.75|sun")),
        record(QStringLiteral("2024-01-04|12|0.5|~")),
        record(QStringLiteral("2024-01-05|2|-0.125|Rain")),
    };
    // sortRows reads each row through these pointers, indexed by id, so rows must outlive the
    // call. It reorders ids in place and leaves rows untouched.
    std::vector<const std::vector<QVariant>*> values;
    for (const auto& row : rows)
        values.push_back(&row);
    const auto keys = cumulet::parseSortOrder(order, indexOfField);
    // Every order in this table must parse; the invalid ones are covered by parseSortOrder.
    QVERIFY(keys);
    std::vector<int> ids = {0, 1, 2, 3, 4, 5};
    cumulet::sortRows(ids, *keys, fieldTypes, values);
    QCOMPARE(QList<int>(ids.begin(), ids.end()), expected);
}

void DatasetPartsTest::dayIndexFollowsAddsAndRemoves() {
    DayIndex index;
    // The rows of a day are sorted before comparing, because the test does not fix the order in
    // which forEachOn visits them.
    auto rowsOn = [&](QDate day) {
        QList<int> rows;
        index.forEachOn(day, [&](int row) { rows.append(row); });
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    const QDate day(2024, 3, 10);
    index.add(day, 0);
    // Earlier and later days widen the index either way.
    index.add(day.addDays(-400), 1);
    // This day lies 36525 days ahead, so together with the day 400 days back it stretches the
    // index across a wide span.
    index.add(day.addDays(36525), 2);
    index.add(day, 3);
    index.add(day, 4);
    // A row added under an invalid date is never returned afterwards, not even when asking for the
    // invalid date.
    index.add(QDate(), 5);
    QCOMPARE(rowsOn(day), (QList<int>{0, 3, 4}));
    QCOMPARE(rowsOn(day.addDays(-400)), QList<int>{1});
    QCOMPARE(rowsOn(day.addDays(36525)), QList<int>{2});
    // A neighbouring day, and each day just past either end, gives no rows.
    QCOMPARE(rowsOn(day.addDays(1)), QList<int>());
    QCOMPARE(rowsOn(day.addDays(-401)), QList<int>());
    QCOMPARE(rowsOn(day.addDays(36526)), QList<int>());
    QCOMPARE(rowsOn(QDate()), QList<int>());

    // Removing the first of a day brings a further one forward; removing one of the further
    // rows leaves the first.
    index.remove(day, 0);
    // Removing row 0 leaves rows 3 and 4 on the day.
    QCOMPARE(rowsOn(day), (QList<int>{3, 4}));
    index.remove(day, 4);
    QCOMPARE(rowsOn(day), QList<int>{3});
    index.remove(day, 3);
    QCOMPARE(rowsOn(day), QList<int>());
    // A row that is not there, or a day outside the index, changes nothing.
    index.remove(day.addDays(-400), 9);
    // 5000 days back lies before the earliest day added, so this remove falls outside the index.
    index.remove(day.addDays(-5000), 1);
    QCOMPARE(rowsOn(day.addDays(-400)), QList<int>{1});
    // A day that was emptied takes a new row again.
    index.add(day, 6);
    QCOMPARE(rowsOn(day), QList<int>{6});

    // clear drops every row. A day added afterwards is found, and the old day stays empty.
    index.clear();
    QCOMPARE(rowsOn(day.addDays(-400)), QList<int>());
    index.add(day.addDays(2), 7);
    QCOMPARE(rowsOn(day.addDays(2)), QList<int>{7});
    QCOMPARE(rowsOn(day), QList<int>());
}

QTEST_GUILESS_MAIN(DatasetPartsTest)
#include "tst_datasetparts.moc"
