// The normal and hover pictures of the three big command buttons. Each is cut from the banner under
// its button so that it sits seamlessly on the shelf, then carries its drawing and a short label;
// the hover picture adds a light plate and brightens both, for the button to cross-fade to.
#pragma once

#include <QImage>

class PictureFonts;

namespace commandbuttonpictures {

enum class Command { Print, Save, Exit };
enum class State { Normal, Hover };

// banner: the banner picture as painted, before it is compressed.
QImage Render(Command command, State state, const QImage& banner, const PictureFonts& fonts);

}  // namespace commandbuttonpictures
