// A picture button with two pictures that cross-fades from the first to the second when the mouse
// pointer moves onto it and back when the pointer leaves. The pointer handlers run first; the fade
// then goes in MorphRate + 1 steps, redrawing after each. The pictures are drawn stretched to the
// button or at their own size from its top-left corner. Each picture is given either loaded or as the
// path of a file or resource (see LoadPicture).
#pragma once

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QPixmap>
#include <QString>
#include <QTimer>

#include "platform/Object.h"

class TBSMorphButton : public QAbstractButton {
  Q_OBJECT
  Q_PROPERTY(QPixmap Picture READ Picture WRITE SetPicture)
  Q_PROPERTY(QPixmap MorphPicture READ MorphPicture WRITE SetMorphPicture)
  Q_PROPERTY(QString PictureFile READ PictureFile WRITE SetPictureFile)
  Q_PROPERTY(QString MorphPictureFile READ MorphPictureFile WRITE SetMorphPictureFile)
  Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
  Q_PROPERTY(int MorphRate READ MorphRate WRITE SetMorphRate)

 public:
  // How long one fade takes, whatever the number of steps.
  static constexpr int FadeMilliseconds = 200;

  explicit TBSMorphButton(QWidget* parent = nullptr);

  const QPixmap& Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);
  const QPixmap& MorphPicture() const { return morphPicture_; }
  void SetMorphPicture(const QPixmap& picture);
  const QString& PictureFile() const { return pictureFile_; }
  void SetPictureFile(const QString& path);
  const QString& MorphPictureFile() const { return morphPictureFile_; }
  void SetMorphPictureFile(const QString& path);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  int MorphRate() const { return morphRate_; }
  void SetMorphRate(int rate);

  // How far the fade has gone: 0 shows the first picture, StepCount() the second.
  int MorphStep() const { return step_; }
  int StepCount() const { return morphRate_ + 1; }

  QSize sizeHint() const override;

 signals:
  void OnClick(TObject* Sender);
  void OnMouseEnter(TObject* Sender);
  void OnMouseLeave(TObject* Sender);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void FadeTo(int targetStep);
  void NextStep();
  void DrawPicture(QPainter& painter, const QPixmap& picture) const;

  QPixmap picture_;
  QPixmap morphPicture_;
  QString pictureFile_;
  QString morphPictureFile_;
  bool stretch_ = false;
  int morphRate_ = 100;
  int step_ = 0;
  int targetStep_ = 0;
  QTimer fadeTimer_;
};
