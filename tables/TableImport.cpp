/*
 * Merges a TableFile's rows into the journal through a column mapping. analyse() makes one pass
 * over the table, feeding date texts, temperature texts and type words to their detectors and
 * counters. RowReader then settles the date order and decimal separator, from the options or else
 * from that analysis, and turns each record into a Converted; it throws when neither decides.
 * run() first finds each row's date to get the range and the dates that repeat, then converts and
 * writes the rows one by one inside JournalImport::run, applying Replace, Keep or Fill field by
 * field. convert() performs the same conversion for a preview, without writing.
 */
#include "tables/TableImport.h"

#include "core/DayMerge.h"
#include "core/DayReader.h"
#include "core/Errors.h"
#include "core/JournalStore.h"
#include "core/RegionalSettings.h"
#include "core/UnitSetting.h"
#include "tables/TableFile.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace cumulet {

namespace {

// "20240131", the form of many stations' daily files, as a date text the orders read; any
// other field is its own text without the blanks around it. `buffer` holds a text rewritten.
QStringView dateText(QStringView field, QString& buffer) {
    // The blanks are cut first, so " 20240131 " is also taken as eight digits.
    const QStringView text = field.trimmed();
    // Only exactly eight digits are rewritten: "20240131" becomes "2024-01-31", while "2024-01-31"
    // or "240131" pass through as they are.
    if (text.size() != 8 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return text;
    buffer.clear();
    // The returned view points into `buffer`, so it holds only until the next call with the same
    // buffer; RowReader reads each date before it asks for another.
    buffer.append(text.left(4))
        .append(u'-')
        .append(text.sliced(4, 2))
        .append(u'-')
        .append(text.sliced(6));
    return buffer;
}

// The mapped temperature columns in morning, day, evening order, leaving out any set to a negative
// (unmapped) column; only these feed the decimal separator detector.
QList<int> temperatureColumns(const TableMapping& mapping) {
    QList<int> columns;
    for (const int column : {mapping.morning, mapping.day, mapping.evening}) {
        if (column >= 0)
            columns << column;
    }
    return columns;
}

double oneDecimal(double value) {
    // std::round rounds halves away from zero: 1.45 gives 14.5, then 15, then 1.5, and -0.25 gives
    // -2.5, then -3, then -0.3.
    return std::round(value * 10) / 10;
}

// How one import reads its file's texts once the choices are made.
class RowReader {
public:
    // Conversion happens only when the options name a unit that differs from the journal's; with
    // no unit given, the table is taken to be in the journal's unit. The direction of conversion
    // is the journal's unit.
    RowReader(const TableFile& table, const TableImport::Options& options, bool journalFahrenheit,
              const TableImport::Analysis& analysis)
        : m_options(options)
        , m_convert(options.fahrenheit && *options.fahrenheit != journalFahrenheit)
        , m_toFahrenheit(journalFahrenheit) {
        // The checks run in this order: date column, then date order, then decimal separator; the
        // first that fails throws, and nothing is read.
        if (options.mapping.date < 0)
            throw CumuletError(
                QCoreApplication::translate("TableImport", "No column is chosen for the date."));
        // An explicit choice in the options wins over the detected order, even when detection
        // found one.
        const std::optional<DateOrder::Kind> kind =
            options.dates ? options.dates : analysis.dates.kind;
        if (!kind) {
            // Each candidate order is listed with a text from the file, so that the user can see
            // how the readings differ.
            QStringList examples;
            for (const DateOrderDetector::Candidate& candidate : analysis.dates.candidates)
                examples << QStringLiteral("%1 (%2)").arg(DateOrder::word(candidate.kind),
                                                          candidate.exampleText);
            throw CumuletError(QCoreApplication::translate(
                                   "TableImport",
                                   "The dates of the table can be read in more than one order: "
                                   "%1. Choose the order of day, month and year.")
                                   .arg(examples.join(QStringLiteral(", "))));
        }
        // The separators the analysis saw in the dates are passed on, so that the reader splits
        // the same texts the detector did.
        m_order.emplace(DateOrder(*kind, RegionalSettings::current(), analysis.dates.separators));
        const std::optional<QChar> decimal =
            options.decimal ? options.decimal : analysis.decimal.separator;
        if (!decimal)
            throw CumuletError(
                QCoreApplication::translate("TableImport",
                                            "The numbers of the table use more than one decimal "
                                            "separator (%1). Choose the separator.")
                    .arg(analysis.decimal.examples.join(QStringLiteral(", "))));
        // Numbers are parsed with the current regional settings, with only the decimal separator
        // replaced.
        m_numbers.emplace(RegionalSettings::current().withDecimalSeparator(*decimal));
        // The header is copied so that notes built from several columns can be labelled.
        m_header = table.header();
    }

    // The record's date, or an invalid one where it has none.
    QDate date(const TableFile::Record& record) const {
        // An unreadable date gives an invalid QDate rather than a problem; run() leaves such rows
        // out of the range, and convert() reports them later.
        return m_order->read(dateText(record.field(m_options.mapping.date), m_buffer))
            .value_or(QDate());
    }

    // The record as it will be stored; `known`, when valid, is its date as read already.
    TableImport::Converted convert(const TableFile::Record& record, QDate known = QDate()) const {
        TableImport::Converted converted;
        const TableMapping& mapping = m_options.mapping;
        // run() passes in the day it already has for the row. When that day is invalid, the field
        // is read again, so that the problem names the date text.
        if (known.isValid()) {
            converted.date = known;
        } else {
            const QStringView date = record.field(mapping.date);
            const std::optional<QDate> day = m_order->read(dateText(date, m_buffer));
            // The first failing field ends the conversion, so `problem` names only that field and
            // the rest stay unset.
            if (!day || !day->isValid()) {
                converted.problem =
                    QCoreApplication::translate("TableImport", "\"%1\" is not a date").arg(date);
                return converted;
            }
            converted.date = *day;
        }
        // These are parallel arrays: index 0 is morning, 1 is day and 2 is evening.
        QVariant* temperatures[] = {&converted.morning, &converted.day, &converted.evening};
        const int columns[] = {mapping.morning, mapping.day, mapping.evening};
        for (int i = 0; i < 3; ++i) {
            if (columns[i] < 0)
                continue;
            const QStringView text = record.field(columns[i]);
            // A blank cell leaves the value as a null QVariant, not 0, so the day has no reading
            // there.
            if (text.trimmed().isEmpty())
                continue;
            const std::optional<double> value = number(text);
            if (!value) {
                converted.problem =
                    QCoreApplication::translate("TableImport", "\"%1\" is not a temperature")
                        .arg(text);
                return converted;
            }
            *temperatures[i] = m_convert ? (m_toFahrenheit ? TableImport::toFahrenheit(*value)
                                                           : TableImport::toCelsius(*value))
                                         : *value;
        }
        if (mapping.type >= 0)
            converted.type = typeOf(record.field(mapping.type));
        converted.note = note(record);
        return converted;
    }

    // The note of row `row`: its one note column's text, or each column's as "Label: value".
    QVariant note(const TableFile::Record& record) const {
        // With one note column, its trimmed text is the note. With several, each non-empty column
        // becomes "Label: value" and these are joined by newlines, for example "Wind: NW" when
        // Rain is blank. With none, the loop finds nothing and the note is null.
        const QList<int>& columns = m_options.mapping.notes;
        if (columns.size() == 1) {
            const QStringView text = record.field(columns.first()).trimmed();
            return text.isEmpty() ? QVariant() : QVariant(text.toString());
        }
        QStringList notes;
        for (const int column : columns) {
            const QStringView text = record.field(column).trimmed();
            if (!text.isEmpty())
                notes << QStringLiteral("%1: %2").arg(m_header.value(column), text);
        }
        return notes.isEmpty() ? QVariant() : QVariant(notes.join(QLatin1Char('\n')));
    }

private:
    // Read as the analysis read the numbers to find their separator, a typographic minus
    // as the minus it stands for.
    std::optional<double> number(QStringView text) const {
        QString written;
        // A copy is made only when a typographic minus appears: "−3,5" is parsed as "-3,5".
        if (text.contains(QChar(0x2212))) {
            written = text.toString();
            written.replace(QChar(0x2212), QLatin1Char('-'));
            text = written;
        }
        const std::optional<double> value = m_numbers->parseFloat(text);
        // Infinity and NaN are treated as unreadable, like text that is not a number.
        if (!value || !std::isfinite(*value))
            return std::nullopt;
        return value;
    }

    // A column holds a few words many times over: each is looked up once.
    QVariant typeOf(QStringView word) const {
        // The cache is searched linearly and compares the raw word, so "Sunny" and "sunny" are
        // cached apart even when they share a key.
        for (const auto& [seen, type] : m_typeOfWord) {
            if (seen == word)
                return type;
        }
        const QString text = word.toString();
        const QString key = WeatherWords::key(text);
        const auto found = m_options.types.constFind(key);
        // A word whose key is empty gets no type.
        const QVariant type =
            !key.isEmpty() && found != m_options.types.constEnd() ? QVariant(*found) : QVariant();
        // A word with no type is cached too, so an unmapped word is looked up only once.
        m_typeOfWord.emplace_back(text, type);
        return type;
    }

    // This is a reference to the caller's options, so the reader must not outlive them; both users
    // keep it as a local.
    const TableImport::Options& m_options;
    bool m_convert;
    bool m_toFahrenheit;
    std::optional<DateOrder> m_order;
    std::optional<RegionalSettings> m_numbers;
    QStringList m_header;
    // Both are mutable so that the const date() and convert() can reuse the buffer and fill the
    // cache.
    mutable QString m_buffer;
    mutable std::vector<std::pair<QString, QVariant>> m_typeOfWord;
};

std::optional<double> optionalNumber(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional(value.toDouble());
}

// Rebuilds a journal Day from what was just written, so that a later row of the same date merges
// against the stored values; a null note becomes an empty string.
Day asDay(const DayMerge::Day& written) {
    Day day;
    day.date = written.day;
    if (!written.type.isNull())
        day.type = written.type.toInt();
    day.morning = optionalNumber(written.temp1);
    day.day = optionalNumber(written.temp2);
    day.evening = optionalNumber(written.temp3);
    day.note = written.note.toString();
    return day;
}

bool isEmpty(const QVariant& value) {
    // Null values and empty strings count as empty; a temperature of 0 does not.
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

} // namespace

double TableImport::toCelsius(double fahrenheit) {
    // For example, (34.7 − 32) × 5 / 9 gives 1.5.
    return oneDecimal((fahrenheit - 32) * 5 / 9);
}

double TableImport::toFahrenheit(double celsius) {
    // For example, 20 × 9 / 5 + 32 gives 68.
    return oneDecimal(celsius * 9 / 5 + 32);
}

TableImport::Analysis TableImport::analyse(const TableFile& table, const Options& options) {
    Analysis analysis;
    const RegionalSettings& system = RegionalSettings::current();
    DateOrderDetector dates(system);
    DecimalSeparatorDetector decimal(system);
    const QList<int> temperatures = temperatureColumns(options.mapping);
    QString buffer;
    WeatherWords::Counter words;
    TableFile::Record record;
    // Each row is read, but a detector is fed only when its column is mapped; empty temperature
    // cells are not fed.
    for (qsizetype row = 0; row < table.rowCount(); ++row) {
        table.read(row, record);
        if (options.mapping.type >= 0)
            words.add(record.field(options.mapping.type));
        if (options.mapping.date >= 0)
            dates.add(dateText(record.field(options.mapping.date), buffer));
        for (const int column : temperatures) {
            const QStringView text = record.field(column);
            if (!text.isEmpty())
                decimal.add(text, table.line(row));
        }
    }
    // The choices are made only after every row has been seen, so one odd row early in the table
    // does not decide them.
    analysis.dates = dates.choose();
    analysis.decimal = decimal.choose();
    if (options.mapping.type >= 0) {
        analysis.words = words.words();
        for (const auto& word : analysis.words) {
            // A word counts as unmapped when its key is not in `types`; with no types given, every
            // word is unmapped.
            if (!options.types.contains(WeatherWords::key(word.first)))
                analysis.unmappedWords << word;
        }
    }
    return analysis;
}

QList<TableImport::Converted> TableImport::convert(const TableFile& table, const Options& options,
                                                   bool journalFahrenheit, qsizetype first,
                                                   qsizetype count) {
    // The whole table is analysed even for a few preview rows, because the date order and the
    // separator come from every row. A `first` past the end gives an empty list.
    const RowReader reader(table, options, journalFahrenheit, analyse(table, options));
    QList<Converted> rows;
    TableFile::Record record;
    for (qsizetype i = first; i < table.rowCount() && rows.size() < count; ++i) {
        table.read(i, record);
        rows << reader.convert(record);
    }
    return rows;
}

QString TableImport::Report::summary() const {
    QString text = QCoreApplication::translate(
                       "TableImport", "Read %1 lines: %2 days added, %3 replaced, %4 skipped.")
                       .arg(lines)
                       .arg(added)
                       .arg(replaced)
                       .arg(skipped);
    // The sentence about kept days is added only when at least one day was kept.
    if (kept > 0)
        text += QCoreApplication::translate("TableImport", " %1 days kept as they were.").arg(kept);
    return text;
}

TableImport::Report TableImport::run(JournalStore& store, const TableFile& table,
                                     const Options& options, const JournalImport::Backup& backup,
                                     const Analysis* analysed) {
    // The table's temperatures are converted into the journal's unit, which the settings say.
    if (!store.settings().Active())
        store.settings().Open();
    // The settings are opened first because the journal's unit is read from them.
    const bool journalFahrenheit = UnitSetting::fahrenheit(store.settings());
    std::optional<Analysis> own;
    // An analysis made here is placed in `own`, so the reference stays valid for the rest of the
    // run.
    const Analysis& analysis = analysed ? *analysed : own.emplace(analyse(table, options));
    const RowReader reader(table, options, journalFahrenheit, analysis);
    // The days the analysis read already, when the import reads the dates in its order.
    const std::vector<QDate>& known = analysis.dates.days;
    // The analysis's days are reused only when it found an order, the options do not pick another,
    // and it holds one day per row, so that days[i] belongs to row i.
    const bool useKnown = analysis.dates.kind &&
                          (!options.dates || options.dates == analysis.dates.kind) &&
                          known.size() == static_cast<std::size_t>(table.rowCount());

    // Each row is converted as it is written, so that a long table's notes are never all held
    // at once; the range and the days it has twice come from its dates alone.
    std::vector<QDate> readDays;
    if (!useKnown) {
        readDays.reserve(static_cast<std::size_t>(table.rowCount()));
        TableFile::Record record;
        for (qsizetype i = 0; i < table.rowCount(); ++i) {
            table.read(i, record);
            readDays.push_back(reader.date(record));
        }
    }
    const std::vector<QDate>& days = useKnown ? known : readDays;
    QDate first;
    QDate last;
    // The days the table has more than once: a later row of such a day finds the earlier one
    // as it was stored.
    QSet<qint64> repeated;
    {
        // The dates are sorted and adjacent pairs compared, for example Julian days 3, 1, 3 become
        // 1, 3, 3 and give {3}; invalid dates take no part in the range.
        std::vector<qint64> julian;
        julian.reserve(days.size());
        for (const QDate& day : days) {
            if (!day.isValid())
                continue;
            julian.push_back(day.toJulianDay());
            if (!first.isValid() || day < first)
                first = day;
            if (!last.isValid() || day > last)
                last = day;
        }
        std::sort(julian.begin(), julian.end());
        for (std::size_t i = 1; i < julian.size(); ++i) {
            if (julian[i] == julian[i - 1])
                repeated.insert(julian[i]);
        }
    }

    Report report;
    report.lines = table.rowCount();
    TableFile::Record record;
    // Row `i` as it will be stored, or nothing when it is skipped (and reported).
    const auto convert = [&](qsizetype i) -> std::optional<Converted> {
        table.read(i, record);
        Converted row = reader.convert(record, days[static_cast<std::size_t>(i)]);
        if (row.problem.isEmpty())
            return row;
        ++report.skipped;
        report.problems << QCoreApplication::translate("TableImport", "Line %1: %2")
                               .arg(table.line(i))
                               .arg(row.problem);
        return std::nullopt;
    };
    // Without a day to store there is nothing to back up: only the reasons are told.
    if (!first.isValid()) {
        // Every row is converted only to gather its reason for failing; no backup is made and
        // nothing is written.
        for (qsizetype i = 0; i < table.rowCount(); ++i)
            convert(i);
        return report;
    }

    const TableMapping& mapping = options.mapping;
    const bool mapsNote = !mapping.notes.isEmpty();
    const bool mapsAll = mapping.type >= 0 && mapping.morning >= 0 && mapping.day >= 0 &&
                         mapping.evening >= 0 && mapsNote;
    // The journal's days of the table's range, as a lookup of each day finds them, where what
    // a day keeps of them matters: a day replaced in every field keeps nothing.
    QHash<qint64, Day> existing;
    // The journal's days are loaded unless Replace covers all five fields, in which case nothing
    // of an old day survives.
    if (options.existing != Existing::Replace || !mapsAll) {
        DayReader had(store.journal(), {first, last, true, true});
        while (had.next())
            existing.insert(had.day().date.toJulianDay(), had.day());
    }
    const auto optionalValue = [](const auto& value) {
        return value ? QVariant(*value) : QVariant();
    };

    // JournalImport::run returns false when the backup stops the import; the counts of written
    // days are then reset below.
    const bool kept = JournalImport::run(store, backup, [&](DayMerge& merge) {
        for (qsizetype i = 0; i < table.rowCount(); ++i) {
            const std::optional<Converted> row = convert(i);
            if (!row)
                continue;
            const auto found = existing.constFind(row->date.toJulianDay());
            DayMerge::Day day{row->date, row->type,    row->morning,
                              row->day,  row->evening, row->note};
            if (found != existing.constEnd()) {
                // With Keep, a day the journal has is counted and left unwritten.
                if (options.existing == Existing::Keep) {
                    ++report.kept;
                    continue;
                }
                const Day& had = *found;
                // An empty note becomes null here, so that it compares like the table's null
                // fields.
                const QVariant hadValues[] = {optionalValue(had.type), optionalValue(had.morning),
                                              optionalValue(had.day), optionalValue(had.evening),
                                              had.note.isEmpty() ? QVariant() : QVariant(had.note)};
                QVariant* values[] = {&day.type, &day.temp1, &day.temp2, &day.temp3, &day.note};
                const bool mapped[] = {mapping.type >= 0, mapping.morning >= 0, mapping.day >= 0,
                                       mapping.evening >= 0, mapsNote};
                bool changed = false;
                for (int i = 0; i < 5; ++i) {
                    // Replace takes every mapped field, even an empty one, which clears the stored
                    // value. Fill takes a field only when the journal's is empty and the table's
                    // is not: an old 4.2 stays, while an old null evening takes the table's 3.1. A
                    // field that is not taken keeps the journal's value.
                    const bool take =
                        options.existing == Existing::Fill
                            ? mapped[i] && isEmpty(hadValues[i]) && !isEmpty(*values[i])
                            : mapped[i];
                    if (!take)
                        *values[i] = hadValues[i];
                    changed = changed || *values[i] != hadValues[i];
                }
                // Under Fill, a day that gains nothing is counted as kept and not written; under
                // Replace it is written even when unchanged.
                if (options.existing == Existing::Fill && !changed) {
                    ++report.kept;
                    continue;
                }
            }
            if (merge.write(day))
                ++report.added;
            else
                ++report.replaced;
            // Only dates that repeat are refreshed, so the next row of that date merges against
            // what this row stored rather than the journal's old day.
            if (repeated.contains(row->date.toJulianDay()))
                existing.insert(row->date.toJulianDay(), asDay(day));
        }
    });
    report.stopped = !kept;
    if (!kept) {
        report.added = 0;
        report.replaced = 0;
    }
    return report;
}

} // namespace cumulet
