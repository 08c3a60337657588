/*
 * Splits the typed search text into folded search terms and tells whether a set of criteria asks
 * for anything at all. searchTerms reads the text once and gathers characters into a buffer. At
 * each quote that has a partner it folds and flushes the buffer: as one phrase if the quote closes
 * a phrase, otherwise as separate words.
 */
#include "search/SearchCriteria.h"

#include "search/TextFold.h"

namespace cumulet {

std::bitset<13> SearchCriteria::allTypes() {
    std::bitset<13> all;
    // Bit 0 is never set, so types equal to this set means codes 1 to 12 are all ticked and
    // typeFilter is false.
    for (int code = 1; code <= 12; ++code)
        all.set(static_cast<std::size_t>(code));
    return all;
}

bool SearchCriteria::isEmpty() const {
    // The text counts through its folded terms, so text of blanks or marks only is as empty as no
    // text.
    return searchTerms(text).isEmpty() && !typeFilter() &&
           condition == TemperatureCondition::None && !from.isValid() && !to.isValid() &&
           !onThisDay.isValid();
}

QStringList searchTerms(const QString& text) {
    QStringList terms;
    const qsizetype quotes = text.count(QLatin1Char('"'));
    // With an odd number of quotes the last one has no partner: it is read as a blank.
    qsizetype lastQuote = quotes % 2 == 1 ? text.lastIndexOf(QLatin1Char('"')) : -1;
    bool inPhrase = false;
    QString current;
    auto flush = [&](bool phrase) {
        const QString folded = TextFold::foldText(current);
        current.clear();
        if (folded.isEmpty())
            return;
        if (phrase) {
            terms << folded;
            return;
        }
        for (const QString& word : folded.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            terms << word;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        // A partnered quote flushes the buffer. Example: a "b c" d gives the terms a, "b c" and d.
        if (unit == QLatin1Char('"') && i != lastQuote) {
            flush(inPhrase);
            inPhrase = !inPhrase;
            continue;
        }
        if (unit == QLatin1Char('"')) {
            current.append(QLatin1Char(' '));
            continue;
        }
        current.append(unit);
    }
    flush(inPhrase);
    // Repeated words give one term, so snow snow asks for snow once.
    terms.removeDuplicates();
    return terms;
}

} // namespace cumulet
