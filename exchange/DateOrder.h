#pragma once

#include "core/RegionalSettings.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

namespace cumulet {

// The order of day, month and year in the date texts of an exchange file. A file does not
// say under which regional settings it was written, so its orders are tried on its own date
// texts: the system's short date format, and day/month/year, month/day/year and
// year/month/day with the separators the file itself uses. No store, no file: texts in,
// a choice out.
class DateOrder {
public:
    enum class Kind { System, DayMonthYear, MonthDayYear, YearMonthDay };
    static constexpr std::array<Kind, 4> AllKinds = {Kind::System, Kind::DayMonthYear,
                                                     Kind::MonthDayYear, Kind::YearMonthDay};

    // The separators between the three numbers of a date text ("/" and "/" in "3/1/2004",
    // ". " and ". " in "2004. 03. 01."). Texts of other separators are not read by the
    // fixed orders.
    struct Separators {
        QString first;
        QString second;
        bool operator==(const Separators&) const = default;
    };

    // The three numbers of a date text, as written; nothing when the text is not three runs
    // of digits with separators between them, optionally a trailing separator and a time of
    // day after a blank ("3/1/2004 10:00").
    struct Shape {
        std::array<int, 3> numbers{};
        std::array<int, 3> digits{};
        // Views into the text read: a shape is taken for every line of a file.
        QStringView firstSeparator;
        QStringView secondSeparator;
        bool hasSeparators(const Separators& separators) const {
            return firstSeparator == separators.first && secondSeparator == separators.second;
        }
        Separators separators() const {
            return {firstSeparator.toString(), secondSeparator.toString()};
        }
    };
    static std::optional<Shape> shapeOf(QStringView text);

    DateOrder(Kind kind, const RegionalSettings& system, Separators fileSeparators);

    Kind kind() const { return m_kind; }
    // The calendar day of a date text in this order (a time of day is read and dropped), or
    // nothing when the text does not read in it.
    std::optional<QDate> read(QStringView text) const;

    // "system", "dmy", "mdy" or "ymd": the words of `cumulet-tool import --dates`.
    static QString word(Kind kind);
    static std::optional<Kind> fromWord(const QString& word);
    // "day/month/year", or "the system's short date format (M/d/yyyy)".
    QString description() const;

private:
    Kind m_kind;
    RegionalSettings m_system;
    Separators m_fileSeparators;
    // The system format's own separators when it is all numbers, so that its reader too
    // takes only texts with those separators.
    std::optional<Separators> m_systemSeparators;
};

// Collects the date texts of a file and chooses the order to read them in:
// - the only order that reads them all;
// - of several that read them all, the system's; else, when they give the same days for
//   every text, the first of them;
// - of several that read them all and give different days, none: the caller must ask;
// - when none reads them all, the one that reads the most (the system's among equals; when
//   several others tie and give different days, the caller must ask).
class DateOrderDetector {
public:
    explicit DateOrderDetector(const RegionalSettings& system);

    // One record line's date text (trimmed). Texts without any digit are not date texts
    // and are only counted as unreadable.
    void add(QStringView text);

    struct Candidate {
        DateOrder::Kind kind;
        qsizetype texts = 0; // texts this order reads
        // The first text on which the candidates disagree, and what this order makes of it.
        QString exampleText;
        QDate exampleDate;
    };
    struct Choice {
        // The order to use, or nothing when the user must choose among `candidates`.
        std::optional<DateOrder::Kind> kind;
        // The orders that read the most texts (all of them when ambiguous).
        std::vector<Candidate> candidates;
        qsizetype texts = 0; // date texts seen
        // The separators the fixed orders expect.
        DateOrder::Separators separators;
        // When kind is chosen: the day of each text in the order added, as that order
        // reads it (an invalid date where it reads none), so that the texts need not be read
        // again.
        std::vector<QDate> days;
    };
    Choice choose() const;

    // The order for a kind, with the separators of the file as choose() found them.
    DateOrder order(const Choice& choice, DateOrder::Kind kind) const {
        return DateOrder(kind, m_system, choice.separators);
    }

    // "13.12.2026 read as day/month/year: 13 December 2026".
    static QString exampleSentence(const Candidate& candidate, const DateOrder& order);

private:
    RegionalSettings m_system;
    // The texts are kept only as far as needed: all of them until the separators are known
    // and the readings compared, which is the whole point; a millennium is 365,250 short
    // texts, kept one after the other in one string rather than as a string each, which
    // would take three times the memory.
    QStringView textAt(std::size_t i) const {
        const qsizetype begin = i == 0 ? 0 : m_ends[i - 1];
        return QStringView(m_texts).sliced(begin, m_ends[i] - begin);
    }
    QString m_texts;
    std::vector<qsizetype> m_ends;  // where each text kept ends in m_texts
    std::vector<qsizetype> m_added; // the place in the order added of each text kept
    qsizetype m_count = 0;
};

} // namespace cumulet
