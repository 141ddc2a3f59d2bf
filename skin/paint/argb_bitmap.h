// The GDI bitmaps the frame composes into: 32-bit ARGB, made by GDI+.
#pragma once

#include <windows.h>

#include "runtime/scoped_gdi.h"

namespace skin {

// A new GDI bitmap of width x height in 32-bit ARGB, fully transparent, as the frame's back buffer
// and snapshots are made; empty for an empty size.
runtime::OwnedGdiObject<HBITMAP> NewArgbBitmap(int width, int height);

}  // namespace skin
