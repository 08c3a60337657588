/*
 * Builds the thirteen weather-type entries once, on first use, and answers every lookup from that
 * array, indexed by code. Names and captions are stored in English and only marked for
 * translation. The display functions translate them on each call, through the "WeatherTypes" and
 * "WeatherTypeCaptions" contexts. name() and nameOfText() hand back the stored English. Code 0 is
 * a placeholder with empty texts that is never translated.
 */
#include "core/WeatherTypes.h"

#include <QCoreApplication>

namespace cumulet {

namespace {
// Derives the resource path and the check-box name from file and code. An empty file leaves
// resource empty, and code 0 gets no check box. For example, code 3 with "mostly_sunny" gives
// ":/weather/mostly_sunny.svg" and "cb3".
WeatherTypeInfo entry(int code, const char* name, const char* picture, const char* file,
                      const char* caption, std::uint32_t rgb) {
    WeatherTypeInfo info;
    info.code = code;
    info.name = QString::fromUtf8(name);
    info.picture = QString::fromUtf8(picture);
    if (file[0] != '\0')
        info.resource = QStringLiteral(":/weather/%1.svg").arg(QString::fromUtf8(file));
    if (code > 0)
        info.checkBox = QStringLiteral("cb%1").arg(code);
    info.caption = QString::fromUtf8(caption);
    info.rgb = rgb;
    return info;
}

// Each entry sits at the index equal to its code, which find() and nameOfText() rely on when they
// index the array directly.
const std::array<WeatherTypeInfo, WeatherTypes::Count>& catalogue() {
    static const std::array<WeatherTypeInfo, WeatherTypes::Count> types = {
        entry(0, "", "", "", "", 0),
        entry(1, QT_TRANSLATE_NOOP("WeatherTypes", "Sunny"), "PicSunny", "sunny",
              QT_TRANSLATE_NOOP("WeatherTypeCaptions", "Sunny"), 0xFBEA8C),
        entry(2, QT_TRANSLATE_NOOP("WeatherTypes", "Clear"), "PicClear", "clear",
              QT_TRANSLATE_NOOP("WeatherTypeCaptions", "Clear"), 0xA6CAF0),
        entry(3, QT_TRANSLATE_NOOP("WeatherTypes", "Mostly sunny"), "PicMostlySunny",
              "mostly_sunny", QT_TRANSLATE_NOOP("WeatherTypeCaptions", "M Sunny"), 0xBAD6ED),
        entry(4, QT_TRANSLATE_NOOP("WeatherTypes", "Partly cloudy"), "PicPartlyCloudy",
              "partly_cloudy", QT_TRANSLATE_NOOP("WeatherTypeCaptions", "P Cloudy"), 0x6691B0),
        entry(5, QT_TRANSLATE_NOOP("WeatherTypes", "Cloudy"), "PicCloudy", "cloudy",
              QT_TRANSLATE_NOOP("WeatherTypeCaptions", "Cloudy"), 0x69849A),
        entry(6, QT_TRANSLATE_NOOP("WeatherTypes", "Showers"), "PicShowers", "showers",
              QT_TRANSLATE_NOOP("WeatherTypeCaptions", "Showers"), 0x475E83),
        entry(7, QT_TRANSLATE_NOOP("WeatherTypes", "Rain"), "PicRain", "rain",
              QT_TRANSLATE_NOOP("WeatherTypeCaptions", "Rain"), 0x58717E),
        entry(8, QT_TRANSLATE_NOOP("WeatherTypes", "Snow"), "PicSnow", "snow",
              QT_TRANSLATE_NOOP("WeatherTypeCaptions", "Snow"), 0xA9DFFA),
        entry(9, QT_TRANSLATE_NOOP("WeatherTypes", "Thunder"), "PicThunder", "thunder",
              QT_TRANSLATE_NOOP("WeatherTypeCaptions", "Thunder"), 0x000000),
        entry(10, QT_TRANSLATE_NOOP("WeatherTypes", "Windy"), "PicWindy", "windy",
              QT_TRANSLATE_NOOP("WeatherTypeCaptions", "Windy"), 0xFFFBF0),
        entry(11, QT_TRANSLATE_NOOP("WeatherTypes", "Fog"), "PicFog", "fog",
              QT_TRANSLATE_NOOP("WeatherTypeCaptions", "Fog"), 0xC0C0C0),
        entry(12, QT_TRANSLATE_NOOP("WeatherTypes", "Defense fog"), "PicDefenseFog", "defense_fog",
              QT_TRANSLATE_NOOP("WeatherTypeCaptions", "Defense fog"), 0x808080),
    };
    return types;
}
} // namespace

const WeatherTypeInfo* WeatherTypes::find(int code) {
    return isKnown(code) ? &catalogue()[static_cast<std::size_t>(code)] : nullptr;
}

QString WeatherTypes::name(int code) {
    const WeatherTypeInfo* info = find(code);
    return info ? info->name : QString();
}

std::optional<QString> WeatherTypes::nameOfText(const QString& typText) {
    // Only the exact texts "0".."12" count: " 1", "01" and "+1" select nothing.
    if (typText.isEmpty() || typText.size() > 2)
        return std::nullopt;
    int code = 0;
    for (QChar c : typText) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // At most two digits get here, so code stays within 0..99 before isKnown checks it; "12"
        // gives 1*10+2 = 12.
        code = code * 10 + (c.unicode() - '0');
    }
    // A two-digit text with a leading zero, such as "07", is refused; "13" to "99" fail isKnown.
    if ((typText.size() == 2 && typText.front() == QLatin1Char('0')) || !isKnown(code))
        return std::nullopt;
    return catalogue()[static_cast<std::size_t>(code)].name;
}

QString WeatherTypes::displayName(int code) {
    const WeatherTypeInfo* info = find(code);
    // Code 0's empty name is returned as it is, never passed to translate.
    if (!info || code == 0)
        return info ? info->name : QString();
    return QCoreApplication::translate("WeatherTypes", info->name.toUtf8().constData());
}

QString WeatherTypes::displayCaption(int code) {
    const WeatherTypeInfo* info = find(code);
    if (!info || code == 0)
        return info ? info->caption : QString();
    return QCoreApplication::translate("WeatherTypeCaptions", info->caption.toUtf8().constData());
}

std::optional<QString> WeatherTypes::displayNameOfText(const QString& typText) {
    if (!nameOfText(typText))
        return std::nullopt;
    // toInt only sees a text nameOfText accepted, so it reads a code in 0..12.
    return displayName(typText.toInt());
}

QString WeatherTypes::colorName(int code) {
    const WeatherTypeInfo* info = find(code);
    // An unknown code falls back to 0, giving "#000000". Padding to six hex digits keeps small
    // values whole: 0x00ABCD gives "#00abcd".
    const std::uint32_t rgb = info ? info->rgb : 0;
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

QStringList WeatherTypes::dropDownItems() {
    QStringList items;
    // The blank first item stands for code 0, so each item's index equals its weather code.
    items << QStringLiteral(" ");
    for (int code = First; code <= Last; ++code)
        items << displayName(code);
    return items;
}

} // namespace cumulet
