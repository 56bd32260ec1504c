// The typefaces the pictures are lettered in, loaded from the installed font files themselves so
// that the output does not depend on which fonts the system's font matching would pick.
#pragma once

#include <QFont>
#include <QString>

class PictureFonts {
 public:
  // Loads the font files; throws std::runtime_error naming a file that cannot be loaded.
  PictureFonts();

  QFont Sans(int pixelSize) const;
  QFont SansBold(int pixelSize) const;
  QFont SansBoldItalic(int pixelSize) const;
  QFont Mono(int pixelSize) const;

 private:
  static QString Load(const QString& fileName);
  static QFont Make(const QString& family, int pixelSize, bool bold, bool italic);

  QString sans_family_;
  QString mono_family_;
};
