#include "ExchangeMerge.h"

#include "Connection.h"
#include "Errors.h"
#include "ExchangeLineFormat.h"
#include "JournalStore.h"
#include "Lookups.h"
#include "QuietJournal.h"
#include "RegionalSettings.h"
#include "Table.h"

#include <QVariant>
#include <limits>

namespace cumulet {

namespace {

constexpr qsizetype progressInterval = 256;

void storeUnit(const QString& firstLine, Table& settings) {
    if (!Lookups::locateSettings(settings))
        return;
    settings.Edit();
    settings.FieldByName(QStringLiteral("Gradformat"))
        .setEditText(ExchangeLineFormat::windowText(firstLine, ExchangeLineFormat::UnitWindow));
    settings.Post();
}

struct JournalFields {
    explicit JournalFields(Table& journal)
        : datum(journal.FieldByName(QStringLiteral("Datum")))
        , typ(journal.FieldByName(QStringLiteral("Typ")))
        , temp1(journal.FieldByName(QStringLiteral("Temp1")))
        , temp2(journal.FieldByName(QStringLiteral("Temp2")))
        , temp3(journal.FieldByName(QStringLiteral("Temp3")))
        , notering(journal.FieldByName(QStringLiteral("Notering"))) {}
    Field& datum;
    Field& typ;
    Field& temp1;
    Field& temp2;
    Field& temp3;
    Field& notering;
};

// A line that cannot be stored, with the reason its report gives.
struct LineRefused {
    QString reason;
};

// Stores one record line; answers whether it added a day (else it replaced one). Throws
// LineRefused or CumuletError when any part fails, leaving the record pending for the
// caller to drop.
bool storeRecordLine(const QString& line, const DateOrder& order, Table& journal,
                     const JournalFields& fields) {
    const ExchangeLineFormat::RecordTexts texts = ExchangeLineFormat::readRecordLine(line);
    const std::optional<QDate> day = order.read(texts.date);
    if (!day)
        throw LineRefused{QStringLiteral("'%1' is not a date").arg(texts.date)};
    // Checked before the journal is touched, so that the report names the field.
    const RegionalSettings& regional = RegionalSettings::current();
    if (!texts.type.isEmpty() && !RegionalSettings::parseInteger(texts.type, -32768, 32767))
        throw LineRefused{QStringLiteral("'%1' is not a number for Typ").arg(texts.type)};
    const std::pair<const QString*, const char*> temperatures[] = {
        {&texts.temp1, "Temp1"}, {&texts.temp2, "Temp2"}, {&texts.temp3, "Temp3"}};
    for (const auto& [text, name] : temperatures) {
        if (!text->isEmpty() && !regional.parseFloat(*text))
            throw LineRefused{QStringLiteral("'%1' is not a number for %2")
                                  .arg(*text, QString::fromLatin1(name))};
    }
    // By calendar day, so that a date text with a time of day finds the day's record
    // instead of adding a second one.
    const bool found = journal.LocateDay(QStringLiteral("Datum"), *day);
    if (found) {
        journal.Edit();
    } else {
        journal.Insert();
        fields.datum.setAsVariant(*day);
    }
    fields.typ.setEditText(texts.type);
    fields.temp1.setEditText(texts.temp1);
    fields.temp2.setEditText(texts.temp2);
    fields.temp3.setEditText(texts.temp3);
    // An empty note is stored as no note, as every empty field text is, so that an export
    // read back leaves the journal exactly as it was.
    fields.notering.setAsVariant(texts.note.isEmpty() ? QVariant() : QVariant(texts.note));
    journal.Post();
    return !found;
}

// Text that no exchange file holds: NUL and the other control characters but tab, the line
// and page breaks and the end-of-file mark of old DOS files.
bool looksBinary(const QString& line) {
    for (const QChar ch : line) {
        const char16_t c = ch.unicode();
        if (c < 0x20 && c != u'\t' && c != 0x0B && c != 0x0C && c != 0x1A)
            return true;
    }
    return false;
}

} // namespace

QString ImportReport::summary() const {
    return QStringLiteral("Read %1 lines: %2 days added, %3 replaced, %4 skipped.")
        .arg(linesRead)
        .arg(added)
        .arg(replaced)
        .arg(linesSkipped);
}

QStringList ImportReport::skippedTexts(qsizetype limit) const {
    QStringList texts;
    const auto count = static_cast<qsizetype>(skipped.size());
    const qsizetype shown = limit < 0 ? count : std::min(limit, count);
    for (qsizetype i = 0; i < shown; ++i) {
        const SkippedLine& line = skipped[static_cast<std::size_t>(i)];
        texts << QStringLiteral("line %1: %2").arg(line.lineNumber).arg(line.reason);
    }
    if (shown < count)
        texts << QStringLiteral("\u2026 and %1 more").arg(count - shown);
    return texts;
}

ImportReport ExchangeMerge::merge(const QStringList& lines, JournalStore& store,
                                  std::optional<DateOrder::Kind> forcedOrder,
                                  const Progress& progress, const BeforeImport& before) {
    qsizetype next = 0;
    Lines source{[&](QString& line) {
                     if (next == lines.size())
                         return false;
                     line = lines[next++];
                     return true;
                 },
                 [&] { next = 0; }};
    return merge(source, store, forcedOrder, progress, before);
}

ImportReport ExchangeMerge::merge(Lines& lines, JournalStore& store,
                                  std::optional<DateOrder::Kind> forcedOrder,
                                  const Progress& progress, const BeforeImport& before) {
    ImportReport report;

    // First reading: the date texts, and whether this is an exchange file at all.
    const RegionalSettings& system = RegionalSettings::current();
    DateOrderDetector detector(system);
    QString line;
    bool binary = false;
    bool setupLabel = false;
    qsizetype count = 0;
    while (lines.next(line)) {
        if (count == 0)
            setupLabel = line.startsWith(QStringLiteral("SETUP"));
        else
            detector.add(ExchangeLineFormat::windowText(line, ExchangeLineFormat::DateWindow));
        binary = binary || looksBinary(line);
        ++count;
    }
    report.linesRead = count > 0 ? count - 1 : 0;
    const DateOrderDetector::Choice choice = detector.choose();
    const bool anyDate = !choice.candidates.empty();
    if (binary || (report.linesRead > 0 && !anyDate && !setupLabel)) {
        report.outcome = ImportReport::Outcome::NotExchangeFile;
        return report;
    }
    const std::optional<DateOrder::Kind> kind = forcedOrder ? forcedOrder : choice.kind;
    if (!kind) {
        report.outcome = ImportReport::Outcome::DatesAmbiguous;
        for (const DateOrderDetector::Candidate& candidate : choice.candidates) {
            report.candidates.push_back(candidate.kind);
            report.candidateExamples << DateOrderDetector::exampleSentence(
                candidate, detector.order(choice, candidate.kind));
        }
        return report;
    }
    const DateOrder order = detector.order(choice, *kind);
    report.order = kind;
    report.orderDescription = order.description();

    if (before && !before()) {
        report.outcome = ImportReport::Outcome::Stopped;
        return report;
    }

    lines.rewind();
    const bool hasFirst = lines.next(line);
    Table& settings = store.ADOTable2;
    try {
        storeUnit(hasFirst ? line : QString(), settings);
    } catch (const CumuletError&) {
        settings.Cancel();
        report.unitStored = false;
    }

    Table& journal = store.ADOTable1;
    const JournalFields fields(journal);
    Connection& database = store.ADOConnection1;
    const qsizetype total = report.linesRead;
    QuietJournal quiet(store);
    database.beginTransaction();
    try {
        qsizetype lineNumber = 1;
        while (hasFirst && lines.next(line)) {
            ++lineNumber;
            database.beginStep();
            std::optional<QString> refused;
            bool added = false;
            try {
                added = storeRecordLine(line, order, journal, fields);
            } catch (const StorageError&) {
                // The file takes no change at all (read-only, full): skipping every line
                // would end as if the import had been made. Nothing of it stays.
                throw;
            } catch (const LineRefused& refusal) {
                refused = refusal.reason;
            } catch (const CumuletError& error) {
                refused = error.message();
            }
            if (!refused) {
                database.releaseStep();
                ++(added ? report.added : report.replaced);
            } else {
                journal.Cancel();
                database.rollbackStep();
                ++report.linesSkipped;
                report.skipped.push_back({lineNumber, *refused});
            }
            if (progress && (lineNumber - 1) % progressInterval == 0)
                progress(lineNumber - 1, total);
        }
        database.commitTransaction();
    } catch (...) {
        journal.Cancel();
        try {
            database.rollbackTransaction();
        } catch (const CumuletError&) {
            // The engine ends a failed transaction itself; the rows are read again below.
        }
        // The records in memory follow the database again.
        journal.Refresh();
        throw;
    }
    report.recordsStored = report.added + report.replaced;
    if (progress)
        progress(total, total);
    return report;
}

} // namespace cumulet
