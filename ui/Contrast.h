#pragma once

// Text that stays readable on any background: the contrast ratio of two colours as the web's
// accessibility guidelines measure it, and a text colour that reaches 4.5:1 on a background.
#include <QColor>

namespace cumulet::Contrast {

constexpr double Readable = 4.5;

// From 1 (the same light) to 21 (black on white).
double ratio(const QColor& first, const QColor& second);

// The preferred colour when it is readable on the background, else black or white, whichever
// is; one of them always is.
QColor readableOn(const QColor& background, const QColor& preferred);

} // namespace cumulet::Contrast
