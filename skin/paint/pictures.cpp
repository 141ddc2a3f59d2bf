// The picture routines: mean colour by random sampling, faded edges, the picture kept for a
// placement mode, ARGB to COLORREF.
#include "skin/paint/pictures.h"

#include <cstdint>

#include "gdiplus/graphics.h"
#include "gdiplus/image.h"
#include "gdiplus/image_records.h"
#include "runtime/random.h"
#include "runtime/system_values.h"
#include "skin/paint/outlines.h"

namespace skin {

namespace {

using gdip::REAL;

// The top byte that MeanPictureColour sets in its result.
constexpr COLORREF kMeanColourTop = 0xFF000000;

// Decodes the picture from the named file when the name is not empty, else from the bytes.
void LoadPicture(gdip::Bitmap& picture, const runtime::ByteSet& bytes,
                 const runtime::Text& fileName) {
  if (fileName.empty()) {
    picture.LoadFromBytes(bytes);
  } else {
    picture.GdipLoadImageFromFile(fileName);
  }
}

// A reseeding value: the integer part of a (positive) day count.
uint32_t SeedOf(double dayCount) { return static_cast<uint32_t>(static_cast<int64_t>(dayCount)); }

}  // namespace

ColourAndAlpha FromArgb(gdip::ARGB argb) {
  const COLORREF colour = (argb >> 16 & 0xFF) | (argb & 0xFF00) | (argb & 0xFF) << 16;
  return {colour, static_cast<int>(argb >> 24)};
}

COLORREF MeanPictureColour(const runtime::ByteSet& bytes, const runtime::Text& fileName,
                           int samples) {
  gdip::Bitmap picture;
  LoadPicture(picture, bytes, fileName);
  return MeanColourOfDecoded(picture, samples);
}

COLORREF MeanColourOfDecoded(const gdip::Bitmap& picture, int samples) {
  return MeanColourOfDecoded(picture, samples, runtime::LocalDayCount());
}

COLORREF MeanColourOfDecoded(const gdip::Bitmap& picture, int samples, double today) {
  const auto width = static_cast<int>(picture.GdipGetImageWidth());
  const auto height = static_cast<int>(picture.GdipGetImageHeight());
  // A picture that did not decode has no pixels to pick from.
  if (width < 1 || height < 1 || samples < 1) return kMeanColourTop;

  // Each coordinate comes from a generator reseeded from the date: the same picture gives the same
  // mean all day long.
  runtime::UniformRandom random(SeedOf(today));
  uint64_t red = 0, green = 0, blue = 0;
  for (int s = 1; s <= samples; ++s) {
    random.Reseed(SeedOf(today + 3.0 * s));
    const int x = random.Between(0, width - 1);
    random.Reseed(SeedOf(today + s));
    const int y = random.Between(0, height - 1);
    const COLORREF pixel = FromArgb(picture.GdipBitmapGetPixel(x, y)).colour;
    red += GetRValue(pixel);
    green += GetGValue(pixel);
    blue += GetBValue(pixel);
  }
  const auto mean = [samples](uint64_t sum) { return static_cast<BYTE>(sum / samples); };
  return kMeanColourTop | RGB(mean(red), mean(green), mean(blue));
}

runtime::ByteSet FadePictureEdges(const runtime::ByteSet& bytes, const runtime::Text& fileName,
                                  COLORREF colour, bool leftBand) {
  gdip::Bitmap picture;
  LoadPicture(picture, bytes, fileName);
  const auto width = static_cast<int>(picture.GdipGetImageWidth());
  const auto height = static_cast<int>(picture.GdipGetImageHeight());
  if (width < 1 || height < 1) return {};

  gdip::Bitmap canvas;
  canvas.CreateBitmap(width, height);
  {
    gdip::Graphics graphics;
    graphics.GdipGetImageGraphicsContext(canvas);
    graphics.GdipSetCompositingQuality(gdip::CompositingQuality::GammaCorrected);
    graphics.DrawImageStretched(picture, 0, 0, width, height);

    // The band is 0.3 of the width, whole pixels, for the bottom band as much as for the side.
    const auto w = static_cast<REAL>(width);
    const auto h = static_cast<REAL>(height);
    const auto a = static_cast<REAL>(width * 3 / 10);
    const gdip::ARGB solid = ToArgb(colour, 255, false);
    const gdip::ARGB clearWhite = ToArgb(0xFFFFFF, 0, true);
    gdip::LinearGradientBrush side;
    if (leftBand) {
      side.GdipCreateLineBrush({0, 0}, {a, 0}, solid, clearWhite);
      graphics.GdipFillRectangle(side, 0, 0, a, h);
    } else {
      side.GdipCreateLineBrush({w - a, 0}, {w, 0}, clearWhite, solid);
      graphics.GdipFillRectangle(side, w - a + 1, 0, a, h);
    }
    gdip::LinearGradientBrush bottom;
    bottom.GdipCreateLineBrush({0, h - a}, {0, h}, ToArgb(colour, 0, true), solid);
    graphics.GdipFillRectangle(bottom, 0, h - a + 1, w, a);
  }
  return canvas.SaveToBytes(gdip::kPngFormat);
}

runtime::ByteSet PictureForMode(const runtime::ByteSet& bytes, const runtime::Text& fileName,
                                PictureMode mode, COLORREF colour) {
  if (mode == PictureMode::FadedRight || mode == PictureMode::FadedLeft) {
    return FadePictureEdges(bytes, fileName, colour, mode == PictureMode::FadedLeft);
  }
  if (fileName.empty()) return bytes;
  gdip::Image picture;
  if (!picture.GdipLoadImageFromFile(fileName)) return {};
  return picture.SaveToBytes(gdip::kPngFormat);
}

}  // namespace skin
