// A read-only multi-line text view whose lines are 8-bit Windows-1251 byte strings: the bytes are the
// content, and the view shows them decoded. Long lines wrap at the view's width. The vertical scroll
// bar, once switched on, stays visible and is disabled when there is nothing to scroll.
//
// Hide and Show bracket a refill: in between, changes to the lines and the scroll bar are only
// recorded, and Show lays the text out and repaints it once. Until the view is first polished (shown),
// its lines and font are only recorded too, so the stored layout's font, size and text are laid out
// once. The view stays where it is on screen and keeps the keyboard focus if it has it, so a refill
// never moves the focus to another control.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QColor>
#include <QPlainTextEdit>
#include <QStringList>

#include "platform/Object.h"

enum class TScrollStyle { None, Vertical };

// The size (character height in pixels) and colour in which the view's text is shown.
struct TTextAttributes {
  int Size;
  QColor Color;
};

class TRichEdit : public QPlainTextEdit {
  Q_OBJECT
  // The lines as readable text for the stored layout.
  Q_PROPERTY(QStringList Lines READ LinesText WRITE SetLinesText)
  // Character height of the font in pixels.
  Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
  // The object name of a control of the same window that takes what is typed into the view: a
  // printable key gives that control the focus and is typed there.
  Q_PROPERTY(QString TypingTarget READ TypingTarget WRITE SetTypingTarget)

 public:
  explicit TRichEdit(QWidget* parent = nullptr);

  const std::vector<std::string>& Lines() const { return lines_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  void AddLine(std::string_view line);
  // REQUIRES: 0 <= index < LineCount().
  void SetLine(int index, std::string_view line);
  void Clear();
  QStringList LinesText() const;
  void SetLinesText(const QStringList& lines);

  // The whole text: every line followed by CR LF.
  std::string Text() const;

  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle style);

  int FontHeight() const { return font().pixelSize(); }
  void SetFontHeight(int pixels);
  // The format new text is shown in, and the font settings that change it.
  TTextAttributes DefAttributes() const;
  void SetFontSize(int pixels) { SetFontHeight(pixels); }
  void SetFontColor(const QColor& color);

  void Hide();
  void Show();
  bool Refilling() const { return refilling_; }

  QString TypingTarget() const { return typingTarget_; }
  void SetTypingTarget(const QString& name) { typingTarget_ = name; }

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void LinesChanged();
  void ShowLines();
  void ApplyScrollBars();
  void UpdateScrollBarEnabled();
  bool Polished() const { return testAttribute(Qt::WA_WState_Polished); }

  std::vector<std::string> lines_;
  TScrollStyle scrollBars_ = TScrollStyle::None;
  QString typingTarget_;
  bool refilling_ = false;
  bool stale_ = false;
};
