#include "platform/Image.h"

#include <QPainter>

#include "platform/LoadPicture.h"

TImage::TImage(QWidget* parent) : TGraphicControl(parent) {}

const QPixmap& TImage::Picture() const {
  if (!fileDecoded_) {
    picture_ = LoadPicture(pictureFile_);
    fileDecoded_ = true;
  }
  return picture_;
}

void TImage::SetPicture(const QPixmap& picture) {
  pictureFile_.clear();
  fileDecoded_ = true;
  picture_ = picture;
  FitToPicture();
  update();
}

void TImage::SetPictureFile(const QString& path) {
  picture_ = QPixmap();
  pictureFile_ = path;
  fileDecoded_ = path.isEmpty();
  FitToPicture();
  update();
}

void TImage::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitToPicture();
}

void TImage::FitToPicture() {
  if (!autoSize_) return;
  // A file not yet decoded tells its size from its header.
  if (!fileDecoded_) {
    const QSize size = PictureSize(pictureFile_);
    if (size.isValid()) resize(size);
  } else if (!picture_.isNull()) {
    resize(picture_.deviceIndependentSize().toSize());
  }
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, Picture());
}
