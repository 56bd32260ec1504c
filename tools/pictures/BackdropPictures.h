// The two panels behind the main window's text controls: one around the record view, one around the
// search box and the title list. Each frames its controls in a shallow recess.
#pragma once

#include <QImage>

namespace backdroppictures {

QImage Record();
QImage List();

}  // namespace backdroppictures
