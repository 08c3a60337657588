#include "Commands.h"

#include <QTextStream>

namespace cumulet::tool {

int runReport(const QStringList& /*args*/, QTextStream& /*out*/, QTextStream& err) {
    err << "This command is not available yet.\n";
    return 2;
}

} // namespace cumulet::tool
