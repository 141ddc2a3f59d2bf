// PNG pictures for tests, made with GDI+ (which the calling program has started).
#include "tests/support/pictures.h"

#include "gdiplus/image.h"
#include "gdiplus/image_records.h"

namespace test_support {

namespace {

// Each pixel is set one at a time from argb(x, y). The resolution is recorded only when dpi is
// given. The bitmap is then encoded as PNG bytes.
runtime::ByteSet Png(int width, int height, const std::function<uint32_t(int x, int y)>& argb,
                     std::optional<float> dpi) {
  gdip::Bitmap bitmap;
  bitmap.CreateBitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.GdipBitmapSetPixel(x, y, argb(x, y));
  }
  if (dpi) bitmap.GdipBitmapSetResolution(*dpi, *dpi);
  return bitmap.SaveToBytes(gdip::kPngFormat);
}

}  // namespace

runtime::ByteSet PatternPng(int width, int height, const Pattern& pattern,
                            std::optional<float> dpi) {
  // ORing in 0xFF000000 makes every pixel fully opaque, whatever the top byte of the pattern's
  // colour.
  return Png(width, height, [&](int x, int y) { return 0xFF000000 | pattern(x, y); }, dpi);
}

runtime::ByteSet SolidPng(int width, int height, Rgb colour, int alpha) {
  // Alpha goes into the top byte: alpha 255 with colour 0x112233 gives 0xFF112233. Alpha 0 gives a
  // fully transparent picture.
  const uint32_t argb = static_cast<uint32_t>(alpha) << 24 | colour;
  return Png(width, height, [argb](int, int) { return argb; }, std::nullopt);
}

}  // namespace test_support
