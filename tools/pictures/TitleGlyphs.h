// The 21 × 21 glyphs of the title bar's flat buttons, dark on the buttons' lavender grey, which
// also fills the glyphs' corners so that it can serve as their transparent colour.
#pragma once

#include <QImage>

namespace titleglyphs {

QImage Minimize();
QImage Close();
QImage About();

}  // namespace titleglyphs
