#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <bitset>
#include <optional>

namespace cumulet {

enum class TemperatureCondition { None, Below, Above };

// What a search asks for. Every part that is set must hold for a day to be found.
struct SearchCriteria {
    // The words typed: each must occur in the note; a phrase in double quotes occurs as a
    // phrase. An unterminated quote counts as not typed.
    QString text;
    // Weather type codes 1..12 wanted. All twelve (the default) means no condition on the
    // type; otherwise a day without one of the ticked types (including no type) is left out.
    std::bitset<13> types = allTypes();
    // Below or above the value (strictly), on any of the three temperatures.
    TemperatureCondition condition = TemperatureCondition::None;
    double value = 0.0;
    // Inclusive; an invalid date leaves that end open.
    QDate from;
    QDate to;
    // Same month and day as this date, in every year; invalid: off. 29 February finds the leap
    // years' 29 February only.
    QDate onThisDay;

    static std::bitset<13> allTypes();
    bool typeFilter() const { return types != allTypes(); }
    // True when nothing at all is asked (no words, no filter): such a search shows nothing.
    bool isEmpty() const;
};

// The search text as folded terms: words, and phrases whose words are separated by one
// space. A quote without its closing quote is dropped and the words after it count as words.
QStringList searchTerms(const QString& text);

} // namespace cumulet
