// The complete set of the program's pictures, painted and written to one folder under the file
// names the program's resources use.
#pragma once

#include <QString>

class PictureFonts;

namespace pictureset {

// Writes every picture into folder, which must exist; throws std::runtime_error on failure.
void WriteAll(const QString& folder, const PictureFonts& fonts);

}  // namespace pictureset
