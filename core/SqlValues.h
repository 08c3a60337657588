#pragma once

#include "core/Field.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace cumulet {

// Values between the dataset and the database: declared column types, the stored date text,
// and the conversions both ways. Pure functions; nothing here opens a database.
namespace sqlvalues {

// An identifier in double quotes, inner quotes doubled: safe to place in SQL text.
QString quoted(const QString& identifier);
// A day as "YYYY-MM-DD", made by hand: a bulk import stores one per line, a search writes one
// per hit, and QDate::toString reads its format text every time.
QString isoDayText(QDate date);

// The field type a declared SQLite column type maps to ("DATETIME" a date, "SMALLINT" a small
// integer, other "INT" types an integer, "DOUBLE"/"REAL"/"FLOA…" a number, "TEXT"/"CHAR"/
// "CLOB" a memo); nothing for any other declaration.
std::optional<FieldType> typeOfDeclaration(const QString& declared);
// Whether a column of type a can hold a field of type b: the same type, or both integers.
bool sameFamily(FieldType a, FieldType b);
// The declaration that stands for a field type in messages.
QString typeName(FieldType type);

// "YYYY-MM-DD", with an optional " HH:MM:SS" (or "T…"), as the journal stores dates: a QDate,
// or a QDateTime when the time is not midnight; null for any other text.
QVariant parseStoredDate(const QString& text);

// A value as the engine gave it, as the field keeps it: null for what does not convert.
QVariant fromDatabase(FieldType type, const QVariant& value);
// A field's value as it is bound for the engine: dates as their stored text, a null of the
// column's kind for a null.
QVariant toDatabase(FieldType type, const QVariant& value);

// The text as the engine gives it back once stored: UTF-8 inside, it hands back U+FFFD in place
// of the noncharacters U+FFFE and U+FFFF and of unpaired surrogates. A record holds the same,
// so that what it shows is what is stored.
QString storableText(QString text);

// A date or date-time value as seconds on one scale, for comparing moments.
qint64 momentOf(const QVariant& value);

} // namespace sqlvalues

} // namespace cumulet
