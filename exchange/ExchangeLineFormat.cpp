#include "exchange/ExchangeLineFormat.h"

#include "exchange/TextScan.h"

#include <algorithm>
#include <cstring>

namespace cumulet {

namespace {

bool isHighSurrogateAt(QStringView text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

// Columns count characters, so a character outside the Basic Multilingual Plane (two UTF-16
// units) takes one column like any other.
qsizetype characterCount(const QString& text) {
    qsizetype count = text.size();
    if (isPlainLatin1(text))
        return count;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (isHighSurrogateAt(text, i)) {
            --count;
            ++i;
        }
    }
    return count;
}

bool isBlank(QChar ch) {
    const char16_t c = ch.unicode();
    return c <= 0x20 || (c >= 0x7F && c <= 0x9F);
}

QString trimmedBlanks(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.sliced(start, end - start).toString();
}

// Walks a line column by column; windows are taken in ascending order.
class ColumnCursor {
public:
    explicit ColumnCursor(QStringView line)
        : m_line(line)
        , m_unitPerColumn(std::none_of(line.begin(), line.end(),
                                       [](QChar c) { return c.isHighSurrogate(); })) {}

    QString take(ExchangeLineFormat::Window window) {
        const qsizetype start = unitAt(window.column);
        const qsizetype end = unitAt(window.column + window.width);
        return trimmedBlanks(m_line.sliced(start, end - start));
    }

private:
    qsizetype unitAt(qsizetype column) {
        // Nearly every line: a column is a unit, and no walk is needed.
        if (m_unitPerColumn)
            return std::min(column - 1, m_line.size());
        while (m_column < column && m_unit < m_line.size()) {
            m_unit += isHighSurrogateAt(m_line, m_unit) ? 2 : 1;
            ++m_column;
        }
        return m_unit;
    }

    QStringView m_line;
    bool m_unitPerColumn;
    qsizetype m_unit = 0;
    qsizetype m_column = 1;
};

void appendPadded(QString& line, const QString& text, int width) {
    line.append(text);
    const qsizetype missing = width - characterCount(text);
    if (missing > 0)
        line.resize(line.size() + missing, QLatin1Char(' '));
}

QStringView withoutTrailingSpaces(const QString& line) {
    const auto* const begin = reinterpret_cast<const char16_t*>(line.constData());
    return QStringView(begin, ExchangeLineFormat::endWithoutSpaces(begin, begin + line.size()));
}

constexpr QChar lineBreakMark(ExchangeLineFormat::NoteLineBreak);
constexpr QChar literalMark(ExchangeLineFormat::NoteLiteralMark);

} // namespace

QString ExchangeLineFormat::PadRight(const QString& text, int width) {
    QString padded;
    appendPadded(padded, text, width);
    return padded;
}

qsizetype ExchangeLineFormat::columnsOf(const QString& text) {
    return characterCount(text);
}

QString ExchangeLineFormat::windowText(const QString& line, Window window) {
    return ColumnCursor(withoutTrailingSpaces(line)).take(window);
}

QString ExchangeLineFormat::setupLine(int unit) {
    return QStringLiteral("SETUP ") + QString::number(unit);
}

void ExchangeLineFormat::writeRecordLine(QString& line, const RecordTexts& texts) {
    line.resize(0);
    line.reserve(RecordLineWidth);
    forEachPiece(texts,
                 [&line](const QString& text, int width) { appendPadded(line, text, width); });
}

ExchangeLineFormat::RecordTexts ExchangeLineFormat::readRecordLine(const QString& line) {
    ColumnCursor columns(withoutTrailingSpaces(line));
    RecordTexts texts;
    texts.date = columns.take(DateWindow);
    texts.type = columns.take(TypeWindow);
    texts.temp1 = columns.take(Temp1Window);
    texts.temp2 = columns.take(Temp2Window);
    texts.temp3 = columns.take(Temp3Window);
    texts.note = noteFromFile(columns.take(NoteWindow));
    return texts;
}

// A line break becomes the pilcrow; a pilcrow of the note itself becomes the pilcrow and a
// soft hyphen; soft hyphens right after either are doubled. So the text back from the file
// is the note exactly, whatever it holds.
QString ExchangeLineFormat::noteForFile(const QString& note) {
    const bool plain = !note.contains(QLatin1Char('\n')) && !note.contains(QLatin1Char('\r')) &&
                       !note.contains(lineBreakMark);
    if (plain)
        return note;
    QString text;
    text.reserve(note.size() + 16);
    bool afterMark = false;
    for (qsizetype i = 0; i < note.size(); ++i) {
        const QChar c = note[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < note.size() && note[i + 1] == QLatin1Char('\n'))
                ++i;
            text += lineBreakMark;
            afterMark = true;
        } else if (c == lineBreakMark) {
            text += lineBreakMark;
            text += literalMark;
            afterMark = true;
        } else if (c == literalMark && afterMark) {
            text += literalMark;
            text += literalMark;
        } else {
            text += c;
            afterMark = false;
        }
    }
    return text;
}

// The note of a file's text: after a pilcrow, an odd number of soft hyphens means the
// pilcrow itself, an even number a line break, and half of them (rounded down) are the note's.
QString ExchangeLineFormat::noteFromFile(const QString& text) {
    if (!text.contains(lineBreakMark))
        return text;
    QString note;
    note.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != lineBreakMark) {
            note += text[i];
            continue;
        }
        qsizetype marks = 0;
        while (i + 1 + marks < text.size() && text[i + 1 + marks] == literalMark)
            ++marks;
        note += marks % 2 == 1 ? lineBreakMark : QChar(QLatin1Char('\n'));
        note += QString(marks / 2, literalMark);
        i += marks;
    }
    return note;
}

} // namespace cumulet
