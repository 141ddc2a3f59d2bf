// The compiled-in pictures at a window's DPI: each has masters drawn for 96, 144 and 192 DPI, and
// what is drawn comes from the smallest master drawn for at least that DPI, made smaller where it
// must be; a 96-DPI picture is never stretched into a blur.
#pragma once

#include <windows.h>

#include "gdiplus/graphics.h"
#include "runtime/byte_set.h"

namespace skin {

// A compiled-in picture (a resources:: constant) and the DPI it is drawn for.
struct PictureMaster {
  const unsigned char* layout;
  UINT dpi;
};

// The master to draw compiled-in picture `design` (a constant drawn for 96 DPI) from at `dpi`;
// `design` itself at 96 DPI or below, and for a picture without larger masters.
PictureMaster MasterFor(const unsigned char* design, UINT dpi);

// The picture `bytes` hold, as drawn at `dpi`: a compiled-in picture, recognised by its bytes, is
// swapped for its master; any other picture (a program's own) is returned as it is.
runtime::ByteSet MasterBytesFor(const runtime::ByteSet& bytes, UINT dpi);

// `pixels`, a size in pixels of a picture drawn for `madeFor` DPI, at `dpi`: as it is at its own
// DPI, else the 96-DPI size it stands for brought to `dpi`, as the engine's other figures are.
int PictureSizeAt(int pixels, UINT madeFor, UINT dpi);

// The size compiled-in picture `design` is drawn at at `dpi`; 0 by 0 when it does not decode.
SIZE BuiltInPictureSize(const unsigned char* design, UINT dpi);

// Draws compiled-in picture `design` with its top-left corner at (x, y), at `dpi`: its master one
// pixel to one pixel where that is drawn for `dpi`, else scaled to `dpi`. Nothing when it does not
// decode.
void DrawBuiltInPicture(gdip::Graphics& graphics, const unsigned char* design, gdip::REAL x,
                        gdip::REAL y, UINT dpi);
// The same, centred in `box`.
void DrawBuiltInPictureCentred(gdip::Graphics& graphics, const unsigned char* design,
                               const gdip::RectF& box, UINT dpi);

}  // namespace skin
