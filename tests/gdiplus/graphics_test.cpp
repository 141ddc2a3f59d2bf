// The wrapper base, GDI+ start-up and the Graphics class, checked on real GDI+ surfaces.
#include "gdiplus/graphics.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/gdiplus/gdiplus_fixture.h"

using namespace gdip;

namespace {


// Registers the shared environment that starts GDI+ before the first test and stops it after the
// last.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

TEST(GdiplusStartup, EachTokenIsShutDownOnce) {
  const ULONG_PTR first = StartGdiplus();
  // Each start returns its own token. StartupToken keeps the most recent one.
  const ULONG_PTR second = StartGdiplus(1);
  ASSERT_NE(first, 0u);
  ASSERT_NE(second, 0u);
  EXPECT_EQ(StartupToken, second);

  // A given token leaves StartupToken alone; asking twice for the same token is harmless.
  StopGdiplus(first);
  StopGdiplus(first);
  EXPECT_EQ(StartupToken, second);

  // Without a token: the kept one is shut down and forgotten; a second such call does nothing.
  StopGdiplus();
  EXPECT_EQ(StartupToken, 0u);
  StopGdiplus();
  StopGdiplus(second);

  // The environment's own start-up is still in force: drawing works.
  DibSurface surface(4, 4);
  Graphics graphics;
  EXPECT_TRUE(graphics.GdipCreateFromHDC(surface.Dc()));
}

TEST(NativeWrapper, EmptyWrappersMakeNoCallAndReportThroughTheStatus) {
  Graphics graphics;
  // An arbitrary sentinel shows whether the delete wrote the status at all.
  LastGdipStatus = 12345;
  EXPECT_FALSE(graphics.GdipDeleteGraphics());
  EXPECT_EQ(LastGdipStatus, 12345) << "a delete on an empty wrapper must not touch the status";

  // Getters and drawing calls on an empty wrapper return 0 or false and record invalid parameter.
  EXPECT_EQ(graphics.GdipGetDpiX(), 0.0f);
  EXPECT_EQ(LastGdipStatus, kInvalidParameter);
  EXPECT_FALSE(graphics.GdipGraphicsClear(0xFF000000));
  EXPECT_EQ(LastGdipStatus, kInvalidParameter);
}

TEST(NativeWrapper, SecondDeleteReturnsFalseAndKeepsTheFirstStatus) {
  DibSurface surface(4, 4);
  Graphics graphics;
  ASSERT_TRUE(graphics.GdipCreateFromHDC(surface.Dc()));
  EXPECT_TRUE(graphics.GdipDeleteGraphics());
  EXPECT_EQ(graphics.GetNative(), nullptr);
  // After the first delete empties the wrapper, the second must leave this reset status alone.
  LastGdipStatus = kOk;
  EXPECT_FALSE(graphics.GdipDeleteGraphics());
  EXPECT_EQ(LastGdipStatus, kOk);
}

TEST(ToWideText, ConvertsFromTheAnsiCodePageWithATerminator) {
  const runtime::ByteSet empty = ToWideText("");
  // An empty string becomes just the 2-byte wide terminator.
  ASSERT_EQ(empty.Size(), 2u);
  EXPECT_EQ(WideLength(empty), 0);

  // "是" (GBK CA C7) and an ASCII letter.
  const runtime::ByteSet wide = ToWideText("\xCA\xC7" "a");
  // Two UTF-16 units plus the terminator make 6 bytes.
  ASSERT_EQ(wide.Size(), 6u);
  const WCHAR* units = WideData(wide);
  EXPECT_EQ(units[0], 0x662F);
  EXPECT_EQ(units[1], L'a');
  EXPECT_EQ(units[2], 0);
  EXPECT_EQ(WideLength(wide), 2);
}

class GraphicsOnDib : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(graphics.GdipCreateFromHDC(surface.Dc())); }

  DibSurface surface{40, 30};
  Graphics graphics;
};

TEST_F(GraphicsOnDib, FillsAndOutlinesReachThePixels) {
  SolidBrush red;
  ASSERT_TRUE(red.GdipCreateSolidFill(0xFFFF0000));
  Pen blue;
  ASSERT_TRUE(blue.GdipCreatePen1(0xFF0000FF, 1));

  EXPECT_TRUE(graphics.GdipGraphicsClear(0xFF000000));
  EXPECT_TRUE(graphics.GdipFillRectangle(red, RectF{10, 10, 10, 10}));
  EXPECT_TRUE(graphics.GdipDrawLineI(blue, 0, 25, 39, 25));
  graphics.GdipFlush();

  // Alpha is masked off, so only RGB is compared. (15,15) lies inside the red square, (5,5) keeps
  // the black clear, and (20,25) sits on the blue line.
  EXPECT_EQ(surface.Pixel(15, 15) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(surface.Pixel(5, 5) & 0xFFFFFF, 0u);
  EXPECT_EQ(surface.Pixel(20, 25) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(GraphicsOnDib, EmptyArraysPassANullBlockAndGdiplusRejectsThem) {
  Pen pen;
  ASSERT_TRUE(pen.GdipCreatePen1(0xFFFFFFFF, 1));
  // An empty point array, which the wrapper passes on as a null block.
  PointsF none;
  EXPECT_FALSE(graphics.GdipDrawPolygon(pen, none));
  EXPECT_EQ(LastGdipStatus, kInvalidParameter);
}

// A path, pen or brush whose making failed (for want of memory) still reaches the calls that draw
// with it: each is refused with status 2 and draws nothing; GDI+ itself reads through the null
// path of some of them.
TEST_F(GraphicsOnDib, DrawingWithAnObjectThatWasNeverMadeIsRefused) {
  Pen pen;
  ASSERT_TRUE(pen.GdipCreatePen1(0xFFFFFFFF, 3));
  SolidBrush brush;
  ASSERT_TRUE(brush.GdipCreateSolidFill(0xFFFFFFFF));
  GraphicsPath path;
  ASSERT_TRUE(path.GdipCreatePath());
  ASSERT_TRUE(path.GdipAddPathRectangle(5, 5, 20, 15));
  // Default-constructed wrappers hold no native object, like objects whose making failed.
  const GraphicsPath unmade;
  const Pen unmadePen;
  const SolidBrush unmadeBrush;
  ASSERT_TRUE(graphics.GdipGraphicsClear(0xFF000000));
  const struct {
    const char* call;
    std::function<bool()> draw;
  } cases[] = {
      {"DrawPath, no path", [&] { return graphics.GdipDrawPath(pen, unmade); }},
      {"FillPath, no path", [&] { return graphics.GdipFillPath(brush, unmade); }},
      {"DrawPath, no pen", [&] { return graphics.GdipDrawPath(unmadePen, path); }},
      {"FillPath, no brush", [&] { return graphics.GdipFillPath(unmadeBrush, path); }},
  };
  for (const auto& [call, draw] : cases) {
    // Resetting the status shows each refusal records invalid parameter itself.
    LastGdipStatus = kOk;
    EXPECT_FALSE(draw()) << call;
    EXPECT_EQ(LastGdipStatus, kInvalidParameter) << call;
  }
  graphics.GdipFlush();
  // After flushing, every pixel must still be black, so no refused call drew.
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) ASSERT_EQ(surface.Pixel(x, y) & 0xFFFFFF, 0u) << x << "," << y;
  }
}

TEST_F(GraphicsOnDib, TransformPointsUpdatesTheCallersArray) {
  ASSERT_TRUE(graphics.GdipTranslateWorldTransform(5, 7));
  PointsF points{{1, 2}, {3, 4}};
  // World to device under a translation by (5,7): (1,2) becomes (6,9) and (3,4) becomes (8,11).
  // The array is indexed from 1.
  ASSERT_TRUE(
      graphics.GdipTransformPoints(CoordinateSpace::Device, CoordinateSpace::World, points));
  EXPECT_FLOAT_EQ(points[1].X, 6);
  EXPECT_FLOAT_EQ(points[1].Y, 9);
  EXPECT_FLOAT_EQ(points[2].X, 8);
  EXPECT_FLOAT_EQ(points[2].Y, 11);
}

TEST_F(GraphicsOnDib, ScaleAndRotateAboutACentreAgreeForBothOrders) {
  struct Case {
    bool rotate;
    MatrixOrder order;
  };
  for (const Case c : {Case{false, MatrixOrder::Prepend}, Case{false, MatrixOrder::Append},
                       Case{true, MatrixOrder::Prepend}, Case{true, MatrixOrder::Append}}) {
    SCOPED_TRACE(testing::Message() << "rotate " << c.rotate << ", "
                                    << (c.order == MatrixOrder::Prepend ? "prepend" : "append"));
    ASSERT_TRUE(graphics.GdipResetWorldTransform());
    const PointF centre{10, 10};
    // The centre (10,10) must stay fixed for either order. With (11,11), the offset (1,1) scales
    // by 2 and 3 to (12,13), or turns 90 degrees to (9,11).
    ASSERT_TRUE(c.rotate ? graphics.RotateAt(90, centre, c.order)
                         : graphics.ScaleAt(2, 3, centre, c.order));
    PointsF points{{10, 10}, {11, 11}};
    ASSERT_TRUE(
        graphics.GdipTransformPoints(CoordinateSpace::Device, CoordinateSpace::World, points));
    // The centre stays put.
    EXPECT_NEAR(points[1].X, 10, 1e-4);
    EXPECT_NEAR(points[1].Y, 10, 1e-4);
    if (c.rotate) {  // (1, 1) from the centre turns to (-1, 1)
      EXPECT_NEAR(points[2].X, 9, 1e-4);
      EXPECT_NEAR(points[2].Y, 11, 1e-4);
    } else {
      EXPECT_NEAR(points[2].X, 12, 1e-4);
      EXPECT_NEAR(points[2].Y, 13, 1e-4);
    }
  }
}

TEST_F(GraphicsOnDib, MeasureCharacterRangesWithNoRangesKeepsTheCallersRegions) {
  runtime::CountedArray<Region> regions(1);
  ASSERT_TRUE(regions[1].GdipCreateRegion());
  void* const kept = regions[1].GetNative();
  Font font;
  StringFormat format;
  // Counts of 0 and -1 are refused before the caller's one region is replaced.
  for (const int32_t count : {0, -1}) {
    LastGdipStatus = kOk;
    EXPECT_FALSE(graphics.GdipMeasureCharacterRanges("abc", font, RectF{0, 0, 40, 30}, format,
                                                     count, regions));
    EXPECT_EQ(LastGdipStatus, kInvalidParameter);
    ASSERT_EQ(regions.Count(), 1);
    EXPECT_EQ(regions[1].GetNative(), kept);
  }
}

TEST_F(GraphicsOnDib, FailedMeasureCharacterRangesKeepsItsStatus) {
  // No font: GDI+ refuses the measurement after the regions were made; deleting them again must
  // not hide why it failed.
  runtime::CountedArray<Region> regions;
  Font noFont;
  StringFormat noFormat;
  EXPECT_FALSE(graphics.GdipMeasureCharacterRanges("abc", noFont, RectF{0, 0, 40, 30}, noFormat,
                                                   3, regions));
  EXPECT_EQ(LastGdipStatus, kInvalidParameter) << "the failing call's status must survive clean-up";
  // Regions made before the refusal are deleted again, leaving the array empty.
  EXPECT_EQ(regions.Count(), 0);
}

}  // namespace
