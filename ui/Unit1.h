// The main window: the title list, the search box, the record view, the status line and the
// title-bar commands. Its settings, controls, texts and event bindings come from its stored layout
// (Unit1.ui); the class holds the event handlers.
#pragma once

#include <memory>

#include "BuiltInBase.h"
#include "CheatFile.h"
#include "Form.h"

namespace Ui {
class TForm1;
}

class TForm1 : public TForm {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

 public slots:
  void FormShow(TObject* Sender);
  void FormActivate(TObject* Sender);
  void Image1MouseDown(TObject* Sender);
  void FlatSpeedButton1Click(TObject* Sender);
  void FlatSpeedButton2Click(TObject* Sender);
  void FlatSpeedButton3Click(TObject* Sender);
  void BUFormButton2Click(TObject* Sender);

 private:
  std::unique_ptr<Ui::TForm1> ui;
  TCheatFile CheatFile{BuiltInCatalogue(), BuiltInScrambleKey()};
};

// The program's main window, once created.
extern TForm1* Form1;
