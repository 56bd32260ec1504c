#include "PictureSet.h"

#include <QDir>

#include "AboutBoxPicture.h"
#include "BackdropPictures.h"
#include "BannerPicture.h"
#include "CommandButtonPictures.h"
#include "Emblem.h"
#include "Layout.h"
#include "PictureFiles.h"
#include "PictureFonts.h"
#include "TitleBarPicture.h"
#include "TitleGlyphs.h"

namespace pictureset {

void WriteAll(const QString& folder, const PictureFonts& fonts) {
  const QDir dir(folder);
  const auto path = [&dir](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
  using namespace picturefiles;
  using commandbuttonpictures::Command;
  using commandbuttonpictures::State;

  WriteBmp24(titlebarpicture::Render(), path("titlebar.bmp"));
  WriteBmp24(titleglyphs::Minimize(), path("minimize.bmp"));
  WriteBmp24(titleglyphs::Close(), path("close.bmp"));
  WriteBmp24(titleglyphs::About(), path("about.bmp"));

  const QImage banner = bannerpicture::Render(fonts);
  WriteJpeg(banner, path("banner.jpg"));
  const auto button = [&](Command command, State state) {
    return commandbuttonpictures::Render(command, state, banner, fonts);
  };
  WriteBmp24(button(Command::Print, State::Normal), path("print.bmp"));
  WriteBmp24(button(Command::Print, State::Hover), path("print-hover.bmp"));
  WriteBmp24(button(Command::Save, State::Normal), path("save.bmp"));
  WriteBmp24(button(Command::Save, State::Hover), path("save-hover.bmp"));
  WriteBmp24(button(Command::Exit, State::Normal), path("exit.bmp"));
  WriteBmp24(button(Command::Exit, State::Hover), path("exit-hover.bmp"));

  WriteJpeg(backdroppictures::Record(), path("record-backdrop.jpg"));
  WriteJpeg(backdroppictures::List(), path("list-backdrop.jpg"));
  WriteJpeg(aboutboxpicture::Render(fonts), path("about-box.jpg"));

  const QImage icon = emblem::Render(layout::kIconSize.width());
  WriteIco8(icon, path("varnik.ico"));
  WritePng(icon, path("varnik.png"));
  WritePng(emblem::Render(layout::kLargeIconSize.width()), path("varnik-256.png"));
}

}  // namespace pictureset
