#include "ExchangeFile.h"

#include "Connection.h"
#include "Errors.h"
#include "ExchangeLineReader.h"
#include "JournalStore.h"
#include "Lookups.h"
#include "RegionalSettings.h"
#include "Table.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <limits>
#include <utility>

namespace cumulet {

namespace {

constexpr qsizetype progressInterval = 256;

bool isHighSurrogateAt(const QString& text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

// Columns count characters, so a character outside the Basic Multilingual Plane (two UTF-16
// units) takes one column like any other.
qsizetype characterCount(const QString& text) {
    qsizetype count = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (isHighSurrogateAt(text, i)) {
            --count;
            ++i;
        }
    }
    return count;
}

bool isBlank(QChar ch) {
    const char16_t c = ch.unicode();
    return c <= 0x20 || (c >= 0x7F && c <= 0x9F);
}

QString trimmedBlanks(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.sliced(start, end - start).toString();
}

// Walks a line column by column; windows are taken in ascending order.
class ColumnCursor {
public:
    explicit ColumnCursor(const QString& line)
        : m_line(line) {}

    QString take(ExchangeFile::Window window) {
        const qsizetype start = unitAt(window.column);
        const qsizetype end = unitAt(window.column + window.width);
        return trimmedBlanks(QStringView(m_line).sliced(start, end - start));
    }

private:
    qsizetype unitAt(qsizetype column) {
        while (m_column < column && m_unit < m_line.size()) {
            m_unit += isHighSurrogateAt(m_line, m_unit) ? 2 : 1;
            ++m_column;
        }
        return m_unit;
    }

    const QString& m_line;
    qsizetype m_unit = 0;
    qsizetype m_column = 1;
};

void appendPadded(QString& line, const QString& text, int width) {
    line.append(text);
    const qsizetype missing = width - characterCount(text);
    if (missing > 0)
        line.resize(line.size() + missing, QLatin1Char(' '));
}

constexpr QChar lineBreakMark(ExchangeFile::NoteLineBreak);
constexpr QChar literalMark(ExchangeFile::NoteLiteralMark);

// A line break becomes the pilcrow; a pilcrow of the note itself becomes the pilcrow and a
// soft hyphen; soft hyphens right after either are doubled. So the text back from the file
// is the note exactly, whatever it holds.
QString noteForFile(const QString& note) {
    const bool plain = !note.contains(QLatin1Char('\n')) && !note.contains(QLatin1Char('\r')) &&
                       !note.contains(lineBreakMark);
    if (plain)
        return note;
    QString text;
    text.reserve(note.size() + 16);
    bool afterMark = false;
    for (qsizetype i = 0; i < note.size(); ++i) {
        const QChar c = note[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < note.size() && note[i + 1] == QLatin1Char('\n'))
                ++i;
            text += lineBreakMark;
            afterMark = true;
        } else if (c == lineBreakMark) {
            text += lineBreakMark;
            text += literalMark;
            afterMark = true;
        } else if (c == literalMark && afterMark) {
            text += literalMark;
            text += literalMark;
        } else {
            text += c;
            afterMark = false;
        }
    }
    return text;
}

// The note of a file's text: after a pilcrow, an odd number of soft hyphens means the
// pilcrow itself, an even number a line break, and half of them (rounded down) are the note's.
QString noteFromFile(const QString& text) {
    if (!text.contains(lineBreakMark))
        return text;
    QString note;
    note.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != lineBreakMark) {
            note += text[i];
            continue;
        }
        qsizetype marks = 0;
        while (i + 1 + marks < text.size() && text[i + 1 + marks] == literalMark)
            ++marks;
        note += marks % 2 == 1 ? lineBreakMark : QChar(QLatin1Char('\n'));
        note += QString(marks / 2, literalMark);
        i += marks;
    }
    return note;
}

int unitOf(Table& settings) {
    if (!Lookups::locateSettings(settings))
        return 0;
    return static_cast<int>(RegionalSettings::parseInteger(
                                settings.FieldByName(QStringLiteral("Gradformat")).EditText(),
                                std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
                                .value_or(0));
}

void storeUnit(const QString& firstLine, Table& settings) {
    if (!Lookups::locateSettings(settings))
        return;
    settings.Edit();
    settings.FieldByName(QStringLiteral("Gradformat"))
        .setEditText(ExchangeFile::windowText(firstLine, ExchangeFile::UnitWindow));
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

// Stores one record line; throws CumuletError when any part of it fails, leaving the
// record pending for the caller to drop.
void storeRecordLine(const QString& line, Table& journal, const JournalFields& fields) {
    ColumnCursor columns(line);
    const QString dateText = columns.take(ExchangeFile::DateWindow);
    const QString typeText = columns.take(ExchangeFile::TypeWindow);
    const QString temp1Text = columns.take(ExchangeFile::Temp1Window);
    const QString temp2Text = columns.take(ExchangeFile::Temp2Window);
    const QString temp3Text = columns.take(ExchangeFile::Temp3Window);
    const QString noteText = columns.take(ExchangeFile::NoteWindow);

    // A text that is no date can neither be found nor inserted.
    const std::optional<QDate> day = RegionalSettings::current().parseDate(dateText);
    if (!day)
        throw ConversionError(QStringLiteral("'%1' is not a valid date").arg(dateText));
    if (Lookups::locateDayText(journal, dateText)) {
        journal.Edit();
    } else {
        journal.Insert();
        fields.datum.setAsVariant(*day);
    }
    fields.typ.setEditText(typeText);
    fields.temp1.setEditText(temp1Text);
    fields.temp2.setEditText(temp2Text);
    fields.temp3.setEditText(temp3Text);
    // An empty note is stored as no note, as every empty field text is, so that an export
    // read back leaves the journal exactly as it was.
    fields.notering.setAsVariant(noteText.isEmpty() ? QVariant()
                                                    : QVariant(noteFromFile(noteText)));
    journal.Post();
}

// While the lines are merged, the journal's filter is off and its data source (the bound
// controls and the grid) is detached; afterwards both come back and hear of the new records
// once.
class QuietUnfilteredJournal {
public:
    explicit QuietUnfilteredJournal(JournalStore& store)
        : m_store(store)
        , m_wasFiltered(store.ADOTable1.Filtered()) {
        // Commits a pending record before the import's transaction starts.
        m_store.ADOTable1.setFiltered(false);
        m_store.DataSource1.setDataSet(nullptr);
    }
    ~QuietUnfilteredJournal() {
        m_store.DataSource1.setDataSet(&m_store.ADOTable1);
        try {
            m_store.ADOTable1.setFiltered(m_wasFiltered);
        } catch (const CumuletError&) {
            // Nothing is pending at this point, so switching the filter has nothing to post.
        }
    }
    QuietUnfilteredJournal(const QuietUnfilteredJournal&) = delete;
    QuietUnfilteredJournal& operator=(const QuietUnfilteredJournal&) = delete;

private:
    JournalStore& m_store;
    bool m_wasFiltered;
};

// Makes the lines of WriteExchangeLines one at a time: sink(line, lineCount) gets each,
// in a buffer that the next line reuses.
template <typename Sink>
void generateLines(JournalStore& store, Sink&& sink, const ExchangeFile::Progress& progress) {
    const int unit = unitOf(store.ADOTable2);
    Table& journal = store.ADOTable1;
    journal.First();
    const JournalFields fields(journal);
    const qsizetype count = journal.RecordCount();
    const RegionalSettings& regional = RegionalSettings::current();
    sink(QStringLiteral("SETUP ") + QString::number(unit), count + 1);
    QString line;
    for (int row = 0; row < count; ++row) {
        auto text = [&](const Field& field) {
            return Field::textOf(field.DataType(), journal.valueAt(row, field.index()), regional);
        };
        line.resize(0);
        line.reserve(ExchangeFile::LabelWidth + ExchangeFile::DateWidth + ExchangeFile::TypeWidth +
                     3 * ExchangeFile::TemperatureWidth + ExchangeFile::NoteWidth);
        line.append(QStringLiteral("WDATA "));
        appendPadded(line, text(fields.datum), ExchangeFile::DateWidth);
        appendPadded(line, text(fields.typ), ExchangeFile::TypeWidth);
        appendPadded(line, text(fields.temp1), ExchangeFile::TemperatureWidth);
        appendPadded(line, text(fields.temp2), ExchangeFile::TemperatureWidth);
        appendPadded(line, text(fields.temp3), ExchangeFile::TemperatureWidth);
        appendPadded(line, noteForFile(journal.valueAt(row, fields.notering.index()).toString()),
                     ExchangeFile::NoteWidth);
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

// Writes each line that produce hands to putLine, ended by CR LF, replacing the file only
// once all of it is written. putLine answers false once a write has failed.
template <typename Produce>
bool writeFile(const QString& fileName, ExchangeEncoding::Encoding encoding, Produce&& produce) {
    if (fileName.isEmpty())
        return false;
    auto writeLines = [&](QIODevice& file) {
        constexpr qsizetype chunkSize = 1 << 20;
        QByteArray chunk;
        chunk.reserve(chunkSize + 4096);
        const auto putLine = [&](const QString& line) {
            ExchangeEncoding::appendEncoded(chunk, line, encoding);
            chunk.append("\r\n", 2);
            if (chunk.size() < chunkSize)
                return true;
            const bool written = file.write(chunk) == chunk.size();
            chunk.resize(0);
            return written;
        };
        return produce(putLine) && file.write(chunk) == chunk.size();
    };

    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        // A device or a pipe cannot be replaced by a new file: it is written in place.
        QFile file(fileName);
        return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeLines(file);
    }
    // Unbuffered, so that a write that fails (a full disk) fails where it is made: the last
    // buffered write of a small file would otherwise fail unnoticed while committing.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (!writeLines(file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The merge of ReadExchangeLines over lines from anywhere: nextLine(line) fills the next
// line and answers false after the last.
template <typename NextLine>
ExchangeFile::ReadResult mergeLines(qsizetype lineCount, NextLine&& nextLine, JournalStore& store,
                                    const ExchangeFile::Progress& progress) {
    ExchangeFile::ReadResult result;
    QString line;
    const bool hasFirst = nextLine(line);
    Table& settings = store.ADOTable2;
    try {
        storeUnit(hasFirst ? line : QString(), settings);
    } catch (const CumuletError&) {
        settings.Cancel();
        result.unitStored = false;
    }

    Table& journal = store.ADOTable1;
    const JournalFields fields(journal);
    Connection& database = store.ADOConnection1;
    const qsizetype total = lineCount > 1 ? lineCount - 1 : 0;
    QuietUnfilteredJournal quiet(store);
    database.beginTransaction();
    try {
        qsizetype done = 0;
        while (hasFirst && nextLine(line)) {
            database.beginStep();
            bool stored = true;
            try {
                storeRecordLine(line, journal, fields);
            } catch (const StorageError&) {
                // The file takes no change at all (read-only, full): skipping every line
                // would end as if the import had been made. Nothing of it stays.
                throw;
            } catch (const CumuletError&) {
                stored = false;
            }
            if (stored) {
                database.releaseStep();
                ++result.recordsStored;
            } else {
                journal.Cancel();
                database.rollbackStep();
                ++result.linesSkipped;
            }
            if (progress && ++done % progressInterval == 0)
                progress(done, total);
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
    if (progress)
        progress(total, total);
    return result;
}

} // namespace

QString ExchangeFile::PadRight(const QString& text, int width) {
    QString padded;
    appendPadded(padded, text, width);
    return padded;
}

QString ExchangeFile::windowText(const QString& line, Window window) {
    return ColumnCursor(line).take(window);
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
    generateLines(store, [&](const QString& line, qsizetype) { probe.add(line); }, {});
    return writeFile(fileName, probe.encoding(), [&](const auto& putLine) {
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
    qsizetype next = 0;
    return mergeLines(
        lines.size(),
        [&](QString& line) {
            if (next == lines.size())
                return false;
            line = lines[next++];
            return true;
        },
        store, progress);
}

std::optional<ExchangeFile::ReadResult>
ExchangeFile::importFile(const QString& fileName, JournalStore& store, const Progress& progress) {
    ExchangeLineReader reader(fileName);
    if (!reader.open())
        return std::nullopt;
    return mergeLines(
        reader.lineCount(), [&](QString& line) { return reader.next(line); }, store, progress);
}

bool ExchangeFile::saveLines(const QString& fileName, qsizetype count,
                             const ExchangeEncoding::LineAt& lineAt, const Progress& progress) {
    return writeFile(fileName, ExchangeEncoding::encodingFor(count, lineAt),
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
