// The main window's pictures: each shows its source picture's pixels, as decoding the source would,
// and the pictures are drawn from the program's own raw bytes, neither copied nor converted.

#include <memory>

#include <QIcon>
#include <QResource>
#include <QTest>

#include "ApplicationTestMain.h"
#include "MainWindowFixture.h"
#include "platform/FlatSpeedButton.h"

namespace {

QString Source(const QString& name) { return QStringLiteral(VARNIK_PICTURES_DIR "/") + name; }

// Whether the image's pixels lie inside the resource's bytes.
bool SharesResource(const QImage& image, const QString& path) {
  const QResource resource(path);
  return resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
         image.constBits() > resource.data() && image.constBits() < resource.data() + resource.size();
}

}  // namespace

class TWindowPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { window_ = std::make_unique<TMainWindowFixture>(); }
  void cleanupTestCase() { window_.reset(); }
  void picturesAreDrawnFromRawPixels_data();
  void picturesAreDrawnFromRawPixels();
  void glyphsAreTheirSourcesWithTheirTransparentColour_data();
  void glyphsAreTheirSourcesWithTheirTransparentColour();
  void windowIconIsTheProgramsIcon();

 private:
  std::unique_ptr<TMainWindowFixture> window_;
};

void TWindowPicturesTest::picturesAreDrawnFromRawPixels_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("property");
  QTest::addColumn<QString>("source");
  QTest::newRow("title bar") << "Image4"
                             << "Picture"
                             << "titlebar.bmp";
  QTest::newRow("banner") << "Image1"
                          << "Picture"
                          << "banner.jpg";
  QTest::newRow("record backdrop") << "Image2"
                                   << "Picture"
                                   << "record-backdrop.jpg";
  QTest::newRow("list backdrop") << "Image3"
                                 << "Picture"
                                 << "list-backdrop.jpg";
  QTest::newRow("print") << "BSMorphButton1"
                         << "Picture"
                         << "print.bmp";
  QTest::newRow("print, pointer over it") << "BSMorphButton1"
                                          << "MorphPicture"
                                          << "print-hover.bmp";
  QTest::newRow("save") << "BSMorphButton2"
                        << "Picture"
                        << "save.bmp";
  QTest::newRow("save, pointer over it") << "BSMorphButton2"
                                         << "MorphPicture"
                                         << "save-hover.bmp";
  QTest::newRow("exit") << "BSMorphButton3"
                        << "Picture"
                        << "exit.bmp";
  QTest::newRow("exit, pointer over it") << "BSMorphButton3"
                                         << "MorphPicture"
                                         << "exit-hover.bmp";
}

void TWindowPicturesTest::picturesAreDrawnFromRawPixels() {
  QFETCH(QString, control);
  QFETCH(QString, property);
  QFETCH(QString, source);
  const QObject& shown = window_->Get<QObject>(control.toLatin1().constData());
  const QImage picture = shown.property(property.toLatin1().constData()).value<QPixmap>().toImage();
  QCOMPARE(picture, QPixmap(Source(source)).toImage());
  QVERIFY(SharesResource(picture, shown.property((property + "File").toLatin1().constData()).toString()));
}

void TWindowPicturesTest::glyphsAreTheirSourcesWithTheirTransparentColour_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("source");
  QTest::newRow("minimise") << "FlatSpeedButton1"
                            << "minimize.bmp";
  QTest::newRow("close") << "FlatSpeedButton2"
                         << "close.bmp";
  QTest::newRow("about") << "FlatSpeedButton3"
                         << "about.bmp";
}

void TWindowPicturesTest::glyphsAreTheirSourcesWithTheirTransparentColour() {
  QFETCH(QString, control);
  QFETCH(QString, source);
  TFlatSpeedButton decoded;
  decoded.SetGlyph(QPixmap(Source(source)));
  QCOMPARE(window_->Get<TFlatSpeedButton>(control.toLatin1().constData()).Glyph().toImage(), decoded.Glyph().toImage());
}

void TWindowPicturesTest::windowIconIsTheProgramsIcon() {
  const QIcon icon = window_->Form().windowIcon();
  const QImage decoded = QPixmap(Source("varnik.ico")).toImage();
  QCOMPARE(icon.availableSizes(), QList<QSize>{decoded.size()});
  const QImage shown = icon.pixmap(decoded.size()).toImage();
  QCOMPARE(shown, decoded);
  QVERIFY(SharesResource(shown, window_->Form().IconFiles().value(0)));
}

int main(int argc, char** argv) { return RunApplicationTest<TWindowPicturesTest>(argc, argv); }

#include "WindowPicturesTest.moc"
