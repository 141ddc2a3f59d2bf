// The skin of push buttons, check boxes and automatic radio buttons: installing them into a
// record's buttonList, ButtonSkinProc with the hover protocol, and the radio button and check box
// painters.
#include "skin/controls/button_skin.h"

#include <utility>

#include "gdiplus/graphics.h"
#include "resources/pictures.h"
#include "runtime/callback_guard.h"
#include "runtime/dpi.h"
#include "runtime/scoped_gdi.h"
#include "skin/controls/button_faces.h"
#include "skin/controls/control_common.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/paint/built_in_pictures.h"
#include "skin/paint/compose_background.h"
#include "skin/paint/memory_dc_table.h"
#include "skin/paint/outlines.h"
#include "skin/paint/scoped_dc.h"
#include "skin/paint/tinted_shapes.h"
#include "skin/paint/window_geometry.h"

namespace skin {

namespace {

using gdip::REAL;

// The check box's picture is a square this wide at 96 DPI.
constexpr int kCheckBoxSide = 13;

// Push buttons whose font cannot be read take this one: 宋体, 12 pixels (the text is GBK).

// The glow of a hovered radio button or check box keeps this colour whatever AccentColour is.
constexpr COLORREF kGlowColour = 0xDDCA22;

// ---- finding a button's entry ----

// The entry of a registered button: Hw_FuID names its record, Hw_lbID its buttonList position; a
// position outside the registry or the list is the counted arrays' fatal error.
ButtonEntry& EntryOf(HWND button) {
  return WindowRegistry[PropertyInt(button, property::Hw_FuID)]
      .buttonList[PropertyInt(button, property::Hw_lbID)];
}

// ---- installing ----

// Registered in this record already, or subclassed by some skin (its previous procedure would
// then be a skin procedure, ButtonSkinProc itself included).
bool AlreadySkinned(int recordIndex, HWND button) {
  return FindButtonEntry(recordIndex, button) != 0 || IsSkinnedControl(button);
}

// Registers and subclasses `button` as an entry of `kind` with its caption. Returns the entry's
// position.
int RegisterButton(int recordIndex, HWND button, ButtonEntryKind kind) {
  runtime::Text caption = runtime::WindowText(button);
  const int position =
      RegisterControl(recordIndex, &SkinWindowRecord::buttonList, button, ButtonSkinProc);
  ButtonEntry& entry = WindowRegistry[recordIndex].buttonList[position];
  entry.kind = kind;
  entry.caption = std::move(caption);
  return position;
}

// Calls `take(button, style)` for every direct BUTTON child of `window`, in z-order.
template <typename Take>
void ForEachButtonChild(HWND window, Take take) {
  for (HWND child = FindWindowExA(window, nullptr, "BUTTON", nullptr); child;
       child = FindWindowExA(window, child, "BUTTON", nullptr)) {
    take(child, GetWindowLongPtrA(child, GWL_STYLE));
  }
}

// ---- the hover protocol and the messages ----

// A move over the button: the hover look when this entry of this family is not the one drawn hot
// last.
void TrackHover(HWND button, int recordIndex, int position) {
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  if (!HoverMove(button, record, position, ControlFamily::Button)) return;
  MarkHot(record, ControlFamily::Button);
  RepaintButtonState(button, 0, true);
}

// The mouse has left: the next move draws the hover look again; the button shows its plain or
// focused look.
void EndHover(HWND button, int recordIndex, int position, const ButtonEntry& entry) {
  EndHot(WindowRegistry[recordIndex], position, ControlFamily::Button);
  RepaintButtonState(button, entry.focused == 1 ? ODS_FOCUS : 0, false);
}

// The painter of a radio button or check box kind; null for the other kinds.
using ChoicePainter = void (*)(HWND, UINT);
ChoicePainter ChoicePainterOf(ButtonEntryKind kind) {
  if (kind == ButtonEntryKind::RadioButton) return PaintRadioButton;
  if (kind == ButtonEntryKind::CheckBox) return PaintCheckBox;
  return nullptr;
}

// A press, BM_SETCHECK or space key: a radio button or check box is repainted over whatever the
// system drew for it.
LRESULT ChangeChoice(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                     ButtonEntryKind kind) {
  const ChoicePainter paint = ChoicePainterOf(kind);
  if (!paint) return PassOn(button, message, wParam, lParam);
  PassOn(button, message, wParam, lParam);
  paint(button, 0);
  return DefWindowProcA(button, message, wParam, lParam);
}

// The focus came or went, or the window's UI state now shows or hides focus cues: the system would
// draw its own focus rectangle over a radio button or check box, which is painted afresh after it.
// A push button's owner drawing follows the change by itself.
LRESULT ShowFocusChange(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                        ButtonEntryKind kind) {
  const LRESULT result = PassOn(button, message, wParam, lParam);
  if (const ChoicePainter paint = ChoicePainterOf(kind)) {
    paint(button, 0);
  } else if (message == WM_UPDATEUISTATE) {
    InvalidateRect(button, nullptr, FALSE);
  }
  return result;
}

LRESULT Paint(HWND button, UINT message, WPARAM wParam, LPARAM lParam, ButtonEntryKind kind) {
  const ChoicePainter paint = ChoicePainterOf(kind);
  if (!paint) return PassOn(button, message, wParam, lParam);  // owner-drawn: WM_DRAWITEM
  {
    const runtime::ScopedPaint scope(button);
    paint(button, 0);
  }
  return DefWindowProcA(button, message, wParam, lParam);
}

// A push button is owner-drawn once skinned, which takes the type bits of its style: it answers the
// dialog manager as the push button it was, the default one or not.
LRESULT PushButtonDialogCode(const ButtonEntry& entry) {
  return DLGC_BUTTON | (entry.defaultButton ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

// The dialog manager moves the default from push button to push button with BM_SETSTYLE: the entry
// keeps which one is the default, and the button stays owner-drawn. Any other new type is the
// caller's own change, passed on as it is.
LRESULT SetPushButtonStyle(HWND button, ButtonEntry& entry, WPARAM style, LPARAM redraw) {
  if (!IsPushButtonStyle(static_cast<LONG_PTR>(style))) {
    return PassOn(button, BM_SETSTYLE, style, redraw);
  }
  entry.defaultButton = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
  return PassOn(button, BM_SETSTYLE, (style & ~WPARAM{BS_TYPEMASK}) | BS_OWNERDRAW, redraw);
}

// Nothing is erased: the painters cover the whole control. The DC gets the button's text colour.
LRESULT EraseBackground(HWND button, WPARAM wParam) {
  const auto dc = reinterpret_cast<HDC>(wParam);
  SetBkMode(dc, TRANSPARENT);
  return static_cast<LRESULT>(SetTextColor(dc, ControlTextColour(button)));
}

// ---- painting ----

bool IsChecked(HWND button) { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// The hover tint of a radio button's disc or a check box's square: an accent wash fading to the
// bottom right, and a faint glow round the edge.
void DrawHoverTint(gdip::Graphics& graphics, const gdip::GraphicsPath& shape, REAL y0) {
  const Gradient wash({3, y0 + 1}, {11, y0 + 12}, {AccentColour, 100}, {0x000000, 0});
  graphics.GdipFillPath(wash, shape);
  StrokeGlow(graphics, shape, 2, kGlowColour, 30);
}

// A ring with a shaded white disc, the hover tint on the disc, and a teal dot when checked; drawn
// in 96-DPI figures, scaled to `dpi`.
void DrawRadioLook(gdip::Graphics& graphics, HWND button, REAL pixelHeight, bool hot, UINT dpi) {
  graphics.GdipSetSmoothingMode(gdip::SmoothingMode::AntiAlias);
  const ScopedDpiScale scale(graphics, dpi);
  const REAL height = pixelHeight / scale.Factor();
  const REAL y0 = (height - 12) / 2;
  graphics.GdipDrawEllipse(Pen({0x000000, 200}), 2, y0, 12, 12);

  const EllipsePath disc({3, (height - 11) / 2 + 1, 9, 9});
  graphics.GdipDrawPath(Pen({0xFFFFFF, 255}), disc);
  graphics.GdipFillPath(Solid({0xFFFFFF, 255}), disc);
  graphics.GdipFillPath(Gradient({3, y0 + 1}, {10, y0 + 11}, {0x000000, 100}, {0x000000, 0}), disc);
  if (hot) DrawHoverTint(graphics, disc, y0);

  if (!IsChecked(button)) return;
  const EllipsePath dot({5, y0 + 3, 6, 6});
  graphics.GdipDrawPath(Pen({0x000000, 200}), dot);
  gdip::PathGradientBrush shading;
  shading.GdipCreatePathGradientFromPath(dot);
  shading.GdipSetPathGradientCenterColor(Argb({0xFFFFFF, 100}));
  shading.GdipSetPathGradientSurroundColorsWithCount(gdip::Colours{Argb({0x808000, 255})});
  graphics.GdipFillPath(shading, dot);
}

// The check box picture, checked or not, from its master for `dpi`, with the hover tint over it.
void DrawCheckBoxLook(gdip::Graphics& graphics, HWND button, REAL pixelHeight, bool hot, UINT dpi) {
  const auto side = static_cast<REAL>(BuiltInPictureSize(resources::CheckBoxImage, dpi).cy);
  const REAL top = (pixelHeight - side) / 2;
  DrawBuiltInPicture(graphics, resources::CheckBoxImage, 0, top, dpi);
  if (IsChecked(button)) DrawBuiltInPicture(graphics, resources::CheckBoxCheckedImage, 0, top, dpi);
  if (!hot) return;
  const ScopedDpiScale scale(graphics, dpi);
  const REAL height = pixelHeight / scale.Factor();
  const REAL y1 = (height - kCheckBoxSide) / 2;
  DrawHoverTint(graphics, RectanglePath({0, y1, kCheckBoxSide, kCheckBoxSide}), (height - 12) / 2);
}

using DrawLook = void (*)(gdip::Graphics&, HWND, REAL height, bool hot, UINT dpi);

// The frame both painters share: the look and the caption (left edge `captionLeft`, width W minus
// `captionTrim`, both 96-DPI figures) on the background under the client area, copied to the
// control in one BitBlt.
void PaintChoice(HWND button, UINT state, DrawLook drawLook, int captionLeft, int captionTrim) {
  RECT client{};
  GetClientRect(button, &client);
  const ComposedBackground background(button, client);
  if (!background.Get()) return;
  const int width = client.right, height = client.bottom;
  {
    gdip::Graphics graphics;
    graphics.GdipCreateFromHDC(background.Get());
    const UINT dpi = ControlDpi(button);
    drawLook(graphics, button, static_cast<REAL>(height), (state & ODS_HOTLIGHT) != 0, dpi);

    ButtonEntry& entry = EntryOf(button);
    if (!entry.fontRead) TakeControlFont(entry, button);
    gdip::Font font;
    font.CreateFontByName(entry.fontFamily, static_cast<REAL>(entry.fontSize),
                          static_cast<gdip::FontStyle>(entry.fontStyle), gdip::Unit::Pixel);
    gdip::StringFormat format;
    format.GdipCreateStringFormat();
    format.GdipSetStringFormatAlign(gdip::StringAlignment::Near);
    format.GdipSetStringFormatLineAlign(gdip::StringAlignment::Centre);
    gdip::SolidBrush brush;
    brush.GdipCreateSolidFill(ToArgb(ControlTextColour(button), 255, false));
    const auto left = static_cast<REAL>(runtime::Scaled(captionLeft, dpi));
    graphics.GdipDrawString(
        entry.caption, font, brush,
        {left, static_cast<REAL>(runtime::Scaled(2, dpi)),
         static_cast<REAL>(width - runtime::Scaled(captionTrim, dpi)), static_cast<REAL>(height)},
        format);
    // The focus is the control's own to know: the callers' state bits speak of the hover only.
    if (GetFocus() == button && ShowsFocusCue(button, state | ODS_FOCUS)) {
      const auto margin = static_cast<REAL>(runtime::Scaled(1, dpi));
      DrawFocusCue(graphics,
                   {left - 2 * margin, 0, width - left + margin, static_cast<REAL>(height - 1)},
                   dpi);
    }
  }
  const ScopedWindowDc target(button);
  BitBlt(target.Get(), 0, 0, width, height, background.Get(), 0, 0, SRCCOPY);
}

// A push-button face painter on the button's own DC, over its client rectangle.
void RepaintFace(HWND button, UINT state, void (*paint)(HWND, HDC, UINT, const RECT&)) {
  RECT client{};
  GetClientRect(button, &client);
  const ScopedWindowDc dc(button);
  paint(button, dc.Get(), state, client);
}

}  // namespace

void SkinPushButtons(int recordIndex, HWND window) {
  if (!SkinControls) return;
  ForEachButtonChild(window, [recordIndex](HWND button, LONG_PTR style) {
    if (!IsPushButtonStyle(style) || AlreadySkinned(recordIndex, button)) return;
    const int position = RegisterButton(recordIndex, button, ButtonEntryKind::PushButton);
    SetWindowLongPtrA(button, GWL_STYLE, style | BS_OWNERDRAW);
    ButtonEntry& entry = WindowRegistry[recordIndex].buttonList[position];
    entry.defaultButton = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    TakeControlFont(entry, button);
  });
}

void SkinCheckBoxesAndRadios(int recordIndex, HWND window) {
  if (!SkinControls) return;
  ForEachButtonChild(window, [recordIndex](HWND button, LONG_PTR style) {
    const bool checkBox = IsCheckBoxStyle(style);
    // Owner-drawn buttons (also those just made so by SkinPushButtons) stay untouched.
    if (!(checkBox || IsAutoRadioButton(button)) || (style | BS_OWNERDRAW) == style) return;
    if (AlreadySkinned(recordIndex, button)) return;
    const int position = RegisterButton(
        recordIndex, button, checkBox ? ButtonEntryKind::CheckBox : ButtonEntryKind::RadioButton);
    TakeControlFont(WindowRegistry[recordIndex].buttonList[position], button);
  });
}

namespace {

LRESULT ButtonMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const int recordIndex = SkinningRecordIndex(window);
  if (recordIndex == 0) return PassOn(window, message, wParam, lParam);
  const int position = PropertyInt(window, property::Hw_lbID);
  ButtonEntry& entry = WindowRegistry[recordIndex].buttonList[position];

  switch (message) {
    case WM_MOUSEMOVE:
      TrackHover(window, recordIndex, position);
      break;
    case WM_MOUSELEAVE:
      EndHover(window, recordIndex, position, entry);
      break;
    case WM_LBUTTONUP:
      WindowRegistry[recordIndex].hotEntry = 0;  // the next move draws the hover look again
      break;
    case WM_LBUTTONDBLCLK:
      return 0;  // a double click reaches the button only as its first click
    case WM_LBUTTONDOWN:
    case BM_SETCHECK:
      return ChangeChoice(window, message, wParam, lParam, entry.kind);
    case WM_KEYDOWN:
      if (wParam == VK_SPACE) return ChangeChoice(window, message, wParam, lParam, entry.kind);
      break;
    case WM_PAINT:
      return Paint(window, message, wParam, lParam, entry.kind);
    case WM_ERASEBKGND:
      return EraseBackground(window, wParam);
    case WM_NCPAINT:
      return 1;
    case WM_GETDLGCODE:
      if (entry.kind == ButtonEntryKind::PushButton) return PushButtonDialogCode(entry);
      break;
    case BM_SETSTYLE:
      if (entry.kind == ButtonEntryKind::PushButton) {
        return SetPushButtonStyle(window, entry, wParam, lParam);
      }
      break;
    case WM_SETFOCUS:
      entry.focused = 1;
      return ShowFocusChange(window, message, wParam, lParam, entry.kind);
    case WM_KILLFOCUS:
      entry.focused = 0;
      return ShowFocusChange(window, message, wParam, lParam, entry.kind);
    case WM_UPDATEUISTATE:
      return ShowFocusChange(window, message, wParam, lParam, entry.kind);
    case WM_SETTEXT:
      // A null text clears the caption.
      entry.caption = lParam ? reinterpret_cast<const char*>(lParam) : "";
      break;
    case WM_MOVE:
      InvalidateRect(window, nullptr, TRUE);
      break;
    default:
      break;
  }
  return PassOn(window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK ButtonSkinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return runtime::GuardedMessage(PreviousProc(window), window, message, wParam, lParam,
                                 [&] { return ButtonMessage(window, message, wParam, lParam); });
}

void RepaintButtonState(HWND window, UINT state, bool hot) {
  if (hot) state |= ODS_HOTLIGHT;
  switch (EntryOf(window).kind) {
    case ButtonEntryKind::PushButton:
      RepaintFace(window, state, PaintPushButtonFace);
      break;
    case ButtonEntryKind::FlatPictureButton:
      RepaintFace(window, state, PaintFlatPictureButtonFace);
      break;
    case ButtonEntryKind::PictureButton:
      RepaintFace(window, state, PaintPictureButtonFace);
      break;
    case ButtonEntryKind::RadioButton:
      PaintRadioButton(window, state);
      break;
    case ButtonEntryKind::CheckBox:
      PaintCheckBox(window, state);
      break;
    default:
      break;
  }
}

void PaintRadioButton(HWND window, UINT state) { PaintChoice(window, state, DrawRadioLook, 18, 0); }

void PaintCheckBox(HWND window, UINT state) { PaintChoice(window, state, DrawCheckBoxLook, 17, 19); }

void SetPushButtonsPlain(int recordIndex, bool plain) {
  auto& buttons = WindowRegistry[recordIndex].buttonList;
  for (int position = 1; position <= buttons.Count(); ++position) {
    ButtonEntry& entry = buttons[position];
    if (!entry.window || entry.kind != ButtonEntryKind::PushButton) continue;
    const LONG_PTR style = GetWindowLongPtrA(entry.window, GWL_STYLE);
    // The default and the focus may have moved while the system drew the button.
    if (!plain) {
      entry.defaultButton = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
      entry.focused = GetFocus() == entry.window ? 1 : 0;
    }
    const LONG_PTR type = !plain                ? BS_OWNERDRAW
                          : entry.defaultButton ? BS_DEFPUSHBUTTON
                                                : BS_PUSHBUTTON;
    SetWindowLongPtrA(entry.window, GWL_STYLE, (style & ~LONG_PTR{BS_TYPEMASK}) | type);
  }
}

bool IsPushButtonStyle(LONG_PTR style) {
  return (style & 2) != 2 && (style & 9) != 9 && (style & 4) != 4;
}

bool IsCheckBoxStyle(LONG_PTR style) { return (style & 2) == 2 && (style & 4) == 0; }

int FindButtonEntry(int recordIndex, HWND window) {
  const auto& list = WindowRegistry[recordIndex].buttonList;
  for (int position = 1; position <= list.Count(); ++position) {
    if (list[position].window == window) return position;
  }
  return 0;
}

}  // namespace skin
