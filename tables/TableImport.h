#pragma once

#include "core/JournalImport.h"
#include "exchange/DateOrder.h"
#include "exchange/DecimalSeparator.h"
#include "tables/TableMapping.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>

namespace cumulet {

class JournalStore;
class TableFile;

// A table from elsewhere merged into the journal through its column mapping: its dates read
// in the order its own texts show (or the one chosen), its numbers with the decimal separator
// they use, its temperatures converted when its unit is not the journal's, its weather words
// turned into types by a word table. One way in for the window and the tool.
class TableImport {
public:
    // What becomes of a day the journal already has: replaced by the table's values (a field
    // the table does not map stays as it was), kept as it is, or only its empty fields filled.
    enum class Existing { Replace, Keep, Fill };

    struct Options {
        TableMapping mapping;
        // Weather words (by WeatherWords::key) and their types; a word not in it gives no type.
        QHash<QString, int> types;
        // Nothing: found from the file's own dates.
        std::optional<DateOrder::Kind> dates;
        // Nothing: found from the file's own numbers.
        std::optional<QChar> decimal;
        // The unit the table's temperatures are in; nothing: the journal's.
        std::optional<bool> fahrenheit;
        Existing existing = Existing::Replace;
    };

    // What the file holds for a mapping: how its dates and numbers read, which weather words
    // no type is mapped to (with their counts).
    struct Analysis {
        DateOrderDetector::Choice dates;
        DecimalSeparatorDetector::Choice decimal;
        QList<std::pair<QString, int>> words;
        QList<std::pair<QString, int>> unmappedWords;
    };
    static Analysis analyse(const TableFile& table, const Options& options);

    // A row as it will be stored, or why it will not be.
    struct Converted {
        QDate date;
        QVariant type;
        QVariant morning;
        QVariant day;
        QVariant evening;
        QVariant note;
        QString problem; // empty for a row that is stored
    };
    // The rows from `first`, at most `count` of them, converted as an import would, with the
    // journal's unit `journalFahrenheit`. Throws CumuletError when the dates or the numbers
    // cannot be read without a choice the options do not make.
    static QList<Converted> convert(const TableFile& table, const Options& options,
                                    bool journalFahrenheit, qsizetype first, qsizetype count);

    struct Report {
        qsizetype lines = 0;
        qsizetype added = 0;
        qsizetype replaced = 0;
        qsizetype kept = 0; // days the journal had, left as they were
        qsizetype skipped = 0;
        QStringList problems; // one per skipped line: "Line N: why"
        bool stopped = false; // the backup said no: nothing was stored
        // "Read N lines: A days added, R replaced, S skipped." and, when days were kept,
        // "K days kept as they were."
        QString summary() const;
    };
    // Merges the table into the journal the imports' one way (backup first, one
    // transaction). Throws CumuletError, storing nothing, when the dates or the numbers
    // cannot be read without a choice the options do not make, or the mapping has no date.
    // `analysed`, when given, is analyse() of the same table and options, made already.
    static Report run(JournalStore& store, const TableFile& table, const Options& options,
                      const JournalImport::Backup& backup = {}, const Analysis* analysed = nullptr);

    // "1.5 °C from 34.7 °F": the conversion rule, to one decimal.
    static double toCelsius(double fahrenheit);
    static double toFahrenheit(double celsius);
};

} // namespace cumulet
