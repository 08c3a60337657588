#pragma once

#include "core/JournalImport.h"
#include "exchange/DateOrder.h"
#include "exchange/DecimalSeparator.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace cumulet {

class JournalStore;

// What an import did: the counts of its report, each skipped line with its reason, and the
// date order it read the file in (or the orders it could not choose between).
struct ImportReport {
    enum class Outcome {
        Imported,
        // Binary bytes, or no line that is a record line of any date order: nothing stored.
        NotExchangeFile,
        // Several date orders read every date and give different days: nothing stored.
        DatesAmbiguous,
        // The temperatures are written with more than one decimal separator: nothing stored.
        DecimalsAmbiguous,
        // The step before the import said no (its backup failed): nothing stored.
        Stopped,
    };
    struct SkippedLine {
        qsizetype lineNumber; // counted from 1, the setup line being line 1
        QString reason;       // "'31/02/2004' is not a date"
    };

    Outcome outcome = Outcome::Imported;
    // False when the unit of the first line is no value of its field: the days were stored
    // without it.
    bool unitStored = true;
    qsizetype linesRead = 0; // record lines: every line after the first
    qsizetype added = 0;
    qsizetype replaced = 0;
    qsizetype recordsStored = 0; // added + replaced
    qsizetype linesSkipped = 0;
    std::vector<SkippedLine> skipped;
    // The order the dates were read in (Imported), and a description of it.
    std::optional<DateOrder::Kind> order;
    QString orderDescription;
    // DatesAmbiguous: the orders to choose from, each with an example from the file
    // ("13.12.2026 read as day/month/year: 13 December 2026").
    std::vector<DateOrder::Kind> candidates;
    QStringList candidateExamples;
    // DecimalsAmbiguous: a temperature of each separator, "line 2: '12.5'".
    QStringList decimalExamples;

    // "Read 3652 lines: 3640 days added, 7 replaced, 5 skipped."
    QString summary() const;
    // DecimalsAmbiguous told: "The temperatures of 'in.txt' are written with more than one
    // decimal separator; …", with the examples on lines of their own.
    QString decimalsAmbiguousText(const QString& fileName) const;
    // "line 17: '31/02/2004' is not a date", at most `limit` of them and then
    // "… and 43 more"; every one when limit is negative.
    QStringList skippedTexts(qsizetype limit = -1) const;
};

// The merge of an exchange file's lines into the settings record and the journal.
class ExchangeMerge {
public:
    // The lines of a file from anywhere: next(line) fills the next line and answers false
    // after the last; rewind() starts again at the first.
    struct Lines {
        std::function<bool(QString&)> next;
        std::function<void()> rewind;
    };
    // Work done so far (done of total); may be empty.
    using Progress = std::function<void(qsizetype done, qsizetype total)>;
    // The journal's backup around an import (JournalImport's).
    using BeforeImport = JournalImport::Backup;

    // Reads the lines once to find the date order (forced, when given), the decimal separator
    // and whether they are an exchange file at all; then, unless the outcome is
    // NotExchangeFile, DatesAmbiguous or DecimalsAmbiguous,
    // goes JournalImport's way with `before` as its backup: one record per line after the
    // first, found by calendar day and overwritten, or inserted, and the unit from line 1 in
    // the same transaction when at least one day is stored. A line that fails stores nothing
    // and is reported. A failure of the database itself (StorageError: a read-only, full or
    // damaged file; a refused unit) leaves both files as they were and is thrown. The settings
    // table must be open; the journal table need not be; each open table reads its rows again
    // once at the end.
    static ImportReport merge(Lines& lines, JournalStore& store,
                              std::optional<DateOrder::Kind> forcedOrder = std::nullopt,
                              const Progress& progress = {}, const BeforeImport& before = {});
    static ImportReport merge(const QStringList& lines, JournalStore& store,
                              std::optional<DateOrder::Kind> forcedOrder = std::nullopt,
                              const Progress& progress = {}, const BeforeImport& before = {});
};

} // namespace cumulet
