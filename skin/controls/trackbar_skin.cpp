// The trackbar skin: installing trackbars into a record's trackbarList, TrackbarSkinProc with the
// hover protocol, and the painter that draws the whole window over the skinned background.
#include "skin/controls/trackbar_skin.h"

#include <commctrl.h>

#include "gdiplus/graphics.h"
#include "runtime/callback_guard.h"
#include "runtime/dpi.h"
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

// TrackbarEntry::tickPlacement.
constexpr int kTicksAboveOrLeft = 0;
constexpr int kTicksBelowOrRight = 1;
constexpr int kTicksOnBothSides = 2;
constexpr int kNoTicks = 3;

// Sizes are 96-DPI figures, multiplied by the pixels per 96-DPI unit (`k`) where drawn.
// The channel drawn for a trackbar with a selection range is this thin, centred in the system's.
constexpr REAL kSelectionChannelWidth = 4;

// The thumb: a small dot at rest, a circle under the mouse.
constexpr REAL kRestingDotSize = 4;
constexpr REAL kHotThumbSize = 11;
// At the maximum the resting dot lies this much further along, and the progress line is longer by
// the second figure, so that both reach the end of the channel.
constexpr REAL kDotShiftAtMaximum = 8;
constexpr REAL kLineExtensionAtMaximum = 10;

int TickPlacementOf(LONG_PTR style) {
  if ((style & TBS_NOTICKS) == TBS_NOTICKS) return kNoTicks;
  if ((style & TBS_TOP) == TBS_TOP) return kTicksAboveOrLeft;
  if ((style & TBS_BOTH) == TBS_BOTH) return kTicksOnBothSides;
  return kTicksBelowOrRight;
}

// ---- geometry along and across the direction of travel ----

// A stretch of the trackbar: `along` runs in the direction of travel (x for a horizontal trackbar,
// y for a vertical one), `across` the other way.
struct Stretch {
  REAL along, across, alongSize, acrossSize;
};

// The stretch in window coordinates, as (x, y, width, height).
gdip::RectF InWindow(const Stretch& s, bool vertical) {
  if (vertical) return {s.across, s.along, s.acrossSize, s.alongSize};
  return {s.along, s.across, s.alongSize, s.acrossSize};
}

// Where the client area's origin lies in window coordinates: the trackbar reports its channel and
// thumb in client coordinates, while the painter draws the whole window.
POINT ClientOrigin(HWND trackbar) {
  RECT frame{};
  GetWindowRect(trackbar, &frame);
  POINT origin{0, 0};
  ClientToScreen(trackbar, &origin);
  return {origin.x - frame.left, origin.y - frame.top};
}

// The system's channel. A vertical trackbar reports its channel as if it lay horizontally: the
// rectangle's x values run along the direction of travel, its y values across it. Some systems
// report it as it lies instead; that form is told by the channel running the long way.
Stretch ChannelOf(HWND trackbar, bool vertical, POINT origin) {
  RECT q{};
  SendMessageA(trackbar, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&q));
  if (vertical && q.bottom - q.top > q.right - q.left) {
    q = RECT{q.top, q.left, q.bottom, q.right};
  }
  const LONG alongOrigin = vertical ? origin.y : origin.x;
  const LONG acrossOrigin = vertical ? origin.x : origin.y;
  return {static_cast<REAL>(q.left + alongOrigin), static_cast<REAL>(q.top + acrossOrigin),
          static_cast<REAL>(q.right - q.left), static_cast<REAL>(q.bottom - q.top)};
}

// The along start of the system's thumb.
REAL ThumbStart(HWND trackbar, bool vertical, POINT origin) {
  RECT t{};
  SendMessageA(trackbar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&t));
  return static_cast<REAL>(vertical ? t.top + origin.y : t.left + origin.x);
}

// ---- drawing ----

// A faint rounded panel over the whole window, lit from the top (or the left when vertical).
void DrawPanel(gdip::Graphics& graphics, REAL width, REAL height, bool vertical) {
  graphics.GdipDrawPath(Pen({0x000000, 30}), RoundedPath({0, 0, width - 1, height - 1}, 5));
  const gdip::PointF end = vertical ? gdip::PointF{width - 1, 0} : gdip::PointF{0, height - 1};
  graphics.GdipFillPath(Gradient({0, 0}, end, {0xFFFFFF, 160}, {0x000000, 30}),
                        RoundedPath({1, 1, width - 2, height - 2}, 3));
}

// The channel as drawn: the system's, or a thin one centred in it when a selection is shown.
Stretch DrawnChannel(const Stretch& system, bool selectionRange, REAL k) {
  if (!selectionRange) return system;
  Stretch thin = system;
  thin.across = system.across + (system.acrossSize - kSelectionChannelWidth * k) / 2;
  thin.acrossSize = kSelectionChannelWidth * k;
  return thin;
}

void DrawChannel(gdip::Graphics& graphics, const Stretch& channel, bool vertical) {
  const gdip::RectF box = InWindow(channel, vertical);
  const gdip::PointF end =
      vertical ? gdip::PointF{box.X + box.Width, box.Y} : gdip::PointF{box.X, box.Y + box.Height};
  graphics.GdipFillPath(Gradient({box.X, box.Y}, end, {0x000000, 50}, {0x000000, 30}),
                        RoundedPath(box, 1));
}

// The round thumb: white, shaded towards its bottom edge, with a soft outline.
void DrawThumb(gdip::Graphics& graphics, const gdip::RectF& box, REAL k) {
  const EllipsePath thumb(box);
  gdip::SolidBrush white;
  white.GdipCreateSolidFill(Argb({0xFFFFFF, 255}));
  graphics.GdipFillPath(white, thumb);
  graphics.GdipFillPath(Gradient({box.X, box.Y}, {box.X, box.Y + box.Height}, {0xFFFFFF, 0},
                                 {0x000000, 90}),
                        thumb);
  graphics.GdipDrawPath(Pen({0x000000, 50}, k), thumb);
}

// Where the thumb is drawn: under the mouse a circle standing out of the channel (further in when
// the ticks leave room on the near side), at rest a dot on the channel.
Stretch ThumbBox(const TrackbarEntry& entry, REAL channelAcross, REAL thumbStart, bool atMaximum,
                 REAL k) {
  if (entry.hot == 1) {
    REAL rise = 4;
    if (entry.tickPlacement == kTicksAboveOrLeft) rise -= 2;
    if (entry.tickPlacement == kTicksOnBothSides) rise -= 1;
    return {thumbStart, channelAcross - rise * k, kHotThumbSize * k, kHotThumbSize * k};
  }
  const REAL along = atMaximum ? thumbStart + kDotShiftAtMaximum * k : thumbStart;
  return {along, channelAcross - 0.5f * k, kRestingDotSize * k, kRestingDotSize * k};
}

// The selection as a line inside the channel, scaled from range units to pixels as if the range
// started at 0. A maximum of 0 gives no scale, and no line.
void DrawSelection(gdip::Graphics& graphics, HWND trackbar, const Stretch& system,
                   const Stretch& channel, REAL maximum, bool vertical, REAL k) {
  if (maximum == 0) return;
  const auto start = static_cast<REAL>(SendMessageA(trackbar, TBM_GETSELSTART, 0, 0));
  const auto end = static_cast<REAL>(SendMessageA(trackbar, TBM_GETSELEND, 0, 0));
  const REAL scale = system.alongSize / maximum;
  const gdip::RectF box = InWindow(
      {system.along + start * scale, channel.across + k, (end - start) * scale, k}, vertical);
  graphics.GdipDrawRectangle(Pen({0xFFFFFF, 160}, k), box.X, box.Y, box.Width, box.Height);
}

// The accent line from the start of the channel up to the thumb; nothing while the thumb covers
// the channel's start.
void DrawProgressLine(gdip::Graphics& graphics, const Stretch& system, const Stretch& channel,
                      REAL thumbStart, bool atMaximum, bool vertical, REAL k) {
  REAL length = thumbStart - k - system.along;
  if (atMaximum) length += kLineExtensionAtMaximum * k;
  if (length <= 0) return;
  const gdip::RectF box = InWindow({system.along, channel.across + k, length, k}, vertical);
  graphics.GdipDrawRectangle(Pen({AccentColour, 200}, k), box.X, box.Y, box.Width, box.Height);
}

// ---- the messages ----

// A move over the trackbar: the large thumb when this entry of this family is not the one drawn hot
// last.
void TrackHover(HWND trackbar, int recordIndex, int position) {
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  if (!HoverMove(trackbar, record, position, ControlFamily::Trackbar)) return;
  record.trackbarList[position].hot = 1;
  PaintTrackbar(recordIndex, position);
  MarkHot(record, ControlFamily::Trackbar);
}

// The mouse has left: the resting dot comes back, and the next move draws the large thumb again.
void EndHover(int recordIndex, int position) {
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  EndHot(record, position, ControlFamily::Trackbar);
  record.trackbarList[position].hot = 0;
  PaintTrackbar(recordIndex, position);
}

}  // namespace

void SkinTrackbars(int recordIndex, HWND window) {
  if (!SkinControls) return;
  ForEachChildOfClass(window, TRACKBAR_CLASSA, [recordIndex](HWND trackbar) {
    if (IsSkinnedControl(trackbar)) return;
    const LONG_PTR style = GetWindowLongPtrA(trackbar, GWL_STYLE);
    const int position =
        RegisterControl(recordIndex, &SkinWindowRecord::trackbarList, trackbar, TrackbarSkinProc);
    TrackbarEntry& entry = WindowRegistry[recordIndex].trackbarList[position];
    entry.vertical = (style & TBS_VERT) ? 1 : 0;
    entry.tickPlacement = TickPlacementOf(style);
    entry.selectionRange = (style & TBS_ENABLESELRANGE) ? 1 : 0;
  });
}

namespace {

LRESULT TrackbarSkinMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const int recordIndex = SkinningRecordIndex(window);
  if (recordIndex == 0) return PassOn(window, message, wParam, lParam);
  const int position = PropertyInt(window, property::Hw_lbID);
  // A position outside the list is the counted arrays' fatal error, whatever the message.
  static_cast<void>(WindowRegistry[recordIndex].trackbarList[position]);

  switch (message) {
    case WM_MOVE:
      PaintTrackbar(recordIndex, position);
      break;
    case WM_PAINT:
      return PaintWholeControl(window, wParam, lParam,
                               [&] { PaintTrackbar(recordIndex, position); });
    case WM_ERASEBKGND:
      SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
      return 1;
    case WM_NCPAINT:
      PaintTrackbar(recordIndex, position);
      return 1;  // the system frame is not drawn
    case WM_MOUSEMOVE:
      TrackHover(window, recordIndex, position);
      break;
    case WM_MOUSELEAVE:
      EndHover(recordIndex, position);
      break;
    default:
      break;
  }
  return PassOn(window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK TrackbarSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return runtime::GuardedMessage(PreviousProc(window), window, message, wParam, lParam, [&] {
    return TrackbarSkinMessage(window, message, wParam, lParam);
  });
}

void PaintTrackbar(int recordIndex, int entryIndex) {
  const TrackbarEntry& entry = WindowRegistry[recordIndex].trackbarList[entryIndex];
  const HWND trackbar = entry.window;
  RECT frame{};
  if (!GetWindowRect(trackbar, &frame)) return;
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const ComposedBackground buffer(trackbar, RECT{0, 0, width, height});
  if (!buffer.Get()) return;
  {
    gdip::Graphics graphics;
    graphics.GdipCreateFromHDC(buffer.Get());
    const bool vertical = entry.vertical == 1;
    const bool selectionRange = entry.selectionRange == 1;
    // The minimum is taken as 0: only the maximum scales the selection.
    const auto position = static_cast<REAL>(SendMessageA(trackbar, TBM_GETPOS, 0, 0));
    const auto maximum = static_cast<REAL>(SendMessageA(trackbar, TBM_GETRANGEMAX, 0, 0));
    const bool atMaximum = position == maximum;
    const POINT origin = ClientOrigin(trackbar);
    // Pixels per 96-DPI unit.
    const REAL k = static_cast<REAL>(WindowRegistry[recordIndex].dpi) / runtime::kDesignDpi;

    if (TrackbarOption != 0) {
      DrawPanel(graphics, static_cast<REAL>(width), static_cast<REAL>(height), vertical);
    }
    const Stretch system = ChannelOf(trackbar, vertical, origin);
    const Stretch channel = DrawnChannel(system, selectionRange, k);
    DrawChannel(graphics, channel, vertical);
    const REAL thumbStart = ThumbStart(trackbar, vertical, origin);
    DrawThumb(graphics,
              InWindow(ThumbBox(entry, channel.across, thumbStart, atMaximum, k), vertical), k);
    if (selectionRange) DrawSelection(graphics, trackbar, system, channel, maximum, vertical, k);
    DrawProgressLine(graphics, system, channel, thumbStart, atMaximum, vertical, k);
  }
  const ScopedWholeWindowDc target(trackbar);
  BitBlt(target.Get(), 0, 0, width, height, buffer.Get(), 0, 0, SRCCOPY);
}

}  // namespace skin
