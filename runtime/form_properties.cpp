// Form: reading and writing the top, caption and visibility of a control.
#include "runtime/dpi.h"
#include "runtime/form.h"

namespace runtime {

// GetWindowRect gives screen coordinates; mapping its two corners, read as two POINTs, from the
// desktop into the parent gives the rectangle relative to the form's client area.
RECT Form::RectInParent(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

int Form::Top(std::string_view control) const {
  const HWND window = ControlHandle(control);
  // The pixel top is turned back into a 96-DPI figure at the form's DPI; 0 when there is no
  // window.
  return window ? Unscaled(RectInParent(window).top, dpi_) : 0;
}

void Form::SetTop(std::string_view control, int top) {
  const HWND window = ControlHandle(control);
  if (!window) return;
  // The current left is kept so only the top moves; SWP_NOSIZE makes the zero width and height
  // ignored.
  const RECT rect = RectInParent(window);
  SetWindowPos(window, nullptr, rect.left, Scaled(top, dpi_), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Text Form::Caption(std::string_view control) const { return WindowText(ControlHandle(control)); }

void Form::SetCaption(std::string_view control, const Text& caption) {
  const HWND window = ControlHandle(control);
  if (window) SetWindowTextA(window, caption.c_str());
}

bool Form::Visible(std::string_view control) const {
  const HWND window = ControlHandle(control);
  return window && (GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Form::SetVisible(std::string_view control, bool visible) {
  const HWND window = ControlHandle(control);
  // SW_SHOWNA shows the control without activating it, so focus stays where it was.
  if (window) ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE);
}

}  // namespace runtime
