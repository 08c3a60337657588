#pragma once

#include <QDate>
#include <QString>

namespace cumulet::bench {

// Writes cu.mdb and setup.mdb into folder (which must not hold them yet): one record per day
// for `years` years ending on 31 December 2025 (36,525 days for 100 years), every weather
// type, negative and fractional temperatures, some missing, notes of varied length.
// The same seed gives the same journal. Returns the first day.
QDate generateJournal(const QString& folder, int years, unsigned seed = 1);

// The folder of a generated journal of `years` years (seed 1), made on the first call for that
// size and kept, in a temporary folder, for the whole run.
const QString& journalFolder(int years);

// The number of days generateJournal writes for `years` years.
int generatedDays(int years);

} // namespace cumulet::bench
