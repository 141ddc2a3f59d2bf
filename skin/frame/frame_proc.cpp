// The frame window procedure of a skinned top-level window: one small handler per message, in the
// order the messages are tested; the sizing and dragging zones of the drawn frame; the title-button
// hover fades; the control-colour answers; and forgetting the window when it is destroyed.
#include "skin/frame/frame_proc.h"

#include <windows.h>

#include <commctrl.h>

#include <optional>

#include "runtime/scoped_gdi.h"
#include "runtime/text.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/frame/frame_accessible.h"
#include "skin/frame/frame_paint.h"
#include "skin/frame/status_bar.h"
#include "skin/frame/title_buttons.h"
#include "skin/paint/compose_background.h"
#include "skin/paint/window_geometry.h"
#include "skin/trim/memory_trim.h"

namespace skin {

namespace {

// A fade runs this many ticks of FadeTimer, 20 ms apart; each step changes the hover alpha by 30.
constexpr UINT kFadeInterval = 20;
constexpr int kFadeSteps = 8;
constexpr int kFadeAlphaStep = 30;
// At 96 DPI: the sizing corners are squares this wide; the edge strips stop this far short of the
// corners.
constexpr int kCornerSize = 10;
// At 96 DPI: a press this near the strip's top, or this far left of it, is not the strip's.
constexpr int kStripSlack = 2;

// One message for a registered window, as its handler sees it.
struct FrameMessage {
  const FrameProcedureState& frame;
  HWND window;
  int recordIndex;  // the window's record
  UINT message;
  WPARAM wParam;
  LPARAM lParam;

  [[nodiscard]] SkinWindowRecord& Record() const { return WindowRegistry[recordIndex]; }
  [[nodiscard]] POINT Point() const {
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  }
};

// What a handler decides: a result that ends the message here, or nothing, and the message goes on
// to the window's previous procedure.
using Answer = std::optional<LRESULT>;
constexpr Answer kPassOn = std::nullopt;

// The record index of `window`: its Hw_lbID when that names this window's record, else 0. A window
// forgotten at WM_NCDESTROY has none, so its last messages go straight to its previous procedure.
int RecordIndexOf(HWND window) {
  const int recordIndex = RecordIndexFromProperty(window);
  return recordIndex && WindowRegistry[recordIndex].window == window ? recordIndex : 0;
}

// FadeTimer: the window's own handle is its identifier.
UINT_PTR FadeTimerId(HWND window) { return reinterpret_cast<UINT_PTR>(window); }

// --- Sizing and dragging by the drawn frame ---

// The drawn frame's widths in pixels: the sizing border and the corner squares.
struct FrameMargins {
  int grip;
  int corner;
};

FrameMargins MarginsOf(const FrameShared& shared, const SkinWindowRecord& record) {
  return {Scaled(record, shared.gripWidth), Scaled(record, kCornerSize)};
}

// A zone of the drawn frame, the cursor it shows and the sizing command it sends.
struct SizingZone {
  bool (*contains)(int x, int y, const RECT& client, FrameMargins m);
  WORD cursor;     // a system cursor (IDC_SIZE...)
  WPARAM command;  // SC_SIZE plus the edge (WMSZ_...)
};

// Along an edge, the strips leave the corner squares out.
bool AlongSide(int y, const RECT& client, int corner) {
  return y >= corner + 1 && y < client.bottom - corner;
}
bool AlongTopOrBottom(int x, const RECT& client, int corner) {
  return x >= corner + 1 && x < client.right - corner;
}

// Tested in this order; the first that holds wins.
const SizingZone kSizingZones[] = {
    {[](int x, int y, const RECT& r, FrameMargins m) {
       return x <= m.grip && AlongSide(y, r, m.corner);
     },
     LOWORD(IDC_SIZEWE), SC_SIZE + WMSZ_LEFT},
    {[](int x, int y, const RECT& r, FrameMargins m) {
       return x >= r.right - m.grip && AlongSide(y, r, m.corner);
     },
     LOWORD(IDC_SIZEWE), SC_SIZE + WMSZ_RIGHT},
    {[](int x, int y, const RECT& r, FrameMargins m) {
       return AlongTopOrBottom(x, r, m.corner) && y <= m.grip;
     },
     LOWORD(IDC_SIZENS), SC_SIZE + WMSZ_TOP},
    {[](int x, int y, const RECT& r, FrameMargins m) {
       return AlongTopOrBottom(x, r, m.corner) && y >= r.bottom - m.grip;
     },
     LOWORD(IDC_SIZENS), SC_SIZE + WMSZ_BOTTOM},
    {[](int x, int y, const RECT&, FrameMargins m) { return x <= m.corner && y <= m.corner; },
     LOWORD(IDC_SIZENWSE), SC_SIZE + WMSZ_TOPLEFT},
    {[](int x, int y, const RECT& r, FrameMargins m) {
       return x >= r.right - m.corner && y <= m.corner;
     },
     LOWORD(IDC_SIZENESW), SC_SIZE + WMSZ_TOPRIGHT},
    {[](int x, int y, const RECT& r, FrameMargins m) {
       return x <= m.corner && y >= r.bottom - m.corner;
     },
     LOWORD(IDC_SIZENESW), SC_SIZE + WMSZ_BOTTOMLEFT},
    {[](int x, int y, const RECT& r, FrameMargins m) {
       return x >= r.right - m.corner && y >= r.bottom - m.corner;
     },
     LOWORD(IDC_SIZENWSE), SC_SIZE + WMSZ_BOTTOMRIGHT},
};

const SizingZone* SizingZoneAt(POINT point, const RECT& client, FrameMargins margins) {
  for (const SizingZone& zone : kSizingZones) {
    if (zone.contains(point.x, point.y, client, margins)) return &zone;
  }
  return nullptr;
}

void ShowCursorOf(const SizingZone& zone) {
  SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(zone.cursor)));
}

// Lets the system move the window as if its caption were pressed.
void StartDrag(HWND window) { SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, 0); }

// --- Title-button hover fades ---

// Paints the fade's button at `alpha`; a fade that names no button (position 0, as before the first
// hover) paints nothing.
void PaintFadeButton(const FrameMessage& m, Fade fade, int alpha) {
  if (fade.button >= 1 && fade.button <= m.Record().titleButtons.Count()) {
    m.frame.operations.PaintTitleButton(m.recordIndex, fade.button, nullptr, false, alpha);
  }
}

// Whether the point lies on the button strip, two pixels of slack on its left included.
bool OnButtonStrip(const SkinWindowRecord& record, POINT point) {
  return point.x >= record.buttonStripX - Scaled(record, kStripSlack) &&
         point.x <= record.buttonStripX + Scaled(record, record.buttonStripWidth) && point.y >= 0 &&
         point.y <= record.buttonStripHeight;
}

// --- Forgetting a destroyed window ---

// The back buffer with the bitmap it was created with selected back; the frame bitmap this
// deselects is deleted with it.
void ReleaseBackBuffer(const SkinWindowRecord& record) {
  if (!record.backBufferDc) return;
  if (const HANDLE first = RemovePropA(record.window, property::Ck_Ycjdx)) {
    DeleteObject(SelectObject(record.backBufferDc, first));
  }
  RemovePropA(record.window, property::Ck_wtjbdx);
  DeleteDC(record.backBufferDc);
}

void ReleaseSnapshot(HDC dc, HGDIOBJ displaced, HBITMAP bitmap) {
  if (dc) {
    if (displaced) SelectObject(dc, displaced);
    DeleteDC(dc);
  }
  if (bitmap) DeleteObject(bitmap);
}

// --- The handlers, in the order the messages are tested ---

// The controls' background brushes are released while the controls still live: by WM_NCDESTROY
// every child window, and its properties, are gone.
Answer OnDestroy(const FrameMessage& m) {
  m.frame.operations.ReleaseControlBrushes(m.window);
  return kPassOn;
}

// The window is forgotten: its DCs and bitmaps are released, so is its kept background layer, its
// record is removed (the later records are renumbered) and its Hw_lbID goes, so that nothing takes
// it for a skinned window again. Its timer stops.
Answer OnNcDestroy(const FrameMessage& m) {
  const SkinWindowRecord& record = m.Record();
  ReleaseBackBuffer(record);
  ReleaseSnapshot(record.titleSnapshotDc, record.titleSnapshotOldObject,
                  record.titleSnapshotBitmap);
  ReleaseSnapshot(record.statusSnapshotDc, record.statusSnapshotOldObject,
                  record.statusSnapshotBitmap);
  m.frame.shared.backgrounds.Forget(m.window);
  RemovePropA(m.window, property::Hw_lbID);
  RemoveRecord(m.recordIndex);
  KillTimer(m.window, FadeTimerId(m.window));
  return kPassOn;
}

Answer OnShowWindow(const FrameMessage& m) {
  if (m.wParam != TRUE) return kPassOn;
  if (m.Record().minimized) {
    m.Record().minimized = 0;
  } else {
    const runtime::ScopedPaint paint(m.window);
    m.frame.operations.PaintFrame(m.recordIndex, true);
  }
  return kPassOn;
}

Answer OnEraseBackground(const FrameMessage& m) {
  SetBkMode(reinterpret_cast<HDC>(m.wParam), TRANSPARENT);
  return 1;
}

// A window not composed yet has no back buffer to present: it is composed instead. EndPaint leaves
// nothing to paint, so for a window that is not minimized DefWindowProcA would only begin and end an
// empty paint and answer 0: that answer is given here, without the second round.
Answer OnPaint(const FrameMessage& m) {
  const bool minimized = m.Record().minimized != 0;
  {
    const runtime::ScopedPaint paint(m.window);
    const SkinWindowRecord& record = m.Record();
    if (!minimized) {
      if (record.needsFullRepaint || !record.backBufferDc) {
        m.frame.operations.PaintFrame(m.recordIndex, true);
      } else {
        m.frame.operations.PresentFrame(m.recordIndex, paint.Dc());
      }
    }
  }
  if (!minimized) return 0;
  return DefWindowProcA(m.window, m.message, m.wParam, m.lParam);
}

// A double-click on the title bar of a sizable window works the maximize/restore button.
Answer OnDoubleClick(const FrameMessage& m) {
  const SkinWindowRecord& record = m.Record();
  if (m.Point().y <= Scaled(record, record.titleBarHeight) && record.sizable) {
    const int k = FindMaximizeButton(m.recordIndex);
    if (k > 0) m.frame.operations.TitleButtonAction(m.recordIndex, k);
  }
  return kPassOn;
}

// Arms hover and leave tracking, runs FadeTimer while the pointer is on the button strip, starts
// the fade-out of the button left and the fade-in of the button entered, and shows the sizing
// cursor.
Answer OnMouseMove(const FrameMessage& m) {
  const POINT point = m.Point();
  if (!m.Record().pointerInside) {
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_HOVER | TME_LEAVE;
    track.hwndTrack = m.window;
    track.dwHoverTime = 1;
    TrackMouseEvent(&track);
    // The pointer is inside from this movement on, not only from the hover notification that
    // follows a rest: a fade tick in between would otherwise end the fade-in at its first step and
    // forget the button, which then never faded out.
    m.Record().pointerInside = 1;
  }
  if (!m.Record().titleButtonsShown) return kPassOn;

  if (OnButtonStrip(m.Record(), point)) {
    if (!m.Record().fadeTimerRunning) {
      SetTimer(m.window, FadeTimerId(m.window), kFadeInterval, nullptr);
      m.Record().fadeTimerRunning = 1;
    }
  } else {
    m.Record().fadeTimerRunning = 0;  // the timer itself runs on until the fades end
  }

  const int h = TitleButtonAt(m.recordIndex, point.x, point.y);
  m.frame.hoveredButton = h;
  const int p = m.Record().hoveredTitleButton;
  if (p > 0 && p != h) {
    // A fade-out still running ends at once: the new one takes its place.
    if (m.Record().fadeOut.step < kFadeSteps) PaintFadeButton(m, m.Record().fadeOut, 0);
    m.Record().fadeOut = {p, 0};
  }
  if (h > 0 && h != p) m.Record().fadeIn = {h, 0};
  m.Record().hoveredTitleButton = h;

  if (!m.Record().maximized) {
    FrameSetCursor(m.frame.shared, m.recordIndex, point, ClientRect(m.window));

  }
  return kPassOn;
}

Answer OnMouseHover(const FrameMessage& m) {
  m.Record().pointerInside = 1;
  return kPassOn;
}

// The pointer left the window: the highlighted button fades out.
Answer OnMouseLeave(const FrameMessage& m) {
  SkinWindowRecord& record = m.Record();
  record.pointerInside = 0;
  const int p = record.hoveredTitleButton;
  if (p > 0 && record.titleButtonsShown) {
    if (record.fadeOut.step < kFadeSteps && record.fadeIn.step < kFadeSteps) {
      PaintFadeButton(m, record.fadeOut, 0);
      m.Record().fadeIn = {};
    }
    m.Record().fadeOut = {p, 0};
    m.Record().hoveredTitleButton = 0;
  }
  return kPassOn;
}

// One FadeTimer tick: each running fade goes one step further. Once the fade-out has ended and the
// pointer has left the strip or the window, the timer stops and the hover state is cleared.
Answer OnTimer(const FrameMessage& m) {
  if (m.wParam != FadeTimerId(m.window)) return kPassOn;
  if (Fade& in = m.Record().fadeIn; in.button > 0 && in.step < kFadeSteps) {
    ++in.step;
    PaintFadeButton(m, in, in.step * kFadeAlphaStep);
  }
  if (Fade& out = m.Record().fadeOut; out.button > 0 && out.step < kFadeSteps) {
    ++out.step;
    PaintFadeButton(m, out, (kFadeSteps - out.step) * kFadeAlphaStep);
  }
  SkinWindowRecord& record = m.Record();
  if (record.pointerInside && record.fadeTimerRunning) return kPassOn;
  if (record.fadeOut.step >= kFadeSteps || record.fadeOut.button == 0) {
    record.fadeTimerRunning = 0;
    KillTimer(m.window, FadeTimerId(m.window));
    record.hoveredTitleButton = 0;
    record.fadeIn = {};
    record.fadeOut = {};
  }
  return kPassOn;
}

// Tracking sizes; a maximized window may grow to the work area of its monitor.
Answer OnGetMinMaxInfo(const FrameMessage& m) {
  auto& info = *reinterpret_cast<MINMAXINFO*>(m.lParam);
  const SkinWindowRecord& record = m.Record();
  info.ptMinTrackSize = {Scaled(record, record.minTrackWidth),
                         Scaled(record, record.minTrackHeight)};
  if (record.maximized) {
    const RECT work = m.frame.operations.MonitorOf(m.window).rcWork;
    info.ptMaxTrackSize = {work.right - work.left, work.bottom - work.top};
  } else {
    info.ptMaxTrackSize = {record.maxTrackWidth, record.maxTrackHeight};
  }
  return kPassOn;
}

// A maximizable window whose client area has become exactly its monitor's size is fitted to the
// monitor's work area, which leaves the taskbar visible, and marked maximized. A window that covers
// the work area already (one as large as the monitor) is not moved again. Then the title buttons
// and the status bar are laid out for the new size.
Answer OnWindowPosChanged(const FrameMessage& m) {
  if (m.Record().maximizeButton == 1) {
    const RECT client = ClientRect(m.window);
    const MONITORINFO monitor = m.frame.operations.MonitorOf(m.window);
    const RECT& screen = monitor.rcMonitor;
    if (client.right == screen.right - screen.left && client.bottom == screen.bottom - screen.top) {
      m.Record().maximized = 1;
      const RECT& work = monitor.rcWork;
      RECT now{};
      GetWindowRect(m.window, &now);
      if (!EqualRect(&now, &work)) {
        SetWindowPos(m.window, nullptr, work.left, work.top, work.right - work.left,
                     work.bottom - work.top, SWP_NOZORDER | SWP_NOOWNERZORDER);
      }
    }
  }
  // The fitting sends messages of its own; the window must still be registered here.
  const int recordIndex = RecordIndexOf(m.window);
  if (!recordIndex) return kPassOn;
  m.frame.operations.LayoutTitleButtons(recordIndex);
  if (WindowRegistry[recordIndex].statusBarHeight > 0) LayoutStatusBar(m.frame.shared, recordIndex);
  return kPassOn;
}

// The first WM_SIZE any skinned window sees follows the composition made when it was shown; every
// later one recomposes.
Answer OnSize(const FrameMessage& m) {
  SkinWindowRecord& record = m.Record();
  record.hoveredTitleButton = 0;
  if (FirstSizePending) {
    record.needsFullRepaint = 0;
    FirstSizePending = 0;
  } else {
    record.needsFullRepaint = 1;
  }
  return kPassOn;
}

// A press sizes or drags the window by its drawn frame (not while maximized or minimized) and shows
// the title button under it pressed.
Answer OnButtonDown(const FrameMessage& m) {
  m.Record().fadeIn.button = 0;
  if (!m.Record().titleButtonsShown) return kPassOn;
  const POINT point = m.Point();
  int recordIndex = m.recordIndex;
  if (!m.Record().maximized && !m.Record().minimized) {
    FrameMouseDown(m.frame.shared, recordIndex, point, ClientRect(m.window));
    // Sizing and dragging run their own message loop; the window may be gone after it.
    recordIndex = RecordIndexOf(m.window);
    if (!recordIndex) return kPassOn;
  }
  const int h = TitleButtonAt(recordIndex, point.x, point.y);
  m.frame.hoveredButton = h;
  if (h > 0) m.frame.operations.PaintTitleButton(recordIndex, h, nullptr, true, 0);
  return kPassOn;
}

// A release clicks the title button last found under the pointer, when it is still under it: the
// last button found may be stale (the press went to a control, or the window changed its size
// since), and a release far from it must not close the window.
Answer OnButtonUp(const FrameMessage& m) {
  const SkinWindowRecord& record = m.Record();
  const int h = m.frame.hoveredButton;
  const POINT point = m.Point();
  if (m.frame.actionsRunnable && h > 0 && h <= record.titleButtons.Count() &&
      record.titleButtonsShown && TitleButtonAt(m.recordIndex, point.x, point.y) == h) {
    m.frame.operations.TitleButtonAction(m.recordIndex, h);
  }
  return kPassOn;
}

// --- The system menu at the drawn caption ---

// An item of the system menu and whether the window's state offers it, as the system decides when
// it opens the menu itself.
struct SystemMenuItem {
  UINT command;
  bool (*offered)(const SkinWindowRecord& record);
};

const SystemMenuItem kSystemMenuItems[] = {
    {SC_RESTORE, [](const SkinWindowRecord& r) { return r.maximized || r.minimized; }},
    {SC_MOVE, [](const SkinWindowRecord& r) { return r.maximized == 0; }},
    {SC_SIZE, [](const SkinWindowRecord& r) { return r.sizable && !r.maximized; }},
    {SC_MINIMIZE, [](const SkinWindowRecord& r) { return r.minimizeButton && !r.minimized; }},
    {SC_MAXIMIZE, [](const SkinWindowRecord& r) { return r.maximizeButton && !r.maximized; }},
};

// Alt+Space: the window has no caption for the system to place its menu by, so the menu opens
// below the drawn icon, as the system's opens below its own. The command picked is then carried
// out as one picked from the system's menu.
LRESULT OpenSystemMenu(const FrameMessage& m) {
  const HMENU menu = GetSystemMenu(m.window, FALSE);
  if (!menu) return 0;
  for (const SystemMenuItem& item : kSystemMenuItems) {
    EnableMenuItem(menu, item.command,
                   MF_BYCOMMAND | (item.offered(m.Record()) ? MF_ENABLED : MF_GRAYED));
  }
  const RECT icon = CaptionIconRect(m.Record(), m.frame.shared.gripWidth);
  POINT place{icon.left, icon.bottom};
  ClientToScreen(m.window, &place);
  const int command =
      TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY, place.x,
                     place.y, 0, m.window, nullptr);
  if (command) PostMessageA(m.window, WM_SYSCOMMAND, static_cast<WPARAM>(command), 0);
  return 0;
}

Answer OnSystemCommand(const FrameMessage& m) {
  SkinWindowRecord& record = m.Record();
  // The low four bits are the system's own (a caption double-click sends SC_MAXIMIZE + 2).
  switch (m.wParam & 0xFFF0) {
    case SC_MAXIMIZE:
      record.maximized = 1;
      record.needsFullRepaint = 1;
      break;
    case SC_RESTORE:
      record.needsFullRepaint = 1;
      record.minimized = 0;
      break;
    case SC_MINIMIZE:
      record.needsFullRepaint = 1;
      record.minimized = 1;
      break;
    case SC_KEYMENU:
      if (m.lParam == VK_SPACE) return OpenSystemMenu(m);
      break;
    default:
      break;
  }
  return kPassOn;
}

Answer OnQueryOpen(const FrameMessage& m) {
  m.Record().minimized = 0;
  return kPassOn;
}

// The caption is repainted with the new text before the window stores it. A null text clears the
// caption. Before the first composition there is nothing to repaint: it draws the text itself.
Answer OnSetText(const FrameMessage& m) {
  const SkinWindowRecord& record = m.Record();
  if (record.captionText && record.titleButtonsShown && record.backBufferDc) {
    const auto* text = reinterpret_cast<const char*>(m.lParam);
    m.frame.operations.PaintCaption(m.recordIndex, nullptr, runtime::Text(text ? text : ""));
  }
  return kPassOn;
}

// The window moved to a screen of another DPI, or the screen's DPI changed: the record takes the
// new DPI, the window takes the rectangle the system suggests, and the frame and the skinned
// controls are composed afresh at the new DPI before the program lays out its own controls.
Answer OnDpiChanged(const FrameMessage& m) {
  m.Record().dpi = LOWORD(m.wParam);
  const auto& suggested = *reinterpret_cast<const RECT*>(m.lParam);
  SetWindowPos(m.window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  // Moving may have sent messages that end the window; an unchanged size laid out nothing.
  const int recordIndex = RecordIndexOf(m.window);
  if (!recordIndex) return kPassOn;
  m.frame.operations.LayoutTitleButtons(recordIndex);
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  if (record.statusBarHeight > 0) LayoutStatusBar(m.frame.shared, recordIndex);
  record.hoveredTitleButton = 0;
  if (record.backBufferDc && IsWindowVisible(m.window)) {
    m.frame.operations.PaintFrame(recordIndex, true);
  } else {
    record.needsFullRepaint = 1;
  }
  return kPassOn;
}

// The control-colour, owner-draw and notification messages of the controls the window holds.
Answer OnControlMessage(const FrameMessage& m) {
  return m.frame.operations.AnswerControlMessage(m.recordIndex, m.message, m.wParam, m.lParam);
}

// Losing activation trims the process's memory on a thread of its own. A window that is hidden
// already is being closed (the system hides it before the activation moves on): the process is
// about to end, and a tool started now would be cut off while it starts. The engine waits for the
// trimmings it started before it goes.
Answer OnActivateApp(const FrameMessage& m) {
  if (m.wParam == 0 && IsWindowVisible(m.window)) StartTrimming();
  return kPassOn;
}

// Screen readers ask for the client area's object: the drawn title buttons and panes are in it.
Answer OnGetObject(const FrameMessage& m) { return AnswerGetObject(m.window, m.wParam, m.lParam); }

// The system's high-contrast mode went on or off: the skin steps aside or comes back, and the
// window is repainted whole, its controls included.
Answer OnSettingChange(const FrameMessage& m) {
  if (m.wParam != SPI_SETHIGHCONTRAST) return kPassOn;
  m.frame.operations.FollowHighContrast(m.recordIndex);
  m.Record().needsFullRepaint = 1;
  RedrawWindow(m.window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  return kPassOn;
}

// A child made on the window is not among the children's places its presents keep: the next
// present takes them anew. This hears of the children that other threads make; the engine's
// ChildCreationWatch, of those its own thread makes, told or not. (One destroyed is seen gone by
// the present itself.)
Answer OnParentNotify(const FrameMessage& m) {
  if (LOWORD(m.wParam) == WM_CREATE) m.Record().childPlacesTaken = false;
  return kPassOn;
}

struct Route {
  UINT message;
  Answer (*handler)(const FrameMessage&);
};

// Every message not listed (WM_QUIT, WM_MOVE, the non-client and scrolling messages, ...) goes on
// to the previous procedure untouched.
constexpr Route kRoutes[] = {
    {WM_DESTROY, OnDestroy},
    {WM_NCDESTROY, OnNcDestroy},
    {WM_SHOWWINDOW, OnShowWindow},
    {WM_ERASEBKGND, OnEraseBackground},
    {WM_PAINT, OnPaint},
    {WM_LBUTTONDBLCLK, OnDoubleClick},
    {WM_MOUSEMOVE, OnMouseMove},
    {WM_MOUSEHOVER, OnMouseHover},
    {WM_MOUSELEAVE, OnMouseLeave},
    {WM_TIMER, OnTimer},
    {WM_GETMINMAXINFO, OnGetMinMaxInfo},
    {WM_WINDOWPOSCHANGED, OnWindowPosChanged},
    {WM_SIZE, OnSize},
    {WM_LBUTTONDOWN, OnButtonDown},
    {WM_LBUTTONUP, OnButtonUp},
    {WM_SYSCOMMAND, OnSystemCommand},
    {WM_QUERYOPEN, OnQueryOpen},
    {WM_SETTEXT, OnSetText},
    {WM_DPICHANGED, OnDpiChanged},
    {WM_DRAWITEM, OnControlMessage},
    {WM_CTLCOLOREDIT, OnControlMessage},
    {WM_CTLCOLORSTATIC, OnControlMessage},
    {WM_CTLCOLORLISTBOX, OnControlMessage},
    {WM_CTLCOLORBTN, OnControlMessage},
    {WM_ACTIVATEAPP, OnActivateApp},
    {WM_COMMAND, OnControlMessage},
    {WM_NOTIFY, OnControlMessage},
    {WM_GETOBJECT, OnGetObject},
    {WM_SETTINGCHANGE, OnSettingChange},
    {WM_PARENTNOTIFY, OnParentNotify},
};

}  // namespace

LRESULT FrameWindowProc(const FrameProcedureState& state, WNDPROC previous, HWND window,
                        UINT message, WPARAM wParam, LPARAM lParam) {
  // A window whose Hw_lbID was removed or spoilt is still forgotten at its destruction, so that its
  // record and the DCs and bitmaps it holds do not outlive it.
  int recordIndex = RecordIndexOf(window);
  if (!recordIndex && message == WM_NCDESTROY) recordIndex = FindRecordIndex(window);
  if (recordIndex) {
    for (const Route& route : kRoutes) {
      if (route.message != message) continue;
      if (const Answer answer =
              route.handler({state, window, recordIndex, message, wParam, lParam})) {
        return *answer;
      }
      break;
    }
  }
  if (!previous) return DefWindowProcA(window, message, wParam, lParam);
  return CallWindowProcA(previous, window, message, wParam, lParam);
}

void FrameMouseDown(const FrameShared& shared, int recordIndex, POINT point, const RECT& client) {
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  const bool onStrip = point.x >= record.buttonStripX &&
                       point.x <= record.buttonStripX + Scaled(record, record.buttonStripWidth) &&
                       point.y > Scaled(record, kStripSlack) && point.y <= record.buttonStripHeight;
  if (onStrip || !record.titleButtonsShown) return;  // the title buttons take the press
  const bool inTitleBar = point.y <= Scaled(record, record.titleBarHeight);
  if (record.sizable) {
    if (const SizingZone* zone = SizingZoneAt(point, client, MarginsOf(shared, record))) {
      record.needsFullRepaint = 1;
      ShowCursorOf(*zone);
      SendMessageA(record.window, WM_SYSCOMMAND, zone->command, 0);
      return;
    }
  }
  if (inTitleBar) StartDrag(record.window);
}

void FrameSetCursor(const FrameShared& shared, int recordIndex, POINT point, const RECT& client) {
  const SkinWindowRecord& record = WindowRegistry[recordIndex];
  if (!record.sizable) return;
  if (const SizingZone* zone = SizingZoneAt(point, client, MarginsOf(shared, record))) {
    ShowCursorOf(*zone);
  }
}

}  // namespace skin
