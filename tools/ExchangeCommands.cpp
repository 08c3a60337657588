#include "Commands.h"
#include "Errors.h"
#include "ExchangeFile.h"
#include "JournalStore.h"
#include "ToolArguments.h"

#include <QCommandLineParser>

#include <QTextStream>

namespace cumulet::tool {

namespace {

// Both commands take exactly one file name. Gives the exit status when the command ends here.
std::optional<int> fileArgument(const QStringList& args, const char* command,
                                const QString& description, QTextStream& out, QTextStream& err,
                                QString& fileName) {
    const QString usage = QStringLiteral("cumulet-tool %1 FILE").arg(QLatin1String(command));
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The exchange file."));
    if (const std::optional<int> done = parseArguments(parser, usage, args, out, err))
        return done;
    if (parser.positionalArguments().size() != 1) {
        err << "Usage: " << usage << '\n';
        return 2;
    }
    fileName = parser.positionalArguments().first();
    return std::nullopt;
}

void openStore(JournalStore& store) {
    store.ADOTable1.Open();
    store.ADOTable2.Open();
}

} // namespace

int runExport(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString fileName;
    if (const std::optional<int> done = fileArgument(
            args, "export", QStringLiteral("Writes the journal in the working folder to FILE."),
            out, err, fileName))
        return *done;
    try {
        JournalStore store;
        openStore(store);
        if (!ExchangeFile::exportFile(fileName, store)) {
            err << "Error! Can not create file " << fileName << '\n';
            return 1;
        }
    } catch (const CumuletError& error) {
        err << error.message() << '\n';
        return 1;
    }
    return 0;
}

int runImport(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString fileName;
    if (const std::optional<int> done = fileArgument(
            args, "import",
            QStringLiteral("Merges FILE into the journal in the working folder, day by day."), out,
            err, fileName))
        return *done;
    try {
        JournalStore store;
        openStore(store);
        const std::optional<ExchangeFile::ReadResult> result =
            ExchangeFile::importFile(fileName, store);
        if (!result) {
            err << "Cannot open file " << fileName << '\n';
            return 1;
        }
        if (!result->unitStored) {
            // The record lines are read all the same.
            err << "Error while writing data.\n";
            return 1;
        }
    } catch (const CumuletError& error) {
        err << error.message() << '\n';
        return 1;
    }
    return 0;
}

} // namespace cumulet::tool
