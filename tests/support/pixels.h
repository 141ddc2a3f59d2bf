// Pixels as tests and the benchmark read them: 0x00RRGGBB colours compared channel by channel, a
// 32-bit DIB surface in a memory DC of its own to draw into and read back, copies of a bitmap's or
// the screen's pixels, and how many pixels two such copies differ in.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace test_support {

// 0x00RRGGBB, as a 32-bit DIB holds a pixel (without its alpha byte).
using Rgb = uint32_t;

// A COLORREF as such a pixel.
inline Rgb RgbOf(COLORREF colour) {
  return static_cast<Rgb>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
}

// Whether red, green and blue of `a` and `b` each differ by `tolerance` at the most.
bool ChannelsWithin(Rgb a, Rgb b, int tolerance);

// A width x height top-down 32-bit DIB selected into a memory DC of its own, for reading pixels
// back and as a plain copy target; everything is released when it goes. Throws std::runtime_error
// when the system cannot make it.
class DibSurface {
 public:
  DibSurface(int width, int height);
  DibSurface(const DibSurface&) = delete;
  DibSurface& operator=(const DibSurface&) = delete;
  ~DibSurface();

  [[nodiscard]] HDC Dc() const { return dc_; }
  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  // The pixel at (x, y) as 0xAARRGGBB; pending GDI drawing is flushed first.
  [[nodiscard]] uint32_t Pixel(int x, int y) const;
  // The pixel at (x, y) as 0x00RRGGBB.
  [[nodiscard]] Rgb Colour(int x, int y) const { return Pixel(x, y) & 0xFFFFFF; }
  // Writes the pixel at (x, y) as 0xAARRGGBB (GDI drawing still pending is not flushed first).
  void SetPixel(int x, int y, uint32_t argb);

 private:
  void Release();
  [[nodiscard]] size_t Offset(int x, int y) const;

  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ displaced_ = nullptr;
  uint32_t* bits_ = nullptr;
};

// A copy of a picture's pixels (0x00RRGGBB, row by row).
class Pixels {
 public:
  // The pixels of `bitmap`, read through GetDIBits.
  explicit Pixels(HBITMAP bitmap);
  // The pixels of the bitmap selected into `dc`.
  static Pixels Of(HDC dc) { return Pixels(static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP))); }

  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  [[nodiscard]] Rgb At(int x, int y) const {
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
  }
  // How many pixels of `area` differ from those of `other` (which covers `area` too).
  [[nodiscard]] int Differences(const Pixels& other, const RECT& area) const;
  // How many pixels differ from those of `other`; all of them and one more when the sizes differ.
  [[nodiscard]] int Differences(const Pixels& other) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgb> pixels_;
};

// The screen's pixels over the whole client area of a window, as shown when the shot is taken.
class ClientShot : public Pixels {
 public:
  explicit ClientShot(HWND window);
};

}  // namespace test_support
