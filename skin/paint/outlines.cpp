// Rounded outlines, glow strokes and the COLORREF to ARGB conversion.
#include "skin/paint/outlines.h"

#include <algorithm>

namespace skin {

void AddRoundedRectangle(gdip::GraphicsPath& path, gdip::REAL x, gdip::REAL y, gdip::REAL width,
                         gdip::REAL height, int corner) {
  // `corner` is clamped to 1..100: 0 becomes 1, and 150 becomes 100.
  const gdip::REAL r = static_cast<gdip::REAL>(std::clamp(corner, 1, 100));
  // The arcs run clockwise: top-right (270 to 360), bottom-right, bottom-left, top-left. GDI+
  // joins consecutive arcs with straight lines, and ClosePathFigure joins the last arc back to the
  // first.
  path.GdipAddPathArc(x + width - r, y, r, r, 270, 90);
  // For example, with x 0, width 50 and r 10, this box starts at 39 and is 11 wide, where the
  // other right-hand box starts at 40 and is 10 wide.
  path.GdipAddPathArc(x + width - r - 1, y + height - r - 1, r + 1, r + 1, 0, 90);
  path.GdipAddPathArc(x, y + height - r, r, r, 90, 90);
  path.GdipAddPathArc(x, y, r, r, 180, 90);
  path.GdipClosePathFigure();
}

void AddTabOutline(gdip::GraphicsPath& path, int x, int y, int width, int height, int corner) {
  // The figure is never closed, so stroking it leaves the bottom edge undrawn.
  path.GdipAddPathLineI(x, y + height, x, y + corner);
  path.GdipAddPathArcI(x, y, corner, corner, 180, 90);
  path.GdipAddPathLineI(x + corner, y, x + width - corner, y);
  path.GdipAddPathArcI(x + width - corner, y, corner, corner, 270, 90);
  path.GdipAddPathLineI(x + width, y + corner, x + width, y + height);
}

void StrokeGlow(gdip::Graphics& graphics, const gdip::GraphicsPath& path, int count, COLORREF colour,
                int alpha) {
  gdip::Pen pen;
  pen.GdipCreatePen1(ToArgb(colour, alpha, true), 1.0f);
  // A count below 1 draws nothing. The translucent strokes overlap on the path itself, so alpha
  // builds up there and thins outward.
  for (int i = 1; i <= count; ++i) {
    pen.GdipSetPenWidth(static_cast<gdip::REAL>(i));
    graphics.GdipDrawPath(pen, path);
  }
}

void DrawEdgeOutline(gdip::Graphics& graphics, SIZE size, gdip::ARGB colour, int lineWidth) {
  gdip::Pen pen;
  pen.GdipCreatePen1(colour, static_cast<gdip::REAL>(lineWidth));
  // The pen is centred on the rectangle: half of it lies on the inside.
  const int inset = lineWidth / 2;
  // For example, with lineWidth 2 on 100 x 100, the rectangle spans 1..99. The pen's halves then
  // cover 0..2 and 98..100.
  graphics.GdipDrawRectangleI(pen, inset, inset, size.cx - lineWidth, size.cy - lineWidth);
}

gdip::ARGB ToArgb(COLORREF colour, int alpha, bool useAlpha) {
  // Only the low byte of `alpha` is used, so 256 becomes 0. RGB(0x12,0x34,0x56), which is
  // 0x00563412, becomes 0xFF123456 without useAlpha.
  const gdip::ARGB a = useAlpha ? static_cast<gdip::ARGB>(alpha & 0xFF) : 0xFFu;
  return a << 24 | static_cast<gdip::ARGB>(GetRValue(colour)) << 16 |
         static_cast<gdip::ARGB>(GetGValue(colour)) << 8 | GetBValue(colour);
}

}  // namespace skin
