// Renders the main window on a real X server (Xvfb), as a person would see it, keeps the picture in
// the build tree for people to look at, and checks the pixels that show the frame is put together:
// the edge lines, the status bar, the banner in its place. The About box, opened over it, is kept and
// checked the same way.

#include <QDir>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "ApplicationTestMain.h"
#include "ModalAnswer.h"
#include "WindowFacts.h"
#include "platform/ProUrlLabel.h"
#include "platform/SecretPanel.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace {

// The window as the screen shows it, once the screen shows `part` of it as the window paints it now
// (or after a few seconds, when the pixel checks that follow tell what went wrong).
QImage ScreenShot(QWidget& window, QWidget& part) {
  QImage shot;
  const auto partOnScreen = [&] {
    shot = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area(part.mapTo(&window, QPoint(0, 0)), part.size());
    return shot.copy(area) == part.grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  // A timeout is no error here: the checks that follow say what is wrong with the picture.
  static_cast<void>(QTest::qWaitFor(partOnScreen));
  return shot;
}

}  // namespace

class TScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void edgeLines_data();
  void edgeLines();
  void statusBar();
  void bannerInPlace();
  void recordWithScrollBar();
  void aboutBox();

 private:
  QImage shot_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TAboutBox> aboutBox_;
};

void TScreenshotTest::initTestCase() {
  form_ = std::make_unique<TForm1>();
  aboutBox_ = std::make_unique<TAboutBox>();
  Form1 = form_.get();
  AboutBox = aboutBox_.get();
  form_->show();
  form_->activateWindow();
  // Activation opens the data file, and a person types only into the active window.
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  shot_ = ScreenShot(*form_, *form_->findChild<QWidget*>("RichEdit1"));
  // Saved first, so that a person can look at whatever went wrong.
  const QString folder = QStringLiteral(VARNIK_SCREENSHOT_DIR);
  QVERIFY(QDir().mkpath(folder));
  QVERIFY(shot_.save(folder + "/main-window.png"));
  QCOMPARE(shot_.size(), QSize(782, 527));
}

void TScreenshotTest::cleanupTestCase() {
  form_.reset();
  aboutBox_.reset();
}

void TScreenshotTest::edgeLines_data() {
  QTest::addColumn<int>("x");
  QTest::addColumn<QColor>("colour");
  QTest::newRow("left outer") << 0 << OuterEdgeColour;
  QTest::newRow("left middle") << 1 << MiddleEdgeColour;
  QTest::newRow("left inner") << 2 << InnerEdgeColour;
  QTest::newRow("right inner") << 779 << InnerEdgeColour;
  QTest::newRow("right middle") << 780 << MiddleEdgeColour;
  QTest::newRow("right outer") << 781 << OuterEdgeColour;
}

void TScreenshotTest::edgeLines() {
  QFETCH(int, x);
  QFETCH(QColor, colour);
  for (const int y : {32, 300, 509}) QCOMPARE(shot_.pixelColor(x, y), colour);
}

void TScreenshotTest::statusBar() {
  QCOMPARE(shot_.pixelColor(400, 510), InnerEdgeColour);   // top border
  QCOMPARE(shot_.pixelColor(700, 518), StatusLineColour);  // fill
  QCOMPARE(shot_.pixelColor(75, 518), InnerEdgeColour);    // separator
}

void TScreenshotTest::bannerInPlace() {
  // The source picture: the window draws it from raw pixels made at build time.
  const QImage banner = QImage(QStringLiteral(VARNIK_PICTURES_DIR "/banner.jpg")).convertToFormat(QImage::Format_RGB32);
  QVERIFY(!banner.isNull());
  for (const QPoint at : {QPoint(5, 5), QPoint(200, 100), QPoint(20, 60)})
    QCOMPARE(shot_.pixelColor(QPoint(15, 33) + at), banner.pixelColor(at));
}

void TScreenshotTest::aboutBox() {
  auto& panel = *aboutBox_->findChild<TSecretPanel*>("SecretPanel1");
  auto& link = *aboutBox_->findChild<TProUrlLabel*>("ProUrlLabel1");
  // The credits halfway up the panel, as they stand some seconds after start-up.
  while (panel.Position() != panel.TextArea().height()) panel.Tick();
  QImage shot;
  ModalAnswer<TAboutBox> answer([&](TAboutBox& box) {
    if (QTest::qWaitForWindowExposed(&box)) shot = ScreenShot(box, box);
    box.Close();
  });
  aboutBox_->ShowModal();
  QVERIFY(answer.Answered());
  QCOMPARE(shot.size(), QSize(452, 302));
  QVERIFY(shot.save(QStringLiteral(VARNIK_SCREENSHOT_DIR) + "/about-box.png"));

  const QImage picture = QImage(":/pictures/about-box.jpg").convertToFormat(QImage::Format_RGB32);
  for (const QPoint at : {QPoint(5, 5), QPoint(400, 40), QPoint(300, 285)})
    QCOMPARE(shot.pixelColor(at), picture.pixelColor(at));
  // Inside the panel's sunken edge: its inner border and a corner of the text area, in its colour.
  for (const QPoint at : {QPoint(92, 82), QPoint(95, 85), QPoint(357, 222)})
    QCOMPARE(shot.pixelColor(at), CreditsPanelColour);
  // Credits in the window-text colour are on the panel.
  const QRect textArea = panel.TextArea().translated(panel.pos());
  int inkPixels = 0;
  for (int y = textArea.top(); y <= textArea.bottom(); ++y)
    for (int x = textArea.left(); x <= textArea.right(); ++x)
      if (qGray(shot.pixel(x, y)) < 64) ++inkPixels;
  QVERIFY(inkPixels > 100);
  // The link's underline is drawn in the not-visited colour.
  const int underline = link.geometry().bottom() - 1;
  int linkPixels = 0;
  for (int y = underline - 2; y <= link.geometry().bottom(); ++y)
    for (int x = link.x(); x <= link.geometry().right(); ++x)
      if (shot.pixelColor(x, y) == LinkColour) ++linkPixels;
  QVERIFY(linkPixels > link.width() / 2);
}

// A long record, shown as a person would choose it, for people to look at: the view with its scroll
// bar, the status line naming the game, the box holding what was typed.
void TScreenshotTest::recordWithScrollBar() {
  auto* box = form_->findChild<QWidget*>("FlatEdit1");
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClicks(box, "lode r");
  const QImage shot = ScreenShot(*form_, *form_->findChild<QWidget*>("RichEdit1"));
  QVERIFY(shot.save(QStringLiteral(VARNIK_SCREENSHOT_DIR) + "/main-window-record.png"));
  // The separator shows between the two status texts.
  QCOMPARE(shot.pixelColor(75, 518), InnerEdgeColour);
}

int main(int argc, char** argv) { return RunApplicationTest<TScreenshotTest>(argc, argv); }

#include "ScreenshotTest.moc"
