/*
 * Reads the date texts of an exchange file in a chosen order of day, month and year. shapeOf()
 * splits a text into three runs of digits and the separators between them. DateOrder::read()
 * either places those numbers by its kind, widening two-digit years, or hands the text to the
 * system's own reader when the text has the system format's separators. DateOrderDetector is fed
 * every date text with add(), then choose() finds the file's most common separators, reads every
 * kept text under each kind, and picks the kind that reads the most, or reports the leading kinds
 * with a text they disagree on.
 */
#include "exchange/DateOrder.h"

#include "core/Translations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace cumulet {

namespace {

// Only ASCII 0 to 9, so that unicode() - '0' in shapeOf() always gives a value from 0 to 9.
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// As the store reads a two-digit year: within fifty years of the current year, either way.
int widenedYear(int year) {
    // With a current year of 2040: year 7 gives 2040 - 40 + 7 = 2007 and stays; year 95 gives
    // 2095, above 2090, so 1995; year 90 gives 2090, not above 2090, so it stays 2090.
    const int now = QDate::currentDate().year();
    int result = now - now % 100 + year;
    if (result > now + 50)
        result -= 100;
    else if (result <= now - 50)
        result += 100;
    return result;
}

bool isTimeOfDay(QStringView text) {
    // Static so the pattern is built once for every line; anchored, so the whole trimmed rest must
    // be hours and minutes, optional seconds and an optional AM or PM.
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{1,2}:\\d{1,2}(?::\\d{1,2})?\\s*(?:[AaPp][Mm])?$"));
    return pattern.match(text.toString()).hasMatch();
}

// The separators of a short date format made of day, month and year fields only.
std::optional<DateOrder::Separators> separatorsOfFormat(const QString& format) {
    // Slot 0 takes what comes before the first field; each field opens a new slot, so slots 1 and
    // 2 end up between the three fields. For "M/d/yyyy": "", "/", "/", "" gives {"/", "/"}.
    std::vector<QString> separators(1);
    int fields = 0;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) {
            while (i < format.size() && format[i] == c)
                ++i;
            ++fields;
            separators.emplace_back();
            continue;
        }
        if (c.isLetter() || c == QLatin1Char('\''))
            return std::nullopt;
        separators.back() += c;
        ++i;
    }
    // Formats with more or fewer than three fields, such as one without a year, give no
    // separators, and read() then applies no separator check for System.
    if (fields != 3)
        return std::nullopt;
    return DateOrder::Separators{separators[1], separators[2]};
}

// Positions of day, month and year among the three numbers.
struct Positions {
    int day;
    int month;
    int year;
};

// System gets day/month/year only so that every kind returns something: read() returns before it
// takes positions for System.
Positions positionsOf(DateOrder::Kind kind) {
    switch (kind) {
    case DateOrder::Kind::MonthDayYear:
        return {1, 0, 2};
    case DateOrder::Kind::YearMonthDay:
        return {2, 1, 0};
    case DateOrder::Kind::DayMonthYear:
    case DateOrder::Kind::System:
        break;
    }
    return {0, 1, 2};
}

} // namespace

// For "3/1/2004 10:00": numbers {3, 1, 2004}, digits {1, 1, 4}, separators "/" and "/", and the
// rest " 10:00" is a time after a blank.
std::optional<DateOrder::Shape> DateOrder::shapeOf(QStringView text) {
    Shape shape;
    qsizetype pos = 0;
    const qsizetype size = text.size();
    for (int i = 0; i < 3; ++i) {
        int value = 0;
        int digits = 0;
        while (pos < size && isDigit(text[pos])) {
            // Nine digits at most, up to 999,999,999, which fits in an int; a tenth digit makes
            // the text no shape rather than letting value overflow.
            if (digits == 9)
                return std::nullopt;
            value = value * 10 + (text[pos].unicode() - '0');
            ++digits;
            ++pos;
        }
        if (digits == 0)
            return std::nullopt;
        shape.numbers[static_cast<std::size_t>(i)] = value;
        shape.digits[static_cast<std::size_t>(i)] = digits;
        if (i == 2)
            break;
        const qsizetype start = pos;
        while (pos < size && !isDigit(text[pos])) {
            if (text[pos].isLetter())
                return std::nullopt;
            ++pos;
        }
        // Two runs of digits with nothing between them cannot happen here, but a text ending after
        // the first or second number can, and it is no shape.
        if (pos == start)
            return std::nullopt;
        (i == 0 ? shape.firstSeparator : shape.secondSeparator) = text.sliced(start, pos - start);
    }
    // A trailing separator ("2004. 03. 01."), then nothing or a time of day after a blank.
    while (pos < size && text[pos].isPunct())
        ++pos;
    const QStringView rest = text.sliced(pos);
    // "2004-03-01T10:00" fails here: 'T' is not punctuation, so the rest does not start with a
    // blank.
    if (!rest.isEmpty() && (!rest.front().isSpace() || !isTimeOfDay(rest.trimmed())))
        return std::nullopt;
    return shape;
}

DateOrder::DateOrder(Kind kind, const RegionalSettings& system, Separators fileSeparators)
    : m_kind(kind)
    , m_system(system)
    , m_fileSeparators(std::move(fileSeparators))
    , m_systemSeparators(separatorsOfFormat(system.shortDateFormat())) {}

// Under day/month/year, "13.12.26" with "." separators reads as 13 December of the widened year
// 26; under month/day/year the month 13 makes the QDate invalid and the result is nothing.
std::optional<QDate> DateOrder::read(QStringView text) const {
    const std::optional<Shape> shape = shapeOf(text);
    if (m_kind == Kind::System) {
        // The store's own reader, but only for texts with the format's separators: under
        // "M/d/yyyy", "01.03.2004" is no date at all rather than 3 January.
        if (m_systemSeparators && (!shape || !shape->hasSeparators(*m_systemSeparators)))
            return std::nullopt;
        return m_system.parseDate(text.toString());
    }
    if (!shape || !shape->hasSeparators(m_fileSeparators))
        return std::nullopt;
    const Positions at = positionsOf(m_kind);
    auto number = [&](int index) { return shape->numbers[static_cast<std::size_t>(index)]; };
    auto digits = [&](int index) { return shape->digits[static_cast<std::size_t>(index)]; };
    if (digits(at.day) > 2 || digits(at.month) > 2)
        return std::nullopt;
    int year = number(at.year);
    // One or two year digits are widened; four are kept as written; three, or more than four, are
    // no date.
    if (digits(at.year) <= 2)
        year = widenedYear(year);
    else if (digits(at.year) != 4)
        return std::nullopt;
    const QDate date(year, number(at.month), number(at.day));
    // Catches days the calendar lacks, such as 31 for February, as well as a month or day of 0.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString DateOrder::word(Kind kind) {
    switch (kind) {
    case Kind::System:
        return QStringLiteral("system");
    case Kind::DayMonthYear:
        return QStringLiteral("dmy");
    case Kind::MonthDayYear:
        return QStringLiteral("mdy");
    case Kind::YearMonthDay:
        return QStringLiteral("ymd");
    }
    return QString();
}

// An exact, case-sensitive match against the four words; anything else gives nothing.
std::optional<DateOrder::Kind> DateOrder::fromWord(const QString& word) {
    for (const Kind kind : AllKinds) {
        if (DateOrder::word(kind) == word)
            return kind;
    }
    return std::nullopt;
}

QString DateOrder::description() const {
    switch (m_kind) {
    case Kind::System:
        return QCoreApplication::translate("DateOrder", "the system's short date format (%1)")
            .arg(m_system.shortDateFormat());
    case Kind::DayMonthYear:
        return QCoreApplication::translate("DateOrder", "day/month/year");
    case Kind::MonthDayYear:
        return QCoreApplication::translate("DateOrder", "month/day/year");
    case Kind::YearMonthDay:
        return QCoreApplication::translate("DateOrder", "year/month/day");
    }
    return QString();
}

DateOrderDetector::DateOrderDetector(const RegionalSettings& system)
    : m_system(system) {}

// Texts without digits are not kept but still advance m_count, so that m_added maps each kept text
// back to its place in the order added.
void DateOrderDetector::add(QStringView text) {
    if (std::any_of(text.begin(), text.end(), isDigit)) {
        m_texts += text;
        m_ends.push_back(m_texts.size());
        m_added.push_back(m_count);
    }
    ++m_count;
}

DateOrderDetector::Choice DateOrderDetector::choose() const {
    Choice choice;
    choice.texts = m_count;
    // The file's separators: those of most of its date texts. A file has one or two kinds,
    // so a list looked through beats hashing a key made for every text.
    std::vector<std::pair<DateOrder::Separators, qsizetype>> seen;
    qsizetype most = 0;
    // Only texts with a shape vote. The test is strictly greater, so on a tie the separators that
    // first reached the top count are kept.
    for (std::size_t i = 0; i < m_ends.size(); ++i) {
        const std::optional<DateOrder::Shape> shape = DateOrder::shapeOf(textAt(i));
        if (!shape)
            continue;
        auto kind = std::find_if(seen.begin(), seen.end(), [&](const auto& each) {
            return shape->hasSeparators(each.first);
        });
        if (kind == seen.end())
            kind = seen.insert(seen.end(), {shape->separators(), 0});
        if (++kind->second > most) {
            most = kind->second;
            choice.separators = kind->first;
        }
    }

    struct Reading {
        DateOrder::Kind kind;
        std::vector<QDate> days; // invalid where the order reads no day
        qsizetype count = 0;
    };
    std::vector<Reading> readings;
    // System comes first in AllKinds, so the check below can only stop the loop after System's
    // reading, sparing the three fixed orders.
    for (const DateOrder::Kind kind : DateOrder::AllKinds) {
        const DateOrder order(kind, m_system, choice.separators);
        Reading reading{kind, {}, 0};
        reading.days.reserve(m_ends.size());
        for (std::size_t i = 0; i < m_ends.size(); ++i) {
            reading.days.push_back(order.read(textAt(i)).value_or(QDate()));
            if (reading.days.back().isValid())
                ++reading.count;
        }
        readings.push_back(std::move(reading));
        // The system's order reading every text is the choice whatever the others read, as
        // for every file written on this machine: the others need not be tried.
        const Reading& first = readings.front();
        if (first.kind == DateOrder::Kind::System && !m_ends.empty() &&
            first.count == static_cast<qsizetype>(m_ends.size()))
            break;
    }
    qsizetype best = 0;
    for (const Reading& reading : readings)
        best = std::max(best, reading.count);
    // No texts kept, or none read by any order: System with no candidates and no days.
    if (best == 0) {
        choice.kind = DateOrder::Kind::System;
        return choice;
    }
    // Readings follow AllKinds, so the front leader is System whenever System is among them.
    std::vector<const Reading*> leaders;
    for (const Reading& reading : readings) {
        if (reading.count == best)
            leaders.push_back(&reading);
    }
    auto candidate = [](const Reading& reading) {
        return Candidate{reading.kind, reading.count, QString(), QDate()};
    };
    for (const Reading* leader : leaders)
        choice.candidates.push_back(candidate(*leader));
    const auto chosen = [&](const Reading& reading) {
        choice.kind = reading.kind;
        // For add("x") then add("3/1/2004"): m_count is 2, m_added is {1}, so days[0] stays
        // invalid and days[1] gets the reading.
        choice.days.assign(static_cast<std::size_t>(m_count), QDate());
        for (std::size_t i = 0; i < m_ends.size(); ++i)
            choice.days[static_cast<std::size_t>(m_added[i])] = reading.days[i];
        return choice;
    };
    if (leaders.size() == 1 || leaders.front()->kind == DateOrder::Kind::System)
        return chosen(*leaders.front());
    // Several orders, none the system's: they are the same order for this file when every
    // text that all of them read gives the same day in each.
    for (std::size_t i = 0; i < m_ends.size(); ++i) {
        const QDate first = leaders.front()->days[i];
        const bool differ = std::any_of(leaders.begin() + 1, leaders.end(), [&](const Reading* r) {
            // A text counts as a disagreement only where both orders read it: "3/1/2004" is 3
            // January in day/month/year and 1 March in month/day/year.
            return first.isValid() && r->days[i].isValid() && r->days[i] != first;
        });
        if (!differ)
            continue;
        // candidates were pushed in the order of leaders, so index k names the same order in both.
        for (std::size_t k = 0; k < leaders.size(); ++k) {
            choice.candidates[k].exampleText = textAt(i).toString();
            choice.candidates[k].exampleDate = leaders[k]->days[i];
        }
        // kind and days stay empty; the candidates carry the example for the caller to show.
        return choice; // ambiguous: no kind
    }
    return chosen(*leaders.front());
}

QString DateOrderDetector::exampleSentence(const Candidate& candidate, const DateOrder& order) {
    // The date form is itself translatable so that each language can set how the example's day is
    // spelled out, in the locale of translations::sentenceLocale().
    return QCoreApplication::translate("DateOrder", "%1 read as %2: %3")
        .arg(candidate.exampleText, order.description(),
             translations::sentenceLocale().toString(
                 candidate.exampleDate,
                 //: The form of the example's date, as QLocale::toString reads it.
                 QCoreApplication::translate("DateOrder", "d MMMM yyyy")));
}

} // namespace cumulet
