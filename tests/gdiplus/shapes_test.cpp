// Paths, regions, brushes and pens, checked on real GDI+ objects and read back from a DIB.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gdiplus/brush.h"
#include "gdiplus/graphics.h"
#include "gdiplus/path.h"
#include "gdiplus/pen.h"
#include "gdiplus/region.h"
#include "tests/gdiplus/gdiplus_fixture.h"

using namespace gdip;

namespace {

// Assigning the registration to a namespace-scope constant makes it run during static
// initialisation, before any test starts. Google Test takes ownership of the environment object it
// is given, so it is never deleted here.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

// Colours are 0xAARRGGBB and every constant here is fully opaque. Near compares only the low 24
// bits, so alpha never takes part in a pixel check.
constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kLime = 0xFF00FF00;
constexpr ARGB kBlue = 0xFF0000FF;

// The red, green and blue of `pixel` each within `tolerance` of `colour`'s.
::testing::AssertionResult Near(uint32_t pixel, ARGB colour, int tolerance) {
  // Shifts 16, 8 and 0 pick out red, green and blue in turn. The first channel out of range ends
  // the check, and the message then prints the whole pixel rather than that one channel.
  for (int shift : {16, 8, 0}) {
    const int got = static_cast<int>((pixel >> shift) & 0xFF);
    const int want = static_cast<int>((colour >> shift) & 0xFF);
    // Both bounds are inclusive. With tolerance 8 and a wanted 0xFF, any value from 0xF7 up
    // passes, since a channel can never reach the upper bound of 0x107.
    if (got < want - tolerance || got > want + tolerance) {
      char text[64];
      // Masking with 0xFFFFFF drops alpha, so both colours print as six hex digits.
      std::snprintf(text, sizeof text, "pixel %06X, expected about %06X", pixel & 0xFFFFFF,
                    colour & 0xFFFFFF);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

// A GDI+ matrix for the transform getters (the layer has no matrix class).
class Matrix : public NativeWrapper {
 public:
  // Create is handed the flat GdipCreateMatrix entry point. The native pointer it produces reaches
  // matrix_ through the StoreNative override below.
  Matrix() { Create(GDIP_FLAT(GdipCreateMatrix)); }
  // Hands matrix_ and the flat GdipDeleteMatrix entry point to Delete.
  ~Matrix() override { Delete(matrix_, GDIP_FLAT(GdipDeleteMatrix)); }
  // Returns the six affine elements in GDI+ order m11, m12, m21, m22, dx, dy. The array starts
  // zeroed before GDI+ fills it.
  std::array<REAL, 6> Elements() const {
    std::array<REAL, 6> elements{};
    flat::Invoke(GDIP_FLAT(GdipGetMatrixElements), matrix_, elements.data());
    return elements;
  }

 protected:
  // The base class passes the new handle as void*. Storing it typed lets Elements and the
  // destructor hand it straight to the flat API.
  void StoreNative(void* pointer) override { matrix_ = static_cast<Gdiplus::GpMatrix*>(pointer); }

 private:
  Gdiplus::GpMatrix* matrix_ = nullptr;
};

// Each test on this fixture draws through a Graphics bound to the DIB's device context, then reads
// pixels back with surface.Pixel. Results are therefore checked as rendered, not only as reported.
class ShapesOnDib : public ::testing::Test {
 protected:
  // Tests draw in these same units, so shapes and probes stay in step with the surface size.
  static constexpr int kWidth = 100;
  static constexpr int kHeight = 80;
  // Binding to the DC and clearing to white before each test means any pixel a shape does not
  // touch reads as kWhite.
  void SetUp() override {
    ASSERT_TRUE(graphics.GdipCreateFromHDC(surface.Dc()));
    ASSERT_TRUE(graphics.GdipGraphicsClear(kWhite));
  }

  // Declared before graphics, so the DIB and its DC are built first and destroyed after the
  // Graphics that draws on them.
  DibSurface surface{kWidth, kHeight};
  Graphics graphics;
};

// ---- paths

TEST_F(ShapesOnDib, RoundedRectangleFillsItsInsideAndLeavesItsCorners) {
  GraphicsPath path;
  ASSERT_TRUE(path.GdipCreatePath());
  // 50% roundness of an 80 x 60 rectangle gives 40 x 30 corner ellipses, so each corner is cut
  // back by up to 20 px across and 15 px down.
  ASSERT_TRUE(path.AddRoundRect(10, 10, 80, 60, 50));  // corner arcs of 40 x 30
  SolidBrush red;
  ASSERT_TRUE(red.GdipCreateSolidFill(kRed));
  ASSERT_TRUE(graphics.GdipFillPath(red, path));

  // The centre, plus points 2 px in from the middle of each edge. These lie on the straight sides,
  // where no arc reaches.
  for (const auto& [x, y] : {std::pair{50, 40}, {50, 12}, {50, 68}, {12, 40}, {88, 40}}) {
    EXPECT_TRUE(Near(surface.Pixel(x, y), kRed, 0)) << "inside at " << x << "," << y;
  }
  // The first four sit 2-3 px in from each corner, outside the arcs. For (12,12), the top-left
  // ellipse is centred at (30,25) with radii 20 and 15, and (18/20)² + (13/15)² ≈ 1.56 > 1. The
  // last two lie beyond the left and right edges.
  for (const auto& [x, y] : {std::pair{12, 12}, {87, 12}, {87, 67}, {12, 67}, {5, 40}, {95, 40}}) {
    EXPECT_TRUE(Near(surface.Pixel(x, y), kWhite, 0)) << "outside at " << x << "," << y;
  }
}

// Each arc is width and height times the roundness percent, with roundness clamped to 1..100 and
// the result truncated. So 200 x 100 at 0% becomes 1% and gives 2 x 1, while 10 x 10 at 15% gives
// 1.5, truncated to 1.
TEST(GraphicsPathShape, RoundRectClampsRoundnessAndTruncatesTheArcs) {
  struct Case {
    REAL width, height;
    int32_t roundness;
    REAL arcWidth, arcHeight;
  };
  const Case cases[] = {
      {200, 100, 0, 2, 1},                                   // below 1 counts as 1
      {200, 100, -40, 2, 1},     {200, 100, 100, 200, 100},  // the inscribed ellipse
      {200, 100, 250, 200, 100},                             // above 100 counts as 100
      {10, 10, 15, 1, 1},                                    // 1.5 truncated
      {30, 20, 50, 15, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.width << "x" << c.height << " at " << c.roundness << "%");
    GraphicsPath path;
    ASSERT_TRUE(path.GdipCreatePath());
    ASSERT_TRUE(path.AddRoundRect(0, 0, c.width, c.height, c.roundness));
    PointsF points;
    ASSERT_TRUE(path.GetPathPoints(points));
    // These arrays index from 1. points[1] is the start of the first arc and points[4] its end,
    // after two Bézier control points, so at least four points must exist before indexing.
    ASSERT_GE(points.Count(), 4);
    // The first arc runs from the top of its ellipse to its right-hand end.
    EXPECT_NEAR(points[1].X, c.width - c.arcWidth / 2, 0.01);
    EXPECT_NEAR(points[1].Y, 0, 0.01);
    // Worked case: 30 x 20 at 50% gives a 15 x 10 arc, starting at (22.5, 0) and ending at (30,
    // 5).
    EXPECT_NEAR(points[4].X, c.width, 0.01);
    EXPECT_NEAR(points[4].Y, c.arcHeight / 2, 0.01);
  }
}

// Builds a closed four-point path from points and types, then reads it back through each getter to
// show nothing is lost or reordered.
TEST(GraphicsPathData, PointsAndTypesMakeTheRoundTrip) {
  // The Y of 10.25 must come back exactly in the float read-back, but rounds to 10 in the integer
  // read-back below.
  const PointsF points = {{0, 0}, {10, 0}, {10, 10.25f}, {0, 10}};
  const PointTypes types = {PathPointType::Start, PathPointType::Line, PathPointType::Line,
                            PathPointType::Line | PathPointType::CloseSubpath};
  GraphicsPath path;
  ASSERT_TRUE(path.GdipCreatePath2(points, types));

  PathData data;
  ASSERT_TRUE(path.GetPathData(data));
  EXPECT_EQ(data.Count, 4);
  EXPECT_EQ(data.Types, types);
  ASSERT_EQ(data.Points.Count(), 4);
  // With 1-based indexing, 1..4 covers all four points.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(data.Points[i].X, points[i].X) << i;
    EXPECT_EQ(data.Points[i].Y, points[i].Y) << i;
  }

  // Pre-sized to six entries. It must still compare equal to the four types, so the spare room is
  // not returned as padding.
  PointTypes readTypes(6);  // longer than the path
  ASSERT_TRUE(path.GetPathTypes(readTypes));
  EXPECT_EQ(readTypes, types);
  PointsI readPoints;
  ASSERT_TRUE(path.GetPathPointsI(readPoints));
  ASSERT_EQ(readPoints.Count(), 4);
  // The third point, (10, 10.25), reads back with an integer Y of 10.
  EXPECT_EQ(readPoints[3].Y, 10);

  GraphicsPath fromIntegers;
  ASSERT_TRUE(fromIntegers.GdipCreatePath2I(
      {{1, 2}, {3, 4}, {5, 6}}, {PathPointType::Start, PathPointType::Line, PathPointType::Line}));
  EXPECT_EQ(fromIntegers.GdipGetPointCount(), 3);
  PointsF asReals(6);
  // asReals starts with six entries, and passing 3 makes the result exactly three long. Its second
  // entry is the second source point, (3, 4).
  ASSERT_TRUE(fromIntegers.GetPathPoints(asReals, 3));  // an explicit count sizes the array
  ASSERT_EQ(asReals.Count(), 3);
  EXPECT_EQ(asReals[2].X, 3.0f);
}

TEST(GraphicsPathData, AnEmptyPathReportsFalseAndEmptyArrays) {
  GraphicsPath path;
  ASSERT_TRUE(path.GdipCreatePath());
  PathData data;
  // Stale values in all three fields, so the checks below show that GetPathData clears each of
  // them.
  data.Count = 7;
  data.Points = {{1, 1}};
  data.Types = {PathPointType::Line, PathPointType::Bezier};
  // A status no call leaves behind. Reading kOk afterwards shows the status was written by a
  // successful call, so the false result comes from the path being empty.
  LastGdipStatus = 99;
  EXPECT_FALSE(path.GetPathData(data));
  EXPECT_EQ(LastGdipStatus, kOk) << "no call failed";
  EXPECT_EQ(data.Count, 0);
  EXPECT_TRUE(data.Points.Empty());
  EXPECT_TRUE(data.Types.Empty());

  // Unlike GetPathData, GetPathTypes on an empty path returns false and leaves the caller's array
  // as it was.
  const PointTypes kept = {PathPointType::Start, PathPointType::Line, PathPointType::Bezier};
  PointTypes types = kept;
  EXPECT_FALSE(path.GetPathTypes(types));
  EXPECT_EQ(types, kept) << "the array is left as it was";
}

// ---- arrays that GDI+ would misread

TEST(ArrayArguments, MismatchedLengthsAreRefusedWithoutCallingGdiplus) {
  // Each call below would succeed in GDI+ (it reads only as far as the count it is given), so a
  // changed object shows that the call was made.
  GraphicsPath path;
  LinearGradientBrush line;
  ASSERT_TRUE(line.GdipCreateLineBrush({0, 0}, {10, 0}, kRed, kBlue));
  PathGradientBrush gradient;
  ASSERT_TRUE(gradient.GdipCreatePathGradient({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
  Region source;
  ASSERT_TRUE(source.GdipCreateRegionRect({0, 0, 5, 5}));
  // Receives how many bytes GetRegionData wrote.
  uint32_t filled = 0;
  // Serialised data of a valid region, used below with a claimed length 8 bytes longer than it
  // really is.
  const runtime::ByteSet regionData = source.GetRegionData(source.GdipGetRegionDataSize(), filled);
  ASSERT_GT(regionData.Size(), 0u);
  Region region;
  // One colour in the array but a count of four.
  Colours surround = {kLime};
  int32_t surroundCount = 4;
  constexpr PathPointType kStart = PathPointType::Start, kLine = PathPointType::Line;

  struct Case {
    const char* name;
    std::function<bool()> call;
    // An int64 result lets handle identity, counts and packed values all be compared the same way.
    std::function<int64_t()> state;  // what the call must leave unchanged
  };
  // Turns a wrapper's native handle into a number, so a replaced or reset handle shows up as a
  // change.
  const auto native = [](const NativeWrapper& w) {
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(w.GetNative()));
  };
  const Case cases[] = {
      {"path from more points than types",
       [&] {
         // Three points against two types.
         return path.GdipCreatePath2({{0, 0}, {1, 1}, {2, 0}}, {kStart, kLine});
       },
       [&] { return native(path); }},
      {"path from fewer points than types",
       [&] {
         return path.GdipCreatePath2({{0, 0}, {1, 1}}, {kStart, kLine, kLine});
       },
       [&] { return native(path); }},
      {"integer path from fewer types than points",
       [&] {
         return path.GdipCreatePath2I({{0, 0}, {1, 1}}, {kStart, kLine, kLine});
       },
       [&] { return native(path); }},
      {"line blend",
       [&] {
         // Two blend factors against three positions.
         return line.GdipSetLineBlend({0, 1}, {0, 1, 0.5f});
       },
       [&] { return line.GdipGetLineBlendCount(); }},
      {"line preset blend",
       [&] {
         return line.GdipSetLinePresetBlend({kRed, kBlue}, {0, 1, 0.5f});
       },
       [&] { return line.GdipGetLinePresetBlendCount(); }},
      {"path-gradient blend",
       [&] {
         return gradient.GdipSetPathGradientBlend({0, 1}, {0, 1, 0.5f});
       },
       [&] { return gradient.GdipGetPathGradientBlendCount(); }},
      {"path-gradient preset blend",
       [&] {
         return gradient.GdipSetPathGradientPresetBlend({kRed, kBlue}, {0, 1, 0.5f});
       },
       [&] { return gradient.GdipGetPathGradientPresetBlendCount(); }},
      {"surround colours beyond the array",
       [&] {
         int32_t count = 3;
         // A count of 3 names one more colour than the two-element list holds.
         return gradient.GdipSetPathGradientSurroundColorsWithCount({kRed, kBlue}, &count);
       },
       [&] { return gradient.GdipGetPathGradientSurroundColorCount(); }},
      {"surround colours read into a short array",
       [&] { return gradient.GdipGetPathGradientSurroundColorsWithCount(surround, surroundCount); },
       [&] { return int64_t{surroundCount} << 32 | surround[1]; }},
      {"region data shorter than its size",
       [&] {
         // Claims eight bytes more than regionData holds.
         return region.GdipCreateRegionRgnData(regionData,
                                               static_cast<int32_t>(regionData.Size()) + 8);
       },
       [&] { return native(region); }},
  };
  // For each case, the state is snapshotted and the status reset. The wrapper must then return
  // false, report kInvalidParameter and leave the state as it was.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t before = c.state();
    // Starting from kOk means the kInvalidParameter check passes only if this call set it.
    LastGdipStatus = kOk;
    EXPECT_FALSE(c.call());
    EXPECT_EQ(LastGdipStatus, kInvalidParameter);
    EXPECT_EQ(c.state(), before);
  }
}

// ---- regions

TEST(RegionCombine, EachModeKeepsTheRightPoints) {
  // The region (0,0)-(10,10) combined with (5,5)-(15,15), through each combining operation.
  struct Case {
    const char* name;
    // nullopt selects the overload that takes no mode.
    std::optional<CombineMode> mode;  // none: the default
    std::vector<PointF> inside, outside;
  };
  // The first region is (0,0)-(10,10) and the second (5,5)-(15,15). (2,2) lies only in the first,
  // (7,7) in both, (12,12) only in the second and (12,2) in neither.
  const PointF onlyFirst{2, 2}, both{7, 7}, onlySecond{12, 12}, neither{12, 2};
  const Case cases[] = {
      {"default intersects", std::nullopt, {both}, {onlyFirst, onlySecond, neither}},
      {"replace", CombineMode::Replace, {both, onlySecond}, {onlyFirst, neither}},
      {"intersect", CombineMode::Intersect, {both}, {onlyFirst, onlySecond, neither}},
      {"union", CombineMode::Union, {onlyFirst, both, onlySecond}, {neither}},
      {"xor", CombineMode::Xor, {onlyFirst, onlySecond}, {both, neither}},
      {"exclude", CombineMode::Exclude, {onlyFirst}, {both, onlySecond, neither}},
      {"complement", CombineMode::Complement, {onlySecond}, {onlyFirst, both, neither}},
  };
  // The same second rectangle is given as a float rect, an integer rect, a region and a path, so
  // every combine overload meets the same cases.
  const RectF second{5, 5, 10, 10};
  GraphicsPath secondPath;
  ASSERT_TRUE(secondPath.GdipCreatePath());
  ASSERT_TRUE(secondPath.GdipAddPathRectangle(5, 5, 10, 10));
  Region secondRegion;
  ASSERT_TRUE(secondRegion.GdipCreateRegionRect(second));
  // Each combiner passes the mode when one is set and otherwise calls the no-mode overload. The
  // "default" case therefore exercises that overload's own default.
  const std::pair<const char*, std::function<bool(Region&, std::optional<CombineMode>)>>
      combiners[] = {
          {"rect",
           [&](Region& r, auto m) {
             return m ? r.GdipCombineRegionRect(second, *m) : r.GdipCombineRegionRect(second);
           }},
          {"rectI",
           [&](Region& r, auto m) {
             return m ? r.GdipCombineRegionRectI({5, 5, 10, 10}, *m)
                      : r.GdipCombineRegionRectI({5, 5, 10, 10});
           }},
          {"region",
           [&](Region& r, auto m) {
             return m ? r.GdipCombineRegionRegion(secondRegion, *m)
                      : r.GdipCombineRegionRegion(secondRegion);
           }},
          {"path",
           [&](Region& r, auto m) {
             return m ? r.GdipCombineRegionPath(secondPath, *m)
                      : r.GdipCombineRegionPath(secondPath);
           }},
      };
  for (const auto& [combinerName, combine] : combiners) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << combinerName << ": " << c.name);
      // A fresh region for every case, because combining changes the region in place.
      Region region;
      ASSERT_TRUE(region.GdipCreateRegionRectI({0, 0, 10, 10}));
      ASSERT_TRUE(combine(region, c.mode));
      for (const PointF& p : c.inside) {
        EXPECT_TRUE(region.GdipIsVisibleRegionPoint(p, nullptr)) << p.X;
      }
      for (const PointF& p : c.outside)
        EXPECT_FALSE(region.GdipIsVisibleRegionPoint(p, nullptr)) << p.X;
    }
  }
}

TEST_F(ShapesOnDib, RegionFromAPathMinusARectangleFillsOnlyWhatIsLeft) {
  GraphicsPath ellipse;
  ASSERT_TRUE(ellipse.GdipCreatePath());
  ASSERT_TRUE(ellipse.GdipAddPathEllipse(0, 0, 80, 80));
  Region region;
  ASSERT_TRUE(region.GdipCreateRegionPath(ellipse));
  // x from 40 to 80 is the ellipse's right half, leaving a left half 40 px wide, which the bounds
  // check confirms.
  ASSERT_TRUE(region.GdipCombineRegionRect({40, 0, 40, 80}, CombineMode::Exclude));  // right half
  SolidBrush blue;
  ASSERT_TRUE(blue.GdipCreateSolidFill(kBlue));
  ASSERT_TRUE(graphics.GdipFillRegion(blue, region));

  // (20,40) lies in the kept half, (60,40) in the excluded half, and (3,3) in a corner of the
  // bounding square outside the ellipse.
  EXPECT_TRUE(Near(surface.Pixel(20, 40), kBlue, 0));
  EXPECT_TRUE(Near(surface.Pixel(60, 40), kWhite, 0)) << "excluded half";
  EXPECT_TRUE(Near(surface.Pixel(3, 3), kWhite, 0)) << "outside the ellipse";
  EXPECT_EQ(region.GdipGetRegionBoundsI(&graphics).Width, 40);
}

TEST_F(ShapesOnDib, RegionDataAndScansDescribeTheRegion) {
  Region region;
  ASSERT_TRUE(region.GdipCreateRegionRect({0, 0, 10, 10}));
  // Both rectangles span x 0-10 but leave rows 10-19 empty between them, so the region splits into
  // two scans.
  ASSERT_TRUE(region.GdipCombineRegionRect({0, 20, 10, 5}, CombineMode::Union));

  const uint32_t size = region.GdipGetRegionDataSize();
  ASSERT_GT(size, 0u);
  uint32_t filled = 0;
  const runtime::ByteSet data = region.GetRegionData(size, filled);
  // The byte count written must match the size reported beforehand.
  EXPECT_EQ(filled, size);
  Region copy;
  // A region rebuilt from the serialised bytes must equal the original.
  ASSERT_TRUE(copy.GdipCreateRegionRgnData(data, static_cast<int32_t>(size)));
  EXPECT_TRUE(copy.GdipIsEqualRegion(region, &graphics));

  // An identity matrix, so scans come back in the region's own coordinates.
  const Matrix identity;
  RectsI scans;
  // scans[1] is the 10-high top band and scans[2] the 5-high band starting at y 20.
  ASSERT_EQ(region.GetRegionScansI(&identity, scans), 2);
  ASSERT_EQ(scans.Count(), 2);
  EXPECT_EQ(scans[1].Height, 10);
  EXPECT_EQ(scans[2].Y, 20);
  EXPECT_EQ(scans[2].Height, 5);

  ASSERT_TRUE(region.GdipSetEmpty());
  // Pre-filled, to show that the getter empties the array when there are no scans.
  RectsF empty = {{1, 2, 3, 4}};
  EXPECT_EQ(region.GetRegionScans(&identity, empty), 0);
  EXPECT_TRUE(empty.Empty());
  EXPECT_TRUE(region.GdipIsEmptyRegion(&graphics));
}

// ---- brushes

TEST_F(ShapesOnDib, LinearGradientShowsItsEndColoursAtItsEnds) {
  LinearGradientBrush brush;
  ASSERT_TRUE(brush.GdipCreateLineBrush({0, 0}, {kWidth, 0}, kRed, kBlue));
  ASSERT_TRUE(graphics.GdipFillRectangle(brush, 0, 0, kWidth, 10));
  EXPECT_TRUE(Near(surface.Pixel(0, 5), kRed, 8));
  EXPECT_TRUE(Near(surface.Pixel(kWidth - 1, 5), kBlue, 8));
  // Halfway along, red falls from 0xFF and blue rises from 0, so each is near 0x80 and green stays
  // 0.
  EXPECT_TRUE(Near(surface.Pixel(kWidth / 2, 5), 0xFF800080, 12));

  // Zeroed, so the check shows the getter wrote them.
  ARGB start = 0, end = 0;
  ASSERT_TRUE(brush.GetLineColors(start, end));
  EXPECT_EQ(start, kRed);
  EXPECT_EQ(end, kBlue);
}

TEST_F(ShapesOnDib, LinearPresetBlendPutsItsMiddleColourInTheMiddle) {
  LinearGradientBrush brush;
  ASSERT_TRUE(brush.GdipCreateLineBrushFromRect({0, 0, kWidth, 10}, kRed, kBlue,
                                                LinearGradientMode::Horizontal));
  // Three colours at 0, 0.5 and 1 replace the two end colours, so lime sits at mid-width.
  ASSERT_TRUE(brush.GdipSetLinePresetBlend({kRed, kLime, kBlue}, {0, 0.5f, 1}));
  // A horizontal gradient varies only with x, so a band drawn below the brush rectangle still
  // shows the same colours across.
  ASSERT_TRUE(graphics.GdipFillRectangle(brush, RectF{0, 20, kWidth, 10}));
  EXPECT_TRUE(Near(surface.Pixel(kWidth / 2, 25), kLime, 12));
  EXPECT_TRUE(Near(surface.Pixel(0, 25), kRed, 12));

  // Five stale entries. The getter returns 3 and leaves exactly the three blend colours.
  Colours colours = {1, 2, 3, 4, 5};
  Reals positions;
  ASSERT_EQ(brush.GetLinePresetBlend(colours, positions), 3);
  EXPECT_EQ(colours, (Colours{kRed, kLime, kBlue}));
  EXPECT_EQ(positions, (Reals{0, 0.5f, 1}));
}

// All six creation routes must give the Tile wrap mode and report a linear-gradient type.
TEST(LinearGradientBrushCreation, EveryCreationTiles) {
  const RectF rect{0, 0, 10, 10};
  const RectI rectI{0, 0, 10, 10};
  const std::pair<const char*, std::function<bool(LinearGradientBrush&)>> creations[] = {
      {"points",
       [](auto& b) {
         return b.GdipCreateLineBrush({0, 0}, {5, 5}, kRed, kBlue);
       }},
      {"pointsI",
       [](auto& b) {
         return b.GdipCreateLineBrushI({0, 0}, {5, 5}, kRed, kBlue);
       }},
      {"rect",
       [&](auto& b) {
         return b.GdipCreateLineBrushFromRect(rect, kRed, kBlue, LinearGradientMode::Vertical);
       }},
      {"rectI",
       [&](auto& b) {
         return b.GdipCreateLineBrushFromRectI(rectI, kRed, kBlue, LinearGradientMode::Vertical);
       }},
      {"angle",
       [&](auto& b) {
         return b.GdipCreateLineBrushFromRectWithAngle(rect, kRed, kBlue, 30, true);
       }},
      {"angleI",
       [&](auto& b) {
         return b.GdipCreateLineBrushFromRectWithAngleI(rectI, kRed, kBlue, 30, false);
       }},
  };
  for (const auto& [name, create] : creations) {
    SCOPED_TRACE(name);
    LinearGradientBrush brush;
    ASSERT_TRUE(create(brush));
    EXPECT_EQ(brush.GdipGetLineWrapMode(), WrapMode::Tile);
    EXPECT_EQ(brush.GdipGetBrushType(), BrushType::LinearGradient);
  }
}

// A clone, or a pen's brush, goes into a wrapper of its source's kind only: a brush of a known kind
// into its own kind, a brush of unknown kind into a Brush, a path into a path, a region into a
// region.
template <typename Source, typename Target>
concept BrushClonesInto = requires(Source& source, Target& target) {
  // Satisfied only when GdipCloneBrush accepts Target, so the static_asserts check at compile time
  // which pairings the overloads allow.
  source.GdipCloneBrush(target);
};
template <typename Target>
concept PenBrushGoesInto = requires(Pen& pen, Target& target) {
  pen.GdipGetPenBrushFill(target);
};
template <typename Source, typename Target>
concept ShapeClonesInto = requires(Source& source, Target& target) {
  // Satisfied if either cloning method accepts target, so one concept covers both paths and
  // regions.
  requires requires { source.GdipClonePath(target); } || requires {
    source.GdipCloneRegion(target);
  };
};
// The negative checks: a linear-gradient clone goes into neither SolidBrush nor plain Brush, and a
// plain Brush goes into no SolidBrush.
static_assert(BrushClonesInto<LinearGradientBrush, LinearGradientBrush> &&
              BrushClonesInto<Brush, Brush> && !BrushClonesInto<LinearGradientBrush, SolidBrush> &&
              !BrushClonesInto<LinearGradientBrush, Brush> && !BrushClonesInto<Brush, SolidBrush>);
// The pen's brush can be fetched only into a plain Brush, not into a specific kind or a Pen.
static_assert(PenBrushGoesInto<Brush> && !PenBrushGoesInto<SolidBrush> && !PenBrushGoesInto<Pen>);
static_assert(ShapeClonesInto<GraphicsPath, GraphicsPath> && ShapeClonesInto<Region, Region> &&
              !ShapeClonesInto<GraphicsPath, Region> && !ShapeClonesInto<Region, GraphicsPath>);

TEST(BrushPointers, TheBaseAndTheLeafFollowEachOther) {
  LinearGradientBrush brush;
  // A marker. If it is unchanged after the delete, no GDI+ call was made.
  LastGdipStatus = 12345;
  EXPECT_FALSE(brush.GdipDeleteBrush());
  EXPECT_EQ(LastGdipStatus, 12345) << "a brush never created makes no call";

  ASSERT_TRUE(brush.GdipCreateLineBrush({0, 0}, {10, 0}, kRed, kBlue));
  // The wrap-mode setter goes through the leaf pointer and the type query through the base
  // pointer. Both succeeding shows that creation set both pointers.
  EXPECT_TRUE(brush.GdipSetLineWrapMode(WrapMode::TileFlipX));  // leaf pointer
  EXPECT_EQ(brush.GdipGetLineWrapMode(), WrapMode::TileFlipX);
  EXPECT_EQ(brush.GdipGetBrushType(), BrushType::LinearGradient);  // base pointer

  LinearGradientBrush clone;
  // The clone's leaf pointer must be set as well, or the wrap-mode getter on the clone would not
  // reach GDI+.
  ASSERT_TRUE(brush.GdipCloneBrush(clone));
  EXPECT_EQ(clone.GdipGetBrushType(), BrushType::LinearGradient);
  EXPECT_EQ(clone.GdipGetLineWrapMode(), WrapMode::TileFlipX) << "the clone's leaf pointer";

  // Deleting through the base must clear the leaf pointer too, which is why the later setter fails
  // with kInvalidParameter.
  ASSERT_TRUE(brush.GdipDeleteBrush());
  EXPECT_FALSE(brush.GdipSetLineWrapMode(WrapMode::Tile))
      << "the leaf copy is emptied with the base";
  EXPECT_EQ(LastGdipStatus, kInvalidParameter);
}

TEST_F(ShapesOnDib, PathGradientShowsItsCentreAndSurroundColours) {
  PathGradientBrush brush;
  // An 80 x 80 square as the gradient's boundary, matching the filled rectangle below.
  ASSERT_TRUE(brush.GdipCreatePathGradient({{0, 0}, {80, 0}, {80, 80}, {0, 80}}));
  EXPECT_EQ(brush.GdipGetPathGradientWrapMode(), WrapMode::Clamp)
      << "clamped unless told otherwise";
  ASSERT_TRUE(brush.GdipSetPathGradientCenterColor(kRed));
  ASSERT_TRUE(brush.GdipSetPathGradientSurroundColorsWithCount({kBlue}));
  ASSERT_TRUE(graphics.GdipFillRectangle(brush, 0, 0, 80, 80));
  // The centre shows the centre colour, while points 1-2 px inside the left and bottom edges show
  // the surround colour.
  EXPECT_TRUE(Near(surface.Pixel(40, 40), kRed, 16));
  EXPECT_TRUE(Near(surface.Pixel(1, 40), kBlue, 16));
  EXPECT_TRUE(Near(surface.Pixel(40, 78), kBlue, 16));

  // Four slots and a count of four. Only the first slot is checked.
  Colours surround = {0, 0, 0, 0};
  int32_t count = 4;
  ASSERT_TRUE(brush.GdipGetPathGradientSurroundColorsWithCount(surround, count));
  EXPECT_EQ(surround[1], kBlue);
}

TEST_F(ShapesOnDib, PathGradientFromAPathTakesTheGivenSurroundCount) {
  GraphicsPath ellipse;
  ASSERT_TRUE(ellipse.GdipCreatePath());
  ASSERT_TRUE(ellipse.GdipAddPathEllipse(0, 0, 80, 80));
  PathGradientBrush brush;
  ASSERT_TRUE(brush.GdipCreatePathGradientFromPath(ellipse));
  ASSERT_TRUE(brush.GdipSetPathGradientCenterColor(kWhite));
  // count is in-out: one colour is asked for out of the two given.
  int32_t count = 1;
  ASSERT_TRUE(brush.GdipSetPathGradientSurroundColorsWithCount({kBlue, kRed}, &count));
  EXPECT_EQ(count, 1) << "GDI+ writes back how many colours it took";
  ASSERT_TRUE(graphics.GdipFillPath(brush, ellipse));
  EXPECT_TRUE(Near(surface.Pixel(40, 40), kWhite, 24));
  // The wide tolerance allows for (40,2) lying just inside the ellipse edge rather than on it.
  EXPECT_TRUE(Near(surface.Pixel(40, 2), kBlue, 40));
  EXPECT_TRUE(Near(surface.Pixel(2, 2), kWhite, 0)) << "outside the ellipse";
}

// ---- pens

TEST_F(ShapesOnDib, PenFromAGradientBrushDrawsInTheBrushColours) {
  LinearGradientBrush brush;
  ASSERT_TRUE(brush.GdipCreateLineBrush({0, 0}, {kWidth, 0}, kRed, kBlue));
  Pen pen;
  // A 4-wide pen whose fill is the gradient, so its fill type reports the brush's kind.
  ASSERT_TRUE(pen.GdipCreatePen2(brush, 4));
  EXPECT_EQ(pen.GdipGetPenFillType(), PenType::LinearGradient);
  ASSERT_TRUE(graphics.GdipDrawLine(pen, 0, 40, kWidth, 40));
  EXPECT_TRUE(Near(surface.Pixel(1, 40), kRed, 12));
  EXPECT_TRUE(Near(surface.Pixel(kWidth - 2, 40), kBlue, 12));
  // (50,30) is 10 px above the line, beyond half the 4 px width.
  EXPECT_TRUE(Near(surface.Pixel(50, 30), kWhite, 0)) << "off the line";

  Brush fill;
  // Fetched into a plain Brush, the only kind allowed, yet its type still reads as a linear
  // gradient.
  ASSERT_TRUE(pen.GdipGetPenBrushFill(fill));
  EXPECT_EQ(fill.GdipGetBrushType(), BrushType::LinearGradient);
}

TEST(PenSettings, UnitsAndDashes) {
  Pen pen;
  ASSERT_TRUE(pen.GdipCreatePen1(kRed, 1));
  EXPECT_EQ(pen.GdipGetPenUnit(), Unit::World) << "world units when no unit is given";
  Pen pixels;
  ASSERT_TRUE(pixels.GdipCreatePen1(kRed, 2, Unit::Pixel));
  EXPECT_EQ(pixels.GdipGetPenUnit(), Unit::Pixel);

  // Pre-filled, so the checks show a solid pen returns 0 and empties the array.
  Reals dashes = {7, 7};
  EXPECT_EQ(pen.GetPenDashArray(dashes), 0) << "a solid pen has no dashes";
  EXPECT_TRUE(dashes.Empty());
  // Lengths alternate dash and gap: 3 on, 1 off, 2 on, 1 off.
  ASSERT_TRUE(pen.GdipSetPenDashArray({3, 1, 2, 1}));
  EXPECT_EQ(pen.GetPenDashArray(dashes), 4);
  EXPECT_EQ(dashes, (Reals{3, 1, 2, 1}));

  // Positions across the pen width taken in pairs, 0-0.25 and 0.75-1, giving two stripes with a
  // gap between.
  ASSERT_TRUE(pen.GdipSetPenCompoundArray({0, 0.25f, 0.75f, 1}));
  Reals compound;
  EXPECT_EQ(pen.GetPenCompoundArray(compound), 4);
  EXPECT_EQ(compound, (Reals{0, 0.25f, 0.75f, 1}));
}

// ---- transforms about a centre

TEST(TransformAboutACentre, ScaleAtAndRotateAtKeepTheCentreInBothOrders) {
  // About (10, 20): scaling by (2, 3) gives x' = 2x - 10, y' = 3y - 40; a quarter turn gives
  // x' = -y + 30, y' = x + 10. Elements: m11, m12, m21, m22, dx, dy.
  const PointF centre{10, 20};
  // Check at the centre: 2·10 − 10 = 10 and 3·20 − 40 = 20, so (10,20) maps to itself.
  const std::array<REAL, 6> scaled = {2, 0, 0, 3, -10, -40};
  // Check at the centre: (−20 + 30, 10 + 10) = (10, 20).
  const std::array<REAL, 6> turned = {0, 1, -1, 0, 30, 10};
  LinearGradientBrush line;
  ASSERT_TRUE(line.GdipCreateLineBrush({0, 0}, {10, 0}, kRed, kBlue));
  PathGradientBrush gradient;
  ASSERT_TRUE(gradient.GdipCreatePathGradient({{0, 0}, {10, 0}, {10, 10}}));
  Pen pen;
  ASSERT_TRUE(pen.GdipCreatePen1(kRed, 1));
  struct Case {
    const char* name;
    std::function<bool(MatrixOrder order, Matrix& result)> transform;
    std::array<REAL, 6> expected;
  };
  // (The test's GDI+ does not rotate line-brush transforms, so the line brush is only scaled.)
  const Case cases[] = {
      {"line brush ScaleAt",
       [&](MatrixOrder order, Matrix& m) {
         // Each case resets the transform first, so the result is composed onto identity. That is
         // why prepending and appending must give the same elements.
         return line.GdipResetLineTransform() && line.ScaleAt(2, 3, centre, order) &&
                line.GdipGetLineTransform(m);
       },
       scaled},
      {"path gradient ScaleAt",
       [&](MatrixOrder order, Matrix& m) {
         return gradient.GdipResetPathGradientTransform() &&
                gradient.ScaleAt(2, 3, centre, order) && gradient.GdipGetPathGradientTransform(m);
       },
       scaled},
      {"path gradient RotateAt",
       [&](MatrixOrder order, Matrix& m) {
         return gradient.GdipResetPathGradientTransform() && gradient.RotateAt(90, centre, order) &&
                gradient.GdipGetPathGradientTransform(m);
       },
       turned},
      {"pen ScaleAt",
       [&](MatrixOrder order, Matrix& m) {
         return pen.GdipResetPenTransform() && pen.ScaleAt(2, 3, centre, order) &&
                pen.GdipGetPenTransform(m);
       },
       scaled},
      {"pen RotateAt",
       [&](MatrixOrder order, Matrix& m) {
         return pen.GdipResetPenTransform() && pen.RotateAt(90, centre, order) &&
                pen.GdipGetPenTransform(m);
       },
       turned},
  };
  for (const Case& c : cases) {
    for (const MatrixOrder order : {MatrixOrder::Prepend, MatrixOrder::Append}) {
      SCOPED_TRACE(::testing::Message()
                   << c.name << (order == MatrixOrder::Prepend ? ", prepended" : ", appended"));
      // A fresh matrix for each run, so no elements carry over from the last case.
      Matrix matrix;
      ASSERT_TRUE(c.transform(order, matrix));
      const auto elements = matrix.Elements();
      for (size_t i = 0; i < elements.size(); ++i) {
        // The 1e-4 tolerance absorbs float error, since the sine and cosine of 90° are not exact
        // in floating point.
        EXPECT_NEAR(elements[i], c.expected[i], 1e-4) << i;
      }
    }
  }
}

}  // namespace
