// Transparent label: window class and procedure.
#include "runtime/transparent_label.h"

#include "runtime/callback_guard.h"
#include "runtime/scoped_gdi.h"
#include "runtime/text.h"

namespace runtime {
namespace {

// Window extra bytes: the borrowed font set by WM_SETFONT.
constexpr int kFontSlot = 0;

// Zero until WM_SETFONT stores a handle, or after it stores 0; the label is then drawn in the
// stock GUI font.
HFONT LabelFont(HWND label) {
  const auto font = reinterpret_cast<HFONT>(GetWindowLongPtrA(label, kFontSlot));
  return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Has the parent repaint (and erase) the area under the label, the label included.
void RepaintUnder(HWND label) {
  // The screen rectangle is mapped as two points into the parent's client coordinates. RDW_ERASE
  // repaints the parent's background there, and RDW_ALLCHILDREN repaints the label over it, which
  // clears stale text.
  const HWND parent = GetParent(label);
  RECT rect{};
  GetWindowRect(label, &rect);
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  RedrawWindow(parent, &rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Text only: the background stays what the parent painted.
void Paint(HWND label) {
  ScopedPaint paint(label);
  RECT client{};
  GetClientRect(label, &client);
  const Text text = WindowText(label);
  ScopedSelect font(paint.Dc(), LabelFont(label));
  // Transparent mode leaves the parent's pixels between the glyphs. DT_WORDBREAK wraps at the
  // client width, and DT_NOPREFIX prints '&' as it is.
  SetBkMode(paint.Dc(), TRANSPARENT);
  SetTextColor(paint.Dc(), GetSysColor(COLOR_BTNTEXT));
  DrawTextA(paint.Dc(), text.c_str(), static_cast<int>(text.size()), &client,
            DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
}

LRESULT LabelMessage(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Reports the background as erased without painting it, so what the parent drew stays.
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint(label);
      return 0;
    case WM_SETFONT:
      SetWindowLongPtrA(label, kFontSlot, static_cast<LONG_PTR>(wParam));
      // The low word of lParam asks for a redraw; FALSE skips erasing, which this class never does
      // for itself.
      if (LOWORD(lParam)) InvalidateRect(label, nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return GetWindowLongPtrA(label, kFontSlot);
    case WM_SETTEXT: {
      // The default procedure stores the text first, so the repaint that follows draws the new
      // text.
      const LRESULT result = DefWindowProcA(label, message, wParam, lParam);
      RepaintUnder(label);
      return result;
    }
    case WM_SHOWWINDOW:
      // Clears the area under the label as it is shown or hidden; the default procedure still runs
      // after the break.
      RepaintUnder(label);
      break;
  }
  return DefWindowProcA(label, message, wParam, lParam);
}

LRESULT CALLBACK LabelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardedMessage(nullptr, label, message, wParam, lParam,
                        [&] { return LabelMessage(label, message, wParam, lParam); });
}

}  // namespace

WNDCLASSEXA TransparentLabelClass(HINSTANCE instance) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &LabelProc;
  windowClass.cbWndExtra = sizeof(LONG_PTR);
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kTransparentLabelClass;
  return windowClass;
}

}  // namespace runtime
