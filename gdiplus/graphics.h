// Graphics: the drawing surface wrapper, one operation per flat function, generated from the table
// below; the rows that combine calls or convert text are written out after it.
#pragma once

#include <string_view>

#include "gdiplus/brush.h"
#include "gdiplus/font.h"
#include "gdiplus/image.h"
#include "gdiplus/modes.h"
#include "gdiplus/native_wrapper.h"
#include "gdiplus/path.h"
#include "gdiplus/pen.h"
#include "gdiplus/region.h"
#include "gdiplus/rows.h"
#include "gdiplus/string_format.h"
#include "runtime/counted_array.h"

namespace gdip {

// Rows in the order of the operations; see rows.h for the kinds. Matrices, image attributes, cached
// bitmaps and metafiles are passed as any wrapper holding one.
#define GDIP_GRAPHICS_TABLE(ROW)                                                                   \
  /* lifetime and device: the DC is lent until GdipReleaseDC takes it back */                      \
  ROW(GET_HDC, GdipGetDC, (), ())                                                                  \
  ROW(ACTION, GdipReleaseDC, (HDC dc), (, dc))                                                     \
  /* rendering state */                                                                            \
  ROW(ACTION, GdipGetRenderingOrigin, (int32_t& x, int32_t& y), (, &x, &y))                        \
  ROW(ACTION, GdipSetRenderingOrigin, (int32_t x, int32_t y), (, x, y))                            \
  ROW(GET_KIND(CompositingMode), GdipGetCompositingMode, (), ())                                   \
  ROW(ACTION, GdipSetCompositingMode, (CompositingMode mode), (, mode))                            \
  ROW(GET_KIND(CompositingQuality), GdipGetCompositingQuality, (), ())                             \
  ROW(ACTION, GdipSetCompositingQuality, (CompositingQuality quality), (, quality))                \
  ROW(ACTION, GdipSetTextRenderingHint, (TextRenderingHint hint), (, hint))                        \
  ROW(GET_KIND(TextRenderingHint), GdipGetTextRenderingHint, (), ())                               \
  ROW(ACTION, GdipSetTextContrast, (uint32_t contrast), (, contrast))                              \
  ROW(GET_UINT, GdipGetTextContrast, (), ())                                                       \
  ROW(ACTION, GdipSetInterpolationMode, (InterpolationMode mode), (, mode))                        \
  ROW(GET_KIND(InterpolationMode), GdipGetInterpolationMode, (), ())                               \
  ROW(ACTION, GdipSetSmoothingMode, (SmoothingMode mode), (, mode))                                \
  ROW(GET_KIND(SmoothingMode), GdipGetSmoothingMode, (), ())                                       \
  ROW(ACTION, GdipSetPixelOffsetMode, (PixelOffsetMode mode), (, mode))                            \
  ROW(GET_KIND(PixelOffsetMode), GdipGetPixelOffsetMode, (), ())                                   \
  /* transforms */                                                                                 \
  ROW(ACTION, GdipSetWorldTransform, (const AnyWrapper& matrix), (, matrix))                       \
  ROW(ACTION, GdipGetWorldTransform, (const AnyWrapper& matrix), (, matrix))                       \
  ROW(ACTION, GdipResetWorldTransform, (), ())                                                     \
  ROW(ACTION, GdipMultiplyWorldTransform,                                                          \
    (const AnyWrapper& matrix, MatrixOrder order GDIP_OPT(MatrixOrder::Prepend)),                  \
    (, matrix, order))                                                                             \
  ROW(ACTION, GdipTranslateWorldTransform,                                                         \
    (REAL dx, REAL dy, MatrixOrder order GDIP_OPT(MatrixOrder::Prepend)), (, dx, dy, order))       \
  ROW(ACTION, GdipScaleWorldTransform,                                                             \
    (REAL sx, REAL sy, MatrixOrder order GDIP_OPT(MatrixOrder::Prepend)), (, sx, sy, order))       \
  ROW(ACTION, GdipRotateWorldTransform,                                                            \
    (REAL angle, MatrixOrder order GDIP_OPT(MatrixOrder::Prepend)), (, angle, order))              \
  ROW(ACTION, GdipSetPageUnit, (Unit unit), (, unit))                                              \
  ROW(GET_KIND(Unit), GdipGetPageUnit, (), ())                                                     \
  ROW(ACTION, GdipSetPageScale, (REAL scale), (, scale))                                           \
  ROW(GET_REAL, GdipGetPageScale, (), ())                                                          \
  ROW(GET_REAL, GdipGetDpiX, (), ())                                                               \
  ROW(GET_REAL, GdipGetDpiY, (), ())                                                               \
  ROW(ACTION, GdipTransformPoints,                                                                 \
    (CoordinateSpace destSpace, CoordinateSpace srcSpace, PointsF& points),                        \
    (, destSpace, srcSpace, points.Data(), points.Count()))                                        \
  ROW(ACTION, GdipTransformPointsI,                                                                \
    (CoordinateSpace destSpace, CoordinateSpace srcSpace, PointsI& points),                        \
    (, destSpace, srcSpace, points.Data(), points.Count()))                                        \
  /* outlines */                                                                                   \
  ROW(ACTION, GdipDrawLine, (const Pen& pen, REAL x1, REAL y1, REAL x2, REAL y2),                  \
    (, pen, x1, y1, x2, y2))                                                                       \
  ROW(ACTION, GdipDrawLineI, (const Pen& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2),     \
    (, pen, x1, y1, x2, y2))                                                                       \
  ROW(ACTION, GdipDrawLines, (const Pen& pen, PointsF& points),                                    \
    (, pen, points.Data(), points.Count()))                                                        \
  ROW(ACTION, GdipDrawLinesI, (const Pen& pen, PointsI& points),                                   \
    (, pen, points.Data(), points.Count()))                                                        \
  ROW(ACTION, GdipDrawArc,                                                                         \
    (const Pen& pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle),   \
    (, pen, x, y, width, height, startAngle, sweepAngle))                                          \
  ROW(ACTION, GdipDrawArcI,                                                                        \
    (const Pen& pen, int32_t x, int32_t y, int32_t width, int32_t height, REAL startAngle,         \
     REAL sweepAngle),                                                                             \
    (, pen, x, y, width, height, startAngle, sweepAngle))                                          \
  ROW(ACTION, GdipDrawBezier,                                                                      \
    (const Pen& pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4),      \
    (, pen, x1, y1, x2, y2, x3, y3, x4, y4))                                                       \
  ROW(ACTION, GdipDrawBezierI,                                                                     \
    (const Pen& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,       \
     int32_t x4, int32_t y4),                                                                      \
    (, pen, x1, y1, x2, y2, x3, y3, x4, y4))                                                       \
  ROW(ACTION, GdipDrawBeziers, (const Pen& pen, PointsF& points),                                  \
    (, pen, points.Data(), points.Count()))                                                        \
  ROW(ACTION, GdipDrawBeziersI, (const Pen& pen, PointsI& points),                                 \
    (, pen, points.Data(), points.Count()))                                                        \
  ROW(ACTION, GdipDrawRectangle, (const Pen& pen, REAL x, REAL y, REAL width, REAL height),        \
    (, pen, x, y, width, height))                                                                  \
  ROW(ACTION, GdipDrawRectangleI,                                                                  \
    (const Pen& pen, int32_t x, int32_t y, int32_t width, int32_t height),                         \
    (, pen, x, y, width, height))                                                                  \
  ROW(ACTION, GdipDrawRectangles, (const Pen& pen, RectsF& rects),                                 \
    (, pen, rects.Data(), rects.Count()))                                                          \
  ROW(ACTION, GdipDrawRectanglesI, (const Pen& pen, RectsI& rects),                                \
    (, pen, rects.Data(), rects.Count()))                                                          \
  ROW(ACTION, GdipDrawEllipse, (const Pen& pen, REAL x, REAL y, REAL width, REAL height),          \
    (, pen, x, y, width, height))                                                                  \
  ROW(ACTION, GdipDrawEllipseI,                                                                    \
    (const Pen& pen, int32_t x, int32_t y, int32_t width, int32_t height),                         \
    (, pen, x, y, width, height))                                                                  \
  ROW(ACTION, GdipDrawPie,                                                                         \
    (const Pen& pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle),   \
    (, pen, x, y, width, height, startAngle, sweepAngle))                                          \
  ROW(ACTION, GdipDrawPieI,                                                                        \
    (const Pen& pen, int32_t x, int32_t y, int32_t width, int32_t height, REAL startAngle,         \
     REAL sweepAngle),                                                                             \
    (, pen, x, y, width, height, startAngle, sweepAngle))                                          \
  ROW(ACTION, GdipDrawPolygon, (const Pen& pen, PointsF& points),                                  \
    (, pen, points.Data(), points.Count()))                                                        \
  ROW(ACTION, GdipDrawPolygonI, (const Pen& pen, PointsI& points),                                 \
    (, pen, points.Data(), points.Count()))                                                        \
  ROW(ACTION, GdipDrawPath, (const Pen& pen, const GraphicsPath& path), (, pen, path))             \
  ROW(ACTION, GdipDrawCurve, (const Pen& pen, PointsF& points),                                    \
    (, pen, points.Data(), points.Count()))                                                        \
  ROW(ACTION, GdipDrawCurveI, (const Pen& pen, PointsI& points),                                   \
    (, pen, points.Data(), points.Count()))                                                        \
  ROW(ACTION, GdipDrawCurve2, (const Pen& pen, PointsF& points, REAL tension),                     \
    (, pen, points.Data(), points.Count(), tension))                                               \
  ROW(ACTION, GdipDrawCurve2I, (const Pen& pen, PointsI& points, REAL tension),                    \
    (, pen, points.Data(), points.Count(), tension))                                               \
  ROW(ACTION, GdipDrawCurve3,                                                                      \
    (const Pen& pen, PointsF& points, int32_t offset, int32_t segments, REAL tension),             \
    (, pen, points.Data(), points.Count(), offset, segments, tension))                             \
  ROW(ACTION, GdipDrawCurve3I,                                                                     \
    (const Pen& pen, PointsI& points, int32_t offset, int32_t segments, REAL tension),             \
    (, pen, points.Data(), points.Count(), offset, segments, tension))                             \
  ROW(ACTION, GdipDrawClosedCurve, (const Pen& pen, PointsF& points),                              \
    (, pen, points.Data(), points.Count()))                                                        \
  ROW(ACTION, GdipDrawClosedCurveI, (const Pen& pen, PointsI& points),                             \
    (, pen, points.Data(), points.Count()))                                                        \
  ROW(ACTION, GdipDrawClosedCurve2, (const Pen& pen, PointsF& points, REAL tension),               \
    (, pen, points.Data(), points.Count(), tension))                                               \
  ROW(ACTION, GdipDrawClosedCurve2I, (const Pen& pen, PointsI& points, REAL tension),              \
    (, pen, points.Data(), points.Count(), tension))                                               \
  ROW(ACTION, GdipGraphicsClear, (ARGB colour), (, colour))                                        \
  /* fills */                                                                                      \
  ROW(ACTION, GdipFillRectangle, (const Brush& brush, REAL x, REAL y, REAL width, REAL height),    \
    (, brush, x, y, width, height))                                                                \
  ROW(ACTION, GdipFillRectangle, (const Brush& brush, const RectF& rect),                          \
    (, brush, rect.X, rect.Y, rect.Width, rect.Height))                                            \
  ROW(ACTION, GdipFillRectangleI,                                                                  \
    (const Brush& brush, int32_t x, int32_t y, int32_t width, int32_t height),                     \
    (, brush, x, y, width, height))                                                                \
  ROW(ACTION, GdipFillRectangles, (const Brush& brush, RectsF& rects),                             \
    (, brush, rects.Data(), rects.Count()))                                                        \
  ROW(ACTION, GdipFillRectanglesI, (const Brush& brush, RectsI& rects),                            \
    (, brush, rects.Data(), rects.Count()))                                                        \
  ROW(ACTION, GdipFillPolygon,                                                                     \
    (const Brush& brush, PointsF& points, FillMode fillMode GDIP_OPT(FillMode::Alternate)),        \
    (, brush, points.Data(), points.Count(), fillMode))                                            \
  ROW(ACTION, GdipFillPolygonI,                                                                    \
    (const Brush& brush, PointsI& points, FillMode fillMode GDIP_OPT(FillMode::Alternate)),        \
    (, brush, points.Data(), points.Count(), fillMode))                                            \
  ROW(ACTION, GdipFillEllipse, (const Brush& brush, REAL x, REAL y, REAL width, REAL height),      \
    (, brush, x, y, width, height))                                                                \
  ROW(ACTION, GdipFillEllipseI,                                                                    \
    (const Brush& brush, int32_t x, int32_t y, int32_t width, int32_t height),                     \
    (, brush, x, y, width, height))                                                                \
  ROW(ACTION, GdipFillPie,                                                                         \
    (const Brush& brush, REAL x, REAL y, REAL width, REAL height, REAL startAngle,                 \
     REAL sweepAngle),                                                                             \
    (, brush, x, y, width, height, startAngle, sweepAngle))                                        \
  ROW(ACTION, GdipFillPieI,                                                                        \
    (const Brush& brush, int32_t x, int32_t y, int32_t width, int32_t height, REAL startAngle,     \
     REAL sweepAngle),                                                                             \
    (, brush, x, y, width, height, startAngle, sweepAngle))                                        \
  ROW(ACTION, GdipFillPath, (const Brush& brush, const GraphicsPath& path), (, brush, path))       \
  ROW(ACTION, GdipFillClosedCurve, (const Brush& brush, PointsF& points),                          \
    (, brush, points.Data(), points.Count()))                                                      \
  ROW(ACTION, GdipFillClosedCurve2,                                                                \
    (const Brush& brush, PointsF& points, REAL tension,                                            \
     FillMode fillMode GDIP_OPT(FillMode::Alternate)),                                             \
    (, brush, points.Data(), points.Count(), tension, fillMode))                                   \
  ROW(ACTION, GdipFillClosedCurveI, (const Brush& brush, PointsI& points),                         \
    (, brush, points.Data(), points.Count()))                                                      \
  ROW(ACTION, GdipFillClosedCurve2I,                                                               \
    (const Brush& brush, PointsI& points, REAL tension,                                            \
     FillMode fillMode GDIP_OPT(FillMode::Alternate)),                                             \
    (, brush, points.Data(), points.Count(), tension, fillMode))                                   \
  ROW(ACTION, GdipFillRegion, (const Brush& brush, const Region& region), (, brush, region))       \
  /* images */                                                                                     \
  ROW(ACTION, GdipDrawImage, (const Image& image, REAL x, REAL y), (, image, x, y))                \
  ROW(ACTION, GdipDrawImageI, (const Image& image, int32_t x, int32_t y), (, image, x, y))         \
  ROW(ACTION, GdipDrawCachedBitmap, (const AnyWrapper& cachedBitmap, REAL x, REAL y),              \
    (, cachedBitmap, static_cast<int32_t>(x), static_cast<int32_t>(y)))                            \
  ROW(ACTION, GdipDrawImagePointRect,                                                              \
    (const Image& image, REAL x, REAL y, REAL srcX, REAL srcY, REAL srcWidth, REAL srcHeight,      \
     Unit srcUnit GDIP_OPT(Unit::Pixel)),                                                          \
    (, image, x, y, srcX, srcY, srcWidth, srcHeight, srcUnit))                                     \
  ROW(ACTION, GdipDrawImagePointRectI,                                                             \
    (const Image& image, int32_t x, int32_t y, int32_t srcX, int32_t srcY, int32_t srcWidth,       \
     int32_t srcHeight, Unit srcUnit GDIP_OPT(Unit::Pixel)),                                       \
    (, image, x, y, srcX, srcY, srcWidth, srcHeight, srcUnit))                                     \
  ROW(ACTION, GdipDrawImageRectRect,                                                               \
    (const Image& image, REAL x, REAL y, REAL width, REAL height, REAL srcX, REAL srcY,            \
     REAL srcWidth, REAL srcHeight, Unit srcUnit GDIP_OPT(Unit::Pixel),                            \
     const AnyWrapper* attributes GDIP_OPT(nullptr)),                                              \
    (, image, x, y, width, height, srcX, srcY, srcWidth, srcHeight, srcUnit, NativeOf(attributes), \
     nullptr, nullptr))                                                                            \
  ROW(ACTION, GdipDrawImageRectRectI,                                                              \
    (const Image& image, int32_t x, int32_t y, int32_t width, int32_t height, int32_t srcX,        \
     int32_t srcY, int32_t srcWidth, int32_t srcHeight, Unit srcUnit GDIP_OPT(Unit::Pixel),        \
     const AnyWrapper* attributes GDIP_OPT(nullptr)),                                              \
    (, image, x, y, width, height, srcX, srcY, srcWidth, srcHeight, srcUnit, NativeOf(attributes), \
     nullptr, nullptr))                                                                            \
  /* metafile playback */                                                                          \
  ROW(ACTION, GdipEnumerateMetafileDestPoint,                                                      \
    (const AnyWrapper& metafile, const PointF& dest, Gdiplus::EnumerateMetafileProc callback,      \
     void* data, const AnyWrapper* attributes GDIP_OPT(nullptr)),                                  \
    (, metafile, dest, callback, data, NativeOf(attributes)))                                      \
  ROW(ACTION, GdipEnumerateMetafileDestPointI,                                                     \
    (const AnyWrapper& metafile, const PointI& dest, Gdiplus::EnumerateMetafileProc callback,      \
     void* data, const AnyWrapper* attributes GDIP_OPT(nullptr)),                                  \
    (, metafile, dest, callback, data, NativeOf(attributes)))                                      \
  ROW(ACTION, GdipEnumerateMetafileDestPoints,                                                     \
    (const AnyWrapper& metafile, PointsF& dest, Gdiplus::EnumerateMetafileProc callback,           \
     void* data, const AnyWrapper* attributes GDIP_OPT(nullptr)),                                  \
    (, metafile, dest.Data(), dest.Count(), callback, data, NativeOf(attributes)))                 \
  ROW(ACTION, GdipEnumerateMetafileDestPointsI,                                                    \
    (const AnyWrapper& metafile, PointsI& dest, Gdiplus::EnumerateMetafileProc callback,           \
     void* data, const AnyWrapper* attributes GDIP_OPT(nullptr)),                                  \
    (, metafile, dest.Data(), dest.Count(), callback, data, NativeOf(attributes)))                 \
  ROW(ACTION, GdipEnumerateMetafileDestRect,                                                       \
    (const AnyWrapper& metafile, const RectF& dest, Gdiplus::EnumerateMetafileProc callback,       \
     void* data, const AnyWrapper* attributes GDIP_OPT(nullptr)),                                  \
    (, metafile, dest, callback, data, NativeOf(attributes)))                                      \
  ROW(ACTION, GdipEnumerateMetafileDestRectI,                                                      \
    (const AnyWrapper& metafile, const RectI& dest, Gdiplus::EnumerateMetafileProc callback,       \
     void* data, const AnyWrapper* attributes GDIP_OPT(nullptr)),                                  \
    (, metafile, dest, callback, data, NativeOf(attributes)))                                      \
  ROW(ACTION, GdipEnumerateMetafileSrcRectDestPoint,                                               \
    (const AnyWrapper& metafile, const PointF& dest, const RectF& src, Unit srcUnit,               \
     Gdiplus::EnumerateMetafileProc callback, void* data,                                          \
     const AnyWrapper* attributes GDIP_OPT(nullptr)),                                              \
    (, metafile, dest, src, srcUnit, callback, data, NativeOf(attributes)))                        \
  ROW(ACTION, GdipEnumerateMetafileSrcRectDestPointI,                                              \
    (const AnyWrapper& metafile, const PointI& dest, const RectI& src, Unit srcUnit,               \
     Gdiplus::EnumerateMetafileProc callback, void* data,                                          \
     const AnyWrapper* attributes GDIP_OPT(nullptr)),                                              \
    (, metafile, dest, src, srcUnit, callback, data, NativeOf(attributes)))                        \
  ROW(ACTION, GdipEnumerateMetafileSrcRectDestPoints,                                              \
    (const AnyWrapper& metafile, PointsF& dest, const RectF& src, Unit srcUnit,                    \
     Gdiplus::EnumerateMetafileProc callback, void* data,                                          \
     const AnyWrapper* attributes GDIP_OPT(nullptr)),                                              \
    (, metafile, dest.Data(), dest.Count(), src, srcUnit, callback, data, NativeOf(attributes)))   \
  ROW(ACTION, GdipEnumerateMetafileSrcRectDestPointsI,                                             \
    (const AnyWrapper& metafile, PointsI& dest, const RectI& src, Unit srcUnit,                    \
     Gdiplus::EnumerateMetafileProc callback, void* data,                                          \
     const AnyWrapper* attributes GDIP_OPT(nullptr)),                                              \
    (, metafile, dest.Data(), dest.Count(), src, srcUnit, callback, data, NativeOf(attributes)))   \
  ROW(ACTION, GdipEnumerateMetafileSrcRectDestRect,                                                \
    (const AnyWrapper& metafile, const RectF& dest, const RectF& src, Unit srcUnit,                \
     Gdiplus::EnumerateMetafileProc callback, void* data,                                          \
     const AnyWrapper* attributes GDIP_OPT(nullptr)),                                              \
    (, metafile, dest, src, srcUnit, callback, data, NativeOf(attributes)))                        \
  ROW(ACTION, GdipEnumerateMetafileSrcRectDestRectI,                                               \
    (const AnyWrapper& metafile, const RectI& dest, const RectI& src, Unit srcUnit,                \
     Gdiplus::EnumerateMetafileProc callback, void* data,                                          \
     const AnyWrapper* attributes GDIP_OPT(nullptr)),                                              \
    (, metafile, dest, src, srcUnit, callback, data, NativeOf(attributes)))                        \
  /* clipping */                                                                                   \
  ROW(ACTION, GdipSetClipGraphics,                                                                 \
    (const Graphics& other, CombineMode combineMode GDIP_OPT(CombineMode::Replace)),               \
    (, other, combineMode))                                                                        \
  ROW(ACTION, GdipSetClipPath,                                                                     \
    (const GraphicsPath& path, CombineMode combineMode GDIP_OPT(CombineMode::Replace)),            \
    (, path, combineMode))                                                                         \
  ROW(ACTION, GdipSetClipRect,                                                                     \
    (REAL x, REAL y, REAL width, REAL height,                                                      \
     CombineMode combineMode GDIP_OPT(CombineMode::Replace)),                                      \
    (, x, y, width, height, combineMode))                                                          \
  ROW(ACTION, GdipSetClipRectI,                                                                    \
    (int32_t x, int32_t y, int32_t width, int32_t height,                                          \
     CombineMode combineMode GDIP_OPT(CombineMode::Replace)),                                      \
    (, x, y, width, height, combineMode))                                                          \
  ROW(ACTION, GdipSetClipRegion,                                                                   \
    (const Region& region, CombineMode combineMode GDIP_OPT(CombineMode::Replace)),                \
    (, region, combineMode))                                                                       \
  ROW(ACTION, GdipSetClipHrgn,                                                                     \
    (HRGN region, CombineMode combineMode GDIP_OPT(CombineMode::Replace)),                         \
    (, region, combineMode))                                                                       \
  ROW(ACTION, GdipResetClip, (), ())                                                               \
  ROW(ACTION, GdipTranslateClip, (REAL dx, REAL dy), (, dx, dy))                                   \
  ROW(ACTION, GdipTranslateClipI, (int32_t dx, int32_t dy), (, dx, dy))                            \
  ROW(ACTION, GdipGetClip, (const Region& region), (, region))                                     \
  ROW(VALUE_RECTF, GdipGetClipBounds, (), ())                                                      \
  ROW(VALUE_RECTI, GdipGetClipBoundsI, (), ())                                                     \
  ROW(VALUE_RECTF, GdipGetVisibleClipBounds, (), ())                                               \
  ROW(VALUE_RECTI, GdipGetVisibleClipBoundsI, (), ())                                              \
  ROW(TEST, GdipIsClipEmpty, (), ())                                                               \
  ROW(TEST, GdipIsVisibleClipEmpty, (), ())                                                        \
  ROW(TEST, GdipIsVisiblePoint, (REAL x, REAL y), (, x, y))                                        \
  ROW(TEST, GdipIsVisiblePointI, (int32_t x, int32_t y), (, x, y))                                 \
  ROW(TEST, GdipIsVisibleRect, (REAL x, REAL y, REAL width, REAL height), (, x, y, width, height)) \
  ROW(TEST, GdipIsVisibleRectI, (int32_t x, int32_t y, int32_t width, int32_t height),             \
    (, x, y, width, height))                                                                       \
  /* saved states */                                                                               \
  ROW(GET_UINT, GdipSaveGraphics, (), ())                                                          \
  ROW(ACTION, GdipRestoreGraphics, (uint32_t state), (, state))                                    \
  ROW(GET_UINT, GdipBeginContainer, (const RectF& dest, const RectF& src, Unit unit),              \
    (, &dest, &src, unit))                                                                         \
  ROW(GET_UINT, GdipBeginContainerI, (const RectI& dest, const RectI& src, Unit unit),             \
    (, &dest, &src, unit))                                                                         \
  ROW(GET_UINT, GdipBeginContainer2, (), ())                                                       \
  ROW(ACTION, GdipEndContainer, (uint32_t state), (, state))                                       \
  ROW(ACTION, GdipComment, (const runtime::ByteSet& data),                                         \
    (, static_cast<uint32_t>(data.Size()), data.Data()))

// Owns the GDI+ graphics held in graphics_ and deletes it when the wrapper goes. Every operation
// hands graphics_ to its flat function as the first argument. Other wrappers given to an operation
// become their native pointers through flat::Pass, but graphics_ is already a raw pointer, so the
// empty-wrapper refusal in flat::Invoke never looks at it. onImage_ records whether the current
// graphics was made from an image; within this class only the text-drawing path reads it.
class Graphics : public NativeWrapper {
 public:
  using Native = Gdiplus::GpGraphics;

  // Starts empty: graphics_ is null and onImage_ false until a creation succeeds or a pointer is
  // stored through StoreNative.
  Graphics() = default;
  // The call is qualified, and in any case a destructor's virtual calls reach only this class's
  // version, so a subclass's Destroy never runs from here. What gets deleted is whatever graphics_
  // holds at that moment.
  ~Graphics() override { Graphics::Destroy(); }

  // For this wrapper, releasing means deleting: the graphics is its own to delete, unlike a
  // FontCollection, which never deletes the collection lent to it.
  void Destroy() override { GdipDeleteGraphics(); }

  // Lifetime and device: the rows that choose between two functions or create.
  bool GdipDeleteGraphics() { return Delete(graphics_, GDIP_FLAT(GdipDeleteGraphics)); }
  // Stores no status and returns nothing.
  void GdipFlush(FlushIntention intention = FlushIntention::Flush) {
    // The status is dropped and LastGdipStatus keeps the previous call's value. flat::Invoke still
    // notes a resource failure and can still inject a test fault here. An empty Graphics reaches
    // GDI+ with a null pointer, because graphics_ is not a wrapper argument.
    flat::Invoke(GDIP_FLAT(GdipFlush), graphics_, intention);
  }
  // GdipCreateFromHWNDICM when colour management is asked for.
  bool GdipCreateFromHWND(HWND window, bool colourManaged = false) {
    // The flag is cleared before creating, even if the creation then fails. A Graphics reused
    // after drawing into an image therefore no longer makes the memory-DC check before drawing
    // text.
    onImage_ = false;
    // Each GDIP_FLAT expansion resolves its export once and caches it, so the two branches look up
    // their functions independently. If gdiplus.dll lacks the ICM export, the pointer is null and
    // flat::Invoke reports kNotImplemented without calling anything.
    return colourManaged ? Create(GDIP_FLAT(GdipCreateFromHWNDICM), window)
                         : Create(GDIP_FLAT(GdipCreateFromHWND), window);
  }
  // GdipCreateFromHDC2 when a device handle is given.
  bool GdipCreateFromHDC(HDC dc, std::optional<HANDLE> device = std::nullopt) {
    // As for a window: the graphics no longer counts as drawn into an image.
    onImage_ = false;
    // The test is whether the optional is engaged, not what it holds. GdipCreateFromHDC(dc,
    // nullptr) makes an engaged optional holding a null HANDLE, so it picks GdipCreateFromHDC2
    // with a null device; only leaving the argument out picks GdipCreateFromHDC.
    return device ? Create(GDIP_FLAT(GdipCreateFromHDC2), dc, *device)
                  : Create(GDIP_FLAT(GdipCreateFromHDC), dc);
  }
  // A graphics that draws into the image.
  bool GdipGetImageGraphicsContext(const Image& image) {
    // The flag takes Create's result, so it is true only after a successful creation; a failed one
    // leaves it false even if the previous graphics drew into an image. An Image that holds no
    // object is refused by flat::Invoke with kInvalidParameter before GDI+ is asked.
    onImage_ = Create(GDIP_FLAT(GdipGetImageGraphicsContext), image);
    // The flag and the return value are the same here, so they cannot disagree.
    return onImage_;
  }

// This is defined only around the expansion below. It turns each GDIP_OPT(value) in a row's
// parameter list into a default argument: MatrixOrder order GDIP_OPT(MatrixOrder::Prepend) becomes
// MatrixOrder order = MatrixOrder::Prepend. The undefinition afterwards keeps that meaning from
// reaching other uses of the table.
#define GDIP_OPT(value) = value
// Every row is bound to graphics_ as its native object. Each row's argument list begins with a
// comma so that it can follow graphics_ in the call, and an empty list adds nothing.
#define GDIP_ROW(kind, name, params, args) GDIP_INLINE_ROW(graphics_, kind, name, params, args)
  // Expands every row of the table into a member that works on graphics_. Some rows reshape their
  // arguments. GdipFillRectangle given a RectF spreads it into x, y, width and height.
  // GdipDrawCachedBitmap truncates its REAL coordinates toward zero, so 2.7 and -2.7 become 2 and
  // -2. Point and rectangle arrays pass their data and count together, so the count cannot
  // disagree with the array. GdipComment passes the byte count of data before its bytes, and
  // GdipBeginContainer passes both rectangles by address.
  GDIP_GRAPHICS_TABLE(GDIP_ROW)
#undef GDIP_ROW
#undef GDIP_OPT

  // Transforms about a centre: three calls each, every status stored, the last one decides.
  bool ScaleAt(REAL sx, REAL sy, const PointF& centre, MatrixOrder order = MatrixOrder::Prepend);
  // The angle is in degrees, as GDI+ takes it. As with ScaleAt, the default Prepend applies the
  // rotation before the transform already set.
  bool RotateAt(REAL angle, const PointF& centre, MatrixOrder order = MatrixOrder::Prepend);
  // GDI+ replaces the caller's colour with the nearest one the device has; returns it.
  ARGB GdipGetNearestColor(ARGB& colour) {
    // Action's result is dropped, so the colour handed back is whatever colour holds after the
    // call. It is unchanged if GDI+ did not write it, and the caller can tell a failure only from
    // the stored status.
    Action(GDIP_FLAT(GdipGetNearestColor), graphics_, &colour);
    return colour;
  }

  // Text, first as ANSI text, then as wide text (UTF-16 with a terminating zero unit). Drawing it
  // into an image fails for want of handles, without asking GDI+, when no memory DC can be made now
  // (see graphics.cpp).
  bool GdipDrawString(std::string_view text, const Font& font, const Brush& brush,
                      const RectF& layout, const StringFormat& format);
  // The text reaches GDI+ as the data and length that WideData and WideLength give. An empty
  // StringFormat goes as null, GDI+'s default format, because StringFormat is a kind whose empty
  // value is a default. An empty Font or Brush makes flat::Invoke refuse the call with
  // kInvalidParameter.
  bool GdipDrawString(const runtime::ByteSet& wide, const Font& font, const Brush& brush,
                      const RectF& layout, const StringFormat& format);
  // The ANSI text is converted by ToWideText and handed to the wide overload, so all checks and
  // argument handling live in that overload.
  bool GdipMeasureString(std::string_view text, const Font& font, const RectF& layout,
                         const StringFormat& format, RectF& boundingBox);
  // Only boundingBox is written: GDI+ fills it with the rectangle the text takes within layout.
  // Unlike drawing, measuring on an image graphics makes no memory-DC check.
  bool GdipMeasureString(const runtime::ByteSet& wide, const Font& font, const RectF& layout,
                         const StringFormat& format, RectF& boundingBox);
  // Measures the format's character ranges into `regions` (n new Region wrappers replace its
  // content on success; on failure it keeps its elements).
  bool GdipMeasureCharacterRanges(std::string_view text, const Font& font, const RectF& layout,
                                  const StringFormat& format, int32_t count,
                                  runtime::CountedArray<Region>& regions);
  // A count below 1 sets the invalid-parameter status directly, calls nothing and leaves regions
  // untouched. Otherwise count is both the number of regions made and the length of the region
  // list given to GDI+.
  bool GdipMeasureCharacterRanges(const runtime::ByteSet& wide, const Font& font,
                                  const RectF& layout, const StringFormat& format, int32_t count,
                                  runtime::CountedArray<Region>& regions);
  // The ANSI text is converted and drawn by the wide overload. The default CmapLookup flag makes
  // GDI+ treat the units as characters to look up in the font, not as glyph indices.
  bool GdipDrawDriverString(std::string_view text, const Font& font, const Brush& brush,
                            PointsF& positions,
                            DriverStringOptions flags = DriverStringOptions::CmapLookup,
                            const AnyWrapper* matrix = nullptr);
  // GDI+ takes the positions as constant, so positions is only read. matrix is any wrapper holding
  // a matrix, as the table's note allows, and the default is none given. Unlike GdipDrawString,
  // this path makes no memory-DC check on an image graphics.
  bool GdipDrawDriverString(const runtime::ByteSet& wide, const Font& font, const Brush& brush,
                            PointsF& positions,
                            DriverStringOptions flags = DriverStringOptions::CmapLookup,
                            const AnyWrapper* matrix = nullptr);

  // Images: the whole image into a destination rectangle.
  bool DrawImageStretched(const Image& image, REAL x, REAL y, REAL width, REAL height,
                          Unit srcUnit = Unit::Pixel);
  // This overload calls GdipDrawImageRectRectI, so every coordinate is a whole unit and the
  // image's unsigned width and height are cast to int32_t. Fractional destinations need the REAL
  // overload.
  bool DrawImageStretched(const Image& image, int32_t x, int32_t y, int32_t width, int32_t height,
                          Unit srcUnit = Unit::Pixel);
  // Three destination points: upper left, upper right, lower left.
  bool GdipDrawImagePoints(const Image& image, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3);
  // GDI+ maps the image onto the parallelogram these points span, and its fourth corner follows
  // from them. With (0, 0), (100, 0) and (0, 50), the lower right lands at (100, 50), and a third
  // point moved to (20, 50) shears the image.
  bool GdipDrawImagePointsI(const Image& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                            int32_t x3, int32_t y3);
  // Only the part of the image inside the source rectangle, measured in srcUnit, is mapped onto
  // the parallelogram. attributes is any wrapper holding image attributes and is absent by
  // default.
  bool GdipDrawImagePointsRect(const Image& image, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3,
                               REAL y3, REAL srcX, REAL srcY, REAL srcWidth, REAL srcHeight,
                               Unit srcUnit = Unit::Pixel, const AnyWrapper* attributes = nullptr);
  bool GdipDrawImagePointsRectI(const Image& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                int32_t x3, int32_t y3, int32_t srcX, int32_t srcY,
                                int32_t srcWidth, int32_t srcHeight, Unit srcUnit = Unit::Pixel,
                                const AnyWrapper* attributes = nullptr);

 protected:
  // A pointer given to the wrapper arrives here. It is stored first and NativeChanged is told
  // afterwards, so an override that reads the wrapper sees the new graphics already in place.
  void StoreNative(void* pointer) override {
    // Only the pointer is replaced; onImage_ is left as it was, so it is set only by the creations
    // above.
    graphics_ = static_cast<Native*>(pointer);
    // Whatever pointer arrives is passed on, null included.
    NativeChanged(pointer);
  }
  // Does nothing in this class. A subclass overrides it to follow every change of the held
  // graphics, since StoreNative calls it for every pointer it stores.
  virtual void NativeChanged(void* pointer) {}

 private:
  // This is null while the wrapper holds nothing. It goes raw as the first argument of every flat
  // call, so its emptiness is not caught by the wrapper check in flat::Invoke.
  Native* graphics_ = nullptr;
  // It is taken from GdipGetImageGraphicsContext's result and cleared by the window and DC
  // creations. Only the wide GdipDrawString reads it, to decide whether to make its memory-DC
  // check.
  bool onImage_ = false;  // made by GdipGetImageGraphicsContext
};

}  // namespace gdip
