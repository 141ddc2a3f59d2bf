// FrameShared: the engine-wide values the frame's units read, lent by the engine object for a call.
#pragma once

#include "skin/paint/picture_cache.h"

namespace skin {

struct FrameShared {
  PictureCache& pictures;  // background pictures and title-button glyphs as last decoded
  int gripWidth = 0;       // drawn border and sizing zone width, a 96-DPI figure
};

}  // namespace skin
