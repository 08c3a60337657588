#include "exchange/ExchangeMerge.h"

#include "core/DayMerge.h"
#include "core/Errors.h"
#include "core/Field.h"
#include "core/JournalFields.h"
#include "core/JournalStore.h"
#include "core/Lookups.h"
#include "core/RegionalSettings.h"
#include "core/SqlValues.h"
#include "core/Table.h"
#include "exchange/ExchangeLineFormat.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QVariant>
#include <limits>
#include <tuple>

namespace cumulet {

namespace {

constexpr qsizetype progressInterval = 256;

// The unit that line 1 gives the settings record, converted as its field converts a typed
// text; nothing when there is no settings record, whose line is then ignored. Throws
// ConversionError when the text is no value of the field. The table is left as it was.
std::optional<DayMerge::Unit> unitOfLine(const QString& firstLine, Table& settings) {
    if (!Lookups::locateSettings(settings))
        return std::nullopt;
    settings.Edit();
    const auto cancel = qScopeGuard([&settings] { settings.Cancel(); });
    Field& unit = settings.FieldByName(SettingsField::Gradformat);
    unit.setEditText(ExchangeLineFormat::windowText(firstLine, ExchangeLineFormat::UnitWindow));
    return DayMerge::Unit{settings.FieldByName(SettingsField::Nyckel).AsVariant(),
                          unit.AsVariant()};
}

// A line that cannot be stored, with the reason its report gives.
struct LineRefused {
    QString reason;
};

// The day and values of one record line; `known` is its day when already read in the
// order. Throws LineRefused naming the first text that does not convert, so that the
// report names its field.
DayMerge::Day dayOfLine(const QString& line, const DateOrder& order,
                        const std::optional<std::optional<QDate>>& known,
                        const RegionalSettings& numbers) {
    const ExchangeLineFormat::RecordTexts texts = ExchangeLineFormat::readRecordLine(line);
    DayMerge::Day day;
    const std::optional<QDate> date = known ? *known : order.read(texts.date);
    if (!date)
        throw LineRefused{
            QCoreApplication::translate("ExchangeMerge", "'%1' is not a date").arg(texts.date)};
    day.day = *date;
    if (!texts.type.isEmpty()) {
        const std::optional<qint64> type =
            RegionalSettings::parseInteger(texts.type, -32768, 32767);
        if (!type)
            throw LineRefused{
                QStringLiteral("'%1' is not a number for %2").arg(texts.type, JournalField::Typ)};
        day.type = static_cast<int>(*type);
    }
    const std::tuple<const QString*, QVariant*, const QString*> temperatures[] = {
        {&texts.temp1, &day.temp1, &JournalField::Temp1},
        {&texts.temp2, &day.temp2, &JournalField::Temp2},
        {&texts.temp3, &day.temp3, &JournalField::Temp3}};
    for (const auto& [text, value, name] : temperatures) {
        if (text->isEmpty())
            continue;
        const std::optional<double> number = numbers.parseFloat(*text);
        if (!number)
            throw LineRefused{
                QCoreApplication::translate("ExchangeMerge", "'%1' is not a number for %2")
                    .arg(*text, *name)};
        *value = *number;
    }
    // An empty note is stored as no note, as every empty field text is, so that an export
    // read back leaves the journal exactly as it was.
    if (!texts.note.isEmpty())
        day.note = sqlvalues::storableText(texts.note);
    return day;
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
    return QCoreApplication::translate("ExchangeMerge",
                                       "Read %1 lines: %2 days added, %3 replaced, %4 skipped.")
        .arg(linesRead)
        .arg(added)
        .arg(replaced)
        .arg(linesSkipped);
}

QString ImportReport::decimalsAmbiguousText(const QString& fileName) const {
    QString text = QCoreApplication::translate(
                       "ExchangeMerge", "The temperatures of '%1' are written with more than one "
                                        "decimal separator, so that no one way of reading them is "
                                        "sure; nothing was imported:")
                       .arg(fileName);
    for (const QString& example : decimalExamples)
        text += QStringLiteral("\n  ") + example;
    return text;
}

QStringList ImportReport::skippedTexts(qsizetype limit) const {
    QStringList texts;
    const auto count = static_cast<qsizetype>(skipped.size());
    const qsizetype shown = limit < 0 ? count : std::min(limit, count);
    for (qsizetype i = 0; i < shown; ++i) {
        const SkippedLine& line = skipped[static_cast<std::size_t>(i)];
        texts << QCoreApplication::translate("ExchangeMerge", "line %1: %2")
                     .arg(line.lineNumber)
                     .arg(line.reason);
    }
    if (shown < count)
        texts << QCoreApplication::translate("ExchangeMerge", "\u2026 and %1 more")
                     .arg(count - shown);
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
    DecimalSeparatorDetector decimals(system);
    QString line;
    QString setup;
    bool binary = false;
    bool setupLabel = false;
    qsizetype count = 0;
    while (lines.next(line)) {
        if (count == 0) {
            setup = line;
            setupLabel = line.startsWith(QStringLiteral("SETUP"));
        } else {
            detector.add(ExchangeLineFormat::windowText(line, ExchangeLineFormat::DateWindow));
            for (const ExchangeLineFormat::Window window :
                 {ExchangeLineFormat::Temp1Window, ExchangeLineFormat::Temp2Window,
                  ExchangeLineFormat::Temp3Window})
                decimals.add(ExchangeLineFormat::windowText(line, window), count + 1);
        }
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
    const DecimalSeparatorDetector::Choice separator = decimals.choose();
    if (!separator.separator) {
        report.outcome = ImportReport::Outcome::DecimalsAmbiguous;
        report.decimalExamples = separator.examples;
        return report;
    }
    const RegionalSettings numbers = system.withDecimalSeparator(*separator.separator);
    const DateOrder order = detector.order(choice, *kind);
    // The days as the detection read them, when it read them in the order used.
    const std::vector<QDate> noDays;
    const std::vector<QDate>& readDays = kind == choice.kind ? choice.days : noDays;
    report.order = kind;
    report.orderDescription = order.description();

    std::optional<DayMerge::Unit> unit;
    bool unitRefused = false;
    try {
        unit = unitOfLine(setup, store.settings());
    } catch (const StorageError&) {
        throw;
    } catch (const CumuletError&) {
        unitRefused = true;
    }

    const qsizetype total = report.linesRead;
    const bool kept = JournalImport::run(store, before, [&](DayMerge& days) {
        lines.rewind();
        qsizetype lineNumber = 1;
        if (!lines.next(line))
            return;
        while (lines.next(line)) {
            ++lineNumber;
            std::optional<QString> refused;
            try {
                const auto index = static_cast<std::size_t>(lineNumber - 2);
                std::optional<std::optional<QDate>> known;
                if (index < readDays.size())
                    known.emplace(readDays[index].isValid() ? std::optional<QDate>(readDays[index])
                                                            : std::nullopt);
                ++(days.write(dayOfLine(line, order, known, numbers)) ? report.added
                                                                      : report.replaced);
            } catch (const StorageError&) {
                // Skipping every line would end as if the import had been made.
                throw;
            } catch (const LineRefused& refusal) {
                refused = refusal.reason;
            } catch (const CumuletError& error) {
                refused = error.message();
            }
            if (refused) {
                ++report.linesSkipped;
                report.skipped.push_back({lineNumber, *refused});
            }
            if (progress && (lineNumber - 1) % progressInterval == 0)
                progress(lineNumber - 1, total);
        }
        if (unit)
            days.setUnit(*unit);
    });
    if (!kept) {
        report.outcome = ImportReport::Outcome::Stopped;
        report.added = report.replaced = 0;
        return report;
    }
    report.recordsStored = report.added + report.replaced;
    // Without a day stored the unit is left as it is by rule, which is no failure.
    report.unitStored = !unitRefused || report.recordsStored == 0;
    if (progress)
        progress(total, total);
    return report;
}

} // namespace cumulet
