#include "CommandButtonPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "CommandIcons.h"
#include "Layout.h"
#include "PaintHelpers.h"
#include "PictureFonts.h"
#include "Theme.h"

namespace commandbuttonpictures {
namespace {

constexpr int kIconCentreY = 38;
constexpr QRectF kLabelBox{0, 68, 0, 18};  // spans the picture's width

struct ButtonArt {
  QRect place;  // the button on the window
  QSize pictureSize;
  const char* label;
  void (*icon)(QPainter&, QPointF);
};

ButtonArt ArtFor(Command command) {
  switch (command) {
    case Command::Print:
      return {layout::kPrintButton, layout::kWideButtonPicture, "Print", commandicons::Printer};
    case Command::Save:
      return {layout::kSaveButton, layout::kSaveButton.size(), "Save", commandicons::PageWithDisk};
    case Command::Exit:
      break;
  }
  return {layout::kExitButton, layout::kWideButtonPicture, "Exit", commandicons::PowerButton};
}

// The banner under the button, scaled to the picture's size where the button stretches it.
QImage Backdrop(const ButtonArt& art, const QImage& banner) {
  const QRect underButton = layout::RelativeTo(layout::kBannerOrigin, art.place);
  const QImage cut = banner.copy(underButton).convertToFormat(QImage::Format_RGB32);
  if (cut.size() == art.pictureSize) return cut;
  return cut.scaled(art.pictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void HoverPlate(QPainter& painter, QSize size) {
  const QRectF plate(2.5, 2.5, size.width() - 5, size.height() - 5);
  QLinearGradient fill(0, plate.top(), 0, plate.bottom());
  fill.setColorAt(0.0, QColor(255, 255, 255, 60));
  fill.setColorAt(1.0, QColor(255, 255, 255, 18));
  painter.setPen(QPen(QColor(255, 255, 255, 110), 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(plate, 8, 8);

  QRadialGradient glow(QPointF(size.width() / 2.0, kIconCentreY), 36);
  glow.setColorAt(0.0, painthelpers::WithAlpha(theme::kAmberLight, 70));
  glow.setColorAt(1.0, painthelpers::WithAlpha(theme::kAmberLight, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawEllipse(QPointF(size.width() / 2.0, kIconCentreY), 36, 36);
}

// The drawing on its own layer, so that hovering can lighten the drawing and nothing else.
QImage IconLayer(const ButtonArt& art, State state) {
  QImage layer(art.pictureSize, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  QPainter painter(&layer);
  art.icon(painter, QPointF(art.pictureSize.width() / 2.0, kIconCentreY));
  if (state == State::Hover) {
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(layer.rect(), QColor(255, 255, 255, 34));
  }
  painter.end();
  return layer;
}

}  // namespace

QImage Render(Command command, State state, const QImage& banner, const PictureFonts& fonts) {
  const ButtonArt art = ArtFor(command);
  QImage image = Backdrop(art, banner);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (state == State::Hover) HoverPlate(painter, art.pictureSize);
  painter.drawImage(0, 0, IconLayer(art, state));

  const QString label = QString::fromLatin1(art.label);
  const QFont font = fonts.SansBold(13);
  painter.setFont(font);
  const QRectF labelBox = kLabelBox.adjusted(0, 0, art.pictureSize.width(), 0);
  painter.setPen(QColor(10, 8, 32, 150));
  painter.drawText(labelBox.translated(1, 1), Qt::AlignHCenter | Qt::AlignBottom, label);
  painter.setPen(state == State::Hover ? theme::kAmberLight : theme::kBannerSubText);
  painter.drawText(labelBox, Qt::AlignHCenter | Qt::AlignBottom, label);
  painter.end();
  return image;
}

}  // namespace commandbuttonpictures
