/*
 * Builds benchmark journals. generateJournal creates the journal and settings files through Schema
 * and fills the journal with one pseudo-random row per day; the same seed gives the same rows.
 * journalFolder generates each size only once, into a temporary folder held in function-local
 * statics. generatedDays gives the row count for a size.
 */
#include "bench/JournalGenerator.h"

#include "core/Schema.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>

namespace cumulet::bench {

namespace {
const QDate lastDay(2025, 12, 31);

// Example: for 1 year this goes back to 31 December 2024 and one day on, to 1 January 2025, so the
// span ends on lastDay inclusive.
QDate firstDay(int years) {
    return lastDay.addYears(-years).addDays(1);
}

QString note(std::mt19937& random) {
    static const QStringList words = {
        QStringLiteral("sun"),   QStringLiteral("wind"),    QStringLiteral("from"),
        QStringLiteral("the"),   QStringLiteral("west"),    QStringLiteral("rain"),
        QStringLiteral("later"), QStringLiteral("clear"),   QStringLiteral("evening"),
        QStringLiteral("frost"), QStringLiteral("morning"), QStringLiteral("gusts"),
        QStringLiteral("åska"),  QStringLiteral("dimma"),   QStringLiteral("über"),
    };
    std::uniform_int_distribution<int> length(0, 60);
    // Each call makes a fresh draw. When the first draw exceeds 50 (10 of 61 values), count is a
    // new draw times 4, up to 240 words. Otherwise it is a new draw divided by 4, giving 0 to 15
    // words, so most notes are short and some are empty.
    const int count = length(random) > 50 ? length(random) * 4 : length(random) / 4;
    QStringList text;
    for (int i = 0; i < count; ++i)
        text << words[static_cast<qsizetype>(random() % static_cast<unsigned>(words.size()))];
    return text.join(QLatin1Char(' '));
}
} // namespace

const QString& journalFolder(int years) {
    // Each QTemporaryDir lives as long as this static, so its folder stays on disk for the whole
    // run; paths holds a string the returned reference can point at, and map elements never move.
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    static std::map<int, QString> paths;
    auto& dir = folders[years];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        generateJournal(dir->path(), years);
        paths[years] = dir->path();
    }
    return paths[years];
}

int generatedDays(int years) {
    // One is added to daysTo because both ends count: 1 year gives 364 + 1 = 365.
    return static_cast<int>(firstDay(years).daysTo(lastDay)) + 1;
}

QDate generateJournal(const QString& folder, int years, unsigned seed) {
    const QDir dir(folder);
    Schema::createJournal(dir.filePath(Schema::journalFileName()));
    Schema::createSettings(dir.filePath(Schema::settingsFileName()));

    const QString name = QStringLiteral("bench-generator");
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dir.filePath(Schema::journalFileName()));
        db.open();
        // One transaction covers every row and is committed once after the loop.
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO CU (Datum, Typ, Temp1, Temp2, Temp3, Notering) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"));
        std::mt19937 random(seed);
        std::normal_distribution<double> spread(0.0, 4.0);
        std::uniform_int_distribution<int> type(0, 12);
        std::uniform_int_distribution<int> percent(0, 99);
        // The curve is lowest near day 15, where the cosine is 1, giving 8 - 12 = -4 degrees;
        // about half a year later the cosine is -1 and the curve reaches 20.
        for (QDate day = firstDay(years); day <= lastDay; day = day.addDays(1)) {
            // A seasonal curve around 8 degrees, with weather noise and tenths.
            const double season = 8.0 - 12.0 * std::cos((day.dayOfYear() - 15) * 2 * M_PI / 365.25);
            auto temperature = [&](double offset) -> QVariant {
                // percent draws 0 to 99, so 3 in 100 readings are stored as a typed null rather
                // than a number.
                if (percent(random) < 3)
                    return QVariant(QMetaType::fromType<double>());
                // Rounded to tenths: 7.46 times 10 is 74.6, which rounds to 75 and divides back to
                // 7.5.
                return std::round((season + offset + spread(random)) * 10.0) / 10.0;
            };
            insert.addBindValue(day.toString(Qt::ISODate));
            insert.addBindValue(type(random));
            insert.addBindValue(temperature(-3.0));
            insert.addBindValue(temperature(+2.0));
            insert.addBindValue(temperature(-1.0));
            const QString text = note(random);
            // An empty note is bound as a null string, which leaves Notering NULL.
            insert.addBindValue(text.isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                               : QVariant(text));
            // On a failed insert the error text is kept and the loop stops; the rows written so
            // far are still committed, and the exception is thrown only after the connection has
            // been removed.
            if (!insert.exec()) {
                error = insert.lastError().text();
                break;
            }
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
    return firstDay(years);
}

} // namespace cumulet::bench
