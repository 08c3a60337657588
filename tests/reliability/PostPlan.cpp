/*
 * Derives every planned post from its day and seed alone, so a test can recompute after a crash
 * what any post must hold. The plan functions choose a day and a seed for each index. exchangeLine
 * renders a post as a fixed-column record. rowHolds, with the stored* helpers, compares a database
 * row with the stored form of the planned texts.
 */
#include "tests/reliability/PostPlan.h"

#include <algorithm>

namespace cumulet::test {

namespace {

PlannedPost valuesFor(QDate day, qint64 seed) {
    PlannedPost post;
    post.day = day;
    // s lies in 0..1000002. Seeds here stay far below the size at which the product would overflow
    // qint64.
    const qint64 s = seed * 2654435761LL % 1000003;
    post.typ = QString::number(s % 13);
    post.temp1 = QString::number(static_cast<double>(s % 1201 - 600) / 10.0, 'g', 15);
    post.temp2 = (s % 7 == 0) ? QString() : QString::number(s % 45 - 20);
    post.temp3 = (s % 5 == 0) ? QString()
                              : QString::number(static_cast<double>(s % 99991) / 1000.0, 'g', 15);
    // For about one seed in eleven the note stays empty, which stands for null. Otherwise the
    // pattern is repeated until the note reaches s % 3000 characters.
    if (s % 11 != 0) {
        // The version opens the note, so that a mixture of two versions cannot pass.
        post.note = QStringLiteral("v%1 ").arg(seed);
        const qsizetype length = s % 3000;
        static const QString pattern = QStringLiteral("Frost, sol och \u00e5ska. ");
        while (post.note.size() < length)
            post.note += pattern;
        // The cut never falls before the first space, so the "v<seed>" prefix survives even when
        // length is 0. For example, seed 42 with length 0 gives "v42".
        post.note.truncate(std::max<qsizetype>(length, post.note.indexOf(QLatin1Char(' '))));
    }
    return post;
}

} // namespace

PlannedPost editingPost(qint64 index) {
    // 7 and 97 share no factor, so indices 0..96 reach each of the 97 days once. Index 97 returns
    // to 2000-01-01 with seed 98.
    return valuesFor(QDate(2000, 1, 1).addDays(index * 7 % 97), index + 1);
}

PlannedPost sharedPost(int who, int index) {
    // Program 0 gets even offsets and program 1 odd ones. For example, who 1 with index 2 gives
    // offset 5, which is 1990-01-06. Index 600 reuses the day of index 0.
    const QDate day = QDate(1990, 1, 1).addDays(2 * (index % SharedDaysPerProgram) + who);
    return valuesFor(day, (who + 1) * 1000000LL + index);
}

PlannedPost importedDay(int index) {
    return valuesFor(QDate(2012, 1, 1).addDays(index), 5000000LL + index);
}

QString exchangeLine(const PlannedPost& post) {
    auto padded = [](const QString& text, int width) {
        // A text longer than its width is kept whole, not cut.
        return text + QString(std::max<qsizetype>(0, width - text.size()), QLatin1Char(' '));
    };
    return QStringLiteral("WDATA ") + padded(post.day.toString(Qt::ISODate), 20) +
           padded(post.typ, 4) + padded(post.temp1, 20) + padded(post.temp2, 20) +
           padded(post.temp3, 20) + padded(post.note, 1500);
}

bool rowHolds(const QVariantList& row, const PlannedPost& post) {
    auto same = [](const QVariant& stored, const QVariant& planned) {
        // A null matches only a null.
        if (stored.isNull() || planned.isNull())
            return stored.isNull() == planned.isNull();
        if (planned.typeId() == QMetaType::QString)
            return stored.toString() == planned.toString();
        // Typ and temperatures are compared as numbers, so an integer 3 and a real 3.0 count as
        // equal.
        return stored.toDouble() == planned.toDouble();
    };
    // row[0] is the rowid and is not compared.
    return row.size() == 7 && row[1].toString() == post.day.toString(Qt::ISODate) &&
           same(row[2], storedTyp(post.typ)) && same(row[3], storedTemperature(post.temp1)) &&
           same(row[4], storedTemperature(post.temp2)) &&
           same(row[5], storedTemperature(post.temp3)) && same(row[6], storedNote(post.note));
}

QVariant storedTyp(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text.toInt());
}

QVariant storedTemperature(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text.toDouble());
}

QString sharedProgressFile(int who) {
    return QStringLiteral("share-progress-%1").arg(who);
}

QVariant storedNote(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace cumulet::test
