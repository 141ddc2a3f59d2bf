// Pictures the gallery draws in code with GDI+: the picture buttons' icons and states, and its
// title-bar glyphs.
#include <cmath>

#include "gallery/gallery_parts.h"
#include "gdiplus/brush.h"
#include "gdiplus/graphics.h"
#include "gdiplus/image.h"
#include "gdiplus/image_records.h"
#include "gdiplus/pen.h"
#include "runtime/resource_failures.h"

namespace gallery {
namespace {

// A width x height picture drawn by `draw` on a transparent canvas, as the bytes of a PNG file. A
// drawing that missed a part for want of memory or handles is drawn once more; none (no bytes) when
// that one misses a part too.
template <typename Draw>
runtime::ByteSet DrawnPicture(int width, int height, Draw draw) {
  // Each attempt makes its own failure watch, so a second attempt is judged only by what failed
  // while it drew; after two failed attempts the empty set is returned.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    const runtime::ResourceFailureWatch failures;
    gdip::Bitmap canvas;
    canvas.CreateBitmap(width, height);
    {
      // The graphics context lives in this inner block, so it is released before the canvas is
      // saved.
      gdip::Graphics graphics;
      graphics.GdipGetImageGraphicsContext(canvas);
      graphics.GdipSetSmoothingMode(gdip::SmoothingMode::AntiAlias);
      draw(graphics);
    }
    runtime::ByteSet bytes = canvas.SaveToBytes(gdip::kPngFormat);
    // Failures are checked only after saving, so a save that fails also leads to the second
    // attempt.
    if (!failures.Failed()) return bytes;
  }
  return {};
}

void FillDisc(gdip::Graphics& graphics, gdip::ARGB colour, gdip::REAL x, gdip::REAL y,
              gdip::REAL side) {
  gdip::SolidBrush brush;
  brush.GdipCreateSolidFill(colour);
  graphics.GdipFillEllipse(brush, x, y, side, side);
}

void StrokeLine(gdip::Graphics& graphics, gdip::ARGB colour, gdip::REAL width, gdip::REAL x1,
                gdip::REAL y1, gdip::REAL x2, gdip::REAL y2) {
  gdip::Pen pen;
  pen.GdipCreatePen1(colour, width);
  graphics.GdipDrawLine(pen, x1, y1, x2, y2);
}

void FillTriangle(gdip::Graphics& graphics, gdip::ARGB colour, gdip::PointF a, gdip::PointF b,
                  gdip::PointF c) {
  gdip::SolidBrush brush;
  brush.GdipCreateSolidFill(colour);
  gdip::PointsF corners{a, b, c};
  graphics.GdipFillPolygon(brush, corners);
}

// Title-bar glyphs in the manner of the built-in ones: translucent white, so that the picture
// beneath shows through.
constexpr gdip::ARGB kGlyph = 0xB4FFFFFF;

}  // namespace

runtime::ByteSet StarPicture(int side) {
  return DrawnPicture(side, side, [side](gdip::Graphics& graphics) {
    // For side 32: c is 16, outer is 15 and inner is 6.3; the one-pixel margin keeps the tips
    // inside the canvas.
    const gdip::REAL c = side / 2.0f, outer = side / 2.0f - 1, inner = outer * 0.42f;
    gdip::PointsF points;
    for (int i = 0; i < 10; ++i) {
      // The ten corners lie 36 degrees (pi/5) apart, starting at -pi/2, which points straight up
      // because screen y grows downward; even i are tips at the outer radius, odd i are valleys at
      // the inner one.
      const double angle = -1.5707963 + i * 0.6283185;
      const gdip::REAL radius = i % 2 ? inner : outer;
      points.Append(gdip::PointF{c + radius * static_cast<gdip::REAL>(std::cos(angle)),
                                 c + radius * static_cast<gdip::REAL>(std::sin(angle))});
    }
    gdip::SolidBrush brush;
    brush.GdipCreateSolidFill(0xFFF5C518);
    graphics.GdipFillPolygon(brush, points);
  });
}

runtime::ByteSet GearPicture(int side) {
  return DrawnPicture(side, side, [side](gdip::Graphics& graphics) {
    const gdip::REAL c = side / 2.0f, r = side * 0.30f;
    for (int i = 0; i < 8; ++i) {
      // The eight teeth lie 45 degrees apart, each a thick stroke from the centre out to 0.46
      // side; the ring disc drawn next covers their inner parts. For side 48, each stroke is 6.72
      // wide and reaches 22.08 from the centre.
      const double angle = i * 0.7853982;
      StrokeLine(graphics, 0xFFB8C7D6, side * 0.14f, c, c,
                 c + side * 0.46f * static_cast<gdip::REAL>(std::cos(angle)),
                 c + side * 0.46f * static_cast<gdip::REAL>(std::sin(angle)));
    }
    FillDisc(graphics, 0xFFB8C7D6, c - r, c - r, 2 * r);
    // A disc of half the ring's diameter, centred and darker, draws the hole.
    FillDisc(graphics, 0xFF3A4A5A, c - r / 2, c - r / 2, r);
  });
}

runtime::ByteSet PlayPicture(gdip::ARGB disc) {
  return DrawnPicture(kImageSide, kImageSide, [disc](gdip::Graphics& graphics) {
    constexpr gdip::REAL side = kImageSide;
    // Inset by one pixel: at 44 the disc spans 1 to 43.
    FillDisc(graphics, disc, 1, 1, side - 2);
    // At 44 the triangle spans x 16.72 to 32.56 and y 12.32 to 31.68, with its point at y 22.
    FillTriangle(graphics, 0xF0FFFFFF, {side * 0.38f, side * 0.28f}, {side * 0.38f, side * 0.72f},
                 {side * 0.74f, side * 0.5f});
  });
}

runtime::ByteSet VeilButtonPicture() {
  return DrawnPicture(26, 18, [](gdip::Graphics& graphics) {
    gdip::Pen pen;
    pen.GdipCreatePen1(kGlyph, 1.5f);
    graphics.GdipDrawEllipse(pen, 8, 4, 10, 10);
    gdip::SolidBrush brush;
    brush.GdipCreateSolidFill(kGlyph);
    // The pie shares the ring's box, centred at (13, 9); it starts at 90 degrees (the bottom) and
    // sweeps 180 clockwise, so it fills the left half.
    graphics.GdipFillPie(brush, 8, 4, 10, 10, 90, 180);
  });
}

runtime::ByteSet SkinButtonPicture() {
  return DrawnPicture(26, 18, [](gdip::Graphics& graphics) {
    FillDisc(graphics, 0xFFFF8A3D, 6, 3, 8);
    FillDisc(graphics, 0xFF7CC0E8, 12, 3, 8);
    // The third disc sits below and between the first two and is drawn over both.
    FillDisc(graphics, 0xFF9BD35A, 9, 8, 8);
  });
}

runtime::ByteSet MinimizePicture() {
  return DrawnPicture(26, 18, [](gdip::Graphics& graphics) {
    gdip::Pen pen;
    pen.GdipCreatePen1(kGlyph, 3);
    // Round caps extend the bar by half its width, 1.5 pixels, past each end point.
    pen.GdipSetPenLineCap197819(gdip::LineCap::Round, gdip::LineCap::Round, gdip::DashCap::Flat);
    graphics.GdipDrawLine(pen, 9, 12, 17, 12);
  });
}

runtime::ByteSet ClosePicture() {
  return DrawnPicture(38, 18, [](gdip::Graphics& graphics) {
    gdip::Pen ring;
    ring.GdipCreatePen1(kGlyph, 1.5f);
    graphics.GdipDrawEllipse(ring, 13, 2, 13, 13);
    // Both strokes span plus or minus 3 around the ring's centre at (19.5, 8.5), so the X crosses
    // there.
    StrokeLine(graphics, kGlyph, 2, 16.5f, 5.5f, 22.5f, 11.5f);
    StrokeLine(graphics, kGlyph, 2, 22.5f, 5.5f, 16.5f, 11.5f);
  });
}

}  // namespace gallery
