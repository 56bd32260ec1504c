#include "Unit1.h"

#include "Application.h"
#include "ShowMessage.h"
#include "Unit2.h"
#include "Version.h"
#include "WindowTexts.h"
#include "ui_Unit1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : TForm(parent), ui(std::make_unique<Ui::TForm1>()) { ui->setupUi(this); }

TForm1::~TForm1() = default;

void TForm1::FormShow(TObject*) {
  ui->ProListBox1->SetItemIndex(0);
  ui->ProLabel1->SetCaption(CaptionText(ProductTitle));
  ui->ProLabel2->SetCaption("");
  ui->ProLabel3->SetCaption(CountText(LastTitleIndex + 1));
  ui->RichEdit1->SetLine(WelcomeVersionLine, WelcomeVersionText(VersionText));
  ui->RichEdit1->SetLine(WelcomeCountLine, WelcomeCountText(LastTitleIndex + 1));
  ui->RichEdit1->AddLine("");
  // The right edge mirrors the left one.
  ui->Shape8->SetPenColor(ui->Shape1->PenColor());
  ui->Shape3->SetPenColor(ui->Shape2->PenColor());
  ui->Shape7->SetPenColor(ui->Shape6->PenColor());
}

void TForm1::FormActivate(TObject*) {
  if (CheatFile.Open()) return;
  ShowMessage("Error #0x0001. Please reinstall");
  Close();
}

void TForm1::Image1MouseDown(TObject*) { DragMove(); }

void TForm1::FlatSpeedButton1Click(TObject*) { Application->Minimize(); }

void TForm1::FlatSpeedButton2Click(TObject*) { Close(); }

void TForm1::FlatSpeedButton3Click(TObject*) { AboutBox->ShowModal(); }

void TForm1::BUFormButton2Click(TObject*) { Close(); }
