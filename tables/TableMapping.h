#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <utility>

namespace cumulet {

// Which column of a table goes into which field of a day: the date (required), the three
// temperatures, the weather type, and any number of columns into the note (each as
// "Label: value"). A column is its place from 0; -1 where none goes.
struct TableMapping {
    int date = -1;
    int morning = -1;
    int day = -1;
    int evening = -1;
    int type = -1;
    QList<int> notes;

    bool operator==(const TableMapping&) const = default;

    // The mapping a header's words suggest, in English and the languages Cumulet speaks:
    // date/datum/fecha…, min/tmin/temp_min to the morning, max/tmax/temp_max to the day,
    // weather/wetter/conditions… to the type, note/notes/comment… to the note. A column is
    // taken once; a second candidate for a field is left for the user.
    static TableMapping guess(const QStringList& header);
    // A column named by its header text (case and accents aside) or by its number from 1;
    // nothing when it names none.
    static std::optional<int> column(const QStringList& header, const QString& name);
    // A header text reduced for comparing: lower case, accents and everything but letters and
    // digits dropped ("Temp. Min (°C)" is "tempminc").
    static QString folded(const QString& text);
};

// Words of a table's weather column and the weather type each stands for.
class WeatherWords {
public:
    // The type a common word or phrase stands for (sun/sunny/clear/fair, partly cloudy,
    // overcast/cloudy, showers/drizzle, rain, snow/sleet, thunder/storm, wind, fog/mist/haze,
    // and their words in the languages Cumulet speaks), or nothing for a word it does not know.
    // A number from 0 to 12 is that code.
    static std::optional<int> guess(const QString& word);

    // Every distinct word of a column (trimmed, empty ones left out) with its count, most
    // frequent first, as its fields are added.
    class Counter {
    public:
        void add(QStringView field);
        QList<std::pair<QString, int>> words() const;

    private:
        QHash<QString, int> m_counts;
        QHash<QString, QString> m_shown;
        QStringList m_order;
        // A column holds a few words many times over: the last one's key is kept.
        QString m_lastWord;
        QString m_lastKey;
    };

    // The words of a column mapped by guess(), each word's type by its folded form.
    static QHash<QString, int> guessAll(const QList<std::pair<QString, int>>& words);
    // The key a word is mapped under: folded, so "Rain " and "rain" are one word.
    static QString key(const QString& word) { return word.trimmed().toCaseFolded(); }
};

} // namespace cumulet
