// The push-button face painters: each composes its face with GDI+ on a memory DC that starts as the
// skinned background under the button, and copies the result to the target DC in one BitBlt.
#include "skin/controls/button_faces.h"

#include <cstdio>
#include <utility>

#include "gdiplus/graphics.h"
#include "runtime/dpi.h"
#include "runtime/fatal_error.h"
#include "runtime/resource_failures.h"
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

using gdip::REAL;

// The focus glow of an ordinary push button keeps this colour whatever AccentColour is.
constexpr COLORREF kFocusGlowColour = 0xDDCA22;

// The fills and strokes the faces are built of, each with brushes and pens of its own.
void Fill(gdip::Graphics& graphics, const gdip::GraphicsPath& path, const Gradient& gradient) {
  graphics.GdipFillPath(gradient, path);
}

void Fill(gdip::Graphics& graphics, const gdip::GraphicsPath& path, Tint tint) {
  graphics.GdipFillPath(Solid(tint), path);
}

void Stroke(gdip::Graphics& graphics, const gdip::GraphicsPath& path, Tint tint) {
  graphics.GdipDrawPath(Pen(tint), path);
}

// A picture decoded from its image-file bytes. One that does not decode (or has no bytes) draws
// nothing and measures 0 x 0.
class Picture {
 public:
  explicit Picture(const runtime::ByteSet& bytes) {
    if (bytes.Empty() || !image_.LoadFromBytes(bytes)) return;
    width_ = static_cast<int>(image_.GdipGetImageWidth());
    height_ = static_cast<int>(image_.GdipGetImageHeight());
  }

  // Whether the bytes decoded to a picture with pixels: a button's picture that does not decode,
  // or not for want of memory now, is drawn as none.
  [[nodiscard]] bool Loaded() const { return width_ > 0 && height_ > 0; }
  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }

  void Draw(gdip::Graphics& graphics, REAL x, REAL y, REAL width, REAL height) const {
    if (width_ > 0 && height_ > 0) graphics.DrawImageStretched(image_, x, y, width, height);
  }
  // At (x, y), one image pixel to one device pixel whatever resolution the file states.
  void DrawNatural(gdip::Graphics& graphics, REAL x, REAL y) const {
    Draw(graphics, x, y, static_cast<REAL>(width_), static_cast<REAL>(height_));
  }

 private:
  gdip::Image image_;
  int width_ = 0, height_ = 0;
};

// The caption of `entry` in its own font (size in `unit`) and the button's text colour, opaque.
void DrawCaption(gdip::Graphics& graphics, const ButtonEntry& entry, gdip::Unit unit,
                 COLORREF textColour, const gdip::StringFormat& format, const gdip::RectF& layout) {
  gdip::Font font;
  font.CreateFontByName(entry.fontFamily, static_cast<REAL>(entry.fontSize),
                        static_cast<gdip::FontStyle>(entry.fontStyle), unit);
  gdip::SolidBrush brush;
  brush.GdipCreateSolidFill(ToArgb(textColour, 255, false));
  graphics.GdipDrawString(entry.caption, font, brush, layout, format);
}

// A non-zero integer property of the button, read as its index; a missing one is a fatal error.
int RequiredIndex(HWND button, const char* name) {
  const int value = PropertyInt(button, name);
  if (value == 0) {
    char message[96];
    std::snprintf(message, sizeof message, "button has no %s property", name);
    runtime::FatalError(message);
  }
  return value;
}

// The entry of the button, found through Hw_FuID (record) and Hw_lbID (position in buttonList); a
// position outside the registry or the list is the counted arrays' fatal error.
ButtonEntry& FaceEntry(HWND button) {
  const int recordIndex = RequiredIndex(button, property::Hw_FuID);
  const int position = RequiredIndex(button, property::Hw_lbID);
  return WindowRegistry[recordIndex].buttonList[position];
}

// What a face is drawn from: its entry, state bits, the rectangle's origin and size, and the text
// colour (the button's Kj_Ztys property).
struct FaceInput {
  HWND button;
  const ButtonEntry& entry;
  UINT state;
  REAL x, y;
  int width, height;
  COLORREF textColour;

  // Any of `bits` is set.
  [[nodiscard]] bool Has(UINT bits) const { return (state & bits) != 0; }
};

// The face's rectangle in 96-DPI figures, for drawing under a ScopedDpiScale of `factor`.
struct FaceBox {
  REAL x, y, width, height;
};

FaceBox DesignBox(const FaceInput& face, REAL factor) {
  return {face.x / factor, face.y / factor, static_cast<REAL>(face.width) / factor,
          static_cast<REAL>(face.height) / factor};
}

// The system's push button, for a face that could not be composed (no memory DC or bitmap left to
// be had): the raised or pushed frame, the caption in the button's own font and the focus
// rectangle, drawn with nothing made.
void DrawPlainPushButton(HWND button, HDC target, UINT state, const RECT& rect,
                         const runtime::Text& caption) {
  RECT face = rect;
  const UINT look = DFCS_BUTTONPUSH | ((state & ODS_SELECTED) ? DFCS_PUSHED : 0u) |
                    ((state & ODS_DISABLED) ? DFCS_INACTIVE : 0u);
  DrawFrameControl(target, &face, DFC_BUTTON, look);
  const runtime::ScopedSelect font(target,
                                   reinterpret_cast<HFONT>(SendMessageA(button, WM_GETFONT, 0, 0)));
  SetBkMode(target, TRANSPARENT);
  SetTextColor(target, GetSysColor((state & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  DrawTextA(target, caption.c_str(), static_cast<int>(caption.size()), &face,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (ShowsFocusCue(button, state)) {
    const int inset = GetSystemMetrics(SM_CXEDGE) + 1;
    InflateRect(&face, -inset, -inset);
    DrawFocusRect(target, &face);
  }
}

// The steps every painter shares: the face is drawn by `draw` on the background under `rect`, then
// copied to the target in one BitBlt; the system's push button where no background can be composed.
template <typename DrawFace>
void PaintFace(HWND button, HDC target, UINT state, const RECT& rect, DrawFace draw) {
  ButtonEntry& entry = FaceEntry(button);
  if (!entry.fontRead) TakeControlFont(entry, button);
  const runtime::ResourceFailureWatch failures;
  const ComposedBackground background(button, rect);
  if (!background.Get()) {
    // None for want of objects; none without a skinned owner either, and then the button is not
    // the skin's to paint.
    if (failures.Failed()) DrawPlainPushButton(button, target, state, rect, entry.caption);
    return;
  }
  const FaceInput face{button,
                       entry,
                       state,
                       static_cast<REAL>(rect.left),
                       static_cast<REAL>(rect.top),
                       static_cast<int>(rect.right - rect.left),
                       static_cast<int>(rect.bottom - rect.top),
                       ControlTextColour(button)};
  {
    gdip::Graphics graphics;
    graphics.GdipCreateFromHDC(background.Get());
    draw(graphics, face);
  }
  BitBlt(target, 0, 0, face.width, face.height, background.Get(), 0, 0, SRCCOPY);
}

// Kind 0 when disabled: grey, with a three-stop gloss and a dark outline.
void DrawDisabledPushButton(gdip::Graphics& graphics, const FaceBox& box, const RoundedPath& body) {
  const REAL x = box.x, y = box.y, h = box.height;
  gdip::SolidBrush grey;
  grey.GdipCreateSolidFill(Argb({0xC0C0C0, 255}));
  graphics.GdipFillRectangle(grey, x, y, box.width, h);
  Gradient gloss({x, y}, {x, y + h}, {0xFFFFFF, 50}, {0xFFFFFF, 50});
  gloss.GdipSetLinePresetBlend(
      gdip::Colours{Argb({0xFFFFFF, 50}), Argb({0x000000, 10}), Argb({0xFFFFFF, 50})},
      gdip::Reals{0.0f, 0.6f, 1.0f});
  graphics.GdipFillPath(gloss, body);
  Stroke(graphics, body, {0x000000, 80});
}

// Kind 0 when enabled: shaded body with a gloss over its upper half, the outline of its state
// (hover, focus, the default button's, plain) and the pressed inset.
void DrawEnabledPushButton(gdip::Graphics& graphics, const FaceInput& face, const FaceBox& box,
                           const RoundedPath& body) {
  const REAL x = box.x, y = box.y, h = box.height;
  Fill(graphics, body, Gradient{{x, y}, {x, y + h - 1}, {0xFFFFFF, 0}, {0x808080, 60}});
  gdip::GraphicsPath upperHalf;
  upperHalf.GdipCreatePath();
  AddTabOutline(upperHalf, static_cast<int>(x), static_cast<int>(y),
                static_cast<int>(box.width) - 1, static_cast<int>(h) / 2, 5);
  Fill(graphics, upperHalf, Gradient{{x, y}, {x, y + h * 0.5f}, {0xFFFFFF, 50}, {0xFFFFFF, 10}});

  if (face.Has(ODS_HOTLIGHT)) {  // hover wins over focus
    Fill(graphics, body, Gradient{{x, y}, {x, y + h - 1}, {AccentColour, 60}, {AccentColour, 10}});
    Stroke(graphics, body, {AccentColour, 255});
  } else if (ShowsFocusCue(face.button, face.state)) {
    StrokeGlow(graphics, body, 3, kFocusGlowColour, 120);
    Stroke(graphics, body, {0x000000, 70});
  } else if (face.entry.defaultButton) {  // the default push button, Enter's, without the focus
    StrokeGlow(graphics, body, 2, kFocusGlowColour, 60);
    Stroke(graphics, body, {0x000000, 200});
  } else {
    Stroke(graphics, body, {0x000000, 120});
  }

  if (face.Has(ODS_SELECTED)) {
    const RoundedPath inset(x + 2, y + 2, box.width - 3, box.height - 3, 5);
    Fill(graphics, inset, Gradient{{2, 2}, {2, h - 2}, {AccentColour, 60}, {0xFFFFFF, 100}});
  }
}

void DrawPushButton(gdip::Graphics& graphics, const FaceInput& face) {
  const UINT dpi = ControlDpi(face.button);
  {
    const ScopedDpiScale scale(graphics, dpi);
    const FaceBox box = DesignBox(face, scale.Factor());
    const RoundedPath body(box.x, box.y, box.width - 1, box.height - 1, 5);
    Fill(graphics, body, Tint{0xFFFFFF, 120});
    if (face.Has(ODS_DISABLED)) {
      DrawDisabledPushButton(graphics, box, body);
    } else {
      DrawEnabledPushButton(graphics, face, box, body);
    }
  }
  // The caption's font is given in pixels: drawn unscaled.
  gdip::StringFormat format;
  format.GdipCreateStringFormat();
  format.GdipSetStringFormatAlign(gdip::StringAlignment::Centre);
  format.GdipSetStringFormatLineAlign(gdip::StringAlignment::Centre);
  DrawCaption(graphics, face.entry, gdip::Unit::World, face.textColour, format,
              {0, static_cast<REAL>(runtime::Scaled(2, dpi)), static_cast<REAL>(face.width),
               static_cast<REAL>(face.height)});
  if (!face.Has(ODS_DISABLED) && ShowsFocusCue(face.button, face.state)) {
    const int inset = runtime::Scaled(3, dpi), trim = runtime::Scaled(7, dpi);
    DrawFocusCue(graphics,
                 {face.x + static_cast<REAL>(inset), face.y + static_cast<REAL>(inset),
                  static_cast<REAL>(face.width - trim), static_cast<REAL>(face.height - trim)},
                 dpi);
  }
}

// Kind 1 behind its picture and caption: a shade when disabled; when hovered a lighter plate with a
// highlight line near the bottom; when focused or hovered a raised double outline. Drawn in 96-DPI
// figures, scaled to the button's DPI.
void DrawFlatButtonPlate(gdip::Graphics& graphics, const FaceInput& face) {
  const ScopedDpiScale scale(graphics, ControlDpi(face.button));
  const FaceBox box = DesignBox(face, scale.Factor());
  const REAL x = box.x, y = box.y, w = box.width, h = box.height;
  if (face.Has(ODS_DISABLED)) {
    const RoundedPath shade(x + 2, y + 2, w - 6, h - 6, 5);
    Fill(graphics, shade, Gradient{{1, 1}, {1, h}, {0x808080, 50}, {0xFFFFFF, 0}});
    return;
  }
  if (face.Has(ODS_HOTLIGHT)) {
    const RoundedPath plate(x + 2, y + 1, w - 5, h - 4, 2);
    Fill(graphics, plate,
         Gradient{{x + 1, y + 1}, {x + 1, y + h - 4}, {0xFFFFFF, 50}, {0xFFFFFF, 40}});
    Gradient highlight({x + 1, y + 1}, {w - 1, y + 1}, {0xFFFFFF, 10}, {0xFFFFFF, 255});
    highlight.GdipSetLineLinearBlend(0.5f, 0.8f);  // brightest in the middle
    gdip::Pen pen;
    pen.GdipCreatePen2(highlight, 2.0f);
    graphics.GdipDrawLine(pen, x + 1, h - 4, w - 1, h - 4);
  }
  if (face.Has(ODS_HOTLIGHT) || ShowsFocusCue(face.button, face.state)) {
    const RoundedPath plate(x + 2, y + 2, w - 5, h - 5, 2);
    Fill(graphics, plate, Gradient{{2, 3}, {2, h}, {0xFFFFFF, 60}, {0xFFFFFF, 50}});
    Stroke(graphics, RoundedPath(x, y, w - 2, h - 2, 5), {0x000000, 60});
    Stroke(graphics, RoundedPath(x + 1, y + 1, w - 4, h - 4, 5), {0xFFFFFF, 120});
  }
}

void DrawFlatPictureButton(gdip::Graphics& graphics, const FaceInput& face) {
  DrawFlatButtonPlate(graphics, face);
  const ButtonEntry& entry = face.entry;
  const REAL w = static_cast<REAL>(face.width), h = static_cast<REAL>(face.height);
  gdip::StringFormat format;
  format.GdipCreateStringFormat();
  format.GdipSetStringFormatAlign(gdip::StringAlignment::Centre);
  const Picture picture(entry.pictures[0]);
  const bool hasPicture = picture.Loaded();
  RECT client{};
  GetClientRect(face.button, &client);
  gdip::RectF layout{0, 0, w, h};

  if (entry.pictureBeside && hasPicture) {
    format.GdipSetStringFormatAlign(gdip::StringAlignment::Near);
    format.GdipSetStringFormatLineAlign(gdip::StringAlignment::Centre);
    const int side = static_cast<int>(client.bottom * 0.8);
    const REAL left = entry.caption.empty() ? (w - side) / 2 : 3;
    picture.Draw(graphics, left, (h - side) / 2, static_cast<REAL>(side), static_cast<REAL>(side));
    layout = {static_cast<REAL>(side + 5), 2, static_cast<REAL>(client.right - side - 7),
              static_cast<REAL>(client.bottom)};
  } else if (entry.pictureBeside) {
    format.GdipSetStringFormatLineAlign(gdip::StringAlignment::Centre);
  } else {
    const int side = static_cast<int>((face.height - entry.fontSize - 2) * 0.8);
    const REAL top = h * 0.05f;
    picture.Draw(graphics, (w - side) / 2, top, static_cast<REAL>(side), static_cast<REAL>(side));
    format.GdipSetStringFormatTrimming(gdip::StringTrimming::EllipsisCharacter);
    layout = {0, side + top + 2, w, h - side};
  }
  DrawCaption(graphics, entry, gdip::Unit::Pixel, face.textColour, format, layout);
}

// Kind 3 in a marked state: its own picture at (2, 2) when it has one, otherwise the normal picture
// inside a rounded frame `grow` pixels larger than the picture, outlined and then shaded.
struct PictureStateLook {
  UINT bit;
  int slot;  // position of the state's picture in ButtonEntry::pictures
  REAL grow;
  int corner;
  Tint outline, top, bottom;
};

void DrawPictureButton(gdip::Graphics& graphics, const FaceInput& face) {
  const ButtonEntry& entry = face.entry;
  const Picture normal(entry.pictures[0]);
  const REAL pw = static_cast<REAL>(normal.Width()), ph = static_cast<REAL>(normal.Height());
  // In the order the states are tested.
  const PictureStateLook looks[] = {
      {ODS_DISABLED, 4, 2, 5, {0x000000, 80}, {0xFFFFFF, 60}, {0x000000, 100}},
      {ODS_HOTLIGHT, 1, 3, 3, {AccentColour, 250}, {0xFFFFFF, 120}, {AccentColour, 100}},
      {ODS_SELECTED, 2, 3, 3, {AccentColour, 250}, {0x000000, 60}, {0xFFFFFF, 100}},
  };
  for (const PictureStateLook& look : looks) {
    if (!face.Has(look.bit)) continue;
    if (const Picture own(entry.pictures[look.slot]); own.Loaded()) {
      own.DrawNatural(graphics, 2, 2);
      return;
    }
    const RoundedPath frame(0, 0, pw + look.grow, ph + look.grow, look.corner);
    Stroke(graphics, frame, look.outline);
    Fill(graphics, frame, Gradient{{0, 0}, {0, ph + look.grow}, look.top, look.bottom});
    break;
  }
  normal.Draw(graphics, 2, 2, pw, ph);
}

}  // namespace

bool ShowsFocusCue(HWND button, UINT state) {
  if ((state & ODS_FOCUS) == 0 || (state & ODS_NOFOCUSRECT) != 0) return false;
  return (SendMessageA(button, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0;
}

void DrawFocusCue(gdip::Graphics& graphics, const gdip::RectF& box, UINT dpi) {
  // Whole pixels wide, so that the dots stay sharp at every DPI.
  const auto width = static_cast<REAL>(runtime::Scaled(1, dpi));
  graphics.GdipDrawRectangle(Pen({0xFFFFFF, 255}, width), box.X, box.Y, box.Width, box.Height);
  Pen dots({0x000000, 255}, width);
  dots.GdipSetPenDashStyle(gdip::DashStyle::Dot);
  graphics.GdipDrawRectangle(dots, box.X, box.Y, box.Width, box.Height);
}

ControlFont ReadControlFont(HWND window) {
  // The font belongs to whoever gave it to the control (WM_SETFONT) and stays selected for it, so
  // it is only read here, never deleted.
  const runtime::ResourceFailureWatch failures;
  const auto handle = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
  const ScopedWindowDc dc(window);
  ControlFont result;
  gdip::Font font;
  if (font.CreateFontFromHandle(dc.Get(), handle)) {
    result.size = static_cast<int>(font.GdipGetFontSize());
    result.style = static_cast<int>(font.GdipGetFontStyle());
    gdip::FontFamily family;
    if (font.GdipGetFamily(family)) result.family = family.GetFamilyName();
  }
  result.whole = !failures.Failed();
  return result;
}

void TakeControlFont(ButtonEntry& entry, HWND button) {
  constexpr const char* kDefaultFontFamily = "\xCB\xCE\xCC\xE5";  // SimSun in code page 936
  constexpr int kDefaultFontSize = 12;
  ControlFont font = ReadControlFont(button);
  const bool choice =
      entry.kind == ButtonEntryKind::CheckBox || entry.kind == ButtonEntryKind::RadioButton;
  if (font.family.empty() && !choice) font.family = kDefaultFontFamily;
  if (font.size == 0 && !choice) font.size = kDefaultFontSize;
  KeepFont(entry, std::move(font));
}

void PaintPushButtonFace(HWND button, HDC target, UINT state, const RECT& rect) {
  PaintFace(button, target, state, rect, DrawPushButton);
}

void PaintFlatPictureButtonFace(HWND button, HDC target, UINT state, const RECT& rect) {
  PaintFace(button, target, state, rect, DrawFlatPictureButton);
}

void PaintPictureButtonFace(HWND button, HDC target, UINT state, const RECT& rect) {
  PaintFace(button, target, state, rect, DrawPictureButton);
}

}  // namespace skin
