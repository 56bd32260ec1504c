#include "platform/BSMorphButton.h"

#include <algorithm>

#include <QPainter>

#include "platform/LoadPicture.h"
#include "platform/RaiseEvent.h"

TBSMorphButton::TBSMorphButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
  fadeTimer_.setTimerType(Qt::PreciseTimer);
  connect(&fadeTimer_, &QTimer::timeout, this, &TBSMorphButton::NextStep);
  connect(this, &QAbstractButton::clicked, this, [this] { RaiseEvent([this] { emit OnClick(this); }); });
}

void TBSMorphButton::SetPicture(const QPixmap& picture) {
  pictureFile_.clear();
  picture_ = picture;
  update();
}

void TBSMorphButton::SetMorphPicture(const QPixmap& picture) {
  morphPictureFile_.clear();
  morphPicture_ = picture;
  update();
}

void TBSMorphButton::SetPictureFile(const QString& path) {
  SetPicture(LoadPicture(path));
  pictureFile_ = path;
}

void TBSMorphButton::SetMorphPictureFile(const QString& path) {
  SetMorphPicture(LoadPicture(path));
  morphPictureFile_ = path;
}

void TBSMorphButton::SetStretch(bool stretch) {
  stretch_ = stretch;
  update();
}

void TBSMorphButton::SetMorphRate(int rate) {
  morphRate_ = std::max(0, rate);
  step_ = std::min(step_, StepCount());
  targetStep_ = std::min(targetStep_, StepCount());
  update();
}

QSize TBSMorphButton::sizeHint() const { return picture_.deviceIndependentSize().toSize(); }

void TBSMorphButton::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  RaiseEvent([this] { emit OnMouseEnter(this); });
  FadeTo(StepCount());
}

void TBSMorphButton::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  RaiseEvent([this] { emit OnMouseLeave(this); });
  FadeTo(0);
}

void TBSMorphButton::FadeTo(int targetStep) {
  targetStep_ = targetStep;
  if (step_ == targetStep_) return;
  fadeTimer_.start(std::max(1, FadeMilliseconds / StepCount()));
}

void TBSMorphButton::NextStep() {
  step_ += step_ < targetStep_ ? 1 : -1;
  if (step_ == targetStep_) fadeTimer_.stop();
  repaint();
}

void TBSMorphButton::DrawPicture(QPainter& painter, const QPixmap& picture) const {
  if (stretch_)
    painter.drawPixmap(rect(), picture);
  else
    painter.drawPixmap(0, 0, picture);
}

void TBSMorphButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A held-down button sinks by a pixel.
  if (isDown()) painter.translate(1, 1);
  DrawPicture(painter, picture_);
  if (step_ > 0 && !morphPicture_.isNull()) {
    painter.setOpacity(static_cast<double>(step_) / StepCount());
    DrawPicture(painter, morphPicture_);
  }
}
