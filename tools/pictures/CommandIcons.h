// The drawings of the three big command buttons, each painted centred on a point: a printer for
// Print, a page with a disk for Save as text file, a power button for Exit.
#pragma once

#include <QPointF>

class QPainter;

namespace commandicons {

void Printer(QPainter& painter, QPointF centre);
void PageWithDisk(QPainter& painter, QPointF centre);
void PowerButton(QPainter& painter, QPointF centre);

}  // namespace commandicons
