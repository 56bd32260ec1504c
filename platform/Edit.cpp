#include "Edit.h"

TEdit::TEdit(QWidget* parent) : TCustomEdit(parent) {}
