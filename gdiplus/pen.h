// Pens: the Pen wrapper.
#pragma once

#include "gdiplus/modes.h"
#include "gdiplus/native_wrapper.h"
#include "gdiplus/rows.h"

namespace gdip {

// Declared only: the table takes brushes by reference, both for creation and for the pen's fill.
class Brush;

// Rows in the order of the operations after the creation from a colour; see rows.h for the kinds.
// Custom line caps are passed as any wrapper holding one, and read into a wrapper of no layer class.
// The brush a pen fills with is of any kind: it is read into a Brush.
#define GDIP_PEN_TABLE(ROW)                                                                        \
  ROW(CREATE, GdipCreatePen2, (const Brush& brush, REAL width, Unit unit GDIP_OPT(Unit::World)),   \
    (, brush, width, unit))                                                                        \
  ROW(INTO, GdipClonePen, (SameKind<Pen> target), ())                                              \
  ROW(GET_REAL, GdipGetPenWidth, (), ())                                                           \
  ROW(ACTION, GdipSetPenWidth, (REAL width), (, width))                                            \
  ROW(GET_KIND(Unit), GdipGetPenUnit, (), ())                                                      \
  ROW(ACTION, GdipSetPenUnit, (Unit unit), (, unit))                                               \
  ROW(ACTION, GdipSetPenLineCap197819, (LineCap startCap, LineCap endCap, DashCap dashCap),        \
    (, startCap, endCap, dashCap))                                                                 \
  ROW(ACTION, GdipSetPenStartCap, (LineCap cap), (, cap))                                          \
  ROW(ACTION, GdipSetPenEndCap, (LineCap cap), (, cap))                                            \
  ROW(ACTION, GdipSetPenDashCap197819, (DashCap dashCap), (, dashCap))                             \
  ROW(GET_KIND(LineCap), GdipGetPenStartCap, (), ())                                               \
  ROW(GET_KIND(LineCap), GdipGetPenEndCap, (), ())                                                 \
  ROW(GET_KIND(DashCap), GdipGetPenDashCap197819, (), ())                                          \
  ROW(ACTION, GdipSetPenLineJoin, (LineJoin join), (, join))                                       \
  ROW(GET_KIND(LineJoin), GdipGetPenLineJoin, (), ())                                              \
  ROW(ACTION, GdipSetPenCustomStartCap, (const AnyWrapper& cap), (, cap))                          \
  ROW(INTO, GdipGetPenCustomStartCap, (SameKind<AnyWrapper> target), ())                           \
  ROW(ACTION, GdipSetPenCustomEndCap, (const AnyWrapper& cap), (, cap))                            \
  ROW(INTO, GdipGetPenCustomEndCap, (SameKind<AnyWrapper> target), ())                             \
  ROW(ACTION, GdipSetPenMiterLimit, (REAL limit), (, limit))                                       \
  ROW(GET_REAL, GdipGetPenMiterLimit, (), ())                                                      \
  ROW(ACTION, GdipSetPenMode, (PenAlignment alignment), (, alignment))                             \
  ROW(GET_KIND(PenAlignment), GdipGetPenMode, (), ())                                              \
  ROW(ACTION, GdipSetPenTransform, (const AnyWrapper& matrix), (, matrix))                         \
  ROW(ACTION, GdipGetPenTransform, (const AnyWrapper& matrix), (, matrix))                         \
  ROW(ACTION, GdipResetPenTransform, (), ())                                                       \
  ROW(ACTION, GdipMultiplyPenTransform,                                                            \
    (const AnyWrapper& matrix, MatrixOrder order GDIP_OPT(MatrixOrder::Prepend)),                  \
    (, matrix, order))                                                                             \
  ROW(ACTION, GdipRotatePenTransform, (REAL angle, MatrixOrder order), (, angle, order))           \
  ROW(BY_HAND, RotateAt,                                                                           \
    (REAL angle, const PointF& centre, MatrixOrder order GDIP_OPT(MatrixOrder::Prepend)), ())      \
  ROW(ACTION, GdipScalePenTransform, (REAL sx, REAL sy, MatrixOrder order), (, sx, sy, order))     \
  ROW(BY_HAND, ScaleAt,                                                                            \
    (REAL sx, REAL sy, const PointF& centre, MatrixOrder order GDIP_OPT(MatrixOrder::Prepend)),    \
    ())                                                                                            \
  ROW(ACTION, GdipTranslatePenTransform, (REAL dx, REAL dy, MatrixOrder order), (, dx, dy, order)) \
  ROW(GET_ARGB, GdipGetPenColor, (), ())                                                           \
  ROW(ACTION, GdipSetPenColor, (ARGB colour), (, colour))                                          \
  ROW(ACTION, GdipSetPenBrushFill, (const Brush& brush), (, brush))                                \
  ROW(INTO, GdipGetPenBrushFill, (SameKind<Brush> target), ())                                     \
  ROW(GET_KIND(PenType), GdipGetPenFillType, (), ())                                               \
  ROW(ACTION, GdipSetPenDashStyle, (DashStyle style), (, style))                                   \
  ROW(GET_KIND(DashStyle), GdipGetPenDashStyle, (), ())                                            \
  ROW(GET_REAL, GdipGetPenDashOffset, (), ())                                                      \
  ROW(ACTION, GdipSetPenDashOffset, (REAL offset), (, offset))                                     \
  ROW(BY_HAND_INT, GetPenDashArray, (Reals& dashes), ())                                           \
  ROW(ACTION, GdipSetPenDashArray, (const Reals& dashes), (, dashes.Data(), dashes.Count()))       \
  ROW(ACTION, GdipSetPenCompoundArray, (const Reals& values), (, values.Data(), values.Count()))   \
  ROW(BY_HAND_INT, GetPenCompoundArray, (Reals& values), ())

// Owns one GDI+ pen through pen_, and every table row passes pen_ as the object pointer to its
// flat function, while the destructor routes it to deletion. Besides the generated rows, RotateAt,
// ScaleAt and the two array getters are written out in pen.cpp.
class Pen : public NativeWrapper {
 public:
  using Native = Gdiplus::GpPen;

  Pen() = default;
  // Qualified so the call plainly reaches this class's own deletion; from a destructor a virtual
  // call would not reach a derived override anyway.
  ~Pen() override { Pen::Destroy(); }

  // The base's virtual release, which here deletes the pen.
  void Destroy() override { GdipDeletePen(); }
  // Public, so the pen can be released before the wrapper itself is destroyed.
  bool GdipDeletePen() { return Delete(pen_, GDIP_FLAT(GdipDeletePen)); }
  // A pen of one colour, in world units unless told otherwise.
  bool GdipCreatePen1(ARGB colour, REAL width, Unit unit = Unit::World) {
    // As with a CREATE row, the arguments are the flat function's own and the new pen replaces the
    // wrapper's pointer; a width of 2 with no unit gives a pen 2 world units wide.
    return Create(GDIP_FLAT(GdipCreatePen1), colour, width, unit);
  }

// Here GDIP_OPT becomes `= value`, so callers may omit those arguments: GdipCreatePen2(brush, 3)
// uses world units, and GdipMultiplyPenTransform, RotateAt and ScaleAt prepend by default.
// GdipRotatePenTransform, GdipScalePenTransform and GdipTranslatePenTransform have no default
// order, so each call must name one.
#define GDIP_OPT(value) = value
  // One declaration per row, BY_HAND rows included. The GET_REAL and GET_KIND getters return their
  // output whatever the status, so failure cannot be told from the value alone.
  // GdipGetPenTransform is an ACTION that writes into the matrix the caller passes, and the INTO
  // rows fill the wrapper given as target rather than this pen.
  GDIP_PEN_TABLE(GDIP_DECLARE_ROW)
#undef GDIP_OPT

 protected:
  // Receives the new GDI+ object as an untyped pointer and narrows it to a pen, so any object
  // handed here must be a GpPen.
  void StoreNative(void* pointer) override { pen_ = static_cast<Native*>(pointer); }

 private:
  // Null on a default-constructed pen; the rows and the hand-written operations all pass it as the
  // object pointer.
  Native* pen_ = nullptr;
};

}  // namespace gdip
