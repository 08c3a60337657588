#pragma once

class QLineEdit;
class QWidget;

namespace cumulet {

// The windows keep their controls' fixed places whatever font the desktop gives them: a text
// that would run into the next control is drawn smaller (down to 6 points) until it fits in
// width pixels.
void fitTextWidth(QWidget* widget, int width);

// The smallest size a fitted text is drawn at; below it a text is no longer read.
inline constexpr double MinimumFitPointSize = 6.0;

// Keeps what a narrow box shows readable from its first character: every text the box gets
// is drawn in the largest size (from the parent's font down to the minimum) at which it fits,
// and a text that still does not fit is shown from its start whenever the program sets it,
// the box selects all of it, or the focus leaves the box. While the user types, the box
// follows the cursor as every box does.
void keepTextReadable(QLineEdit* box);

// Whether the whole of the box's text fits in its text area in the box's current font.
bool textFits(const QLineEdit* box);

} // namespace cumulet
