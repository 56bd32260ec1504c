#include "Image.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : TGraphicControl(parent) {}

void TImage::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  FitToPicture();
  update();
}

void TImage::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitToPicture();
}

void TImage::FitToPicture() {
  if (autoSize_ && !picture_.isNull()) resize(picture_.deviceIndependentSize().toSize());
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}
