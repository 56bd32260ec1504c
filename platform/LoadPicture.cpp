#include "platform/LoadPicture.h"

#include <optional>

#include <QImage>
#include <QImageReader>
#include <QResource>

#include "platform/RawPicture.h"

namespace {

// A raw picture compiled into the program: its bytes as they lie in the program, or, for a resource
// stored compressed, an unpacked copy.
class TRawResource {
 public:
  QByteArrayView Bytes() const { return unpacked_.isNull() ? stored_ : QByteArrayView(unpacked_); }
  TRawBytes Lifetime() const { return unpacked_.isNull() ? TRawBytes::Lasting : TRawBytes::Temporary; }

  // The raw picture at path; none when path names no resource or one that is not a raw picture.
  static std::optional<TRawResource> Find(const QString& path) {
    if (!path.startsWith(u':')) return std::nullopt;
    const QResource resource(path);
    if (!resource.isValid()) return std::nullopt;
    TRawResource raw;
    if (resource.compressionAlgorithm() == QResource::NoCompression)
      raw.stored_ = QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size());
    else
      raw.unpacked_ = resource.uncompressedData();
    if (!IsRawPicture(raw.Bytes())) return std::nullopt;
    return raw;
  }

 private:
  QByteArrayView stored_;
  QByteArray unpacked_;
};

}  // namespace

QPixmap LoadPicture(const QString& path) {
  if (const auto raw = TRawResource::Find(path))
    return QPixmap::fromImage(DecodeRawPicture(raw->Bytes(), raw->Lifetime()));
  return QPixmap(path);
}

QSize PictureSize(const QString& path) {
  if (const auto raw = TRawResource::Find(path)) return RawPictureSize(raw->Bytes());
  return QImageReader(path).size();
}
