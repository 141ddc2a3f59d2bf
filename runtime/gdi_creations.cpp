#include "runtime/gdi_creations.h"

#include "runtime/injected_faults.h"
#include "runtime/resource_failures.h"

namespace runtime::gdi {
namespace {

// Whether the creation `name` is to fail now; a failed one says so as the system does.
bool Fails(const char* name, const void* returnAddress) {
  if (!faults::Fails(faults::Family::Gdi, name, returnAddress)) return false;
  SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  NoteResourceFailure();
  return true;
}

// `made`, counting it among the resource failures when there is none.
template <typename Handle>
Handle Noted(Handle made) {
  if (!made) NoteResourceFailure();
  return made;
}

}  // namespace

// Each one is out of line, so that its return address is in the skin's own caller.

HDC CreateCompatibleDC(HDC dc) {
  return Fails("CreateCompatibleDC", __builtin_return_address(0)) ? nullptr
                                                                  : Noted(::CreateCompatibleDC(dc));
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  return Fails("CreateCompatibleBitmap", __builtin_return_address(0))
             ? nullptr
             : Noted(::CreateCompatibleBitmap(dc, width, height));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
  return Fails("CreatePatternBrush", __builtin_return_address(0))
             ? nullptr
             : Noted(::CreatePatternBrush(bitmap));
}

HFONT CreateFontIndirectA(const LOGFONTA* logFont) {
  return Fails("CreateFontIndirectA", __builtin_return_address(0))
             ? nullptr
             : Noted(::CreateFontIndirectA(logFont));
}

HFONT CreateFontIndirectW(const LOGFONTW* logFont) {
  return Fails("CreateFontIndirectW", __builtin_return_address(0))
             ? nullptr
             : Noted(::CreateFontIndirectW(logFont));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  return Fails("CreateRectRgnIndirect", __builtin_return_address(0))
             ? nullptr
             : Noted(::CreateRectRgnIndirect(rect));
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth,
                        int cornerHeight) {
  return Fails("CreateRoundRectRgn", __builtin_return_address(0))
             ? nullptr
             : Noted(::CreateRoundRectRgn(left, top, right, bottom, cornerWidth, cornerHeight));
}

HDC GetDC(HWND window) {
  return Fails("GetDC", __builtin_return_address(0)) ? nullptr : Noted(::GetDC(window));
}

HDC GetWindowDC(HWND window) {
  return Fails("GetWindowDC", __builtin_return_address(0)) ? nullptr : Noted(::GetWindowDC(window));
}

}  // namespace runtime::gdi
