// Skinning a window: its record, title buttons, status bar, skinned child controls, and the frame
// window procedure in place of its own.
#pragma once

#include <windows.h>

#include "skin/core/options.h"
#include "skin/frame/frame_proc.h"
#include "skin/paint/kept_backgrounds.h"
#include "skin/paint/picture_cache.h"

namespace skin {

// What skinning a window needs of the engine object.
struct WindowSkinning {
  FrameOperations& operations;  // lays out the title buttons, follows the high-contrast mode
  PictureCache& pictures;
  KeptBackgrounds& backgrounds;
  int& gripWidth;          // set to the drawn border's width
  WNDPROC frameProcedure;  // installed as the window's procedure
};

// Takes over `window` once. A window skinned already, and one that is not a live window of this
// process, is left as it is.
void SkinWindow(const WindowSkinning& engine, HWND window, const SkinWindowOptions& options);

}  // namespace skin
