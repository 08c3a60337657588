#pragma once

#include <QString>

#include <algorithm>
#include <cstring>

namespace cumulet {

// One line of an exchange file and its fields: the setup line with the temperature unit,
// and the record line with each field right-padded to a fixed width and read back from
// fixed, narrower windows. Texts only: no store, no file.
class ExchangeLineFormat {
public:
    // Widths of the record line's fields as written, and the reading windows (first column,
    // counted from 1, and width) in characters.
    static constexpr int LabelWidth = 6;
    static constexpr int DateWidth = 20;
    static constexpr int TypeWidth = 4;
    static constexpr int TemperatureWidth = 20;
    static constexpr int NoteWidth = 1500;
    static constexpr int RecordLineWidth =
        LabelWidth + DateWidth + TypeWidth + 3 * TemperatureWidth + NoteWidth;
    struct Window {
        int column;
        int width;
    };
    static constexpr Window UnitWindow{7, 1};
    static constexpr Window DateWindow{7, 19};
    static constexpr Window TypeWindow{27, 3};
    static constexpr Window Temp1Window{31, 10};
    static constexpr Window Temp2Window{51, 10};
    static constexpr Window Temp3Window{71, 10};
    static constexpr Window NoteWindow{91, 1500};

    // A line break inside a note is written as the pilcrow and read back as "\n", so that a
    // note keeps its lines on one record line. A pilcrow the note itself holds is written
    // followed by a soft hyphen, which tells the two apart.
    static constexpr char16_t NoteLineBreak = u'\u00B6';
    static constexpr char16_t NoteLiteralMark = u'\u00AD';

    // The field texts of a record line: the store's edit texts, the note as stored.
    struct RecordTexts {
        QString date;
        QString type;
        QString temp1;
        QString temp2;
        QString temp3;
        QString note;
    };

    // Where a line of units (bytes or UTF-16) ends without the spaces that close it, which
    // no window tells from no text: a record line is mostly the padding of its note, so the
    // spaces are passed over a machine word at a time.
    template <typename Unit>
    static const Unit* endWithoutSpaces(const Unit* begin, const Unit* end) {
        constexpr std::size_t perWord = sizeof(quint64) / sizeof(Unit);
        Unit spaces[perWord];
        std::fill(spaces, spaces + perWord, Unit(' '));
        quint64 spaceWord;
        std::memcpy(&spaceWord, spaces, sizeof spaceWord);
        while (static_cast<std::size_t>(end - begin) >= perWord) {
            quint64 word;
            std::memcpy(&word, end - perWord, sizeof word);
            if (word != spaceWord)
                break;
            end -= perWord;
        }
        while (end > begin && end[-1] == Unit(' '))
            --end;
        return end;
    }

    // The text followed by as many spaces as width exceeds its length in characters;
    // never cut.
    static QString PadRight(const QString& text, int width);
    // The columns a text takes: its characters, a pair of surrogates being one.
    static qsizetype columnsOf(const QString& text);

    // The pieces of a record line in order, each as f(text, width): the label, the five
    // field texts and the note as written into the file. Every writer of record lines goes
    // through this, so the layout is in one place.
    template <typename F> static void forEachPiece(const RecordTexts& texts, F&& f) {
        f(QStringLiteral("WDATA "), LabelWidth);
        f(texts.date, DateWidth);
        f(texts.type, TypeWidth);
        f(texts.temp1, TemperatureWidth);
        f(texts.temp2, TemperatureWidth);
        f(texts.temp3, TemperatureWidth);
        f(noteForFile(texts.note), NoteWidth);
    }

    // The characters of a reading window (fewer when the line is shorter), with spaces and
    // control characters removed from both ends.
    static QString windowText(const QString& line, Window window);

    // "SETUP " and the unit.
    static QString setupLine(int unit);
    // Replaces line with the record line of the texts (line's memory is reused).
    static void writeRecordLine(QString& line, const RecordTexts& texts);
    // The texts of a record line's windows, the note with its line breaks back.
    static RecordTexts readRecordLine(const QString& line);

    // The note as written into a record line, and back.
    static QString noteForFile(const QString& note);
    static QString noteFromFile(const QString& text);
};

} // namespace cumulet
