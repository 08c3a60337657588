#pragma once

#include "core/RegionalSettings.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace cumulet {

// The decimal separator of the temperatures of an exchange file. A file does not say under
// which regional settings it was written, and its numbers carry the separator of those, so
// that a file written with "12.5" is read where the separator is a comma (and the other way
// round): as with its date order, the separator is found from the file's own texts. It is
// - the one separator (a point, a comma or the system's own) that every number written with a
//   separator uses;
// - the system's, when no number has one (whole degrees read the same under every one);
// - none when the numbers use more than one: then each would be a guess, and the caller must
//   refuse the file.
// No store, no file: texts in, a choice out.
class DecimalSeparatorDetector {
public:
    explicit DecimalSeparatorDetector(const RegionalSettings& system);

    // A temperature text of record line lineNumber (counted from 1, the setup line being 1).
    void add(QStringView text, qsizetype lineNumber);

    struct Choice {
        // The separator to read with, or nothing when the numbers use several.
        std::optional<QChar> separator;
        // Nothing chosen: a number of each separator used, "line 2: '12.5'".
        QStringList examples;
    };
    Choice choose() const;

private:
    struct Candidate {
        QChar separator;
        RegionalSettings reader;
        qsizetype texts = 0;
        qsizetype exampleLine = 0;
        QString exampleText;
    };
    QChar m_system;
    std::vector<Candidate> m_candidates;
};

} // namespace cumulet
