// The one way the controls get their pictures from a path. A raw picture compiled into the program
// (see platform/RawPicture.h) is drawn from the program's own bytes, with nothing decoded or
// converted; any other path, a resource or a file, is decoded as QPixmap(path) decodes it.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The picture at path; a null pixmap when there is none or it cannot be read.
QPixmap LoadPicture(const QString& path);

// The picture's size without decoding it; invalid when there is no picture at path.
QSize PictureSize(const QString& path);
