// A panel of credits that scroll upward without end: centred lines in a lowered (embossed) style, moved
// one pixel per tick inside a sunken border. The panel ticks on its own timer from creation on, whether
// shown or not, so the scrolling goes on while its window is hidden.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFrame>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

class QPainter;

class TSecretPanel : public QFrame {
  Q_OBJECT
  // The lines as readable text for the stored layout; kept as Windows-1251 bytes.
  Q_PROPERTY(QStringList LinesText READ LinesText WRITE setLinesText)
  Q_PROPERTY(QColor Color READ Color WRITE setColor)
  // Character height of the font in pixels, independent of the screen's resolution.
  Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)
  Q_PROPERTY(int Interval READ Interval WRITE setInterval)
  Q_PROPERTY(bool Active READ Active WRITE setActive)

 public:
  static constexpr int DefaultInterval = 80;

  explicit TSecretPanel(QWidget* parent = nullptr);

  // Lines in Windows-1251; a line is "empty" when it holds nothing but spaces.
  const QList<QByteArray>& Lines() const { return lines_; }
  void setLines(const QList<QByteArray>& lines);
  QStringList LinesText() const { return text_; }
  void setLinesText(const QStringList& lines);

  QColor Color() const { return color_; }
  void setColor(const QColor& color);
  int FontHeight() const { return fontHeight_; }
  void setFontHeight(int pixels);

  int Interval() const { return interval_; }
  void setInterval(int milliseconds);
  // Becoming active starts the cycle again at position 0.
  bool Active() const { return active_; }
  void setActive(bool active);

  // Pixels by which the first shown line has risen from the bottom of the text area.
  int Position() const { return position_; }
  // The last position of a cycle; the tick after it starts the next cycle at 0.
  int CycleLength() const;
  int LinePitch() const;
  // Where the text is drawn and clipped: the client area inside the border, less 4 pixels a side.
  QRect TextArea() const;

  // One step of the scrolling, as the timer makes it; the next timed step comes one interval after
  // this one ends.
  void Tick();

 signals:
  // A click with the left button.
  void OnClick(QObject* sender);

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int FirstShownLine() const;
  void DrawLines(QPainter& painter) const;

  QList<QByteArray> lines_;
  QStringList text_;
  QColor color_;
  QTimer timer_;
  int fontHeight_ = 0;
  int interval_ = DefaultInterval;
  int position_ = 0;
  bool active_ = false;
  bool leftPressed_ = false;
};
