// Shared helpers of the engine's picture tests: pictures made as image-file bytes, written to
// temporary files, and decoded again to read their pixels.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "gdiplus/graphics.h"
#include "gdiplus/image.h"
#include "gdiplus/image_records.h"
#include "runtime/byte_set.h"
#include "skin/core/records.h"
#include "skin/paint/outlines.h"
#include "tests/paint/paint_fixture.h"

namespace picture_test {

using paint_test::Rgb;  // 0x00RRGGBB

using test_support::RgbOf;

// Image-file bytes (`format`, PNG by default) of an opaque width x height picture whose pixel
// (x, y) is colour(x, y), a COLORREF; drawn one rectangle of equal colour at a time, so that large
// one-colour pictures are quick to make.
struct Area {
  int x, y, width, height;
  COLORREF colour;
};
inline runtime::ByteSet PictureOf(int width, int height, std::initializer_list<Area> areas,
                                  const char* format = gdip::kPngFormat) {
  gdip::Bitmap bitmap;
  bitmap.CreateBitmap(width, height);
  {
    gdip::Graphics graphics;
    graphics.GdipGetImageGraphicsContext(bitmap);
    for (const Area& area : areas) {
      gdip::SolidBrush brush;
      brush.GdipCreateSolidFill(skin::ToArgb(area.colour, 255, false));
      graphics.GdipFillRectangleI(brush, area.x, area.y, area.width, area.height);
    }
  }
  return bitmap.SaveToBytes(format);
}

// Pixels of `area` in the back buffer of a skinned window's record near `colour`.
inline int PixelsNear(const skin::SkinWindowRecord& record, const RECT& area, Rgb colour) {
  const paint_test::Pixels pixels = paint_test::Pixels::Of(record.backBufferDc);
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x)
      count += paint_test::Near(pixels.At(x, y), colour, 60);
  }
  return count;
}

inline runtime::ByteSet SolidPicture(int width, int height, COLORREF colour) {
  return PictureOf(width, height, {{0, 0, width, height, colour}});
}

// A decoded picture whose pixels are read as 0x00RRGGBB.
class Decoded {
 public:
  explicit Decoded(const runtime::ByteSet& bytes) { ok_ = bitmap_.LoadFromBytes(bytes); }
  [[nodiscard]] bool Ok() const { return ok_; }
  [[nodiscard]] int Width() const { return static_cast<int>(bitmap_.GdipGetImageWidth()); }
  [[nodiscard]] int Height() const { return static_cast<int>(bitmap_.GdipGetImageHeight()); }
  [[nodiscard]] Rgb At(int x, int y) const { return bitmap_.GdipBitmapGetPixel(x, y) & 0xFFFFFF; }
  [[nodiscard]] const gdip::Bitmap& Bitmap() const { return bitmap_; }

 private:
  gdip::Bitmap bitmap_;
  bool ok_ = false;
};

// A file in the temporary folder holding `bytes`, deleted with the object.
class TemporaryFile {
 public:
  explicit TemporaryFile(const runtime::ByteSet& bytes) {
    char folder[MAX_PATH] = {};
    char name[MAX_PATH] = {};
    GetTempPathA(sizeof folder, folder);
    GetTempFileNameA(folder, "qmp", 0, name);
    name_ = name;
    const HANDLE file = CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.Data(), static_cast<DWORD>(bytes.Size()), &written, nullptr);
    CloseHandle(file);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() { DeleteFileA(name_.c_str()); }

  [[nodiscard]] const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace picture_test
