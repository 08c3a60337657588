#pragma once

class QWidget;

namespace cumulet {

// The windows keep their controls' fixed places whatever font the desktop gives them: a text
// that would run into the next control is drawn smaller (down to 6 points) until it fits in
// width pixels.
void fitTextWidth(QWidget* widget, int width);

} // namespace cumulet
