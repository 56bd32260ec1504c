#include "Emblem.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "Theme.h"

namespace emblem {
namespace {

// The shapes in unit coordinates of the tile, so that they scale from 16 to 256 pixels.
QPainterPath LetterV() {
  QPainterPath path;
  path.moveTo(0.14, 0.21);
  path.lineTo(0.33, 0.21);
  path.lineTo(0.455, 0.56);
  path.lineTo(0.58, 0.21);
  path.lineTo(0.77, 0.21);
  path.lineTo(0.545, 0.78);
  path.lineTo(0.365, 0.78);
  path.closeSubpath();
  return path;
}

QRectF CursorBar() { return {0.62, 0.69, 0.23, 0.09}; }

}  // namespace

void Paint(QPainter& painter, const QRectF& square) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(square.topLeft());
  painter.scale(square.width(), square.height());
  const double pixel = 1.0 / square.width();

  const QRectF tile(0.5 * pixel, 0.5 * pixel, 1.0 - pixel, 1.0 - pixel);
  QLinearGradient body(0, 0, 1, 1);
  body.setColorAt(0.0, QColor(128, 122, 214));
  body.setColorAt(0.55, QColor(72, 68, 146));
  body.setColorAt(1.0, QColor(36, 34, 78));
  painter.setPen(QPen(QColor(28, 26, 62), pixel));
  painter.setBrush(body);
  painter.drawRoundedRect(tile, 0.2, 0.2);

  // Gloss over the upper half, clipped to the tile.
  QPainterPath tilePath;
  tilePath.addRoundedRect(tile.adjusted(pixel, pixel, -pixel, -pixel), 0.18, 0.18);
  painter.setClipPath(tilePath);
  QRadialGradient gloss(0.35, -0.15, 0.85);
  gloss.setColorAt(0.0, QColor(255, 255, 255, 110));
  gloss.setColorAt(0.7, QColor(255, 255, 255, 28));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gloss);
  painter.drawRect(QRectF(0, 0, 1, 0.55));
  painter.setClipping(false);

  // The letter and the cursor with a soft dark offset beneath them.
  const QPainterPath v = LetterV();
  painter.setBrush(QColor(16, 14, 40, 110));
  painter.drawPath(v.translated(0.02, 0.03));
  painter.drawRect(CursorBar().translated(0.02, 0.03));

  QLinearGradient letter(0, 0.21, 0, 0.78);
  letter.setColorAt(0.0, QColor(255, 255, 255));
  letter.setColorAt(1.0, QColor(214, 212, 244));
  painter.setBrush(letter);
  painter.drawPath(v);

  QLinearGradient amber(0, 0.69, 0, 0.78);
  amber.setColorAt(0.0, theme::kAmberLight);
  amber.setColorAt(1.0, theme::kAmber);
  painter.setBrush(amber);
  painter.drawRect(CursorBar());
  painter.restore();
}

QImage Render(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  Paint(painter, QRectF(0, 0, side, side));
  painter.end();
  return image;
}

}  // namespace emblem
