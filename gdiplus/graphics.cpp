// Graphics operations that combine calls, convert text or build argument blocks.
#include "gdiplus/graphics.h"

#include <vector>

#include "runtime/scoped_gdi.h"

namespace gdip {

// Both lambdas capture by reference and pass the caller's order to every call, so the translations
// and the scaling compose in one order; AboutCentre supplies the offsets the translations move by.
// Scaling by 2 about (10, 10) keeps (10, 10) in place and takes (11, 10) to (12, 10).
bool Graphics::ScaleAt(REAL sx, REAL sy, const PointF& centre, MatrixOrder order) {
  return AboutCentre(
      centre, order, [&](REAL dx, REAL dy) { return GdipTranslateWorldTransform(dx, dy, order); },
      [&] { return GdipScaleWorldTransform(sx, sy, order); });
}

// This works as ScaleAt does, with the rotation in degrees between the two translations, so the
// centre point stays where it is.
bool Graphics::RotateAt(REAL angle, const PointF& centre, MatrixOrder order) {
  return AboutCentre(
      centre, order, [&](REAL dx, REAL dy) { return GdipTranslateWorldTransform(dx, dy, order); },
      [&] { return GdipRotateWorldTransform(angle, order); });
}

bool Graphics::GdipDrawString(std::string_view text, const Font& font, const Brush& brush,
                              const RectF& layout, const StringFormat& format) {
  return GdipDrawString(ToWideText(text), font, brush, layout, format);
}

bool Graphics::GdipDrawString(const runtime::ByteSet& wide, const Font& font, const Brush& brush,
                              const RectF& layout, const StringFormat& format) {
  // Wine's GDI+ draws text into an image through a memory DC of its own, and crashes when it cannot
  // make one (none left of the process's GDI objects): the text is drawn only once one could be
  // made here.
  if (onImage_ && !runtime::OwnedMemoryDc(nullptr).Get()) return Record(kOutOfMemory);
  // font and brush become their native pointers, and an empty format becomes null, which GDI+
  // takes as its default format. layout goes by address because the flat function wants a pointer;
  // Pass reinterprets the layer's RectF as GDI+'s RectF of the same layout.
  return Action(GDIP_FLAT(GdipDrawString), graphics_, WideData(wide), WideLength(wide), font,
                &layout, format, brush);
}

bool Graphics::GdipMeasureString(std::string_view text, const Font& font, const RectF& layout,
                                 const StringFormat& format, RectF& boundingBox) {
  return GdipMeasureString(ToWideText(text), font, layout, format, boundingBox);
}

bool Graphics::GdipMeasureString(const runtime::ByteSet& wide, const Font& font,
                                 const RectF& layout, const StringFormat& format,
                                 RectF& boundingBox) {
  // The two trailing nulls decline the counts of code points fitted and lines filled, so GDI+
  // writes only boundingBox.
  return Action(GDIP_FLAT(GdipMeasureString), graphics_, WideData(wide), WideLength(wide), font,
                &layout, format, &boundingBox, nullptr, nullptr);
}

bool Graphics::GdipMeasureCharacterRanges(std::string_view text, const Font& font,
                                          const RectF& layout, const StringFormat& format,
                                          int32_t count, runtime::CountedArray<Region>& regions) {
  return GdipMeasureCharacterRanges(ToWideText(text), font, layout, format, count, regions);
}

bool Graphics::GdipMeasureCharacterRanges(const runtime::ByteSet& wide, const Font& font,
                                          const RectF& layout, const StringFormat& format,
                                          int32_t count, runtime::CountedArray<Region>& regions) {
  if (count < 1) {
    LastGdipStatus = kInvalidParameter;
    return false;
  }
  // The new regions are owned by wrappers from the start, so every exit path deletes them unless
  // they are handed to the caller; the failing call's status outlives their deletion.
  runtime::CountedArray<Region> made(count);
  // list mirrors made for GDI+. made is indexed from 1 and list from 0, so with count 3 the
  // regions of made[1], made[2] and made[3] sit at list[0], list[1] and list[2].
  std::vector<Gdiplus::GpRegion*> list(static_cast<size_t>(count));
  const auto fail = [&made] {
    const int status = LastGdipStatus;
    made.Clear();
    LastGdipStatus = status;
    return false;
  };
  for (int i = 1; i <= count; ++i) {
    if (!made[i].GdipCreateRegion()) return fail();
    list[static_cast<size_t>(i - 1)] = static_cast<Gdiplus::GpRegion*>(made[i].GetNative());
  }
  // Here layout is passed itself, not its address, because the flat function takes the layout by
  // reference; Pass reinterprets it as GDI+'s RectF. GDI+ writes into the regions that list points
  // to, and made still owns them.
  if (!Action(GDIP_FLAT(GdipMeasureCharacterRanges), graphics_, WideData(wide), WideLength(wide),
              font, layout, format, count, list.data())) {
    return fail();
  }
  // Only here is the caller's array replaced; every earlier exit leaves regions as it was.
  regions = std::move(made);
  return true;
}

bool Graphics::GdipDrawDriverString(std::string_view text, const Font& font, const Brush& brush,
                                    PointsF& positions, DriverStringOptions flags,
                                    const AnyWrapper* matrix) {
  return GdipDrawDriverString(ToWideText(text), font, brush, positions, flags, matrix);
}

bool Graphics::GdipDrawDriverString(const runtime::ByteSet& wide, const Font& font,
                                    const Brush& brush, PointsF& positions,
                                    DriverStringOptions flags, const AnyWrapper* matrix) {
  // The text goes as UINT16 code units, the type the flat function declares. No position count is
  // passed, so positions must hold as many points as GDI+ reads for this text and these flags.
  return Action(GDIP_FLAT(GdipDrawDriverString), graphics_,
                reinterpret_cast<const UINT16*>(WideData(wide)), WideLength(wide), font, brush,
                positions.Data(), flags, NativeOf(matrix));
}

bool Graphics::DrawImageStretched(const Image& image, REAL x, REAL y, REAL width, REAL height,
                                  Unit srcUnit) {
  const auto srcWidth = static_cast<REAL>(image.GdipGetImageWidth());
  const auto srcHeight = static_cast<REAL>(image.GdipGetImageHeight());
  // The source rectangle is the whole image. A 200 by 100 image drawn with width 50 and height 25
  // is shrunk to a quarter each way. Its pixel width and height are taken as measured in srcUnit.
  return GdipDrawImageRectRect(image, x, y, width, height, 0, 0, srcWidth, srcHeight, srcUnit);
}

bool Graphics::DrawImageStretched(const Image& image, int32_t x, int32_t y, int32_t width,
                                  int32_t height, Unit srcUnit) {
  const auto srcWidth = static_cast<int32_t>(image.GdipGetImageWidth());
  const auto srcHeight = static_cast<int32_t>(image.GdipGetImageHeight());
  return GdipDrawImageRectRectI(image, x, y, width, height, 0, 0, srcWidth, srcHeight, srcUnit);
}

bool Graphics::GdipDrawImagePoints(const Image& image, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3,
                                   REAL y3) {
  const PointF points[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
  // The array decays to a pointer, which Pass reinterprets as GDI+'s point type; it lives on the
  // stack until the call returns, and the count is always 3.
  return Action(GDIP_FLAT(GdipDrawImagePoints), graphics_, image, points, 3);
}

bool Graphics::GdipDrawImagePointsI(const Image& image, int32_t x1, int32_t y1, int32_t x2,
                                    int32_t y2, int32_t x3, int32_t y3) {
  const PointI points[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
  return Action(GDIP_FLAT(GdipDrawImagePointsI), graphics_, image, points, 3);
}

bool Graphics::GdipDrawImagePointsRect(const Image& image, REAL x1, REAL y1, REAL x2, REAL y2,
                                       REAL x3, REAL y3, REAL srcX, REAL srcY, REAL srcWidth,
                                       REAL srcHeight, Unit srcUnit,
                                       const AnyWrapper* attributes) {
  const PointF points[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
  // The last two nulls ask for no abort callback and no callback data.
  return Action(GDIP_FLAT(GdipDrawImagePointsRect), graphics_, image, points, 3, srcX, srcY,
                srcWidth, srcHeight, srcUnit, NativeOf(attributes), nullptr, nullptr);
}

bool Graphics::GdipDrawImagePointsRectI(const Image& image, int32_t x1, int32_t y1, int32_t x2,
                                        int32_t y2, int32_t x3, int32_t y3, int32_t srcX,
                                        int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                                        Unit srcUnit, const AnyWrapper* attributes) {
  const PointI points[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
  return Action(GDIP_FLAT(GdipDrawImagePointsRectI), graphics_, image, points, 3, srcX, srcY,
                srcWidth, srcHeight, srcUnit, NativeOf(attributes), nullptr, nullptr);
}

}  // namespace gdip
