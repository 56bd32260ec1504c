// Raw pictures and the picture loader: the build's varnik-rawpicture writes the pixels QPixmap would
// decode, and the loader draws a raw picture compiled into the program from the program's own bytes,
// copies it once where it cannot (compressed, misaligned), and loads any other path as QPixmap does.

#include <cstring>

#include <QFile>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>

#include "platform/LoadPicture.h"
#include "platform/RawPicture.h"

namespace {

// A picture decoded as the controls decoded pictures before raw ones existed.
QImage Decoded(const QString& path) { return QPixmap(path).toImage(); }

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small picture with colours in every row and column, and the given alpha at its centre.
QImage TestPicture(QImage::Format format, int centreAlpha) {
  QImage picture(9, 6, format);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixelColor(x, y, QColor(x * 28, y * 40, 200 - x * y));
  picture.setPixelColor(4, 3, QColor(10, 20, 30, centreAlpha));
  return picture;
}

const char* const StoredPath = ":/stored/varnik-24.pixels";  // a picture with alpha, as the program stores it
const char* const CompressedPath = ":/compressed/varnik-24.pixels";
const QString SourcePath = QStringLiteral(VARNIK_PICTURES_DIR "/icons/varnik-24.png");

}  // namespace

class TLoadPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void toolWritesWhatQPixmapDecodes_data();
  void toolWritesWhatQPixmapDecodes();
  void toolReportsAnUnreadablePicture();
  void storedPictureIsDrawnFromTheProgramsBytes();
  void compressedOrMisalignedBytesAreCopiedOnce();
  void otherPathsLoadAsQPixmapDoes();
  void damagedRawBytesGiveNoPicture();
};

void TLoadPictureTest::toolWritesWhatQPixmapDecodes_data() {
  QTest::addColumn<QImage>("source");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QImage::Format>("format");
  QTest::newRow("opaque 24-bit BMP") << TestPicture(QImage::Format_RGB888, 255) << "p.bmp" << QImage::Format_RGB32;
  QTest::newRow("PNG with an alpha channel, every pixel opaque")
      << TestPicture(QImage::Format_ARGB32, 255) << "p.png" << QImage::Format_RGB32;
  QTest::newRow("PNG with a translucent pixel")
      << TestPicture(QImage::Format_ARGB32, 100) << "p.png" << QImage::Format_ARGB32_Premultiplied;
  QTest::newRow("PNG with a transparent pixel")
      << TestPicture(QImage::Format_ARGB32, 0) << "p.png" << QImage::Format_ARGB32_Premultiplied;
}

void TLoadPictureTest::toolWritesWhatQPixmapDecodes() {
  QFETCH(QImage, source);
  QFETCH(QString, file);
  QFETCH(QImage::Format, format);
  QTemporaryDir dir;
  const QString path = dir.filePath(file);
  const QString rawPath = dir.filePath("p.pixels");
  QVERIFY(source.save(path));

  QCOMPARE(QProcess::execute(QStringLiteral(VARNIK_RAW_PICTURE_TOOL), {path, rawPath}), 0);
  const QByteArray raw = ReadAll(rawPath);
  QCOMPARE(raw.size() % 4, 0);
  QCOMPARE(RawPictureSize(raw), source.size());
  const QImage decoded = DecodeRawPicture(raw, TRawBytes::Temporary);
  QCOMPARE(decoded.format(), format);
  QCOMPARE(decoded, Decoded(path));
}

void TLoadPictureTest::toolReportsAnUnreadablePicture() {
  QTemporaryDir dir;
  const QString path = dir.filePath("not-a-picture.png");
  QFile text(path);
  QVERIFY(text.open(QIODevice::WriteOnly) && text.write("plain text") > 0);
  text.close();
  QProcess tool;
  tool.start(QStringLiteral(VARNIK_RAW_PICTURE_TOOL), {path, dir.filePath("out.pixels")});
  QVERIFY(tool.waitForFinished());
  QVERIFY(tool.exitCode() != 0);
  QVERIFY(tool.readAllStandardError().contains("not-a-picture.png"));
  QVERIFY(!QFile::exists(dir.filePath("out.pixels")));
}

void TLoadPictureTest::storedPictureIsDrawnFromTheProgramsBytes() {
  const QPixmap picture = LoadPicture(StoredPath);
  const QImage image = picture.toImage();
  QCOMPARE(image, Decoded(SourcePath));
  QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
  // Neither copied nor converted: the pixmap's pixels are the resource's own.
  const QResource resource(StoredPath);
  QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
  QCOMPARE(image.constBits(), resource.data() + RawPictureHeaderSize);
  QCOMPARE(PictureSize(StoredPath), QSize(24, 24));
}

void TLoadPictureTest::compressedOrMisalignedBytesAreCopiedOnce() {
  const QImage source = Decoded(SourcePath);
  QVERIFY(QResource(CompressedPath).compressionAlgorithm() != QResource::NoCompression);
  QCOMPARE(LoadPicture(CompressedPath).toImage(), source);
  QCOMPARE(PictureSize(CompressedPath), QSize(24, 24));

  // The same bytes one byte past a 4-byte boundary.
  const QResource stored(StoredPath);
  QByteArray shifted(stored.size() + 1, '\0');
  std::memcpy(shifted.data() + 1, stored.data(), stored.size());
  const QByteArrayView misaligned = QByteArrayView(shifted).sliced(1);
  const QImage copy = DecodeRawPicture(misaligned, TRawBytes::Lasting);
  QCOMPARE(copy, source);
  QVERIFY(copy.constBits() < reinterpret_cast<const uchar*>(shifted.constData()) ||
          copy.constBits() >= reinterpret_cast<const uchar*>(shifted.constData() + shifted.size()));
}

void TLoadPictureTest::otherPathsLoadAsQPixmapDoes() {
  QTemporaryDir dir;
  const QString path = dir.filePath("picture.jpg");
  QVERIFY(TestPicture(QImage::Format_RGB32, 255).save(path));
  QCOMPARE(LoadPicture(path).toImage(), Decoded(path));
  QCOMPARE(PictureSize(path), QSize(9, 6));

  for (const QString& missing : {QStringLiteral(":/stored/none.pixels"), dir.filePath("none.png")}) {
    QVERIFY(LoadPicture(missing).isNull());
    QVERIFY(!PictureSize(missing).isValid());
  }
}

void TLoadPictureTest::damagedRawBytesGiveNoPicture() {
  const QByteArray whole = EncodeRawPicture(TestPicture(QImage::Format_RGB32, 255));
  QVERIFY(!DecodeRawPicture(whole, TRawBytes::Temporary).isNull());
  QByteArray wrongWidth = whole;
  wrongWidth[4] = 8;  // the width no longer matches the bytes per line
  for (const QByteArray& damaged : {whole.first(whole.size() - 4), whole.first(RawPictureHeaderSize - 1), wrongWidth}) {
    QVERIFY(DecodeRawPicture(damaged, TRawBytes::Temporary).isNull());
    QVERIFY(!RawPictureSize(damaged).isValid());
  }
}

QTEST_MAIN(TLoadPictureTest)
#include "LoadPictureTest.moc"
