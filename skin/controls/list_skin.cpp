// The skin of list-like controls: installing them into a record's listControlList, ListSkinProc
// with the hover protocol, the drawn frame round the client area and scroll bars, and painting list
// boxes, list views and tree views over a veiled background.
#include "skin/controls/list_skin.h"

#include <commctrl.h>

#include "gdiplus/brush.h"
#include "gdiplus/graphics.h"
#include "gdiplus/pen.h"
#include "runtime/callback_guard.h"
#include "runtime/dpi.h"
#include "runtime/scoped_gdi.h"
#include "skin/controls/control_common.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/paint/compose_background.h"
#include "skin/paint/memory_dc_table.h"
#include "skin/paint/outlines.h"
#include "skin/paint/scoped_dc.h"
#include "skin/paint/tinted_shapes.h"
#include "skin/paint/window_geometry.h"

namespace skin {

namespace {

// Pixels of this colour are never copied to the screen: the frame buffer's inside, and a tree
// view's own background when it paints over the veil.
constexpr COLORREF kKeyColour = RGB(0xFF, 0x00, 0xFF);

// The outlines: hover and focus in AccentColour, at rest a faint black.
constexpr int kAccentAlpha = 200;
constexpr int kRestAlpha = 90;

// List views with this style bit are left to the system.
constexpr LONG_PTR kUnskinnedListViewStyle = 0x10;

// The classes the skin treats differently.
enum class ListClass { kListBox, kComboList, kListView, kTreeView, kOther };

ListClass ClassOf(HWND control) {
  const runtime::Text name = WindowClassName(control);
  if (name == "ListBox") return ListClass::kListBox;
  if (name == "ComboLBox") return ListClass::kComboList;
  if (name == WC_LISTVIEWA) return ListClass::kListView;
  if (name == WC_TREEVIEWA) return ListClass::kTreeView;
  return ListClass::kOther;
}

LONG_PTR StyleOf(HWND window) { return GetWindowLongPtrA(window, GWL_STYLE); }

// Half of `value`, rounded toward minus infinity.
int FloorHalf(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

// The whole window's size.
SIZE ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

// VeiledClientBuffer's DC, handed back to MemoryDcTable when it goes; null when no owner was found.
class VeiledBuffer {
 public:
  explicit VeiledBuffer(HWND control) : dc_(VeiledClientBuffer(control)) {}
  VeiledBuffer(const VeiledBuffer&) = delete;
  VeiledBuffer& operator=(const VeiledBuffer&) = delete;
  ~VeiledBuffer() { ReleaseMemoryDc(dc_); }

  [[nodiscard]] HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// ---- installing ----

// Registers and subclasses `control` unless some skin has subclassed it already. True when taken.
bool Take(int recordIndex, HWND control) {
  if (IsSkinnedControl(control)) return false;
  RegisterControl(recordIndex, &SkinWindowRecord::listControlList, control, ListSkinProc);
  return true;
}

// ---- the frame ----

// A frame is drawn round controls with a border of their own, except a combo box's list, whose
// border belongs to the combo box.
bool ShowsFrame(HWND control) {
  return HasBorderStyle(control) && ClassOf(control) != ListClass::kComboList;
}

// Into a width x height buffer: the ring between the window's edge and `inner` veiled (or white
// without the veil), `inner` itself the key colour, and the outline of the state on the edge.
void DrawFrame(gdip::Graphics& graphics, int width, int height, const RECT& inner, bool hot,
               bool focused, UINT dpi) {
  const int innerWidth = inner.right - inner.left;
  const int innerHeight = inner.bottom - inner.top;
  graphics.GdipSetClipRectI(0, 0, width, height, gdip::CombineMode::Replace);
  graphics.GdipSetClipRectI(inner.left, inner.top, innerWidth, innerHeight, gdip::CombineMode::Xor);
  if (ControlVeilGiven) {
    gdip::SolidBrush veil;
    veil.GdipCreateSolidFill(ToArgb(0xFFFFFF, ControlVeilAlpha, true));
    graphics.GdipFillRectangleI(veil, 0, 0, width, height);
  } else {
    graphics.GdipGraphicsClear(ToArgb(0xFFFFFF, 255, true));
  }
  graphics.GdipResetClip();
  graphics.GdipSetClipRectI(inner.left, inner.top, innerWidth, innerHeight,
                            gdip::CombineMode::Replace);
  graphics.GdipGraphicsClear(ToArgb(kKeyColour, 255, true));
  graphics.GdipResetClip();

  const Tint tint = hot || focused ? Tint{AccentColour, kAccentAlpha} : Tint{0x000000, kRestAlpha};
  DrawEdgeOutline(graphics, {width, height}, Argb(tint), runtime::Scaled(hot ? 2 : 1, dpi));
}

// ---- the messages ----

struct ListMessage {
  HWND window;
  int record;    // live registry index
  int position;  // Hw_lbID
  UINT message;
  WPARAM wParam;
  LPARAM lParam;

  [[nodiscard]] ListControlEntry& Entry() const {
    return WindowRegistry[record].listControlList[position];
  }
  [[nodiscard]] LRESULT PassOn() const {
    return skin::PassOn(window, message, wParam, lParam);
  }
};

LRESULT OnMouseMove(const ListMessage& m) {
  SkinWindowRecord& record = WindowRegistry[m.record];
  if (HoverMove(m.window, record, m.position, ControlFamily::List)) {
    m.Entry().hot = 1;
    PaintListFrame(m.record, m.position, true);
    MarkHot(record, ControlFamily::List);
  }
  return m.PassOn();
}

// The next move draws the hover look again; the frame shows the focused or resting outline.
LRESULT OnMouseLeave(const ListMessage& m) {
  EndHot(WindowRegistry[m.record], m.position, ControlFamily::List);
  if (m.position >= 1) {
    m.Entry().hot = 0;
    PaintListFrame(m.record, m.position, false);
  }
  return m.PassOn();
}

LRESULT OnFocus(const ListMessage& m) {
  m.Entry().focused = m.message == WM_SETFOCUS ? 1 : 0;
  PaintListFrame(m.record, m.position);
  return m.PassOn();
}

// Over the veil the control's background depends on where it stands: after a move both the client
// area and the frame are drawn afresh.
LRESULT OnMove(const ListMessage& m) {
  if (ControlVeilGiven) {
    RedrawWindow(m.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  }
  return m.PassOn();
}

// Scrolling shifts the pixels already shown, veiled background included; over the veil the whole
// client area is painted afresh once the control has scrolled.
LRESULT OnScroll(const ListMessage& m) {
  const LRESULT result = m.PassOn();
  if (ControlVeilGiven) InvalidateRect(m.window, nullptr, TRUE);
  return result;
}

// Paints a veiled control afresh whole. List boxes, list views and tree views lay the veiled
// background in WM_PAINT; IP-address fields and date-time pickers have it laid when erased (the
// fields of an address, child windows, paint themselves again over it). A combo box's list keeps
// the system's background.
void RepaintOverVeil(HWND control) {
  switch (ClassOf(control)) {
    case ListClass::kListBox:
    case ListClass::kListView:
    case ListClass::kTreeView:
      InvalidateRect(control, nullptr, FALSE);
      break;
    case ListClass::kOther:
      InvalidateRect(control, nullptr, TRUE);
      break;
    case ListClass::kComboList:
      break;
  }
}

// Keys with which a list moves its selection and so may scroll.
bool IsScrollingKey(WPARAM key) {
  switch (key) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
      return true;
    default:
      return false;
  }
}

// A list scrolled from the keyboard shifts its veiled background with its items: once the key has
// been handled the whole client area is painted again. The key may have closed the window, so its
// record is looked up afresh.
LRESULT OnKeyDown(const ListMessage& m) {
  if (IsScrollingKey(m.wParam)) m.Entry().keyScroll = 1;
  const LRESULT result = m.PassOn();
  const int record = LiveRecordIndex(m.window);
  if (record != 0 && ControlVeilGiven &&
      WindowRegistry[record].listControlList[m.position].keyScroll == 1) {
    RepaintOverVeil(m.window);
  }
  return result;
}

// Only a capture of this control's own is ended: another window may be in the middle of a drag.
LRESULT OnKeyUp(const ListMessage& m) {
  if (GetCapture() == m.window) ReleaseCapture();
  m.Entry().keyScroll = 0;
  return m.PassOn();
}

// Over the veil, list boxes, list views and tree views lay their background in WM_PAINT; an owner-
// drawn list box and a combo box's list erase as the system does; the other classes get the veiled
// background here, and the text colour of the control.
LRESULT OnEraseBackground(const ListMessage& m) {
  if (!ControlVeilGiven) return m.PassOn();
  const auto dc = reinterpret_cast<HDC>(m.wParam);
  switch (ClassOf(m.window)) {
    case ListClass::kListBox:
      if (IsOwnerDrawListBox(m.window)) return m.PassOn();
      SetBkMode(dc, TRANSPARENT);
      return 1;
    case ListClass::kListView:
    case ListClass::kTreeView:
      SetBkMode(dc, TRANSPARENT);
      return 1;
    case ListClass::kComboList:
      return m.PassOn();
    case ListClass::kOther:
      break;
  }
  SetBkMode(dc, TRANSPARENT);
  VeilClientArea(m.window, dc, true);
  return static_cast<LRESULT>(SetTextColor(dc, ControlTextColour(m.window)));
}

// A border of the framed styles is the skin's: the frame drawn here, or for a combo box's list the
// combo box's own painting. A border of any other style stays the system's.
LRESULT OnNcPaint(const ListMessage& m) {
  PaintListFrame(m.record, m.position);
  return FinishNonClientPaint(m.window, m.wParam, HasBorderStyle(m.window));
}

// A tree view paints its items over its key-coloured background into a scratch buffer; the items
// alone go onto the veiled background, which reaches the control, less its children, in one blit.
LRESULT PaintTreeOverVeil(const ListMessage& m) {
  const SIZE size = ClientSize(m.window);
  {
    const ComposedBackground items(m.window, RECT{0, 0, size.cx, size.cy});
    if (!items.Get()) return m.PassOn();
    CallWindowProcA(PreviousProc(m.window), m.window, WM_PAINT,
                    reinterpret_cast<WPARAM>(items.Get()), 0);
    const VeiledBuffer veiled(m.window);
    if (veiled.Get()) {
      TransparentBlt(veiled.Get(), 0, 0, size.cx, size.cy, items.Get(), 0, 0, size.cx, size.cy,
                     kKeyColour);
      const ScopedExcludeChildWindows target(m.window);
      BitBlt(target.Dc(), 0, 0, size.cx, size.cy, veiled.Get(), 0, 0, SRCCOPY);
    }
  }
  return DefWindowProcA(m.window, WM_PAINT, m.wParam, m.lParam);  // validates the window
}

// A list box or list view paints itself straight onto the veiled background; its children (a list
// view's header) then repaint over the result.
LRESULT PaintListOverVeil(const ListMessage& m) {
  const SIZE size = ClientSize(m.window);
  {
    const VeiledBuffer buffer(m.window);
    if (!buffer.Get()) return m.PassOn();
    const runtime::ScopedPaint paint(m.window);
    CallWindowProcA(PreviousProc(m.window), m.window, WM_PAINT,
                    reinterpret_cast<WPARAM>(buffer.Get()), 0);
    BitBlt(paint.Dc(), 0, 0, size.cx, size.cy, buffer.Get(), 0, 0, SRCCOPY);
  }
  InvalidateVisibleChildren(m.window);
  return DefWindowProcA(m.window, WM_PAINT, 0, m.lParam);
}

LRESULT OnPaint(const ListMessage& m) {
  PaintListFrame(m.record, m.position);
  if (!ControlVeilGiven) return m.PassOn();
  switch (ClassOf(m.window)) {
    case ListClass::kTreeView:
      return PaintTreeOverVeil(m);
    case ListClass::kListView:
    case ListClass::kListBox:
      return PaintListOverVeil(m);
    default:
      return m.PassOn();
  }
}

using Handler = LRESULT (*)(const ListMessage&);

struct Route {
  UINT message;
  Handler handler;
};

constexpr Route kRoutes[] = {
    {WM_MOUSEMOVE, OnMouseMove},   {WM_MOUSELEAVE, OnMouseLeave},
    {WM_SETFOCUS, OnFocus},        {WM_KILLFOCUS, OnFocus},
    {WM_MOVE, OnMove},             {WM_HSCROLL, OnScroll},
    {WM_VSCROLL, OnScroll},        {WM_MOUSEWHEEL, OnScroll},
    {WM_KEYDOWN, OnKeyDown},       {WM_KEYUP, OnKeyUp},
    {WM_ERASEBKGND, OnEraseBackground}, {WM_NCPAINT, OnNcPaint},
    {WM_PAINT, OnPaint},
};

}  // namespace

void SkinListControls(int recordIndex, HWND window) {
  if (!SkinControls) return;
  const auto take = [recordIndex](HWND control) { Take(recordIndex, control); };
  ForEachChildOfClass(window, "ListBox", take);
  // Only a simple combo box keeps its list as a child; an owner-drawn list is the owner's to paint.
  ForEachChildOfClass(window, "ComboBox", [recordIndex](HWND combo) {
    const HWND list = FindWindowExA(combo, nullptr, "ComboLBox", nullptr);
    if (list && !(StyleOf(list) & LBS_OWNERDRAWFIXED)) Take(recordIndex, list);
  });
  ForEachChildOfClass(window, WC_LISTVIEWA, [recordIndex](HWND view) {
    if (StyleOf(view) & kUnskinnedListViewStyle) return;
    if (Take(recordIndex, view) && ControlVeilGiven) {
      SendMessageA(view, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(CLR_NONE));
    }
  });
  ForEachChildOfClass(window, WC_TREEVIEWA, [recordIndex](HWND tree) {
    if (Take(recordIndex, tree) && ControlVeilGiven) {
      SendMessageA(tree, TVM_SETBKCOLOR, 0, static_cast<LPARAM>(kKeyColour));
    }
  });
  ForEachChildOfClass(window, WC_IPADDRESSA, take);
  ForEachChildOfClass(window, DATETIMEPICK_CLASSA, take);
}

namespace {

LRESULT ListSkinMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const int recordIndex = SkinningRecordIndex(window);
  if (recordIndex == 0) return PassOn(window, message, wParam, lParam);
  const ListMessage m{window, recordIndex, PropertyInt(window, property::Hw_lbID), message, wParam,
                      lParam};
  for (const Route& route : kRoutes) {
    if (route.message == message) return route.handler(m);
  }
  return m.PassOn();
}

}  // namespace

LRESULT CALLBACK ListSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return runtime::GuardedMessage(PreviousProc(window), window, message, wParam, lParam,
                                 [&] { return ListSkinMessage(window, message, wParam, lParam); });
}

void PaintListFrame(int recordIndex, int entry, std::optional<bool> hot,
                    std::optional<bool> focus) {
  const ListControlEntry& list = WindowRegistry[recordIndex].listControlList[entry];
  const HWND control = list.window;
  if (!ShowsFrame(control)) return;  // the frame would be the key colour throughout
  const SIZE size = WindowSize(control);
  if (size.cx <= 0 || size.cy <= 0) return;
  const RECT inner = FrameInnerRect(control);
  const ComposedBackground buffer(control, RECT{0, 0, size.cx, size.cy});
  if (!buffer.Get()) return;
  {
    gdip::Graphics graphics;
    graphics.GdipCreateFromHDC(buffer.Get());
    DrawFrame(graphics, size.cx, size.cy, inner, hot.value_or(list.hot != 0),
              focus.value_or(list.focused != 0), ControlDpi(control));
  }
  const ScopedWholeWindowDc dc(control);
  ExcludeClipRect(dc.Get(), inner.left, inner.top, inner.right, inner.bottom);
  TransparentBlt(dc.Get(), 0, 0, size.cx, size.cy, buffer.Get(), 0, 0, size.cx, size.cy,
                 kKeyColour);
}

RECT FrameInnerRect(HWND window) {
  const SIZE outer = WindowSize(window);
  SIZE inner = ClientSize(window);
  const LONG_PTR style = StyleOf(window);
  SCROLLBARINFO bar{sizeof bar};
  if ((style & WS_VSCROLL) && GetScrollBarInfo(window, OBJID_VSCROLL, &bar)) {
    inner.cx += bar.rcScrollBar.right - bar.rcScrollBar.left;
  }
  bar = SCROLLBARINFO{sizeof bar};
  if ((style & WS_HSCROLL) && GetScrollBarInfo(window, OBJID_HSCROLL, &bar)) {
    inner.cy += bar.rcScrollBar.bottom - bar.rcScrollBar.top;
  }
  const int left = FloorHalf(outer.cx - inner.cx);
  const int top = FloorHalf(outer.cy - inner.cy);
  return {left, top, left + inner.cx, top + inner.cy};
}

bool HasBorderStyle(HWND window) {
  const LONG_PTR edges = WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME;
  return (StyleOf(window) & WS_BORDER) || (GetWindowLongPtrA(window, GWL_EXSTYLE) & edges);
}

}  // namespace skin
