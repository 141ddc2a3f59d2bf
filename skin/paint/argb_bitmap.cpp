// The GDI bitmaps the frame composes into.
#include "skin/paint/argb_bitmap.h"

#include "gdiplus/image.h"

namespace skin {

runtime::OwnedGdiObject<HBITMAP> NewArgbBitmap(int width, int height) {
  gdip::Bitmap canvas;
  canvas.CreateBitmap(width, height);
  return canvas.GdipCreateHBITMAPFromBitmap(0);
}

}  // namespace skin
