// A flat button that shows a glyph over a background in its state colour (none where it is
// transparent), framed by a one-pixel border: in the border colour at rest, raised in the highlight
// and shadow colours under the pointer, and sunken while held down. The glyph's bottom-left pixel
// gives its transparent colour. The glyph is given either loaded or as the path of a file or resource
// (see LoadPicture). The button takes no keyboard focus.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QString>

#include "platform/Object.h"

class TFlatSpeedButton : public QAbstractButton {
  Q_OBJECT
  Q_PROPERTY(QPixmap Glyph READ Glyph WRITE SetGlyph)
  Q_PROPERTY(QString GlyphFile READ GlyphFile WRITE SetGlyphFile)
  Q_PROPERTY(QColor Color MEMBER color_)
  Q_PROPERTY(QColor ColorFocused MEMBER colorFocused_)
  Q_PROPERTY(QColor ColorDown MEMBER colorDown_)
  Q_PROPERTY(QColor ColorBorder MEMBER colorBorder_)
  Q_PROPERTY(QColor ColorHighlight MEMBER colorHighlight_)
  Q_PROPERTY(QColor ColorShadow MEMBER colorShadow_)
  Q_PROPERTY(bool Transparent MEMBER transparent_)

 public:
  explicit TFlatSpeedButton(QWidget* parent = nullptr);

  const QPixmap& Glyph() const { return glyph_; }
  void SetGlyph(const QPixmap& glyph);
  const QString& GlyphFile() const { return glyphFile_; }
  void SetGlyphFile(const QString& path);

  QSize sizeHint() const override;

 signals:
  void OnClick(TObject* Sender);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap glyph_;
  QString glyphFile_;
  QColor color_{Qt::lightGray};
  QColor colorFocused_{Qt::lightGray};
  QColor colorDown_{Qt::lightGray};
  QColor colorBorder_{Qt::darkGray};
  QColor colorHighlight_{Qt::white};
  QColor colorShadow_{Qt::darkGray};
  bool transparent_ = false;
};
