/*
 * Finds the journal days that meet a SearchCriteria, either by scanning a Table's stored records
 * or by pulling days from a DayReader; it also sorts hits, picks the note line to show and formats
 * a tab-separated line per hit. Both searches apply the same checks in the same order: date range,
 * on-this-day and type first, then every folded term in the note, then the temperature condition,
 * so the cheapest tests drop records first. The table search collects its hits and sorts them by
 * date, while the reader search hands each hit to a callback and keeps none.
 */
#include "search/JournalSearch.h"

#include "core/DayReader.h"
#include "core/Field.h"
#include "core/JournalFields.h"
#include "core/RegionalSettings.h"
#include "core/SqlValues.h"
#include "core/Table.h"
#include "search/TextFold.h"

#include <algorithm>

namespace cumulet {

namespace {

// -1 stands for a column the table lacks; callers then treat that value as absent.
int fieldIndex(const Table& journal, const QString& name) {
    const Field* field = journal.FindField(name);
    return field ? field->index() : -1;
}

// Only a value that already holds a QString counts as a note; other types give null and are not
// converted, and the pointer refers into the variant passed in.
const QString* stringIn(const QVariant& value) {
    return value.typeId() == QMetaType::QString ? static_cast<const QString*>(value.constData())
                                                : nullptr;
}

// A double is read straight from the variant and a null means no temperature. Anything else must
// convert: the string "12.5" gives 12.5, while "abc" gives false.
bool numberIn(const QVariant& value, double& number) {
    if (value.typeId() == QMetaType::Double) {
        number = *static_cast<const double*>(value.constData());
        return true;
    }
    if (value.isNull())
        return false;
    bool ok = false;
    number = value.toDouble(&ok);
    return ok;
}

// The type code follows the same pattern, with -1 for a null value or one that does not convert.
int typeIn(const QVariant& value) {
    if (value.typeId() == QMetaType::Int)
        return *static_cast<const int*>(value.constData());
    if (value.isNull())
        return -1;
    bool ok = false;
    const int code = value.toInt(&ok);
    return ok ? code : -1;
}

} // namespace

// Every term must occur, a logical AND; an empty term list matches any note.
bool JournalSearch::noteMatches(const QString& note, const QStringList& terms) {
    for (const QString& term : terms) {
        if (TextFold::find(note, term) < 0)
            return false;
    }
    return true;
}

namespace {

// The checks of the criteria on a record's day and type, which cost least: first.
bool dayAndTypePass(const SearchCriteria& criteria, bool typeFilter, QDate day, int type) {
    // Both bounds are inclusive, and each is skipped when invalid, so either end of the range may
    // be open.
    if (criteria.from.isValid() && day < criteria.from)
        return false;
    if (criteria.to.isValid() && day > criteria.to)
        return false;
    // Only month and day are compared, so any year matches; an On This Day of 29 February
    // therefore finds only leap years.
    if (criteria.onThisDay.isValid() &&
        (day.month() != criteria.onThisDay.month() || day.day() != criteria.onThisDay.day()))
        return false;
    // With a type filter on, codes outside 1 to 12 fail, including -1 for no type; the bitset is
    // indexed by the code itself.
    return !typeFilter ||
           (type >= 1 && type <= 12 && criteria.types.test(static_cast<std::size_t>(type)));
}

bool temperaturePasses(const SearchCriteria& criteria, const SearchHit& hit) {
    if (criteria.condition == TemperatureCondition::None)
        return true;
    // One present temperature that meets the strict comparison is enough, and a day with no
    // temperatures fails once a condition is set. For example, Below 0 with morning -2 and evening
    // 3 passes on the morning. Any condition other than Below compares as above.
    bool met = false;
    for (std::size_t i = 0; i < hit.temps.size(); ++i) {
        if (!hit.hasTemp[i])
            continue;
        met = met ||
              (criteria.condition == TemperatureCondition::Below ? hit.temps[i] < criteria.value
                                                                 : hit.temps[i] > criteria.value);
    }
    return met;
}

} // namespace

std::vector<SearchHit> JournalSearch::search(const Table& journal, const SearchCriteria& criteria) {
    std::vector<SearchHit> hits;
    if (!journal.Active() || criteria.isEmpty())
        return hits;
    const int datum = fieldIndex(journal, JournalField::Datum);
    const int typ = fieldIndex(journal, JournalField::Typ);
    const std::array<int, 3> temp = {fieldIndex(journal, JournalField::Temp1),
                                     fieldIndex(journal, JournalField::Temp2),
                                     fieldIndex(journal, JournalField::Temp3)};
    const int notering = fieldIndex(journal, JournalField::Notering);
    // Without a date column no record can be placed, so nothing is found; the other columns may be
    // missing and then count as empty.
    if (datum < 0)
        return hits;

    const QStringList terms = searchTerms(criteria.text);
    const bool typeFilter = criteria.typeFilter();
    const int count = journal.storedCount();
    for (int position = 0; position < count; ++position) {
        const QDate day = Field::dayOf(journal.storedValueAt(position, datum));
        if (!day.isValid())
            continue;
        const int type = typ >= 0 ? typeIn(journal.storedValueAt(position, typ)) : -1;
        if (!dayAndTypePass(criteria, typeFilter, day, type))
            continue;
        const QString* note =
            notering >= 0 ? stringIn(journal.storedValueAt(position, notering)) : nullptr;
        // With terms, a record whose note is absent or not a string is dropped; without terms the
        // note plays no part in matching.
        if (!terms.isEmpty() && (!note || !noteMatches(*note, terms)))
            continue;
        SearchHit hit;
        // Temperatures are read only for records that passed every earlier check, because the
        // temperature test comes last.
        for (std::size_t i = 0; i < temp.size(); ++i)
            hit.hasTemp[i] =
                temp[i] >= 0 && numberIn(journal.storedValueAt(position, temp[i]), hit.temps[i]);
        if (!temperaturePasses(criteria, hit))
            continue;
        if (note)
            hit.note = *note;
        hit.day = day;
        hit.type = type;
        hits.push_back(std::move(hit));
    }
    // The table may be sorted by another column (List mode): the hits come in date order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const SearchHit& a, const SearchHit& b) { return a.day < b.day; });
    return hits;
}

DayReader::Options JournalSearch::readerOptions(const SearchCriteria& criteria) {
    // The note filter captures a copy of the terms, so it stays usable after this call returns;
    // with no terms no filter is set.
    DayReader::Options options{criteria.from, criteria.to, false, true};
    const QStringList terms = searchTerms(criteria.text);
    if (!terms.isEmpty())
        options.noteFilter = [terms](const QString& note) { return noteMatches(note, terms); };
    return options;
}

void JournalSearch::search(DayReader& days, const SearchCriteria& criteria,
                           const std::function<void(const SearchHit&)>& found) {
    if (criteria.isEmpty())
        return;
    const QStringList terms = searchTerms(criteria.text);
    const bool typeFilter = criteria.typeFilter();
    // One hit is reused for every day, and each of its fields is overwritten before found is
    // called, so the callback has to copy whatever it keeps.
    SearchHit hit;
    while (days.next()) {
        const Day& day = days.day();
        const int type = day.type.value_or(-1);
        if (!dayAndTypePass(criteria, typeFilter, day.date, type))
            continue;
        if (!terms.isEmpty() && !noteMatches(day.note, terms))
            continue;
        const std::optional<double> temps[3] = {day.morning, day.day, day.evening};
        for (std::size_t i = 0; i < hit.temps.size(); ++i) {
            hit.hasTemp[i] = temps[i].has_value();
            // A missing temperature is stored as 0.0 with hasTemp false, so it neither meets the
            // condition nor gets printed.
            hit.temps[i] = temps[i].value_or(0.0);
        }
        if (!temperaturePasses(criteria, hit))
            continue;
        hit.day = day.date;
        hit.type = type;
        hit.note = day.note;
        found(hit);
    }
}

void JournalSearch::sort(std::vector<SearchHit>& hits, HitOrder order, bool descending) {
    if (order == HitOrder::Date) {
        std::stable_sort(hits.begin(), hits.end(),
                         [descending](const SearchHit& a, const SearchHit& b) {
                             return descending ? b.day < a.day : a.day < b.day;
                         });
        return;
    }
    // Temp1, Temp2 and Temp3 pick array index 0, 1 and 2.
    const std::size_t column = order == HitOrder::Temp1 ? 0 : (order == HitOrder::Temp2 ? 1 : 2);
    std::stable_sort(hits.begin(), hits.end(), [=](const SearchHit& a, const SearchHit& b) {
        // Days that have the temperature come first in both directions, and equal temperatures
        // fall back to ascending date, so only the values themselves flip. Descending over 5, none
        // and 8 gives 8, 5, none.
        if (a.hasTemp[column] != b.hasTemp[column])
            return a.hasTemp[column]; // days without the temperature last, either way
        if (a.hasTemp[column] && a.temps[column] != b.temps[column])
            return descending ? b.temps[column] < a.temps[column]
                              : a.temps[column] < b.temps[column];
        return a.day < b.day;
    });
}

NoteLine JournalSearch::matchingLine(const QString& note, const QStringList& terms) {
    QList<QStringView> lines;
    qsizetype start = 0;
    // i runs up to note.size() so the last line, which has no break after it, is kept too. A
    // "\r\n" yields an empty line between, which never matches and is passed over as blank.
    for (qsizetype i = 0; i <= note.size(); ++i) {
        if (i == note.size() || note.at(i) == QLatin1Char('\n') ||
            note.at(i) == QLatin1Char('\r')) {
            lines << QStringView(note).mid(start, i - start);
            start = i + 1;
        }
    }
    auto matchesOn = [&terms](QStringView line) {
        QList<QPair<qsizetype, qsizetype>> found;
        for (const QString& term : terms) {
            qsizetype end = 0;
            // Each search resumes at the reported end of the previous occurrence, so the
            // occurrences of one term do not overlap, though different terms may.
            for (qsizetype at = TextFold::find(line, term, 0, &end); at >= 0;
                 at = TextFold::find(line, term, end, &end))
                found << qMakePair(at, end - at);
        }
        // Sorting by start and then by length lets a single pass merge the ranges.
        std::sort(found.begin(), found.end());
        // Overlapping occurrences ("sno" and "snow") are shown as one.
        QList<QPair<qsizetype, qsizetype>> merged;
        for (const auto& range : found) {
            // Ranges that overlap or touch are joined: "sno" at 4 length 3 and "snow" at 4 length
            // 4 give 4 length 4, and (0,3) with (3,2) gives (0,5).
            if (!merged.isEmpty() && range.first <= merged.last().first + merged.last().second) {
                const qsizetype end = std::max(merged.last().first + merged.last().second,
                                               range.first + range.second);
                merged.last().second = end - merged.last().first;
            } else {
                merged << range;
            }
        }
        return merged;
    };
    for (const QStringView line : lines) {
        if (terms.isEmpty())
            break;
        const auto found = matchesOn(line);
        if (!found.isEmpty())
            return {line.toString(), found};
    }
    for (const QStringView line : lines) {
        if (!line.trimmed().isEmpty())
            return {line.toString(), {}};
    }
    // An empty or all-blank note gives empty text and no matches.
    return {};
}

QString JournalSearch::toolLine(const SearchHit& hit) {
    const RegionalSettings& settings = RegionalSettings::current();
    // Made in one string: a search of a millennium writes a line for half its days.
    QString line;
    line.reserve(40 + hit.note.size());
    // Years 1 to 9999 go through isoDayText; other years use Qt's ISO form.
    if (hit.day.year() >= 1 && hit.day.year() <= 9999) {
        line += sqlvalues::isoDayText(hit.day);
    } else {
        line += hit.day.toString(Qt::ISODate);
    }
    line += QLatin1Char('\t');
    // A missing type leaves the field empty but keeps its tab, so the columns after it stay
    // aligned.
    if (hit.type >= 0)
        line += RegionalSettings::integerText(hit.type);
    for (std::size_t i = 0; i < hit.temps.size(); ++i) {
        line += QLatin1Char('\t');
        if (hit.hasTemp[i])
            line += settings.floatText(hit.temps[i]);
    }
    line += QLatin1Char('\t');
    // Each line break ("\r\n" once) is a pilcrow; a tab in a note would shift the columns
    // after it.
    const QChar* const note = hit.note.constData();
    const qsizetype size = hit.note.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = note[i].unicode();
        // A "\r\n" becomes one pilcrow, and a lone "\r" or "\n" becomes one each, so "a\r\n\r\nb"
        // gives "a¶¶b".
        if (c == u'\r') {
            if (i + 1 < size && note[i + 1] == u'\n')
                ++i;
            line += QChar(0x00b6);
        } else if (c == u'\n') {
            line += QChar(0x00b6);
        } else if (c == u'\t') {
            line += QLatin1Char(' ');
        } else {
            // The run up to the next character to replace, in one copy.
            qsizetype end = i + 1;
            while (end < size && note[end] != u'\r' && note[end] != u'\n' && note[end] != u'\t')
                ++end;
            line.append(note + i, end - i);
            // The loop's ++i then lands on end, the next character to replace.
            i = end - 1;
        }
    }
    return line;
}

} // namespace cumulet
