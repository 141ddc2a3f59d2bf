// The skin of edits and combo boxes: installing them into a record's editList and comboList, their
// window procedures with the hover protocol, the edit frame painter and the combo box painter.
#include "skin/controls/edit_combo_skin.h"

#include <cmath>
#include <string>

#include "gdiplus/brush.h"
#include "gdiplus/font.h"
#include "gdiplus/image.h"
#include "gdiplus/path.h"
#include "gdiplus/pen.h"
#include "gdiplus/string_format.h"
#include "resources/pictures.h"
#include "runtime/callback_guard.h"
#include "runtime/dpi.h"
#include "runtime/gdi_creations.h"
#include "runtime/scoped_gdi.h"
#include "runtime/text.h"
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

// The key colour: pixels of this colour are left out when a combo box's picture is copied out.
constexpr COLORREF kKeyColour = 0xFF00FF;

// The drop-down list's own text.
constexpr const char* kComboFontFamily = "宋体";
constexpr int kComboFontSize = 12;

bool IsClass(HWND window, const char* className) { return WindowClassName(window) == className; }

HWND InnerEdit(HWND box) { return FindWindowExA(box, nullptr, "Edit", nullptr); }

void InvalidateWhole(HWND window) { InvalidateRect(window, nullptr, TRUE); }

// ---- the brush under an edit's text ----

// WM_CTLCOLOREDIT from a combo box's edit with the veil on: the edit's text colour, and the veiled
// background under it as a pattern brush that the edit keeps until the next answer or its
// destruction. When no background can be made the message goes on.
LRESULT AnswerEditColour(HWND box, WPARAM wParam, LPARAM lParam) {
  const auto dc = reinterpret_cast<HDC>(wParam);
  const auto edit = reinterpret_cast<HWND>(lParam);
  SetTextColor(dc, ControlTextColour(edit));
  SetBkMode(dc, TRANSPARENT);
  ReleaseControlBrush(edit);
  const HBITMAP background = ControlBackgroundBitmap(edit);
  const HBRUSH brush = background ? runtime::gdi::CreatePatternBrush(background) : nullptr;
  if (!brush) {
    if (background) DeleteObject(background);
    return PassOn(box, WM_CTLCOLOREDIT, wParam, lParam);
  }
  SetPropA(edit, property::Kj_dxjb, brush);
  SetPropA(edit, property::Kj_wtjb, background);
  return reinterpret_cast<LRESULT>(brush);
}

// ---- installing ----

void RegisterEdit(int recordIndex, HWND edit) {
  RegisterControl(recordIndex, &SkinWindowRecord::editList, edit, EditSkinProc);
  SetPropA(edit, property::Kj_Ztys, PropertyValue(0));
}

// A box with a selection shows the selected item's text from the start.
void ShowSelectedText(HWND box) {
  const LRESULT selection = SendMessageA(box, CB_GETCURSEL, 0, 0);
  if (selection < 0) return;
  const LRESULT length = SendMessageA(box, CB_GETLBTEXTLEN, selection, 0);
  if (length < 0) return;
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessageA(box, CB_GETLBTEXT, selection, reinterpret_cast<LPARAM>(text.data()));
  SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void RegisterCombo(int recordIndex, HWND box) {
  ShowSelectedText(box);
  RegisterControl(recordIndex, &SkinWindowRecord::comboList, box, ComboSkinProc);
  // The edit of a box is skinned only under the veil, which it then shows under its text.
  const HWND edit = InnerEdit(box);
  if (edit && ControlVeilGiven && !IsSkinnedControl(edit)) RegisterEdit(recordIndex, edit);
}

// ---- the edit's frame ----

// The area the frame ring surrounds, in window coordinates: the client area with the scroll bars,
// centred in the window.
RECT FramedArea(HWND edit, SIZE size) {
  RECT client{};
  GetClientRect(edit, &client);
  int width = client.right, height = client.bottom;
  const LONG_PTR style = GetWindowLongPtrA(edit, GWL_STYLE);
  SCROLLBARINFO bar{sizeof bar};
  if ((style & WS_VSCROLL) && GetScrollBarInfo(edit, OBJID_VSCROLL, &bar)) {
    width += bar.rcScrollBar.right - bar.rcScrollBar.left;
  }
  bar = SCROLLBARINFO{sizeof bar};
  if ((style & WS_HSCROLL) && GetScrollBarInfo(edit, OBJID_HSCROLL, &bar)) {
    height += bar.rcScrollBar.bottom - bar.rcScrollBar.top;
  }
  const auto left = static_cast<int>(std::floor((size.cx - width) / 2.0));
  const auto top = static_cast<int>(std::floor((size.cy - height) / 2.0));
  return {left, top, left + width, top + height};
}

// ---- the edit's messages ----

struct EditMessage {
  HWND edit;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  int recordIndex;
  int position;      // 0: the edit has no entry
  EditEntry* entry;  // null when position is 0

  [[nodiscard]] LRESULT PassOn() const { return skin::PassOn(edit, message, wParam, lParam); }
  [[nodiscard]] bool Focused() const { return entry && entry->focused == 1; }
};

// The text of an edit without scroll bars moves over the veil without repainting it; the whole
// edit is repainted instead.
void RefreshVeilUnderMovingText(HWND edit) {
  if (ControlVeilGiven && !HasScrollBarStyle(edit)) InvalidateWhole(edit);
}

void OnEditKillFocus(const EditMessage& m) {
  if (m.entry) m.entry->focused = 0;
  if (IsClass(GetParent(m.edit), "ComboBox")) {
    PaintEditFrame(m.edit, false, false);
  } else {
    InvalidateWhole(m.edit);
  }
}

LRESULT EraseEditBackground(const EditMessage& m) {
  if (!ControlVeilGiven) return m.PassOn();
  const auto dc = reinterpret_cast<HDC>(m.wParam);
  SetBkMode(dc, TRANSPARENT);
  VeilClientArea(m.edit, dc, true);
  return 1;
}

// The ring is the edit's border, whatever its style.
LRESULT PaintEditNonClient(const EditMessage& m) {
  PaintEditFrame(m.edit, m.Focused(), false);
  return FinishNonClientPaint(m.edit, m.wParam, true);
}

// The hover protocol with family 1; an edit of another parent than the one drawn hot last is
// another control.
void TrackEditHover(const EditMessage& m) {
  SkinWindowRecord& record = WindowRegistry[m.recordIndex];
  const HWND parent = GetParent(m.edit);
  const bool otherEntry = HoverMove(m.edit, record, m.position, ControlFamily::Edit);
  if (otherEntry || record.hotParent != parent) {
    PaintEditFrame(m.edit, m.Focused(), true);
    MarkHot(record, ControlFamily::Edit);
    record.hotParent = parent;
  }
  // Selecting with the mouse moves the text too.
  if (m.entry && m.entry->mouseDown == 1 && !HasScrollBarStyle(m.edit)) InvalidateWhole(m.edit);
}

LRESULT HandleEditMessage(const EditMessage& m) {
  switch (m.message) {
    case WM_MOVE:
      if (ControlVeilGiven) InvalidateWhole(m.edit);
      break;
    case WM_SETFOCUS:
      // The edit repaints only its text when it gains the focus; the focus outline is drawn here.
      if (m.entry) m.entry->focused = 1;
      PaintEditFrame(m.edit, m.Focused(), false);
      break;
    case WM_KILLFOCUS:
      OnEditKillFocus(m);
      break;
    case WM_PAINT:
      PaintEditFrame(m.edit, m.Focused(), false);
      break;  // the edit paints its own client area
    case WM_ERASEBKGND:
      return EraseEditBackground(m);
    case WM_NCPAINT:
      return PaintEditNonClient(m);
    case WM_KEYDOWN:
      RefreshVeilUnderMovingText(m.edit);
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (ControlVeilGiven) InvalidateWhole(m.edit);
      break;
    case WM_MOUSEMOVE:
      TrackEditHover(m);
      break;
    case WM_LBUTTONDOWN:
      if (m.entry) m.entry->mouseDown = 1;
      RefreshVeilUnderMovingText(m.edit);
      break;
    case WM_LBUTTONUP:
      if (m.entry) m.entry->mouseDown = 0;
      break;
    case WM_MOUSELEAVE:
      EndHot(WindowRegistry[m.recordIndex], m.position, ControlFamily::Edit);
      PaintEditFrame(m.edit, m.Focused(), false);
      break;
    default:
      break;
  }
  return m.PassOn();
}

// ---- the combo box's messages ----

struct ComboMessage {
  HWND box;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  int recordIndex;
  int position;
  ComboEntry& entry;

  [[nodiscard]] LRESULT PassOn() const { return skin::PassOn(box, message, wParam, lParam); }
};

LRESULT PaintComboMessage(const ComboMessage& m) {
  {
    const runtime::ScopedPaint scope(m.box);
    PaintCombo(m.recordIndex, m.position, false);
  }
  return DefWindowProcA(m.box, m.message, m.wParam, m.lParam);
}

// An edit notification after which the edit's text has moved or changed.
bool MovesEditText(WORD code) {
  return code == EN_VSCROLL || code == EN_HSCROLL || code == EN_CHANGE || code == EN_UPDATE;
}

void OnComboCommand(const ComboMessage& m) {
  if (!ControlVeilGiven || !SkinControls) return;
  const auto sender = reinterpret_cast<HWND>(m.lParam);
  if (sender && MovesEditText(HIWORD(m.wParam)) && IsClass(sender, "Edit")) {
    InvalidateWhole(sender);
  }
}

void TrackComboHover(const ComboMessage& m) {
  SkinWindowRecord& record = WindowRegistry[m.recordIndex];
  if (!HoverMove(m.box, record, m.position, ControlFamily::Combo)) return;
  PaintCombo(m.recordIndex, m.position, true);
  MarkHot(record, ControlFamily::Combo);
}

LRESULT HandleComboMessage(const ComboMessage& m) {
  switch (m.message) {
    case WM_MOVE:
      PaintCombo(m.recordIndex, m.position, false);
      break;
    case WM_SETFOCUS:
      m.entry.focused = 1;
      PaintCombo(m.recordIndex, m.position, false);
      break;
    case WM_KILLFOCUS:
      m.entry.focused = 0;
      break;
    case WM_SETTEXT:
      if (InnerEdit(m.box)) InvalidateWhole(m.box);
      break;
    case WM_PAINT:
      return PaintComboMessage(m);
    case WM_ERASEBKGND:
      SetBkMode(reinterpret_cast<HDC>(m.wParam), TRANSPARENT);
      return 1;
    case WM_NCPAINT:
      PaintCombo(m.recordIndex, m.position, false);
      return FinishNonClientPaint(m.box, m.wParam, true);
    case WM_COMMAND:
      OnComboCommand(m);
      break;
    case WM_CTLCOLOREDIT:
      if (ControlVeilGiven) return AnswerEditColour(m.box, m.wParam, m.lParam);
      break;
    case WM_MOUSEMOVE:
      TrackComboHover(m);
      break;
    case WM_MOUSELEAVE:
      PaintCombo(m.recordIndex, m.position, false);
      EndHot(WindowRegistry[m.recordIndex], m.position, ControlFamily::Combo);
      break;
    default:
      break;
  }
  return m.PassOn();
}

// ---- painting a combo box ----

// Clears the children's rectangles to the key colour, so that they keep their own pixels: every
// child of a simple box or a drop-down list, the first (the edit) of a drop-down box. The list of a
// simple box keeps its 2-pixel margin.
void CutOutChildren(gdip::Graphics& graphics, HWND box, LONG_PTR style) {
  const bool everyChild = (style & CBS_SIMPLE) != 0;
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    RECT rect = RectInParent(child);
    if (IsClass(child, "ComboLBox")) InflateRect(&rect, -2, -2);
    graphics.GdipSetClipRectI(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                              gdip::CombineMode::Replace);
    graphics.GdipGraphicsClear(ToArgb(kKeyColour, 0, false));
    if (!everyChild) break;
  }
  graphics.GdipResetClip();
}

// The drop button at the right: a rounded frame, an accent gradient and the arrow, at `dpi`.
void DrawDropButton(gdip::Graphics& graphics, LONG_PTR style, SIZE size, bool hot, UINT dpi) {
  const int width = runtime::Scaled((style & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST ? 17 : 18, dpi);
  const int margin = runtime::Scaled(2, dpi);
  const int line = runtime::Scaled(1, dpi);
  const int left = size.cx - width - margin, top = margin, height = size.cy - 2 * margin;
  const auto x = static_cast<REAL>(left), y = static_cast<REAL>(top);
  const auto w = static_cast<REAL>(width), h = static_cast<REAL>(height);
  const auto l = static_cast<REAL>(line);

  graphics.GdipDrawPath(Pen(hot ? Tint{AccentColour, 200} : Tint{0x000000, 80}, l),
                        RoundedPath(x, y, w - l, h - l, runtime::Scaled(4, dpi)));
  gdip::LinearGradientBrush shade;
  shade.GdipCreateLineBrush({x + l, y}, {x + l, y + h - 2 * l},
                            Argb(hot ? Tint{0xFFFFFF, 100} : Tint{AccentColour, 30}),
                            Argb(hot ? Tint{AccentColour, 150} : Tint{AccentColour, 100}));
  graphics.GdipFillPath(shade, RoundedPath(x + l, y + l, w - 2 * l, h - 2 * l, line));
  DrawBuiltInPictureCentred(graphics, resources::ComboArrowImage, {x, y, w, h}, dpi);
}

// A drop-down list has no edit: the skin draws its text.
void DrawListText(gdip::Graphics& graphics, HWND box, SIZE size, UINT dpi) {
  gdip::Font font;
  font.CreateFontByName(kComboFontFamily, static_cast<REAL>(runtime::Scaled(kComboFontSize, dpi)));
  gdip::StringFormat format;
  format.GdipCreateStringFormat();
  const Solid brush(ToArgb(ControlTextColour(box), 255, false));
  const auto width = static_cast<REAL>(size.cx), height = static_cast<REAL>(size.cy);
  graphics.GdipDrawString(runtime::WindowText(box), font, brush,
                          {static_cast<REAL>(runtime::Scaled(2, dpi)),
                           (height - static_cast<REAL>(runtime::Scaled(12, dpi))) / 2,
                           width - static_cast<REAL>(runtime::Scaled(17, dpi)),
                           height - static_cast<REAL>(runtime::Scaled(4, dpi))},
                          format);
}

}  // namespace

void SkinEditsAndCombos(int recordIndex, HWND window) {
  if (!SkinControls) return;
  ForEachChildOfClass(window, "Edit", [recordIndex](HWND edit) {
    if (FindEditEntry(recordIndex, edit) != 0 || IsSkinnedControl(edit)) return;
    RegisterEdit(recordIndex, edit);
  });
  ForEachChildOfClass(window, "ComboBox", [recordIndex](HWND box) {
    // Met again (a second run over the window): its previous procedure would be ComboSkinProc.
    if (IsSkinnedControl(box)) return;
    RegisterCombo(recordIndex, box);
  });
}

namespace {

LRESULT EditSkinMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The brush under the text goes with the edit, whatever became of its record.
  if (message == WM_DESTROY) ReleaseControlBrush(window);
  const int recordIndex = SkinningRecordIndex(window);
  if (recordIndex == 0) return PassOn(window, message, wParam, lParam);
  const int position = PropertyInt(window, property::Hw_lbID);
  EditEntry* entry = position != 0 ? &WindowRegistry[recordIndex].editList[position] : nullptr;
  return HandleEditMessage({window, message, wParam, lParam, recordIndex, position, entry});
}

}  // namespace

LRESULT CALLBACK EditSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return runtime::GuardedMessage(PreviousProc(window), window, message, wParam, lParam,
                                 [&] { return EditSkinMessage(window, message, wParam, lParam); });
}

namespace {

LRESULT ComboSkinMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const int recordIndex = SkinningRecordIndex(window);
  if (recordIndex == 0) return PassOn(window, message, wParam, lParam);
  const int position = PropertyInt(window, property::Hw_lbID);
  ComboEntry& entry = WindowRegistry[recordIndex].comboList[position];
  return HandleComboMessage({window, message, wParam, lParam, recordIndex, position, entry});
}

}  // namespace

LRESULT CALLBACK ComboSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return runtime::GuardedMessage(PreviousProc(window), window, message, wParam, lParam,
                                 [&] { return ComboSkinMessage(window, message, wParam, lParam); });
}

void PaintEditFrame(HWND window, bool focus, bool hot) {
  const SIZE size = WindowSize(window);
  const RECT inner = FramedArea(window, size);
  const ComposedBackground buffer(window, RECT{0, 0, size.cx, size.cy});
  if (!buffer.Get()) return;
  {
    gdip::Graphics graphics;
    graphics.GdipCreateFromHDC(buffer.Get());
    // Only the ring between the window's edge and the framed area is drawn.
    graphics.GdipSetClipRectI(0, 0, size.cx, size.cy, gdip::CombineMode::Replace);
    graphics.GdipSetClipRectI(inner.left, inner.top, inner.right - inner.left,
                              inner.bottom - inner.top, gdip::CombineMode::Xor);
    if (ControlVeilGiven) {
      graphics.GdipFillRectangleI(Solid(Argb({0xFFFFFF, ControlVeilAlpha})), 0, 0, size.cx,
                                  size.cy);
    } else {
      graphics.GdipGraphicsClear(ToArgb(0xFFFFFF, 255, false));
    }
    DrawEditOutline(window, focus, hot, graphics);
  }
  const ScopedWholeWindowDc target(window);
  ExcludeClipRect(target.Get(), inner.left, inner.top, inner.right, inner.bottom);
  BitBlt(target.Get(), 0, 0, size.cx, size.cy, buffer.Get(), 0, 0, SRCCOPY);
}

void DrawEditOutline(HWND window, bool focus, bool hot, gdip::Graphics& graphics) {
  const Tint tint = hot || focus ? Tint{AccentColour, 180} : Tint{0x000000, 80};
  DrawEdgeOutline(graphics, WindowSize(window), Argb(tint),
                  runtime::Scaled(hot ? 2 : 1, ControlDpi(window)));
}

void PaintCombo(int recordIndex, int entry, bool hot) {
  const ComboEntry& combo = WindowRegistry[recordIndex].comboList[entry];
  const HWND box = combo.window;
  const SIZE size = WindowSize(box);
  const LONG_PTR style = GetWindowLongPtrA(box, GWL_STYLE);
  const ComposedBackground buffer(box, RECT{0, 0, size.cx, size.cy});
  if (!buffer.Get()) return;
  {
    gdip::Graphics graphics;
    graphics.GdipCreateFromHDC(buffer.Get());
    graphics.GdipFillRectangleI(
        Solid(ControlVeilGiven ? Argb({0xFFFFFF, ControlVeilAlpha}) : ToArgb(0xFFFFFF, 255, false)),
        0, 0, size.cx, size.cy);
    CutOutChildren(graphics, box, style);
    const bool lit = hot || combo.focused == 1;
    const UINT dpi = WindowRegistry[recordIndex].dpi;
    DrawEdgeOutline(graphics, size, Argb(lit ? Tint{AccentColour, 200} : Tint{0x000000, 80}),
                    runtime::Scaled(1, dpi));
    if (style & CBS_DROPDOWN) {
      DrawDropButton(graphics, style, size, hot, dpi);
      if ((style & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST) DrawListText(graphics, box, size, dpi);
    }
  }
  const ScopedWholeWindowDc target(box);
  TransparentBlt(target.Get(), 0, 0, size.cx, size.cy, buffer.Get(), 0, 0, size.cx, size.cy,
                 kKeyColour);
}

int FindEditEntry(int recordIndex, HWND window) {
  const auto& list = WindowRegistry[recordIndex].editList;
  for (int position = 1; position <= list.Count(); ++position) {
    if (list[position].window == window) return position;
  }
  return 0;
}

}  // namespace skin
