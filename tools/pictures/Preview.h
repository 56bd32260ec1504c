// A composite for a person to judge the pictures by: the main window and the About box laid out
// from the written picture files, with stand-ins for the controls drawn over them, and the command
// buttons in their hover state.
#pragma once

#include <QImage>
#include <QString>

class PictureFonts;

namespace preview {

// pictureFolder holds the files that pictureset::writeAll wrote; throws std::runtime_error when one
// cannot be read.
QImage Compose(const QString& pictureFolder, const PictureFonts& fonts);

}  // namespace preview
