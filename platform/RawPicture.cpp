#include "platform/RawPicture.h"

#include <cstdint>
#include <cstring>

#include <QSysInfo>
#include <QtEndian>

namespace {

constexpr char Magic[4] = {'V', 'R', 'P', '1'};
constexpr quint32 OpaqueKind = 1;
constexpr quint32 AlphaKind = 2;

struct THeader {
  qsizetype width = 0;
  qsizetype height = 0;
  QImage::Format format = QImage::Format_Invalid;
  qsizetype bytesPerLine = 0;
};

quint32 WordAt(QByteArrayView bytes, qsizetype offset) { return qFromLittleEndian<quint32>(bytes.data() + offset); }

// The header of a whole raw picture; a header with an invalid format when the bytes are not one.
THeader ReadHeader(QByteArrayView bytes) {
  THeader header;
  if (!IsRawPicture(bytes) || bytes.size() < RawPictureHeaderSize) return header;
  const quint32 width = WordAt(bytes, 4);
  const quint32 height = WordAt(bytes, 8);
  const quint32 kind = WordAt(bytes, 12);
  const quint32 bytesPerLine = WordAt(bytes, 16);
  // Sides of at most 32767 pixels, far beyond any picture a window draws, keep every size below from
  // overflowing.
  if (width == 0 || height == 0 || width > 32767 || height > 32767) return header;
  if (bytesPerLine != width * 4) return header;
  if (bytes.size() - RawPictureHeaderSize < qsizetype(height) * bytesPerLine) return header;
  if (kind != OpaqueKind && kind != AlphaKind) return header;
  header.width = width;
  header.height = height;
  header.format = kind == OpaqueKind ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
  header.bytesPerLine = bytesPerLine;
  return header;
}

bool HasTranslucentPixel(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(row[x]) != 255) return true;
  }
  return false;
}

void AppendWord(QByteArray& bytes, quint32 word) {
  char le[4];
  qToLittleEndian(word, le);
  bytes.append(le, 4);
}

}  // namespace

bool IsRawPicture(QByteArrayView bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), Magic, sizeof Magic) == 0;
}

QSize RawPictureSize(QByteArrayView bytes) {
  const THeader header = ReadHeader(bytes);
  if (header.format == QImage::Format_Invalid) return {};
  return QSize(int(header.width), int(header.height));
}

QByteArray EncodeRawPicture(const QImage& image) {
  if (image.isNull()) return {};
  // The choice QPixmap makes for a picture it is given: opaque pixels are stored without alpha.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  const bool alpha = image.hasAlphaChannel() && HasTranslucentPixel(argb);
  const QImage pixels =
      alpha ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied) : image.convertToFormat(QImage::Format_RGB32);

  const qsizetype bytesPerLine = qsizetype(pixels.width()) * 4;
  QByteArray bytes;
  bytes.reserve(RawPictureHeaderSize + bytesPerLine * pixels.height());
  bytes.append(Magic, sizeof Magic);
  AppendWord(bytes, quint32(pixels.width()));
  AppendWord(bytes, quint32(pixels.height()));
  AppendWord(bytes, alpha ? AlphaKind : OpaqueKind);
  AppendWord(bytes, quint32(bytesPerLine));
  for (int y = 0; y < pixels.height(); ++y) {
    const qsizetype at = bytes.size();
    bytes.resize(at + bytesPerLine);
    qToLittleEndian<quint32>(pixels.constScanLine(y), pixels.width(), bytes.data() + at);
  }
  return bytes;
}

QImage DecodeRawPicture(QByteArrayView bytes, TRawBytes lifetime) {
  const THeader header = ReadHeader(bytes);
  if (header.format == QImage::Format_Invalid) return {};
  const auto* rows = reinterpret_cast<const uchar*>(bytes.data() + RawPictureHeaderSize);
  const bool aligned = reinterpret_cast<std::uintptr_t>(rows) % 4 == 0;
  if (lifetime == TRawBytes::Lasting && aligned && QSysInfo::ByteOrder == QSysInfo::LittleEndian)
    return QImage(rows, int(header.width), int(header.height), header.bytesPerLine, header.format);

  QImage copy(int(header.width), int(header.height), header.format);
  if (copy.isNull()) return {};
  for (int y = 0; y < copy.height(); ++y)
    qFromLittleEndian<quint32>(rows + y * header.bytesPerLine, header.width, copy.scanLine(y));
  return copy;
}
