// The application object: the program's title, its forms and its event loop. The first form created
// is the main form, and closing it ends the event loop. An exception that leaves an event handler is
// shown in the error report and the program goes on.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QApplication>

#include "platform/FontWarmUp.h"
#include "platform/Form.h"

enum class TMessageIcon { None, Error };

class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  // Gives every desktop the same neutral widget style, and maps the Windows font names that the
  // stored layouts use ("MS Sans Serif", "Courier New", "System") onto installed fonts with Cyrillic
  // glyphs wherever those fonts are not installed.
  void Initialize();

  // The caption of the message boxes the application shows, and the main form's taskbar text.
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title);

  // Creates a form of class T, owned by the application, and stores it in `reference`. The first
  // form created becomes the main form.
  template <class T>
  void CreateForm(T*& reference) {
    auto form = std::make_unique<T>();
    reference = form.get();
    if (mainForm_ == nullptr) mainForm_ = form.get();
    forms_.push_back(std::move(form));
  }
  TForm* MainForm() const { return mainForm_; }

  // Shows the main form and runs the event loop until the main form is closed.
  void Run();
  // Minimises the program's shown forms; restoring brings them back unchanged.
  void Minimize();
  void Restore();

  // A modal message box over the active window with a single OK button. Text and caption are
  // 8-bit Windows-1251.
  void ShowMessageBox(std::string_view text, std::string_view caption, TMessageIcon icon);
  // The error report: ErrorReportText of the message, captioned with the title, with the error icon.
  void ShowException(const std::exception& error);
  // Reports the exception being handled; the silent kind (EAbort) goes unreported. Call it from a
  // catch block only.
  static void ReportCurrentException();

  // The last resort only: the controls report their handlers' exceptions where they raise the events
  // (RaiseEvent), so none should get this far; one that does is still reported, not fatal.
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  // Declared first, so it is the last member to go: its thread is joined before the application is.
  TFontDatabaseWarmUp fontWarmUp_;
  std::string title_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
};

// The one application object, while it exists.
extern TApplication* Application;
