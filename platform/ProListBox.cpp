#include "ProListBox.h"

TProListBox::TProListBox(QWidget* parent) : TCustomListBox(parent) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
