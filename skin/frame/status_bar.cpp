// The drawn status bar: bar and pane layout, pane painting on the back buffer, and pane text drawn
// plainly or with a soft glow.
#include "skin/frame/status_bar.h"

#include <windows.h>

#include "gdiplus/graphics.h"
#include "gdiplus/image.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/paint/outlines.h"
#include "skin/paint/scoped_dc.h"
#include "skin/paint/window_geometry.h"

namespace skin {

namespace {

// Glow text is rendered this many times smaller and scaled back up: the blur.
constexpr int kGlowDivisor = 4;
// Pane text is centred as if it were this many pixels high at 96 DPI.
constexpr int kPaneTextHeight = 12;

// The bar along the bottom of the client area, inside the drawn border (`grip` pixels wide), a line
// above it.
PaneRect BarRect(const SkinWindowRecord& record, const RECT& client, int grip) {
  const int height = Scaled(record, record.statusBarHeight);
  return {grip, client.bottom - grip - height - Scaled(record, 1), client.right - 2 * grip, height};
}

// One rectangle per pane, left to right from the grip; a width of -1 takes what the panes before
// it left of the bar.
void LayOutPanes(SkinWindowRecord& record, const RECT& client, int grip) {
  record.statusPaneRects.Clear();
  int x = grip;
  int laid = 0;
  for (const StatusPane& pane : record.statusPanes) {
    const int width =
        pane.width == -1 ? client.right - laid - 2 * grip : Scaled(record, pane.width);
    record.statusPaneRects.Append({x, record.statusBarRect.y, width, record.statusBarRect.height});
    x += width;
    laid += width;
  }
}

// The pane text font, made afresh for every pass that draws with it.
struct PaneFont {
  explicit PaneFont(const SkinWindowRecord& record) {
    font.CreateFontByName(record.statusFontName,
                          static_cast<gdip::REAL>(Scaled(record, record.statusFontSize)),
                          gdip::FontStyle::Regular, gdip::Unit::Pixel);
    format.GdipCreateStringFormat();
  }
  gdip::Font font;
  gdip::StringFormat format;
};

void DrawPaneText(gdip::Graphics& graphics, const SkinWindowRecord& record, std::string_view text,
                  gdip::ARGB colour, const gdip::RectF& layout) {
  const PaneFont pass(record);
  gdip::SolidBrush brush;
  brush.GdipCreateSolidFill(colour);
  graphics.GdipDrawString(text, pass.font, brush, layout, pass.format);
}

// Text with a soft glow: the text in the glow colour, rendered into a bitmap, blurred by scaling it
// down and up again, ringed by four faint copies one pixel around, laid under the text itself.
void DrawGlowText(gdip::Graphics& target, const SkinWindowRecord& record, std::string_view text,
                  const gdip::RectF& layout) {
  constexpr gdip::REAL d = kGlowDivisor;
  const int width = static_cast<int>(layout.Width);
  const int height = static_cast<int>(layout.Height);
  const gdip::ARGB glow = ToArgb(record.statusHaloColour, 255, false);
  const gdip::RectF glowLayout{d / 2, d / 2, layout.Width + 2, layout.Height + 2};

  gdip::Bitmap sharp;
  sharp.CreateBitmap(width, height);
  {
    gdip::Graphics graphics;
    graphics.GdipGetImageGraphicsContext(sharp);
    graphics.GdipSetSmoothingMode(gdip::SmoothingMode::AntiAlias);
    graphics.GdipSetCompositingQuality(gdip::CompositingQuality::GammaCorrected);
    graphics.GdipSetInterpolationMode(gdip::InterpolationMode::HighQualityBicubic);
    graphics.GdipSetPixelOffsetMode(gdip::PixelOffsetMode::None);
    DrawPaneText(graphics, record, text, glow, glowLayout);
  }

  const int smallWidth = width / kGlowDivisor;
  const int smallHeight = height / kGlowDivisor;
  gdip::Bitmap small;
  small.CreateBitmap(smallWidth, smallHeight);
  {
    gdip::Graphics graphics;
    graphics.GdipGetImageGraphicsContext(small);
    graphics.GdipSetInterpolationMode(gdip::InterpolationMode::HighQualityBicubic);
    graphics.GdipSetCompositingQuality(gdip::CompositingQuality::HighQuality);
    graphics.GdipSetPixelOffsetMode(gdip::PixelOffsetMode::None);
    graphics.DrawImageStretched(sharp, 0, 0, smallWidth, smallHeight);
  }

  gdip::Bitmap blurred;
  blurred.CreateBitmap(width, height);
  {
    gdip::Graphics graphics;
    graphics.GdipGetImageGraphicsContext(blurred);
    graphics.GdipSetCompositingQuality(gdip::CompositingQuality::GammaCorrected);
    graphics.GdipSetInterpolationMode(gdip::InterpolationMode::HighQualityBicubic);
    graphics.GdipSetSmoothingMode(gdip::SmoothingMode::AntiAlias);
    graphics.DrawImageStretched(small, 0, 0, width, height);
    const gdip::ARGB ring = ToArgb(record.statusHaloColour, 60, true);
    const gdip::PointF ringOrigins[] = {
        {d / 2 - 1, 0.7f * d}, {d / 2 + 1, 0.7f * d}, {d / 2, 0.7f * d - 1}, {d / 2, 0.7f * d + 1}};
    for (const gdip::PointF& origin : ringOrigins) {
      DrawPaneText(graphics, record, text, ring,
                   {origin.X, origin.Y, layout.Width + 2, layout.Height + 2});
    }
  }

  target.GdipSetSmoothingMode(gdip::SmoothingMode::AntiAlias);
  target.GdipDrawImage(blurred, layout.X - d / 2, layout.Y - 0.6f * d);
  DrawPaneText(target, record, text, ToArgb(record.statusTextColour, 255, false), layout);
}

}  // namespace

void SetupStatusBar(const FrameShared& shared, int recordIndex, int height,
                    const std::optional<runtime::CountedArray<StatusPane>>& panes) {
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  const RECT client = ClientRect(record.window);
  record.statusBarHeight = height;
  const int grip = Scaled(record, shared.gripWidth);
  record.statusBarRect = BarRect(record, client, grip);
  if (panes) {
    record.statusPanes = *panes;
  } else if (record.statusPanes.Count() == 0) {
    // Without panes of its own the bar is one pane that fills it, so that it can be written to.
    StatusPane whole;
    whole.width = -1;
    record.statusPanes.Append(whole);
  }
  LayOutPanes(record, client, grip);
}

void LayoutStatusBar(const FrameShared& shared, int recordIndex) {
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  const RECT client = ClientRect(record.window);
  const int grip = Scaled(record, shared.gripWidth);
  record.statusBarRect = BarRect(record, client, grip);
  LayOutPanes(record, client, grip);
}

void RestoreStatusBarArea(int recordIndex, const RECT& area) {
  const SkinWindowRecord& record = WindowRegistry[recordIndex];
  BitBlt(record.backBufferDc, area.left, area.top, area.right - area.left, area.bottom - area.top,
         record.statusSnapshotDc, area.left - record.statusBarRect.x,
         area.top - record.statusBarRect.y, SRCCOPY);
}

void PaintStatusPane(int recordIndex, int i, gdip::Graphics* graphics) {
  SkinWindowRecord& record = WindowRegistry[recordIndex];
  const StatusPane& pane = record.statusPanes[i];
  const PaneRect rect = record.statusPaneRects[i];
  const auto x = static_cast<gdip::REAL>(rect.x);
  const auto y = static_cast<gdip::REAL>(rect.y);
  const auto w = static_cast<gdip::REAL>(rect.width);
  const auto h = static_cast<gdip::REAL>(rect.height);

  gdip::Graphics own;
  if (!graphics) {
    own.GdipCreateFromHDC(record.backBufferDc);
    graphics = &own;
    RestoreStatusBarArea(recordIndex, {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height});
  }

  gdip::LinearGradientBrush gradient;
  gradient.GdipCreateLineBrush({x, y}, {x, y + h}, ToArgb(0xFFFFFF, 60, true),
                               ToArgb(0xFFFFFF, 10, true));
  graphics->GdipFillRectangle(gradient, x, y, w, h);

  const gdip::ARGB textColour = record.statusInvertText
                                    ? ToArgb(~BackgroundColour & 0xFFFFFF, 255, false)
                                    : ToArgb(pane.textColour, 255, false);
  const auto top =
      static_cast<gdip::REAL>(rect.y + (rect.height - Scaled(record, kPaneTextHeight)) / 2);
  // The text starts this far into the pane, or past the picture and as far again.
  const int indent = Scaled(record, 3);

  gdip::RectF layout{x + static_cast<gdip::REAL>(indent), top, w, h};
  if (!pane.picture.Empty()) {
    gdip::Bitmap picture;
    picture.LoadFromBytes(pane.picture);
    const auto pictureWidth = static_cast<int>(picture.GdipGetImageWidth());
    const auto pictureHeight = static_cast<int>(picture.GdipGetImageHeight());
    // The program's picture at its natural size in pixels, whatever resolution the picture file
    // states: it is the program's to give one drawn for the window's DPI.
    graphics->DrawImageStretched(picture, rect.x + Scaled(record, 2),
                                 rect.y + (rect.height - pictureHeight) / 2, pictureWidth,
                                 pictureHeight);
    layout = {x + static_cast<gdip::REAL>(pictureWidth + indent), top,
              w - static_cast<gdip::REAL>(pictureWidth + indent), h};
  }

  if (record.highContrast) {  // the system's window-text colour, without a glow
    DrawPaneText(*graphics, record, pane.text, ToArgb(GetSysColor(COLOR_WINDOWTEXT), 255, false),
                 layout);
  } else if (record.statusHalo) {
    DrawGlowText(*graphics, record, pane.text, layout);
  } else {
    DrawPaneText(*graphics, record, pane.text, textColour, layout);
  }

  if (graphics == &own) {
    own.Destroy();
    const ScopedWindowDc screen(record.window);
    BitBlt(screen.Get(), rect.x, rect.y, rect.width, rect.height, record.backBufferDc, rect.x,
           rect.y, SRCCOPY);
  }
}

}  // namespace skin
