// The DPI a window is shown at, and the frame drawn at a DPI. GetDpiForWindow and
// AdjustWindowRectExForDpi exist from Windows 10 1607 on; earlier systems have one DPI for the
// whole screen.
#include "runtime/dpi.h"

namespace runtime {

namespace {

using GetDpiForWindowRoutine = UINT(WINAPI*)(HWND);

using AdjustForDpiRoutine = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

// The routine `name` of user32, or null where the system has none.
template <typename Routine>
Routine User32Routine(const char* name) {
  return reinterpret_cast<Routine>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}

GetDpiForWindowRoutine SystemGetDpiForWindow() {
  static const auto routine = User32Routine<GetDpiForWindowRoutine>("GetDpiForWindow");
  return routine;
}

AdjustForDpiRoutine SystemAdjustForDpi() {
  static const auto routine = User32Routine<AdjustForDpiRoutine>("AdjustWindowRectExForDpi");
  return routine;
}

UINT ScreenDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

}  // namespace

UINT WindowDpi(HWND window) {
  if (window) {
    if (const auto routine = SystemGetDpiForWindow()) {
      if (const UINT dpi = routine(window)) return dpi;
    }
  }
  return ScreenDpi();
}

// Without AdjustWindowRectExForDpi the system has one DPI, which the frame metrics follow.
SIZE OuterSize(SIZE client, DWORD style, DWORD exStyle, UINT dpi) {
  RECT rect{0, 0, client.cx, client.cy};
  if (const auto adjust = SystemAdjustForDpi()) {
    adjust(&rect, style, FALSE, exStyle, dpi);
  } else {
    AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  }
  return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace runtime
