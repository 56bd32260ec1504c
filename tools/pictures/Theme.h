// The colours of Varnik's look: the window's own colours, which the pictures must meet at their
// edges, and the accents that only the artwork uses.
#pragma once

#include <QColor>

namespace theme {

// Colours the window itself paints; pictures meet them exactly where they touch.
inline const QColor kWindowBackground{228, 227, 220};
inline const QColor kStatusFill{202, 201, 216};
inline const QColor kEdgeOuter{137, 136, 150};
inline const QColor kEdgeMiddle{255, 255, 255};
inline const QColor kEdgeInner{168, 167, 191};
inline const QColor kListBorder{160, 150, 131};
inline const QColor kFlatButton{192, 192, 208};
inline const QColor kCreditsPanel{228, 234, 239};

// The title bar's lavender, light enough for its black caption.
inline const QColor kTitleTop{232, 231, 242};
inline const QColor kTitleBottom{190, 189, 208};

// The banner's deep indigo and its light accents.
inline const QColor kBannerTop{88, 86, 138};
inline const QColor kBannerBottom{40, 39, 74};
inline const QColor kBannerGlow{138, 134, 206};
inline const QColor kBannerSubText{196, 194, 236};

// Warm accent shared by the emblem, the banner's rule and the hover labels.
inline const QColor kAmber{244, 178, 66};
inline const QColor kAmberLight{255, 214, 128};

// Dark slate for glyphs drawn on light ground.
inline const QColor kGlyph{58, 56, 92};

// Panels that carry the record view and the title list.
inline const QColor kPanelTop{218, 217, 229};
inline const QColor kPanelBottom{200, 199, 215};

}  // namespace theme
