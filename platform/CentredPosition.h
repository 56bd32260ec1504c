// Where a window of a given size goes to sit centred on a screen: each coordinate is the screen's
// origin plus half the room left over, in whole pixels, and never left of or above the screen's
// origin, so that on a screen smaller than the window its top-left corner stays reachable.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

QPoint CentredPosition(const QRect& screen, const QSize& window);
