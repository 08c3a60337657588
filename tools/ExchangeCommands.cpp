#include "Backups.h"
#include "Commands.h"
#include "Errors.h"
#include "ExchangeFile.h"
#include "JournalStore.h"

#include <QDir>
#include <QTextStream>

namespace cumulet::tool {

namespace {

// Both commands take exactly one file name.
bool fileArgument(const QStringList& args, const char* command, QTextStream& err,
                  QString& fileName) {
    if (args.size() != 1) {
        err << "Usage: cumulet-tool " << command << " FILE\n";
        return false;
    }
    fileName = args.first();
    return true;
}

void openStore(JournalStore& store) {
    store.ADOTable1.Open();
    store.ADOTable2.Open();
}

} // namespace

int runExport(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
    QString fileName;
    if (!fileArgument(args, "export", err, fileName))
        return 2;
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

int runImport(const QStringList& args, QTextStream& /*out*/, QTextStream& err) {
    QString fileName;
    if (!fileArgument(args, "import", err, fileName))
        return 2;
    try {
        Backups::takeBeforeImport(QDir::currentPath(), fileName);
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
