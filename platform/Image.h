// A picture in a frame: drawn at its own size from the frame's top-left corner and cropped to the
// frame. With AutoSize on, the frame takes the picture's size.
#pragma once

#include <QPixmap>

#include "GraphicControl.h"

class TImage : public TGraphicControl {
  Q_OBJECT
  Q_PROPERTY(QPixmap Picture READ Picture WRITE SetPicture)
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)

 public:
  explicit TImage(QWidget* parent = nullptr);

  const QPixmap& Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitToPicture();

  QPixmap picture_;
  bool autoSize_ = false;
};
