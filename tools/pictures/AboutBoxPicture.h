// The About box's picture: an indigo header with the emblem and the name "Varnik", a light body
// with a recess for the scrolling credits panel, and a quiet footer where the web link lies.
#pragma once

#include <QImage>

class PictureFonts;

namespace aboutboxpicture {

QImage Render(const PictureFonts& fonts);

}  // namespace aboutboxpicture
