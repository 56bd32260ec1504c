// The title list box: a single-selection list without border or horizontal scrolling.
#pragma once

#include "CustomListBox.h"

class TProListBox : public TCustomListBox {
  Q_OBJECT

 public:
  explicit TProListBox(QWidget* parent = nullptr);
};
