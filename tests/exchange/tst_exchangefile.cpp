// The exchange file: golden cases, the text rules of its columns and bytes, and the merge's
// promises about the journal (one record per day, a failing line stores nothing, a failing
// database leaves the journal as it was).
//
// A golden case is a folder under tests/data/exchange holding:
//   locale          the regional settings ("en_US", "de_DE", "sv_SE")
//   before.sql      statements filling the journal first (optional)
//   settings.sql    statements filling the settings (optional: no settings record)
//   export.txt      the exact bytes an export of that journal writes (optional)
//   import.txt      a file to import next (optional), then
//   after.rows      the journal's rows afterwards, as quote() of each field joined by "|"
//   settings.after  quote(Gradformat) afterwards, or "none" for no settings record
//   unit-error      present when storing the unit of the first line fails
#include "bench/JournalGenerator.h"
#include "core/Errors.h"
#include "core/ImportLimits.h"
#include "core/JournalFields.h"
#include "core/JournalStore.h"
#include "core/Lookups.h"
#include "core/Schema.h"
#include "core/Table.h"
#include "exchange/DateOrder.h"
#include "exchange/ExchangeEncoding.h"
#include "exchange/ExchangeFile.h"
#include "exchange/ExchangeLineReader.h"
#include "exchange/ExchangeText.h"
#include "exchange/ExchangeWriter.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace cumulet;
using namespace cumulet::test;

namespace {

// The lines saved as an export saves them.
WriteResult saveLines(const QString& fileName, const QStringList& lines) {
    // The lambda captures the list by reference, so it may only be called during this call. The
    // saver asks for lines by index up to the count given.
    return ExchangeFile::saveLines(fileName, lines.size(),
                                   [&lines](qsizetype i) { return lines[i]; });
}

QString goldenRoot() {
    // CUMULET_TEST_DATA is a string literal given by the build, and adjacent literals join at
    // compile time.
    return QStringLiteral(CUMULET_TEST_DATA "/exchange");
}

// A file that cannot be opened gives an empty array, so callers see no difference between a
// missing file and an empty one.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QString fileText(const QString& path) {
    return QString::fromUtf8(fileBytes(path));
}

// QVERIFY and QCOMPARE return only from this helper, not from the calling test; a failure is still
// recorded against the test.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// quote(Gradformat) of the settings record, or "none".
QString settingsValue(const JournalFolder& folder) {
    // The connection has a name of its own, so it does not disturb the store's connections, and it
    // is opened fresh on each call.
    const QString name = QStringLiteral("exchange-settings-check");
    QString value = QStringLiteral("none");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(folder.filePath(Schema::settingsFileName()));
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT quote(Gradformat) FROM setup WHERE Nyckel = 1"));
        if (query.next())
            value = query.value(0).toString();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

// Runs one statement per non-empty line, so every statement in a golden .sql file must fit on a
// single line. The flag picks the journal or the settings database.
void runStatements(const JournalFolder& folder, const QString& path, bool journal) {
    const QString text = fileText(path);
    for (const QString& statement : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (journal)
            folder.execJournal(statement);
        else
            folder.execSettings(statement);
    }
}

// The lines of the journal on disk, read by a store of its own.
QStringList linesOnDisk(const JournalLocation& location) {
    // A new store reads only what is on disk, so comparing its lines with those of the tested
    // store shows whether that store's memory agrees with the file.
    JournalStore fresh(location);
    fresh.open();
    return ExchangeFile::WriteExchangeLines(fresh);
}

void addNote(const JournalFolder& folder, QDate day, const QString& note) {
    QString literal = note;
    // Doubling each single quote makes the note a valid SQL string literal; the record gets type 1
    // and an ISO date.
    literal.replace(QLatin1Char('\''), QStringLiteral("''"));
    folder.execJournal(
        QStringLiteral("INSERT INTO CU (Datum, Typ, Notering) VALUES ('%1', 1, '%2')")
            .arg(day.toString(Qt::ISODate), literal));
}

// A record line with the date, type, morning temperature and note in their columns.
QString recordLine(const QString& date, const QString& type, const QString& temp1 = {},
                   const QString& note = {}) {
    // The widths 6 + 20 + 4 + 60 + 1500 give a record line of 1590 columns. The type therefore
    // starts at column 27, the temperature at column 31 and the note at offset 90.
    return QStringLiteral("WDATA ") + ExchangeFile::PadRight(date, 20) +
           ExchangeFile::PadRight(type, 4) + ExchangeFile::PadRight(temp1, 60) +
           ExchangeFile::PadRight(note, 1500);
}

QByteArray utf16(const QString& text, bool bigEndian) {
    // Each QChar is one UTF-16 unit, so a character beyond the BMP goes out as its surrogate pair.
    // In little-endian order 'a' becomes the bytes 61 00 after the FF FE mark.
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

// The bytes of a literal, NULs included.
template <std::size_t N> QByteArray bytesOf(const char (&literal)[N]) {
    // N counts the terminating NUL, which is dropped. A QByteArray built from a plain char pointer
    // would instead stop at the first embedded NUL.
    return QByteArray(literal, static_cast<qsizetype>(N - 1));
}

// Every calendar day with more than one record, in the journal file.
QStringList daysWithTwoRecords(const JournalFolder& folder) {
    QHash<QString, int> perDay;
    for (const QString& row : folder.journalRows())
        ++perDay[row.section(QLatin1Char('|'), 0, 0).mid(1, 10)];
    QStringList days;
    for (auto it = perDay.cbegin(); it != perDay.cend(); ++it) {
        if (it.value() > 1)
            days << it.key();
    }
    return days;
}

} // namespace

class ExchangeFileTest : public QObject {
    Q_OBJECT

private slots:
    void readerLimits_data();
    void readerLimits();
    void goldenCases_data();
    void goldenCases();
    void padRight_data();
    void padRight();
    void readingWindows_data();
    void readingWindows();
    void decodeLines_data();
    void decodeLines();
    void encodingChoice_data();
    void encodingChoice();
    void exportFileWritesWhatThePanelSaves_data();
    void exportFileWritesWhatThePanelSaves();
    void notesComeBackExactly_data();
    void notesComeBackExactly();
    void generatedJournalComesBackAsItWas();
    void valuesLongerThanTheirColumns_data();
    void valuesLongerThanTheirColumns();
    void dayHiddenByFilterIsOverwritten();
    void doubledDayKeepsOneOverwritten_data();
    void doubledDayKeepsOneOverwritten();
    void writeCommitsPendingRecordAndEndsOnLast();
    void writeFollowsSortAndFilter();
    void refusedLineIsDroppedAlone();
    void failingDatabaseLeavesJournalAsItWas();
    void failedSaveKeepsPreviousFile_data();
    void failedSaveKeepsPreviousFile();
    void saveFailures_data();
    void saveFailures();
    void saveKeepsPermissionsAndLinks();
    void missingFileCannotBeLoaded();
    void importReport_data();
    void importReport();
    void notAnExchangeFile_data();
    void notAnExchangeFile();
    void ambiguousDatesStoreNothingUntilChosen();
    void failingDeviceFailsTheSave();
};

void ExchangeFileTest::goldenCases_data() {
    QTest::addColumn<QString>("folder");
    const QDir root(goldenRoot());
    // One row per case folder, sorted by name. The check for an empty list keeps a wrong data path
    // from passing by running nothing.
    const QStringList cases = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QVERIFY(!cases.isEmpty());
    for (const QString& name : cases)
        QTest::newRow(qPrintable(name)) << root.filePath(name);
}

void ExchangeFileTest::goldenCases() {
    QFETCH(QString, folder);
    const QDir golden(folder);
    // trimmed drops the file's line end, so the file may end with a newline.
    const QString locale = fileText(golden.filePath(QStringLiteral("locale"))).trimmed();
    QVERIFY(!locale.isEmpty());
    ScopedRegionalSettings regional(locale);

    // Both ways: the lines held as the panel shows them, and the file written or read line
    // by line (the tool).
    for (const bool streamed : {false, true}) {
        // Each pass gets a fresh folder, so the streamed pass never sees what the first pass
        // imported.
        JournalFolder journal;
        // Both statement files run before the store opens, so the store reads the journal and
        // settings as they were filled.
        if (golden.exists(QStringLiteral("before.sql")))
            runStatements(journal, golden.filePath(QStringLiteral("before.sql")), true);
        if (golden.exists(QStringLiteral("settings.sql")))
            runStatements(journal, golden.filePath(QStringLiteral("settings.sql")), false);
        JournalStore store(journal.location());
        store.open();

        if (golden.exists(QStringLiteral("export.txt"))) {
            const QString written = journal.filePath(QStringLiteral("export.txt"));
            if (streamed)
                QVERIFY(ExchangeFile::exportFile(written, store));
            else
                QVERIFY(ExchangeFile::saveText(written, ExchangeFile::journalText(store)));
            // The export is compared byte for byte, line ends and encoding included.
            QCOMPARE(fileBytes(written), fileBytes(golden.filePath(QStringLiteral("export.txt"))));
        }
        // Cases with no import.txt only check the export; after.rows and settings.after are read
        // only when there is an import.
        if (!golden.exists(QStringLiteral("import.txt")))
            continue;

        const QString input = golden.filePath(QStringLiteral("import.txt"));
        ExchangeFile::ReadResult result;
        if (streamed) {
            const std::optional<ExchangeFile::ReadResult> read =
                ExchangeFile::importFile(input, store);
            QVERIFY(read);
            result = *read;
        } else {
            const std::optional<ExchangeText> text = ExchangeFile::readText(input);
            QVERIFY(text);
            result = ExchangeFile::mergeText(*text, store);
        }
        // unitStored must be false exactly when the case holds a unit-error file.
        QCOMPARE(result.unitStored, !golden.exists(QStringLiteral("unit-error")));
        // chopped(1) drops the single newline that ends after.rows, so the file must end with
        // exactly one.
        QCOMPARE(journal.journalRows().join(QLatin1Char('\n')),
                 fileText(golden.filePath(QStringLiteral("after.rows"))).chopped(1));
        QCOMPARE(settingsValue(journal),
                 fileText(golden.filePath(QStringLiteral("settings.after"))).trimmed());
        // What the store holds in memory is what is on disk.
        QCOMPARE(ExchangeFile::WriteExchangeLines(store), linesOnDisk(store.location()));
    }
}

void ExchangeFileTest::padRight_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("padded");
    // PadRight fills with spaces up to the width and leaves longer text whole.
    QTest::newRow("empty") << QString() << 4 << QStringLiteral("    ");
    QTest::newRow("shorter") << QStringLiteral("4") << 4 << QStringLiteral("4   ");
    QTest::newRow("as long") << QStringLiteral("abcd") << 4 << QStringLiteral("abcd");
    QTest::newRow("longer, never cut") << QStringLiteral("abcdef") << 4 << QStringLiteral("abcdef");
    // One character outside the Basic Multilingual Plane is one column.
    QTest::newRow("astral character")
        << QStringLiteral("\U0001F327x") << 4 << QStringLiteral("\U0001F327x  ");
}

void ExchangeFileTest::padRight() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, padded);
    QCOMPARE(ExchangeFile::PadRight(text, width), padded);
}

void ExchangeFileTest::readingWindows_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    // "WDATA " takes columns 1 to 6, the date columns 7 to 16, then ten spaces run up to column
    // 26, which puts the type's "4" at column 27. The windows are 1-based {column, width}.
    const QString date = QStringLiteral("WDATA 12/24/2004          4   ");
    QTest::newRow("date") << date << 7 << 19 << QStringLiteral("12/24/2004");
    QTest::newRow("type") << date << 27 << 3 << QStringLiteral("4");
    // A line ending inside the window gives what is there, and one ending before the window gives
    // an empty text.
    QTest::newRow("line ends inside")
        << QStringLiteral("WDATA 1/2/3") << 7 << 19 << QStringLiteral("1/2/3");
    QTest::newRow("line ends before") << QStringLiteral("WDATA") << 7 << 19 << QString();
    QTest::newRow("wider text is cut")
        << QStringLiteral("SETUP 12") << 7 << 1 << QStringLiteral("1");
    // Tab, the control bytes and CR are stripped with the spaces at both ends, while the space
    // inside the text is kept.
    QTest::newRow("controls and spaces around")
        << QStringLiteral("WDATA \t\x01 a b \x7f\r") << 7 << 19 << QStringLiteral("a b");
    // Six astral characters fill columns 1 to 6, so column 7 is 'x', and a width of 2 gives "xy".
    QTest::newRow("astral characters count once")
        << QStringLiteral("\U0001F327\U0001F327\U0001F327\U0001F327\U0001F327\U0001F327xyz") << 7
        << 2 << QStringLiteral("xy");
}

void ExchangeFileTest::readingWindows() {
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(int, width);
    QFETCH(QString, text);
    QCOMPARE(ExchangeFile::windowText(line, {column, width}), text);
}

void ExchangeFileTest::decodeLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // No bytes give no lines, and a final line end does not start an extra empty line.
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{QString()};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("LF, last line unended") << QByteArray("a\nb") << QStringList{u"a"_qs, u"b"_qs};
    // Files saved with old Mac line ends end every line with CR alone.
    QTest::newRow("lone CR ends a line") << QByteArray("a\rb\r\n") << QStringList{u"a"_qs, u"b"_qs};
    // Two CRs in a row end an empty line between "b" and "c".
    QTest::newRow("CR only") << QByteArray("a\rb\r\rc")
                             << QStringList{u"a"_qs, u"b"_qs, QString(), u"c"_qs};
    // The 12 bytes are the FF FE mark, then 'a', CR, LF, 0xE4 and CR, each followed by a zero
    // byte. The explicit length keeps those zero bytes.
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE"
                                             "a\0\r\0\n\0\xE4\0\r\0",
                                             12)
                               << QStringList{u"a"_qs, u"\u00e4"_qs};
    // After the FE FF mark come 'a', CR and U+2603, each with its high byte first; the last line
    // has no line end.
    QTest::newRow("UTF-16 BE, CR only")
        << QByteArray("\xFE\xFF\0a\0\r\x26\x03", 8) << QStringList{u"a"_qs, u"\u2603"_qs};
    QTest::newRow("UTF-8") << QByteArray("V\xc3\xa4"
                                         "der\r\n")
                           << QStringList{u"V\u00e4der"_qs};
    QTest::newRow("UTF-8 mark dropped")
        << QByteArray("\xef\xbb\xbfSETUP 0\r\n") << QStringList{u"SETUP 0"_qs};
    // Bytes that are not valid UTF-8 make the whole file decode as code page 1252, where 0x80 is
    // the euro sign and 0x93 and 0x94 are curly quotes.
    QTest::newRow("Windows-1252") << QByteArray("V\xe4"
                                                "der p\xe5 sj\xf6n \x80 \x93x\x94\r\n")
                                  << QStringList{
                                         u"V\u00e4der p\u00e5 sj\u00f6n \u20ac \u201cx\u201d"_qs};
    // The five bytes code page 1252 leaves undefined decode to the control characters of the same
    // number rather than to replacement characters.
    QTest::newRow("undefined 1252 bytes")
        << QByteArray("\x81\x8d\x8f\x90\x9d") << QStringList{u"\u0081\u008d\u008f\u0090\u009d"_qs};
    // A lead byte without its continuation at the end makes the whole file fail as UTF-8, even
    // though the first line is plain ASCII.
    QTest::newRow("UTF-8 cut off at the end is 1252")
        << QByteArray("ok\r\n\xc3") << QStringList{u"ok"_qs, u"\u00c3"_qs};
    QTest::newRow("overlong UTF-8 is 1252")
        << QByteArray("\xc0\xaf") << QStringList{u"\u00c0\u00af"_qs};
    QTest::newRow("UTF-8 surrogate is 1252")
        << QByteArray("\xed\xa0\x80") << QStringList{u"\u00ed\u00a0\u20ac"_qs};
    // The UTF-8 mark is dropped only when the file decodes as UTF-8. Here the last byte does not,
    // so the mark's three bytes stay as text.
    QTest::newRow("UTF-8 mark before 1252 bytes is text")
        << QByteArray("\xef\xbb\xbf"
                      "A\r\n\xe5")
        << QStringList{u"\u00ef\u00bb\u00bfA"_qs, u"\u00e5"_qs};
    // decodeLines keeps trailing spaces and tabs; only the merge reader below strips the spaces.
    QTest::newRow("padding spaces") << QByteArray("WDATA 1   \r\n   \r\n b\t \r\n")
                                    << QStringList{u"WDATA 1   "_qs, u"   "_qs, u" b\t "_qs};
    QTest::newRow("UTF-16 LE padding")
        << utf16(u"a  \r\n \u0120 "_qs, false) << QStringList{u"a  "_qs, u" \u0120 "_qs};
    QTest::newRow("UTF-16 BE padding")
        << utf16(u"\u2003 \r\n"_qs, true) << QStringList{u"\u2003 "_qs};
}

void ExchangeFileTest::decodeLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(ExchangeEncoding::decodeLines(bytes), lines);
    // The line reader of large files reads the same lines.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines.txt"));
    writeBytes(path, bytes);
    QCOMPARE(ExchangeFile::loadLines(path), std::optional<QStringList>(lines));
    // Read for a merge, the spaces that end each line are left out, and the lines are the
    // same whether they were kept in memory or are read from the file again, in every pass.
    QStringList withoutPadding;
    // Only spaces are dropped: " b\t " becomes " b\t", which keeps both the leading space and the
    // tab.
    for (QString line : lines) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        withoutPadding << line;
    }
    // With the default limit, lines may be kept in memory; with 0, nothing is kept and every pass
    // reads the file again. Both must give the same lines.
    for (const qsizetype kept : {ExchangeLineReader::KeptBytesLimit, qsizetype(0)}) {
        ExchangeLineReader reader(path, ExchangeLineReader::Trailing::DropSpaces, kept);
        QVERIFY(reader.open());
        QCOMPARE(reader.lineCount(), qsizetype(lines.size()));
        // Two passes with a rewind between them show that rewind starts again from the first line.
        for (int pass = 0; pass < 2; ++pass) {
            QStringList read;
            QString line;
            while (reader.next(line))
                read << line;
            QCOMPARE(read, withoutPadding);
            reader.rewind();
        }
    }
}

void ExchangeFileTest::encodingChoice_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");
    // Lines plain in ASCII go out as they are, each ending in CR LF, the last one included.
    QTest::newRow("ASCII") << QStringList{u"SETUP 0"_qs, u"WDATA x"_qs}
                           << QByteArray("SETUP 0\r\nWDATA x\r\n");
    QTest::newRow("Swedish, code page 1252") << QStringList{u"V\u00e4der p\u00e5 sj\u00f6n"_qs}
                                             << QByteArray("V\xe4"
                                                           "der p\xe5 sj\xf6n\r\n");
    QTest::newRow("euro and quotes, code page 1252")
        << QStringList{u"\u20ac \u201cq\u201d \u0178"_qs} << QByteArray("\x80 \x93q\x94 \x9f\r\n");
    QTest::newRow("Cyrillic, UTF-8")
        << QStringList{u"ok"_qs, u"\u0421\u043d"_qs} << QByteArray("ok\r\n\xd0\xa1\xd0\xbd\r\n");
    // Written in code page 1252, "Ã¥" would be C3 A5, which reads back as UTF-8 "å". So the file
    // is written as UTF-8 instead.
    QTest::newRow("1252 bytes that are UTF-8, UTF-8")
        << QStringList{u"\u00c3\u00a5"_qs} << QByteArray("\xc3\x83\xc2\xa5\r\n");
    // In code page 1252, the second line's E5 followed by a space is no valid UTF-8, so the whole
    // file reads back as 1252 and 1252 is kept.
    QTest::newRow("one line not UTF-8 decides")
        << QStringList{u"\u00c3\u00a5"_qs, u"\u00e5 "_qs} << QByteArray("\xc3\xa5\r\n\xe5 \r\n");
}

void ExchangeFileTest::encodingChoice() {
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    // Saving and loading again must give the very same lines, which is what the encoding chosen
    // has to guarantee.
    QVERIFY(saveLines(path, lines));
    QCOMPARE(fileBytes(path), bytes);
    QCOMPARE(ExchangeFile::loadLines(path), std::optional<QStringList>(lines));
}

// The tool writes the file straight from the database, line by line into bytes; the panel
// saves the lines it shows. Both give the same bytes, in the same encoding.
void ExchangeFileTest::exportFileWritesWhatThePanelSaves_data() {
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QByteArray>("noteBytes"); // how the first note is written
    QTest::newRow("no days") << QStringList() << QByteArray();
    QTest::newRow("ASCII") << QStringList{u"Windy"_qs, QString()} << QByteArray("Windy");
    QTest::newRow("Swedish, code page 1252") << QStringList{u"V\u00e4der"_qs, u"sj\u00f6"_qs}
                                             << QByteArray("V\xe4"
                                                           "der");
    QTest::newRow("euro, code page 1252") << QStringList{u"5 \u20ac"_qs} << QByteArray("5 \x80");
    // A single character outside code page 1252 anywhere makes the whole file UTF-8, so even "å"
    // is written as C3 A5.
    QTest::newRow("Cyrillic late in the journal, UTF-8")
        << QStringList{u"\u00e5"_qs, u"ok"_qs, u"\u0421"_qs} << QByteArray("\xc3\xa5");
    QTest::newRow("1252 bytes that are UTF-8, UTF-8")
        << QStringList{u"\u00c3\u00a5"_qs} << QByteArray("\xc3\x83\xc2\xa5");
    // The line break of the first note is written as 0xB6, the pilcrow in code page 1252, and the
    // second note runs past the 1500 columns of a note.
    QTest::newRow("line breaks and a long note")
        << QStringList{u"a\nb"_qs, QString(1600, QLatin1Char('x'))}
        << QByteArray("a\xb6"
                      "b");
}

void ExchangeFileTest::exportFileWritesWhatThePanelSaves() {
    QFETCH(QStringList, notes);
    QFETCH(QByteArray, noteBytes);
    ScopedRegionalSettings regional(QStringLiteral("de_DE"));
    JournalFolder folder;
    // A settings record with code 1, so every file must begin "SETUP 1".
    folder.execSettings(QStringLiteral("INSERT INTO setup VALUES (1, 1)"));
    for (qsizetype i = 0; i < notes.size(); ++i) {
        // Note i gets the day notes.size() - i after 1 March. With two notes, the first goes on 3
        // March and the second on 2 March, so with the lines in date order the first note sits on
        // the last record line.
        addNote(folder, QDate(2004, 3, 1).addDays(notes.size() - i), notes[i]);
        // The update has no condition and runs after each insert, so every day carries a negative
        // decimal value and one in exponent form, both under de_DE.
        folder.execJournal(QStringLiteral("UPDATE CU SET Temp1 = -12.5, Temp3 = 1e-7"));
    }
    const QString saved = folder.filePath(QStringLiteral("saved.txt"));
    const QString exported = folder.filePath(QStringLiteral("exported.txt"));
    {
        JournalStore store(folder.location());
        store.open();
        QVERIFY(saveLines(saved, ExchangeFile::WriteExchangeLines(store)));
    }
    const QByteArray expected = fileBytes(saved);
    // A line break of a note is written as a pilcrow: one line per record.
    QCOMPARE(expected.count("\r\n"), notes.size() + 1);
    QVERIFY(expected.startsWith("SETUP 1\r\n"));
    if (!notes.isEmpty())
        QCOMPARE(expected.mid(expected.lastIndexOf("\r\nWDATA ") + 2 + 90, noteBytes.size()),
                 noteBytes);
    // The export must give the same bytes whether or not the journal table is already open, and
    // must leave it open or closed as it found it.
    for (const bool tableOpen : {false, true}) {
        JournalStore store(folder.location());
        store.settings().Open();
        if (tableOpen)
            store.journal().Open();
        QVERIFY(ExchangeFile::exportFile(exported, store));
        QCOMPARE(fileBytes(exported), expected);
        QCOMPARE(store.journal().Active(), tableOpen);
    }
}

// Each row is a note and what must come back from it. The pilcrow and the soft hyphen appear in
// the notes as text and must still survive, while CR LF and a lone CR come back as LF.
void ExchangeFileTest::notesComeBackExactly_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("readBack");
    auto same = [](const char* name, const QString& note) { QTest::newRow(name) << note << note; };
    same("line break", u"first\nsecond"_qs);
    same("breaks at both ends", u"\nstarts and ends with a break\n"_qs);
    same("blank lines", u"blank\n\n\nlines"_qs);
    same("pilcrow", u"See \u00b6 3"_qs);
    same("two pilcrows", u"\u00b6\u00b6"_qs);
    same("pilcrows around a break", u"\u00b6\n\u00b6"_qs);
    same("soft hyphen after a break", u"\n\u00adsoft hyphen"_qs);
    same("soft hyphens after a pilcrow", u"\u00b6\u00ad\u00ad after a pilcrow"_qs);
    same("soft hyphen alone", u"soft\u00adhyphen"_qs);
    same("tab", u"tab\tinside"_qs);
    QTest::newRow("CR LF and CR read back as LF") << u"a\r\nb\rc"_qs << u"a\nb\nc"_qs;
}

void ExchangeFileTest::notesComeBackExactly() {
    QFETCH(QString, note);
    QFETCH(QString, readBack);
    ScopedRegionalSettings regional(QStringLiteral("en_US"));
    JournalFolder folder;
    addNote(folder, QDate(2004, 3, 1), note);
    JournalStore store(folder.location());
    store.open();
    const QStringList lines = ExchangeFile::WriteExchangeLines(store);
    // One setup line and one record line: the note's breaks must not split the record.
    QCOMPARE(lines.size(), 2);
    // The notes are cleared on disk, so the value read back can only come from the lines.
    folder.execJournal(QStringLiteral("UPDATE CU SET Notering = NULL"));
    // The second store opens after the clearing, so it starts from the cleared note.
    JournalStore other(folder.location());
    other.open();
    ExchangeFile::ReadExchangeLines(lines, other);
    QVERIFY(Lookups::locateDay(other.journal(), QDate(2004, 3, 1)));
    QCOMPARE(other.journal().FieldByName(JournalField::Notering).AsVariant().toString(), readBack);
}

// A value longer than the window it is read back from is written as that window allows, no
// later field of its line moves, and the loss is told; values that fit are untouched. Each
// row: the records (SQL values), what an import of the export stores, and the losses told.
void ExchangeFileTest::valuesLongerThanTheirColumns_data() {
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("readBack");
    QTest::addColumn<QStringList>("losses");
    // 184 repeats give 1840 digits, enough for the 1834-character note and the 1500 kept of it.
    const QString digits = u"0123456789"_qs.repeated(184);
    const QString longNote = digits.left(1834);
    const QString day1 = u"'2004-03-01'"_qs;
    auto record = [](const QString& values) { return QStringList{values}; };

    QTest::newRow("note of 1,834 characters")
        << record(u"('2004-03-01', 1, 2.5, NULL, NULL, '%1')"_qs.arg(longNote))
        << QStringList{day1 + u"|1|2.5|NULL|NULL|'"_qs + digits.left(1500) + u"'"_qs}
        << QStringList{u"line 2 (2004-03-01): the note is 1,834 characters; the file keeps "
                       "the first 1,500."_qs};
    // The kept form 1.23457E11 is 10 characters and reads back as 123457000000.0.
    QTest::newRow("twelve-digit temperature")
        << record(u"('2004-03-01', 1, 123456789012, 3, NULL, 'ok')"_qs)
        << QStringList{day1 + u"|1|123457000000.0|3.0|NULL|'ok'"_qs}
        << QStringList{u"line 2 (2004-03-01): the morning temperature 123456789012 is 12 "
                       "characters; the file keeps 1.23457E11."_qs};
    QTest::newRow("22-character temperature before a note")
        << record(u"('2004-03-01', 1, NULL, NULL, -1.23456789012345e-100, 'ok')"_qs)
        << QStringList{day1 + u"|1|NULL|NULL|-1.23e-100|'ok'"_qs}
        << QStringList{u"line 2 (2004-03-01): the evening temperature -1.23456789012345E-100 "
                       "is 22 characters; the file keeps -1.23E-100."_qs};
    // Plain, it takes 11 characters; in exponent form it fits whole and nothing is lost.
    QTest::newRow("small temperature fits in exponent form")
        << record(u"('2004-03-01', 1, 0.000099999, NULL, NULL, 'ok')"_qs)
        << QStringList{day1 + u"|1|9.9999e-05|NULL|NULL|'ok'"_qs} << QStringList{};
    // A type too long for its column is left empty rather than cut, and the temperatures and note
    // after it stay in their columns.
    QTest::newRow("type of five digits")
        << record(u"('2004-03-01', 12345, 1.5, -0.5, 7, 'shifted no more')"_qs)
        << QStringList{day1 + u"|NULL|1.5|-0.5|7.0|'shifted no more'"_qs}
        << QStringList{u"line 2 (2004-03-01): the weather type 12345 is 5 characters; the file "
                       "leaves it empty."_qs};
    // It fits the column written, but not the window read.
    QTest::newRow("type of four digits")
        << record(u"('2004-03-01', 1000, NULL, NULL, NULL, 'x')"_qs)
        << QStringList{day1 + u"|NULL|NULL|NULL|NULL|'x'"_qs}
        << QStringList{u"line 2 (2004-03-01): the weather type 1000 is 4 characters; the file "
                       "leaves it empty."_qs};
    QTest::newRow("every loss of a day, in column order, on the day's own line")
        << QStringList{u"('2004-03-01', 1, NULL, NULL, NULL, 'fits')"_qs,
                       u"('2004-03-02', 12345, 1, 123456789012, 2, '%1')"_qs.arg(longNote)}
        << QStringList{day1 + u"|1|NULL|NULL|NULL|'fits'"_qs,
                       u"'2004-03-02'|NULL|1.0|123457000000.0|2.0|'"_qs + digits.left(1500) +
                           u"'"_qs}
        << QStringList{u"line 3 (2004-03-02): the weather type 12345 is 5 characters; the file "
                       "leaves it empty."_qs,
                       u"line 3 (2004-03-02): the day temperature 123456789012 is 12 characters; "
                       "the file keeps 1.23457E11."_qs,
                       u"line 3 (2004-03-02): the note is 1,834 characters; the file keeps the "
                       "first 1,500."_qs};
    QTest::newRow("note of exactly 1,500 characters")
        << record(u"('2004-03-01', 1, NULL, NULL, NULL, '%1')"_qs.arg(digits.left(1500)))
        << QStringList{day1 + u"|1|NULL|NULL|NULL|'"_qs + digits.left(1500) + u"'"_qs}
        << QStringList{};
    // Two UTF-16 units each, one column each.
    const QString astral = u"\U0001F327"_qs.repeated(1500);
    // 1500 characters beyond the BMP are 3000 UTF-16 units but 1500 columns, so nothing is lost.
    QTest::newRow("note of 1,500 characters beyond the BMP")
        << record(u"('2004-03-01', 1, NULL, NULL, NULL, '%1')"_qs.arg(astral))
        << QStringList{day1 + u"|1|NULL|NULL|NULL|'"_qs + astral + u"'"_qs} << QStringList{};
    // 1499 x's, the break and the 11 characters of "tail of ten" make 1511; the break takes the
    // 1500th column and is kept.
    QTest::newRow("note whose line break falls on the last column")
        << record(u"('2004-03-01', 1, NULL, NULL, NULL, '%1' || char(10) || 'tail of ten')"_qs.arg(
               u"x"_qs.repeated(1499)))
        << QStringList{day1 + u"|1|NULL|NULL|NULL|'"_qs + u"x"_qs.repeated(1499) + u"\n'"_qs}
        << QStringList{u"line 2 (2004-03-01): the note is 1,511 characters; the file keeps the "
                       "first 1,500."_qs};
    // The pilcrow takes two columns in the file; one of them alone would read as a break.
    QTest::newRow("note whose pilcrow would be cut in half")
        << record(u"('2004-03-01', 1, NULL, NULL, NULL, '%1\u00b6tail')"_qs.arg(
               u"x"_qs.repeated(1499)))
        << QStringList{day1 + u"|1|NULL|NULL|NULL|'"_qs + u"x"_qs.repeated(1499) + u"'"_qs}
        << QStringList{u"line 2 (2004-03-01): the note is 1,504 characters; the file keeps the "
                       "first 1,499."_qs};
}

void ExchangeFileTest::valuesLongerThanTheirColumns() {
    QFETCH(QStringList, records);
    QFETCH(QStringList, readBack);
    QFETCH(QStringList, losses);
    ScopedRegionalSettings regional(QStringLiteral("en_US"));
    // Both ways: the lines held whole (the panel) and the file written as it is made (the tool).
    for (const bool streamed : {false, true}) {
        JournalFolder folder;
        for (const QString& values : records)
            folder.execJournal(
                u"INSERT INTO CU (Datum, Typ, Temp1, Temp2, Temp3, Notering) VALUES "_qs + values);
        const QString file = folder.filePath(QStringLiteral("export.txt"));
        // The writer reports each value it had to cut into this object.
        ExchangeFit told;
        {
            JournalStore store(folder.location());
            store.open();
            if (streamed) {
                QVERIFY(ExchangeFile::exportFile(file, store, {}, &told));
            } else {
                QStringList lines;
                ExchangeFile::generateLines(
                    store, [&](const QString& line) { lines << line; }, {}, &told);
                QVERIFY(saveLines(file, lines));
            }
        }
        QCOMPARE(told.lossTexts(), losses);
        QCOMPARE(told.lossCount(), losses.size());
        // Nothing spills: every record line is as long as the columns, no longer.
        const std::optional<QStringList> lines = ExchangeFile::loadLines(file);
        QVERIFY(lines);
        // mid(1) skips the setup line. columnsOf counts columns rather than UTF-16 units, so the
        // astral note passes.
        for (const QString& line : lines->mid(1))
            QVERIFY(ExchangeFile::columnsOf(line) <= ExchangeFile::RecordLineWidth);

        // The journal is emptied and a new store opened, so the rows afterwards hold only what the
        // file carried.
        folder.execJournal(QStringLiteral("DELETE FROM CU"));
        JournalStore store(folder.location());
        store.open();
        const std::optional<ExchangeFile::ReadResult> read = ExchangeFile::importFile(file, store);
        QVERIFY(read);
        // A cut value still reads, so no line is skipped.
        QCOMPARE(read->linesSkipped, 0);
        QCOMPARE(folder.journalRows(), readBack);
    }
}

// Exporting and importing a generated journal changes no field of any record.
void ExchangeFileTest::generatedJournalComesBackAsItWas() {
    ScopedRegionalSettings regional(QStringLiteral("de_DE"));
    QTemporaryDir generated;
    // bench::generatedDays(10) gives the number of days this call creates, which the check below
    // relies on.
    bench::generateJournal(generated.path(), 10, 7);
    const JournalLocation location(generated.path());
    // The rowid is part of each row, so the comparison also fails if the import gives any record a
    // new rowid instead of keeping its old one.
    auto allRows = [&location] {
        QStringList rows;
        const QString name = QStringLiteral("exchange-generated-rows");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(location.journalFile());
            db.open();
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT rowid, quote(Datum), quote(Typ), quote(Temp1), "
                                      "quote(Temp2), quote(Temp3), quote(Notering) FROM CU"));
            while (query.next()) {
                QStringList cells;
                for (int i = 0; i < 7; ++i)
                    cells << query.value(i).toString();
                rows << cells.join(QLatin1Char('|'));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return rows;
    };
    const QStringList before = allRows();
    QCOMPARE(before.size(), bench::generatedDays(10));

    const QString file = QDir(generated.path()).filePath(QStringLiteral("WeatherData.txt"));
    {
        JournalStore store(location);
        store.open();
        QVERIFY(saveLines(file, ExchangeFile::WriteExchangeLines(store)));
    }
    {
        JournalStore store(location);
        store.open();
        const std::optional<ExchangeFile::ReadResult> result =
            ExchangeFile::importFile(file, store);
        QVERIFY(result);
        // Every day of the file is already in the journal, so each is replaced and all are counted
        // as stored.
        QCOMPARE(result->recordsStored, qsizetype(before.size()));
        QCOMPARE(result->linesSkipped, qsizetype(0));
    }
    QCOMPARE(allRows(), before);
}

// The List view's range filter must not hide a day from the import's lookup: the day is
// overwritten, not added a second time, and the filter is back on afterwards.
void ExchangeFileTest::dayHiddenByFilterIsOverwritten() {
    ScopedRegionalSettings regional(QStringLiteral("en_US"));
    JournalFolder folder;
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("1"), QStringLiteral("1"));
    addDay(folder, QDate(2004, 3, 2), QStringLiteral("2"), QStringLiteral("2"));
    JournalStore store(folder.location());
    store.open();
    // The filter keeps only 2 March, and the count of 1 shows that 1 March is hidden before the
    // import.
    store.journal().OnFilterRecord = [](Table& table) {
        return table.FieldByName(JournalField::Datum).AsVariant().toDate() == QDate(2004, 3, 2);
    };
    store.journal().setFiltered(true);
    QCOMPARE(store.journal().RecordCount(), 1);
    int changes = 0;
    store.journalSource().OnDataChange = [&](const Field*) { ++changes; };

    // The date is padded to 26 columns, so "9" sits at column 27 (the type) and "5" at column 31
    // (the morning temperature).
    const QStringList lines = {QStringLiteral("SETUP 0"),
                               ExchangeFile::PadRight(QStringLiteral("WDATA 3/1/2004"), 26) +
                                   QStringLiteral("9   5")};
    const ExchangeFile::ReadResult result = ExchangeFile::ReadExchangeLines(lines, store);
    QCOMPARE(result.recordsStored, qsizetype(1));
    // 1 March is changed in place and keeps its position, and 2 March is untouched.
    QCOMPARE(folder.journalRows(), QStringList({u"'2004-03-01'|9|5.0|NULL|NULL|NULL"_qs,
                                                u"'2004-03-02'|2|2.0|NULL|NULL|NULL"_qs}));
    QVERIFY(store.journal().Filtered());
    QCOMPARE(store.journal().RecordCount(), 1);
    // The bound controls hear of the merge once it is over, not once per field.
    QVERIFY(changes >= 1 && changes <= 2);
}

// A journal of old may hold two records of a day: the import overwrites the one a lookup
// of the day finds (the first in date order, then as stored) and leaves the other; a day
// given twice in the file is one record, the later line winning. The same whether the
// journal is open in the table (the panel) or written straight in the database (the tool).
void ExchangeFileTest::doubledDayKeepsOneOverwritten_data() {
    QTest::addColumn<bool>("tableOpen");
    QTest::newRow("journal table open") << true;
    QTest::newRow("journal table not open") << false;
}

void ExchangeFileTest::doubledDayKeepsOneOverwritten() {
    QFETCH(bool, tableOpen);
    ScopedRegionalSettings regional(QStringLiteral("en_US"));
    JournalFolder folder;
    folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 0)"));
    // 2 March is stored first, so its row comes first in the on-disk order.
    folder.execJournal(QStringLiteral("INSERT INTO CU (Datum, Typ) VALUES ('2004-03-02', 7)"));
    // Two records of 1 March, of types 1 and 2; the lookup finds the type 1 record first.
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("1"));
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("2"));
    const QString name = folder.filePath(QStringLiteral("import.txt"));
    // The 3/3 line of type 3 and -1.5 is followed by a second 3/3 line of type 4. The later line
    // replaces the whole record, so the -1.5 does not survive.
    writeBytes(name, QStringList{u"SETUP 1"_qs, recordLine(u"3/1/2004 10:00"_qs, u"9"_qs),
                                 recordLine(u"3/3/2004"_qs, u"3"_qs, u"-1.5"_qs),
                                 recordLine(u"3/3/2004"_qs, u"4"_qs, {}, u"later"_qs)}
                         .join(u"\r\n"_qs)
                         .toLatin1());
    JournalStore store(folder.location());
    // Settings are always open, but the journal table only in one row, which is how the panel and
    // the tool differ.
    store.settings().Open();
    if (tableOpen)
        store.journal().Open();
    const std::optional<ImportReport> report = ExchangeFile::importFile(name, store);
    QVERIFY(report);
    // Of 3 lines, 3 March is added once and replaced once, and 1 March is replaced: 1 added, 2
    // replaced.
    QCOMPARE(report->summary(), u"Read 3 lines: 1 days added, 2 replaced, 0 skipped."_qs);
    QCOMPARE(folder.journalRows(), QStringList({u"'2004-03-02'|7|NULL|NULL|NULL|NULL"_qs,
                                                u"'2004-03-01'|9|NULL|NULL|NULL|NULL"_qs,
                                                u"'2004-03-01'|2|NULL|NULL|NULL|NULL"_qs,
                                                u"'2004-03-03'|4|NULL|NULL|NULL|'later'"_qs}));
    // The file's SETUP 1 replaces the stored code 0.
    QCOMPARE(settingsValue(folder), u"1"_qs);
    QCOMPARE(store.journal().Active(), tableOpen);
    if (tableOpen) {
        // The open table reads the merged rows.
        QCOMPARE(store.journal().RecordCount(), 4);
        QVERIFY(Lookups::locateDay(store.journal(), QDate(2004, 3, 3)));
        QCOMPARE(store.journal().FieldByName(JournalField::Typ).EditText(), u"4"_qs);
    }
}

void ExchangeFileTest::writeCommitsPendingRecordAndEndsOnLast() {
    ScopedRegionalSettings regional(QStringLiteral("en_US"));
    JournalFolder folder;
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("1"));
    addDay(folder, QDate(2004, 3, 2), QStringLiteral("2"));
    JournalStore store(folder.location());
    store.open();
    // The first record is put in edit with a changed value that is never posted.
    QVERIFY(Lookups::locateDay(store.journal(), QDate(2004, 3, 1)));
    store.journal().Edit();
    store.journal().FieldByName(JournalField::Temp2).setEditText(QStringLiteral("21.5"));

    // Writing posts the pending edit first: the first record line shows 21.5, and so does the row
    // on disk.
    const QStringList lines = ExchangeFile::WriteExchangeLines(store);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(ExchangeFile::windowText(lines[1], ExchangeFile::Temp2Window), u"21.5"_qs);
    QCOMPARE(folder.journalRows().first(), u"'2004-03-01'|1|NULL|21.5|NULL|NULL"_qs);
    // After writing, the table is back in browse state.
    QCOMPARE(store.journal().State(), DataSetState::Browse);
    QVERIFY(store.journal().Eof());
    QCOMPARE(store.journal().RecNo(), 1);

    // An untouched new record is dropped, not written.
    store.journal().Insert();
    QCOMPARE(ExchangeFile::WriteExchangeLines(store).size(), 3);
    QCOMPARE(folder.journalRows().size(), 2);
}

void ExchangeFileTest::writeFollowsSortAndFilter() {
    ScopedRegionalSettings regional(QStringLiteral("en_US"));
    JournalFolder folder;
    // Types 1, 2 and 3 carry the morning temperatures 5, -5 and 0.
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("1"), QStringLiteral("5"));
    addDay(folder, QDate(2004, 3, 2), QStringLiteral("2"), QStringLiteral("-5"));
    addDay(folder, QDate(2004, 3, 3), QStringLiteral("3"), QStringLiteral("0"));
    JournalStore store(folder.location());
    store.open();
    // Sorted by temperature, the days run 2 March (-5), 3 March (0), 1 March (5); the filter then
    // drops type 3, leaving 2 March before 1 March.
    store.journal().setSort(QStringLiteral("Temp1 ASC, Datum ASC"));
    store.journal().OnFilterRecord = [](Table& table) {
        return table.FieldByName(JournalField::Typ).AsVariant().toInt() != 3;
    };
    store.journal().setFiltered(true);
    const QStringList lines = ExchangeFile::WriteExchangeLines(store);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(ExchangeFile::windowText(lines[1], ExchangeFile::DateWindow), u"3/2/2004"_qs);
    QCOMPARE(ExchangeFile::windowText(lines[2], ExchangeFile::DateWindow), u"3/1/2004"_qs);
}

// A line whose record the database refuses is rolled back alone.
void ExchangeFileTest::refusedLineIsDroppedAlone() {
    ScopedRegionalSettings regional(QStringLiteral("en_US"));
    JournalFolder folder;
    // RAISE(ABORT) in SQLite ends only the current statement and keeps the transaction, so the
    // other lines stay.
    folder.execJournal(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON CU WHEN NEW.Typ = 99 "
                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    JournalStore store(folder.location());
    store.open();
    // The date is padded to 26 columns, so the type starts at column 27.
    auto line = [](const char* date, const char* type) {
        return ExchangeFile::PadRight(QStringLiteral("WDATA ") + QLatin1String(date), 26) +
               QLatin1String(type);
    };
    const QStringList lines = {u"SETUP 0"_qs, line("3/1/2004", "1"), line("3/2/2004", "99"),
                               line("3/3/2004", "3")};
    const ExchangeFile::ReadResult result = ExchangeFile::ReadExchangeLines(lines, store);
    QCOMPARE(result.recordsStored, qsizetype(2));
    QCOMPARE(result.linesSkipped, qsizetype(1));
    QCOMPARE(folder.journalRows(), QStringList({u"'2004-03-01'|1|NULL|NULL|NULL|NULL"_qs,
                                                u"'2004-03-03'|3|NULL|NULL|NULL|NULL"_qs}));
    // Memory matches disk, so the refused record does not linger in the store.
    QCOMPARE(ExchangeFile::WriteExchangeLines(store), linesOnDisk(store.location()));
}

// When the database ends the whole transaction, nothing of the import stays, and the store
// shows the journal as it is on disk.
void ExchangeFileTest::failingDatabaseLeavesJournalAsItWas() {
    ScopedRegionalSettings regional(QStringLiteral("en_US"));
    JournalFolder folder;
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("1"), QStringLiteral("10"));
    // RAISE(ROLLBACK) in SQLite undoes the whole transaction, unlike the ABORT of the test above.
    folder.execJournal(
        QStringLiteral("CREATE TRIGGER give_up BEFORE INSERT ON CU WHEN NEW.Typ = 99 "
                       "BEGIN SELECT RAISE(ROLLBACK, 'disk gone'); END"));
    const QStringList before = folder.journalRows();
    JournalStore store(folder.location());
    store.open();
    auto line = [](const char* date, const char* type) {
        return ExchangeFile::PadRight(QStringLiteral("WDATA ") + QLatin1String(date), 26) +
               QLatin1String(type);
    };
    // The 3/1 line would change the existing day and the 3/2 line add one, but the 3/3 line rolls
    // back both, and the 3/4 line is never reached.
    const QStringList lines = {u"SETUP 0"_qs, line("3/1/2004", "5"), line("3/2/2004", "2"),
                               line("3/3/2004", "99"), line("3/4/2004", "4")};
    QVERIFY_THROWS_EXCEPTION(DatabaseError, ExchangeFile::ReadExchangeLines(lines, store));
    QCOMPARE(folder.journalRows(), before);
    // The store shows the single day on disk again rather than what the import had changed in
    // memory.
    QCOMPARE(store.journal().RecordCount(), 1);
    QCOMPARE(ExchangeFile::WriteExchangeLines(store), linesOnDisk(store.location()));
    // The journal takes the next import as usual.
    ExchangeFile::ReadExchangeLines({u"SETUP 0"_qs, line("3/2/2004", "2")}, store);
    QCOMPARE(folder.journalRows().size(), 2);
}

// A write that fails part-way (here: the file size limit, as a full disk would) leaves the
// previous file exactly as it was.
void ExchangeFileTest::failedSaveKeepsPreviousFile_data() {
    QTest::addColumn<int>("lineCount");
    QTest::newRow("large export") << 2000;
    QTest::newRow("small export") << 3;
}

void ExchangeFileTest::failedSaveKeepsPreviousFile() {
    QFETCH(int, lineCount);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("WeatherData.txt"));
    const QByteArray previous("SETUP 1\r\nthe previous export\r\n");
    writeBytes(path, previous);
    // Each line is 1590 columns, like a record line. Three lines with CR LF come to 4776 bytes,
    // well over the 2048 limit; 2000 lines are far over it.
    const QStringList lines(lineCount, QString(1590, QLatin1Char('x')));

    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writes past RLIMIT_FSIZE raise SIGXFSZ, whose default ends the process. With it ignored, the
    // write fails with EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    limited.rlim_cur = 2048;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const WriteResult saved = saveLines(path, lines);
    // The limit and handler are restored before any check, because a failing QVERIFY returns at
    // once and would leave them in place.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    // The reason is the system's text for EFBIG.
    QCOMPARE(saved.reason(), QStringLiteral("File too large"));
    QCOMPARE(fileBytes(path), previous);
    // The folder holds only the original file, so a failed save leaves nothing behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"WeatherData.txt"_qs});
}

void ExchangeFileTest::saveFailures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty name") << QString() << QStringLiteral("No such file or directory");
    QTest::newRow("missing folder") << QStringLiteral("no-such-folder/WeatherData.txt")
                                    << QStringLiteral("No such file or directory");
    QTest::newRow("a folder") << QStringLiteral(".") << QStringLiteral("Is a directory");
}

void ExchangeFileTest::saveFailures() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The current directory is moved into the temporary one, so relative names resolve there; it
    // is restored before the checks.
    QDir::setCurrent(dir.path());
    const WriteResult saved = saveLines(name, QStringList{u"SETUP 0"_qs});
    QDir::setCurrent(previous);
    QVERIFY(!saved);
    QCOMPARE(saved.reason(), reason);
    // cannotCreate wraps the name and the reason into the message shown to the user.
    QCOMPARE(saved.cannotCreate(name),
             QStringLiteral("Error! Can not create file %1: %2.").arg(name, reason));
    // Nothing is created: no file and no folder.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// A replaced export keeps its permissions and a link to it stays a link; a new one gets those
// of any new file.
void ExchangeFileTest::saveKeepsPermissionsAndLinks() {
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept.txt"));
    writeBytes(kept, "SETUP 1\r\n");
    // stat's permission bits are masked to 0777; 07777 is returned when stat fails, and no masked
    // mode can equal it.
    const auto modeOf = [](const QString& path) {
        struct stat made {};
        return ::stat(QFile::encodeName(path).constData(), &made) == 0 ? made.st_mode & 0777
                                                                       : 07777U;
    };
    QCOMPARE(::chmod(QFile::encodeName(kept).constData(), 0640), 0);
    QVERIFY(saveLines(kept, QStringList{u"SETUP 0"_qs}));
    QCOMPARE(fileBytes(kept), QByteArray("SETUP 0\r\n"));
    QCOMPARE(modeOf(kept), 0640U);

    const QString fresh = dir.filePath(QStringLiteral("fresh.txt"));
    QVERIFY(saveLines(fresh, QStringList{u"SETUP 0"_qs}));
    // umask can only be read by setting it, so it is set to 0 and restored at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // A new file gets 0666 less the umask, as any new file does.
    QCOMPARE(modeOf(fresh), 0666U & ~mask);

    const QString link = dir.filePath(QStringLiteral("link.txt"));
    QVERIFY(QFile::link(kept, link));
    // Saving through the link writes to its target: the link stays a link and the target gets the
    // new bytes.
    QVERIFY(saveLines(link, QStringList{u"SETUP 1"_qs}));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(fileBytes(kept), QByteArray("SETUP 1\r\n"));
    // Exactly the kept file, the new file and the link: nothing else is left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 3);
}

void ExchangeFileTest::missingFileCannotBeLoaded() {
    QTemporaryDir dir;
    // A missing file, an empty name and a folder all give nullopt.
    QCOMPARE(ExchangeFile::loadLines(dir.filePath(QStringLiteral("missing.txt"))), std::nullopt);
    QCOMPARE(ExchangeFile::loadLines(QString()), std::nullopt);
    QCOMPARE(ExchangeFile::loadLines(dir.path()), std::nullopt);
    ScopedRegionalSettings regional(QStringLiteral("en_US"));
    JournalFolder folder;
    JournalStore store(folder.location());
    store.open();
    // A missing file gives no report at all, and the settings are not touched.
    QCOMPARE(ExchangeFile::importFile(folder.filePath(QStringLiteral("missing.txt")), store),
             std::nullopt);
    QCOMPARE(settingsValue(folder), u"none"_qs);
}

// The report of an import: its counts, each skipped line with its number and reason, the
// order the dates were read in, and one record per day whatever the file holds. The
// journal holds 1 March 2004 (type 1) before each import.
void ExchangeFileTest::importReport_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("skipped");
    QTest::addColumn<QStringList>("rows");

    const QString march1 = u"'2004-03-01'|1|NULL|NULL|NULL|NULL"_qs;
    // Every line, the last included, ends with the given end, and the text is made Latin-1 bytes.
    auto file = [](const QStringList& lines, const char* end = "\r\n") {
        return (lines.join(QLatin1String(end)) + QLatin1String(end)).toLatin1();
    };
    QTest::newRow("counts and line numbers")
        << u"en_US"_qs
        << file({u"SETUP 0"_qs, recordLine(u"3/1/2004"_qs, u"7"_qs),
                 recordLine(u"2/31/2004"_qs, u"1"_qs), recordLine(u"3/2/2004"_qs, u"2"_qs),
                 recordLine(u"3/3/2004"_qs, u"3"_qs, u"abc"_qs), QString(),
                 recordLine(u"3/4/2004"_qs, u"x"_qs)})
        << u"Read 6 lines: 1 days added, 1 replaced, 4 skipped."_qs
        << QStringList{u"line 3: '2/31/2004' is not a date"_qs,
                       u"line 5: 'abc' is not a number for Temp1"_qs,
                       u"line 6: '' is not a date"_qs, u"line 7: 'x' is not a number for Typ"_qs}
        << QStringList{u"'2004-03-01'|7|NULL|NULL|NULL|NULL"_qs,
                       u"'2004-03-02'|2|NULL|NULL|NULL|NULL"_qs};
    // Before, each of these lines added a second record for 1 March on every import.
    QTest::newRow("a time of day finds the day")
        << u"en_US"_qs
        << file({u"SETUP 0"_qs, recordLine(u"3/1/2004 10:00"_qs, u"5"_qs),
                 recordLine(u"3/1/2004 22:30:15"_qs, u"6"_qs),
                 recordLine(u"3/2/2004 7:00 AM"_qs, u"2"_qs),
                 recordLine(u"3/2/2004 8:00 PM"_qs, u"3"_qs)})
        << u"Read 4 lines: 1 days added, 3 replaced, 0 skipped."_qs << QStringList()
        << QStringList{u"'2004-03-01'|6|NULL|NULL|NULL|NULL"_qs,
                       u"'2004-03-02'|3|NULL|NULL|NULL|NULL"_qs};
    // en_GB reads day first, so 01/03 is 1 March, and lines ending in CR alone still separate.
    QTest::newRow("CR-only line ends")
        << u"en_GB"_qs
        << file({u"SETUP 1"_qs, recordLine(u"01/03/2004"_qs, u"4"_qs, u"-2.5"_qs),
                 recordLine(u"02/03/2004"_qs, u"5"_qs)},
                "\r")
        << u"Read 2 lines: 1 days added, 1 replaced, 0 skipped."_qs << QStringList()
        << QStringList{u"'2004-03-01'|4|-2.5|NULL|NULL|NULL"_qs,
                       u"'2004-03-02'|5|NULL|NULL|NULL|NULL"_qs};
    // 13.03 can only be day first, so the dotted dates read under en_US. The note's "ö" and
    // snowman need the UTF-16 bytes to survive.
    const QString utf16Text = u"SETUP 0\r\n"_qs +
                              recordLine(u"13.03.2004"_qs, u"8"_qs, {}, u"Sn\u00f6 \u2603"_qs) +
                              u"\r\n"_qs + recordLine(u"01.03.2004"_qs, u"2"_qs) + u"\r\n"_qs;
    const QStringList utf16Rows{u"'2004-03-01'|2|NULL|NULL|NULL|NULL"_qs,
                                u"'2004-03-13'|8|NULL|NULL|NULL|'Sn\u00f6 \u2603'"_qs};
    QTest::newRow("UTF-16 little endian, German dates under en_US")
        << u"en_US"_qs << utf16(utf16Text, false)
        << u"Read 2 lines: 1 days added, 1 replaced, 0 skipped."_qs << QStringList() << utf16Rows;
    QTest::newRow("UTF-16 big endian")
        << u"de_DE"_qs << utf16(utf16Text, true)
        << u"Read 2 lines: 1 days added, 1 replaced, 0 skipped."_qs << QStringList() << utf16Rows;
    // 2/30 to 2/54 are never real days, so all 25 lines are skipped.
    QStringList many{u"SETUP 0"_qs};
    for (int i = 0; i < 25; ++i)
        many << recordLine(u"2/%1/2004"_qs.arg(30 + i), u"1"_qs);
    QStringList manyShown;
    for (int i = 0; i < 20; ++i)
        manyShown << u"line %1: '2/%2/2004' is not a date"_qs.arg(i + 2).arg(30 + i);
    manyShown << u"\u2026 and 5 more"_qs;
    QTest::newRow("at most 20 lines named")
        << u"en_US"_qs << file(many) << u"Read 25 lines: 0 days added, 0 replaced, 25 skipped."_qs
        << manyShown << QStringList{march1};
}

void ExchangeFileTest::importReport() {
    QFETCH(QString, locale);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, summary);
    QFETCH(QStringList, skipped);
    QFETCH(QStringList, rows);
    ScopedRegionalSettings regional(locale);
    JournalFolder folder;
    // 1 March of type 1 is in the journal before each import, as importReport_data assumes.
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("1"));
    folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 0)"));
    const QString name = folder.filePath(QStringLiteral("import.txt"));
    writeBytes(name, bytes);
    JournalStore store(folder.location());
    store.open();
    // Twice: a second import of the same file replaces what the first added.
    for (int round = 0; round < 2; ++round) {
        const std::optional<ImportReport> report = ExchangeFile::importFile(name, store);
        QVERIFY(report);
        QCOMPARE(report->outcome, ImportReport::Outcome::Imported);
        // The summary is checked only in the first round, since in the second every stored day
        // counts as a replacement.
        if (round == 0)
            QCOMPARE(report->summary(), summary);
        QCOMPARE(report->skippedTexts(20), skipped);
        // Every line read is either stored or skipped.
        QCOMPARE(report->recordsStored + report->linesSkipped, report->linesRead);
        // Neither import, the second one included, may leave a day with two records.
        QVERIFY(daysWithTwoRecords(folder).isEmpty());
    }
    QStringList onDisk = folder.journalRows();
    // Sorting the quoted dates puts the rows in date order, whatever order they are stored in.
    onDisk.sort();
    QCOMPARE(onDisk, rows);
}

// Files that are no exchange file stop the import before anything is stored.
void ExchangeFileTest::notAnExchangeFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    // bytesOf keeps the embedded NULs of the binary files.
    QTest::addRow("PDF") << bytesOf("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Length 12 "
                                    ">>\nstream\n\x00\x01\x02x\x9C\x03\x00\x00\x00\x00\x01"
                                    "\nendstream\nendobj\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n");
    QTest::addRow("ZIP") << bytesOf("PK\x03\x04\x14\x00\x00\x00\x08\x00WeatherData.txt"
                                    "\x00\x00PK\x05\x06\x00\x00\x00\x00");
    QTest::addRow("text without a date")
        << QByteArray("Dear diary,\r\nit rained all day.\r\nAnd the next.\r\n");
}

void ExchangeFileTest::notAnExchangeFile() {
    QFETCH(QByteArray, bytes);
    ScopedRegionalSettings regional(QStringLiteral("en_US"));
    JournalFolder folder;
    addDay(folder, QDate(2004, 3, 1), QStringLiteral("1"));
    // Settings code 1 is stored first and checked at the end, so a refused file must not apply its
    // unit either.
    folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 1)"));
    const QString name = folder.filePath(QStringLiteral("import.bin"));
    writeBytes(name, bytes);
    const QStringList before = folder.journalRows();
    JournalStore store(folder.location());
    store.open();
    const std::optional<ImportReport> report = ExchangeFile::importFile(name, store);
    QVERIFY(report);
    // Unlike a missing file, a file that can be read but is no exchange file still gives a report,
    // with its own outcome.
    QCOMPARE(report->outcome, ImportReport::Outcome::NotExchangeFile);
    QCOMPARE(report->recordsStored, qsizetype(0));
    QCOMPARE(folder.journalRows(), before);
    QCOMPARE(settingsValue(folder), u"1"_qs);
}

// Under de_DE, "3/1/2004" reads as 3 January and as 1 March alike: nothing is stored until
// an order is given, and then the days of that order are.
void ExchangeFileTest::ambiguousDatesStoreNothingUntilChosen() {
    ScopedRegionalSettings regional(QStringLiteral("de_DE"));
    JournalFolder folder;
    folder.execSettings(QStringLiteral("INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 0)"));
    const QString name = folder.filePath(QStringLiteral("import.txt"));
    // 3/1 and 4/2 read as dates in either order, and under de_DE the system's order does not read
    // them.
    writeBytes(name, (QStringList{u"SETUP 1"_qs, recordLine(u"3/1/2004"_qs, u"1"_qs),
                                  recordLine(u"4/2/2004"_qs, u"2"_qs)}
                          .join(u"\r\n"_qs) +
                      u"\r\n"_qs)
                         .toLatin1());
    JournalStore store(folder.location());
    store.open();
    const std::optional<ImportReport> asked = ExchangeFile::importFile(name, store);
    QVERIFY(asked);
    QCOMPARE(asked->outcome, ImportReport::Outcome::DatesAmbiguous);
    // The two readings are offered day/month first, each shown with the file's first date text.
    QCOMPARE(asked->candidates,
             (std::vector{DateOrder::Kind::DayMonthYear, DateOrder::Kind::MonthDayYear}));
    QCOMPARE(asked->candidateExamples,
             QStringList({u"3/1/2004 read as day/month/year: 3 January 2004"_qs,
                          u"3/1/2004 read as month/day/year: 1 March 2004"_qs}));
    QVERIFY(folder.journalRows().isEmpty());
    // Nothing is stored while the order is unsettled, and the file's SETUP 1 is not applied
    // either.
    QCOMPARE(settingsValue(folder), u"0"_qs);

    // The third argument gives the order, so the same file now imports.
    const std::optional<ImportReport> chosen =
        ExchangeFile::importFile(name, store, DateOrder::Kind::MonthDayYear);
    QCOMPARE(chosen->outcome, ImportReport::Outcome::Imported);
    QCOMPARE(chosen->orderDescription, u"month/day/year"_qs);
    QCOMPARE(folder.journalRows(), QStringList({u"'2004-03-01'|1|NULL|NULL|NULL|NULL"_qs,
                                                u"'2004-04-02'|2|NULL|NULL|NULL|NULL"_qs}));
    // Once imported, the file's unit code 1 is stored as well.
    QCOMPARE(settingsValue(folder), u"1"_qs);
}

// A device that fails part-way fails the save instead of reporting it written.
void ExchangeFileTest::failingDeviceFailsTheSave() {
    // Returns -1 for any write that would take the buffer past 4000 bytes, as a full device would.
    class FailingDevice : public QBuffer {
    public:
        qint64 writeData(const char* data, qint64 size) override {
            if (buffer().size() + size > 4000)
                return -1;
            return QBuffer::writeData(data, size);
        }
    };
    QStringList lines{u"SETUP 0"_qs};
    // A setup line and three record lines of 1590 columns each.
    for (int day = 1; day <= 3; ++day)
        lines << recordLine(u"3/%1/2004"_qs.arg(day), u"1"_qs);
    const auto write = [&lines](QIODevice& device) {
        // The encoding is chosen from all lines first and then handed to the writer. all_of stops
        // at the first putLine that returns false.
        const ExchangeEncoding::Encoding encoding =
            ExchangeEncoding::encodingFor(lines.size(), [&](qsizetype i) { return lines[i]; });
        return ExchangeWriter::write(device, encoding, [&](ExchangeWriter& out) {
            return std::all_of(lines.begin(), lines.end(),
                               [&](const QString& line) { return out.putLine(line); });
        });
    };
    FailingDevice failing;
    QVERIFY(failing.open(QIODevice::WriteOnly));
    QVERIFY(!write(failing));
    QBuffer sound;
    QVERIFY(sound.open(QIODevice::WriteOnly));
    QVERIFY(write(sound));
    QCOMPARE(sound.data().size(), qsizetype(7 + 2 + 3 * (1590 + 2)));
}

// The reader holds a file to the import limits, lowered here so that a small file reaches
// them: a line, the lines or the bytes one over is refused with TooLargeError naming what,
// and a file just at them is read.
void ExchangeFileTest::readerLimits_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told"); // empty: read
    const QByteArray setup = "SETUP 0\r\n";
    // The setup line is 9 bytes. Ten lines make 9 + 9 × 29 = 270 bytes; eleven make 299, still
    // within 300, so only the line limit refuses them.
    const QByteArray record = "WDATA 2004-03-01          1\r\n"; // 29 bytes
    QTest::newRow("ten lines") << setup + record.repeated(9) << QString();
    QTest::newRow("eleven lines") << setup + record.repeated(10)
                                  << u"The file has more than 10 lines"_qs;
    // The line length is counted without its line end: 100 bytes pass, though with CR LF they take
    // 102.
    QTest::newRow("a line of 100 bytes") << setup + QByteArray(100, 'x') + "\r\n" << QString();
    QTest::newRow("a line of 101 bytes") << setup + QByteArray(101, 'x') + "\r\n"
                                         << u"Line 2 of the file is longer than 100 bytes"_qs;
    // Without a line end the line is held until the end of the file: refused all the same.
    QTest::newRow("a last line of 101 bytes")
        << setup + QByteArray(101, 'x') << u"Line 2 of the file is longer than 100 bytes"_qs;
    // 9 + 3 × 92 + 14 + 2 = 301 bytes, with no line over 100 and only 5 lines, so only the byte
    // limit refuses it.
    QTest::newRow("a file of 301 bytes")
        << setup + (QByteArray(90, 'x') + "\r\n").repeated(3) + QByteArray(14, 'x') + "\r\n"
        << u"The file is larger than 300 bytes"_qs;
}

void ExchangeFileTest::readerLimits() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    ImportLimits limits;
    limits.lineBytes = 100;
    limits.lines = 10;
    limits.fileBytes = 300;
    // Trailing spaces are kept, and the limits are those lowered above.
    ExchangeLineReader reader(buffer, ExchangeLineReader::Trailing::Keep,
                              ExchangeLineReader::KeptBytesLimit, limits);
    QString refusal;
    bool opened = false;
    // open reports a file over a limit by throwing TooLargeError, whose message is kept for the
    // checks.
    try {
        opened = reader.open();
    } catch (const TooLargeError& error) {
        refusal = error.message();
    }
    if (told.isEmpty()) {
        QVERIFY2(opened, qPrintable(refusal));
        // Every accepted row ends each line with a line end, so the number of '\n' bytes is the
        // line count.
        QCOMPARE(reader.lineCount(), qsizetype(bytes.count('\n')));
    } else {
        // Only the start of the message is fixed, so what follows it may vary.
        QVERIFY2(refusal.startsWith(told), qPrintable(refusal));
    }
}

QTEST_GUILESS_MAIN(ExchangeFileTest)
#include "tst_exchangefile.moc"
