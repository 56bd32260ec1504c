// The application object's error report: an exception that leaves an event handler is shown in a
// message box captioned with the title, with the full stop rule, the error icon and one OK button,
// and the program goes on; the silent kind is not shown; a failing show handler still lets its
// window show. ShowMessage shows a plain message under the title.

#include <memory>
#include <stdexcept>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "Abort.h"
#include "ApplicationTestMain.h"
#include "Edit.h"
#include "Form.h"
#include "ModalAnswer.h"
#include "ShowMessage.h"

namespace {

struct TSeenBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttonCount = 0;
};

// Answers the next message box with OK and records what it showed.
class TBoxAnswer : public ModalAnswer<QMessageBox> {
 public:
  TBoxAnswer()
      : ModalAnswer<QMessageBox>([this](QMessageBox& box) {
          seen.caption = box.windowTitle();
          seen.text = box.text();
          seen.icon = box.icon();
          seen.buttonCount = static_cast<int>(box.buttons().size());
          box.button(QMessageBox::Ok)->click();
        }) {}
  TSeenBox seen;
};

}  // namespace

class TApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void exceptionFromAHandlerIsReportedAndTheProgramGoesOn_data();
  void exceptionFromAHandlerIsReportedAndTheProgramGoesOn();
  void silentAbortIsNotReported();
  void failingShowHandlerIsReportedAndTheWindowShows();
  void showMessageIsPlain();

 private:
  std::unique_ptr<TForm> form_;
  TEdit* edit_ = nullptr;
};

void TApplicationTest::init() {
  form_ = std::make_unique<TForm>();
  form_->resize(200, 50);
  edit_ = new TEdit(form_.get());
  form_->show();
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  edit_->setFocus();
}

void TApplicationTest::cleanup() { form_.reset(); }

void TApplicationTest::exceptionFromAHandlerIsReportedAndTheProgramGoesOn_data() {
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("report");
  QTest::newRow("gets a full stop") << "Cannot seek" << "Cannot seek.";
  QTest::newRow("keeps its own stop") << "Disk full." << "Disk full.";
}

void TApplicationTest::exceptionFromAHandlerIsReportedAndTheProgramGoesOn() {
  QFETCH(QString, message);
  QFETCH(QString, report);
  connect(edit_, &TCustomEdit::OnChange, this, [&] {
    if (edit_->Text() == "x") throw std::runtime_error(message.toStdString());
  });
  TBoxAnswer answer;
  QTest::keyClick(edit_, Qt::Key_X);
  QVERIFY(answer.Answered());
  QCOMPARE(answer.seen.caption, QStringLiteral("Varnik"));
  QCOMPARE(answer.seen.text, report);
  QCOMPARE(answer.seen.icon, QMessageBox::Critical);
  QCOMPARE(answer.seen.buttonCount, 1);
  // The program goes on: the next keystroke is handled as usual.
  QTest::keyClick(edit_, Qt::Key_Y);
  QCOMPARE(edit_->Text(), std::string("xy"));
}

void TApplicationTest::silentAbortIsNotReported() {
  connect(edit_, &TCustomEdit::OnChange, this, [] { throw EAbort(); });
  TBoxAnswer answer;
  QTest::keyClick(edit_, Qt::Key_X);
  QTest::qWait(50);
  QVERIFY(!answer.Answered());
  QCOMPARE(edit_->Text(), std::string("x"));
}

void TApplicationTest::failingShowHandlerIsReportedAndTheWindowShows() {
  TForm window;
  window.resize(100, 100);
  connect(&window, &TForm::OnShow, this, [] { throw std::runtime_error("Show failed"); });
  TBoxAnswer answer;
  window.show();
  QVERIFY(answer.Answered());
  QCOMPARE(answer.seen.text, QStringLiteral("Show failed."));
  QVERIFY(window.isVisible());
}

void TApplicationTest::showMessageIsPlain() {
  TBoxAnswer answer;
  ShowMessage("Error #0x0001. Please reinstall");
  QVERIFY(answer.Answered());
  QCOMPARE(answer.seen.caption, QStringLiteral("Varnik"));
  QCOMPARE(answer.seen.text, QStringLiteral("Error #0x0001. Please reinstall"));
  QCOMPARE(answer.seen.icon, QMessageBox::NoIcon);
  QCOMPARE(answer.seen.buttonCount, 1);
}

int main(int argc, char** argv) { return RunApplicationTest<TApplicationTest>(argc, argv); }

#include "ApplicationTest.moc"
