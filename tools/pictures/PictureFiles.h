// Writers for the picture files the program loads: each writes exactly one file format, with fixed
// settings, so the same image always gives the same bytes. All throw std::runtime_error on failure.
#pragma once

#include <QImage>
#include <QString>

namespace picturefiles {

// An uncompressed 24-bit Windows bitmap (bottom-up rows, BITMAPINFOHEADER, 96 dpi).
void WriteBmp24(const QImage& image, const QString& path);

// A baseline JPEG at a fixed high quality.
void WriteJpeg(const QImage& image, const QString& path);

// A PNG that keeps the image's alpha channel.
void WritePng(const QImage& image, const QString& path);

// A single-image Windows icon with a 256-colour palette and a 1-bit transparency mask; pixels less
// than half opaque become transparent.
void WriteIco8(const QImage& image, const QString& path);

}  // namespace picturefiles
