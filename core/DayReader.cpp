#include "core/DayReader.h"

#include "core/Connection.h"
#include "core/EngineStatement.h"
#include "core/Field.h"
#include "core/JournalFields.h"
#include "core/Schema.h"
#include "core/SqlValues.h"
#include "core/Table.h"

#include <QDateTime>
#include <QStringList>
#include <atomic>
#include <map>
#include <mutex>
#include <sqlite3.h>

namespace cumulet {

using sqlvalues::quoted;

namespace {

// The journal's own form, "YYYY-MM-DD" with nothing after it, read from the engine's bytes;
// an invalid date for anything else.
QDate plainDay(QByteArrayView text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return {};
    int digits[8];
    int n = 0;
    for (const qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return {};
        digits[n++] = c - '0';
    }
    return QDate(digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3],
                 digits[4] * 10 + digits[5], digits[6] * 10 + digits[7]);
}

// A number column's value as the table keeps it. The engine hands over an integer or a double
// for nearly every record; anything else takes the table's conversion.
std::optional<double> temperature(const QVariant& value) {
    if (value.typeId() == QMetaType::Double)
        return *static_cast<const double*>(value.constData());
    const QVariant kept = sqlvalues::fromDatabase(FieldType::Float, value);
    if (kept.isNull())
        return std::nullopt;
    return kept.toDouble();
}

std::optional<int> typeCode(const QVariant& value) {
    if (value.typeId() == QMetaType::LongLong)
        return static_cast<int>(*static_cast<const qlonglong*>(value.constData()));
    const QVariant kept = sqlvalues::fromDatabase(FieldType::SmallInt, value);
    if (kept.isNull())
        return std::nullopt;
    return kept.toInt();
}

} // namespace

// The readers whose filter a statement runs, by the number the statement passes; the SQL
// function is one per connection, the readers many.
struct DayReaderFilter {
    static constexpr const char* name = "cumulet_note_accepted";

    static std::mutex& lock() {
        static std::mutex made;
        return made;
    }
    static std::map<qint64, DayReader*>& readers() {
        static std::map<qint64, DayReader*> made;
        return made;
    }

    static void run(sqlite3_context* context, int, sqlite3_value** values) {
        // Found once per run of the statement: the engine keeps it with the bound number.
        auto* reader = static_cast<DayReader*>(sqlite3_get_auxdata(context, 0));
        if (!reader) {
            {
                const std::lock_guard<std::mutex> held(lock());
                const auto found = readers().find(sqlite3_value_int64(values[0]));
                if (found != readers().end())
                    reader = found->second;
            }
            if (reader)
                sqlite3_set_auxdata(context, 0, reader, nullptr);
        }
        if (!reader) {
            sqlite3_result_error(context, "no note filter", -1);
            return;
        }
        sqlite3_value* note = values[1];
        const int type = sqlite3_value_type(note);
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(note));
        const QByteArrayView bytes =
            text ? QByteArrayView(text, sqlite3_value_bytes(note)) : QByteArrayView();
        try {
            const bool accepted = type == SQLITE_NULL
                                      ? reader->noteAccepted({}, false)
                                      : reader->noteAccepted(bytes, type == SQLITE_TEXT);
            sqlite3_result_int(context, accepted ? 1 : 0);
        } catch (...) {
            // Nothing may be thrown through the engine.
            sqlite3_result_error_nomem(context);
        }
    }
};

DayReader::DayReader(Table& journal, const Options& options)
    : m_options(options) {
    m_options.withNote = m_options.withNote || bool(m_options.noteFilter);
    // The first record of a day is the first whatever its note: that one is found first.
    m_filterInStatement = m_options.noteFilter && !m_options.firstOfDay;
    journal.checkStructure();
    const QDate last(9999, 12, 31);
    // A range no stored date can fall in reads nothing.
    if ((options.from.isValid() && options.to.isValid() && options.from > options.to) ||
        (options.from.isValid() && options.from > last) ||
        (options.to.isValid() && options.to.year() < 1))
        return;
    // Every record of a day has a date text that begins with the day's ISO form, so the
    // range is one of texts, which the date index serves.
    const bool fromBound = options.from.isValid() && options.from.year() >= 1;
    const bool toBound = options.to.isValid() && options.to < last;
    QStringList conditions;
    if (fromBound)
        conditions << QStringLiteral("%1 >= ?1").arg(quoted(JournalField::Datum));
    if (toBound)
        conditions << QStringLiteral("%1 < ?2").arg(quoted(JournalField::Datum));
    const auto bindRange = [&](EngineStatement& statement) {
        if (fromBound)
            statement.bind(1, FieldType::Date, options.from);
        if (toBound)
            statement.bind(2, FieldType::Date, options.to.addDays(1));
    };

    // A journal is nearly always stored in date order, and then reading the table as it lies
    // gives the records in the order of the index at half the cost of a lookup per record.
    // The index alone tells, quickly, whether the records of the range lie in that order.
    qint64 firstRowid = 0;
    qint64 lastRowid = -1;
    bool inOrder = true;
    {
        EngineStatement order(
            journal.connection(),
            QStringLiteral("SELECT rowid FROM %1%2 ORDER BY %3, rowid")
                .arg(quoted(Schema::journalTable()),
                     conditions.isEmpty()
                         ? QString()
                         : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")),
                     quoted(JournalField::Datum)));
        bindRange(order);
        bool first = true;
        while (inOrder && order.nextRow()) {
            const qint64 rowid = order.columnInteger(0);
            if (first)
                firstRowid = rowid;
            inOrder = first || rowid > lastRowid;
            lastRowid = rowid;
            first = false;
        }
        if (first)
            return; // nothing in the range
    }

    // The date is handed over only as a text: an integer or a double in the date column is
    // no date, and the engine would write it out as one.
    QString sql = QStringLiteral("SELECT CASE WHEN typeof(%1) = 'text' THEN %1 END, %2, %3, %4, "
                                 "%5%6 FROM %7")
                      .arg(quoted(JournalField::Datum), quoted(JournalField::Typ),
                           quoted(JournalField::Temp1), quoted(JournalField::Temp2),
                           quoted(JournalField::Temp3),
                           m_options.withNote ? QStringLiteral(", %1, typeof(%1) = 'text'")
                                                    .arg(quoted(JournalField::Notering))
                                              : QString(),
                           quoted(Schema::journalTable()));
    QStringList filter;
    if (m_filterInStatement) {
        // Already made on this connection when another reader's statement runs it: the
        // engine then refuses to make it again, which is no failure.
        sqlite3_create_function_v2(journal.connection().engineHandle(), DayReaderFilter::name, 2,
                                   SQLITE_UTF8, nullptr, &DayReaderFilter::run, nullptr, nullptr,
                                   nullptr);
        static std::atomic<qint64> lastId{0};
        m_filterId = ++lastId;
        filter << QStringLiteral("%1(?5, %2)")
                      .arg(QLatin1String(DayReaderFilter::name), quoted(JournalField::Notering));
    }
    if (inOrder) {
        // The records of the range are those between its first and last in the table that
        // fall in the range; the date is compared without the index ("+"), so that the engine
        // walks the table.
        QStringList scan{QStringLiteral("rowid BETWEEN ?3 AND ?4")};
        for (const QString& condition : conditions)
            scan << QLatin1Char('+') + condition;
        scan << filter;
        sql += QStringLiteral(" WHERE %1 ORDER BY rowid").arg(scan.join(QStringLiteral(" AND ")));
    } else {
        const QStringList where = conditions + filter;
        if (!where.isEmpty())
            sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
        sql += QStringLiteral(" ORDER BY %1, rowid").arg(quoted(JournalField::Datum));
    }
    m_rows = std::make_unique<EngineStatement>(journal.connection(), sql);
    bindRange(*m_rows);
    if (inOrder) {
        m_rows->bindRowid(3, firstRowid);
        m_rows->bindRowid(4, lastRowid);
    }
    if (m_filterInStatement) {
        m_rows->bindRowid(5, m_filterId);
        // Last, once nothing can fail: the destructor takes it out again.
        const std::lock_guard<std::mutex> held(DayReaderFilter::lock());
        DayReaderFilter::readers()[m_filterId] = this;
    }
}

DayReader::~DayReader() {
    // The statement goes first: nothing runs the filter after this.
    m_rows.reset();
    if (m_filterId != 0) {
        const std::lock_guard<std::mutex> held(DayReaderFilter::lock());
        DayReaderFilter::readers().erase(m_filterId);
    }
}

bool DayReader::noteAccepted(QByteArrayView utf8, bool isText) {
    if (isText) {
        m_filterNote.resize(utf8.size());
        QChar* const end = m_utf8.appendToBuffer(m_filterNote.data(), utf8);
        m_filterNote.truncate(end - m_filterNote.constData());
    } else {
        // No note, or bytes that are read as text as the table reads them.
        m_filterNote = utf8.isNull() ? QString() : QString::fromUtf8(utf8);
    }
    return m_options.noteFilter(m_filterNote);
}

bool DayReader::next() {
    if (!m_rows)
        return false;
    while (m_rows->nextRow()) {
        if (readRow())
            return true;
    }
    m_rows.reset();
    return false;
}

bool DayReader::readRow() {
    // A note the filter refuses in the statement never comes here; the first record of a
    // day is the first whatever its note, so that one is chosen before its note is seen.
    const bool noteFirst = m_filterInStatement;
    const QByteArrayView dateText = m_rows->columnUtf8(0);
    QDate date = plainDay(dateText);
    QTime time;
    if (!date.isValid()) {
        const QVariant stored = sqlvalues::fromDatabase(FieldType::Date, m_rows->columnValue(0));
        if (stored.typeId() == QMetaType::QDateTime) {
            const QDateTime moment = stored.toDateTime();
            date = moment.date();
            time = moment.time();
        } else {
            date = stored.toDate();
        }
    }
    if (!date.isValid())
        return false;
    if (m_options.firstOfDay && date == m_previous)
        return false;
    m_previous = date;
    if (m_options.withNote) {
        readNote();
        if (!noteFirst && m_options.noteFilter && !m_options.noteFilter(m_day.note))
            return false;
    }
    m_day.date = date;
    m_day.time = time;
    m_day.type = typeCode(m_rows->columnValue(1));
    m_day.morning = temperature(m_rows->columnValue(2));
    m_day.day = temperature(m_rows->columnValue(3));
    m_day.evening = temperature(m_rows->columnValue(4));
    return true;
}

void DayReader::readNote() {
    if (m_rows->columnInteger(6) != 0) {
        // Into the text of the last record, whose room is kept when nobody holds on to it:
        // no allocation for most records.
        const QByteArrayView text = m_rows->columnUtf8(5);
        m_day.note.resize(text.size());
        QChar* const end = m_utf8.appendToBuffer(m_day.note.data(), text);
        m_day.note.truncate(end - m_day.note.constData());
    } else {
        m_day.note = sqlvalues::fromDatabase(FieldType::Memo, m_rows->columnValue(5)).toString();
    }
}
} // namespace cumulet
