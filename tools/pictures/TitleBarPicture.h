// The main window's title bar: a lavender strip framed like the window's edges, with the emblem at
// the left, quiet grip lines either side of the caption and a tray for the three flat buttons.
#pragma once

#include <QImage>

namespace titlebarpicture {

QImage Render();

}  // namespace titlebarpicture
