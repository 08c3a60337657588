#include "tables/TableImport.h"

#include "core/DayMerge.h"
#include "core/DayReader.h"
#include "core/Errors.h"
#include "core/JournalStore.h"
#include "core/RegionalSettings.h"
#include "core/UnitSetting.h"
#include "tables/TableFile.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace cumulet {

namespace {

// "20240131", the form of many stations' daily files, as a date text the orders read.
QString dateText(const QString& field) {
    QString text = field.trimmed();
    if (text.size() == 8 &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        text = text.left(4) + QLatin1Char('-') + text.mid(4, 2) + QLatin1Char('-') + text.mid(6);
    return text;
}

// A field as the table file read it: without blanks around it unless it was quoted.
const QString& cell(const QStringList& fields, int column) {
    static const QString none;
    return column >= 0 && column < fields.size() ? fields[column] : none;
}

QList<int> temperatureColumns(const TableMapping& mapping) {
    QList<int> columns;
    for (const int column : {mapping.morning, mapping.day, mapping.evening}) {
        if (column >= 0)
            columns << column;
    }
    return columns;
}

double oneDecimal(double value) {
    return std::round(value * 10) / 10;
}

// How one import reads its file's texts once the choices are made.
class RowReader {
public:
    RowReader(const TableFile& table, const TableImport::Options& options, bool journalFahrenheit,
              const TableImport::Analysis& analysis)
        : m_options(options)
        , m_convert(options.fahrenheit && *options.fahrenheit != journalFahrenheit)
        , m_toFahrenheit(journalFahrenheit) {
        if (options.mapping.date < 0)
            throw CumuletError(
                QCoreApplication::translate("TableImport", "No column is chosen for the date."));
        const std::optional<DateOrder::Kind> kind =
            options.dates ? options.dates : analysis.dates.kind;
        if (!kind) {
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
        m_order.emplace(DateOrder(*kind, RegionalSettings::current(), analysis.dates.separators));
        const std::optional<QChar> decimal =
            options.decimal ? options.decimal : analysis.decimal.separator;
        if (!decimal)
            throw CumuletError(
                QCoreApplication::translate("TableImport",
                                            "The numbers of the table use more than one decimal "
                                            "separator (%1). Choose the separator.")
                    .arg(analysis.decimal.examples.join(QStringLiteral(", "))));
        m_decimal = *decimal;
        m_header = table.header();
    }

    TableImport::Converted convert(const QStringList& fields) const {
        TableImport::Converted row;
        const TableMapping& mapping = m_options.mapping;
        const QString date = cell(fields, mapping.date);
        const std::optional<QDate> day = m_order->read(dateText(date));
        if (!day || !day->isValid()) {
            row.problem =
                QCoreApplication::translate("TableImport", "\"%1\" is not a date").arg(date);
            return row;
        }
        row.date = *day;
        QVariant* temperatures[] = {&row.morning, &row.day, &row.evening};
        const int columns[] = {mapping.morning, mapping.day, mapping.evening};
        for (int i = 0; i < 3; ++i) {
            if (columns[i] < 0)
                continue;
            const QString& text = cell(fields, columns[i]);
            if (text.trimmed().isEmpty())
                continue;
            const std::optional<double> value = number(text);
            if (!value) {
                row.problem =
                    QCoreApplication::translate("TableImport", "\"%1\" is not a temperature")
                        .arg(text);
                return row;
            }
            *temperatures[i] = m_convert ? (m_toFahrenheit ? TableImport::toFahrenheit(*value)
                                                           : TableImport::toCelsius(*value))
                                         : *value;
        }
        if (mapping.type >= 0) {
            const QString word = WeatherWords::key(cell(fields, mapping.type));
            const auto found = m_options.types.constFind(word);
            if (!word.isEmpty() && found != m_options.types.constEnd())
                row.type = *found;
        }
        QStringList notes;
        for (const int column : mapping.notes) {
            const QString text = cell(fields, column).trimmed();
            if (text.isEmpty())
                continue;
            notes << (mapping.notes.size() == 1
                          ? text
                          : QStringLiteral("%1: %2").arg(m_header.value(column), text));
        }
        if (!notes.isEmpty())
            row.note = notes.join(QLatin1Char('\n'));
        return row;
    }

private:
    std::optional<double> number(QString text) const {
        text.replace(QChar(0x2212), QLatin1Char('-'));
        if (m_decimal != QLatin1Char('.'))
            text.replace(m_decimal, QLatin1Char('.'));
        bool ok = false;
        const double value = QLocale::c().toDouble(text, &ok);
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    const TableImport::Options& m_options;
    bool m_convert;
    bool m_toFahrenheit;
    std::optional<DateOrder> m_order;
    QChar m_decimal;
    QStringList m_header;
};

std::optional<double> optionalNumber(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional(value.toDouble());
}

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
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

} // namespace

double TableImport::toCelsius(double fahrenheit) {
    return oneDecimal((fahrenheit - 32) * 5 / 9);
}

double TableImport::toFahrenheit(double celsius) {
    return oneDecimal(celsius * 9 / 5 + 32);
}

TableImport::Analysis TableImport::analyse(const TableFile& table, const Options& options) {
    Analysis analysis;
    const RegionalSettings& system = RegionalSettings::current();
    DateOrderDetector dates(system);
    DecimalSeparatorDetector decimal(system);
    const QList<int> temperatures = temperatureColumns(options.mapping);
    QList<QStringList> rows;
    rows.reserve(table.rows().size());
    for (const TableFile::Row& row : table.rows()) {
        if (options.mapping.date >= 0)
            dates.add(dateText(cell(row.fields, options.mapping.date)));
        for (const int column : temperatures) {
            const QString& text = cell(row.fields, column);
            if (!text.isEmpty())
                decimal.add(text, row.line);
        }
        rows << row.fields;
    }
    analysis.dates = dates.choose();
    analysis.decimal = decimal.choose();
    if (options.mapping.type >= 0) {
        analysis.words = WeatherWords::count(rows, options.mapping.type);
        for (const auto& word : analysis.words) {
            if (!options.types.contains(WeatherWords::key(word.first)))
                analysis.unmappedWords << word;
        }
    }
    return analysis;
}

QList<TableImport::Converted> TableImport::convert(const TableFile& table, const Options& options,
                                                   bool journalFahrenheit, qsizetype first,
                                                   qsizetype count) {
    const RowReader reader(table, options, journalFahrenheit, analyse(table, options));
    QList<Converted> rows;
    for (qsizetype i = first; i < table.rows().size() && rows.size() < count; ++i)
        rows << reader.convert(table.rows()[i].fields);
    return rows;
}

QString TableImport::Report::summary() const {
    QString text = QCoreApplication::translate(
                       "TableImport", "Read %1 lines: %2 days added, %3 replaced, %4 skipped.")
                       .arg(lines)
                       .arg(added)
                       .arg(replaced)
                       .arg(skipped);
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
    const bool journalFahrenheit = UnitSetting::fahrenheit(store.settings());
    const RowReader reader(table, options, journalFahrenheit,
                           analysed ? *analysed : analyse(table, options));

    Report report;
    QList<Converted> rows;
    rows.reserve(table.rows().size());
    QDate first;
    QDate last;
    for (const TableFile::Row& row : table.rows()) {
        ++report.lines;
        Converted converted = reader.convert(row.fields);
        if (!converted.problem.isEmpty()) {
            ++report.skipped;
            report.problems << QCoreApplication::translate("TableImport", "Line %1: %2")
                                   .arg(row.line)
                                   .arg(converted.problem);
            continue;
        }
        if (!first.isValid() || converted.date < first)
            first = converted.date;
        if (!last.isValid() || converted.date > last)
            last = converted.date;
        rows << std::move(converted);
    }
    if (rows.isEmpty())
        return report;
    // The days the table has more than once: a later row of such a day finds the earlier one
    // as it was stored.
    QSet<qint64> repeated;
    {
        std::vector<qint64> days;
        days.reserve(static_cast<std::size_t>(rows.size()));
        for (const Converted& row : rows)
            days.push_back(row.date.toJulianDay());
        std::sort(days.begin(), days.end());
        for (std::size_t i = 1; i < days.size(); ++i) {
            if (days[i] == days[i - 1])
                repeated.insert(days[i]);
        }
    }

    // The journal's days of the table's range, as a lookup of each day finds them: what a
    // day keeps of them depends on the choice for days the journal has.
    QHash<qint64, Day> existing;
    {
        DayReader days(store.journal(), {first, last, true, true});
        while (days.next())
            existing.insert(days.day().date.toJulianDay(), days.day());
    }
    const TableMapping& mapping = options.mapping;
    const bool mapsNote = !mapping.notes.isEmpty();
    const auto optionalValue = [](const auto& value) {
        return value ? QVariant(*value) : QVariant();
    };

    const bool kept = JournalImport::run(store, backup, [&](DayMerge& merge) {
        for (const Converted& row : rows) {
            const auto found = existing.constFind(row.date.toJulianDay());
            DayMerge::Day day{row.date, row.type, row.morning, row.day, row.evening, row.note};
            if (found != existing.constEnd()) {
                if (options.existing == Existing::Keep) {
                    ++report.kept;
                    continue;
                }
                const Day& had = *found;
                const QVariant hadValues[] = {optionalValue(had.type), optionalValue(had.morning),
                                              optionalValue(had.day), optionalValue(had.evening),
                                              had.note.isEmpty() ? QVariant() : QVariant(had.note)};
                QVariant* values[] = {&day.type, &day.temp1, &day.temp2, &day.temp3, &day.note};
                const bool mapped[] = {mapping.type >= 0, mapping.morning >= 0, mapping.day >= 0,
                                       mapping.evening >= 0, mapsNote};
                bool changed = false;
                for (int i = 0; i < 5; ++i) {
                    const bool take =
                        options.existing == Existing::Fill
                            ? mapped[i] && isEmpty(hadValues[i]) && !isEmpty(*values[i])
                            : mapped[i];
                    if (!take)
                        *values[i] = hadValues[i];
                    changed = changed || *values[i] != hadValues[i];
                }
                if (options.existing == Existing::Fill && !changed) {
                    ++report.kept;
                    continue;
                }
            }
            if (merge.write(day))
                ++report.added;
            else
                ++report.replaced;
            if (repeated.contains(row.date.toJulianDay()))
                existing.insert(row.date.toJulianDay(), asDay(day));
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
