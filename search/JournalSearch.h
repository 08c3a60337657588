#pragma once

#include "core/DayReader.h"
#include "search/SearchCriteria.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace cumulet {

class Table;

// One day found: its values as the journal table holds them (the note is shared with the
// table's record, not copied).
struct SearchHit {
    QDate day;
    int type = -1; // -1: no type stored
    std::array<double, 3> temps{};
    std::array<bool, 3> hasTemp{};
    QString note;
};

enum class HitOrder { Date, Temp1, Temp2, Temp3 };

// The note line shown for a hit, and the ranges of it that matched a term.
struct NoteLine {
    QString text;
    QList<QPair<qsizetype, qsizetype>> matches; // start, length; in order, not overlapping
};

class JournalSearch {
public:
    // The days of the journal table, whatever its filter and sort, that meet the criteria,
    // in date order; records without a date are never found. An empty criteria finds nothing.
    // Reads the table's records in memory; the current record does not move.
    static std::vector<SearchHit> search(const Table& journal, const SearchCriteria& criteria);
    // The same over the records a DayReader hands over, each hit handed to `found` as it is
    // met, in the reader's (date) order: a search of a whole millennium holds one record.
    static void search(DayReader& days, const SearchCriteria& criteria,
                       const std::function<void(const SearchHit&)>& found);
    // What a DayReader for that search reads: the days of its dates, and only the records
    // whose note holds its words, so that the others are passed over unread.
    static DayReader::Options readerOptions(const SearchCriteria& criteria);

    // Sorts in place: by date, or by a temperature with the days that have none last and
    // equal temperatures in date order.
    static void sort(std::vector<SearchHit>& hits, HitOrder order, bool descending);

    // The first line of the note in which a term occurs (the first non-empty line when no
    // term does), with every occurrence of every term on it.
    static NoteLine matchingLine(const QString& note, const QStringList& terms);

    // True when each folded term occurs in the note.
    static bool noteMatches(const QString& note, const QStringList& terms);

    // The line cumulet-tool writes for a hit: ISO date, type code, the three temperatures
    // (empty when null) and the note with line breaks as "¶", separated by tabs.
    static QString toolLine(const SearchHit& hit);
};

} // namespace cumulet
