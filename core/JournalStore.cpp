#include "core/JournalStore.h"

#include "core/Field.h"
#include "core/JournalFields.h"
#include "core/Schema.h"
#include "core/WeatherTypes.h"

namespace cumulet {

JournalStore::JournalStore(const JournalLocation& location)
    : ADOConnection1(location.journalFile())
    , ADOTable1(ADOConnection1, Schema::journalTable(), Schema::journalFields(true))
    , DataSource1(&ADOTable1)
    , ADOConnection2(location.settingsFile())
    , ADOTable2(ADOConnection2, Schema::settingsTable(), Schema::settingsFields())
    , DataSource2(&ADOTable2)
    , m_location(location)
    , m_lock(location.folder()) {
    ADOTable1.OnCalcFields = &JournalStore::ADOTable1CalcFields;
    m_lock.holdShared();
}

void JournalStore::ADOTable1CalcFields(Table& table) {
    const Field& typ = table.FieldByName(JournalField::Typ);
    // A stored code, as nearly every record holds, names its type without its text, which
    // reads as the same digits; anything else is read through its text.
    const QVariant& code = typ.value();
    const std::optional<QString> name =
        code.typeId() == QMetaType::Int
            ? (WeatherTypes::isKnown(code.toInt())
                   ? std::optional(WeatherTypes::displayName(code.toInt()))
                   : std::nullopt)
            : WeatherTypes::displayNameOfText(typ.EditText());
    if (name)
        table.FieldByName(JournalField::TypText).setAsVariant(*name);
}

void JournalStore::open() {
    ADOTable1.Open();
    ADOTable2.Open();
}

} // namespace cumulet
