#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace cumulet {

// One kind of weather, as the catalogue describes it. Code 0 has empty texts.
struct WeatherTypeInfo {
    int code = 0;
    QString name;          // shown in the type list, the grid, the report and the chart
    QString picture;       // object name of the day view's picture, e.g. "PicSunny"
    QString resource;      // Qt resource path of the picture's artwork
    QString checkBox;      // object name of the statistics check box, e.g. "cb1"
    QString caption;       // caption of that check box
    std::uint32_t rgb = 0; // bar colour as 0xRRGGBB
};

// The fixed catalogue of weather types 0 to 12.
class WeatherTypes {
public:
    static constexpr int Count = 13; // codes 0..12
    static constexpr int First = 1;
    static constexpr int Last = 12;

    static bool isKnown(int code) { return code >= 0 && code <= Last; }
    // The entry of a code; nullptr outside 0..12.
    static const WeatherTypeInfo* find(int code);
    // Code 0 and unknown codes give the empty text.
    static QString name(int code);
    // The name and the short caption in the user's language; name() stays English for the
    // files other programs read.
    static QString displayName(int code);
    static QString displayCaption(int code);
    static std::optional<QString> displayNameOfText(const QString& typText);
    // The name for a Typ field text: "0".."12" select an entry, anything else gives nothing.
    static std::optional<QString> nameOfText(const QString& typText);
    // Bar colour as "#rrggbb".
    static QString colorName(int code);
    // The 13 drop-down items: a single space, then the twelve names in the user's language.
    static QStringList dropDownItems();
};

} // namespace cumulet
