// Container panels: registering a panel and skinning its children, PanelProc, the panel and
// group-box painters, and the engine operations SkinPanel, SetPanelVeilAlpha and
// SetControlTextColour.
#include "skin/controls/panel_skin.h"

#include <optional>
#include <utility>

#include "gdiplus/font.h"
#include "gdiplus/graphics.h"
#include "runtime/callback_guard.h"
#include "runtime/dpi.h"
#include "runtime/scoped_gdi.h"
#include "runtime/text.h"
#include "skin/controls/button_skin.h"
#include "skin/controls/control_common.h"
#include "skin/controls/edit_combo_skin.h"
#include "skin/controls/header_skin.h"
#include "skin/controls/list_skin.h"
#include "skin/controls/progress_skin.h"
#include "skin/controls/trackbar_skin.h"
#include "skin/controls/updown_skin.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/paint/compose_background.h"
#include "skin/paint/owner_lookup.h"
#include "skin/paint/tinted_shapes.h"
#include "skin/paint/window_geometry.h"

namespace skin {

namespace {

using gdip::REAL;

// The control-skin installers, in the order SkinWindow runs them over a top-level window.
constexpr void (*kControlInstallers[])(int recordIndex, HWND window) = {
    SkinPushButtons, SkinCheckBoxesAndRadios, SkinEditsAndCombos, SkinTrackbars,
    SkinProgressBars, SkinListControls,       SkinUpDowns,        SkinHeaders,
};

// A group box's frame line runs this far below its top, through the middle of the caption.
constexpr int kGroupBoxLineTop = 5;
// A left- or right-aligned caption keeps this far from the box's edge.
constexpr int kCaptionInset = 10;

// The rounded outlines: an outer dark line and an inner light one.
constexpr Tint kOuterLine = {0x000000, 40};
constexpr Tint kPanelInnerLine = {0xFFFFFF, 100};
constexpr Tint kGroupBoxInnerLine = {0xFFFFFF, 90};

// The panel entry `window` names through Hw_FuID and Hw_lbID, with its record index; nothing when
// those no longer name this window's entry in a record it lies in.
struct LivePanel {
  int recordIndex;
  int position;
  PanelEntry& Entry() const { return WindowRegistry[recordIndex].panelList[position]; }
};

std::optional<LivePanel> FindLivePanel(HWND window) {
  const int recordIndex = LiveRecordIndex(window);
  if (!recordIndex) return std::nullopt;
  const int position = PropertyInt(window, property::Hw_lbID);
  const auto& panels = WindowRegistry[recordIndex].panelList;
  if (position < 1 || position > panels.Count() || panels[position].window != window) {
    return std::nullopt;
  }
  return LivePanel{recordIndex, position};
}

// The panel composed into a MemoryDcTable DC the size of its client area: the skinned background
// under it with its own veil, and its border or group-box frame. Null when it has no skinned owner.
class ComposedPanel {
 public:
  ComposedPanel(int recordIndex, int position)
      : window_(WindowRegistry[recordIndex].panelList[position].window),
        client_(ClientRectInWindow(window_)),
        background_(window_, client_) {
    if (!background_.Get()) return;
    const PanelEntry& panel = WindowRegistry[recordIndex].panelList[position];
    if (panel.groupBox) {
      PaintGroupBox(recordIndex, position, background_.Get());
    } else if (panel.border) {
      DrawBorder();
    }
  }

  [[nodiscard]] HDC Dc() const { return background_.Get(); }

  // Copies the composition to `dc` at the client origin.
  void CopyTo(HDC dc) const {
    BitBlt(dc, 0, 0, client_.right - client_.left, client_.bottom - client_.top, Dc(), 0, 0,
           SRCCOPY);
  }

 private:
  // In 96-DPI figures, scaled to the panel's DPI.
  void DrawBorder() const {
    gdip::Graphics graphics;
    graphics.GdipCreateFromHDC(Dc());
    const ScopedDpiScale scale(graphics, ControlDpi(window_));
    const auto width = static_cast<REAL>(client_.right - client_.left) / scale.Factor();
    const auto height = static_cast<REAL>(client_.bottom - client_.top) / scale.Factor();
    graphics.GdipDrawPath(Pen(kOuterLine), RoundedPath(0, 0, width - 1, height - 1, 5));
    graphics.GdipDrawPath(Pen(kPanelInnerLine), RoundedPath(1, 1, width - 3, height - 3, 3));
  }

  HWND window_;
  RECT client_;
  ComposedBackground background_;
};

// What a paint does with the composition of panel `position` of record `recordIndex`. Laying it
// copies it to `dc`, or with no DC to the panel's own DC with its visible non-transparent children
// clipped out; the panel then shows its composition. Presenting lays it on the panel's own DC and
// has the transparent children repaint over it.
void Lay(const ComposedPanel& composed, int recordIndex, int position, HDC dc) {
  if (dc) {
    composed.CopyTo(dc);
  } else {
    composed.CopyTo(
        ScopedExcludeChildWindows(WindowRegistry[recordIndex].panelList[position].window).Dc());
  }
  WindowRegistry[recordIndex].panelList[position].needsRepaint = 0;
}

void Present(const ComposedPanel& composed, HWND window) {
  composed.CopyTo(ScopedExcludeChildWindows(window).Dc());
  InvalidateTransparentChildren(window);
}

// Where a caption `textWidth` wide starts in a group box `boxWidth` wide at `dpi`: centred for
// BS_CENTER, inset from the left for BS_LEFT, and otherwise (no alignment, or BS_RIGHT) inset from
// the right.
int CaptionLeft(LONG_PTR style, int boxWidth, int textWidth, UINT dpi) {
  if ((style & BS_CENTER) == BS_CENTER) return (boxWidth - textWidth) / 2;
  const int inset = runtime::Scaled(kCaptionInset, dpi);
  if (!(style & BS_LEFT)) return boxWidth - textWidth - inset;
  return inset;
}

// ---- PanelProc's handlers; nothing: the message goes on to the previous procedure ----

using Answer = std::optional<LRESULT>;
constexpr Answer kPassOn = std::nullopt;

struct PanelMessage {
  HWND window;
  LivePanel panel;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// Shown: the panel's own procedure goes first, then the panel is painted over what it drew.
Answer OnShowWindow(const PanelMessage& m) {
  if (m.wParam != TRUE) return kPassOn;
  PassOn(m.window, m.message, m.wParam, m.lParam);
  if (m.panel.Entry().paintsBackground) PaintPanel(m.panel.recordIndex, m.panel.position, nullptr);
  return DefWindowProcA(m.window, m.message, m.wParam, m.lParam);
}

// A translucent panel shows what lies under its new place; an opaque veil hides it anyway.
Answer OnMove(const PanelMessage& m) {
  const PanelEntry& panel = m.panel.Entry();
  if (panel.paintsBackground && panel.veilAlpha != 255) InvalidateRect(m.window, nullptr, FALSE);
  return kPassOn;
}

// A panel that cannot be composed paints itself, as it would unskinned, and is composed at its next
// paint.
Answer OnPaint(const PanelMessage& m) {
  if (!m.panel.Entry().paintsBackground) return kPassOn;
  const ComposedPanel composed(m.panel.recordIndex, m.panel.position);
  if (!composed.Dc()) {
    m.panel.Entry().needsRepaint = 1;
    return kPassOn;
  }
  {
    const runtime::ScopedPaint paint(m.window);
    if (m.panel.Entry().needsRepaint) {
      Lay(composed, m.panel.recordIndex, m.panel.position, paint.Dc());
    } else {
      Present(composed, m.window);
    }
  }
  return DefWindowProcA(m.window, m.message, m.wParam, m.lParam);
}

// Nothing is erased: the painters cover the whole panel.
Answer OnEraseBackground(const PanelMessage& m) {
  if (!m.panel.Entry().paintsBackground) return kPassOn;
  SetBkMode(reinterpret_cast<HDC>(m.wParam), TRANSPARENT);
  return 1;
}

Answer OnControlMessage(const PanelMessage& m) {
  return AnswerControlMessage(m.panel.recordIndex, m.message, m.wParam, m.lParam);
}

Answer OnSize(const PanelMessage& m) {
  m.panel.Entry().needsRepaint = 1;
  return kPassOn;
}

struct Route {
  UINT message;
  Answer (*handler)(const PanelMessage&);
};

constexpr Route kRoutes[] = {
    {WM_SHOWWINDOW, OnShowWindow},
    {WM_MOVE, OnMove},
    {WM_PAINT, OnPaint},
    {WM_ERASEBKGND, OnEraseBackground},
    {WM_DRAWITEM, OnControlMessage},
    {WM_CTLCOLOREDIT, OnControlMessage},
    {WM_CTLCOLORSTATIC, OnControlMessage},
    {WM_CTLCOLORLISTBOX, OnControlMessage},
    {WM_CTLCOLORBTN, OnControlMessage},
    {WM_SIZE, OnSize},
    {WM_COMMAND, OnControlMessage},
    {WM_NOTIFY, OnControlMessage},
};

}  // namespace

int RegisterPanel(HWND window, const PanelOptions& options) {
  const int recordIndex = FindTopLevelIndex(window);
  if (!recordIndex || FindChildEntryIndex(recordIndex, window) || IsSkinnedControl(window)) {
    return 0;
  }

  const int position =
      RegisterControl(recordIndex, &SkinWindowRecord::panelList, window, PanelProc);
  {
    PanelEntry& panel = WindowRegistry[recordIndex].panelList[position];
    panel.veilColour = options.veilColour;
    panel.veilAlpha = options.veilAlpha & 0xFF;
    panel.border = options.border;
    panel.paintsBackground = options.paintsBackground;
    panel.needsRepaint = 1;
    if (IsGroupBox(window)) {
      panel.groupBox = 1;
      KeepFont(panel, ReadControlFont(panel.window));
    }
  }
  // The installers append to the record's lists; the entry is not held across them.
  for (const auto install : kControlInstallers) install(recordIndex, window);
  SetPropA(window, property::Mb_zpf, FindBackgroundContainer(window));
  return position;
}

namespace {

LRESULT PanelWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (const std::optional<LivePanel> panel = FindLivePanel(window)) {
    for (const Route& route : kRoutes) {
      if (route.message != message) continue;
      if (const Answer answer = route.handler({window, *panel, message, wParam, lParam})) {
        return *answer;
      }
      break;
    }
  }
  return PassOn(window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return runtime::GuardedMessage(PreviousProc(window), window, message, wParam, lParam, [&] {
    return PanelWindowMessage(window, message, wParam, lParam);
  });
}

// Here and in PresentPanel a panel that cannot be composed is left as it is, and due for composing
// at its next paint.
void PaintPanel(int recordIndex, int position, HDC dc) {
  const ComposedPanel composed(recordIndex, position);
  if (composed.Dc()) {
    Lay(composed, recordIndex, position, dc);
  } else {
    WindowRegistry[recordIndex].panelList[position].needsRepaint = 1;
  }
}

void PresentPanel(int recordIndex, int position) {
  const ComposedPanel composed(recordIndex, position);
  if (composed.Dc()) {
    Present(composed, WindowRegistry[recordIndex].panelList[position].window);
  } else {
    WindowRegistry[recordIndex].panelList[position].needsRepaint = 1;
  }
}

void PaintGroupBox(int recordIndex, int position, HDC canvas) {
  PanelEntry& box = WindowRegistry[recordIndex].panelList[position];
  if (!box.fontRead) KeepFont(box, ReadControlFont(box.window));
  const RECT client = ClientRect(box.window);
  const UINT dpi = ControlDpi(box.window);

  gdip::Graphics graphics;
  graphics.GdipCreateFromHDC(canvas);
  {
    const ScopedDpiScale scale(graphics, dpi);
    const auto width = static_cast<REAL>(client.right) / scale.Factor();
    const auto height = static_cast<REAL>(client.bottom) / scale.Factor();
    graphics.GdipDrawPath(Pen(kOuterLine),
                          RoundedPath(0, kGroupBoxLineTop, width - 1, height - 6, 5));
    graphics.GdipDrawPath(Pen(kGroupBoxInnerLine),
                          RoundedPath(1, kGroupBoxLineTop + 1, width - 3, height - 8, 3));
  }

  // The caption's font is given in pixels; only the space round it follows the DPI.
  const runtime::Text caption = runtime::WindowText(box.window);
  const int textWidth = MeasureTextWidth(caption, box.fontFamily, box.fontSize, box.fontStyle);
  const int left =
      CaptionLeft(GetWindowLongPtrA(box.window, GWL_STYLE), client.right, textWidth, dpi);
  const int top = runtime::Scaled(1, dpi);
  const RECT under{left, top, left + textWidth, top + box.fontSize + runtime::Scaled(3, dpi)};
  FillBackgroundRect(box.window, canvas, under);

  gdip::Font font;
  font.CreateFontByName(box.fontFamily, static_cast<REAL>(box.fontSize),
                        static_cast<gdip::FontStyle>(box.fontStyle), gdip::Unit::Pixel);
  // The text is laid out without a width limit: the measured width drops its fraction, and the
  // last glyph must not wrap or fall away for the missing part.
  gdip::StringFormat format;
  format.GdipCreateStringFormat();
  graphics.GdipDrawString(caption, font, Solid({ControlTextColour(box.window), 255}),
                          {static_cast<REAL>(under.left), static_cast<REAL>(under.top), 0,
                           static_cast<REAL>(under.bottom - under.top)},
                          format);
}

void FillBackgroundRect(HWND window, HDC dc, const RECT& rect) {
  // The whole client area is composed so that the veils lie exactly as they do around `rect`.
  const ComposedBackground background(window, ClientRectInWindow(window));
  if (!background.Get()) return;
  BitBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, background.Get(),
         rect.left, rect.top, SRCCOPY);
}

void InvalidateTransparentChildren(HWND window) {
  for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child;
       child = FindWindowExA(window, child, nullptr, nullptr)) {
    if (GetWindowLongPtrA(child, GWL_EXSTYLE) & WS_EX_TRANSPARENT) {
      InvalidateRect(child, nullptr, FALSE);
    }
  }
}

bool IsGroupBox(HWND window) {
  return WindowClassName(window) == "Button" &&
         (GetWindowLongPtrA(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

HWND FindBackgroundContainer(HWND window) {
  for (HWND ancestor = GetParent(window); ancestor; ancestor = GetParent(ancestor)) {
    if (IsBackgroundContainer(ancestor)) return ancestor;
  }
  return nullptr;
}

// ---- the engine operations ----

void SetPanelVeilAlpha(HWND window, int alpha) {
  const std::optional<LivePanel> panel = FindLivePanel(window);
  if (!panel || !panel->Entry().veilColour) return;
  panel->Entry().veilAlpha = alpha & 0xFF;
  InvalidateRect(window, nullptr, FALSE);
}

void SetControlTextColour(HWND window, COLORREF colour) {
  if (!IsOwnWindow(window)) return;
  if (WindowClassName(window) == "ComboBox") window = FindWindowExA(window, nullptr, "Edit", nullptr);
  if (window) {
    SetPropA(window, property::Kj_Ztys, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(colour)));
  }
}

}  // namespace skin
