#pragma once

#include <QString>
#include <QStringView>

namespace cumulet {

// Text as the search compares it: lower case, accents removed ("Snö" reads "sno"), every kind
// of blank a plain space. One code unit folds to one code unit (or to nothing, for a combining
// mark), so that a match in the folded form is a match at the same place in the note.
class TextFold {
public:
    // The folded code unit; 0 for a combining mark, which the comparison skips.
    static char16_t fold(char16_t unit) { return table()[unit]; }
    // The whole text folded, marks dropped and runs of blanks made one space, trimmed.
    static QString foldText(QStringView text);

    // Finds the folded needle (as foldText gives it) in the text, from position `from`; a space
    // in the needle stands for any run of blanks. Returns the start, or -1, and the end (one
    // past the last unit matched) in *end.
    static qsizetype find(QStringView text, QStringView foldedNeedle, qsizetype from = 0,
                          qsizetype* end = nullptr);

private:
    static const char16_t* table();
};

} // namespace cumulet
