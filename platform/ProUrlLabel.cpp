#include "platform/ProUrlLabel.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

TProUrlLabel::TProUrlLabel(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::PointingHandCursor);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  FitToText();
}

void TProUrlLabel::SetCaption(const QString& caption) {
  caption_ = caption;
  FitToText();
  update();
}

void TProUrlLabel::SetFontHeight(int pixels) {
  QFont pixelFont = font();
  pixelFont.setPixelSize(pixels);
  setFont(pixelFont);
}

void TProUrlLabel::SetNotVisitedColor(const QColor& color) {
  notVisitedColor_ = color;
  update();
}

void TProUrlLabel::SetVisitedColor(const QColor& color) {
  visitedColor_ = color;
  update();
}

void TProUrlLabel::SetPressedColor(const QColor& color) {
  pressedColor_ = color;
  update();
}

QColor TProUrlLabel::TextColor() const {
  if (pressed_ && pointerOnLabel_) return pressedColor_;
  return visited_ ? visitedColor_ : notVisitedColor_;
}

QSize TProUrlLabel::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(caption_), metrics.height()};
}

// Measuring loads the font. A label that has not been polished yet is sized once, when it is, with the
// font and caption it is first shown with.
void TProUrlLabel::FitToText() {
  if (testAttribute(Qt::WA_WState_Polished)) resize(sizeHint());
}

bool TProUrlLabel::IsOnLabel(const QPoint& point) const {
  return point.x() >= 0 && point.y() >= 0 && point.x() <= width() && point.y() <= height();
}

void TProUrlLabel::SetPointerOnLabel(bool onLabel) {
  if (onLabel == pointerOnLabel_) return;
  pointerOnLabel_ = onLabel;
  update();
}

bool TProUrlLabel::event(QEvent* event) {
  if (event->type() == QEvent::Polish) resize(sizeHint());
  return QWidget::event(event);
}

void TProUrlLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) FitToText();
  QWidget::changeEvent(event);
}

void TProUrlLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(TextColor());
  painter.drawText(0, QFontMetrics(font()).ascent(), caption_);
}

void TProUrlLabel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  pressed_ = true;
  pointerOnLabel_ = true;
  update();
}

void TProUrlLabel::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (pressed_) SetPointerOnLabel(IsOnLabel(event->position().toPoint()));
}

void TProUrlLabel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton || !pressed_) return;
  const bool open = IsOnLabel(event->position().toPoint());
  pressed_ = false;
  if (open) visited_ = true;
  update();
  if (open) QDesktopServices::openUrl(QUrl(url_));
}
