// Brushes: the Brush base and the solid, linear-gradient and path-gradient brushes. Each leaf keeps
// its own typed copy of the GDI+ pointer, refreshed by NativeChanged whenever the base's changes.
#pragma once

#include "gdiplus/modes.h"
#include "gdiplus/native_wrapper.h"
#include "gdiplus/rows.h"

namespace gdip {

class GraphicsPath;

// Rows of each class in the order of its operations; see rows.h for the kinds. Each kind of brush
// clones into its own kind; a Brush of unknown kind clones into a Brush.
#define GDIP_BRUSH_TABLE(ROW)                                                                      \
  ROW(INTO, GdipCloneBrush, (SameKind<Brush> target), ())                                          \
  ROW(GET_KIND(BrushType), GdipGetBrushType, (), ())

// Each row gives its kind, the name, the parameter list and the argument list; argument lists open
// with a comma so they can follow whatever the row macro passes first, and () adds nothing. This
// table has a clone, a colour setter and a colour getter.
#define GDIP_SOLID_BRUSH_TABLE(ROW)                                                                \
  ROW(INTO, GdipCloneBrush, (SameKind<SolidBrush> target), ())                                     \
  ROW(ACTION, GdipSetSolidFillColor, (ARGB colour), (, colour))                                    \
  ROW(GET_ARGB, GdipGetSolidFillColor, (), ())

// The creations always tile.
#define GDIP_LINE_BRUSH_TABLE(ROW)                                                                 \
  ROW(INTO, GdipCloneBrush, (SameKind<LinearGradientBrush> target), ())                            \
  ROW(CREATE, GdipCreateLineBrush,                                                                 \
    (const PointF& start, const PointF& end, ARGB startColour, ARGB endColour),                    \
    (, &start, &end, startColour, endColour, WrapMode::Tile))                                      \
  ROW(CREATE, GdipCreateLineBrushI,                                                                \
    (const PointI& start, const PointI& end, ARGB startColour, ARGB endColour),                    \
    (, &start, &end, startColour, endColour, WrapMode::Tile))                                      \
  ROW(CREATE, GdipCreateLineBrushFromRect,                                                         \
    (const RectF& rect, ARGB startColour, ARGB endColour, LinearGradientMode gradientMode),        \
    (, &rect, startColour, endColour, gradientMode, WrapMode::Tile))                               \
  ROW(CREATE, GdipCreateLineBrushFromRectI,                                                        \
    (const RectI& rect, ARGB startColour, ARGB endColour, LinearGradientMode gradientMode),        \
    (, &rect, startColour, endColour, gradientMode, WrapMode::Tile))                               \
  ROW(CREATE, GdipCreateLineBrushFromRectWithAngle,                                                \
    (const RectF& rect, ARGB startColour, ARGB endColour, REAL angle, bool angleScalable),         \
    (, &rect, startColour, endColour, angle, angleScalable, WrapMode::Tile))                       \
  ROW(CREATE, GdipCreateLineBrushFromRectWithAngleI,                                               \
    (const RectI& rect, ARGB startColour, ARGB endColour, REAL angle, bool angleScalable),         \
    (, &rect, startColour, endColour, angle, angleScalable, WrapMode::Tile))                       \
  ROW(BY_HAND, GetLineColors, (ARGB& startColour, ARGB& endColour), ())                            \
  ROW(ACTION, GdipSetLineColors, (ARGB startColour, ARGB endColour), (, startColour, endColour))   \
  ROW(VALUE_RECTF, GdipGetLineRect, (), ())                                                        \
  ROW(VALUE_RECTI, GdipGetLineRectI, (), ())                                                       \
  ROW(ACTION, GdipSetLineGammaCorrection, (bool useGamma), (, useGamma))                           \
  ROW(TEST, GdipGetLineGammaCorrection, (), ())                                                    \
  ROW(BY_HAND, GdipSetLineBlend, (const Reals& factors, const Reals& positions), ())               \
  ROW(GET_INT, GdipGetLineBlendCount, (), ())                                                      \
  ROW(BY_HAND_INT, GetLineBlend, (Reals& factors, Reals& positions), ())                           \
  ROW(BY_HAND, GdipSetLinePresetBlend, (const Colours& colours, const Reals& positions),           \
    ())                                                                                            \
  ROW(GET_INT, GdipGetLinePresetBlendCount, (), ())                                                \
  ROW(BY_HAND_INT, GetLinePresetBlend, (Colours& colours, Reals& positions), ())                   \
  ROW(ACTION, GdipSetLineSigmaBlend, (REAL focus, REAL scale), (, focus, scale))                   \
  ROW(ACTION, GdipSetLineLinearBlend, (REAL focus, REAL scale), (, focus, scale))                  \
  ROW(GET_KIND(WrapMode), GdipGetLineWrapMode, (), ())                                             \
  ROW(ACTION, GdipSetLineWrapMode, (WrapMode wrapMode), (, wrapMode))                              \
  ROW(ACTION, GdipGetLineTransform, (const AnyWrapper& matrix), (, matrix))                        \
  ROW(ACTION, GdipSetLineTransform, (const AnyWrapper& matrix), (, matrix))                        \
  ROW(ACTION, GdipResetLineTransform, (), ())                                                      \
  ROW(ACTION, GdipMultiplyLineTransform,                                                           \
    (const AnyWrapper& matrix, MatrixOrder order GDIP_OPT(MatrixOrder::Prepend)),                  \
    (, matrix, order))                                                                             \
  ROW(ACTION, GdipTranslateLineTransform, (REAL dx, REAL dy, MatrixOrder order),                   \
    (, dx, dy, order))                                                                             \
  ROW(ACTION, GdipScaleLineTransform, (REAL sx, REAL sy, MatrixOrder order), (, sx, sy, order))    \
  ROW(BY_HAND, ScaleAt,                                                                            \
    (REAL sx, REAL sy, const PointF& centre, MatrixOrder order GDIP_OPT(MatrixOrder::Prepend)),    \
    ())                                                                                            \
  ROW(ACTION, GdipRotateLineTransform, (REAL angle, MatrixOrder order), (, angle, order))          \
  ROW(BY_HAND, RotateAt,                                                                           \
    (REAL angle, const PointF& centre, MatrixOrder order GDIP_OPT(MatrixOrder::Prepend)), ())

// The point-list creations clamp unless told otherwise.
#define GDIP_PATH_GRADIENT_TABLE(ROW)                                                              \
  ROW(INTO, GdipCloneBrush, (SameKind<PathGradientBrush> target), ())                              \
  ROW(CREATE, GdipCreatePathGradient,                                                              \
    (const PointsF& points, WrapMode wrapMode GDIP_OPT(WrapMode::Clamp)),                          \
    (, points.Data(), points.Count(), wrapMode))                                                   \
  ROW(CREATE, GdipCreatePathGradientI,                                                             \
    (const PointsI& points, WrapMode wrapMode GDIP_OPT(WrapMode::Clamp)),                          \
    (, points.Data(), points.Count(), wrapMode))                                                   \
  ROW(CREATE, GdipCreatePathGradientFromPath, (const GraphicsPath& path), (, path))                \
  ROW(GET_ARGB, GdipGetPathGradientCenterColor, (), ())                                            \
  ROW(ACTION, GdipSetPathGradientCenterColor, (ARGB colour), (, colour))                           \
  ROW(GET_INT, GdipGetPathGradientPointCount, (), ())                                              \
  ROW(GET_INT, GdipGetPathGradientSurroundColorCount, (), ())                                      \
  ROW(BY_HAND, GdipGetPathGradientSurroundColorsWithCount, (Colours& colours, int32_t& count), ()) \
  ROW(BY_HAND, GdipSetPathGradientSurroundColorsWithCount,                                         \
    (const Colours& colours, int32_t* count GDIP_OPT(nullptr)), ())                                \
  ROW(ACTION, GdipGetPathGradientPath, (const GraphicsPath& path), (, path))                       \
  ROW(ACTION, GdipSetPathGradientPath, (const GraphicsPath& path), (, path))                       \
  ROW(VALUE_POINTF, GdipGetPathGradientCenterPoint, (), ())                                        \
  ROW(VALUE_POINTI, GdipGetPathGradientCenterPointI, (), ())                                       \
  ROW(ACTION, GdipSetPathGradientCenterPoint, (const PointF& centre), (, &centre))                 \
  ROW(ACTION, GdipGetPathGradientRect, (RectF& rect), (, &rect))                                   \
  ROW(ACTION, GdipGetPathGradientRectI, (RectI& rect), (, &rect))                                  \
  ROW(ACTION, GdipSetPathGradientGammaCorrection, (bool useGamma), (, useGamma))                   \
  ROW(TEST, GdipGetPathGradientGammaCorrection, (), ())                                            \
  ROW(GET_INT, GdipGetPathGradientBlendCount, (), ())                                              \
  ROW(BY_HAND, GdipSetPathGradientBlend, (const Reals& factors, const Reals& positions), ())       \
  ROW(BY_HAND_INT, GetPathGradientBlend, (Reals& factors, Reals& positions), ())                   \
  ROW(GET_INT, GdipGetPathGradientPresetBlendCount, (), ())                                        \
  ROW(BY_HAND, GdipSetPathGradientPresetBlend, (const Colours& colours, const Reals& positions),   \
    ())                                                                                            \
  ROW(BY_HAND_INT, GetPathGradientPresetBlend, (Colours& colours, Reals& positions), ())           \
  ROW(ACTION, GdipSetPathGradientSigmaBlend, (REAL focus, REAL scale), (, focus, scale))           \
  ROW(ACTION, GdipSetPathGradientLinearBlend, (REAL focus, REAL scale), (, focus, scale))          \
  ROW(ACTION, GdipGetPathGradientFocusScales, (REAL& xScale, REAL& yScale), (, &xScale, &yScale))  \
  ROW(ACTION, GdipSetPathGradientFocusScales, (REAL xScale, REAL yScale), (, xScale, yScale))      \
  ROW(GET_KIND(WrapMode), GdipGetPathGradientWrapMode, (), ())                                     \
  ROW(ACTION, GdipSetPathGradientWrapMode, (WrapMode wrapMode), (, wrapMode))                      \
  ROW(ACTION, GdipGetPathGradientTransform, (const AnyWrapper& matrix), (, matrix))                \
  ROW(ACTION, GdipSetPathGradientTransform, (const AnyWrapper& matrix), (, matrix))                \
  ROW(ACTION, GdipResetPathGradientTransform, (), ())                                              \
  ROW(ACTION, GdipMultiplyPathGradientTransform,                                                   \
    (const AnyWrapper& matrix, MatrixOrder order GDIP_OPT(MatrixOrder::Prepend)),                  \
    (, matrix, order))                                                                             \
  ROW(ACTION, GdipTranslatePathGradientTransform, (REAL dx, REAL dy, MatrixOrder order),           \
    (, dx, dy, order))                                                                             \
  ROW(ACTION, GdipScalePathGradientTransform, (REAL sx, REAL sy, MatrixOrder order),               \
    (, sx, sy, order))                                                                             \
  ROW(BY_HAND, ScaleAt,                                                                            \
    (REAL sx, REAL sy, const PointF& centre, MatrixOrder order GDIP_OPT(MatrixOrder::Prepend)),    \
    ())                                                                                            \
  ROW(ACTION, GdipRotatePathGradientTransform, (REAL angle, MatrixOrder order), (, angle, order))  \
  ROW(BY_HAND, RotateAt,                                                                           \
    (REAL angle, const PointF& centre, MatrixOrder order GDIP_OPT(MatrixOrder::Prepend)), ())

// Brush is both the base of the three leaves and a usable wrapper in its own right: its rows, the
// clone and the type query, work on any GpBrush through brush_.
class Brush : public NativeWrapper {
 public:
  using Native = Gdiplus::GpBrush;

  // A default-built brush holds no native pointer; brush_ stays null until StoreNative is called.
  Brush() = default;
  // The qualified call names the base's Destroy outright; during destruction a virtual call would
  // reach it anyway, since the leaves' parts are already gone by then.
  ~Brush() override { Brush::Destroy(); }

  // No leaf overrides Destroy, so every kind of brush is released through GdipDeleteBrush on the
  // base's pointer, never through a leaf's typed copy.
  void Destroy() override { GdipDeleteBrush(); }
  // Delete is handed brush_ itself and the flat delete call; its bool result is passed on.
  bool GdipDeleteBrush() { return Delete(brush_, GDIP_FLAT(GdipDeleteBrush)); }

// Here GDIP_OPT turns its markers into default arguments, for instance MatrixOrder::Prepend for
// MultiplyLineTransform-style rows, ScaleAt and RotateAt; brush.cpp turns them into nothing, since
// a default may not be repeated in a definition.
#define GDIP_OPT(value) = value
  // Declares each row of the table as a member; BY_HAND rows are defined by hand in brush.cpp, the
  // others there by GDIP_DEFINE_ROW.
  GDIP_BRUSH_TABLE(GDIP_DECLARE_ROW)
#undef GDIP_OPT

 protected:
  // The base keeps the pointer as a GpBrush first, then the leaf casts the same pointer to its own
  // native type, so after this call both copies name the same object.
  void StoreNative(void* pointer) override {
    brush_ = static_cast<Native*>(pointer);
    NativeChanged(pointer);
  }
  // Empty by default, so a plain Brush keeps only brush_.
  virtual void NativeChanged(void* pointer) {}

 private:
  // Read by the base's rows and by GdipDeleteBrush; written by StoreNative.
  Native* brush_ = nullptr;
};

// A brush of one colour; the table adds setting and reading that colour, and its clone goes into
// another SolidBrush.
class SolidBrush : public Brush {
 public:
  using Native = Gdiplus::GpSolidFill;

  // The one creation of a solid fill, written out here rather than in the table; Create receives
  // the flat call and the colour.
  bool GdipCreateSolidFill(ARGB colour) { return Create(GDIP_FLAT(GdipCreateSolidFill), colour); }

#define GDIP_OPT(value) = value
  GDIP_SOLID_BRUSH_TABLE(GDIP_DECLARE_ROW)
#undef GDIP_OPT

 protected:
  // static_cast from void* checks nothing, so the pointer handed to StoreNative must really be a
  // GpSolidFill for the solid_ rows to be valid.
  void NativeChanged(void* pointer) override {
    solid_ = static_cast<Native*>(pointer);
  }

 private:
  // The typed copy the solid table's rows work on.
  Native* solid_ = nullptr;
};

// Wraps a GDI+ line gradient: creation from two points or from a rectangle, its colours, blends,
// gamma, wrap mode and transform.
class LinearGradientBrush : public Brush {
 public:
  using Native = Gdiplus::GpLineGradient;

// Every line-gradient operation is declared from the table, even the creations; GetLineColors, the
// blend rows, ScaleAt and RotateAt are BY_HAND, defined in brush.cpp. Blends come in two forms:
// factors with positions, and preset colours with positions.
#define GDIP_OPT(value) = value
  GDIP_LINE_BRUSH_TABLE(GDIP_DECLARE_ROW)
#undef GDIP_OPT

 protected:
  // Same cast rule: the pointer must really be a GpLineGradient.
  void NativeChanged(void* pointer) override {
    line_ = static_cast<Native*>(pointer);
  }

 private:
  // The typed copy the line-gradient rows work on, named line_ in brush.cpp's expansion.
  Native* line_ = nullptr;
};

// Wraps a GDI+ path gradient: built from a point list or a GraphicsPath, with a centre colour and
// point, surround colours, blends, focus scales, wrap mode and transform.
class PathGradientBrush : public Brush {
 public:
  using Native = Gdiplus::GpPathGradient;

// In this table the point-list creations pass Data and Count of one array, so point count and
// array length cannot differ; the surround-colour setter's count defaults to null, which offers
// the whole array.
#define GDIP_OPT(value) = value
  GDIP_PATH_GRADIENT_TABLE(GDIP_DECLARE_ROW)
#undef GDIP_OPT

 protected:
  // Same cast rule: the pointer must really be a GpPathGradient.
  void NativeChanged(void* pointer) override {
    gradient_ = static_cast<Native*>(pointer);
  }

 private:
  // The typed copy the path-gradient rows work on, named gradient_ in brush.cpp's expansion.
  Native* gradient_ = nullptr;
};

}  // namespace gdip
