// The title-bar buttons: their layout and tooltips, the button under a point, their plain, hover
// and pressed looks, the separators between them, and what a click on each kind does.
#include "skin/frame/title_buttons.h"

#include <windows.h>

#include <optional>

#include "gdiplus/graphics.h"
#include "gdiplus/image.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/frame/frame_paint.h"
#include "skin/paint/built_in_pictures.h"
#include "skin/paint/outlines.h"
#include "skin/paint/scoped_dc.h"

namespace skin {

namespace {

using gdip::REAL;

// Every size here is a 96-DPI figure, brought to the window's DPI through Scaled.
// Buttons stand this far apart; the close button's hit rectangle is wider than it is painted.
constexpr int kButtonPitch = 27;
constexpr int kButtonHitWidth = 26;
constexpr int kCloseHitWidth = 40;
constexpr int kButtonHitHeight = 18;
constexpr int kStripHeight = 22;
// Corner of the close button's rounded top-right, and of the other buttons' tab outline.
constexpr int kCloseCorner = 5;
constexpr int kTabCorner = 1;
// The first button starts this far into the strip and this far below its top; a button is painted
// one such step left of its hit rectangle and one below the strip's top.
constexpr int kStripInsetX = 2;
constexpr int kStripInsetY = 1;
constexpr int kBoxOffset = 1;
// A separator stands this far left of its button's hit rectangle.
constexpr int kSeparatorOffset = 2;

// Where button k is painted: x, y, width and height.
struct ButtonBox {
  int x, y, width, height;
};

ButtonBox BoxOf(const SkinWindowRecord& record, const TitleButton& button) {
  const int step = Scaled(record, kBoxOffset);
  return {static_cast<int>(button.rect.X) - step, record.buttonStripY + step,
          Scaled(record, button.width), Scaled(record, button.height)};
}

// The glyph shown: the restore glyph on the maximize button of a maximized window.
const runtime::ByteSet& GlyphOf(const SkinWindowRecord& record, const TitleButton& button) {
  return button.kind == TitleButtonKind::MaximizeRestore && record.maximized ? button.altImage
                                                                             : button.image;
}

// The outline of the close button: up the left side, along the top, round the top-right corner
// (box r x r) and down the right side; open at the bottom.
void AddCloseButtonOutline(gdip::GraphicsPath& path, int x, int y, int width, int height, int r) {
  path.GdipAddPathLineI(x, y + height, x, y);
  path.GdipAddPathLineI(x, y, x + width - r, y);
  path.GdipAddPathArcI(x + width - r, y, r, r, 270, 90);
  path.GdipAddPathLineI(x + width, y + r, x + width, y + height);
}

// The close button's outline for the close button, the tab outline for the others.
void AddButtonOutline(gdip::GraphicsPath& path, const SkinWindowRecord& record,
                      const TitleButton& button, int x, int y, int width, int height) {
  if (button.kind == TitleButtonKind::Close) {
    AddCloseButtonOutline(path, x, y, width, height, Scaled(record, kCloseCorner));
  } else {
    AddTabOutline(path, x, y, width, height, Scaled(record, kTabCorner));
  }
}

// A vertical gradient from `top` at y to `bottom` at y + height.
void MakeVerticalGradient(gdip::LinearGradientBrush& brush, int x, int y, int height,
                          gdip::ARGB top, gdip::ARGB bottom) {
  brush.GdipCreateLineBrush({static_cast<REAL>(x), static_cast<REAL>(y)},
                            {static_cast<REAL>(x), static_cast<REAL>(y + height)}, top, bottom);
}

void FillVertical(gdip::Graphics& graphics, const gdip::GraphicsPath& path, const ButtonBox& box,
                  gdip::ARGB top, gdip::ARGB bottom) {
  gdip::LinearGradientBrush brush;
  MakeVerticalGradient(brush, box.x, box.y, box.height, top, bottom);
  graphics.GdipFillPath(brush, path);
}

// The glyph its bytes hold at the window's DPI (a compiled-in glyph from its master for that DPI;
// decoded once, then kept in `pictures`), stretched to width x height at (x, y); nothing when the
// bytes do not decode.
void DrawGlyph(gdip::Graphics& graphics, PictureCache& pictures, const SkinWindowRecord& record,
               const runtime::ByteSet& bytes, int x, int y, int width, int height) {
  const gdip::Bitmap* glyph = pictures.Decoded(MasterBytesFor(bytes, record.dpi));
  if (!glyph) return;
  graphics.DrawImageStretched(*glyph, x, y, width, height);
}

// Copies the box from the back buffer to the window.
void PresentBox(const SkinWindowRecord& record, const ButtonBox& box) {
  const ScopedWindowDc screen(record.window);
  BitBlt(screen.Get(), box.x, box.y, box.width, box.height, record.backBufferDc, box.x, box.y,
         SRCCOPY);
}

// Calls a routine of the application when one was set.
void Run(TitleButtonHandler handler) {
  if (handler) handler();
}

// The record of `window` for the handler setters; null for a window without one.
SkinWindowRecord* RecordOf(HWND window) {
  const int recordIndex = FindRecordIndex(window);
  return recordIndex ? &WindowRegistry[recordIndex] : nullptr;
}

// Copies a given picture into `slot`; one not given leaves the slot as it is.
void Replace(runtime::ByteSet& slot, const std::optional<runtime::ByteSet>& picture) {
  if (picture) slot = *picture;
}

// The sign of a title button in the system's button-text colour within `square`: close, minimize,
// maximize or restore. False, drawing nothing, for a kind without one.
bool DrawSign(gdip::Graphics& graphics, TitleButtonKind kind, bool maximized, const RECT& square) {
  const auto left = static_cast<REAL>(square.left), top = static_cast<REAL>(square.top);
  const auto right = static_cast<REAL>(square.right), bottom = static_cast<REAL>(square.bottom);
  gdip::Pen pen;
  pen.GdipCreatePen1(ToArgb(GetSysColor(COLOR_BTNTEXT), 255, false), 1.5f);
  switch (kind) {
    case TitleButtonKind::Close:
      graphics.GdipDrawLine(pen, left, top, right, bottom);
      graphics.GdipDrawLine(pen, left, bottom, right, top);
      break;
    case TitleButtonKind::Minimize:
      graphics.GdipDrawLine(pen, left, bottom, right, bottom);
      break;
    case TitleButtonKind::MaximizeRestore:
      if (maximized) {  // two windows, the front one lower left
        graphics.GdipDrawRectangle(pen, left + 3, top, right - left - 3, bottom - top - 3);
        graphics.GdipDrawRectangle(pen, left, top + 3, right - left - 3, bottom - top - 3);
      } else {
        graphics.GdipDrawRectangle(pen, left, top, right - left, bottom - top);
      }
      break;
    default:
      return false;
  }
  return true;
}

// The high-contrast look of a title button: the system's push button in the system's colours, under
// the button's sign, or under its own glyph when it has none.
void PaintSystemTitleButton(const FrameShared& shared, const SkinWindowRecord& record,
                            const TitleButton& button, bool pressed) {
  const ButtonBox box = BoxOf(record, button);
  RECT face{box.x, box.y, box.x + box.width, box.y + box.height};
  DrawFrameControl(record.backBufferDc, &face, DFC_BUTTON,
                   DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  gdip::Graphics graphics;
  graphics.GdipCreateFromHDC(record.backBufferDc);
  const int margin = Scaled(record, 4);  // a square in the middle, clear of the button's edges
  const int side = box.height - 2 * margin;
  const int left = box.x + (box.width - side) / 2, top = box.y + margin;
  if (!DrawSign(graphics, button.kind, record.maximized != 0,
                {left, top, left + side, top + side})) {
    DrawGlyph(graphics, shared.pictures, record, GlyphOf(record, button), box.x, box.y, box.width,
              box.height);
  }
}

}  // namespace

void LayoutTitleButtons(int recordIndex) {
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  RECT client{};
  GetClientRect(record.window, &client);
  record.buttonStripX = client.right - Scaled(record, record.buttonStripWidth) + 1;
  record.buttonStripHeight = Scaled(record, kStripHeight);
  const int x0 = record.buttonStripX + Scaled(record, kStripInsetX);
  const int y0 = record.buttonStripY + Scaled(record, kStripInsetY);
  const int pitch = Scaled(record, kButtonPitch);
  for (int k = 1; k <= record.titleButtons.Count(); ++k) {
    TitleButton& button = record.titleButtons[k];
    const int hitWidth = button.kind == TitleButtonKind::Close ? kCloseHitWidth : kButtonHitWidth;
    button.rect = {static_cast<REAL>(x0 + pitch * (k - 1)), static_cast<REAL>(y0),
                   static_cast<REAL>(Scaled(record, hitWidth)),
                   static_cast<REAL>(Scaled(record, kButtonHitHeight))};
    const gdip::RectF& r = button.rect;
    const RECT tool{static_cast<LONG>(r.X), static_cast<LONG>(r.Y),
                    static_cast<LONG>(r.X + r.Width), static_cast<LONG>(r.Y + r.Height)};
    record.toolTip.SetToolRect(k, tool);
    record.toolTip.SetToolText(k, button.tip);
  }
}

int TitleButtonAt(int recordIndex, int x, int y) {
  const SkinWindowRecord& record = WindowRegistry[recordIndex];
  if (x < record.buttonStripX || y < record.buttonStripY ||
      y > record.buttonStripY + record.buttonStripHeight) {
    return 0;
  }
  const auto px = static_cast<REAL>(x);
  const auto py = static_cast<REAL>(y);
  for (int k = 1; k <= record.titleButtons.Count(); ++k) {
    const gdip::RectF& r = record.titleButtons[k].rect;
    if (r.X < px && px < r.X + r.Width && r.Y < py && py < r.Y + r.Height) return k;
  }
  return 0;
}

int FindMaximizeButton(int recordIndex) {
  const SkinWindowRecord& record = WindowRegistry[recordIndex];
  for (int k = 1; k <= record.titleButtons.Count(); ++k) {
    if (record.titleButtons[k].kind == TitleButtonKind::MaximizeRestore) return k;
  }
  return 0;
}

void PaintTitleButton(const FrameShared& shared, int recordIndex, int k, gdip::Graphics* graphics,
                      bool pressed, int hoverAlpha) {
  const SkinWindowRecord& record = WindowRegistry[recordIndex];
  const TitleButton& button = record.titleButtons[k];
  const ButtonBox box = BoxOf(record, button);
  const runtime::ByteSet& glyph = GlyphOf(record, button);

  if (record.highContrast) {  // no hover fades either: the system's buttons have none
    PaintSystemTitleButton(shared, record, button, pressed);
    if (!graphics) PresentBox(record, box);
    return;
  }
  if (pressed) {
    gdip::Graphics own;
    own.GdipCreateFromHDC(record.backBufferDc);
    RestoreTitleArea(recordIndex, {box.x, box.y, box.x + box.width, box.y + box.height});
    gdip::GraphicsPath shape;
    shape.GdipCreatePath();
    if (button.kind == TitleButtonKind::Close) {
      AddCloseButtonOutline(shape, box.x, box.y, box.width, box.height,
                            Scaled(record, kCloseCorner));
      // Red fading to a faint white.
      FillVertical(own, shape, box, ToArgb(0x0000FF, 255, true), ToArgb(0xFFFFFF, 30, true));
    } else {
      shape.GdipAddPathRectangleI(box.x, box.y, box.width, box.height);
      FillVertical(own, shape, box, ToArgb(0x000000, 80, true), ToArgb(0xFFFFFF, 5, true));
    }
    DrawGlyph(own, shared.pictures, record, glyph, box.x, box.y, box.width - 1, box.height);
    own.Destroy();
    PresentBox(record, box);
    return;
  }

  gdip::Graphics own;
  if (!graphics) {
    own.GdipCreateFromHDC(record.backBufferDc);
    own.GdipSetSmoothingMode(gdip::SmoothingMode::AntiAlias);
    graphics = &own;
  }
  PaintTitleButtonHover(recordIndex, k, *graphics, hoverAlpha);
  {
    // The gloss every button carries, over the button's own columns only: the separator columns
    // on either side are restored with the button, and the one on its right is the next button's.
    gdip::LinearGradientBrush gloss;
    MakeVerticalGradient(gloss, box.x, box.y, box.height, ToArgb(0xFFFFFF, 50, true),
                         ToArgb(0x000000, 0, true));
    graphics->GdipFillRectangleI(gloss, box.x, box.y, box.width, box.height - 1);
  }
  DrawGlyph(*graphics, shared.pictures, record, glyph, box.x, box.y, box.width, box.height);
  PaintButtonSeparators(recordIndex, k, *graphics);
  if (graphics == &own) {
    own.Destroy();
    PresentBox(record, box);
  }
}

void PaintTitleButtonHover(int recordIndex, int k, gdip::Graphics& graphics, int alpha) {
  const SkinWindowRecord& record = WindowRegistry[recordIndex];
  const TitleButton& button = record.titleButtons[k];
  const ButtonBox box = BoxOf(record, button);
  const int line = Scaled(record, 1);
  RestoreTitleArea(recordIndex, {box.x - line, box.y, box.x - line + box.width + 2 * line,
                                 box.y + box.height + line});

  gdip::GraphicsPath tab;
  tab.GdipCreatePath();
  AddTabOutline(tab, box.x, box.y, box.width, box.height, Scaled(record, kTabCorner));
  // Tint: a darkening that fades downwards.
  FillVertical(graphics, tab, box, ToArgb(0x000000, alpha / 5, true), ToArgb(0xFFFFFF, 0, true));

  // Glow: the accent colour, or red on the close button.
  if (button.kind == TitleButtonKind::Close) {
    gdip::GraphicsPath outline;
    outline.GdipCreatePath();
    AddCloseButtonOutline(outline, box.x, box.y, box.width, box.height,
                          Scaled(record, kCloseCorner));
    FillVertical(graphics, outline, box, ToArgb(0x0000FF, alpha, true), ToArgb(0xFFFFFF, 0, true));
  } else {
    FillVertical(graphics, tab, box, ToArgb(AccentColour, alpha, true), ToArgb(0xFFFFFF, 0, true));
  }

  // Highlight: a white edge along the upper four fifths.
  gdip::GraphicsPath edge;
  edge.GdipCreatePath();
  AddButtonOutline(edge, record, button, box.x, box.y, box.width - line, box.height * 4 / 5);
  gdip::LinearGradientBrush fade;
  MakeVerticalGradient(fade, box.x, box.y, box.height,
                       ToArgb(0xFFFFFF, static_cast<int>(alpha * 0.8), true),
                       ToArgb(0xFFFFFF, 0, true));
  gdip::Pen pen;
  pen.GdipCreatePen2(fade, static_cast<REAL>(line));
  graphics.GdipDrawPath(pen, edge);
}

void PaintButtonSeparators(int recordIndex, int k, gdip::Graphics& graphics) {
  const SkinWindowRecord& record = WindowRegistry[recordIndex];
  const int top = record.buttonStripY;
  const int height = record.buttonStripHeight;
  const int line = Scaled(record, 1);
  for (int j = k; j <= k + 1 && j <= record.titleButtons.Count(); ++j) {
    const int x =
        static_cast<int>(record.titleButtons[j].rect.X) - Scaled(record, kSeparatorOffset);
    // The first button's separator, at the strip's left end, is darker.
    const int alpha = j == 1 ? 100 : 60;
    gdip::LinearGradientBrush fade;
    MakeVerticalGradient(fade, x, top, height - 3 * line, ToArgb(0x000000, alpha, true),
                         ToArgb(0x000000, 0, true));
    gdip::Pen pen;
    pen.GdipCreatePen2(fade, static_cast<REAL>(line));
    graphics.GdipDrawLineI(pen, x, top + line, x, top + height - 4 * line);
  }
}

void TitleButtonAction(int recordIndex, int button) {
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  if (button < 1 || button > record.titleButtons.Count()) return;
  const HWND window = record.window;
  // The record is not touched after a command is sent or a handler runs: either may destroy the
  // window and with it the record.
  switch (record.titleButtons[button].kind) {
    case TitleButtonKind::Close:
      SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    case TitleButtonKind::MaximizeRestore: {
      record.needsFullRepaint = 1;
      const bool restore = record.maximized != 0;
      record.maximized = restore ? 0 : 1;
      record.minimized = 0;
      SendMessageA(window, WM_SYSCOMMAND, restore ? SC_RESTORE : SC_MAXIMIZE, 0);
      break;
    }
    case TitleButtonKind::Minimize:
      record.minimized = 1;
      SendMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      break;
    case TitleButtonKind::MainMenu:
      Run(record.menuHandler);
      break;
    case TitleButtonKind::Help:
      Run(record.helpHandler);
      break;
    case TitleButtonKind::User:
      Run(record.titleButtons[button].handler);
      break;
    default:
      break;
  }
}

void SetHelpHandler(HWND window, TitleButtonHandler routine) {
  if (SkinWindowRecord* record = RecordOf(window)) record->helpHandler = routine;
}

void SetMenuHandler(HWND window, TitleButtonHandler routine) {
  if (SkinWindowRecord* record = RecordOf(window)) record->menuHandler = routine;
}

RECT GetButtonStripRect(HWND window) {
  const int recordIndex = FindRecordIndex(window);
  if (!recordIndex) return {};
  const SkinWindowRecord& record = WindowRegistry[recordIndex];
  return {record.buttonStripX, record.buttonStripY,
          record.buttonStripX + Scaled(record, record.buttonStripWidth),
          record.buttonStripY + record.buttonStripHeight};
}

int SetTitleButtonPictures(const FrameShared& shared, HWND window,
                           const std::optional<runtime::ByteSet>& minimize,
                           const std::optional<runtime::ByteSet>& maximize,
                           const std::optional<runtime::ByteSet>& restore,
                           const std::optional<runtime::ByteSet>& close) {
  const int recordIndex = RecordIndexFromProperty(window);
  if (!recordIndex) return 0;
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  const int count = record.titleButtons.Count();
  if (count == 0) return 0;
  // The built-in buttons are found by kind, so the pictures go to the buttons the window was
  // skinned with even when its minimize and maximize boxes have changed since.
  for (TitleButton& button : record.titleButtons) {
    switch (button.kind) {
      case TitleButtonKind::Minimize:
        Replace(button.image, minimize);
        break;
      case TitleButtonKind::MaximizeRestore:
        Replace(button.image, maximize);
        Replace(button.altImage, restore);
        break;
      case TitleButtonKind::Close:
        Replace(button.image, close);
        break;
      default:
        break;
    }
  }
  // Hidden title buttons stay hidden, and before the frame is first composed there is nothing to
  // repaint: that composition draws the new glyphs.
  if (record.titleButtonsShown && record.backBufferDc) {
    for (int k = 1; k <= count; ++k) PaintTitleButton(shared, recordIndex, k, nullptr, false, 0);
  }
  return 1;
}

}  // namespace skin
