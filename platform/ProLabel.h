// A text label whose size follows its text: a new caption keeps the left and top edges and takes the
// width and height of the text. The background is transparent, so what lies under the label shows
// through. With a shadow size above zero, a copy of the text in the shadow colour is drawn that many
// pixels down and to the right, under the text.
#pragma once

#include <string>
#include <string_view>

#include <QColor>
#include <QString>

#include "platform/GraphicControl.h"

class TProLabel : public TGraphicControl {
  Q_OBJECT
  // The caption as readable text for the stored layout; kept as Windows-1251 bytes.
  Q_PROPERTY(QString Caption READ CaptionText WRITE SetCaptionText)
  // Character height of the font in pixels.
  Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
  Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)
  Q_PROPERTY(int ShadowSize READ ShadowSize WRITE SetShadowSize)
  Q_PROPERTY(QColor ShadowColor READ ShadowColor WRITE SetShadowColor)
  // The object name of a sibling label that screen readers read together with this one, after it.
  Q_PROPERTY(QString ReadWith READ ReadWith WRITE SetReadWith)

 public:
  explicit TProLabel(QWidget* parent = nullptr);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  QString CaptionText() const { return text_; }
  void SetCaptionText(const QString& caption);

  int FontHeight() const { return font().pixelSize(); }
  void SetFontHeight(int pixels);
  QColor FontColor() const { return fontColor_; }
  void SetFontColor(const QColor& color);
  int ShadowSize() const { return shadowSize_; }
  void SetShadowSize(int pixels);
  QColor ShadowColor() const { return shadowColor_; }
  void SetShadowColor(const QColor& color);
  QString ReadWith() const { return readWith_; }
  void SetReadWith(const QString& name) { readWith_ = name; }

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitToText();
  void MeasureText();

  std::string caption_;
  QString text_;
  QColor fontColor_{Qt::black};
  int shadowSize_ = 0;
  QColor shadowColor_{255, 255, 225};
  QString readWith_;
};
