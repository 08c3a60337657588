// The journal store driven through its operations: the commit rule, the states, the lookups,
// the calculated field, text writes, notifications, sort, filter and the opening failures.
#include "core/Connection.h"
#include "core/DataSource.h"
#include "core/Errors.h"
#include "core/JournalFields.h"
#include "core/JournalStore.h"
#include "core/Lookups.h"
#include "core/Schema.h"
#include "core/Table.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>
#include <functional>

using namespace cumulet;
using namespace cumulet::test;

namespace {

// SHA-256 of the whole file; a file that cannot be opened hashes to a fixed marker, so before and
// after compare equal only if the file stayed missing or stayed byte for byte the same.
QByteArray fileHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("missing");
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

Field& field(Table& table, const QString& name) {
    return table.FieldByName(name);
}

// Records every event a bound control would see, and whether the handler ran after it.
class RecordingLink : public DataLink {
public:
    // Events in arrival order: "update" for updateData, "linkN" with N the DataEvent's integer
    // value, and "handler" appended by the tests' OnDataChange.
    QStringList log;
    QString pendingText;
    // Text a control would still hold. The next updateData writes it into this field and clears
    // the pointer, so it is written once only.
    Field* pendingField = nullptr;
    void updateData() override {
        log << QStringLiteral("update");
        if (pendingField) {
            pendingField->setEditText(pendingText);
            pendingField = nullptr;
        }
    }
    // Logs only the event number; the field argument is ignored.
    void dataEvent(DataEvent event, const Field*) override {
        log << QStringLiteral("link%1").arg(static_cast<int>(event));
    }
};

} // namespace

class StoreTest : public QObject {
    Q_OBJECT
private slots:
    void commitRule_data();
    void commitRule();
    void locateMatchesCalendarDayOnly_data();
    void locateMatchesCalendarDayOnly();
    void lookupOfMissingDayKeepsCurrentRecord();
    void lookupDropsUntouchedNewRecord();
    void editOnEmptyTableInserts();
    void deleteWhileInsertingRemovesNothing();
    void deleteMovesToFollowingRecord();
    void deleteOnEmptyTableFails();
    void postInBrowseFails();
    void closeDropsPendingChange();
    void typText_data();
    void typText();
    void failedTextWriteKeepsValue_data();
    void failedTextWriteKeepsValue();
    void emptyTextSetsNull();
    void textFormsFollowRegionalSettings();
    void boundControlsHearBeforeHandler();
    void sortPutsNullsFirstAndKeepsCurrent();
    void sortRejectsUnknownText();
    void filterShowsAcceptedRecordsOnly();
    void refreshSeesOtherConnectionsRows();
    void refreshAfterOwnPostsMatchesAFreshRead_data();
    void refreshAfterOwnPostsMatchesAFreshRead();
    void settingsLookup();
    void postRefusedKeepsChanges();
    void onlyChangedColumnsAreWritten();
    void openFailures_data();
    void openFailures();
};

// 9 operations times insert or edit times changed or untouched gives 36 rows.
void StoreTest::commitRule_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("inserting");
    QTest::addColumn<bool>("changed");
    for (const char* op : {"Locate", "Insert", "Edit other", "Refresh", "First", "Prior", "Next",
                           "Last", "Filtered"}) {
        for (bool inserting : {true, false}) {
            for (bool changed : {true, false}) {
                QTest::addRow("%s %s %s", op, inserting ? "insert" : "edit",
                              changed ? "changed" : "untouched")
                    << QString::fromLatin1(op) << inserting << changed;
            }
        }
    }
}

// Starting on 2 March in Insert or Edit, with or without a typed change, each operation must write
// a changed record and drop an untouched one, leaving nothing Modified. Insert changed gives a
// third row, 3 March with Temp1 -4.5 and a null Typ. Edit changed gives 2 March with -4.5.
// Untouched leaves 2 March at 6.0.
void StoreTest::commitRule() {
    QFETCH(QString, operation);
    QFETCH(bool, inserting);
    QFETCH(bool, changed);
    // The date text below is read under en_US.
    ScopedRegionalSettings regional(QStringLiteral("en_US"));
    JournalFolder folder;
    // addDay takes the day, then Typ, then Temp1 (as the row texts below show:
    // date|Typ|Temp1|Temp2|Temp3|note).
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("1"), QStringLiteral("5"));
    addDay(folder, QDate(2004, 3, 2), QStringLiteral("2"), QStringLiteral("6"));
    JournalStore store(folder.location());
    Table& table = store.journal();
    table.Open();
    table.Last(); // 2 March
    if (inserting)
        table.Insert();
    else
        table.Edit();
    if (changed) {
        if (inserting)
            field(table, JournalField::Datum).setEditText(QStringLiteral("3/3/2004"));
        field(table, JournalField::Temp1).setEditText(QStringLiteral("-4.5"));
    }

    if (operation == QStringLiteral("Locate"))
        QVERIFY(Lookups::locateDay(table, QDate(2004, 3, 1)));
    else if (operation == QStringLiteral("Insert"))
        table.Insert();
    else if (operation == QStringLiteral("Edit other")) {
        // Editing another record commits the pending one first.
        if (table.State() == DataSetState::Edit) {
            // In Edit the pending change is settled here before moving. In Insert, First below
            // settles it, as the three-row expectation for a changed insert requires.
            table.CheckBrowseMode();
        }
        table.First();
        table.Edit();
    } else if (operation == QStringLiteral("Refresh"))
        table.Refresh();
    else if (operation == QStringLiteral("First"))
        table.First();
    else if (operation == QStringLiteral("Prior"))
        table.Prior();
    else if (operation == QStringLiteral("Next"))
        table.Next();
    else if (operation == QStringLiteral("Last"))
        table.Last();
    else if (operation == QStringLiteral("Filtered"))
        table.setFiltered(true);

    // Rows as written in the journal file, read through the folder rather than through the store's
    // table.
    const QStringList rows = folder.journalRows();
    if (inserting && changed) {
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.last(), QStringLiteral("'2004-03-03'|NULL|-4.5|NULL|NULL|NULL"));
    } else {
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.last(), changed ? QStringLiteral("'2004-03-02'|2|-4.5|NULL|NULL|NULL")
                                      : QStringLiteral("'2004-03-02'|2|6.0|NULL|NULL|NULL"));
    }
    QVERIFY(!table.Modified());
}

void StoreTest::locateMatchesCalendarDayOnly_data() {
    QTest::addColumn<QString>("locale");
    for (const char* locale : {"C", "en_US", "sv_SE", "de_DE"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

// 10 and 11 March are written before 1 March, so a lookup matching only part of the date text
// would land on them first; in every locale 1 March must be found as a calendar day.
void StoreTest::locateMatchesCalendarDayOnly() {
    QFETCH(QString, locale);
    ScopedRegionalSettings regional(locale);
    JournalFolder folder;
    addDay(folder, QDate(2004, 3, 10), QStringLiteral("10"));
    addDay(folder, QDate(2004, 3, 11), QStringLiteral("11"));
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("1"));
    JournalStore store(folder.location());
    Table& table = store.journal();
    table.Open();
    QVERIFY(Lookups::locateDay(table, QDate(2004, 3, 1)));
    QCOMPARE(field(table, JournalField::Typ).EditText(), QStringLiteral("1"));
    // The shown date text must be the regional form of the day, whatever form the file holds.
    QCOMPARE(field(table, JournalField::Datum).EditText(),
             RegionalSettings::current().DateText(QDate(2004, 3, 1)));
    QVERIFY(Lookups::locateDay(table, QDate(2004, 3, 11)));
    QCOMPARE(field(table, JournalField::Typ).EditText(), QStringLiteral("11"));
    // 3 January, day and month swapped, must not match 1 March.
    QVERIFY(!Lookups::locateDay(table, QDate(2004, 1, 3)));
    QVERIFY(!Lookups::locateDayText(table, QStringLiteral("not a date")));
}

// A failed lookup leaves the current record (Typ 4) and the Browse state as they were.
void StoreTest::lookupOfMissingDayKeepsCurrentRecord() {
    JournalFolder folder;
    addDay(folder, QDate(2020, 5, 1), QStringLiteral("3"));
    addDay(folder, QDate(2020, 5, 3), QStringLiteral("4"));
    JournalStore store(folder.location());
    Table& table = store.journal();
    table.Open();
    table.Last();
    QVERIFY(!Lookups::locateDay(table, QDate(2020, 5, 2)));
    QCOMPARE(field(table, JournalField::Typ).EditText(), QStringLiteral("4"));
    QCOMPARE(table.State(), DataSetState::Browse);
}

// A lookup while on an untouched new record drops it: back in Browse, the table empty and nothing
// written.
void StoreTest::lookupDropsUntouchedNewRecord() {
    JournalFolder folder;
    JournalStore store(folder.location());
    Table& table = store.journal();
    table.Open();
    table.Insert();
    QVERIFY(!Lookups::locateDay(table, QDate(2020, 5, 2)));
    QCOMPARE(table.State(), DataSetState::Browse);
    QVERIFY(table.IsEmpty());
    QVERIFY(folder.journalRows().isEmpty());
}

// Edit on an empty table starts an insert instead, with the date still null.
void StoreTest::editOnEmptyTableInserts() {
    JournalFolder folder;
    JournalStore store(folder.location());
    store.journal().Open();
    store.journal().Edit();
    QCOMPARE(store.journal().State(), DataSetState::Insert);
    QVERIFY(field(store.journal(), JournalField::Datum).IsNull());
}

// Delete during an insert only drops the new record: the file keeps its one row and that row (Typ
// 3) becomes current again.
void StoreTest::deleteWhileInsertingRemovesNothing() {
    JournalFolder folder;
    addDay(folder, QDate(2020, 5, 1), QStringLiteral("3"));
    JournalStore store(folder.location());
    Table& table = store.journal();
    table.Open();
    table.Insert();
    field(table, JournalField::Typ).setEditText(QStringLiteral("5"));
    table.Delete();
    QCOMPARE(table.State(), DataSetState::Browse);
    QCOMPARE(folder.journalRows().size(), 1);
    QCOMPARE(field(table, JournalField::Typ).EditText(), QStringLiteral("3"));
}

// Delete while in Edit removes the record. After the middle day the next one (Typ 3) becomes
// current; after the last, the preceding one (Typ 1).
void StoreTest::deleteMovesToFollowingRecord() {
    JournalFolder folder;
    for (int day = 1; day <= 3; ++day)
        addDay(folder, QDate(2020, 5, day), QString::number(day));
    JournalStore store(folder.location());
    Table& table = store.journal();
    table.Open();
    QVERIFY(Lookups::locateDay(table, QDate(2020, 5, 2)));
    table.Edit();
    table.Delete();
    QCOMPARE(field(table, JournalField::Typ).EditText(), QStringLiteral("3"));
    table.Delete(); // the last one: the preceding record becomes current
    QCOMPARE(field(table, JournalField::Typ).EditText(), QStringLiteral("1"));
    QCOMPARE(folder.journalRows(),
             QStringList{QStringLiteral("'2020-05-01'|1|NULL|NULL|NULL|NULL")});
}

void StoreTest::deleteOnEmptyTableFails() {
    JournalFolder folder;
    JournalStore store(folder.location());
    store.journal().Open();
    // Delete with no record throws CumuletError.
    QVERIFY_THROWS_EXCEPTION(CumuletError, store.journal().Delete());
}

// Post with nothing pending throws, and neither the state nor the file changes.
void StoreTest::postInBrowseFails() {
    JournalFolder folder;
    addDay(folder, QDate(2020, 5, 1), QStringLiteral("3"));
    JournalStore store(folder.location());
    store.journal().Open();
    const QStringList before = folder.journalRows();
    QVERIFY_THROWS_EXCEPTION(CumuletError, store.journal().Post());
    QCOMPARE(store.journal().State(), DataSetState::Browse);
    QCOMPARE(folder.journalRows(), before);
}

// Close drops the pending Temp1 of 22 without writing it. Reopening shows the stored 1.
void StoreTest::closeDropsPendingChange() {
    JournalFolder folder;
    addDay(folder, QDate(2020, 5, 1), QStringLiteral("3"), QStringLiteral("1"));
    const QStringList before = folder.journalRows();
    JournalStore store(folder.location());
    store.journal().Open();
    store.journal().Edit();
    field(store.journal(), JournalField::Temp1).setEditText(QStringLiteral("22"));
    store.journal().Close();
    QCOMPARE(store.journal().State(), DataSetState::Inactive);
    QCOMPARE(folder.journalRows(), before);
    store.journal().Open();
    QCOMPARE(field(store.journal(), JournalField::Temp1).EditText(), QStringLiteral("1"));
}

// Typ text against the calculated TypText: null Typ and the values 13 and -1 give a null TypText,
// and 0 gives a non-null empty text.
void StoreTest::typText_data() {
    QTest::addColumn<QString>("typ");
    QTest::addColumn<bool>("isNull");
    QTest::addColumn<QString>("text");
    QTest::newRow("null") << "" << true << "";
    QTest::newRow("0") << "0" << false << "";
    QTest::newRow("1") << "1" << false << "Sunny";
    QTest::newRow("12") << "12" << false << "Defense fog";
    QTest::newRow("13") << "13" << true << "";
    QTest::newRow("-1") << "-1" << true << "";
}

// TypText follows the typed Typ at once during an edit, before any post: "7" gives "Rain", and
// typing the first value back restores its null state.
void StoreTest::typText() {
    QFETCH(QString, typ);
    QFETCH(bool, isNull);
    QFETCH(QString, text);
    JournalFolder folder;
    addDay(folder, QDate(2020, 5, 1), typ);
    JournalStore store(folder.location());
    Table& table = store.journal();
    table.Open();
    QCOMPARE(field(table, JournalField::TypText).IsNull(), isNull);
    QCOMPARE(field(table, JournalField::TypText).EditText(), text);
    // Recomputed while editing, from the field's new text.
    table.Edit();
    field(table, JournalField::Typ).setEditText(QStringLiteral("7"));
    QCOMPARE(field(table, JournalField::TypText).EditText(), QStringLiteral("Rain"));
    field(table, JournalField::Typ).setEditText(typ);
    QCOMPARE(field(table, JournalField::TypText).IsNull(), isNull);
}

// Each row is text the locale's number or date form refuses for the field. 40000 is above 32767,
// the top of the SMALLINT type Typ has, and "2/30/2004" is a day February lacks.
void StoreTest::failedTextWriteKeepsValue_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    // The field as the user knows it, never the database's name.
    QTest::addColumn<QString>("named");
    QTest::newRow("en_US dangling exponent") << "en_US" << JournalField::Temp1 << "1E"
                                             << "for the morning temperature";
    QTest::newRow("en_US comma") << "en_US" << JournalField::Temp2 << "1,5"
                                 << "for the day temperature";
    QTest::newRow("de_DE point") << "de_DE" << JournalField::Temp3 << "1.5"
                                 << "for the evening temperature";
    QTest::newRow("sv_SE letters") << "sv_SE" << JournalField::Temp1 << "warm"
                                   << "for the morning temperature";
    QTest::newRow("C type range") << "C" << JournalField::Typ << "40000"
                                  << "for the weather type";
    QTest::newRow("C type decimal") << "C" << JournalField::Typ << "1.5"
                                    << "for the weather type";
    QTest::newRow("en_US date") << "en_US" << JournalField::Datum << "2/30/2004"
                                << "for the day";
    QTest::newRow("de_DE date order") << "de_DE" << JournalField::Datum << "2004-03-01"
                                      << "for the day";
}

// A refused text must throw a ConversionError naming the typed text and the user's name for the
// field, but not the column name, and leave the field's text and the record's Modified flag as
// they were.
void StoreTest::failedTextWriteKeepsValue() {
    QFETCH(QString, locale);
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    ScopedRegionalSettings regional(locale);
    JournalFolder folder;
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("4"), QStringLiteral("1.5"),
           QStringLiteral("2.5"), QStringLiteral("3.5"));
    JournalStore store(folder.location());
    Table& table = store.journal();
    table.Open();
    table.Edit();
    Field& target = table.FieldByName(fieldName);
    const QString before = target.EditText();
    try {
        target.setEditText(text);
        QFAIL("the text was accepted");
    } catch (const ConversionError& error) {
        QVERIFY2(error.message().contains(text), qPrintable(error.message()));
        QFETCH(QString, named);
        QVERIFY2(error.message().contains(named), qPrintable(error.message()));
        QVERIFY2(!error.message().contains(fieldName), qPrintable(error.message()));
    }
    QCOMPARE(target.EditText(), before);
    QVERIFY(!table.Modified());
}

// Empty text makes the field null, so the stored 1.5 is posted as NULL.
void StoreTest::emptyTextSetsNull() {
    JournalFolder folder;
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("4"), QStringLiteral("1.5"));
    JournalStore store(folder.location());
    Table& table = store.journal();
    table.Open();
    table.Edit();
    field(table, JournalField::Temp1).setEditText(QString());
    QVERIFY(field(table, JournalField::Temp1).IsNull());
    table.Post();
    QCOMPARE(folder.journalRows().first(), QStringLiteral("'2004-03-01'|4|NULL|NULL|NULL|NULL"));
}

// Under de_DE the day and the decimal comma are read in the regional form, stored as 2004-03-01
// and -12.25, and shown again in the regional form.
void StoreTest::textFormsFollowRegionalSettings() {
    ScopedRegionalSettings regional(QStringLiteral("de_DE"));
    JournalFolder folder;
    JournalStore store(folder.location());
    Table& table = store.journal();
    table.Open();
    table.Insert();
    field(table, JournalField::Datum).setEditText(QStringLiteral("01.03.2004"));
    field(table, JournalField::Temp1).setEditText(QStringLiteral("-12,25"));
    // The note is text: "1.50" must stay "1.50".
    field(table, JournalField::Notering).setEditText(QStringLiteral("1.50"));
    table.Post();
    QCOMPARE(folder.journalRows().first(),
             QStringLiteral("'2004-03-01'|NULL|-12.25|NULL|NULL|'1.50'"));
    QCOMPARE(field(table, JournalField::Temp1).EditText(), QStringLiteral("-12,25"));
    QCOMPARE(field(table, JournalField::Datum).EditText(), QStringLiteral("01.03.2004"));
}

// Open tells the link (event 1) before the OnDataChange handler runs; Close sends only event 0 and
// no handler call.
void StoreTest::boundControlsHearBeforeHandler() {
    JournalFolder folder;
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("4"));
    JournalStore store(folder.location());
    RecordingLink link;
    link.setDataSource(&store.journalSource());
    store.journalSource().OnDataChange = [&](const Field*) {
        link.log << QStringLiteral("handler");
    };
    store.journal().Open();
    QCOMPARE(link.log, (QStringList{QStringLiteral("link1"), QStringLiteral("handler")}));
    link.log.clear();

    // Text still held by a control reaches the record before the commit decides.
    store.journal().Edit();
    link.log.clear();
    // The control's pending "17" for Temp2 is taken by updateData during First and committed with
    // the record, so the file shows 17.0. The log puts update before handler.
    link.pendingField = &field(store.journal(), JournalField::Temp2);
    link.pendingText = QStringLiteral("17");
    store.journal().First();
    QCOMPARE(folder.journalRows().first(), QStringLiteral("'2004-03-01'|4|NULL|17.0|NULL|NULL"));
    QVERIFY(link.log.indexOf(QStringLiteral("update")) <
            link.log.indexOf(QStringLiteral("handler")));

    link.log.clear();
    store.journal().Close();
    QCOMPARE(link.log, QStringList{QStringLiteral("link0")});
}

// Temp1 is 5, -7.5, null and 5 on days 3, 1, 2, 4. "Temp1 ASC, Datum ASC" gives 2,1,3,4 with the
// null first. Typ 2, 1, null, 1 gives 2,1,4,3. The current record stays on 3 January through the
// sort.
void StoreTest::sortPutsNullsFirstAndKeepsCurrent() {
    JournalFolder folder;
    addDay(folder, QDate(2020, 1, 3), QStringLiteral("2"), QStringLiteral("5"));
    addDay(folder, QDate(2020, 1, 1), QStringLiteral("1"), QStringLiteral("-7.5"));
    addDay(folder, QDate(2020, 1, 2), QString(), QString());
    addDay(folder, QDate(2020, 1, 4), QStringLiteral("1"), QStringLiteral("5"));
    JournalStore store(folder.location());
    Table& table = store.journal();
    table.Open();
    // Without a sort: ascending dates.
    QCOMPARE(field(table, JournalField::Datum).AsVariant().toDate(), QDate(2020, 1, 1));
    QVERIFY(Lookups::locateDay(table, QDate(2020, 1, 3)));

    // Day numbers of column 0 (Datum) in the table's present row order.
    auto order = [&] {
        QStringList days;
        for (int row = 0; row < table.RecordCount(); ++row)
            days << QString::number(table.valueAt(row, 0).toDate().day());
        return days.join(QLatin1Char(','));
    };
    table.setSort(QStringLiteral("Temp1 ASC, Datum ASC"));
    QCOMPARE(order(), QStringLiteral("2,1,3,4"));
    QCOMPARE(field(table, JournalField::Datum).AsVariant().toDate(), QDate(2020, 1, 3));
    table.setSort(QStringLiteral("Typ ASC, Datum ASC"));
    QCOMPARE(order(), QStringLiteral("2,1,4,3"));
    table.setSort(QStringLiteral("Datum ASC"));
    QCOMPARE(order(), QStringLiteral("1,2,3,4"));
}

// A sort text with a statement appended, or naming no field, throws CumuletError and leaves the
// sort empty.
void StoreTest::sortRejectsUnknownText() {
    JournalFolder folder;
    JournalStore store(folder.location());
    store.journal().Open();
    QVERIFY_THROWS_EXCEPTION(CumuletError,
                             store.journal().setSort(QStringLiteral("Datum; DROP TABLE CU")));
    QVERIFY_THROWS_EXCEPTION(CumuletError, store.journal().setSort(QStringLiteral("Nothing ASC")));
    QCOMPARE(store.journal().Sort(), QString());
}

// Days 1 to 5 have Typ equal to the day, and the filter keeps even Typ values, leaving days 2 and
// 4. Filtering while on day 5, which is dropped, moves the current record to day 2, and a lookup
// cannot reach a filtered-out day.
void StoreTest::filterShowsAcceptedRecordsOnly() {
    JournalFolder folder;
    for (int day = 1; day <= 5; ++day)
        addDay(folder, QDate(2020, 1, day), QString::number(day));
    JournalStore store(folder.location());
    Table& table = store.journal();
    table.OnFilterRecord = [](Table& t) {
        return t.FieldByName(JournalField::Typ).AsVariant().toInt() % 2 == 0;
    };
    table.Open();
    table.Last();
    table.setFiltered(true);
    QCOMPARE(table.RecordCount(), 2);
    QCOMPARE(field(table, JournalField::Typ).EditText(), QStringLiteral("2"));
    table.Next();
    QCOMPARE(field(table, JournalField::Typ).EditText(), QStringLiteral("4"));
    table.Next();
    QVERIFY(table.Eof());
    QVERIFY(!Lookups::locateDay(table, QDate(2020, 1, 3)));
    table.setFiltered(false);
    QCOMPARE(table.RecordCount(), 5);
    QVERIFY(Lookups::locateDay(table, QDate(2020, 1, 3)));
}

// A row written through another connection after Open stays unseen until Refresh. Refresh keeps
// day 5 current though the new 1 January row sorts before it.
void StoreTest::refreshSeesOtherConnectionsRows() {
    JournalFolder folder;
    addDay(folder, QDate(2020, 1, 5), QStringLiteral("5"));
    JournalStore store(folder.location());
    Table& table = store.journal();
    table.Open();
    addDay(folder, QDate(2020, 1, 1), QStringLiteral("1"));
    QVERIFY(!Lookups::locateDay(table, QDate(2020, 1, 1)));
    table.Refresh();
    QCOMPARE(field(table, JournalField::Typ).EditText(),
             QStringLiteral("5")); // current stays current
    QVERIFY(Lookups::locateDay(table, QDate(2020, 1, 1)));
}

// 7 changes times 3 sort texts, the empty one meaning no sort.
void StoreTest::refreshAfterOwnPostsMatchesAFreshRead_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("sort");
    for (const char* change : {"insert between", "insert first", "insert twice", "move a day",
                               "insert then delete", "edit a note", "outside change too"})
        for (const char* sort : {"", "Temp1 DESC", "Notering ASC, Datum DESC"})
            QTest::addRow("%s, sort '%s'", change, sort)
                << QString::fromLatin1(change) << QString::fromLatin1(sort);
}

// A refresh after this table's own posts reads back only what it posted: the rows, their
// order and the current record must be what a table opened afresh shows.
void StoreTest::refreshAfterOwnPostsMatchesAFreshRead() {
    QFETCH(QString, change);
    QFETCH(QString, sort);
    JournalFolder folder;
    // Days 3 to 11 odd, Typ equal to the day, Temp1 day times 1.5 (7 gives 10.5), note "note 7".
    for (int day : {3, 5, 7, 9, 11})
        addDay(folder, QDate(2020, 1, day), QString::number(day), QString::number(day * 1.5), {},
               {}, QStringLiteral("note %1").arg(day));
    JournalStore store(folder.location());
    Table& table = store.journal();
    table.Open();
    table.setSort(sort);
    // Posts a day typed field by field; the note's leading and trailing spaces must read back the
    // same as in a fresh table.
    auto insertDay = [&](int day, const QString& temp) {
        table.Insert();
        field(table, JournalField::Datum).setAsVariant(QDate(2020, 1, day));
        field(table, JournalField::Typ).setEditText(QStringLiteral("4"));
        field(table, JournalField::Temp1).setEditText(temp);
        field(table, JournalField::Notering).setEditText(QStringLiteral(" typed  "));
        table.Post();
    };
    if (change == QStringLiteral("insert between")) {
        insertDay(6, QStringLiteral("2.50"));
    } else if (change == QStringLiteral("insert first")) {
        insertDay(1, QStringLiteral("-4"));
    } else if (change == QStringLiteral("insert twice")) {
        insertDay(10, QStringLiteral("0"));
        // The second insert leaves Temp1 null, which then has to take its place under the Temp1
        // sort too.
        insertDay(4, QString());
    } else if (change == QStringLiteral("move a day")) {
        // 3 January becomes 10 January, between 9 and 11, so the record moves in date order.
        QVERIFY(Lookups::locateDay(table, QDate(2020, 1, 3)));
        table.Edit();
        field(table, JournalField::Datum).setAsVariant(QDate(2020, 1, 10));
        table.Post();
    } else if (change == QStringLiteral("insert then delete")) {
        insertDay(8, QStringLiteral("1"));
        QVERIFY(Lookups::locateDay(table, QDate(2020, 1, 5)));
        table.Delete();
    } else if (change == QStringLiteral("edit a note")) {
        QVERIFY(Lookups::locateDay(table, QDate(2020, 1, 7)));
        table.Edit();
        field(table, JournalField::Notering).setEditText(QStringLiteral("A"));
        table.Post();
    } else {
        insertDay(2, QStringLiteral("3"));
        // A row from another connection after the own post; Refresh must pick it up as a fresh
        // read does.
        addDay(folder, QDate(2020, 1, 8), QStringLiteral("8"));
    }
    // The day current before Refresh must stay current, at the same RecNo a fresh table reaches by
    // locating it.
    const QDate current = field(table, JournalField::Datum).AsVariant().toDate();
    table.Refresh();

    JournalStore fresh(folder.location());
    Table& reread = fresh.journal();
    reread.Open();
    reread.setSort(sort);
    // The text of every field in every row, in the table's order.
    auto rows = [](const Table& each) {
        QStringList texts;
        for (int row = 0; row < each.RecordCount(); ++row) {
            QStringList values;
            for (int index = 0; index < each.fieldCount(); ++index)
                values << each.textAt(row, index);
            texts << values.join(QLatin1Char('|'));
        }
        return texts;
    };
    QCOMPARE(rows(table), rows(reread));
    QCOMPARE(field(table, JournalField::Datum).AsVariant().toDate(), current);
    QVERIFY(Lookups::locateDay(reread, current));
    QCOMPARE(table.RecNo(), reread.RecNo());
}

// An empty setup table gives no settings record. A row written by another connection is found only
// after Refresh.
void StoreTest::settingsLookup() {
    JournalFolder folder;
    JournalStore store(folder.location());
    store.settings().Open();
    QVERIFY(!Lookups::locateSettings(store.settings()));
    folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 1)"));
    store.settings().Refresh();
    QVERIFY(Lookups::locateSettings(store.settings()));
    QCOMPARE(field(store.settings(), SettingsField::Gradformat).EditText(), QStringLiteral("1"));
}

void StoreTest::postRefusedKeepsChanges() {
    JournalFolder folder;
    addDay(folder, QDate(2020, 1, 5), QStringLiteral("5"));
    JournalStore store(folder.location());
    Table& table = store.journal();
    table.Open();
    table.Edit();
    field(table, JournalField::Temp1).setEditText(QStringLiteral("3"));
    // Another program holds a write lock for longer than the busy timeout would wait.
    folder.execJournal(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON CU BEGIN "
                                      "SELECT RAISE(ABORT, 'refused by the test'); END"));
    try {
        table.Post();
        QFAIL("the post was accepted");
    } catch (const DatabaseError& error) {
        QVERIFY(error.message().contains(QStringLiteral("refused by the test")));
    }
    // After the refused post the record stays in Edit with the typed 3, still Modified.
    QCOMPARE(table.State(), DataSetState::Edit);
    QCOMPARE(field(table, JournalField::Temp1).EditText(), QStringLiteral("3"));
    QVERIFY(table.Modified());
}

void StoreTest::onlyChangedColumnsAreWritten() {
    JournalFolder folder;
    // A value this program cannot read as a date must survive an edit of another field.
    folder.execJournal(QStringLiteral("INSERT INTO CU (Datum, Typ) VALUES ('someday', 3)"));
    JournalStore store(folder.location());
    Table& table = store.journal();
    table.Open();
    table.Edit();
    field(table, JournalField::Typ).setEditText(QStringLiteral("4"));
    table.Post();
    QCOMPARE(folder.journalRows().first(), QStringLiteral("'someday'|4|NULL|NULL|NULL|NULL"));
}

// Each row is a text the open error must contain. The empty expectation for the truncated file
// accepts any message.
void StoreTest::openFailures_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing file") << "missing"
                                  << "Could not find file";
    QTest::newRow("empty file") << "empty"
                                << "not an SQLite database";
    QTest::newRow("random bytes") << "random"
                                  << "not an SQLite database";
    QTest::newRow("access file") << "access"
                                 << "Microsoft Access";
    QTest::newRow("other tables") << "other"
                                  << "has no table 'CU'";
    QTest::newRow("missing field") << "nofield"
                                   << "no field 'Temp3'";
    QTest::newRow("wrong type") << "wrongtype"
                                << "'Temp1'";
    QTest::newRow("truncated") << "truncated"
                               << "";
}

void StoreTest::openFailures() {
    QFETCH(QString, setup);
    QFETCH(QString, expected);
    JournalFolder folder(false);
    const QString path = folder.filePath(Schema::journalFileName());
    // Replaces the journal file's contents with the given bytes; opening WriteOnly truncates it
    // first.
    auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Starts from an empty file and runs the SQL, so the database holds only that one table.
    auto makeWith = [&](const QString& sql) {
        write(QByteArray());
        folder.execJournal(sql);
    };
    if (setup == QStringLiteral("empty")) {
        write(QByteArray());
    } else if (setup == QStringLiteral("random")) {
        QByteArray bytes;
        // 4096 bytes from a fixed formula, the same on every run.
        for (int i = 0; i < 4096; ++i)
            bytes.append(static_cast<char>((i * 7919 + 13) % 251));
        write(bytes);
    } else if (setup == QStringLiteral("access")) {
        // Zeros with the text "Standard Jet DB" at offset 4, which the error must report as a
        // Microsoft Access file.
        QByteArray bytes(4096, '\0');
        bytes.replace(4, 15, QByteArrayLiteral("Standard Jet DB"));
        write(bytes);
    } else if (setup == QStringLiteral("other")) {
        makeWith(QStringLiteral("CREATE TABLE notes (x TEXT)"));
    } else if (setup == QStringLiteral("nofield")) {
        makeWith(QStringLiteral("CREATE TABLE CU (Datum DATETIME, Typ SMALLINT, Temp1 DOUBLE, "
                                "Temp2 DOUBLE, Notering TEXT)"));
    } else if (setup == QStringLiteral("wrongtype")) {
        makeWith(QStringLiteral("CREATE TABLE CU (Datum DATETIME, Typ SMALLINT, Temp1 TEXT, "
                                "Temp2 DOUBLE, Temp3 DOUBLE, Notering TEXT)"));
    } else if (setup == QStringLiteral("truncated")) {
        // 400 days with 200-character notes spread over many pages; halving the file cuts the
        // database off partway.
        Schema::createJournal(path);
        for (int i = 0; i < 400; ++i)
            addDay(folder, QDate(2000, 1, 1).addDays(i), QStringLiteral("1"), {}, {}, {},
                   QString(200, QLatin1Char('x')));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() / 2));
    }
    // Taken before Open: a failed open must leave the table Inactive, create no file where none
    // was, and change no byte.
    const QByteArray before = fileHash(path);
    const bool existed = QFile::exists(path);

    JournalStore store(folder.location());
    try {
        store.journal().Open();
        QFAIL("the journal opened");
    } catch (const DatabaseError& error) {
        QVERIFY2(error.message().contains(expected), qPrintable(error.message()));
        // The truncated file's message is not required to name the path.
        if (setup != QStringLiteral("truncated"))
            QVERIFY2(error.message().contains(path), qPrintable(error.message()));
    }
    QCOMPARE(store.journal().State(), DataSetState::Inactive);
    QCOMPARE(QFile::exists(path), existed);
    QCOMPARE(fileHash(path), before);
}

QTEST_GUILESS_MAIN(StoreTest)
#include "tst_store.moc"
