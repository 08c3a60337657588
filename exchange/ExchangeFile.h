#pragma once

#include "core/WriteResult.h"
#include "exchange/ExchangeEncoding.h"
#include "exchange/ExchangeFit.h"
#include "exchange/ExchangeLineFormat.h"
#include "exchange/ExchangeMerge.h"
#include "exchange/ExchangeText.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace cumulet {

class JournalStore;

// The exchange file as a whole: the journal's lines written to a file, and a file's lines
// merged into the journal. The line format is ExchangeLineFormat's, the merge
// ExchangeMerge's, the safe writing ExchangeWriter's.
class ExchangeFile : public ExchangeLineFormat {
public:
    using ReadResult = ImportReport;
    // Reports work done so far (done of total); may be empty.
    using Progress = std::function<void(qsizetype done, qsizetype total)>;

    // The lines of the file for the settings record and the journal table, setup line
    // first, in the table's current order and under its filter; values longer than their
    // columns are written as ExchangeFit makes them. Commits a pending record
    // and leaves the table on its last record. Throws what the commit throws. The settings
    // table must be open; a journal table that is not open is read straight from the
    // database, in the order it would open in.
    static QStringList WriteExchangeLines(JournalStore& store, const Progress& progress = {});
    // The same lines, made only when asked for, from the open journal table as it stands when
    // each is asked for (a line past its records is empty). Commits a pending record and
    // leaves the table on its last record. Throws what the commit throws.
    static ExchangeText journalText(JournalStore& store);
    // Tells losses what making the lines would shorten, making none.
    static void findLosses(JournalStore& store, ExchangeFit& losses, const Progress& progress = {});
    // The same lines one at a time: sink(line) gets each, in a buffer that the next line
    // reuses. losses, when given, is told what had to be shortened (and nothing else).
    static void generateLines(JournalStore& store, const std::function<void(const QString&)>& sink,
                              const Progress& progress = {}, ExchangeFit* losses = nullptr);

    // ExchangeMerge::merge over the lines, in the date order it finds.
    static ReadResult ReadExchangeLines(const QStringList& lines, JournalStore& store,
                                        const Progress& progress = {});

    // ExchangeMerge::merge over the lines of the file, read one at a time instead of held
    // whole; nothing when the file cannot be opened or read. Throws TooLargeError, storing
    // nothing, when the file is beyond ImportLimits, and CumuletError when it is a pipe or a
    // device.
    static std::optional<ReadResult>
    importFile(const QString& fileName, JournalStore& store,
               std::optional<DateOrder::Kind> forcedOrder = std::nullopt,
               const Progress& progress = {}, const ExchangeMerge::BeforeImport& before = {});

    // Writes the lines of WriteExchangeLines to the file as saveLines does, without holding
    // them all; losses, when given, is told what had to be shortened. Failed, with the
    // system's reason, when the file cannot be created or written. Throws what reading the
    // journal throws, and CumuletError when the file is one of the journal's own (nothing is
    // then written).
    static WriteResult exportFile(const QString& fileName, JournalStore& store,
                                  const Progress& progress = {}, ExchangeFit* losses = nullptr);

    // Writes the lines, each ended by CR LF, replacing the file only once all of it is
    // written. Failed, with the system's reason, when the file cannot be created or written;
    // an existing file is then left as it was. Throws CumuletError when the file is one of the
    // journal's own.
    static WriteResult saveLines(const QString& fileName, qsizetype count,
                                 const ExchangeEncoding::LineAt& lineAt,
                                 const Progress& progress = {});

    // The panel's way, which shows the lines it writes or reads: the text's lines saved as
    // saveLines saves them.
    static WriteResult saveText(const QString& fileName, const ExchangeText& text,
                                const Progress& progress = {});
    // The lines of a file as a text to show; nothing when it cannot be read. Throws
    // CumuletError, reading nothing, when the file is refused as importFile refuses it.
    static std::optional<ExchangeText> readText(const QString& fileName);
    // ExchangeMerge::merge over the text's lines, in the date order it finds (or is told).
    static ReadResult mergeText(const ExchangeText& text, JournalStore& store,
                                std::optional<DateOrder::Kind> forcedOrder = std::nullopt,
                                const Progress& progress = {},
                                const ExchangeMerge::BeforeImport& before = {});

    // The lines of a file, or nothing when it cannot be opened or read; throws as importFile.
    static std::optional<QStringList> loadLines(const QString& fileName);
};

} // namespace cumulet
