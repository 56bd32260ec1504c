// The record view's lines and scroll bars: 8-bit lines shown decoded, the text with CR LF after every
// line, a vertical scroll bar that stays visible and disabled when nothing scrolls, and a refill
// between Hide and Show that lays the text out once and leaves the keyboard focus where it was.

#include <memory>
#include <string>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "ApplicationTestMain.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/RichEdit.h"

class TRichEditTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void linesAreBytesShownDecoded();
  void scrollBars_data();
  void scrollBars();
  void refillShowsOnceAndKeepsTheFocus();
  void refillRepaintsOnce();
  void refillSwitchesTheScrollBar_data();
  void refillSwitchesTheScrollBar();
  void readOnly();
  void typingGoesToItsTarget();

 private:
  void Fill(int lineCount);
  qreal LaidOutWidth() const;

  std::unique_ptr<TForm> form_;
  TRichEdit* view_ = nullptr;
  TEdit* edit_ = nullptr;
};

void TRichEditTest::init() {
  form_ = std::make_unique<TForm>();
  form_->resize(520, 360);
  view_ = new TRichEdit(form_.get());
  view_->setGeometry(10, 10, 489, 329);
  view_->setFont(QFont(QStringLiteral("Courier New")));
  view_->SetFontHeight(11);
  edit_ = new TEdit(form_.get());
  edit_->setGeometry(10, 340, 100, 20);
  form_->show();
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void TRichEditTest::cleanup() { form_.reset(); }

void TRichEditTest::Fill(int lineCount) {
  view_->Clear();
  for (int line = 0; line < lineCount; ++line) view_->AddLine("line " + std::to_string(line));
}

// The width the first line of the text was laid out to.
qreal TRichEditTest::LaidOutWidth() const {
  const QTextLayout* layout = view_->document()->firstBlock().layout();
  return layout->lineCount() > 0 ? layout->lineAt(0).width() : -1;
}

void TRichEditTest::linesAreBytesShownDecoded() {
  view_->SetLinesText({QStringLiteral("first"), QString(), QString::fromUtf8("Ёж")});
  view_->AddLine("\xC8\xE3\xF0\xE0");
  view_->SetLine(0, " ");
  QCOMPARE(view_->LineCount(), 4);
  QCOMPARE(view_->Lines()[2], std::string("\xA8\xE6"));
  QCOMPARE(view_->Text(), std::string(" \r\n\r\n\xA8\xE6\r\n\xC8\xE3\xF0\xE0\r\n"));
  QCOMPARE(view_->toPlainText(), QString::fromUtf8(" \n\nЁж\nИгра"));
  view_->Clear();
  QCOMPARE(view_->LineCount(), 0);
  QCOMPARE(view_->toPlainText(), QString());
}

void TRichEditTest::scrollBars_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<int>("lineCount");
  QTest::addColumn<bool>("visible");
  QTest::addColumn<bool>("enabled");
  QTest::newRow("none, short") << int(TScrollStyle::None) << 5 << false << false;
  QTest::newRow("none, long") << int(TScrollStyle::None) << 300 << false << false;
  QTest::newRow("vertical, nothing to scroll") << int(TScrollStyle::Vertical) << 5 << true << false;
  QTest::newRow("vertical, long") << int(TScrollStyle::Vertical) << 300 << true << true;
}

void TRichEditTest::scrollBars() {
  QFETCH(int, style);
  QFETCH(int, lineCount);
  QFETCH(bool, visible);
  QFETCH(bool, enabled);
  Fill(lineCount);
  view_->SetScrollBars(TScrollStyle(style));
  QTRY_COMPARE(view_->verticalScrollBar()->isVisible(), visible);
  if (visible) QTRY_COMPARE(view_->verticalScrollBar()->isEnabled(), enabled);
  QVERIFY(!view_->horizontalScrollBar()->isVisible());
}

void TRichEditTest::refillShowsOnceAndKeepsTheFocus() {
  Fill(3);
  view_->setFocus();
  view_->Hide();
  Fill(200);
  // Until Show the view goes on showing what it showed.
  QCOMPARE(view_->toPlainText(), QStringLiteral("line 0\nline 1\nline 2"));
  QVERIFY(view_->hasFocus());
  view_->Show();
  QVERIFY(view_->hasFocus());
  QCOMPARE(view_->document()->blockCount(), 200);
  QCOMPARE(view_->LineCount(), 200);
}

namespace {

class TPaintCounter : public QObject {
 public:
  explicit TPaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void TRichEditTest::refillRepaintsOnce() {
  {
    // The first fill is on screen before the count starts.
    TPaintCounter firstPaints(*view_->viewport());
    Fill(30);
    view_->SetScrollBars(TScrollStyle::Vertical);
    QTRY_VERIFY(firstPaints.count > 0);
    QCoreApplication::processEvents();
  }
  TPaintCounter paints(*view_->viewport());
  view_->Hide();
  Fill(300);
  view_->SetScrollBars(TScrollStyle::Vertical);
  view_->Show();
  QTRY_VERIFY(paints.count > 0);
  // Whatever the refill still had queued is delivered before the count is read.
  QCoreApplication::processEvents();
  QCOMPARE(paints.count, 1);
}

void TRichEditTest::refillSwitchesTheScrollBar_data() {
  QTest::addColumn<int>("lineCountBefore");
  QTest::addColumn<int>("lineCountAfter");
  QTest::newRow("on") << 5 << 300;
  QTest::newRow("off") << 300 << 5;
}

void TRichEditTest::refillSwitchesTheScrollBar() {
  QFETCH(int, lineCountBefore);
  QFETCH(int, lineCountAfter);
  const auto styleFor = [](int lineCount) { return lineCount > 21 ? TScrollStyle::Vertical : TScrollStyle::None; };
  Fill(lineCountBefore);
  view_->SetScrollBars(styleFor(lineCountBefore));
  QTRY_COMPARE(view_->verticalScrollBar()->isVisible(), lineCountBefore > 21);
  const qreal widthBefore = LaidOutWidth();
  view_->Hide();
  Fill(lineCountAfter);
  view_->SetScrollBars(styleFor(lineCountAfter));
  // Until Show the view goes on showing what it showed, scroll bar and all.
  QCOMPARE(view_->verticalScrollBar()->isVisible(), lineCountBefore > 21);
  QCOMPARE(view_->document()->blockCount(), lineCountBefore);
  view_->Show();
  QTRY_COMPARE(view_->verticalScrollBar()->isVisible(), lineCountAfter > 21);
  QCOMPARE(view_->verticalScrollBar()->isEnabled(), lineCountAfter > 21);
  QCOMPARE(view_->document()->blockCount(), lineCountAfter);
  // The new text is laid out to the width the switched bar leaves, as a fill outside a refill lays it.
  const qreal widthAfter = LaidOutWidth();
  QVERIFY(widthAfter != widthBefore);
  Fill(lineCountAfter);
  QCOMPARE(LaidOutWidth(), widthAfter);
}

void TRichEditTest::readOnly() {
  Fill(2);
  view_->setFocus();
  QTest::keyClicks(view_, "typed");
  QCOMPARE(view_->LineCount(), 2);
  QCOMPARE(view_->toPlainText(), QStringLiteral("line 0\nline 1"));
}

void TRichEditTest::typingGoesToItsTarget() {
  edit_->setObjectName(QStringLiteral("Box"));
  view_->SetTypingTarget(QStringLiteral("Box"));
  Fill(2);
  view_->setFocus();
  QSignalSpy enters(edit_, &TCustomEdit::OnEnter);
  // A command key stays with the view.
  QTest::keyClick(view_, Qt::Key_A, Qt::ControlModifier);
  QVERIFY(view_->hasFocus());
  QTest::keyClicks(view_, "do");
  QVERIFY(edit_->hasFocus());
  QCOMPARE(enters.count(), 1);
  QCOMPARE(edit_->Text(), std::string("do"));
  QCOMPARE(view_->toPlainText(), QStringLiteral("line 0\nline 1"));
}

int main(int argc, char** argv) { return RunApplicationTest<TRichEditTest>(argc, argv); }

#include "RichEditTest.moc"
