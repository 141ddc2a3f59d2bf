// Pixel comparison and the DIB surface.
#include "tests/support/pixels.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace test_support {

bool ChannelsWithin(Rgb a, Rgb b, int tolerance) {
  // Only red, green and blue are compared, at shifts 16, 8 and 0, so the top byte is ignored. For
  // 0x102030 against 0x142030 the red difference is 4, which fails a tolerance of 3.
  for (int shift : {16, 8, 0}) {
    const int difference =
        static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(difference) > tolerance) return false;
  }
  return true;
}

DibSurface::DibSurface(int width, int height) : width_(width), height_(height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A negative height lays the rows out top-down, so row y starts at y * width, as Offset assumes.
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  dc_ = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bits_ = static_cast<uint32_t*>(bits);
  // The bitmap that was selected in before is kept so that Release can select it back before
  // deleting this one.
  if (bitmap_) displaced_ = SelectObject(dc_, bitmap_);
  // A throwing constructor gets no destructor call, so Release frees whatever was made before the
  // throw.
  if (!dc_ || !bitmap_) {
    Release();
    throw std::runtime_error("could not make a " + std::to_string(width) + " x " +
                             std::to_string(height) + " surface");
  }
}

DibSurface::~DibSurface() { Release(); }

void DibSurface::Release() {
  if (displaced_) SelectObject(dc_, displaced_);
  if (bitmap_) DeleteObject(bitmap_);
  if (dc_) DeleteDC(dc_);
  // Nulling the handles makes a later Release, such as the destructor's, do nothing.
  displaced_ = bitmap_ = nullptr;
  dc_ = nullptr;
}

size_t DibSurface::Offset(int x, int y) const {
  // Each operand is widened to size_t before multiplying, so the row offset of a large surface
  // does not overflow int.
  return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
}

uint32_t DibSurface::Pixel(int x, int y) const {
  // The flush lets GDI drawing queued on the DC reach the bits before they are read.
  GdiFlush();
  return bits_[Offset(x, y)];
}

void DibSurface::SetPixel(int x, int y, uint32_t argb) {
  bits_[Offset(x, y)] = argb;
}

Pixels::Pixels(HBITMAP bitmap) {
  BITMAP shape{};
  GetObjectA(bitmap, sizeof shape, &shape);
  width_ = shape.bmWidth;
  height_ = shape.bmHeight;
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width_;
  // The same top-down 32-bit layout as DibSurface, so pixels_ is indexed row by row from the top.
  info.bmiHeader.biHeight = -height_;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  GdiFlush();
  HDC screen = GetDC(nullptr);
  GetDIBits(screen, bitmap, 0, height_, pixels_.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  // The top byte is cleared so that comparisons see colour alone.
  for (Rgb& pixel : pixels_) pixel &= 0xFFFFFF;
}

int Pixels::Differences(const Pixels& other, const RECT& area) const {
  int count = 0;
  // area must lie within both pictures; no bounds are checked here.
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += At(x, y) != other.At(x, y);
  }
  return count;
}

int Pixels::Differences(const Pixels& other) const {
  // Sizes that differ return one more than the pixel count, e.g. 17 for a 4 x 4 picture. No
  // same-size comparison of that picture can reach it.
  if (width_ != other.width_ || height_ != other.height_) return width_ * height_ + 1;
  return Differences(other, RECT{0, 0, width_, height_});
}

namespace {

// The pixels of the screen over the client area of `window`.
Pixels ShootClient(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  // A client area with no width or height still gets a 1 x 1 surface.
  const DibSurface surface(client.right > 0 ? client.right : 1, client.bottom > 0 ? client.bottom : 1);
  HDC screen = GetDC(nullptr);
  BitBlt(surface.Dc(), 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
  ReleaseDC(nullptr, screen);
  return Pixels::Of(surface.Dc());
}

}  // namespace

ClientShot::ClientShot(HWND window) : Pixels(ShootClient(window)) {}

}  // namespace test_support
