/*
 * Guesses which column of a table feeds each field of a day, and which weather type each word of a
 * weather column stands for. Every comparison of header texts goes through folded(), so case,
 * accents and punctuation do not stop a match. guess() fills the fields in a fixed order, first by
 * whole words, then by contained words, and last it collects the note columns; a column once taken
 * is skipped. WeatherWords::Counter gathers a column's distinct words with their counts, and
 * guessAll() turns that list into types keyed by key().
 */
#include "tables/TableMapping.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <initializer_list>

namespace cumulet {

namespace {

using Words = std::initializer_list<const char*>;

// Whole-word match: the folded header must equal one of the words.
bool oneOf(const QString& folded, Words words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* word) { return folded == QLatin1String(word); });
}

// Substring match, for headers that carry extra words around a known one.
bool containsOne(const QString& folded, Words words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* word) { return folded.contains(QLatin1String(word)); });
}

// Header words of each field, folded. The minimum of a day is read as its morning and the
// maximum as its day temperature, which is when a day is coldest and warmest.
const Words dateWords = {"date", "datum", "fecha",  "data",    "datetime", "day",
                         "dag",  "dia",   "giorno", "jour",    "tag",      "dzien",
                         "nap",  "dato",  "time",   "yyyymmdd"};
const Words morningWords = {"morning",        "min",    "tmin",    "tempmin", "mintemp", "minimum",
                            "temperaturemin", "minc",   "minf",    "tminc",   "morgen",  "morgens",
                            "matin",          "manana", "mattina", "ochtend", "morgon",  "rano",
                            "reggel",         "low",    "lowc",    "lowf"};
const Words dayWords = {"max",     "tmax",    "tempmax",   "maxtemp", "maximum",  "temperaturemax",
                        "maxc",    "maxf",    "tmaxc",     "daytemp", "tagsuber", "tags",
                        "journee", "midi",    "mittag",    "high",    "highc",    "highf",
                        "noon",    "dagtemp", "napkozben", "dzienna"};
const Words eveningWords = {"evening", "abend", "abends", "soir",    "soiree", "noche",
                            "sera",    "avond", "kvall",  "wieczor", "este"};
const Words typeWords = {"weather", "wetter",   "conditions", "condition", "weathertype", "type",
                         "meteo",   "temps",    "tiempo",     "tempo",     "weer",        "vader",
                         "pogoda",  "idojaras", "summary",    "sky",       "icon",        "typ"};
const Words noteWords = {
    "note",         "notes",       "comment",     "comments",    "remark",       "remarks",
    "notiz",        "notizen",     "bemerkung",   "bemerkungen", "kommentar",    "remarque",
    "remarques",    "commentaire", "nota",        "notas",       "comentario",   "comentarios",
    "osservazioni", "opmerking",   "opmerkingen", "anteckning",  "anteckningar", "uwagi",
    "uwaga",        "megjegyzes",  "description", "text",        "diary"};

} // namespace

QString TableMapping::folded(const QString& text) {
    // NFKD splits an accented letter into its base letter and combining marks; the marks are
    // neither letters nor digits, so the loop drops them: "Journée" becomes "journee" and "Dzień"
    // becomes "dzien".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        // Letters that do not decompose are spelled out here instead of being lost: "mgła" folds
        // to "mgla" and so still matches the fog words.
        if (c.isLetterOrNumber())
            out += c;
        else if (c == QChar(0x00DF)) // ß has no decomposition
            out += QLatin1String("ss");
        else if (c == QChar(0x0142)) // ł neither
            out += QLatin1Char('l');
    }
    return out;
}

TableMapping TableMapping::guess(const QStringList& header) {
    TableMapping mapping;
    QList<bool> taken(header.size(), false);
    // Fills one field from the first untaken column whose folded header is exactly one of its
    // words, and stops there. For a header {"Date", "Datum"}, column 0 becomes the date and
    // "Datum" stays unmapped.
    const auto take = [&](int& field, Words words) {
        for (int i = 0; i < header.size() && field < 0; ++i) {
            if (!taken[i] && oneOf(folded(header[i]), words)) {
                field = i;
                taken[i] = true;
            }
        }
    };
    // Fields are filled in this order, each from the columns the earlier ones left.
    take(mapping.date, dateWords);
    take(mapping.morning, morningWords);
    take(mapping.day, dayWords);
    take(mapping.evening, eveningWords);
    take(mapping.type, typeWords);
    // A header that names its unit or its measure in more words ("Temp min (°C)") is found
    // by what it holds.
    for (int i = 0; i < header.size(); ++i) {
        if (taken[i])
            continue;
        const QString name = folded(header[i]);
        if (mapping.morning < 0 && containsOne(name, {"min", "low"})) {
            mapping.morning = i;
            taken[i] = true;
        } else if (mapping.day < 0 && containsOne(name, {"max", "high"})) {
            mapping.day = i;
            taken[i] = true;
        } else if (mapping.date < 0 && containsOne(name, {"date", "datum", "fecha"})) {
            mapping.date = i;
            taken[i] = true;
        }
    }
    // Notes take every remaining column whose folded header is a note word, in header order; no
    // contained-word pass is made for them.
    for (int i = 0; i < header.size(); ++i) {
        if (!taken[i] && oneOf(folded(header[i]), noteWords))
            mapping.notes << i;
    }
    return mapping;
}

std::optional<int> TableMapping::column(const QStringList& header, const QString& name) {
    bool number = false;
    // A name that reads as an integer is only ever a place counted from 1, and header texts are
    // not searched for it: "3" gives index 2, while "0" or a number past the last column gives
    // nothing.
    const int place = name.trimmed().toInt(&number);
    if (number)
        return place >= 1 && place <= header.size() ? std::optional(place - 1) : std::nullopt;
    // Trimmed, case-folded text is compared before the fully folded form. With headers {"Min",
    // "min."}, the name "min." finds column 1 even though both headers fold to "min".
    const QString wanted = name.trimmed().toCaseFolded();
    for (int i = 0; i < header.size(); ++i) {
        if (header[i].trimmed().toCaseFolded() == wanted)
            return i;
    }
    const QString wantedFolded = folded(name);
    for (int i = 0; i < header.size(); ++i) {
        // A name that folds to nothing, such as "°", is never matched, not even against a header
        // that also folds to nothing.
        if (!wantedFolded.isEmpty() && folded(header[i]) == wantedFolded)
            return i;
    }
    return std::nullopt;
}

std::optional<int> WeatherWords::guess(const QString& word) {
    const QString text = word.trimmed();
    bool number = false;
    const int code = text.toInt(&number);
    // Codes are taken as written: "7" gives 7, while "13" or "-1" gives nothing, and no word rule
    // is tried for them.
    if (number)
        return code >= 0 && code <= 12 ? std::optional(code) : std::nullopt;
    // A field made only of punctuation folds to nothing and so has no word to match.
    const QString w = TableMapping::folded(text);
    if (w.isEmpty())
        return std::nullopt;
    // The most particular words first: "partly cloudy" before "cloudy", "snow showers" before
    // "showers", "thunderstorm" before "storm".
    struct Rule {
        int type;
        Words words;
    };
    static const std::array<Rule, 12> rules = {{
        {9, {"thunder", "tstorm",    "lightning", "gewitter",
             "donner",  "orage",     "tonnerre",  "tormentaelectrica",
             "trueno",  "temporale", "tuono",     "onweer",
             "donder",  "aska",      "burza",     "zivatar",
             "villam",  "storm",     "sturm",     "tempete",
             "tormenta"}},
        {8,
         {"snow", "sleet", "flurr", "blizzard", "schnee", "graupel", "neige", "nieve", "aguanieve",
          "neve", "sneeuw", "sno", "snieg", "havas", "ho"}},
        {6,
         {"shower", "drizzle", "schauer", "niesel", "averse", "bruine", "chubasco", "llovizna",
          "rovescio", "pioggerell", "bui", "buien", "motregen", "skur", "duggregn", "przelotn",
          "mzawk", "zapor", "szitalas"}},
        {7,
         {"rain", "regen", "pluie", "pluvieux", "lluvia", "lluvioso", "pioggia", "piovoso", "regn",
          "deszcz", "eso", "esos"}},
        {12, {"defensefog"}},
        {11,
         {"fog", "mist", "haze", "nebel", "dunst", "brouillard", "brume", "niebla", "neblina",
          "nebbia", "foschia", "dimma", "dis", "mgla", "zamglenie", "kod", "fogg", "hazy"}},
        {10,
         {"wind", "breez", "gust", "gale", "vent", "viento", "vento", "blas", "wiatr", "wietrzn",
          "szel", "szeles"}},
        {4,
         {"partly", "partial", "scattered", "teilweise", "wolkig", "partiellement", "eclaircie",
          "parcialmente", "parzialmente", "gedeeltelijk", "halfbewolkt", "delvis", "halvklart",
          "czesciowo", "umiarkowan", "reszben", "valtozo"}},
        {3,
         {"mostlysunny", "mostlyclear", "mainlysunny", "heiter", "peunuageux", "pocosnuboso",
          "pocnuvoloso", "overwegendzonnig", "mestadelsoligt", "przewazniesloneczn", "tobbnyire"}},
        {5, {"overcast", "cloud",    "bewolkt", "bedeckt",   "truebe", "trube",
             "nuage",    "nuageux",  "couvert", "nublado",   "nuboso", "cubierto",
             "nuvol",    "coperto",  "bewolkt", "betrokken", "mulet",  "mulen",
             "pochmurn", "zachmurz", "felhos",  "borult",    "borus"}},
        {2,
         {"clear", "klar", "wolkenlos", "degage", "despejado", "sereno", "helder", "klart",
          "bezchmurn", "pogodn", "derult", "tiszta"}},
        {1,
         {"sun", "sunn", "fair", "fine", "sonn", "soleil", "ensoleille", "soleado", "sol",
          "soleggiato", "zon", "zonnig", "solig", "slonecz", "nap", "napos"}},
    }};
    // The rules and their words are tried in order, and the first hit wins. "Partly cloudy" folds
    // to "partlycloudy", passes every earlier rule and meets "partly", which gives 4 before
    // "cloud" could give 5; "light drizzle" gives 6 through "drizzle".
    for (const Rule& rule : rules) {
        for (const char* each : rule.words) {
            // "sun" matches only the word "sun" itself, so "sunny" is caught instead by the stem
            // "sunn" of the same rule.
            const QLatin1String stem(each);
            // Short words stand only for themselves; longer ones as stems ("cloudy",
            // "clouds").
            if (stem.size() <= 3 ? w == stem : w.contains(stem))
                return rule.type;
        }
    }
    return std::nullopt;
}

void WeatherWords::Counter::add(QStringView field) {
    const QStringView word = field.trimmed();
    if (word.isEmpty())
        return;
    // m_entryOfWord is keyed by the exact trimmed text, so a repeat costs one lookup. m_entryOfKey
    // is keyed by key(), so "Rain" and "rain" share one entry, which is shown as whichever came
    // first and counts both.
    auto seen = m_entryOfWord.find(word);
    if (seen == m_entryOfWord.end()) {
        const QString text = word.toString();
        const QString folded = key(text);
        auto entry = m_entryOfKey.constFind(folded);
        if (entry == m_entryOfKey.constEnd()) {
            // A new key's index is its place in m_entries, which keeps the order in which keys
            // were first seen.
            entry = m_entryOfKey.insert(folded, m_entries.size());
            m_entries.push_back({text, 0});
        }
        // The exact text is remembered even when its key already had an entry, so later fields
        // written the same way skip key().
        seen = m_entryOfWord.emplace(text, *entry).first;
    }
    ++m_entries[seen->second].count;
}

QList<std::pair<QString, int>> WeatherWords::Counter::words() const {
    QList<std::pair<QString, int>> result;
    result.reserve(static_cast<qsizetype>(m_entries.size()));
    for (const Entry& entry : m_entries)
        result.append({entry.shown, entry.count});
    // Sorts by count, highest first, and keeps first-seen order for equal counts: "Sun" 5, then
    // "rain" 3, then "fog" 3 when rain was seen before fog.
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return result;
}

QHash<QString, int> WeatherWords::guessAll(const QList<std::pair<QString, int>>& words) {
    QHash<QString, int> types;
    for (const auto& [word, count] : words) {
        // Unknown words get no entry, so a lookup for one finds nothing rather than a type.
        if (const std::optional<int> type = guess(word))
            types.insert(key(word), *type);
    }
    return types;
}

} // namespace cumulet
