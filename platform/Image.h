// A picture in a frame: drawn at its own size from the frame's top-left corner and cropped to the
// frame. With AutoSize on, the frame takes the picture's size. The picture is given either decoded
// (Picture) or as a file or resource to load at its first use (PictureFile, see LoadPicture), so that
// a window created hidden pays for its picture only when it is first shown.
#pragma once

#include <QPixmap>
#include <QString>

#include "platform/GraphicControl.h"

class TImage : public TGraphicControl {
  Q_OBJECT
  Q_PROPERTY(QPixmap Picture READ Picture WRITE SetPicture)
  Q_PROPERTY(QString PictureFile READ PictureFile WRITE SetPictureFile)
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)

 public:
  explicit TImage(QWidget* parent = nullptr);

  // Decodes the picture file first, if one is given and not decoded yet.
  const QPixmap& Picture() const;
  void SetPicture(const QPixmap& picture);
  const QString& PictureFile() const { return pictureFile_; }
  void SetPictureFile(const QString& path);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitToPicture();

  mutable QPixmap picture_;
  QString pictureFile_;
  mutable bool fileDecoded_ = true;  // false while picture_ still waits for pictureFile_
  bool autoSize_ = false;
};
