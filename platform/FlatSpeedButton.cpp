#include "platform/FlatSpeedButton.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>

#include "platform/LoadPicture.h"
#include "platform/RaiseEvent.h"

TFlatSpeedButton::TFlatSpeedButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QAbstractButton::clicked, this, [this] { RaiseEvent([this] { emit OnClick(this); }); });
}

void TFlatSpeedButton::SetGlyph(const QPixmap& glyph) {
  glyphFile_.clear();
  glyph_ = glyph;
  if (!glyph_.isNull()) {
    const QImage image = glyph_.toImage();
    const QColor transparentColour = image.pixelColor(0, image.height() - 1);
    glyph_.setMask(glyph_.createMaskFromColor(transparentColour, Qt::MaskInColor));
  }
  update();
}

void TFlatSpeedButton::SetGlyphFile(const QString& path) {
  SetGlyph(LoadPicture(path));
  glyphFile_ = path;
}

QSize TFlatSpeedButton::sizeHint() const { return glyph_.deviceIndependentSize().toSize() + QSize(2, 2); }

void TFlatSpeedButton::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  update();
}

void TFlatSpeedButton::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  update();
}

void TFlatSpeedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool down = isDown();
  const bool hot = underMouse();
  if (!transparent_) painter.fillRect(rect(), down ? colorDown_ : hot ? colorFocused_ : color_);

  const QSize glyphSize = glyph_.deviceIndependentSize().toSize();
  QPoint glyphAt((width() - glyphSize.width()) / 2, (height() - glyphSize.height()) / 2);
  if (down) glyphAt += QPoint(1, 1);
  painter.drawPixmap(glyphAt, glyph_);

  const QColor topLeft = down ? colorShadow_ : hot ? colorHighlight_ : colorBorder_;
  const QColor bottomRight = down ? colorHighlight_ : hot ? colorShadow_ : colorBorder_;
  painter.fillRect(QRect(0, 0, width(), 1), topLeft);
  painter.fillRect(QRect(0, 0, 1, height()), topLeft);
  painter.fillRect(QRect(0, height() - 1, width(), 1), bottomRight);
  painter.fillRect(QRect(width() - 1, 0, 1, height()), bottomRight);
}
