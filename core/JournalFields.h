#pragma once

#include <QString>

namespace cumulet {

// The names the two databases were created with. Every reader and writer outside the
// schema's own SQL spells them through these, so a misspelt field fails to compile instead
// of failing in FieldByName at run time.
namespace JournalField {
inline const QString tableName = QStringLiteral("CU");
inline const QString Datum = QStringLiteral("Datum");
inline const QString Typ = QStringLiteral("Typ");
inline const QString Temp1 = QStringLiteral("Temp1");
inline const QString Temp2 = QStringLiteral("Temp2");
inline const QString Temp3 = QStringLiteral("Temp3");
inline const QString Notering = QStringLiteral("Notering");
// Calculated from Typ on every read; never stored.
inline const QString TypText = QStringLiteral("TypText");
} // namespace JournalField

namespace SettingsField {
inline const QString tableName = QStringLiteral("setup");
inline const QString Nyckel = QStringLiteral("Nyckel");
inline const QString Gradformat = QStringLiteral("Gradformat");
} // namespace SettingsField

} // namespace cumulet
