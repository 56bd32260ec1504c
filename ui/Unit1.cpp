#include "ui/Unit1.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cheatbase/TitleSearch.h"
#include "cheatbase/Version.h"
#include "platform/Application.h"
#include "platform/ShowMessage.h"
#include "ui/DataFileLookup.h"
#include "ui/ExportCommands.h"
#include "ui/Unit2.h"
#include "ui/WindowTexts.h"
#include "ui_Unit1.h"

TForm1* Form1 = nullptr;

namespace {

// A record of more lines than this gets a vertical scroll bar.
constexpr std::size_t MaxRecordLinesWithoutScrollBar = 21;

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm(parent), ui(std::make_unique<Ui::TForm1>()) { ui->setupUi(this); }

TForm1::~TForm1() = default;

void TForm1::FormShow(TObject*) {
  ui->ProListBox1->SetItemIndex(0);
  ui->ProLabel1->SetCaption(CaptionText(ProductTitle));
  ui->ProLabel2->SetCaption("");
  ui->ProLabel3->SetCaption(CountText(LastTitleIndex + 1));
  // One refill, so the welcome text is laid out once.
  ui->RichEdit1->Hide();
  ui->RichEdit1->SetLine(WelcomeVersionLine, WelcomeVersionText(VersionText));
  ui->RichEdit1->SetLine(WelcomeCountLine, WelcomeCountText(LastTitleIndex + 1));
  ui->RichEdit1->AddLine("");
  ui->RichEdit1->Show();
  // The right edge mirrors the left one.
  ui->Shape8->SetPenColor(ui->Shape1->PenColor());
  ui->Shape3->SetPenColor(ui->Shape2->PenColor());
  ui->Shape7->SetPenColor(ui->Shape6->PenColor());
}

void TForm1::FormActivate(TObject*) {
  if (!OpenFirstDataFile(CheatFile, DataFileLocations(), std::cerr).isEmpty()) return;
  DataFileMissing = true;
  ShowMessage("Error #0x0001. Please reinstall");
  Close();
}

void TForm1::Image1MouseDown(TObject*) { DragMove(); }

void TForm1::FlatSpeedButton1Click(TObject*) { Application->Minimize(); }

void TForm1::FlatSpeedButton2Click(TObject*) { Close(); }

void TForm1::FlatSpeedButton3Click(TObject*) { AboutBox->ShowModal(); }

void TForm1::BUFormButton2Click(TObject*) { Close(); }

void TForm1::ShowRecord(int index) {
  try {
    // The whole record is read before the view is touched, so a failed read leaves it as it was.
    const TRecordLines record = CheatFile.ReadRecord(index);
    const TTextAttributes format = ui->RichEdit1->DefAttributes();
    ui->RichEdit1->SetFontSize(format.Size);
    ui->RichEdit1->SetFontColor(format.Color);
    ui->RichEdit1->Hide();
    ui->RichEdit1->Clear();
    ui->RichEdit1->AddLine(ui->ProListBox1->Item(index));
    ui->RichEdit1->AddLine(" ");
    for (const std::string_view line : record) ui->RichEdit1->AddLine(line);
    ui->RichEdit1->AddLine("");
    ui->RichEdit1->SetScrollBars(record.size() > MaxRecordLinesWithoutScrollBar ? TScrollStyle::Vertical
                                                                                : TScrollStyle::None);
    ui->RichEdit1->Show();
  } catch (const std::exception& error) {
    // A view left half refilled shows what it holds rather than staying frozen. The user sees a fixed
    // text; the reader's detail goes to the log.
    ui->RichEdit1->Show();
    qWarning("Cannot read record %d: %s", index, error.what());
    Application->ShowMessageBox("Cannot Read file2", "Read file error", TMessageIcon::Error);
  }
}

void TForm1::ShowTitleStatus(int index) {
  ui->ProLabel2->SetCaption(NumberText(index));
  ui->ProLabel3->SetCaption(ui->ProListBox1->Item(index));
}

void TForm1::ShowHint(std::string_view hint) {
  ui->Shape5->SetPenColor(ui->Shape4->BrushColor());
  ui->ProLabel3->SetCaption("");
  ui->ProLabel2->SetCaption(hint);
}

void TForm1::HideHint() {
  ui->Shape5->SetPenColor(ui->Shape4->PenColor());
  ShowTitleStatus(ui->ProListBox1->ItemIndex());
}

void TForm1::HideWelcomeMarker() {
  if (ui->Edit1->isHidden()) return;
  ui->Edit1->hide();
  ui->Edit1->setEnabled(false);
}

void TForm1::ListBox1Click(TObject*) {
  HideWelcomeMarker();
  const int index = ui->ProListBox1->ItemIndex();
  // The change handler runs inside this write and finds the box holding the selected title.
  ui->FlatEdit1->SetText(ui->ProListBox1->Item(index));
  ShowTitleStatus(index);
  ShowRecord(index);
}

void TForm1::FlatEdit1Change(TObject*) {
  HideWelcomeMarker();
  const std::string text = ui->FlatEdit1->Text();
  if (text == ui->ProListBox1->Item(ui->ProListBox1->ItemIndex())) SearchArmed = false;
  if (SearchArmed) {
    const int best = FindBestTitle(BuiltInCatalogue(), text);
    ui->ProListBox1->SetItemIndex(best);
    // The new selection is on screen before the record is read.
    ui->ProListBox1->Repaint();
    ShowTitleStatus(best);
    ShowRecord(best);
  }
  SearchArmed = true;
}

void TForm1::FlatEdit1Enter(TObject*) {
  if (ui->FlatEdit1->Text() == SearchPrompt) ui->FlatEdit1->SetText("");
  ui->FlatEdit1->SelectAll();
  if (ui->FlatEdit1->Text() == ui->ProListBox1->Item(ui->ProListBox1->ItemIndex())) {
    SearchArmed = false;
    ui->FlatEdit1->SetText("");
  }
}

void TForm1::BSMorphButton1MouseEnter(TObject*) { ShowHint(PrintHint); }

void TForm1::BSMorphButton1MouseLeave(TObject*) { HideHint(); }

void TForm1::BSMorphButton2MouseEnter(TObject*) { ShowHint(SaveHint); }

void TForm1::BSMorphButton2MouseLeave(TObject*) { HideHint(); }

void TForm1::BSMorphButton3MouseEnter(TObject*) { ShowHint(ExitHint); }

void TForm1::BSMorphButton3MouseLeave(TObject*) { HideHint(); }

void TForm1::BSMorphButton2Click(TObject*) {
  SaveRecordToFile(*ui->RichEdit1, *ui->ProListBox1, *ui->Edit1, *ui->SaveDialog1);
}

void TForm1::MenuItem1Click(TObject*) { SaveTitleListToFile(*ui->ProListBox1, *ui->SaveDialog1); }

void TForm1::Copy1Click(TObject*) { CopySelectionToClipboard(*ui->RichEdit1); }

void TForm1::BSMorphButton1Click(TObject*) { PrintRecordView(*ui->RichEdit1, *ui->PrintDialog1); }
