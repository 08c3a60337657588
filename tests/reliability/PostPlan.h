#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace cumulet::test {

// What the test-only poster writes, so that a test can tell which values every day must
// hold after the poster was killed. Texts are in the C regional settings (ISO dates, a
// point as decimal separator); an empty text is a null field.
struct PlannedPost {
    QDate day;
    QString typ;
    QString temp1;
    QString temp2;
    QString temp3;
    QString note;
};

// The index-th post of the editing run: 97 days visited in turn, so the first 97 posts
// insert and every later one edits a day that is already there. Notes run up to 3,000
// characters, so that a record spans database pages.
PlannedPost editingPost(qint64 index);

// The index-th post of program `who` (0 or 1) on a shared journal: the two programs never
// post the same day; after 600 posts each one edits its own days again.
PlannedPost sharedPost(int who, int index);
constexpr int SharedDaysPerProgram = 600;
// How many posts a sharing program may be ahead of the other: it waits for the other's
// post index - SharedLead before it makes its post index, so that the two interleave
// whatever the machine's scheduling.
constexpr int SharedLead = 3;
// The file in the journal's folder in which sharing program `who` keeps its number of
// posts made.
QString sharedProgressFile(int who);

// The index-th day of a ten-year exchange file: 2012-01-01 onwards.
PlannedPost importedDay(int index);

// The record line of an exchange file for a planned day, fields padded to their columns.
QString exchangeLine(const PlannedPost& post);

// True when a row of CU (rowid first, then the six columns as SQLite holds them) holds
// exactly the planned values.
bool rowHolds(const QVariantList& row, const PlannedPost& post);

// The value a stored column must hold for a planned text: null for an empty text.
QVariant storedTyp(const QString& text);
QVariant storedTemperature(const QString& text);
QVariant storedNote(const QString& text);

} // namespace cumulet::test
