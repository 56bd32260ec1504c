#include "platform/Application.h"

#include <stdexcept>

#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>

#include "platform/Abort.h"
#include "platform/AccessibleControls.h"
#include "platform/ErrorReportText.h"
#include "platform/InstalledFonts.h"
#include "platform/Windows1251.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  Application = this;
  // Only the main form ends the program; a hidden About box or a closed dialog must not.
  setQuitOnLastWindowClosed(false);
  EnsureAccessibleControls();
}

TApplication::~TApplication() {
  // Forms are widgets and go before the application object does.
  forms_.clear();
  Application = nullptr;
}

void TApplication::Initialize() {
  // The same look on every desktop: the forms paint their own colours over a neutral style.
  setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  setPalette(style()->standardPalette());
  UseInstalledFonts(*this);
}

void TApplication::SetTitle(std::string title) {
  title_ = std::move(title);
  if (mainForm_ != nullptr) mainForm_->setWindowTitle(DecodeWindows1251(title_));
}

void TApplication::Run() {
  if (mainForm_ == nullptr) return;
  connect(mainForm_, &TForm::Closed, this, &QCoreApplication::quit);
  mainForm_->setWindowTitle(DecodeWindows1251(title_));
  setWindowIcon(mainForm_->windowIcon());
  mainForm_->show();
  mainForm_->activateWindow();
  // The form may have been closed already, by its show or activation handlers.
  if (mainForm_->isVisible()) exec();
}

void TApplication::Minimize() {
  for (QWidget* window : topLevelWidgets())
    if (qobject_cast<TForm*>(window) != nullptr && window->isVisible()) window->showMinimized();
}

void TApplication::Restore() {
  for (QWidget* window : topLevelWidgets())
    if (qobject_cast<TForm*>(window) != nullptr && window->isMinimized()) {
      window->showNormal();
      window->activateWindow();
    }
}

void TApplication::ShowMessageBox(std::string_view text, std::string_view caption, TMessageIcon icon) {
  QWidget* owner = activeWindow();
  if (owner == nullptr && mainForm_ != nullptr && mainForm_->isVisible()) owner = mainForm_;
  QMessageBox box(icon == TMessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon, DecodeWindows1251(caption),
                  DecodeWindows1251(text), QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void TApplication::ShowException(const std::exception& error) {
  ShowMessageBox(ErrorReportText(error.what()), title_, TMessageIcon::Error);
}

void TApplication::ReportCurrentException() {
  try {
    throw;
  } catch (const EAbort&) {
  } catch (const std::exception& error) {
    if (Application != nullptr) Application->ShowException(error);
  } catch (...) {
    if (Application != nullptr) Application->ShowException(std::runtime_error("Unknown error"));
  }
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ReportCurrentException();
    return false;
  }
}
