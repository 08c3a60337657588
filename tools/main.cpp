// cumulet-tool: the journal's operations without a window, over the journal in the
// working folder.
#include "Errors.h"
#include "Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

using namespace cumulet;

namespace {

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

int usage()
{
    err() << "Usage: cumulet-tool init\n";
    return 2;
}

int init()
{
    const QString journal = QDir::current().absoluteFilePath(Schema::journalFileName());
    const QString settings = QDir::current().absoluteFilePath(Schema::settingsFileName());
    for (const QString& path : {journal, settings}) {
        if (QFileInfo::exists(path)) {
            err() << QStringLiteral("'%1' already exists: nothing was created.\n").arg(path);
            return 1;
        }
    }
    try {
        Schema::createJournal(journal);
        Schema::createSettings(settings);
    } catch (const CumuletError& error) {
        QFile::remove(journal);
        err() << error.message() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.first();
    if (command == QStringLiteral("init") && args.size() == 1)
        return init();
    return usage();
}
