/*
 * Turns the journal into exchange-file lines, and merges a file's lines back into the journal.
 * forEachRecord is the one path that records take to become lines. It reads the open journal
 * table, or the database rows when the table is closed. It fits each record through ExchangeFit
 * and hands the texts to a callback that can stop it. generateLines, findLosses and exportFile
 * drive it with different callbacks, and journalText builds each line only when asked. Reading
 * goes the other way: a file or text becomes an ExchangeMerge::Lines pair of next and rewind, and
 * ExchangeMerge::merge does the work.
 */
#include "exchange/ExchangeFile.h"

#include "core/Errors.h"
#include "core/JournalFields.h"
#include "core/JournalRows.h"
#include "core/JournalStore.h"
#include "core/Table.h"
#include "core/UnitSetting.h"
#include "exchange/ExchangeLineReader.h"
#include "exchange/ExchangeWriter.h"

#include <algorithm>
#include <array>
#include <utility>

namespace cumulet {

namespace {

// Progress is reported every 256 records, and once more at the end with done equal to total.
constexpr qsizetype progressInterval = 256;

int unitOf(Table& settings) {
    // A settings record with no stored unit code gives "SETUP 0".
    return UnitSetting::storedCode(settings).value_or(0);
}

using RecordTexts = ExchangeLineFormat::RecordTexts;

// The journal table's fields of a record line, in the line's order.
using RecordFields = std::array<int, 6>;

// Indices are looked up once per pass so each row is read by index; their order must match the
// texts readRecord fills.
RecordFields recordFields(Table& journal) {
    return {
        journal.FieldByName(JournalField::Datum).index(),
        journal.FieldByName(JournalField::Typ).index(),
        journal.FieldByName(JournalField::Temp1).index(),
        journal.FieldByName(JournalField::Temp2).index(),
        journal.FieldByName(JournalField::Temp3).index(),
        journal.FieldByName(JournalField::Notering).index(),
    };
}

// The texts of the table's visible record at row, as they stand (not yet fitted).
void readRecord(const Table& journal, const RecordFields& fields, int row, RecordTexts& texts) {
    texts.date = journal.textAt(row, fields[0]);
    texts.type = journal.textAt(row, fields[1]);
    texts.temp1 = journal.textAt(row, fields[2]);
    texts.temp2 = journal.textAt(row, fields[3]);
    texts.temp3 = journal.textAt(row, fields[4]);
    texts.note = journal.valueAt(row, fields[5]).toString();
}

// The texts of every record, made to fit their columns: from the journal table as it stands
// (its order and filter) when it is open; else straight from the database in the order the
// table opens in, which gives the same lines without reading the journal into memory first.
// Stops when take answers false.
void forEachRecord(JournalStore& store, const std::function<bool(const RecordTexts&)>& take,
                   const ExchangeFile::Progress& progress, ExchangeFit& fit) {
    RecordTexts texts;
    // The setup line is the first.
    qsizetype line = 1;
    Table& journal = store.journal();
    // On this path no progress is reported at all, neither per row nor at the end, because the
    // loop returns before the closing progress call.
    if (!journal.Active()) {
        JournalRows rows(store);
        while (rows.next()) {
            texts.date = rows.text(JournalRows::Datum);
            texts.type = rows.text(JournalRows::Typ);
            texts.temp1 = rows.text(JournalRows::Temp1);
            texts.temp2 = rows.text(JournalRows::Temp2);
            texts.temp3 = rows.text(JournalRows::Temp3);
            texts.note = rows.value(JournalRows::Notering).toString();
            fit.fit(texts, ++line);
            if (!take(texts))
                return;
        }
        return;
    }
    journal.First();
    const RecordFields fields = recordFields(journal);
    const int count = journal.RecordCount();
    for (int row = 0; row < count; ++row) {
        readRecord(journal, fields, row, texts);
        fit.fit(texts, ++line);
        if (!take(texts))
            break;
        // For 600 rows: progress(256, 600), then (512, 600), then (600, 600) below. A take that
        // stops early still gets the closing (count, count).
        if (progress && (row + 1) % progressInterval == 0)
            progress(row + 1, count);
    }
    // Reading the rows in place gives what stepping with Next to the end gives, without a
    // notification per record.
    journal.Last();
    if (progress)
        progress(count, count);
}

} // namespace

void ExchangeFile::generateLines(JournalStore& store,
                                 const std::function<void(const QString&)>& sink,
                                 const Progress& progress, ExchangeFit* losses) {
    // Without a caller's ExchangeFit the losses go to this local one and are dropped, but the
    // texts are still shortened.
    ExchangeFit unheard;
    ExchangeFit& fit = losses ? *losses : unheard;
    // A reused losses object reports only this pass.
    fit.clear();
    sink(setupLine(unitOf(store.settings())));
    // One buffer for every record: writeRecordLine empties it each time, so a sink that keeps a
    // line must copy it.
    QString line;
    forEachRecord(
        store,
        [&](const RecordTexts& texts) {
            writeRecordLine(line, texts);
            sink(line);
            return true;
        },
        progress, fit);
}

ExchangeText ExchangeFile::journalText(JournalStore& store) {
    Table& journal = store.journal();
    journal.CheckBrowseMode();
    const QString setup = setupLine(unitOf(store.settings()));
    const RecordFields fields = recordFields(journal);
    // The setup line is index 0, so 10 records give 11 lines and index i is row i - 1.
    const qsizetype count = journal.RecordCount() + 1;
    // Where making every line would have left it.
    journal.Last();
    // The rows are read when a line is asked for, not now. If the table has fewer rows by then,
    // the lines past its end come back empty.
    auto lineAt = [&journal, fields, setup](qsizetype index) {
        if (index == 0)
            return setup;
        const int row = static_cast<int>(index - 1);
        if (row >= journal.RecordCount())
            return QString();
        RecordTexts texts;
        readRecord(journal, fields, row, texts);
        ExchangeFit fit;
        fit.fit(texts, index + 1);
        QString line;
        writeRecordLine(line, texts);
        return line;
    };
    // The widest line is the longer of the setup line and a record line.
    return ExchangeText::generated(count, std::max<qsizetype>(setup.size(), RecordLineWidth),
                                   std::move(lineAt));
}

void ExchangeFile::findLosses(JournalStore& store, ExchangeFit& losses, const Progress& progress) {
    losses.clear();
    // take always answers true, so every record is fitted and its losses told, but no line is
    // made.
    forEachRecord(
        store, [](const RecordTexts&) { return true; }, progress, losses);
}

QStringList ExchangeFile::WriteExchangeLines(JournalStore& store, const Progress& progress) {
    QStringList lines;
    // A closed table's row count is not at hand, so the list then grows as it goes.
    if (store.journal().Active())
        lines.reserve(store.journal().RecordCount() + 1);
    generateLines(
        store, [&](const QString& line) { lines.append(line); }, progress);
    return lines;
}

WriteResult ExchangeFile::exportFile(const QString& fileName, JournalStore& store,
                                     const Progress& progress, ExchangeFit* losses) {
    ExchangeFit unheard;
    ExchangeFit& fit = losses ? *losses : unheard;
    const QString setup = setupLine(unitOf(store.settings()));
    // Written in code page 1252 while the texts are probed, as most journals are: only when
    // a character turns out not to fit it (the writing stops there), or when the 1252 bytes
    // would read back as UTF-8, is the file written again, in UTF-8.
    ExchangeEncoding::Probe probe;
    // probing is true only for the first, code page 1252, pass. The UTF-8 pass writes without
    // probing.
    const auto writeIn = [&](ExchangeEncoding::Encoding encoding, bool probing) {
        return ExchangeWriter::write(fileName, encoding, [&](ExchangeWriter& out) {
            // A second writing tells the same losses again.
            fit.clear();
            bool fine = out.putLine(setup);
            forEachRecord(
                store,
                [&](const RecordTexts& texts) {
                    // Each piece probed as it is written: a note is made once.
                    forEachPiece(texts, [&](const QString& text, int width) {
                        if (probing)
                            probe.add(text);
                        out.putPiece(text, width);
                    });
                    // Once a character does not fit 1252, fine turns false. That stops
                    // forEachRecord and makes the writer's callback answer false.
                    fine = (!probing || probe.fits()) && out.endLine();
                    return fine;
                },
                progress, fit);
            return fine;
        });
    };
    // If this pass fails for another reason while every text fits, that failure is returned as it
    // stands.
    WriteResult written = writeIn(ExchangeEncoding::Encoding::Windows1252, true);
    if (probe.encoding() == ExchangeEncoding::Encoding::Windows1252)
        return written;
    // Reached when a text did not fit 1252 or the 1252 bytes would pass as UTF-8. The whole file
    // is written again.
    return writeIn(ExchangeEncoding::Encoding::Utf8, false);
}

ExchangeFile::ReadResult ExchangeFile::ReadExchangeLines(const QStringList& lines,
                                                         JournalStore& store,
                                                         const Progress& progress) {
    // No forced order and no BeforeImport: merge picks the date order itself.
    return ExchangeMerge::merge(lines, store, std::nullopt, progress);
}

std::optional<ExchangeFile::ReadResult>
ExchangeFile::importFile(const QString& fileName, JournalStore& store,
                         std::optional<DateOrder::Kind> forcedOrder, const Progress& progress,
                         const ExchangeMerge::BeforeImport& before) {
    // Only this reader drops trailing spaces; readText and loadLines use the reader's default.
    ExchangeLineReader reader(fileName, ExchangeLineReader::Trailing::DropSpaces);
    if (!reader.open())
        return std::nullopt;
    // next yields one line at a time and rewind restarts the file, so merge can pass over it more
    // than once without holding it.
    ExchangeMerge::Lines lines{[&](QString& line) { return reader.next(line); },
                               [&] { reader.rewind(); }};
    return ExchangeMerge::merge(lines, store, forcedOrder, progress, before);
}

WriteResult ExchangeFile::saveLines(const QString& fileName, qsizetype count,
                                    const ExchangeEncoding::LineAt& lineAt,
                                    const Progress& progress) {
    // encodingFor calls lineAt for every line before any is written, so each line is made twice:
    // once to choose, once to write.
    return ExchangeWriter::write(fileName, ExchangeEncoding::encodingFor(count, lineAt),
                                 [&](ExchangeWriter& out) {
                                     for (qsizetype i = 0; i < count; ++i) {
                                         if (!out.putLine(lineAt(i)))
                                             return false;
                                         if (progress && (i + 1) % progressInterval == 0)
                                             progress(i + 1, count);
                                     }
                                     if (progress)
                                         progress(count, count);
                                     return true;
                                 });
}

WriteResult ExchangeFile::saveText(const QString& fileName, const ExchangeText& text,
                                   const Progress& progress) {
    return saveLines(
        fileName, text.lineCount(), [&text](qsizetype i) { return text.line(i); }, progress);
}

std::optional<ExchangeText> ExchangeFile::readText(const QString& fileName) {
    ExchangeLineReader reader(fileName);
    if (!reader.open())
        return std::nullopt;
    ExchangeText text;
    QString line;
    // Only reading is guarded; what open throws for a refused file passes to the caller.
    try {
        while (reader.next(line))
            text.append(line);
    } catch (const CumuletError&) {
        // A file that fails part-way is as unreadable as one that does not open.
        return std::nullopt;
    }
    return text;
}

ExchangeFile::ReadResult ExchangeFile::mergeText(const ExchangeText& text, JournalStore& store,
                                                 std::optional<DateOrder::Kind> forcedOrder,
                                                 const Progress& progress,
                                                 const ExchangeMerge::BeforeImport& before) {
    qsizetype next = 0;
    // next counts lines handed out, and rewind sets it back to 0 for another pass.
    ExchangeMerge::Lines lines{[&](QString& line) {
                                   if (next == text.lineCount())
                                       return false;
                                   line = text.line(next++);
                                   return true;
                               },
                               [&] { next = 0; }};
    return ExchangeMerge::merge(lines, store, forcedOrder, progress, before);
}

std::optional<QStringList> ExchangeFile::loadLines(const QString& fileName) {
    ExchangeLineReader reader(fileName);
    if (!reader.open())
        return std::nullopt;
    QStringList lines;
    lines.reserve(reader.lineCount());
    QString line;
    try {
        while (reader.next(line))
            lines.append(std::exchange(line, QString()));
    } catch (const CumuletError&) {
        return std::nullopt;
    }
    return lines;
}

} // namespace cumulet
