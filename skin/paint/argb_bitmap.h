// The GDI bitmaps the frame composes into: 32-bit ARGB, made by GDI+.
#pragma once

#include <windows.h>

namespace skin {

// A new GDI bitmap of width x height in 32-bit ARGB, fully transparent, as the frame's back buffer
// and snapshots are made; null for an empty size. The caller owns it.
HBITMAP NewArgbBitmap(int width, int height);

}  // namespace skin
