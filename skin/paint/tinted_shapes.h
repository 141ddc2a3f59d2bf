// The small GDI+ kit the control painters draw with: colours with their alpha (tints), and brushes,
// pens and paths each made in one expression and released when they go, so that a painter can
// pass them straight to a Graphics call.
#pragma once

#include <windows.h>

#include "gdiplus/brush.h"
#include "gdiplus/path.h"
#include "gdiplus/pen.h"
#include "skin/paint/outlines.h"

namespace skin {

// A colour with its alpha, the way the skin gives every colour it paints with.
struct Tint {
  COLORREF colour;
  int alpha;
};

inline gdip::ARGB Argb(Tint tint) { return ToArgb(tint.colour, tint.alpha, true); }

// A linear gradient brush from `from` in `start` to `to` in `end`.
class Gradient : public gdip::LinearGradientBrush {
 public:
  Gradient(gdip::PointF from, gdip::PointF to, Tint start, Tint end) {
    GdipCreateLineBrush(from, to, Argb(start), Argb(end));
  }
};

// A solid brush of a tint, or of a colour already in ARGB form.
class Solid : public gdip::SolidBrush {
 public:
  explicit Solid(Tint tint) : Solid(Argb(tint)) {}
  explicit Solid(gdip::ARGB colour) { GdipCreateSolidFill(colour); }
};

// A pen of a tint, one pixel wide unless a width is given.
class Pen : public gdip::Pen {
 public:
  explicit Pen(Tint tint, gdip::REAL width = 1.0f) { GdipCreatePen1(Argb(tint), width); }
};

// A closed rounded rectangle (see AddRoundedRectangle for what `corner` means), given by its
// corner and size or as a box.
class RoundedPath : public gdip::GraphicsPath {
 public:
  RoundedPath(gdip::REAL x, gdip::REAL y, gdip::REAL width, gdip::REAL height, int corner) {
    GdipCreatePath();
    AddRoundedRectangle(*this, x, y, width, height, corner);
  }
  RoundedPath(const gdip::RectF& box, int corner)
      : RoundedPath(box.X, box.Y, box.Width, box.Height, corner) {}
};

// The ellipse inscribed in a box.
class EllipsePath : public gdip::GraphicsPath {
 public:
  explicit EllipsePath(const gdip::RectF& box) {
    GdipCreatePath();
    GdipAddPathEllipse(box.X, box.Y, box.Width, box.Height);
  }
};

// A box as a closed path.
class RectanglePath : public gdip::GraphicsPath {
 public:
  explicit RectanglePath(const gdip::RectF& box) {
    GdipCreatePath();
    GdipAddPathRectangle(box.X, box.Y, box.Width, box.Height);
  }
};

}  // namespace skin
