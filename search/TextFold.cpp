/*
 * Builds, once, a 65,536-entry table that maps each UTF-16 code unit to its folded unit, and uses
 * it both to fold whole texts and to search raw text for a folded needle. The table lowers ASCII
 * capitals, turns blanks into a space, maps combining marks to 0, leaves surrogates as they are
 * and reduces other characters to a case-folded base letter. foldText and find read the same
 * table, so a needle made by foldText matches unit by unit in the unfolded text, stepping over
 * units that fold to 0.
 */
#include "search/TextFold.h"

#include <QChar>
#include <memory>

namespace cumulet {

namespace {

// The base letter of a decomposable character, when the rest of its decomposition is marks
// only ("é" is "e" and an acute); anything else stays as it is.
char32_t baseOf(char32_t unit) {
    char32_t base = unit;
    // Up to four rounds, for decompositions that lead through another decomposable character; it
    // stops at the first step that is not a letter followed only by marks.
    for (int depth = 0; depth < 4; ++depth) {
        if (QChar::decompositionTag(base) == QChar::NoDecomposition)
            break;
        const QString parts = QChar::decomposition(base);
        // A base outside the 16-bit range cannot stand in the table, so the character stays as it
        // is.
        if (parts.isEmpty() || parts.at(0).isSurrogate())
            break;
        bool marksOnly = true;
        for (qsizetype i = 1; i < parts.size(); ++i)
            marksOnly = marksOnly && parts.at(i).isMark();
        if (!marksOnly)
            break;
        base = parts.at(0).unicode();
    }
    return base;
}

std::unique_ptr<char16_t[]> makeTable() {
    auto table = std::make_unique<char16_t[]>(0x10000);
    for (char32_t unit = 0; unit < 0x10000; ++unit) {
        char16_t folded = static_cast<char16_t>(unit);
        if (unit < 0x80) {
            if (unit >= u'A' && unit <= u'Z')
                folded = static_cast<char16_t>(unit - u'A' + u'a');
            else if (unit == u'\t' || unit == u'\n' || unit == u'\r' || unit == u'\v' ||
                     unit == u'\f')
                folded = u' ';
        } else if (QChar::isHighSurrogate(unit) || QChar::isLowSurrogate(unit)) {
            folded = static_cast<char16_t>(unit);
        } else if (QChar::isMark(unit)) {
            // 0 marks a unit to skip: foldText drops it and find steps over it without using a
            // needle unit.
            folded = 0;
        } else if (QChar::isSpace(unit)) {
            folded = u' ';
        } else {
            char32_t base = QChar::toCaseFolded(baseOf(unit));
            // A second round catches a base that case folding turns into another decomposable
            // character.
            base = QChar::toCaseFolded(baseOf(base));
            // Letters with a stroke have no decomposition; they read as their plain letter.
            switch (base) {
            case U'\u00f8': // ø
                base = U'o';
                break;
            case U'\u0142': // ł
                base = U'l';
                break;
            case U'\u0111': // đ
                base = U'd';
                break;
            case U'\u0131': // dotless i
                base = U'i';
                break;
            default:
                break;
            }
            // A result that needs two units would break the one-unit-for-one-unit rule, so the
            // unit then stays unfolded.
            folded = base < 0x10000 ? static_cast<char16_t>(base) : static_cast<char16_t>(unit);
        }
        table[unit] = folded;
    }
    return table;
}

} // namespace

const char16_t* TextFold::table() {
    // Built on first use; a function-local static is initialised once, even when several threads
    // call at the same time.
    static const std::unique_ptr<char16_t[]> folds = makeTable();
    return folds.get();
}

QString TextFold::foldText(QStringView text) {
    const char16_t* folds = table();
    QString result;
    result.reserve(text.size());
    // Starting as blank drops leading blanks, and the final chop drops a trailing one. Example: "
    // Snö\tFall " gives "sno fall".
    bool blank = true; // no leading space
    for (const QChar unit : text) {
        const char16_t folded = folds[unit.unicode()];
        if (folded == 0)
            continue;
        if (folded == u' ') {
            if (!blank)
                result.append(QLatin1Char(' '));
            blank = true;
            continue;
        }
        result.append(QChar(folded));
        blank = false;
    }
    if (result.endsWith(QLatin1Char(' ')))
        result.chop(1);
    return result;
}

qsizetype TextFold::find(QStringView text, QStringView foldedNeedle, qsizetype from,
                         qsizetype* end) {
    if (foldedNeedle.isEmpty())
        return -1;
    const char16_t* folds = table();
    const char16_t* hay = text.utf16();
    const qsizetype size = text.size();
    const char16_t* needle = foldedNeedle.utf16();
    const qsizetype needleSize = foldedNeedle.size();
    // Only starts whose folded unit equals the needle's first unit are tried; a needle from
    // foldText never begins with a space or a mark.
    const char16_t first = needle[0];
    for (qsizetype start = from; start < size; ++start) {
        if (folds[hay[start]] != first)
            continue;
        qsizetype at = start + 1;
        qsizetype n = 1;
        while (n < needleSize) {
            if (at >= size)
                return -1; // the rest of the text is shorter than the needle
            const char16_t unit = folds[hay[at]];
            // A mark inside the text uses up no needle unit, so "Sno" followed by a combining
            // diaeresis still matches "sno".
            if (unit == 0) {
                ++at;
                continue;
            }
            if (needle[n] == u' ') {
                if (unit != u' ')
                    break;
                // One space in the needle takes up the whole run of blanks in the text, with any
                // marks among them.
                while (at < size && (folds[hay[at]] == u' ' || folds[hay[at]] == 0))
                    ++at;
                ++n;
                continue;
            }
            if (unit != needle[n])
                break;
            ++at;
            ++n;
        }
        if (n == needleSize) {
            // Marks that belong to the last letter are part of the match.
            while (at < size && folds[hay[at]] == 0)
                ++at;
            if (end)
                *end = at;
            return start;
        }
    }
    return -1;
}

} // namespace cumulet
