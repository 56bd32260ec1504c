#include "platform/RichEdit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include "platform/Windows1251.h"

TRichEdit::TRichEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::NoFrame);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setUndoRedoEnabled(false);
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &TRichEdit::UpdateScrollBarEnabled);
}

void TRichEdit::AddLine(std::string_view line) {
  lines_.emplace_back(line);
  LinesChanged();
}

void TRichEdit::SetLine(int index, std::string_view line) {
  lines_.at(static_cast<std::size_t>(index)) = line;
  LinesChanged();
}

void TRichEdit::Clear() {
  lines_.clear();
  LinesChanged();
}

QStringList TRichEdit::LinesText() const {
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(lines_.size()));
  for (const std::string& line : lines_) lines.append(DecodeWindows1251(line));
  return lines;
}

void TRichEdit::SetLinesText(const QStringList& lines) {
  lines_.clear();
  for (const QString& line : lines) lines_.push_back(EncodeWindows1251(line));
  LinesChanged();
}

std::string TRichEdit::Text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void TRichEdit::SetScrollBars(TScrollStyle style) {
  scrollBars_ = style;
  if (!refilling_) ApplyScrollBars();
}

void TRichEdit::ApplyScrollBars() {
  setVerticalScrollBarPolicy(scrollBars_ == TScrollStyle::Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  UpdateScrollBarEnabled();
}

void TRichEdit::SetFontHeight(int pixels) {
  QFont font = this->font();
  if (font.pixelSize() == pixels) return;
  font.setPixelSize(pixels);
  setFont(font);
}

TTextAttributes TRichEdit::DefAttributes() const { return {FontHeight(), palette().color(QPalette::Text)}; }

void TRichEdit::SetFontColor(const QColor& color) {
  if (palette().color(QPalette::Text) == color) return;
  QPalette colours = palette();
  colours.setColor(QPalette::Text, color);
  setPalette(colours);
}

void TRichEdit::Hide() {
  refilling_ = true;
  setUpdatesEnabled(false);
}

void TRichEdit::Show() {
  if (!refilling_) return;
  refilling_ = false;
  const bool relayOut = stale_ && Polished();
  // A scroll bar switched on or off changes the width of the text: the old text goes first, so that
  // only the new one is laid out, once.
  const bool barSwitched =
      (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) != (scrollBars_ == TScrollStyle::Vertical);
  if (relayOut && barSwitched) setPlainText(QString());
  ApplyScrollBars();
  if (relayOut) ShowLines();
  setUpdatesEnabled(true);
}

void TRichEdit::LinesChanged() {
  if (refilling_ || !Polished())
    stale_ = true;
  else
    ShowLines();
}

void TRichEdit::ShowLines() {
  stale_ = false;
  QString text;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) text += QLatin1Char('\n');
    text += DecodeWindows1251(lines_[i]);
  }
  setPlainText(text);
}

void TRichEdit::UpdateScrollBarEnabled() {
  QScrollBar* bar = verticalScrollBar();
  bar->setEnabled(bar->maximum() > bar->minimum());
}

bool TRichEdit::event(QEvent* event) {
  if (event->type() == QEvent::Polish) {
    // The font changes held back below, if any, reach the document here, once.
    document()->setDefaultFont(font());
    if (stale_ && !refilling_) ShowLines();
  }
  return QPlainTextEdit::event(event);
}

void TRichEdit::changeEvent(QEvent* event) {
  // Before the first polish the document only takes the font then: each font it is given lays it out.
  if (event->type() == QEvent::FontChange && !Polished()) {
    QAbstractScrollArea::changeEvent(event);
    return;
  }
  QPlainTextEdit::changeEvent(event);
}

void TRichEdit::keyPressEvent(QKeyEvent* event) {
  constexpr Qt::KeyboardModifiers CommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  const bool typing =
      !event->text().isEmpty() && event->text().front().isPrint() && (event->modifiers() & CommandModifiers) == 0;
  auto* target = typingTarget_.isEmpty() ? nullptr : window()->findChild<QWidget*>(typingTarget_);
  if (typing && target != nullptr && target->isEnabled() && target->isVisible()) {
    target->setFocus(Qt::OtherFocusReason);
    if (target->hasFocus()) {
      QCoreApplication::sendEvent(target, event);
      return;
    }
  }
  QPlainTextEdit::keyPressEvent(event);
}
