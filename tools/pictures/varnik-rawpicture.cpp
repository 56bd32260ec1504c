// varnik-rawpicture: turns a picture file (any format Qt reads) into a raw picture
// (platform/RawPicture.h), decoded exactly as QPixmap decodes it at run time, so that the program
// draws the same pixels without decoding them. The build runs it for each picture the windows draw
// at start-up.
//
// Usage: varnik-rawpicture <picture> <raw output>

#include <cstdio>

#include <QCoreApplication>
#include <QImageReader>
#include <QSaveFile>

#include "platform/RawPicture.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != 3) {
    std::fprintf(stderr, "usage: varnik-rawpicture <picture> <raw output>\n");
    return 2;
  }
  const QString& sourcePath = arguments[1];
  const QString& outputPath = arguments[2];

  QImageReader reader(sourcePath);
  const QImage picture = reader.read();
  if (picture.isNull()) {
    std::fprintf(stderr, "varnik-rawpicture: cannot read %s: %s\n", qPrintable(sourcePath),
                 qPrintable(reader.errorString()));
    return 1;
  }
  const QByteArray raw = EncodeRawPicture(picture);
  if (!RawPictureSize(raw).isValid()) {
    std::fprintf(stderr, "varnik-rawpicture: %s is too large for a raw picture\n", qPrintable(sourcePath));
    return 1;
  }
  QSaveFile output(outputPath);
  if (!output.open(QIODevice::WriteOnly) || output.write(raw) != raw.size() || !output.commit()) {
    std::fprintf(stderr, "varnik-rawpicture: cannot write %s: %s\n", qPrintable(outputPath),
                 qPrintable(output.errorString()));
    return 1;
  }
  return 0;
}
