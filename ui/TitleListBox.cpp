#include "TitleListBox.h"

#include "BuiltInBase.h"
#include "TitleListModel.h"

TTitleListBox::TTitleListBox(QWidget* parent) : TProListBox(parent) {
  setModel(new TTitleListModel(BuiltInCatalogue(), this));
}
