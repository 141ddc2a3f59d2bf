// The picture routines that skinning and the background settings share: the mean colour of a
// picture, a picture with two edges faded into a colour, the picture kept for a placement mode, and
// GDI+ ARGB back to a COLORREF.
#pragma once

#include <windows.h>

#include "gdiplus/image.h"
#include "gdiplus/native_wrapper.h"
#include "runtime/byte_set.h"
#include "runtime/text.h"
#include "skin/core/kinds.h"

namespace skin {

// The number of pixels the engine samples for a picture's mean colour.
inline constexpr int kMeanColourSamples = 2000;

// A COLORREF and the alpha byte that went with it.
struct ColourAndAlpha {
  COLORREF colour = 0;
  int alpha = 0;
};

// GDI+ ARGB (0xAARRGGBB) as a COLORREF (0x00BBGGRR), with the alpha byte apart; the inverse of
// ToArgb.
ColourAndAlpha FromArgb(gdip::ARGB argb);

// The mean colour of `samples` pixels of the picture, picked at random: the picture is read from
// file `fileName` when it is not empty, else from the image-file `bytes`. The top byte of the
// result is 0xFF. A picture that does not decode (or has no pixels) gives black.
COLORREF MeanPictureColour(const runtime::ByteSet& bytes, const runtime::Text& fileName,
                           int samples);
// The same for a picture decoded already (one that did not decode gives black).
COLORREF MeanColourOfDecoded(const gdip::Bitmap& picture, int samples);
// The same with the sampling reseeded from the local day count `dayCount` in place of today's.
COLORREF MeanColourOfDecoded(const gdip::Bitmap& picture, int samples, double dayCount);

// PNG bytes of the picture (read as MeanPictureColour reads it) with a band 0.3 of its width wide
// faded into `colour` along the left edge (`leftBand`) or the right edge, and a band as high along
// the bottom edge. Empty when the picture does not decode.
runtime::ByteSet FadePictureEdges(const runtime::ByteSet& bytes, const runtime::Text& fileName,
                                  COLORREF colour, bool leftBand);

// The picture as placement `mode` wants it kept: FadedRight and FadedLeft fade the right or the
// left band (and the bottom band) into `colour`; every other mode keeps the picture as it is: the
// bytes, or the named file's picture as PNG bytes.
runtime::ByteSet PictureForMode(const runtime::ByteSet& bytes, const runtime::Text& fileName,
                                PictureMode mode, COLORREF colour);

}  // namespace skin
