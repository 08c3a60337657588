/*
 * Converts the journal to and from a seven-column CSV keyed by ISO date. Export either sorts an
 * in-memory table's rows by day or streams days from a DayReader, in both cases writing through a
 * ReplacingFile. Import checks the header first, then hands each valid record to the DayMerge that
 * JournalImport::run supplies. A Report counts the records added, replaced and skipped. File
 * imports feed a csv::Reader with 64 KiB pieces, decoded as UTF-8 and checked against
 * ImportLimits. A read error or bad UTF-8 ends the import with no report.
 */
#include "csv/JournalCsv.h"

#include "core/DayMerge.h"
#include "core/DayReader.h"
#include "core/Errors.h"
#include "core/Field.h"
#include "core/JournalFields.h"
#include "core/JournalStore.h"
#include "core/Lookups.h"
#include "core/RegionalSettings.h"
#include "core/ReplacingFile.h"
#include "core/SqlValues.h"
#include "core/Table.h"
#include "core/WeatherTypes.h"
#include "csv/Csv.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace cumulet {

namespace {

// Fixes the column positions that both writers emit and readRecords indexes: 0 date, 1 type, 3 to
// 5 temperatures, 6 note.
const QStringList& headerFields() {
    static const QStringList fields = {QStringLiteral("date"),      QStringLiteral("type"),
                                       QStringLiteral("type_name"), QStringLiteral("morning"),
                                       QStringLiteral("day"),       QStringLiteral("evening"),
                                       QStringLiteral("note")};
    return fields;
}

// Resolves a column by name once, so the write loop reads cells by index. A journal lacking the
// field throws CumuletError before any text is built.
int indexOf(const Table& journal, const QString& name) {
    const Field* field = journal.FindField(name);
    if (!field)
        throw CumuletError(
            QCoreApplication::translate("JournalCsv", "The journal has no field '%1'").arg(name));
    return field->index();
}

// A null cell becomes an empty field, which temperatureValue reads back as null.
QString temperatureText(const QVariant& value) {
    if (value.isNull())
        return {};
    return csv::number(value.toDouble());
}

// "-12.5": an optional minus, at most 15 digits with a point among them. Its integer and the
// power of ten are exact doubles, so one division rounds it correctly, as the general reading
// does at many times the cost; nothing for any other form.
std::optional<double> plainDecimal(QStringView text) {
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (negative)
        ++i;
    qint64 mantissa = 0;
    int digits = 0;
    int fraction = -1; // digits after the point; -1 before it
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            mantissa = mantissa * 10 + (c - u'0');
            ++digits;
            if (fraction >= 0)
                ++fraction;
        } else if (c == u'.' && fraction < 0) {
            fraction = 0;
        } else {
            return std::nullopt;
        }
    }
    // Forms every reader takes alike only: digits on both sides of a point, no leading zero.
    const qsizetype first = negative ? 1 : 0;
    // These cases are left to the general reading: no digits ("-" or "."), more than 15 digits, a
    // trailing point ("5."), a leading point (".5") and a zero before another digit ("05"). "0"
    // and "0.5" pass.
    if (digits == 0 || digits > 15 || fraction == 0 || text[first] == u'.' ||
        (text[first] == u'0' && first + 1 < text.size() && text[first + 1] != u'.'))
        return std::nullopt;
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // "-12.5" gives mantissa 125 and fraction 1, so 125 / 1e1 = 12.5, which is then negated. A
    // text without a point has fraction -1, clamped to index 0.
    const double magnitude = static_cast<double>(mantissa) /
                             powersOfTen[static_cast<std::size_t>(std::max(fraction, 0))];
    return negative ? -magnitude : magnitude;
}

// Reads a temperature written with a point; empty gives null.
std::optional<QVariant> temperatureValue(const QString& text, const char* what, QString& problem) {
    // Blanks around the number are ignored, and a blank-only field counts as empty.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QVariant();
    if (const std::optional<double> plain = plainDecimal(trimmed))
        return QVariant(*plain);
    bool ok = false;
    const double value = trimmed.toDouble(&ok); // QString::toDouble always reads the C form
    if (!ok || !std::isfinite(value)) {
        problem =
            QCoreApplication::translate("JournalCsv", "the %1 temperature \"%2\" is not a number")
                .arg(QCoreApplication::translate("JournalCsv", what), text);
        return std::nullopt;
    }
    return QVariant(value);
}

// The piece of a file read at a time: the memory an import holds is this and the record
// being read.
constexpr qint64 pieceSize = 64 << 10;

// The file cannot be read on, or is not UTF-8: the import answers nothing, as for a file it
// cannot open.
struct Unreadable {};

// The records after the header merged into the journal, as JournalCsv::read tells.
JournalCsv::Report readRecords(csv::Reader& reader, JournalStore& store,
                               const JournalImport::Backup& backup);

} // namespace

QString JournalCsv::header() {
    return headerFields().join(u',');
}

QString JournalCsv::write(const Table& journal) {
    const int datum = indexOf(journal, JournalField::Datum);
    const int typ = indexOf(journal, JournalField::Typ);
    const int temp1 = indexOf(journal, JournalField::Temp1);
    const int temp2 = indexOf(journal, JournalField::Temp2);
    const int temp3 = indexOf(journal, JournalField::Temp3);
    const int note = indexOf(journal, JournalField::Notering);
    // Row indices are sorted rather than the table itself, and stable_sort keeps rows of the same
    // day in table order. Rows with an invalid date are dropped in the loop.
    std::vector<int> rows(static_cast<std::size_t>(journal.RecordCount()));
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        return Field::dayOf(journal.valueAt(a, datum)) < Field::dayOf(journal.valueAt(b, datum));
    });
    QString text = csv::record(headerFields());
    for (const int row : rows) {
        const QDate day = Field::dayOf(journal.valueAt(row, datum));
        if (!day.isValid())
            continue; // a record without a date has no place in a file keyed by day
        const QVariant& type = journal.valueAt(row, typ);
        // The type is written twice, as its code and as its English name. WeatherTypes::name gives
        // empty for 0 and for codes outside 0..12.
        const QString typeText = type.isNull() ? QString() : QString::number(type.toInt());
        text += csv::record({day.toString(Qt::ISODate), typeText,
                             type.isNull() ? QString() : WeatherTypes::name(type.toInt()),
                             temperatureText(journal.valueAt(row, temp1)),
                             temperatureText(journal.valueAt(row, temp2)),
                             temperatureText(journal.valueAt(row, temp3)),
                             journal.valueAt(row, note).toString()});
    }
    return text;
}

// Builds the whole file as one string, then writes its UTF-8 bytes and returns what finish makes
// of that write's success.
WriteResult JournalCsv::exportFile(const QString& fileName, const Table& journal) {
    const QByteArray bytes = write(journal).toUtf8();
    ReplacingFile file(fileName);
    if (!file.open())
        return WriteResult::failed(file.errorString());
    return file.finish(ReplacingFile::writeAll(file.device(), bytes));
}

WriteResult JournalCsv::exportJournal(const QString& fileName, Table& journal) {
    // Takes the days one at a time through DayReader, with no sorting here, so the file follows
    // the reader's order.
    DayReader days(journal, {});
    ReplacingFile file(fileName);
    if (!file.open())
        return WriteResult::failed(file.errorString());
    // Written a piece at a time, so that a millennium takes no more memory than a year.
    constexpr qsizetype pieceChars = 1 << 19;
    QString text;
    text.reserve(pieceChars + 4096);
    QByteArray bytes;
    // Turns what has gathered into UTF-8, writes it and empties text for the next piece.
    const auto flush = [&] {
        bytes = text.toUtf8();
        text.resize(0);
        return ReplacingFile::writeAll(file.device(), bytes);
    };
    const auto temperature = [](const std::optional<double>& value) {
        return value ? csv::number(*value) : QString();
    };
    text += csv::record(headerFields());
    bool written = true;
    // Stops at the first failed write; the final flush is then skipped, so finish sees false.
    while (written && days.next()) {
        const Day& day = days.day();
        text += csv::record(
            {day.date.toString(Qt::ISODate), day.type ? QString::number(*day.type) : QString(),
             day.type ? WeatherTypes::name(*day.type) : QString(), temperature(day.morning),
             temperature(day.day), temperature(day.evening), day.note});
        if (text.size() >= pieceChars)
            written = flush();
    }
    // Writes the tail shorter than a piece, which is only the header when the journal has no days.
    written = written && flush();
    return file.finish(written);
}

QString JournalCsv::Report::summary() const {
    return QCoreApplication::translate("JournalCsv",
                                       "Read %1 lines: %2 days added, %3 replaced, %4 skipped.")
        .arg(lines)
        .arg(added)
        .arg(replaced)
        .arg(skipped);
}

JournalCsv::Report JournalCsv::read(const QString& text, JournalStore& store,
                                    const JournalImport::Backup& backup) {
    csv::Reader reader(text);
    return readRecords(reader, store, backup);
}

namespace {

JournalCsv::Report readRecords(csv::Reader& reader, JournalStore& store,
                               const JournalImport::Backup& backup) {
    using Report = JournalCsv::Report;
    Report report;
    QStringList fields;
    QString error;
    // The first record must be the header. Its fields are compared after trimming, so " date ,
    // type ..." still matches.
    if (!reader.next(fields, error))
        return report; // an empty file: nothing to read
    QStringList trimmed;
    for (const QString& each : fields)
        trimmed << each.trimmed();
    // A wrong header refuses the whole file before JournalImport::run. The remaining records are
    // only counted, all as skipped, and the journal is not touched.
    if (!error.isEmpty() || trimmed != headerFields()) {
        while (reader.next(fields, error))
            ++report.lines;
        report.skipped = report.lines;
        report.refused = true;
        report.problems << QCoreApplication::translate(
                               "JournalCsv", "Line 1: the header is not \"%1\"; nothing was read")
                               .arg(JournalCsv::header());
        return report;
    }

    // Every data record is merged inside JournalImport::run. When run reports false, the counts
    // are dropped and the report only says that the import stopped.
    const bool kept = JournalImport::run(store, backup, [&](DayMerge& days) {
        while (reader.next(fields, error)) {
            ++report.lines;
            // The physical line on which the record began, so a record with quoted line breaks is
            // reported by its first line.
            const int line = reader.line();
            auto skip = [&](const QString& why) {
                ++report.skipped;
                report.problems
                    << QCoreApplication::translate("JournalCsv", "Line %1: %2").arg(line).arg(why);
            };
            // A record that the reader flagged for broken quoting is skipped whole.
            if (!error.isEmpty()) {
                skip(error);
                continue;
            }
            if (fields.size() != headerFields().size()) {
                skip(QCoreApplication::translate("JournalCsv", "%1 fields instead of 7")
                         .arg(fields.size()));
                continue;
            }
            const QString dateText = fields[0].trimmed();
            // Only the ten-character YYYY-MM-DD form is tried; any other length gives an invalid
            // date, and the line is skipped.
            const QDate day =
                dateText.size() == 10 ? QDate::fromString(dateText, Qt::ISODate) : QDate();
            if (!day.isValid()) {
                skip(QCoreApplication::translate("JournalCsv",
                                                 "\"%1\" is not a date written YYYY-MM-DD")
                         .arg(fields[0]));
                continue;
            }
            const QString typeText = fields[1].trimmed();
            QVariant type;
            if (!typeText.isEmpty()) {
                // The type must be an integer from 0 to 12; an empty field leaves the type null.
                const std::optional<qint64> code =
                    RegionalSettings::parseInteger(typeText, 0, WeatherTypes::Last);
                if (!code) {
                    skip(QCoreApplication::translate("JournalCsv",
                                                     "the type \"%1\" is not a code from 0 to 12")
                             .arg(fields[1]));
                    continue;
                }
                type = static_cast<int>(*code);
            }
            // All three temperatures are read before any is checked, so problem holds the last one
            // that failed.
            QString problem;
            const std::optional<QVariant> morning =
                temperatureValue(fields[3], QT_TRANSLATE_NOOP("JournalCsv", "morning"), problem);
            const std::optional<QVariant> dayTemp =
                temperatureValue(fields[4], QT_TRANSLATE_NOOP("JournalCsv", "day"), problem);
            const std::optional<QVariant> evening =
                temperatureValue(fields[5], QT_TRANSLATE_NOOP("JournalCsv", "evening"), problem);
            if (!morning || !dayTemp || !evening) {
                skip(problem);
                continue;
            }

            DayMerge::Day values{day, type, *morning, *dayTemp, *evening, QVariant()};
            // An empty note is stored as no note, as every empty field is.
            if (!fields[6].isEmpty())
                values.note = sqlvalues::storableText(fields[6]);
            try {
                // A true from write counts as added and a false as replaced. StorageError is
                // caught first and rethrown, so it leaves run instead of being counted as one
                // skipped line.
                ++(days.write(values) ? report.added : report.replaced);
            } catch (const StorageError&) {
                throw;
            } catch (const CumuletError& failure) {
                skip(failure.message());
            }
        }
    });
    if (!kept) {
        report = Report();
        report.stopped = true;
    }
    return report;
}

} // namespace

std::optional<JournalCsv::Report> JournalCsv::importFile(const QString& fileName,
                                                         JournalStore& store,
                                                         const JournalImport::Backup& backup) {
    QFile file(fileName);
    // Unbuffered: the pieces are read into a buffer of their own.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    // A file that cannot be opened yields nothing, the same answer importFrom gives for an
    // unreadable or non-UTF-8 file.
    return importFrom(file, fileName, store, backup);
}

std::optional<JournalCsv::Report> JournalCsv::importFrom(QIODevice& device, const QString& fileName,
                                                         JournalStore& store,
                                                         const JournalImport::Backup& backup,
                                                         const ImportLimits& limits) {
    // A file already too large is refused before the backup is made.
    if (!device.isSequential())
        limits.checkFile(device.size(), fileName);
    // One stateful decoder spans all pieces, so a UTF-8 sequence split between two pieces is
    // joined rather than flagged.
    QStringDecoder decoder(QStringDecoder::Utf8);
    QByteArray piece(pieceSize, Qt::Uninitialized);
    qint64 bytesRead = 0;
    // Called whenever the reader needs more text. Limits are checked on the running byte total, so
    // a sequential device of unknown size is still stopped once it grows too large.
    csv::Reader reader(
        [&](QString& text) {
            const qint64 read = device.read(piece.data(), pieceSize);
            if (read < 0)
                throw Unreadable();
            if (read == 0)
                return false;
            bytesRead += read;
            limits.checkFile(bytesRead, fileName);
            text += decoder(QByteArrayView(piece.constData(), read));
            if (decoder.hasError())
                throw Unreadable();
            return true;
        },
        limits, fileName);
    // Unreadable is caught only here, outside readRecords, so it passes through
    // JournalImport::run. Errors thrown by the limits are not caught and reach the caller.
    try {
        return readRecords(reader, store, backup);
    } catch (const Unreadable&) {
        // Thrown through the import, which stored nothing.
        return std::nullopt;
    }
}

} // namespace cumulet
