// libFuzzer target: arbitrary bytes are read as a table from elsewhere, its columns guessed
// from its header, and every row read and converted as an import would before it stores.
//
// Besides the sanitizers, every input must keep these promises, or the target aborts:
// - reading never throws: any bytes are some table;
// - every row has at least one field, and asking past its last field gives an empty one;
// - the fields of a row read again are the same.
#include "core/Errors.h"
#include "tables/TableFile.h"
#include "tables/TableImport.h"
#include "tables/TableMapping.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace cumulet;

namespace {

void check(bool promise, const char* what) {
    if (!promise) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_table_reader";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TableFile table = TableFile::fromBytes(bytes);
    TableFile::Record record;
    for (qsizetype row = 0; row < table.rowCount(); ++row) {
        table.read(row, record);
        check(record.size() >= 1, "a row has a field");
        check(record.field(static_cast<int>(record.size())).isEmpty(), "past the end is empty");
        check(record.fields() == table.fields(row), "a row reads the same twice");
    }
    TableImport::Options options;
    options.mapping = TableMapping::guess(table.header());
    if (options.mapping.date < 0 && !table.header().isEmpty())
        options.mapping.date = 0;
    try {
        const TableImport::Analysis analysis = TableImport::analyse(table, options);
        options.types = WeatherWords::guessAll(analysis.words);
        TableImport::convert(table, options, false, 0, table.rowCount());
    } catch (const CumuletError&) {
        // Dates or numbers that need a choice: the window and the tool ask for it.
    }
    return 0;
}
