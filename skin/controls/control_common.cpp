// What every control skin shares.
#include "skin/controls/control_common.h"

#include <commctrl.h>

#include "gdiplus/brush.h"
#include "gdiplus/graphics.h"
#include "runtime/callback_guard.h"
#include "runtime/dpi.h"
#include "runtime/gdi_creations.h"
#include "skin/controls/button_faces.h"
#include "skin/core/property_names.h"
#include "skin/core/settings.h"
#include "skin/paint/compose_background.h"
#include "skin/paint/outlines.h"
#include "skin/paint/scoped_dc.h"
#include "skin/paint/window_geometry.h"

namespace skin {

namespace {

using Answer = std::optional<LRESULT>;
// An empty answer means the message goes on to the previous procedure; a value is returned to the
// system in its place.
constexpr Answer kPassOn = std::nullopt;

// The veil is only laid while controls are skinned and a control veil was given; every colour
// answer below passes on otherwise.
bool ControlVeilOn() { return SkinControls && ControlVeilGiven; }

void PrepareControlDc(HDC dc, HWND control) {
  SetTextColor(dc, ControlTextColour(control));
  SetBkMode(dc, TRANSPARENT);
}

// The control's background as a pattern brush: the veiled skinned background under it. The control
// keeps the brush and its bitmap until the next answer or the window's destruction. When no
// background can be made the message goes on.
Answer BackgroundBrush(HDC dc, HWND control) {
  // Text is drawn transparently, so the characters sit on the brush's pattern instead of on a box
  // of the DC's background colour.
  PrepareControlDc(dc, control);
  // The previous brush and bitmap are freed first, so a control holds at most one pair however
  // many WM_CTLCOLOR messages arrive.
  ReleaseControlBrush(control);
  const HBITMAP background = ControlBackgroundBitmap(control);
  const HBRUSH brush = background ? runtime::gdi::CreatePatternBrush(background) : nullptr;
  if (!brush) {
    // No property holds the bitmap when the brush failed, so it is deleted here or never.
    if (background) DeleteObject(background);
    return kPassOn;
  }
  // Both handles are kept as properties so that the next answer, or ReleaseDescendantBrushes, can
  // delete them.
  SetPropA(control, property::Kj_dxjb, brush);
  SetPropA(control, property::Kj_wtjb, background);
  return reinterpret_cast<LRESULT>(brush);
}

// The stock hollow brush: the control paints no background of its own over the skin.
Answer HollowBrush(HDC dc, HWND control) {
  PrepareControlDc(dc, control);
  ReleaseControlBrush(control);
  const HGDIOBJ hollow = GetStockObject(NULL_BRUSH);
  // Kj_wtjb was just removed and stays empty, so the next release deletes only this stock brush,
  // which DeleteObject ignores.
  SetPropA(control, property::Kj_dxjb, hollow);
  return reinterpret_cast<LRESULT>(hollow);
}

// An edit of a combo box is left to the combo box's own skin.
Answer ControlColourEdit(HDC dc, HWND control) {
  if (WindowClassName(GetParent(control)) == "ComboBox" || !ControlVeilOn()) return kPassOn;
  return BackgroundBrush(dc, control);
}

Answer ControlColourStatic(HDC dc, HWND control) {
  return ControlVeilOn() ? BackgroundBrush(dc, control) : kPassOn;
}

Answer ControlColourListBox(HDC dc, HWND control) {
  // Owner-drawn list boxes draw their own items and background, so they get no hollow brush.
  if (!ControlVeilOn() || WindowClassName(control) != "ListBox" || IsOwnerDrawListBox(control)) {
    return kPassOn;
  }
  return HollowBrush(dc, control);
}

Answer ControlColourButton(HDC dc, HWND control) {
  return ControlVeilOn() ? HollowBrush(dc, control) : kPassOn;
}

// Owner-drawn push buttons that the button skin installed in record `recordIndex` get their face
// painter. Any other owner-drawn item (the application's own, or one of another record) is left to
// the application.
void DrawItem(int recordIndex, const DRAWITEMSTRUCT& item) {
  // ODT_BUTTON items are the only kind the skin paints.
  if (item.CtlType != ODT_BUTTON) return;
  const auto& buttons = WindowRegistry[recordIndex].buttonList;
  const int position = PropertyInt(item.hwndItem, property::Hw_lbID);
  // The property must name this record and the position must still hold this window: a button
  // whose record was removed keeps stale Hw_ properties that could point at another window's
  // entry.
  if (PropertyInt(item.hwndItem, property::Hw_FuID) != recordIndex || position < 1 ||
      position > buttons.Count() || buttons[position].window != item.hwndItem) {
    return;
  }
  switch (buttons[position].kind) {
    case ButtonEntryKind::PushButton:
      PaintPushButtonFace(item.hwndItem, item.hDC, item.itemState, item.rcItem);
      break;
    case ButtonEntryKind::FlatPictureButton:
      PaintFlatPictureButtonFace(item.hwndItem, item.hDC, item.itemState, item.rcItem);
      break;
    case ButtonEntryKind::PictureButton:
      PaintPictureButtonFace(item.hwndItem, item.hDC, item.itemState, item.rcItem);
      break;
    default:  // check boxes and radio buttons paint themselves
      break;
  }
}

// Notifications after which a veiled control must repaint its background.
struct RepaintingNotification {
  const char* className;
  WORD code;
};
constexpr RepaintingNotification kRepaintingNotifications[] = {
    {"Edit", EN_VSCROLL},        {"Edit", EN_HSCROLL},         {"Edit", EN_CHANGE},
    {"Edit", EN_UPDATE},         {"ListBox", LBN_SELCHANGE},   {"ListBox", LBN_SELCANCEL},
    {"ComboBox", CBN_KILLFOCUS}, {"ComboBox", CBN_SELCHANGE},
};

void RepaintAfterCommand(HWND control, WORD code) {
  if (!ControlVeilOn() || !control) return;
  const runtime::Text className = WindowClassName(control);
  // Both the code and the class must match, since notification codes of different classes share
  // values (LBN_SELCHANGE and CBN_SELCHANGE are both 1).
  for (const RepaintingNotification& n : kRepaintingNotifications) {
    if (n.code == code && className == n.className) {
      // Erasing is requested so the background brush is laid again under the moved or changed
      // content.
      InvalidateRect(control, nullptr, TRUE);
      return;
    }
  }
}

// A tree view repaints its background when an item expands or collapses.
void RepaintAfterNotify(const NMHDR& header) {
  // Only the ANSI forms of the notifications are compared.
  if (header.code == TVN_ITEMEXPANDEDA || header.code == TVN_ITEMEXPANDINGA) {
    InvalidateRect(header.hwndFrom, nullptr, TRUE);
  }
}

}  // namespace

std::optional<LRESULT> AnswerControlMessage(int recordIndex, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  // In high-contrast mode every message passes on, owner-drawn items included, so the system draws
  // everything.
  if (WindowRegistry[recordIndex].highContrast) return kPassOn;  // the system's colours
  const auto dc = reinterpret_cast<HDC>(wParam);
  // For WM_CTLCOLOR* messages and WM_COMMAND, lParam is the control's handle; wParam is the
  // control's DC only for the colour messages.
  const auto control = reinterpret_cast<HWND>(lParam);
  switch (message) {
    case WM_DRAWITEM:
      // The face is painted and the message still goes on, so the application sees WM_DRAWITEM as
      // well.
      DrawItem(recordIndex, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return kPassOn;
    case WM_CTLCOLOREDIT:
      return ControlColourEdit(dc, control);
    case WM_CTLCOLORSTATIC:
      return ControlColourStatic(dc, control);
    case WM_CTLCOLORLISTBOX:
      return ControlColourListBox(dc, control);
    case WM_CTLCOLORBTN:
      return ControlColourButton(dc, control);
    case WM_COMMAND:
      // HIWORD of wParam is the notification code.
      RepaintAfterCommand(control, HIWORD(wParam));
      return kPassOn;
    case WM_NOTIFY:
      RepaintAfterNotify(*reinterpret_cast<const NMHDR*>(lParam));
      return kPassOn;
    default:
      return kPassOn;
  }
}

// A stock brush is left alone by DeleteObject.
void ReleaseControlBrush(HWND control) {
  if (const HANDLE brush = RemovePropA(control, property::Kj_dxjb)) DeleteObject(brush);
  if (const HANDLE bitmap = RemovePropA(control, property::Kj_wtjb)) DeleteObject(bitmap);
}

namespace {

// A release that threw goes on to the next control.
BOOL CALLBACK ReleaseDescendantBrush(HWND control, LPARAM) {
  runtime::Guarded([&] { ReleaseControlBrush(control); }, [] {});
  // TRUE keeps the enumeration going over the remaining children.
  return TRUE;
}

}  // namespace

// EnumChildWindows visits every descendant, not only direct children.
void ReleaseDescendantBrushes(HWND window) { EnumChildWindows(window, ReleaseDescendantBrush, 0); }

int LiveRecordIndex(HWND control) {
  const int index = PropertyInt(control, property::Hw_FuID);
  // An index out of range, e.g. 3 after the registry shrank to 2 records, means the record is
  // gone.
  if (index < 1 || index > WindowRegistry.Count()) return 0;
  // An index in range may now name another window's record, so the control must also lie inside
  // that window.
  return IsChild(WindowRegistry[index].window, control) ? index : 0;
}

int SkinningRecordIndex(HWND control) {
  const int index = LiveRecordIndex(control);
  return index && !WindowRegistry[index].highContrast ? index : 0;
}

UINT ControlDpi(HWND control) {
  const int recordIndex = LiveRecordIndex(control);
  // An unregistered control, or one whose record is gone, is drawn at the DPI of its own window.
  return recordIndex ? WindowRegistry[recordIndex].dpi : runtime::WindowDpi(control);
}

ScopedDpiScale::ScopedDpiScale(gdip::Graphics& graphics, UINT dpi)
    : graphics_(graphics),
      factor_(static_cast<gdip::REAL>(dpi) / static_cast<gdip::REAL>(runtime::kDesignDpi)) {
  if (dpi != runtime::kDesignDpi) graphics_.GdipScaleWorldTransform(factor_, factor_);
}

ScopedDpiScale::~ScopedDpiScale() {
  // The factor is 1 exactly when the DPI equals kDesignDpi, so the transform is reset only when
  // the constructor scaled it.
  if (factor_ != 1) graphics_.GdipResetWorldTransform();
}

WNDPROC PreviousProc(HWND control) {
  return reinterpret_cast<WNDPROC>(GetPropA(control, property::Hw_hProc));
}

LRESULT PassOn(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(PreviousProc(control), control, message, wParam, lParam);
}

bool IsSkinnedControl(HWND control) { return GetPropA(control, property::Hw_hProc) != nullptr; }

bool HoverMove(HWND control, SkinWindowRecord& record, int position, ControlFamily family) {
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, control, 0};
  // The system cancels leave tracking once it reports a leave, so it is requested again on every
  // move.
  TrackMouseEvent(&track);
  record.entryUnderMouse = position;
  // Moving within the lit entry, e.g. hotEntry 2 with entryUnderMouse 2 in the same family,
  // returns false and nothing is redrawn.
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
    // rcScrollBar is in screen coordinates, which gives the region its screen-coordinate origin.
    region = runtime::gdi::CreateRectRgnIndirect(&info.rcScrollBar);
  }
  // The structure is reset with its size so the second query does not start from the first bar's
  // data.
  info = SCROLLBARINFO{sizeof info};
  if ((style & WS_VSCROLL) && GetScrollBarInfo(window, OBJID_VSCROLL, &info)) {
    RECT bar = info.rcScrollBar;
    // With both bars the vertical one reaches over the corner box.
    if (style & WS_HSCROLL) bar.bottom += bar.right - bar.left;
    const HRGN vertical = runtime::gdi::CreateRectRgnIndirect(&bar);
    // Without a horizontal bar the vertical region is returned alone, with nothing to combine.
    if (!region) return vertical;
    CombineRgn(region, region, vertical, RGN_OR);
    DeleteObject(vertical);
  }
  return region;
}

LRESULT FinishNonClientPaint(HWND control, WPARAM region, bool skinnedBorder) {
  if (!skinnedBorder) return DefWindowProcA(control, WM_NCPAINT, region, 0);
  if (!HasScrollBarStyle(control)) return 0;
  // The region is owned here and deleted when this function returns, after the system has painted
  // within it.
  const runtime::OwnedGdiObject<HRGN> bars(ScrollBarRegion(control));
  if (!bars.Get()) return 0;
  return DefWindowProcA(control, WM_NCPAINT, reinterpret_cast<WPARAM>(bars.Get()), 0);
}

RECT RectInParent(HWND window) {
  // A record's window has no parent window to be placed in.
  if (FindRecordIndex(window) != 0) return RECT{};
  return RectRelativeTo(GetParent(window), window);
}

void VeilClientArea(HWND window, HDC dc, bool intoDc) {
  const RECT client = ClientRectInWindow(window);
  // The client rectangle is given in window coordinates, the form the background composer takes.
  const ComposedBackground buffer(window, client);
  if (!buffer.Get()) return;
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  {
    // The block ends the GDI+ objects before the buffer is copied out.
    gdip::Graphics graphics;
    graphics.GdipCreateFromHDC(buffer.Get());
    gdip::SolidBrush veil;
    veil.GdipCreateSolidFill(ToArgb(0xFFFFFF, ControlVeilAlpha, true));
    graphics.GdipFillRectangleI(veil, 0, 0, width, height);
  }
  if (intoDc) {
    BitBlt(dc, 0, 0, width, height, buffer.Get(), 0, 0, SRCCOPY);
  } else {
    // The client rectangle is in window coordinates, so a whole-window DC is needed to blit it at
    // the client area's offset.
    const ScopedWholeWindowDc windowDc(window);
    BitBlt(windowDc.Get(), client.left, client.top, width, height, buffer.Get(), 0, 0, SRCCOPY);
  }
}

}  // namespace skin
