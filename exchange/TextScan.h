#pragma once

#include <QStringView>
#include <cstring>

namespace cumulet {

// Whether every UTF-16 unit of a text is below 0x80. Such a text is the same bytes in
// code page 1252 and in UTF-8 and takes a column per unit, which spares the writers of a
// file their per-character work on nearly every text. Four units at a time.
inline bool isAscii(QStringView text) {
    constexpr quint64 aboveAscii = 0xFF80FF80FF80FF80ULL;
    const char16_t* unit = text.utf16();
    const char16_t* const end = unit + text.size();
    quint64 seen = 0;
    for (; end - unit >= 4; unit += 4) {
        quint64 word;
        std::memcpy(&word, unit, sizeof word);
        seen |= word;
    }
    for (; unit < end; ++unit)
        seen |= *unit;
    return (seen & aboveAscii) == 0;
}

// Whether every UTF-16 unit of a text is below 0x100 and outside 0x80 to 0x9F: then each
// unit is its own byte in code page 1252 and its own column, as in most European notes.
// Four units at a time; a unit of 0x80 to 0x9F is one whose bits above the low five are
// 0x0080.
inline bool isPlainLatin1(QStringView text) {
    constexpr quint64 aboveLatin1 = 0xFF00FF00FF00FF00ULL;
    constexpr quint64 controlBits = 0xFFE0FFE0FFE0FFE0ULL;
    constexpr quint64 control = 0x0080008000800080ULL;
    constexpr quint64 lowOnes = 0x0001000100010001ULL;
    constexpr quint64 highs = 0x8000800080008000ULL;
    const char16_t* unit = text.utf16();
    const char16_t* const end = unit + text.size();
    for (; end - unit >= 4; unit += 4) {
        quint64 word;
        std::memcpy(&word, unit, sizeof word);
        // A lane becomes zero where its unit is a control of 0x80 to 0x9F.
        const quint64 masked = (word & controlBits) ^ control;
        if ((word & aboveLatin1) != 0 || ((masked - lowOnes) & ~masked & highs) != 0)
            return false;
    }
    for (; unit < end; ++unit) {
        if (*unit >= 0x100 || (*unit >= 0x80 && *unit < 0xA0))
            return false;
    }
    return true;
}

} // namespace cumulet
