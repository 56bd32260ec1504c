// The banner under the title bar: an indigo card with the emblem, the name "Varnik" and its tagline
// on the left, and on the right a recessed shelf that is the backdrop of the three command buttons.
#pragma once

#include <QImage>

class PictureFonts;

namespace bannerpicture {

QImage Render(const PictureFonts& fonts);

}  // namespace bannerpicture
