#include "ExchangeFile.h"

#include "Errors.h"
#include "ExchangeLineReader.h"
#include "ExchangeWriter.h"
#include "JournalStore.h"
#include "Lookups.h"
#include "RegionalSettings.h"
#include "Table.h"

#include <limits>
#include <utility>

namespace cumulet {

namespace {

constexpr qsizetype progressInterval = 256;

int unitOf(Table& settings) {
    if (!Lookups::locateSettings(settings))
        return 0;
    return static_cast<int>(RegionalSettings::parseInteger(
                                settings.FieldByName(QStringLiteral("Gradformat")).EditText(),
                                std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
                                .value_or(0));
}

} // namespace

void ExchangeFile::generateLines(JournalStore& store,
                                 const std::function<void(const QString&, qsizetype)>& sink,
                                 const Progress& progress) {
    const int unit = unitOf(store.ADOTable2);
    Table& journal = store.ADOTable1;
    journal.First();
    const int fields[] = {
        journal.FieldByName(QStringLiteral("Datum")).index(),
        journal.FieldByName(QStringLiteral("Typ")).index(),
        journal.FieldByName(QStringLiteral("Temp1")).index(),
        journal.FieldByName(QStringLiteral("Temp2")).index(),
        journal.FieldByName(QStringLiteral("Temp3")).index(),
        journal.FieldByName(QStringLiteral("Notering")).index(),
    };
    const qsizetype count = journal.RecordCount();
    sink(setupLine(unit), count + 1);
    QString line;
    RecordTexts texts;
    for (int row = 0; row < count; ++row) {
        texts.date = journal.textAt(row, fields[0]);
        texts.type = journal.textAt(row, fields[1]);
        texts.temp1 = journal.textAt(row, fields[2]);
        texts.temp2 = journal.textAt(row, fields[3]);
        texts.temp3 = journal.textAt(row, fields[4]);
        texts.note = journal.valueAt(row, fields[5]).toString();
        writeRecordLine(line, texts);
        sink(line, count + 1);
        if (progress && (row + 1) % progressInterval == 0)
            progress(row + 1, count);
    }
    // Reading the rows in place gives what stepping with Next to the end gives, without a
    // notification per record.
    journal.Last();
    if (progress)
        progress(count, count);
}

QStringList ExchangeFile::WriteExchangeLines(JournalStore& store, const Progress& progress) {
    QStringList lines;
    generateLines(
        store,
        [&](const QString& line, qsizetype count) {
            if (lines.isEmpty())
                lines.reserve(count);
            lines.append(line);
        },
        progress);
    return lines;
}

bool ExchangeFile::exportFile(const QString& fileName, JournalStore& store,
                              const Progress& progress) {
    // The encoding depends on every line, so the lines are made twice rather than held.
    ExchangeEncoding::Probe probe;
    generateLines(store, [&](const QString& line, qsizetype) { probe.add(line); });
    return ExchangeWriter::write(fileName, probe.encoding(), [&](const auto& putLine) {
        bool written = true;
        generateLines(
            store,
            [&](const QString& line, qsizetype) {
                if (written)
                    written = putLine(line);
            },
            progress);
        return written;
    });
}

ExchangeFile::ReadResult ExchangeFile::ReadExchangeLines(const QStringList& lines,
                                                         JournalStore& store,
                                                         const Progress& progress) {
    return ExchangeMerge::merge(lines, store, std::nullopt, progress);
}

std::optional<ExchangeFile::ReadResult>
ExchangeFile::importFile(const QString& fileName, JournalStore& store,
                         std::optional<DateOrder::Kind> forcedOrder, const Progress& progress,
                         const ExchangeMerge::BeforeImport& before) {
    ExchangeLineReader reader(fileName);
    if (!reader.open())
        return std::nullopt;
    ExchangeMerge::Lines lines{[&](QString& line) { return reader.next(line); },
                               [&] { reader.rewind(); }};
    return ExchangeMerge::merge(lines, store, forcedOrder, progress, before);
}

bool ExchangeFile::saveLines(const QString& fileName, qsizetype count,
                             const ExchangeEncoding::LineAt& lineAt, const Progress& progress) {
    return ExchangeWriter::write(fileName, ExchangeEncoding::encodingFor(count, lineAt),
                                 [&](const auto& putLine) {
                                     for (qsizetype i = 0; i < count; ++i) {
                                         if (!putLine(lineAt(i)))
                                             return false;
                                         if (progress && (i + 1) % progressInterval == 0)
                                             progress(i + 1, count);
                                     }
                                     if (progress)
                                         progress(count, count);
                                     return true;
                                 });
}

bool ExchangeFile::saveLines(const QString& fileName, const QStringList& lines) {
    return saveLines(fileName, lines.size(), [&](qsizetype i) { return lines[i]; });
}

bool ExchangeFile::saveLines(QIODevice& device, const QStringList& lines) {
    const ExchangeEncoding::Encoding encoding =
        ExchangeEncoding::encodingFor(lines.size(), [&](qsizetype i) { return lines[i]; });
    return ExchangeWriter::write(device, encoding, [&](const auto& putLine) {
        for (const QString& line : lines) {
            if (!putLine(line))
                return false;
        }
        return true;
    });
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
