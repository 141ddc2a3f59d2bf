// What every control skin shares.
#include "skin/controls/control_common.h"

#include "gdiplus/brush.h"
#include "gdiplus/graphics.h"
#include "skin/engine/settings.h"
#include "skin/paint/compose_background.h"
#include "skin/paint/outlines.h"
#include "skin/paint/scoped_dc.h"
#include "skin/paint/window_geometry.h"

namespace skin {

int LiveRecordIndex(HWND control) {
  const int index = PropertyInt(control, "Hw_FuID");
  if (index < 1 || index > WindowRegistry.Count()) return 0;
  return IsChild(WindowRegistry[index].window, control) ? index : 0;
}

WNDPROC PreviousProc(HWND control) {
  return reinterpret_cast<WNDPROC>(GetPropA(control, "Hw_hProc"));
}

LRESULT PassOn(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(PreviousProc(control), control, message, wParam, lParam);
}

bool IsSkinnedControl(HWND control) { return GetPropA(control, "Hw_hProc") != nullptr; }

bool HoverMove(HWND control, SkinWindowRecord& record, int position, int family) {
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, control, 0};
  TrackMouseEvent(&track);
  record.entryUnderMouse = position;
  return record.hotEntry != record.entryUnderMouse || record.hotFamily != family;
}

bool HasScrollBarStyle(HWND window) {
  return (GetWindowLongPtrA(window, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) != 0;
}

HRGN ScrollBarRegion(HWND window) {
  const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
  HRGN region = nullptr;
  SCROLLBARINFO info{sizeof info};
  if ((style & WS_HSCROLL) && GetScrollBarInfo(window, OBJID_HSCROLL, &info)) {
    region = CreateRectRgnIndirect(&info.rcScrollBar);
  }
  info = SCROLLBARINFO{sizeof info};
  if ((style & WS_VSCROLL) && GetScrollBarInfo(window, OBJID_VSCROLL, &info)) {
    RECT bar = info.rcScrollBar;
    // With both bars the vertical one reaches over the corner box.
    if (style & WS_HSCROLL) bar.bottom += bar.right - bar.left;
    const HRGN vertical = CreateRectRgnIndirect(&bar);
    if (!region) return vertical;
    CombineRgn(region, region, vertical, RGN_OR);
    DeleteObject(vertical);
  }
  return region;
}

RECT RectInParent(HWND window) {
  if (FindRecordIndex(window) != 0) return RECT{};
  return RectRelativeTo(GetParent(window), window);
}

void VeilClientArea(HWND window, HDC dc, bool intoDc) {
  const RECT client = ClientRectInWindow(window);
  const ComposedBackground buffer(window, client);
  if (!buffer.Get()) return;
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  {
    gdip::Graphics graphics;
    graphics.GdipCreateFromHDC(buffer.Get());
    gdip::SolidBrush veil;
    veil.GdipCreateSolidFill(ToArgb(0xFFFFFF, ControlVeilAlpha, true));
    graphics.GdipFillRectangleI(veil, 0, 0, width, height);
  }
  if (intoDc) {
    BitBlt(dc, 0, 0, width, height, buffer.Get(), 0, 0, SRCCOPY);
  } else {
    const ScopedWholeWindowDc windowDc(window);
    BitBlt(windowDc.Get(), client.left, client.top, width, height, buffer.Get(), 0, 0, SRCCOPY);
  }
}

}  // namespace skin
