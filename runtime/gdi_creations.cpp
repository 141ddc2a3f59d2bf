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

// A DC for `window`, clipped as GetDC (`client`) or GetWindowDC clips by the window's styles, whose
// visible region the system makes afresh: null when it cannot. A DC of the system's cache that was
// handed out while the process's GDI quota was full kept the visible region (and the surface) of
// the window it served before, for lack of a region to make the new one in; the system hands it
// out so for the same window until that window moves, and drawing through it lands elsewhere or
// nowhere. Asked for with a clip region of its own, here an empty one to leave out, the system
// makes the visible region anew every time.
HDC FreshDc(HWND window, bool client) {
  const HRGN nothing = ::CreateRectRgn(0, 0, 0, 0);
  if (!nothing) return nullptr;
  const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
  DWORD flags = DCX_CACHE | DCX_EXCLUDERGN;
  if (style & WS_CLIPSIBLINGS) flags |= DCX_CLIPSIBLINGS;
  if (!client) {
    flags |= DCX_WINDOW;
  } else {
    if (GetClassLongPtrA(window, GCL_STYLE) & CS_PARENTDC) flags |= DCX_PARENTCLIP;
    if ((style & WS_CLIPCHILDREN) && !(style & WS_MINIMIZE)) flags |= DCX_CLIPCHILDREN;
  }
  const HDC dc = GetDCEx(window, nothing, flags);  // which owns the region from here on
  if (!dc) DeleteObject(nothing);
  return dc;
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
  if (Fails("GetDC", __builtin_return_address(0))) return nullptr;
  return Noted(window ? FreshDc(window, true) : ::GetDC(nullptr));
}

HDC GetWindowDC(HWND window) {
  if (Fails("GetWindowDC", __builtin_return_address(0))) return nullptr;
  return Noted(FreshDc(window, false));
}

}  // namespace runtime::gdi
