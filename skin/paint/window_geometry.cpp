// Window rectangles, class and style questions, and child-window clipping and invalidation.
#include "skin/paint/window_geometry.h"

#include <algorithm>
#include <vector>

#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/paint/owner_lookup.h"

namespace skin {

namespace {

// The screen rectangle of the whole window, frame included; every rectangle below starts from it.
RECT WindowRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// `rect` moved by minus (`left`, `top`).
RECT Shifted(RECT rect, LONG left, LONG top) {
  return {rect.left - left, rect.top - top, rect.right - left, rect.bottom - top};
}

// Where the window's client area starts on the screen. The back buffer of a skinned window covers
// its client area, whatever frame the system keeps around it.
POINT ClientOriginOf(HWND window) {
  POINT origin{0, 0};
  // A null window keeps the origin at (0, 0), so shifting by it leaves the rectangle in screen
  // coordinates.
  if (window) ClientToScreen(window, &origin);
  return origin;
}

// Half of `value`, rounded down.
int FloorHalf(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

bool IsVisibleStyle(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0; }

// A child a paint of its parent leaves alone: visible and not transparent.
bool IsClippedOut(HWND child) {
  // Only the style bit is read, so a child of a hidden parent still counts as clipped out.
  return IsVisibleStyle(child) && !(GetWindowLongA(child, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
}

// `child` as it stands now.
ChildPlace PlaceOf(HWND child) {
  const bool clipped = IsClippedOut(child);
  // An unclipped child keeps an all-zero rectangle, so StandsAsKept sees no change when such a
  // child only moves.
  return {child, clipped, clipped ? ChildRectInParentClient(child) : RECT{}};
}

// Whether the kept `place` is how its child still stands, a direct child of `parent`.
bool StandsAsKept(const ChildPlace& place, HWND parent) {
  // A child that was destroyed or given another parent makes the whole kept set stale.
  if (!IsWindow(place.child) || GetParent(place.child) != parent) return false;
  const ChildPlace now = PlaceOf(place.child);
  // Both the clipped state and the rectangle must match; showing, hiding or moving a clipped child
  // breaks the match.
  return now.clipped == place.clipped && EqualRect(&now.rect, &place.rect);
}

// Calls `visit` with every direct child of `window`.
template <typename Visit>
void ForEachChild(HWND window, Visit visit) {
  // With a parent given, FindWindowExA walks only that parent's direct children, in Z order.
  for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child;
       child = FindWindowExA(window, child, nullptr, nullptr)) {
    visit(child);
  }
}

}  // namespace

RECT OffsetInTopLevel(HWND window) {
  // Index 0 means no record, so a registered window answers all zeros here.
  if (FindRecordIndex(window)) return {};
  const int record = FindTopLevelIndex(window);
  const HWND topLevel = record ? WindowRegistry[record].window : nullptr;
  HWND ancestor = GetParent(window);
  while (ancestor && ancestor != topLevel) ancestor = GetParent(ancestor);
  const POINT origin = ClientOriginOf(ancestor);
  return Shifted(WindowRectOf(window), origin.x, origin.y);
}

RECT RectRelativeTo(HWND reference, HWND window) {
  const RECT origin = WindowRectOf(reference);
  return Shifted(WindowRectOf(window), origin.left, origin.top);
}

RECT RectRelativeToRoot(HWND window) {
  const POINT origin = ClientOriginOf(GetAncestor(window, GA_ROOT));
  return Shifted(WindowRectOf(window), origin.x, origin.y);
}

RECT ClientRect(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return client;
}

RECT ClientRectInWindow(HWND window) {
  const RECT outer = WindowRectOf(window);
  RECT client{};
  GetClientRect(window, &client);
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  // A scroll bar is taken as 17 pixels whatever the system metrics say.
  const int vertical = (style & WS_VSCROLL) ? 17 : 0;
  const int horizontal = (style & WS_HSCROLL) ? 17 : 0;
  const int clientWidth = client.right - client.left;
  const int clientHeight = client.bottom - client.top;
  // FloorHalf splits the frame evenly: outer width 326, client 300, vertical bar 17 leaves 9, so
  // left is 4; a difference of -3 gives -2.
  const int left = FloorHalf((outer.right - outer.left) - (clientWidth + vertical));
  const int top = FloorHalf((outer.bottom - outer.top) - (clientHeight + horizontal));
  return {left, top, left + clientWidth, top + clientHeight};
}

RECT ChildRectInParentClient(HWND window) {
  if (FindRecordIndex(window)) return {};
  POINT origin{};
  ClientToScreen(GetParent(window), &origin);
  return Shifted(WindowRectOf(window), origin.x, origin.y);
}

runtime::Text WindowClassName(HWND window) {
  char name[256] = {};
  // The buffer holds 255 characters and the terminator, so a longer name is cut.
  GetClassNameA(window, name, sizeof name);
  return name;
}

bool IsOwnerDrawListBox(HWND window) {
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  return WindowClassName(window) == "ListBox" && (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE));
}

bool IsAutoRadioButton(HWND window) {
  // The low four style bits hold the button type, so other style bits do not affect the match.
  return (GetWindowLongA(window, GWL_STYLE) & 0xF) == BS_AUTORADIOBUTTON;
}

HDC ExcludeChildWindows(HWND window, HDC dc) {
  ForEachChild(window, [dc](HWND child) {
    if (!IsClippedOut(child)) return;
    const RECT rect = ChildRectInParentClient(child);
    // The rectangle is relative to the parent's client area, so `dc` must be a client-area DC of
    // `window`.
    ExcludeClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
  });
  return dc;
}

HDC ExcludeKeptChildWindows(SkinWindowRecord& record, HDC dc) {
  std::vector<ChildPlace>& places = record.childPlaces;
  // Checked on every call; the check is true for an empty list, so a window without children keeps
  // its empty set once taken.
  const bool kept = record.childPlacesTaken &&
                    std::all_of(places.begin(), places.end(), [&](const ChildPlace& p) {
                      return StandsAsKept(p, record.window);
                    });
  if (!kept) {
    places.clear();
    // Every child is kept, clipped or not, so a later show or style change of an unclipped child
    // is noticed.
    ForEachChild(record.window, [&places](HWND child) { places.push_back(PlaceOf(child)); });
    record.childPlacesTaken = true;
  }
  for (const ChildPlace& place : places) {
    if (place.clipped) {
      ExcludeClipRect(dc, place.rect.left, place.rect.top, place.rect.right, place.rect.bottom);
    }
  }
  return dc;
}

void InvalidateVisibleChildren(HWND window) {
  ForEachChild(window, [](HWND child) {
    // TRUE asks for the background to be erased before the child repaints.
    if (IsVisibleStyle(child)) InvalidateRect(child, nullptr, TRUE);
  });
}

SIZE WindowSize(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

MONITORINFO NearestMonitor(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // MONITOR_DEFAULTTONEAREST gives a monitor even for a window off every screen.
  GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
  return info;
}

COLORREF ControlTextColour(HWND control) {
  // The colour is stored as the property's handle value; GetPropA gives null when it is absent,
  // which reads as black.
  return static_cast<COLORREF>(reinterpret_cast<UINT_PTR>(GetPropA(control, property::Kj_Ztys)));
}

}  // namespace skin
