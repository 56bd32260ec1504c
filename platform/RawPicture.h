// A raw picture: the pixels of a picture in the very layout Qt's raster backend draws without
// conversion, so that a picture embedded in the program is drawn straight from the program's own
// mapped bytes, with nothing decoded or converted at run time. The build writes one for each picture
// the windows draw at start-up (tools/pictures/varnik-rawpicture.cpp); the loader reads them.
//
// Layout, every field a 32-bit little-endian word (DO NOT CHANGE without rebuilding every raw file):
//   0  magic "VRP1"
//   4  width in pixels (> 0)
//   8  height in pixels (> 0)
//  12  kind: 1 = opaque (QImage::Format_RGB32), 2 = with alpha (QImage::Format_ARGB32_Premultiplied)
//  16  bytes per line (width * 4)
//  20  the rows, top first, each pixel one 32-bit little-endian word 0xAARRGGBB (alpha premultiplied)
// A raw file's size is therefore a multiple of 4, and its rows lie 4-byte aligned when the file does.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>

inline constexpr qsizetype RawPictureHeaderSize = 20;

// Whether the bytes begin with a raw picture's magic.
bool IsRawPicture(QByteArrayView bytes);

// The picture's size as its header tells; invalid when the bytes are not a whole raw picture.
QSize RawPictureSize(QByteArrayView bytes);

// The raw bytes of a picture, in the format QPixmap would give it on a 32-bit screen: opaque unless
// some pixel is not. A null image gives empty bytes.
QByteArray EncodeRawPicture(const QImage& image);

// Whether the image made from bytes may keep pointing into them.
enum class TRawBytes {
  Lasting,    // they outlive every copy of the image (a compiled-in resource)
  Temporary,  // they go away with their owner: the image gets pixels of its own
};

// The picture held by raw bytes: a read-only image over the bytes themselves when they last, lie
// 4-byte aligned and the machine is little-endian; otherwise a copy, made once. A null image when the
// bytes are not a whole raw picture.
QImage DecodeRawPicture(QByteArrayView bytes, TRawBytes lifetime);
