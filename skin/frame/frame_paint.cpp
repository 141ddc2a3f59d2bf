// The composed frame of a skinned window: background colour, picture and gloss inside the rounded
// outline, the two-tone border (a layer kept between compositions at one size), the icon and
// haloed caption, the title and status-bar snapshots, the rounded window region, and presenting
// the back buffer.
#include "skin/frame/frame_paint.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "gdiplus/graphics.h"
#include "gdiplus/image.h"
#include "runtime/gdi_creations.h"
#include "runtime/resource_failures.h"
#include "runtime/text.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/frame/status_bar.h"
#include "skin/frame/title_buttons.h"
#include "skin/paint/argb_bitmap.h"
#include "skin/paint/kept_backgrounds.h"
#include "skin/paint/outlines.h"
#include "skin/paint/window_geometry.h"

namespace skin {

namespace {

using gdip::REAL;

// Every size here is a 96-DPI figure, brought to the window's DPI through Scaled.
// Corner sizes of the rounded outlines: the background clip, the border's two lines and the window
// region.
constexpr int kOutlineCorner = 4;
constexpr int kOuterBorderCorner = 7;
constexpr int kInnerBorderCorner = 6;
constexpr int kRegionCorner = 5;
// The caption area is this high; the icon is a square this wide, 3 pixels above the text.
constexpr int kCaptionHeight = 32;
constexpr int kIconSize = 17;
constexpr int kIconRise = 3;
// The caption text starts this far right of the icon's left edge, and this far right of the drawn
// border and below it.
constexpr int kTextIndent = 20;
constexpr int kCaptionLeft = 6;
constexpr int kCaptionTop = 5;
// The caption ends this far left of the title-button strip, borders aside.
constexpr int kCaptionGap = 10;

// Selects a new width x height bitmap into the back buffer. The object it displaces is the DC's
// own first bitmap the first time (kept in Ck_Ycjdx, selected back when the window goes) and the
// previous frame's bitmap every later time (deleted). A zero-sized client area makes no bitmap:
// the back buffer then keeps the one it has.
void ReplaceFrameBitmap(const SkinWindowRecord& record, int width, int height) {
  runtime::OwnedGdiObject<HBITMAP> owned = NewArgbBitmap(width, height);
  if (!owned.Get()) return;
  const HBITMAP bitmap = owned.Release();  // the back buffer holds it from here on
  const HGDIOBJ displaced = SelectObject(record.backBufferDc, bitmap);
  if (!GetPropA(record.window, property::Ck_Ycjdx)) {
    SetPropA(record.window, property::Ck_Ycjdx, displaced);
  } else if (displaced) {
    DeleteObject(displaced);
  }
  SetPropA(record.window, property::Ck_wtjbdx, bitmap);
}

// One of the record's snapshot DCs with the object its bitmap displaced and the bitmap.
struct SnapshotSlot {
  HDC& dc;
  HGDIOBJ& displaced;
  HBITMAP& bitmap;
};

// Releases the snapshot in `slot` and makes a new one: a width x height copy of the back buffer
// taken at (x, y).
void RenewSnapshot(SnapshotSlot slot, HDC backBuffer, int x, int y, int width, int height) {
  if (slot.dc) {
    if (slot.displaced) SelectObject(slot.dc, slot.displaced);
    DeleteDC(slot.dc);
  }
  if (slot.bitmap) DeleteObject(slot.bitmap);
  slot.dc = runtime::gdi::CreateCompatibleDC(nullptr);
  slot.bitmap = NewArgbBitmap(width, height).Release();  // the record holds it
  slot.displaced = slot.bitmap ? SelectObject(slot.dc, slot.bitmap) : nullptr;
  BitBlt(slot.dc, 0, 0, width, height, backBuffer, x, y, SRCCOPY);
}

// The rounded region `corner` wide at the corners that lies over the window's client area, in
// window coordinates: over the client area, so that a window that kept a system frame shows the
// drawn frame whole and nothing of the system one (for a window without a frame the offset is 0).
RegionShape RegionShapeOf(HWND window, int corner) {
  const RECT client = ClientRect(window);
  RECT frame{};
  GetWindowRect(window, &frame);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  return {.left = origin.x - frame.left,
          .top = origin.y - frame.top,
          .width = client.right,
          .height = client.bottom,
          .corner = corner};
}

// Whether the window holds a region whose bounds are those of `shape`.
bool HoldsRegion(HWND window, const RegionShape& shape) {
  RECT box{};
  if (GetWindowRgnBox(window, &box) == ERROR) return false;
  return box.left == shape.left && box.top == shape.top && box.right == shape.left + shape.width &&
         box.bottom == shape.top + shape.height;
}

// Gives the window its rounded region, unless it still holds the one it was last given: setting a
// region moves and redraws the window's frame, which a composition at an unchanged size can spare.
// Otherwise removes the region, lets the window recompute its frame, and sets the new one. The
// system owns a region once it is set; one it refused is deleted here, and one that could not be
// made is tried again at the next composition.
void ApplyWindowRegion(SkinWindowRecord& record, int corner) {
  const HWND window = record.window;
  if (RegionShapeOf(window, corner) == record.regionShape &&
      HoldsRegion(window, record.regionShape)) {
    return;
  }
  record.regionShape = {};
  SetWindowRgn(window, nullptr, TRUE);
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
  const RegionShape shape = RegionShapeOf(window, corner);
  const HRGN region = runtime::gdi::CreateRoundRectRgn(0, 0, shape.width + 1, shape.height + 1,
                                                       shape.corner, shape.corner);
  if (!region) return;
  OffsetRgn(region, shape.left, shape.top);
  if (!SetWindowRgn(window, region, TRUE)) {
    DeleteObject(region);
    return;
  }
  record.regionShape = shape;
}

// Invalidates, with or without erasing, every control of `list` that sits directly on `parent`.
template <typename List>
void InvalidateDirectChildren(const List& list, HWND parent, BOOL erase) {
  for (const auto& entry : list) {
    if (entry.window && GetParent(entry.window) == parent) {
      InvalidateRect(entry.window, nullptr, erase);
    }
  }
}

// Makes the skinned controls that sit directly on the window repaint over the new frame; list
// controls also get their own visible children (headers, edit boxes) repainted. Registered
// headers, panels and colour-keyed controls are left alone.
void InvalidateSkinnedChildren(int recordIndex) {
  const SkinWindowRecord& record = WindowRegistry[recordIndex];
  const HWND window = record.window;
  for (const ListControlEntry& entry : record.listControlList) {
    if (!entry.window || GetParent(entry.window) != window) continue;
    InvalidateRect(entry.window, nullptr, TRUE);
    InvalidateVisibleChildren(entry.window);
  }
  InvalidateDirectChildren(record.editList, window, TRUE);
  InvalidateDirectChildren(record.comboList, window, TRUE);
  InvalidateDirectChildren(record.buttonList, window, FALSE);
  InvalidateDirectChildren(record.trackbarList, window, FALSE);
  InvalidateDirectChildren(record.progressList, window, FALSE);
  InvalidateDirectChildren(record.upDownList, window, FALSE);
}

// The placement mode of the picture that the window shows: its own, or the program-wide one.
PictureMode PictureModeOf(const SkinWindowRecord& record) {
  return record.picture.Empty() ? BackgroundPictureMode : record.pictureMode;
}

// The picture the window shows: its own, or else BackgroundPicture, decoded; for mode 4 a strip as
// wide as the client area and as high as the picture, holding copies of it side by side, every
// second one mirrored left to right. Null when the bytes do not decode; a picture less than one
// pixel wide (which could never fill the strip) makes no strip. Both are kept in `pictures`, so
// that a repaint draws them without decoding the file again.
const gdip::Bitmap* BackgroundPictureOf(PictureCache& pictures, int recordIndex,
                                        const RECT& client) {
  const SkinWindowRecord& record = WindowRegistry[recordIndex];
  const runtime::ByteSet& bytes = record.picture.Empty() ? BackgroundPicture : record.picture;
  if (PictureModeOf(record) != PictureMode::TopLeft) return pictures.Decoded(bytes);
  const int stripWidth = std::max<int>(client.right, 0);
  if (const gdip::Bitmap* strip = pictures.Find(bytes, stripWidth)) return strip;
  gdip::Bitmap tile;
  tile.LoadFromBytes(bytes);
  const auto tileWidth = static_cast<int>(tile.GdipGetImageWidth());
  const auto tileHeight = static_cast<int>(tile.GdipGetImageHeight());
  if (tileWidth < 1) return nullptr;
  auto strip = std::make_unique<gdip::Bitmap>();
  if (!strip->CreateBitmap(stripWidth, tileHeight)) return nullptr;
  {
    gdip::Graphics graphics;
    graphics.GdipGetImageGraphicsContext(*strip);
    for (int x = 0; x < stripWidth; x += tileWidth) {
      graphics.DrawImageStretched(tile, x, 0, tileWidth, tileHeight);
      tile.GdipImageRotateFlip(gdip::RotateFlip::RotateNoneFlipX);
    }
  }
  return pictures.Keep(bytes, stripWidth, std::move(strip));
}

// Draws the decoded picture as `mode` places it in a width x height client area. Every mode but
// stretching keeps the picture's size in pixels, whatever resolution its file records.
void DrawPicture(gdip::Graphics& graphics, const gdip::Bitmap* decoded, PictureMode mode,
                 REAL width, REAL height) {
  if (!decoded) return;
  const gdip::Bitmap& picture = *decoded;
  const auto pictureWidth = static_cast<REAL>(picture.GdipGetImageWidth());
  const auto pictureHeight = static_cast<REAL>(picture.GdipGetImageHeight());
  switch (mode) {
    case PictureMode::FadedRight:
    case PictureMode::TopLeft:
      graphics.DrawImageStretched(picture, REAL{0}, REAL{0}, pictureWidth, pictureHeight);
      break;
    case PictureMode::FadedLeft:
      graphics.DrawImageStretched(picture, width - pictureWidth, REAL{0}, pictureWidth,
                                  pictureHeight);
      break;
    case PictureMode::Centred:
      graphics.DrawImageStretched(picture, (width - pictureWidth) / 2, (height - pictureHeight) / 2,
                                  pictureWidth, pictureHeight);
      break;
    case PictureMode::Stretched:
      graphics.DrawImageStretched(picture, REAL{0}, REAL{0}, width, height);
      break;
    default:
      break;
  }
}

// Adds the background's rounded outline around a width x height client area to a new path.
void AddOutline(gdip::GraphicsPath& outline, const SkinWindowRecord& record, REAL width,
                REAL height) {
  outline.GdipCreatePath();
  AddRoundedRectangle(outline, 0, 0, width, height, Scaled(record, kOutlineCorner));
}

// What the window's background layer is drawn from; none in the high-contrast mode and without a
// picture, where the layer costs no picture to draw.
std::optional<BackgroundKey> BackgroundKeyOf(const SkinWindowRecord& record, const RECT& client) {
  const bool ownPicture = !record.picture.Empty();
  if (record.highContrast || (!ownPicture && BackgroundPicture.Empty())) return std::nullopt;
  return BackgroundKey{
      .window = record.window,
      .picture = ownPicture ? &record.picture : &BackgroundPicture,
      .mode = PictureModeOf(record),
      .width = client.right,
      .height = client.bottom,
      .colour = ownPicture ? record.backgroundColour : BackgroundColour,
      .dpi = record.dpi,
      .glossHeight = record.titleGloss ? Scaled(record, record.titleBarHeight) : 0,
      .border = record.titleButtonsShown != 0,
  };
}

// The background layer of the back buffer: background, picture and gloss, and the border with the
// title buttons. A layer kept for the same window, picture, mode, size, colours and DPI is copied
// back, drawing no picture; any other is painted and kept. Either way `graphics` is left clipped
// to the rounded outline.
void ComposeBackgroundLayer(const FrameShared& shared, int recordIndex, gdip::Graphics& graphics) {
  const SkinWindowRecord& record = WindowRegistry[recordIndex];
  const RECT client = ClientRect(record.window);
  const std::optional<BackgroundKey> key = BackgroundKeyOf(record, client);
  if (key && shared.backgrounds.Restore(*key, record.backBufferDc)) {
    gdip::GraphicsPath outline;
    AddOutline(outline, record, static_cast<REAL>(client.right), static_cast<REAL>(client.bottom));
    graphics.GdipSetClipPath(outline, gdip::CombineMode::Replace);
    return;
  }
  const runtime::ResourceFailureWatch watch;
  PaintWindowBackground(shared, recordIndex, graphics);
  if (record.titleButtonsShown) PaintWindowBorder(recordIndex, graphics);
  if (!key || watch.Failed()) return;  // a layer missing a part is not kept
  graphics.GdipFlush(gdip::FlushIntention::Sync);
  shared.backgrounds.Keep(*key, record.backBufferDc);
}

// The caption text with its halo: four copies in the shadow colour one pixel right, left, below
// and above, then the text itself in the caption colour.
void DrawHaloedText(gdip::Graphics& graphics, const SkinWindowRecord& record, std::string_view text,
                    const gdip::RectF& layout) {
  gdip::Font font;
  font.CreateFontByName(
      record.captionFontName, static_cast<REAL>(Scaled(record, record.captionFontSize)),
      record.captionBold ? gdip::FontStyle::Bold : gdip::FontStyle::Regular, gdip::Unit::World);
  gdip::StringFormat format;
  format.GdipCreateStringFormat();
  format.GdipSetStringFormatAlign(gdip::StringAlignment::Near);
  format.GdipSetStringFormatLineAlign(gdip::StringAlignment::Near);
  gdip::SolidBrush ink;
  if (record.highContrast) {  // the system's window text colour, without a halo
    ink.GdipCreateSolidFill(ToArgb(GetSysColor(COLOR_WINDOWTEXT), 255, false));
    graphics.GdipDrawString(text, font, ink, layout, format);
    return;
  }
  gdip::SolidBrush shadow;
  shadow.GdipCreateSolidFill(ToArgb(record.captionShadowColour, 150, true));
  const auto d = static_cast<REAL>(Scaled(record, 1));
  const gdip::PointF offsets[] = {{d, 0}, {-d, 0}, {0, d}, {0, -d}};
  for (const gdip::PointF& offset : offsets) {
    const gdip::RectF moved{layout.X + offset.X, layout.Y + offset.Y, layout.Width, layout.Height};
    graphics.GdipDrawString(text, font, shadow, moved, format);
  }
  ink.GdipCreateSolidFill(ToArgb(record.captionColour, 255, false));
  graphics.GdipDrawString(text, font, ink, layout, format);
}

}  // namespace

void PaintFrame(const FrameShared& shared, int recordIndex, bool present) {
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  const runtime::ResourceFailureWatch watch;
  ApplyWindowRegion(record, Scaled(record, kRegionCorner));
  const RECT client = ClientRect(record.window);
  const int width = client.right;
  const int height = client.bottom;

  if (!record.backBufferDc) record.backBufferDc = runtime::gdi::CreateCompatibleDC(nullptr);
  if (!record.backBufferDc) {  // nothing to compose into: the next paint tries again
    record.needsFullRepaint = 1;
    return;
  }
  ReplaceFrameBitmap(record, width, height);
  {
    gdip::Graphics graphics;
    if (!graphics.GdipCreateFromHDC(record.backBufferDc)) {  // nothing to draw with: tried again
      record.needsFullRepaint = 1;
      return;
    }
    ComposeBackgroundLayer(shared, recordIndex, graphics);
    if (record.titleButtonsShown) {
      RenewSnapshot(
          {record.titleSnapshotDc, record.titleSnapshotOldObject, record.titleSnapshotBitmap},
          record.backBufferDc, 0, 0, width, Scaled(record, record.titleBarHeight));
    }
    const PaneRect bar = record.statusBarRect;
    RenewSnapshot(
        {record.statusSnapshotDc, record.statusSnapshotOldObject, record.statusSnapshotBitmap},
        record.backBufferDc, bar.x, bar.y, bar.width, bar.height);
    if (record.titleButtonsShown) {
      if (record.captionText) PaintCaption(shared, recordIndex, &graphics, std::nullopt);
      for (int k = 1; k <= record.titleButtons.Count(); ++k) {
        PaintTitleButton(shared, recordIndex, k, &graphics, false, 0);
      }
    }
    if (record.statusBarHeight > 0) {
      for (int i = 1; i <= record.statusPanes.Count(); ++i) {
        PaintStatusPane(recordIndex, i, &graphics);
      }
    }
  }

  if (present) {
    {
      const ScopedExcludeChildWindows screen(record.window);
      BitBlt(screen.Dc(), 0, 0, width, height, record.backBufferDc, 0, 0, SRCCOPY);
    }
    if (!FirstSizePending) InvalidateSkinnedChildren(recordIndex);
  }
  // A frame that missed a part for want of memory or handles is composed again at the next paint.
  record.needsFullRepaint = watch.Failed() ? 1 : 0;
}

void PresentFrame(int recordIndex, HDC dc) {
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  RECT frame{};
  GetWindowRect(record.window, &frame);
  ExcludeKeptChildWindows(record, dc);
  BitBlt(dc, 0, 0, frame.right - frame.left, frame.bottom - frame.top, record.backBufferDc, 0, 0,
         SRCCOPY);
}

void PaintWindowBackground(const FrameShared& shared, int recordIndex, gdip::Graphics& graphics) {
  const SkinWindowRecord& record = WindowRegistry[recordIndex];
  const RECT client = ClientRect(record.window);
  const auto width = static_cast<REAL>(client.right);
  const auto height = static_cast<REAL>(client.bottom);

  // Magenta outside the outline; the window region hides it.
  graphics.GdipGraphicsClear(ToArgb(0xFF00FF, 0, false));
  gdip::GraphicsPath outline;
  AddOutline(outline, record, width, height);
  // Stays for everything drawn after.
  graphics.GdipSetClipPath(outline, gdip::CombineMode::Replace);

  const bool ownPicture = !record.picture.Empty();
  gdip::SolidBrush fill;
  if (record.highContrast) {  // the system's window colour, and no picture or gloss over it
    fill.GdipCreateSolidFill(ToArgb(GetSysColor(COLOR_WINDOW), 255, false));
    graphics.GdipFillPath(fill, outline);
    return;
  }
  fill.GdipCreateSolidFill(
      ToArgb(ownPicture ? record.backgroundColour : BackgroundColour, 255, false));
  graphics.GdipFillPath(fill, outline);

  if (ownPicture || !BackgroundPicture.Empty()) {
    DrawPicture(graphics, BackgroundPictureOf(shared.pictures, recordIndex, client),
                PictureModeOf(record), width, height);
  }

  if (record.titleGloss) {
    const auto titleHeight = static_cast<REAL>(Scaled(record, record.titleBarHeight));
    gdip::LinearGradientBrush gloss;
    gloss.GdipCreateLineBrush({0, 0}, {0, titleHeight}, ToArgb(0xFFFFFF, 150, true),
                              ToArgb(0xFFFFFF, 0, true));
    graphics.GdipFillRectangle(gloss, 0, 0, width, titleHeight);
  }
}

void PaintWindowBorder(int recordIndex, gdip::Graphics& graphics) {
  const SkinWindowRecord& record = WindowRegistry[recordIndex];
  const RECT client = ClientRect(record.window);
  const auto width = static_cast<REAL>(client.right);
  const auto height = static_cast<REAL>(client.bottom);
  // Each line is `line` pixels wide; a pen is centred on its path, so a wider line's path lies half
  // a pixel further in.
  const int line = Scaled(record, 1);
  const REAL centre = static_cast<REAL>(line - 1) / 2;
  struct Line {
    REAL inset;
    int corner;
    COLORREF colour;
  };
  // A dark line along the edge and a light one just inside it.
  for (const Line& edge : {Line{centre, Scaled(record, kOuterBorderCorner), 0x000000},
                           Line{centre + line, Scaled(record, kInnerBorderCorner), 0xFFFFFF}}) {
    gdip::GraphicsPath path;
    path.GdipCreatePath();
    AddRoundedRectangle(path, edge.inset, edge.inset, width - 1 - 2 * edge.inset,
                        height - 1 - 2 * edge.inset, edge.corner);
    gdip::Pen pen;
    pen.GdipCreatePen1(ToArgb(edge.colour, 180, true), static_cast<REAL>(line));
    graphics.GdipDrawPath(pen, path);
  }
}

void RestoreTitleArea(int recordIndex, const RECT& area) {
  const SkinWindowRecord& record = WindowRegistry[recordIndex];
  BitBlt(record.backBufferDc, area.left, area.top, area.right - area.left, area.bottom - area.top,
         record.titleSnapshotDc, area.left, area.top, SRCCOPY);
}

RECT CaptionIconRect(const SkinWindowRecord& record, int gripWidth) {
  const int grip = Scaled(record, gripWidth);
  const int left = grip + Scaled(record, kCaptionLeft);
  const int top = grip + Scaled(record, kCaptionTop) - Scaled(record, kIconRise);
  const int size = Scaled(record, kIconSize);
  return {left, top, left + size, top + size};
}

void PaintCaption(const FrameShared& shared, int recordIndex, gdip::Graphics* graphics,
                  const std::optional<runtime::Text>& text) {
  const SkinWindowRecord& record = WindowRegistry[recordIndex];
  const RECT client = ClientRect(record.window);
  const RECT icon = CaptionIconRect(record, shared.gripWidth);
  const int grip = Scaled(record, shared.gripWidth);
  const int x0 = icon.left;
  const int y0 = grip + Scaled(record, kCaptionTop);
  const int width = client.right - Scaled(record, record.buttonStripWidth + kCaptionGap) - 2 * grip;
  const int indent = Scaled(record, kTextIndent);
  const int captionHeight = Scaled(record, kCaptionHeight);
  // The repainted area: from the icon's top to the caption area's bottom, up to the caption
  // area's right end, so that neither the icon nor the text is ever drawn over itself.
  const RECT area{x0, icon.top, x0 + width, y0 + captionHeight};

  gdip::Graphics own;
  if (!graphics) {
    own.GdipCreateFromHDC(record.backBufferDc);
    graphics = &own;
    RestoreTitleArea(recordIndex, area);
  }

  DrawIconEx(record.backBufferDc, icon.left, icon.top, AppIcon, icon.right - icon.left,
             icon.bottom - icon.top, 0, nullptr, DI_NORMAL);
  const runtime::Text caption = text ? *text : runtime::WindowText(record.window);
  DrawHaloedText(*graphics, record, caption,
                 {static_cast<REAL>(x0 + indent), static_cast<REAL>(y0),
                  static_cast<REAL>(width - indent), static_cast<REAL>(captionHeight)});

  if (graphics == &own) {
    own.Destroy();
    const ScopedExcludeChildWindows screen(record.window);
    BitBlt(screen.Dc(), area.left, area.top, area.right - area.left, area.bottom - area.top,
           record.backBufferDc, area.left, area.top, SRCCOPY);
  }
}

}  // namespace skin
