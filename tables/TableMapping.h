#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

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
        struct Entry {
            QString shown; // the word as first written
            int count = 0;
        };
        // Looks a word up by its view, without copying it into a string first.
        struct ViewHash {
            using is_transparent = void;
            std::size_t operator()(QStringView text) const noexcept { return qHash(text); }
        };
        struct ViewEqual {
            using is_transparent = void;
            bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
        };
        std::vector<Entry> m_entries; // in the order their keys were first seen
        QHash<QString, std::size_t> m_entryOfKey;
        // A column holds a few words many times over: each as written is folded once.
        std::unordered_map<QString, std::size_t, ViewHash, ViewEqual> m_entryOfWord;
    };

    // The words of a column mapped by guess(), each word's type by its folded form.
    static QHash<QString, int> guessAll(const QList<std::pair<QString, int>>& words);
    // The key a word is mapped under: folded, so "Rain " and "rain" are one word.
    static QString key(const QString& word) { return word.trimmed().toCaseFolded(); }
};

} // namespace cumulet
