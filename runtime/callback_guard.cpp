// Handing on a message whose handling threw.
#include "runtime/callback_guard.h"

#include "runtime/scoped_window_dc.h"

namespace runtime {

namespace {

LRESULT Previous(WNDPROC previous, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!previous) return DefWindowProcA(window, message, wParam, lParam);
  return CallWindowProcA(previous, window, message, wParam, lParam);
}

// The client area in the class's plain background, as `previous` erases it.
void ErasePlain(WNDPROC previous, HWND window) {
  const ScopedWindowDc dc(window);
  if (dc.Get()) Previous(previous, window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.Get()), 0);
}

}  // namespace

LRESULT PassOnFailedMessage(WNDPROC previous, HWND window, UINT message, WPARAM wParam,
                            LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      return FALSE;
    case WM_CREATE:
      return -1;
    case WM_PAINT:
      ErasePlain(previous, window);
      RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
      break;
    default:
      break;
  }
  return Previous(previous, window, message, wParam, lParam);
}

}  // namespace runtime
