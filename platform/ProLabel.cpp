#include "platform/ProLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "platform/AccessibleControls.h"
#include "platform/Windows1251.h"

TProLabel::TProLabel(QWidget* parent) : TGraphicControl(parent) { FitToText(); }

void TProLabel::SetCaption(std::string_view caption) {
  caption_ = caption;
  text_ = DecodeWindows1251(caption_);
  FitToText();
  update();
  NotifyCaptionChanged(this);
}

void TProLabel::SetCaptionText(const QString& caption) { SetCaption(EncodeWindows1251(caption)); }

void TProLabel::SetFontHeight(int pixels) {
  QFont font = this->font();
  font.setPixelSize(pixels);
  setFont(font);
}

void TProLabel::SetFontColor(const QColor& color) {
  fontColor_ = color;
  update();
}

void TProLabel::SetShadowSize(int pixels) {
  shadowSize_ = pixels;
  FitToText();
  update();
}

void TProLabel::SetShadowColor(const QColor& color) {
  shadowColor_ = color;
  update();
}

bool TProLabel::event(QEvent* event) {
  if (event->type() == QEvent::Polish) MeasureText();
  return TGraphicControl::event(event);
}

void TProLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) FitToText();
  TGraphicControl::changeEvent(event);
}

void TProLabel::FitToText() {
  // Measuring loads the font. A label that has not been polished yet is measured once, when it is,
  // with the font and caption it is first shown with.
  if (testAttribute(Qt::WA_WState_Polished)) MeasureText();
}

void TProLabel::MeasureText() {
  const QFontMetrics metrics(font());
  resize(metrics.horizontalAdvance(text_) + shadowSize_, metrics.height() + shadowSize_);
}

void TProLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  const QFontMetrics metrics(font());
  if (shadowSize_ > 0) {
    painter.setPen(shadowColor_);
    painter.drawText(shadowSize_, shadowSize_ + metrics.ascent(), text_);
  }
  painter.setPen(fontColor_);
  painter.drawText(0, metrics.ascent(), text_);
}
