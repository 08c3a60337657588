#pragma once

#include "ExchangeEncoding.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace cumulet {

class JournalStore;

// The fixed-column text form of the journal: a setup line with the temperature unit, then
// one record line per journal record, every field right-padded to its width.
class ExchangeFile {
public:
    // Widths of the record line's fields as written, and the reading windows (first column,
    // counted from 1, and width) in characters.
    static constexpr int LabelWidth = 6;
    static constexpr int DateWidth = 20;
    static constexpr int TypeWidth = 4;
    static constexpr int TemperatureWidth = 20;
    static constexpr int NoteWidth = 1500;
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

    // Reports work done so far (done of total); may be empty.
    using Progress = std::function<void(qsizetype done, qsizetype total)>;

    // The text followed by as many spaces as width exceeds its length in characters;
    // never cut.
    static QString PadRight(const QString& text, int width);

    // The characters of a reading window (fewer when the line is shorter), with spaces and
    // control characters removed from both ends.
    static QString windowText(const QString& line, Window window);

    // The lines of the file for the settings record and the journal table, setup line
    // first, in the table's current order and under its filter. Commits a pending record
    // and leaves the table on its last record. Throws what the commit throws.
    static QStringList WriteExchangeLines(JournalStore& store, const Progress& progress = {});

    struct ReadResult {
        // False when the unit of the first line could not be stored.
        bool unitStored = true;
        qsizetype recordsStored = 0;
        qsizetype linesSkipped = 0;
    };

    // Merges the lines into the settings record (unit from line 1) and the journal (one
    // record per later line, inserted or overwritten by day). A line that fails stores
    // nothing and is skipped. The whole merge is one transaction, so a failure of the
    // database itself (StorageError: a read-only, full or damaged file) leaves the journal as
    // it was; that failure is thrown. The journal's filter is off while the days are looked
    // up, so a day hidden by it is still found.
    static ReadResult ReadExchangeLines(const QStringList& lines, JournalStore& store,
                                        const Progress& progress = {});

    // ReadExchangeLines over the lines of the file, read one at a time instead of held
    // whole; nothing when the file cannot be opened or read.
    static std::optional<ReadResult> importFile(const QString& fileName, JournalStore& store,
                                                const Progress& progress = {});

    // Writes the lines of WriteExchangeLines to the file as saveLines does, without holding
    // them all. False when the file cannot be created or written.
    static bool exportFile(const QString& fileName, JournalStore& store,
                           const Progress& progress = {});

    // Writes the lines, each ended by CR LF, replacing the file only once all of it is
    // written. Returns false when the file cannot be created or written; an existing file
    // is then left as it was.
    static bool saveLines(const QString& fileName, qsizetype count,
                          const ExchangeEncoding::LineAt& lineAt, const Progress& progress = {});
    static bool saveLines(const QString& fileName, const QStringList& lines);

    // The lines of a file, or nothing when it cannot be opened or read.
    static std::optional<QStringList> loadLines(const QString& fileName);
};

} // namespace cumulet
