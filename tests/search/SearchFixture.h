#pragma once

// The small hand-made journal the search tests share: a few days of every kind, two records
// without a usable date, 29 February in two leap years, accents, a phrase across a double
// blank, a note with a tab and one with a combining mark.
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTextStream>

namespace cumulet::test {

inline void loadSearchJournal(const JournalFolder& folder) {
    QFile file(QStringLiteral(CUMULET_TEST_DATA "/search/journal.sql"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("search fixture missing");
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty())
            folder.execJournal(line);
    }
}

} // namespace cumulet::test
