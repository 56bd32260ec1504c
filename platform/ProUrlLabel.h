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
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(QString Url READ Url WRITE SetUrl)
  // Character height of the font in pixels.
  Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
  Q_PROPERTY(QColor NotVisitedColor READ NotVisitedColor WRITE SetNotVisitedColor)
  Q_PROPERTY(QColor VisitedColor READ VisitedColor WRITE SetVisitedColor)
  Q_PROPERTY(QColor PressedColor READ PressedColor WRITE SetPressedColor)

 public:
  explicit TProUrlLabel(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  QString Url() const { return url_; }
  void SetUrl(const QString& url) { url_ = url; }
  int FontHeight() const { return font().pixelSize(); }
  void SetFontHeight(int pixels);

  QColor NotVisitedColor() const { return notVisitedColor_; }
  void SetNotVisitedColor(const QColor& color);
  QColor VisitedColor() const { return visitedColor_; }
  void SetVisitedColor(const QColor& color);
  QColor PressedColor() const { return pressedColor_; }
  void SetPressedColor(const QColor& color);

  bool Visited() const { return visited_; }
  // The colour the text is drawn in now.
  QColor TextColor() const;

  QSize sizeHint() const override;

 protected:
  bool event(QEvent* event) override;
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
  QColor notVisitedColor_{0, 0, 255};
  QColor visitedColor_{0, 0, 128};
  QColor pressedColor_{255, 255, 255};
  bool visited_ = false;
  bool pressed_ = false;
  bool pointerOnLabel_ = false;
};
