// The progress bar skin: installing progress bars into a record's progressList, ProgressBarSkinProc,
// and the painter of the rounded trough and bar.
#include "skin/controls/progress_skin.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>

#include "gdiplus/graphics.h"
#include "runtime/callback_guard.h"
#include "runtime/scoped_gdi.h"
#include "skin/controls/control_common.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/paint/compose_background.h"
#include "skin/paint/outlines.h"
#include "skin/paint/scoped_dc.h"
#include "skin/paint/tinted_shapes.h"

namespace skin {

namespace {

using gdip::REAL;

// The filled part of the bar in window coordinates, and the two points its gradient runs between.
struct Bar {
  int x = 0, y = 0, width = 0, height = 0;
  gdip::PointF from, to;
  int length = 0;  // along the direction of filling; nothing is drawn unless it is positive
};

// p × extent / n, kept within 0..extent before it becomes an integer: an empty range (n = 0) gives
// 0, and a position past the range, or a huge one, a full bar rather than an unrepresentable
// length.
int FilledLength(REAL p, REAL n, int extent) {
  if (n == 0) return 0;
  return static_cast<int>(std::clamp(p * static_cast<REAL>(extent) / n, REAL{0},
                                     static_cast<REAL>(extent)));
}

// The position is scaled as counted from 0, not from the low end of the range. A vertical bar fills
// from the bottom up.
Bar BarOf(HWND progress, bool vertical, int width, int height) {
  PBRANGE range{};
  SendMessageA(progress, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
  const auto p = static_cast<REAL>(SendMessageA(progress, PBM_GETPOS, 0, 0));
  // The difference is taken in integers: as reals, the ends of a narrow range of large numbers
  // would round to the same value.
  const auto n = static_cast<REAL>(static_cast<int64_t>(range.iHigh) - range.iLow);
  Bar bar;
  if (!vertical) {
    bar.length = FilledLength(p, n, width);
    bar.width = bar.length;
    bar.height = height;
    bar.to = {0, static_cast<REAL>(height - 1)};
    return bar;
  }
  bar.length = FilledLength(p, n, height);
  if (bar.length <= 0) return bar;
  const auto h = static_cast<REAL>(height);
  bar.y = static_cast<int>(std::clamp(h - (h / n) * p, REAL{0}, h));
  bar.width = width;
  bar.height = bar.length;
  bar.from = {0, static_cast<REAL>(bar.y)};
  bar.to = {static_cast<REAL>(width - 1), static_cast<REAL>(bar.y)};
  return bar;
}

// The trough, `w` x `h` in 96-DPI figures.
void DrawTrough(gdip::Graphics& graphics, REAL w, REAL h, bool vertical) {
  graphics.GdipDrawPath(Pen({0x000000, 50}), RoundedPath(0, 0, w - 1, h - 1, 5));
  const gdip::PointF end = vertical ? gdip::PointF{w - 1, 0} : gdip::PointF{0, h - 1};
  graphics.GdipFillPath(Gradient({0, 0}, end, {0xFFFFFF, 160}, {0x000000, 30}),
                        RoundedPath(1, 1, w - 2, h - 2, 1));
}

// The bar: light at its start, the accent colour at its far side, with an accent outline. `bar` is
// in pixels, drawn in 96-DPI figures under a DPI scale of `factor`.
void DrawBar(gdip::Graphics& graphics, const Bar& bar, REAL factor) {
  const auto design = [factor](int pixels) { return static_cast<REAL>(pixels) / factor; };
  const RoundedPath shape(design(bar.x) + 1, design(bar.y) + 1, design(bar.width) - 3,
                          design(bar.height) - 3, 3);
  const gdip::PointF from{bar.from.X / factor, bar.from.Y / factor};
  const gdip::PointF to{bar.to.X / factor, bar.to.Y / factor};
  graphics.GdipFillPath(Gradient(from, to, {0xFFFFFF, 90}, {AccentColour, 255}), shape);
  graphics.GdipDrawPath(Pen({AccentColour, 150}), shape);
}

}  // namespace

void SkinProgressBars(int recordIndex, HWND window) {
  if (!SkinControls) return;
  ForEachChildOfClass(window, PROGRESS_CLASSA, [recordIndex](HWND progress) {
    if (IsSkinnedControl(progress)) return;
    const LONG_PTR style = GetWindowLongPtrA(progress, GWL_STYLE);
    const int position =
        RegisterControl(recordIndex, &SkinWindowRecord::progressList, progress, ProgressBarSkinProc);
    WindowRegistry[recordIndex].progressList[position].vertical = (style & PBS_VERTICAL) ? 1 : 0;
  });
}

namespace {

LRESULT ProgressBarSkinMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const int recordIndex = SkinningRecordIndex(window);
  if (recordIndex == 0) return PassOn(window, message, wParam, lParam);
  const int position = PropertyInt(window, property::Hw_lbID);
  // A position outside the list is the counted arrays' fatal error, whatever the message.
  static_cast<void>(WindowRegistry[recordIndex].progressList[position]);

  switch (message) {
    case WM_MOVE:
      PaintProgressBar(recordIndex, position);
      break;
    case WM_PAINT:
      return PaintWholeControl(window, wParam, lParam,
                               [&] { PaintProgressBar(recordIndex, position); });
    case WM_ERASEBKGND:
      SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
      return 1;
    case WM_NCPAINT:
      PaintProgressBar(recordIndex, position);
      return 1;  // the system frame is not drawn
    default:
      break;
  }
  return PassOn(window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK ProgressBarSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return runtime::GuardedMessage(PreviousProc(window), window, message, wParam, lParam, [&] {
    return ProgressBarSkinMessage(window, message, wParam, lParam);
  });
}

void PaintProgressBar(int recordIndex, int entryIndex) {
  const ProgressBarEntry& entry = WindowRegistry[recordIndex].progressList[entryIndex];
  const HWND progress = entry.window;
  RECT frame{};
  if (!GetWindowRect(progress, &frame)) return;
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const ComposedBackground buffer(progress, RECT{0, 0, width, height});
  if (!buffer.Get()) return;
  {
    gdip::Graphics graphics;
    graphics.GdipCreateFromHDC(buffer.Get());
    const bool vertical = entry.vertical == 1;
    const ScopedDpiScale scale(graphics, ControlDpi(progress));
    const REAL factor = scale.Factor();
    DrawTrough(graphics, static_cast<REAL>(width) / factor, static_cast<REAL>(height) / factor,
               vertical);
    const Bar bar = BarOf(progress, vertical, width, height);
    if (bar.length > 0) DrawBar(graphics, bar, factor);
  }
  const ScopedWholeWindowDc target(progress);
  BitBlt(target.Get(), 0, 0, width, height, buffer.Get(), 0, 0, SRCCOPY);
}

}  // namespace skin
