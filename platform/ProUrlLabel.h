// A link label: underlined text, sized to fit it, that opens its URL through the system when clicked
// with the left button. It shows whether the link is pressed, visited or not yet visited by its text
// colour; the visited state lasts as long as the label.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

class TProUrlLabel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(QString Url READ Url WRITE setUrl)
  // Character height of the font in pixels, independent of the screen's resolution.
  Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)
  Q_PROPERTY(QColor NotVisitedColor READ NotVisitedColor WRITE setNotVisitedColor)
  Q_PROPERTY(QColor VisitedColor READ VisitedColor WRITE setVisitedColor)
  Q_PROPERTY(QColor PressedColor READ PressedColor WRITE setPressedColor)

 public:
  explicit TProUrlLabel(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  QString Url() const { return url_; }
  void setUrl(const QString& url) { url_ = url; }
  int FontHeight() const { return fontHeight_; }
  void setFontHeight(int pixels);

  QColor NotVisitedColor() const { return notVisitedColor_; }
  void setNotVisitedColor(const QColor& color);
  QColor VisitedColor() const { return visitedColor_; }
  void setVisitedColor(const QColor& color);
  QColor PressedColor() const { return pressedColor_; }
  void setPressedColor(const QColor& color);

  bool Visited() const { return visited_; }
  // The colour the text is drawn in now.
  QColor TextColor() const;

  QSize sizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Whether a point lies on the label, its right and bottom edges included.
  bool IsOnLabel(const QPoint& point) const;
  void SetPointerOnLabel(bool onLabel);
  void FitToText();

  QString caption_;
  QString url_;
  int fontHeight_ = 0;
  QColor notVisitedColor_{0, 0, 255};
  QColor visitedColor_{0, 0, 128};
  QColor pressedColor_{255, 255, 255};
  bool visited_ = false;
  bool pressed_ = false;
  bool pointerOnLabel_ = false;
};
