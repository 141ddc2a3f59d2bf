// Graphics paths: the GraphicsPath wrapper and the PathData record it fills.
#pragma once

#include <optional>
#include <string_view>

#include "gdiplus/modes.h"
#include "gdiplus/native_wrapper.h"
#include "gdiplus/rows.h"

namespace gdip {

// Only declared: the operations take these by reference or pointer, so their headers are not
// needed here.
class FontFamily;
class Graphics;
class Pen;
class StringFormat;

// A path's points and their types, one per point.
struct PathData {
  // After a successful GetPathData, the count GDI+ reported; 0 when the path is empty.
  int32_t Count = 0;
  // One point per path point, in path order, each 8 bytes.
  PointsF Points;
  // One byte per point, index-matched with Points: the point's type in the low three bits and
  // flags above, as PathPointType lays them out.
  PointTypes Types;
};

// Rows in the order of the operations; see rows.h for the kinds.
#define GDIP_PATH_TABLE(ROW)                                                                       \
  ROW(CREATE, GdipCreatePath, (FillMode fillMode GDIP_OPT(FillMode::Alternate)), (, fillMode))     \
  ROW(BY_HAND, GdipCreatePath2,                                                                    \
    (const PointsF& points, const PointTypes& types,                                               \
     FillMode fillMode GDIP_OPT(FillMode::Alternate)), ())                                         \
  ROW(BY_HAND, GdipCreatePath2I,                                                                   \
    (const PointsI& points, const PointTypes& types,                                               \
     FillMode fillMode GDIP_OPT(FillMode::Alternate)), ())                                         \
  ROW(INTO, GdipClonePath, (SameKind<GraphicsPath> target), ())                                    \
  ROW(ACTION, GdipResetPath, (), ())                                                               \
  ROW(GET_KIND(FillMode), GdipGetPathFillMode, (), ())                                             \
  ROW(ACTION, GdipSetPathFillMode, (FillMode fillMode), (, fillMode))                              \
  ROW(BY_HAND, GetPathData, (PathData& data), ())                                                  \
  ROW(BY_HAND, GetPathTypes,                                                                       \
    (PointTypes& types, std::optional<int32_t> count GDIP_OPT(std::nullopt)),                      \
    ())                                                                                            \
  ROW(BY_HAND, GetPathPoints,                                                                      \
    (PointsF& points, std::optional<int32_t> count GDIP_OPT(std::nullopt)), ())                    \
  ROW(BY_HAND, GetPathPointsI,                                                                     \
    (PointsI& points, std::optional<int32_t> count GDIP_OPT(std::nullopt)), ())                    \
  ROW(ACTION, GdipStartPathFigure, (), ())                                                         \
  ROW(ACTION, GdipClosePathFigure, (), ())                                                         \
  ROW(ACTION, GdipClosePathFigures, (), ())                                                        \
  ROW(ACTION, GdipSetPathMarker, (), ())                                                           \
  ROW(ACTION, GdipClearPathMarkers, (), ())                                                        \
  ROW(ACTION, GdipReversePath, (), ())                                                             \
  ROW(VALUE_POINTF, GdipGetPathLastPoint, (), ())                                                  \
  ROW(ACTION, GdipAddPathLine, (REAL x1, REAL y1, REAL x2, REAL y2), (, x1, y1, x2, y2))           \
  ROW(ACTION, GdipAddPathLineI, (int32_t x1, int32_t y1, int32_t x2, int32_t y2),                  \
    (, x1, y1, x2, y2))                                                                            \
  ROW(ACTION, GdipAddPathLine2, (const PointsF& points),                                           \
    (, points.Data(), points.Count()))                                                             \
  ROW(ACTION, GdipAddPathLine2I, (const PointsI& points), (, points.Data(), points.Count()))       \
  ROW(ACTION, GdipAddPathArc,                                                                      \
    (REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle),                   \
    (, x, y, width, height, startAngle, sweepAngle))                                               \
  ROW(ACTION, GdipAddPathArcI,                                                                     \
    (int32_t x, int32_t y, int32_t width, int32_t height, REAL startAngle, REAL sweepAngle),       \
    (, x, y, width, height, startAngle, sweepAngle))                                               \
  ROW(ACTION, GdipAddPathBezier,                                                                   \
    (REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4),                      \
    (, x1, y1, x2, y2, x3, y3, x4, y4))                                                            \
  ROW(ACTION, GdipAddPathBezierI,                                                                  \
    (int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,           \
     int32_t y4),                                                                                  \
    (, x1, y1, x2, y2, x3, y3, x4, y4))                                                            \
  ROW(ACTION, GdipAddPathBeziers, (const PointsF& points), (, points.Data(), points.Count()))      \
  ROW(ACTION, GdipAddPathBeziersI, (const PointsI& points), (, points.Data(), points.Count()))     \
  ROW(ACTION, GdipAddPathCurve, (const PointsF& points), (, points.Data(), points.Count()))        \
  ROW(ACTION, GdipAddPathCurve2, (const PointsF& points, REAL tension),                            \
    (, points.Data(), points.Count(), tension))                                                    \
  ROW(ACTION, GdipAddPathCurve3,                                                                   \
    (const PointsF& points, int32_t offset, int32_t segments, REAL tension),                       \
    (, points.Data(), points.Count(), offset, segments, tension))                                  \
  ROW(ACTION, GdipAddPathCurveI, (const PointsI& points), (, points.Data(), points.Count()))       \
  ROW(ACTION, GdipAddPathCurve2I, (const PointsI& points, REAL tension),                           \
    (, points.Data(), points.Count(), tension))                                                    \
  ROW(ACTION, GdipAddPathCurve3I,                                                                  \
    (const PointsI& points, int32_t offset, int32_t segments, REAL tension),                       \
    (, points.Data(), points.Count(), offset, segments, tension))                                  \
  ROW(ACTION, GdipAddPathClosedCurve, (const PointsF& points), (, points.Data(), points.Count()))  \
  ROW(ACTION, GdipAddPathClosedCurve2, (const PointsF& points, REAL tension),                      \
    (, points.Data(), points.Count(), tension))                                                    \
  ROW(ACTION, GdipAddPathClosedCurveI, (const PointsI& points), (, points.Data(), points.Count())) \
  ROW(ACTION, GdipAddPathClosedCurve2I, (const PointsI& points, REAL tension),                     \
    (, points.Data(), points.Count(), tension))                                                    \
  ROW(ACTION, GdipAddPathRectangle, (REAL x, REAL y, REAL width, REAL height),                     \
    (, x, y, width, height))                                                                       \
  ROW(BY_HAND, AddRoundRect, (REAL x, REAL y, REAL width, REAL height, int32_t roundness), ())     \
  ROW(ACTION, GdipAddPathRectangles, (const RectsF& rects), (, rects.Data(), rects.Count()))       \
  ROW(ACTION, GdipAddPathRectangleI, (int32_t x, int32_t y, int32_t width, int32_t height),        \
    (, x, y, width, height))                                                                       \
  ROW(ACTION, GdipAddPathRectanglesI, (const RectsI& rects), (, rects.Data(), rects.Count()))      \
  ROW(ACTION, GdipAddPathEllipse, (REAL x, REAL y, REAL width, REAL height),                       \
    (, x, y, width, height))                                                                       \
  ROW(ACTION, GdipAddPathEllipseI, (int32_t x, int32_t y, int32_t width, int32_t height),          \
    (, x, y, width, height))                                                                       \
  ROW(ACTION, GdipAddPathPie,                                                                      \
    (REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle),                   \
    (, x, y, width, height, startAngle, sweepAngle))                                               \
  ROW(ACTION, GdipAddPathPieI,                                                                     \
    (int32_t x, int32_t y, int32_t width, int32_t height, REAL startAngle, REAL sweepAngle),       \
    (, x, y, width, height, startAngle, sweepAngle))                                               \
  ROW(ACTION, GdipAddPathPolygon, (const PointsF& points), (, points.Data(), points.Count()))      \
  ROW(ACTION, GdipAddPathPolygonI, (const PointsI& points), (, points.Data(), points.Count()))     \
  ROW(ACTION, GdipAddPathPath, (const GraphicsPath& other, bool connect GDIP_OPT(false)),          \
    (, other, connect))                                                                            \
  ROW(BY_HAND, GdipAddPathString,                                                                  \
    (std::string_view text, const FontFamily& family, int32_t emSize, const RectF& layout,         \
     FontStyle style, const StringFormat& format), ())                                             \
  ROW(BY_HAND, GdipAddPathString,                                                                  \
    (const runtime::ByteSet& wide, const FontFamily& family, int32_t emSize,                       \
     const RectF& layout, FontStyle style, const StringFormat& format), ())                        \
  ROW(BY_HAND, GdipAddPathStringI,                                                                 \
    (std::string_view text, const FontFamily& family, int32_t emSize, const RectI& layout,         \
     FontStyle style, const StringFormat& format), ())                                             \
  ROW(BY_HAND, GdipAddPathStringI,                                                                 \
    (const runtime::ByteSet& wide, const FontFamily& family, int32_t emSize,                       \
     const RectI& layout, FontStyle style, const StringFormat& format), ())                        \
  ROW(ACTION, GdipTransformPath, (const AnyWrapper& matrix), (, matrix))                           \
  ROW(BY_HAND_RECTF, GdipGetPathWorldBounds, (const AnyWrapper* matrix, const Pen* pen), ())       \
  ROW(BY_HAND_RECTI, GdipGetPathWorldBoundsI, (const AnyWrapper* matrix, const Pen* pen), ())      \
  ROW(ACTION, GdipFlattenPath, (const AnyWrapper* matrix, REAL flatness GDIP_OPT(0.25f)),          \
    (, NativeOf(matrix), flatness))                                                                \
  ROW(ACTION, GdipWidenPath,                                                                       \
    (const Pen& pen, const AnyWrapper* matrix, REAL flatness GDIP_OPT(0.25f)),                     \
    (, pen, NativeOf(matrix), flatness))                                                           \
  ROW(ACTION, GdipWindingModeOutline, (const AnyWrapper* matrix, REAL flatness GDIP_OPT(0.25f)),   \
    (, NativeOf(matrix), flatness))                                                                \
  ROW(ACTION, GdipWarpPath,                                                                        \
    (const PointsF& points, const RectF& source, const AnyWrapper* matrix,                         \
     WarpMode warpMode GDIP_OPT(WarpMode::Perspective), REAL flatness GDIP_OPT(0.25f)),            \
    (, NativeOf(matrix), points.Data(), points.Count(), source.X, source.Y, source.Width,          \
     source.Height, warpMode, flatness))                                                           \
  ROW(GET_INT, GdipGetPointCount, (), ())                                                          \
  ROW(TEST, GdipIsVisiblePathPoint, (REAL x, REAL y, const Graphics* graphics),                    \
    (, x, y, NativeOf(graphics)))                                                                  \
  ROW(TEST, GdipIsVisiblePathPointI, (int32_t x, int32_t y, const Graphics* graphics),             \
    (, x, y, NativeOf(graphics)))                                                                  \
  ROW(TEST, GdipIsOutlineVisiblePathPoint,                                                         \
    (REAL x, REAL y, const Pen& pen, const Graphics* graphics), (, x, y, pen, NativeOf(graphics))) \
  ROW(TEST, GdipIsOutlineVisiblePathPointI,                                                        \
    (int32_t x, int32_t y, const Pen& pen, const Graphics* graphics),                              \
    (, x, y, pen, NativeOf(graphics)))

// Wraps one GDI+ path: path_ holds the GpPath and is kept in step with NativeWrapper's untyped
// pointer, because every change goes through SetNative and StoreNative. GdipCreatePath2 and
// GdipCreatePath2I call Create, which stores GDI+'s new pointer in this wrapper and leaves it as
// it was on failure. GdipClonePath takes a SameKind<GraphicsPath> target, so only a wrapper
// holding a GpPath can receive the copy. The base deletes copying, so each GpPath has a single
// wrapper, whose destructor deletes it.
class GraphicsPath : public NativeWrapper {
 public:
  using Native = Gdiplus::GpPath;

  // Starts empty: path_ is null until a creating operation fills it, and deleting an empty path
  // makes no GDI+ call.
  GraphicsPath() = default;
  // The base destructor is defaulted and the base Destroy does nothing, so without this call the
  // GpPath would outlive its wrapper; the qualified name states the call that virtual dispatch
  // would also pick inside a destructor.
  ~GraphicsPath() override { GraphicsPath::Destroy(); }

  // Release is GdipDeletePath; a second Destroy, or one on a wrapper never filled, finds path_
  // null and makes no call.
  void Destroy() override { GdipDeletePath(); }
  // Delete makes no call and leaves LastGdipStatus alone when path_ is null, returning false;
  // otherwise it calls GdipDeletePath, empties the wrapper even if that call failed, then records
  // the status and returns true only for 0.
  bool GdipDeletePath() { return Delete(path_, GDIP_FLAT(GdipDeletePath)); }

// Here GDIP_OPT becomes `= value`, turning the table's optional values into default arguments:
// GdipCreatePath() passes FillMode::Alternate, GdipFlattenPath(matrix) passes flatness 0.25, and
// GetPathPoints(points) passes std::nullopt so the path's own count is used. It is undefined right
// after, so the table can be expanded elsewhere with another meaning.
#define GDIP_OPT(value) = value
  // One member per row, in table order. The last column, where filled, opens with a comma so its
  // arguments follow one that the row macro supplies first; it may reorder parameters, as
  // GdipWarpPath passes the matrix before the points, or spread a record into fields, as with that
  // row's source rectangle. BY_HAND rows leave it empty because path.cpp writes their bodies;
  // GdipAddPathString and GdipAddPathStringI appear twice, giving overloads for ANSI text and for
  // wide text already converted.
  GDIP_PATH_TABLE(GDIP_DECLARE_ROW)
#undef GDIP_OPT

 protected:
  // SetNative calls this on every change, including the clearing in Delete and both sides of
  // TakeFrom, so path_ always agrees with GetNative(); the cast requires the pointer to be a
  // GpPath or null.
  void StoreNative(void* pointer) override { path_ = static_cast<Native*>(pointer); }

 private:
  // GetPathTypes / GetPathPoints / GetPathPointsI: `count` or the path's point count, the array
  // resized to it and filled by `fill`.
  template <typename Array, typename Fn>
  bool FillPerPoint(Array& array, std::optional<int32_t> count, Fn fill);

  // The first argument of every flat call in path.cpp; null while the wrapper is empty, and
  // changed only through SetNative.
  Native* path_ = nullptr;
};

}  // namespace gdip
