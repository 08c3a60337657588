#pragma once

#include "core/Field.h"
#include "core/JournalFields.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace cumulet {

// The two databases: file names, tables, fields, and creating them empty.
class Schema {
public:
    static QString journalFileName() { return QStringLiteral("cu.mdb"); }
    static QString settingsFileName() { return QStringLiteral("setup.mdb"); }
    static QString journalTable() { return JournalField::tableName; }
    static QString settingsTable() { return SettingsField::tableName; }

    // The six stored fields of the journal, plus the calculated TypText when asked.
    static std::vector<FieldDef> journalFields(bool withTypText);
    static std::vector<FieldDef> settingsFields();

    // The statements that make each database's tables and indexes: the one definition of
    // what a journal and a settings database hold, for making them and for checking others.
    static QStringList journalStatements();
    static QStringList settingsStatements();

    // Creates an empty journal (table CU with index Datum) or settings database at path,
    // readable and writable by the owner only. Throws CumuletError when the file exists or
    // cannot be written; a half-made file is removed.
    static void createJournal(const QString& path);
    static void createSettings(const QString& path);
};

} // namespace cumulet
