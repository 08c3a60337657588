#pragma once

#include "core/Day.h"

#include <QDate>
#include <QStringDecoder>
#include <functional>
#include <memory>

namespace cumulet {

class EngineStatement;
class Table;

// The journal's records as Days, read one at a time straight from the database in the order
// the journal table opens in (by date, then as stored), which is calendar order: for the
// commands that read the whole journal or a range of it without holding it. Each value is
// taken from the engine as it is stored; only an odd one (a date with a time of day, text in
// a number column) goes through the table's own conversion, so that a Day holds what the
// table would. Records without a readable date are passed over.
class DayReader {
public:
    struct Options {
        // The first and last calendar day read; an invalid date leaves that end open.
        QDate from;
        QDate to;
        // Only the first record of each calendar day, the one a lookup of the day finds.
        bool firstOfDay = false;
        // The note is read only when asked: it is most of what a record holds.
        bool withNote = true;
        // When given, only the records whose note it accepts are handed over (the note is
        // then read). Most of a search's records fail on their note: the rest of each is
        // then never read.
        std::function<bool(const QString& note)> noteFilter = {};
    };

    // Checks the journal table's fields (a closed table is only checked, not read) and starts
    // reading over its connection. Throws what the database throws.
    DayReader(Table& journal, const Options& options);
    ~DayReader();
    DayReader(const DayReader&) = delete;
    DayReader& operator=(const DayReader&) = delete;

    // Moves to the next record; false after the last. Throws what the database throws.
    bool next();
    const Day& day() const { return m_day; }

private:
    bool readRow();
    void readNote();
    // Decodes a note the engine hands to the filter's SQL function into the filter's own text.
    bool noteAccepted(QByteArrayView utf8, bool isText);
    friend struct DayReaderFilter;

    Options m_options;
    std::unique_ptr<EngineStatement> m_rows;
    Day m_day;
    QDate m_previous;
    // The filter runs in the statement itself, so that the engine passes over a refused
    // record without taking out its other values; its number there finds this reader.
    bool m_filterInStatement = false;
    qint64 m_filterId = 0;
    QString m_filterNote;
    // As the engine's text is read everywhere else (QString::fromUtf8): a byte-order mark at
    // the start is kept, a broken sequence is a replacement character.
    QStringDecoder m_utf8{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                    QStringDecoder::Flag::ConvertInitialBom};
};

} // namespace cumulet
