#include "TitleBarPicture.h"

#include <utility>

#include <QLinearGradient>
#include <QPainter>

#include "Emblem.h"
#include "Layout.h"
#include "PaintHelpers.h"
#include "Theme.h"

namespace titlebarpicture {
namespace {

// The caption is drawn over the bar from x = 299; its length follows the version text, so the
// grip lines stop well short of it on the left and start well after it on the right.
constexpr int kLeftGripStart = 38;
constexpr int kLeftGripEnd = 284;
constexpr int kRightGripStart = 520;
constexpr int kRightGripEnd = 684;

void Frame(QPainter& painter, int width, int height) {
  // The same three lines as the window's side edges, so the frame runs on unbroken.
  painter.setPen(theme::kEdgeOuter);
  painter.drawLine(0, 0, width - 1, 0);
  painter.drawLine(0, 0, 0, height - 1);
  painter.drawLine(width - 1, 0, width - 1, height - 1);
  painter.setPen(theme::kEdgeMiddle);
  painter.drawLine(1, 1, width - 2, 1);
  painter.drawLine(1, 1, 1, height - 1);
  painter.drawLine(width - 2, 1, width - 2, height - 1);
  painter.setPen(theme::kEdgeInner);
  painter.drawLine(2, 2, 2, height - 1);
  painter.drawLine(width - 3, 2, width - 3, height - 1);
  painter.setPen(QColor(150, 149, 172));
  painter.drawLine(3, height - 1, width - 4, height - 1);
}

void GripLines(QPainter& painter, int from, int to) {
  // Engraved lines, fading in and out at their ends.
  for (int y : {11, 15, 19}) {
    QLinearGradient dark(from, 0, to, 0);
    QLinearGradient light(from, 0, to, 0);
    for (auto [at, alpha] : {std::pair{0.0, 0}, {0.12, 1}, {0.88, 1}, {1.0, 0}}) {
      dark.setColorAt(at, QColor(120, 118, 152, 150 * alpha));
      light.setColorAt(at, QColor(255, 255, 255, 220 * alpha));
    }
    painter.fillRect(QRect(from, y, to - from, 1), dark);
    painter.fillRect(QRect(from + 1, y + 1, to - from, 1), light);
  }
}

void ButtonTray(QPainter& painter) {
  const int left = layout::kAboutButtonLeft - 4;
  const int right = layout::kCloseButtonLeft + layout::kTitleButtonSize.width() + 3;
  const QRectF tray(left + 0.5, 2.5, right - left - 1, 27);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 200));
  painter.drawRoundedRect(tray.translated(1, 1), 4, 4);
  painter.setBrush(QColor(132, 130, 164));
  painter.drawRoundedRect(tray, 4, 4);
  painter.setBrush(theme::kFlatButton);
  painter.drawRoundedRect(tray.adjusted(1, 1, 0, 0), 3.5, 3.5);
  painter.restore();
}

}  // namespace

QImage Render() {
  const int width = layout::kTitleBarSize.width();
  const int height = layout::kTitleBarSize.height();
  QImage image = painthelpers::Canvas(layout::kTitleBarSize, theme::kTitleBottom);
  QPainter painter(&image);

  QLinearGradient ground(0, 2, 0, height - 1);
  ground.setColorAt(0.0, theme::kTitleTop);
  ground.setColorAt(0.48, QColor(214, 213, 228));
  ground.setColorAt(0.52, QColor(206, 205, 222));
  ground.setColorAt(1.0, theme::kTitleBottom);
  painter.fillRect(QRect(3, 2, width - 6, height - 3), ground);

  emblem::Paint(painter, QRectF(9, 6, 20, 20));
  GripLines(painter, kLeftGripStart, kLeftGripEnd);
  GripLines(painter, kRightGripStart, kRightGripEnd);
  ButtonTray(painter);
  Frame(painter, width, height);
  painter.end();
  return image;
}

}  // namespace titlebarpicture
