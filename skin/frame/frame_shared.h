// FrameShared: the engine-wide values the frame's units read, lent by the engine object for a call.
#pragma once

#include "skin/paint/kept_backgrounds.h"
#include "skin/paint/picture_cache.h"

namespace skin {

struct FrameShared {
  PictureCache& pictures;        // background pictures and title-button glyphs as last decoded
  KeptBackgrounds& backgrounds;  // each window's background layer as last composed
  int gripWidth = 0;             // drawn border and sizing zone width, a 96-DPI figure
};

}  // namespace skin
