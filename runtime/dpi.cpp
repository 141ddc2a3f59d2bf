// The DPI a window is shown at. GetDpiForWindow exists from Windows 10 1607 on; earlier systems
// have one DPI for the whole screen.
#include "runtime/dpi.h"

namespace runtime {

namespace {

using GetDpiForWindowRoutine = UINT(WINAPI*)(HWND);

GetDpiForWindowRoutine SystemGetDpiForWindow() {
  static const auto routine = reinterpret_cast<GetDpiForWindowRoutine>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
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

}  // namespace runtime
