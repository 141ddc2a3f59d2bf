// What every control skin shares: finding a control's entry through the properties the installers
// set, the DPI a control is drawn at, registering and subclassing a control, walking a window's
// children of one class, the hover protocol, and the scroll-bar and veil helpers of the framed
// controls.
#pragma once

#include <windows.h>

#include <optional>
#include <utility>

#include "gdiplus/graphics.h"
#include "runtime/counted_array.h"
#include "runtime/scoped_gdi.h"
#include "skin/core/property_names.h"
#include "skin/core/records.h"
#include "skin/core/registry.h"

namespace skin {

// ---- entries ----

// The record of the window a registered control lies in, from its Hw_FuID; 0 when that property no
// longer names such a record (the record was removed, and the position may now hold another
// window's).
int LiveRecordIndex(HWND control);

// LiveRecordIndex for a skin's window procedure: 0 also while the record's window follows the
// system's high-contrast mode, when the control is the system's to draw and every message goes on.
int SkinningRecordIndex(HWND control);

// The DPI the control is drawn at: that of the record of the window it lies in, else its own.
UINT ControlDpi(HWND control);

// While it lives, what is drawn on `graphics` is given in 96-DPI figures: the world transform is
// scaled to `dpi` (and left alone at 96 DPI), and reset when it goes. Pictures drawn meanwhile are
// scaled too: draw compiled-in pictures outside it, from their masters.
class ScopedDpiScale {
 public:
  ScopedDpiScale(gdip::Graphics& graphics, UINT dpi);
  ~ScopedDpiScale();
  ScopedDpiScale(const ScopedDpiScale&) = delete;
  ScopedDpiScale& operator=(const ScopedDpiScale&) = delete;

  // Pixels per 96-DPI unit.
  [[nodiscard]] gdip::REAL Factor() const { return factor_; }

 private:
  gdip::Graphics& graphics_;
  gdip::REAL factor_;
};

// The control's previous window procedure (Hw_hProc), and a message handed to it.
WNDPROC PreviousProc(HWND control);
LRESULT PassOn(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

// True when some skin has subclassed the control already: it carries a previous procedure. A
// control is never subclassed twice, so installers skip it.
bool IsSkinnedControl(HWND control);

// Fills the list's blank first entry, or appends one, for `control`; sets Hw_lbID (the entry's
// position) and Hw_FuID (`recordIndex`) and subclasses the control with `procedure`, keeping the
// old procedure in the entry and in Hw_hProc. Returns the position. The entry type needs `window`
// and `previousProc` fields.
template <typename Entry>
int RegisterControl(int recordIndex, runtime::CountedArray<Entry> SkinWindowRecord::*list,
                    HWND control, WNDPROC procedure) {
  auto& entries = WindowRegistry[recordIndex].*list;
  const bool blank = entries.Count() == 1 && entries[1].window == nullptr;
  Entry& entry = blank ? entries[1] : entries.Append(Entry{});
  const int position = entries.Count();
  entry.window = control;
  SetPropA(control, property::Hw_lbID, PropertyValue(position));
  SetPropA(control, property::Hw_FuID, PropertyValue(recordIndex));
  const auto previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
  entries[position].previousProc = previous;
  SetPropA(control, property::Hw_hProc, reinterpret_cast<HANDLE>(previous));
  return position;
}

// Calls `take(child)` for every direct child of `window` of class `className`, in z-order.
template <typename Take>
void ForEachChildOfClass(HWND window, const char* className, Take take) {
  for (HWND child = FindWindowExA(window, nullptr, className, nullptr); child;
       child = FindWindowExA(window, child, className, nullptr)) {
    take(child);
  }
}

// WM_PAINT of a control that a skin paints whole: `paint()` runs between BeginPaint and EndPaint
// (the update region is validated), then the message goes to DefWindowProcA.
template <typename Paint>
LRESULT PaintWholeControl(HWND control, WPARAM wParam, LPARAM lParam, Paint paint) {
  {
    const runtime::ScopedPaint scope(control);
    paint();
  }
  return DefWindowProcA(control, WM_PAINT, wParam, lParam);
}

// ---- the hover protocol ----

// A mouse move over a control of family `family` at list position `position` in `record`: asks for
// the leave notification and notes the entry under the mouse. Returns true when the hover look is
// to be drawn (another entry or another family drew it last); the caller draws it and then calls
// MarkHot.
bool HoverMove(HWND control, SkinWindowRecord& record, int position, ControlFamily family);

// After drawing the hover look: this entry of this family is the hot one.
inline void MarkHot(SkinWindowRecord& record, ControlFamily family) {
  record.hotEntry = record.entryUnderMouse;
  record.hotFamily = family;
}

// The mouse has left the control at `position` of `family`: the next move over it draws the hover
// look again. The system may deliver the leave after the pointer has reached and lit another
// control; that control stays the hot one, so that moves within it draw nothing more.
inline void EndHot(SkinWindowRecord& record, int position, ControlFamily family) {
  if (record.hotEntry == position && record.hotFamily == family) record.hotEntry = 0;
}

// ---- what a window answers the controls it holds ----

// The control-colour, owner-draw and repaint-notification messages that a skinned top-level window
// (record `recordIndex`) and each panel in it answer for the controls they hold: veiled background
// or hollow brushes, the face painters of owner-drawn push buttons, and repaints after scrolling,
// selection or tree expansion. Nothing when the message goes on to the previous procedure (a
// message that is drawn for or repainted after also goes on).
std::optional<LRESULT> AnswerControlMessage(int recordIndex, UINT message, WPARAM wParam,
                                            LPARAM lParam);

// Deletes the brush last handed to the control (Kj_dxjb) and the bitmap behind it (Kj_wtjb), and
// removes both properties, so that no later release deletes them again.
void ReleaseControlBrush(HWND control);
// ReleaseControlBrush for every descendant of `window`.
void ReleaseDescendantBrushes(HWND window);

// ---- scroll bars and veils ----

// The style has WS_HSCROLL or WS_VSCROLL.
bool HasScrollBarStyle(HWND window);

// A region in screen coordinates over the control's scroll bars (the vertical one reaching over the
// corner box when both are there); null without scroll bars. The caller deletes it.
[[nodiscard]] HRGN ScrollBarRegion(HWND window);

// Ends a skin's WM_NCPAINT of `control` once the skin has drawn its part; `region` is the message's
// wParam. Where the border is a skin's (`skinnedBorder`) the system paints the scroll bars alone,
// within their region, and is not called at all without them: all it would paint besides is its
// own border where the skin's lies, which painted after the skin's replaces it and painted before
// it flashes up on every repaint. (A pseudo-handle meant to name no pixel is no way to call it for
// nothing: what the system makes of a handle that names no region is its own affair.) Where the
// border is not a skin's the system paints the non-client area as for an unskinned control; not
// calling it would leave that border showing whatever lay there before.
LRESULT FinishNonClientPaint(HWND control, WPARAM region, bool skinnedBorder);

// The window rectangle relative to its parent's window rectangle; empty for the window of a
// registry record.
RECT RectInParent(HWND window);

// Paints the skinned background of the control's client area under a white veil at
// ControlVeilAlpha: into `dc` at (0, 0) when `intoDc`, else into the window's own whole-window DC at
// the client area's place.
void VeilClientArea(HWND window, HDC dc, bool intoDc);

}  // namespace skin
