// Varnik's emblem: a bold "V" followed by a text cursor on an indigo tile. It is the program icon
// and recurs in the title bar, the banner and the About box.
#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

namespace emblem {

// Paints the emblem filling square, antialiased, over whatever the painter's device holds.
void Paint(QPainter& painter, const QRectF& square);

// The emblem alone on a transparent square image of the given side.
QImage Render(int side);

}  // namespace emblem
