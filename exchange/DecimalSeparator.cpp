#include "exchange/DecimalSeparator.h"

#include <algorithm>

namespace cumulet {

DecimalSeparatorDetector::DecimalSeparatorDetector(const RegionalSettings& system)
    : m_system(system.decimalSeparator()) {
    // The two that regional settings nearly always use, and the system's when it is another
    // (the Arabic decimal separator, say).
    for (const QChar separator : {QChar(u'.'), QChar(u','), m_system}) {
        const bool known =
            std::any_of(m_candidates.begin(), m_candidates.end(),
                        [&](const Candidate& c) { return c.separator == separator; });
        if (!known)
            m_candidates.push_back({separator, system.withDecimalSeparator(separator), 0, 0, {}});
    }
}

void DecimalSeparatorDetector::add(QStringView text, qsizetype lineNumber) {
    for (Candidate& candidate : m_candidates) {
        // A text is evidence only when it has the separator and reads with it: "1.2.3" or a
        // word tells nothing of the file's numbers.
        if (!text.contains(candidate.separator))
            continue;
        if (!candidate.reader.parseFloat(text))
            continue;
        if (candidate.texts++ == 0) {
            candidate.exampleLine = lineNumber;
            candidate.exampleText = text.toString();
        }
    }
}

DecimalSeparatorDetector::Choice DecimalSeparatorDetector::choose() const {
    Choice choice;
    std::vector<const Candidate*> used;
    for (const Candidate& candidate : m_candidates) {
        if (candidate.texts > 0)
            used.push_back(&candidate);
    }
    if (used.empty()) {
        choice.separator = m_system;
    } else if (used.size() == 1) {
        choice.separator = used.front()->separator;
    } else {
        for (const Candidate* candidate : used)
            choice.examples << QStringLiteral("line %1: '%2'")
                                   .arg(candidate->exampleLine)
                                   .arg(candidate->exampleText);
    }
    return choice;
}

} // namespace cumulet
