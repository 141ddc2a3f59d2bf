// The skin of up-down controls: installing them into a record's upDownList, UpDownSkinProc with the
// hover protocol (family 8, repainting also when the mouse crosses from one half to the other), and
// the painter of the two halves.
#include "skin/controls/updown_skin.h"

#include <commctrl.h>

#include "gdiplus/graphics.h"
#include "resources/pictures.h"
#include "runtime/callback_guard.h"
#include "runtime/dpi.h"
#include "runtime/scoped_gdi.h"
#include "skin/controls/control_common.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/paint/built_in_pictures.h"
#include "skin/paint/compose_background.h"
#include "skin/paint/outlines.h"
#include "skin/paint/scoped_dc.h"
#include "skin/paint/tinted_shapes.h"
#include "skin/paint/window_geometry.h"

namespace skin {

namespace {

using gdip::REAL;

// Corner size of the plate and of each half at 96 DPI.
constexpr int kCorner = 3;

UpDownEntry& EntryAt(int recordIndex, int position) {
  return WindowRegistry[recordIndex].upDownList[position];
}

// The window's width and height.
// The halves of a control: each F by G, the second at `second` (the first is at the origin).
struct Halves {
  int width;   // F
  int height;  // G
  POINT second;
};

// A vertical control is split at floor(H / 2) into an upper and a lower half; a horizontal one at
// floor(W / 2) into a left and a right half.
Halves HalvesOf(SIZE size, bool horizontal) {
  if (horizontal) return {size.cx / 2, size.cy, {size.cx / 2, 0}};
  return {size.cx, size.cy / 2, {0, size.cy / 2}};
}

// Along the split axis, the mouse's coordinate (signed words of the lParam).
int MouseAlongSplit(LPARAM mouse, bool horizontal) {
  return horizontal ? static_cast<short>(LOWORD(mouse)) : static_cast<short>(HIWORD(mouse));
}

// What a half is filled and outlined with.
struct HalfLook {
  Tint pen, from, to;
};

// The lit half shows the accent; pressed, its gradient is reversed. A resting half is a faint
// white-to-accent wash, the upper half of a vertical control a little lighter than the rest.
HalfLook LookOf(bool lit, bool pressed, bool upperOfVertical) {
  if (lit && pressed) return {{AccentColour, 200}, {AccentColour, 100}, {0xFFFFFF, 150}};
  if (lit) return {{AccentColour, 200}, {0xFFFFFF, 100}, {AccentColour, 150}};
  return {{0x000000, 100}, {0xFFFFFF, upperOfVertical ? 60 : 20}, {AccentColour, 100}};
}

// A compiled-in arrow, from its master for `dpi`, centred on whole pixels in the F by G half at
// `origin`.
void DrawArrow(gdip::Graphics& graphics, const unsigned char* picture, POINT origin,
               const Halves& halves, UINT dpi) {
  const SIZE size = BuiltInPictureSize(picture, dpi);
  DrawBuiltInPicture(graphics, picture, static_cast<REAL>(origin.x + (halves.width - size.cx) / 2),
                     static_cast<REAL>(origin.y + (halves.height - size.cy) / 2), dpi);
}

// One half at `origin`: its rounded shape filled with the gradient along the split axis, its arrow,
// and its outline.
void DrawHalf(gdip::Graphics& graphics, POINT origin, const Halves& halves, bool horizontal,
              const HalfLook& look, const unsigned char* arrow, UINT dpi) {
  const int line = runtime::Scaled(1, dpi);
  const RoundedPath path(origin.x, origin.y, halves.width - line, halves.height - line,
                         runtime::Scaled(kCorner, dpi));
  const gdip::PointF start{static_cast<REAL>(origin.x), static_cast<REAL>(origin.y)};
  const gdip::PointF end = horizontal
                               ? gdip::PointF{static_cast<REAL>(origin.x + halves.width), start.Y}
                               : gdip::PointF{start.X, static_cast<REAL>(origin.y + halves.height)};
  gdip::LinearGradientBrush gradient;
  gradient.GdipCreateLineBrush(start, end, Argb(look.from), Argb(look.to));
  graphics.GdipFillPath(gradient, path);
  DrawArrow(graphics, arrow, origin, halves, dpi);
  gdip::Pen pen;
  pen.GdipCreatePen1(Argb(look.pen), static_cast<REAL>(line));
  graphics.GdipDrawPath(pen, path);
}

// ---- the messages ----

// A move: the control is drawn lit when another control (or family) was lit last, or when the
// mouse has crossed into the other half. The position is kept for later paints.
void TrackHover(HWND control, int recordIndex, int position, LPARAM mouse) {
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  const bool otherControl = HoverMove(control, record, position, ControlFamily::UpDown);
  const int part = UpDownPartAt(recordIndex, position, mouse);
  UpDownEntry& entry = EntryAt(recordIndex, position);
  // The control's own procedure invalidates it as the mouse moves; the WM_PAINT that follows lights
  // the half found from lastMouse, which must therefore be the one under the mouse now.
  entry.lastMouse = mouse;
  if (!otherControl && part == entry.hotPart) return;
  PaintUpDown(recordIndex, position, true, std::nullopt, mouse);
  entry.hot = 1;
  entry.hotPart = part;
  MarkHot(record, ControlFamily::UpDown);
}

void EndHover(int recordIndex, int position) {
  EndHot(WindowRegistry[recordIndex], position, ControlFamily::UpDown);
  EntryAt(recordIndex, position).hot = 0;
  PaintUpDown(recordIndex, position, false);
}

// The button goes down or up over the control; its own procedure still runs the spinning.
void NotePress(int recordIndex, int position, bool pressed, LPARAM mouse) {
  UpDownEntry& entry = EntryAt(recordIndex, position);
  entry.pressed = pressed ? 1 : 0;
  entry.lastMouse = mouse;
}

}  // namespace

void SkinUpDowns(int recordIndex, HWND window) {
  if (!SkinControls) return;
  ForEachChildOfClass(window, UPDOWN_CLASSA, [recordIndex](HWND control) {
    if (IsSkinnedControl(control)) return;
    const int position =
        RegisterControl(recordIndex, &SkinWindowRecord::upDownList, control, UpDownSkinProc);
    EntryAt(recordIndex, position).horizontal =
        (GetWindowLongPtrA(control, GWL_STYLE) & UDS_HORZ) != 0 ? 1 : 0;
  });
}

namespace {

LRESULT UpDownSkinMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const int recordIndex = SkinningRecordIndex(window);
  if (recordIndex == 0) return PassOn(window, message, wParam, lParam);
  const int position = PropertyInt(window, property::Hw_lbID);

  switch (message) {
    case WM_MOVE:
      PaintUpDown(recordIndex, position);
      break;
    case WM_PAINT:
      return PaintWholeControl(window, wParam, lParam,
                               [&] { PaintUpDown(recordIndex, position); });
    case WM_ERASEBKGND:
      SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
      return 1;  // the painter covers the whole control
    case WM_NCPAINT:
      return 1;
    case WM_MOUSEMOVE:
      TrackHover(window, recordIndex, position, lParam);
      break;
    case WM_MOUSELEAVE:
      EndHover(recordIndex, position);
      break;
    case WM_LBUTTONDOWN:
      NotePress(recordIndex, position, true, lParam);
      break;
    case WM_LBUTTONUP:
      NotePress(recordIndex, position, false, lParam);
      break;
    default:
      break;
  }
  return PassOn(window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK UpDownSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return runtime::GuardedMessage(PreviousProc(window), window, message, wParam, lParam, [&] {
    return UpDownSkinMessage(window, message, wParam, lParam);
  });
}

int UpDownPartAt(int recordIndex, int entry, LPARAM mouse) {
  const UpDownEntry& control = EntryAt(recordIndex, entry);
  const bool horizontal = control.horizontal != 0;
  const Halves halves = HalvesOf(WindowSize(control.window), horizontal);
  const int split = horizontal ? halves.width : halves.height;
  return MouseAlongSplit(mouse, horizontal) > split ? 1 : 0;
}

void PaintUpDown(int recordIndex, int entry, std::optional<bool> hot, std::optional<bool> pressed,
                 std::optional<LPARAM> mouse) {
  const UpDownEntry& control = EntryAt(recordIndex, entry);
  const bool isHot = hot.value_or(control.hot != 0);
  const bool isPressed = pressed.value_or(control.pressed != 0);
  const LPARAM where = mouse.value_or(control.lastMouse);
  const bool horizontal = control.horizontal != 0;
  const SIZE size = WindowSize(control.window);
  const Halves halves = HalvesOf(size, horizontal);

  const ComposedBackground buffer(control.window, RECT{0, 0, size.cx, size.cy});
  if (!buffer.Get()) return;
  {
    gdip::Graphics graphics;
    graphics.GdipCreateFromHDC(buffer.Get());
    graphics.GdipSetSmoothingMode(gdip::SmoothingMode::AntiAlias);
    graphics.GdipSetCompositingQuality(gdip::CompositingQuality::HighQuality);

    gdip::SolidBrush plate;
    plate.GdipCreateSolidFill(Argb({0xFFFFFF, 160}));
    const UINT dpi = WindowRegistry[recordIndex].dpi;
    const int line = runtime::Scaled(1, dpi);
    graphics.GdipFillPath(
        plate, RoundedPath(0, 0, size.cx - line, size.cy - line, runtime::Scaled(kCorner, dpi)));

    // The lit half is known only while hot: 2 past the split, else 1; 0 none.
    const int split = horizontal ? halves.width : halves.height;
    const int litHalf = isHot ? (MouseAlongSplit(where, horizontal) > split ? 2 : 1) : 0;
    DrawHalf(graphics, POINT{0, 0}, halves, horizontal,
             LookOf(litHalf == 1, isPressed, !horizontal),
             horizontal ? resources::LeftArrowImage : resources::UpArrowImage, dpi);
    DrawHalf(graphics, halves.second, halves, horizontal, LookOf(litHalf == 2, isPressed, false),
             horizontal ? resources::RightArrowImage : resources::ComboArrowImage, dpi);
  }
  const ScopedWholeWindowDc target(control.window);
  BitBlt(target.Get(), 0, 0, size.cx, size.cy, buffer.Get(), 0, 0, SRCCOPY);
}

}  // namespace skin
