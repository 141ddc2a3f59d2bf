// Regions: the Region wrapper.
#pragma once

#include "gdiplus/modes.h"
#include "gdiplus/native_wrapper.h"
#include "gdiplus/rows.h"

namespace gdip {

// Declared only: the tests and bounds take an optional Graphics pointer, and a null one reaches
// GDI+ as null through NativeOf.
class Graphics;
// Used by reference, both to create a region from a path and to combine a region with one.
class GraphicsPath;

// Rows in the order of the operations after the creation of an infinite region; see rows.h for
// the kinds. Combinations intersect unless told otherwise.
#define GDIP_REGION_TABLE(ROW)                                                                     \
  ROW(CREATE, GdipCreateRegionRect, (const RectF& rect), (, &rect))                                \
  ROW(CREATE, GdipCreateRegionRectI, (const RectI& rect), (, &rect))                               \
  ROW(CREATE, GdipCreateRegionPath, (const GraphicsPath& path), (, path))                          \
  ROW(CREATE, GdipCreateRegionHrgn, (HRGN region), (, region))                                     \
  ROW(BY_HAND, GdipCreateRegionRgnData, (const runtime::ByteSet& data, int32_t size), ())          \
  ROW(INTO, GdipCloneRegion, (SameKind<Region> target), ())                                        \
  ROW(ACTION, GdipSetInfinite, (), ())                                                             \
  ROW(ACTION, GdipSetEmpty, (), ())                                                                \
  ROW(ACTION, GdipCombineRegionRect,                                                               \
    (const RectF& rect, CombineMode mode GDIP_OPT(CombineMode::Intersect)),                        \
    (, &rect, mode))                                                                               \
  ROW(ACTION, GdipCombineRegionRectI,                                                              \
    (const RectI& rect, CombineMode mode GDIP_OPT(CombineMode::Intersect)),                        \
    (, &rect, mode))                                                                               \
  ROW(ACTION, GdipCombineRegionRegion,                                                             \
    (const Region& other, CombineMode mode GDIP_OPT(CombineMode::Intersect)),                      \
    (, other, mode))                                                                               \
  ROW(ACTION, GdipCombineRegionPath,                                                               \
    (const GraphicsPath& path, CombineMode mode GDIP_OPT(CombineMode::Intersect)),                 \
    (, path, mode))                                                                                \
  ROW(ACTION, GdipTranslateRegion, (REAL dx, REAL dy), (, dx, dy))                                 \
  ROW(ACTION, GdipTranslateRegionI, (int32_t dx, int32_t dy), (, dx, dy))                          \
  ROW(ACTION, GdipTransformRegion, (const AnyWrapper& matrix), (, matrix))                         \
  ROW(VALUE_RECTF, GdipGetRegionBounds, (const Graphics* graphics), (, NativeOf(graphics)))        \
  ROW(VALUE_RECTI, GdipGetRegionBoundsI, (const Graphics* graphics), (, NativeOf(graphics)))       \
  ROW(GET_UINT, GdipGetRegionDataSize, (), ())                                                     \
  ROW(BY_HAND_BYTESET, GetRegionData, (uint32_t bufferSize, uint32_t& filled), ())                 \
  ROW(OWNED_HRGN, GdipGetRegionHRgn, (const Graphics* graphics), (, NativeOf(graphics)))           \
  ROW(TEST, GdipIsEmptyRegion, (const Graphics* graphics), (, NativeOf(graphics)))                 \
  ROW(TEST, GdipIsInfiniteRegion, (const Graphics* graphics), (, NativeOf(graphics)))              \
  ROW(TEST, GdipIsEqualRegion, (const Region& other, const Graphics* graphics),                    \
    (, other, NativeOf(graphics)))                                                                 \
  ROW(TEST, GdipIsVisibleRegionPoint, (const PointF& point, const Graphics* graphics),             \
    (, point.X, point.Y, NativeOf(graphics)))                                                      \
  ROW(TEST, GdipIsVisibleRegionPointI, (const PointI& point, const Graphics* graphics),            \
    (, point.X, point.Y, NativeOf(graphics)))                                                      \
  ROW(TEST, GdipIsVisibleRegionRect, (const RectF& rect, const Graphics* graphics),                \
    (, rect.X, rect.Y, rect.Width, rect.Height, NativeOf(graphics)))                               \
  ROW(TEST, GdipIsVisibleRegionRectI, (const RectI& rect, const Graphics* graphics),               \
    (, rect.X, rect.Y, rect.Width, rect.Height, NativeOf(graphics)))                               \
  ROW(BY_HAND_UINT, GdipGetRegionScansCount, (const AnyWrapper* matrix), ())                       \
  ROW(BY_HAND_INT, GetRegionScans, (const AnyWrapper* matrix, RectsF& rects), ())                  \
  ROW(BY_HAND_INT, GetRegionScansI, (const AnyWrapper* matrix, RectsI& rects), ())

// Owns one GDI+ region through region_ and, unlike Pen, can be moved: move assignment deletes its
// own region before taking the other's. Generated rows are declared here and defined outside the
// class. The creation from bytes, the region data getter, the scan count and both scan getters are
// written by hand, and FillScans serves the two scan getters.
class Region : public NativeWrapper {
 public:
  using Native = Gdiplus::GpRegion;

  Region() = default;
  // region_ starts null from its initializer before TakeFrom runs, so this wrapper has no region
  // of its own to delete.
  Region(Region&& other) noexcept { TakeFrom(other); }
  Region& operator=(Region&& other) noexcept {
    // Without this check, moving a region into itself would delete it in Destroy before TakeFrom
    // reads it back from the same wrapper.
    if (this != &other) {
      // The region held so far is deleted before the other's is taken, so it is not overwritten
      // while still owned.
      Destroy();
      TakeFrom(other);
    }
    return *this;
  }
  // Qualified, as in Pen, so the region is deleted by this class's own Destroy.
  ~Region() override { Region::Destroy(); }

  void Destroy() override { GdipDeleteRegion(); }
  bool GdipDeleteRegion() { return Delete(region_, GDIP_FLAT(GdipDeleteRegion)); }
  // Creation with no arguments, which gives an infinite region by the table's own description; the
  // CREATE rows build one from a rectangle, a path or an HRGN instead.
  bool GdipCreateRegion() { return Create(GDIP_FLAT(GdipCreateRegion)); }

// Defaults appear here only: GdipCombineRegionRect(rect) intersects with the rectangle, and any
// other combination must name its mode, as in GdipCombineRegionRegion(other, CombineMode::Union).
#define GDIP_OPT(value) = value
  // One declaration per row. The TEST rows return a BOOL output as bool, and the two bounds
  // getters return their rectangle whatever the status. GdipGetRegionHRgn returns an owner that
  // releases the new HRGN and is empty on failure.
  GDIP_REGION_TABLE(GDIP_DECLARE_ROW)
#undef GDIP_OPT

 protected:
  // Narrows the untyped new object to a region, so any object handed here must be a GpRegion.
  void StoreNative(void* pointer) override { region_ = static_cast<Native*>(pointer); }

 private:
  // GetRegionScans / GetRegionScansI: the scan count, the array resized to it and filled by `fill`.
  template <typename Array, typename Fn>
  int32_t FillScans(const AnyWrapper* matrix, Array& rects, Fn fill);

  // Null on a default-constructed region; every row passes it as the object pointer.
  Native* region_ = nullptr;
};

}  // namespace gdip
