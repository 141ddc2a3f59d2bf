// The picture routines: ARGB back to COLORREF, the mean colour of pictures from bytes and from
// files, edges faded into a colour, and the picture kept for each placement mode.
#include "skin/paint/pictures.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <oleauto.h>

#include <cstring>
#include <vector>

#include "runtime/system_values.h"
#include "tests/engine/picture_fixture.h"
#include "tests/gdiplus/gdiplus_fixture.h"

namespace {

using namespace picture_test;
using paint_test::Blend;
using paint_test::Near;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

constexpr COLORREF kBlackMean = 0xFF000000;

TEST(FromArgbTest, ExchangesRedAndBlueAndHandsTheAlphaBack) {
  struct Case {
    gdip::ARGB argb;
    COLORREF colour;
    int alpha;
  };
  const Case cases[] = {
      {0xFF112233, 0x332211, 0xFF}, {0x80FF0000, 0x0000FF, 0x80}, {0x0000FF00, 0x00FF00, 0x00},
      {0x7F0000AB, 0xAB0000, 0x7F}, {0xFFFFFFFF, 0xFFFFFF, 0xFF}, {0x01000000, 0x000000, 0x01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.argb);
    const skin::ColourAndAlpha parts = skin::FromArgb(c.argb);
    EXPECT_EQ(parts.colour, c.colour);
    EXPECT_EQ(parts.alpha, c.alpha);
    // The inverse of ToArgb both ways.
    EXPECT_EQ(skin::ToArgb(parts.colour, parts.alpha, true), c.argb);
    const skin::ColourAndAlpha back = skin::FromArgb(skin::ToArgb(c.colour, c.alpha, true));
    EXPECT_EQ(back.colour, c.colour);
    EXPECT_EQ(back.alpha, c.alpha);
  }
}

// The sampling is reseeded from the date: the day count the runtime reads is the system's own
// automation date of the moment.
TEST(MeanPictureColourTest, TheDayCountIsTheAutomationDateOfNow) {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  now.wMilliseconds = 0;
  double expected = 0;
  ASSERT_TRUE(SystemTimeToVariantTime(&now, &expected));
  EXPECT_NEAR(runtime::LocalDayCount(), expected, 2.0 / 86400);  // two seconds
  EXPECT_GT(expected, 45000);                                    // after 2023
}

TEST(MeanPictureColourTest, AOneColourPictureGivesThatColourWithTheTopByteSet) {
  for (const COLORREF colour :
       {RGB(0, 0, 0), RGB(255, 255, 255), RGB(12, 200, 77), RGB(255, 0, 0), RGB(0, 0, 255)}) {
    SCOPED_TRACE(testing::Message() << std::hex << colour);
    EXPECT_EQ(skin::MeanPictureColour(SolidPicture(37, 23, colour), {}, skin::kMeanColourSamples),
              0xFF000000 | colour);
  }
}

// Four quarters: red, green, blue and black.
runtime::ByteSet Quarters() {
  return PictureOf(200, 120,
                   {{0, 0, 100, 60, RGB(255, 0, 0)},
                    {100, 0, 100, 60, RGB(0, 255, 0)},
                    {0, 60, 100, 60, RGB(0, 0, 255)},
                    {100, 60, 100, 60, RGB(0, 0, 0)}});
}

// Day counts of dates far apart, so that the sampling is checked on more than the day of the run.
constexpr double kDays[] = {36526.0, 45000.25, 45658.5, 47000.75, 54789.99};

TEST(MeanPictureColourTest, SamplesSpreadOverTheWholePicture) {
  // A mean that saw only one row, one column or one quarter would be far from a quarter of each.
  const Decoded quarters(Quarters());
  ASSERT_TRUE(quarters.Ok());
  for (const double day : kDays) {
    SCOPED_TRACE(testing::Message() << "day " << day);
    const COLORREF mean =
        skin::MeanColourOfDecoded(quarters.Bitmap(), skin::kMeanColourSamples, day);
    EXPECT_EQ(mean >> 24, 0xFFu);
    EXPECT_NEAR(GetRValue(mean), 64, 16);
    EXPECT_NEAR(GetGValue(mean), 64, 16);
    EXPECT_NEAR(GetBValue(mean), 64, 16);
  }
}

TEST(MeanPictureColourTest, TheSamePictureGivesTheSameMeanAllDayAndAnotherOnAnotherDay) {
  const Decoded quarters(Quarters());
  ASSERT_TRUE(quarters.Ok());
  const auto mean = [&](double day) {
    return skin::MeanColourOfDecoded(quarters.Bitmap(), 50, day);
  };
  EXPECT_EQ(mean(45000.0), mean(45000.99));
  EXPECT_NE(mean(45000.0), mean(45001.0)) << "the sampling does not follow the date";
}

TEST(MeanPictureColourTest, APictureThatDoesNotDecodeIsBlack) {
  const char text[] = "not a picture";
  EXPECT_EQ(skin::MeanPictureColour(runtime::ByteSet(text, sizeof text), {}, 2000), kBlackMean);
  EXPECT_EQ(skin::MeanPictureColour({}, {}, 2000), kBlackMean);
  EXPECT_EQ(skin::MeanPictureColour({}, "C:\\no such folder\\no such picture.png", 2000),
            kBlackMean);
}

TEST(MeanPictureColourTest, ANamedFileWinsOverTheBytes) {
  const TemporaryFile file(SolidPicture(20, 20, RGB(10, 20, 30)));
  const runtime::ByteSet bytes = SolidPicture(20, 20, RGB(200, 100, 0));
  EXPECT_EQ(skin::MeanPictureColour(bytes, file.Name(), 2000), 0xFF000000 | RGB(10, 20, 30));
  EXPECT_EQ(skin::MeanPictureColour(bytes, {}, 2000), 0xFF000000 | RGB(200, 100, 0));
}

// FadePictureEdges on a 1000 x 400 picture: bands 300 pixels wide and high.
TEST(FadePictureEdgesTest, FadesASideBandAndTheBottomBandEachAThirdOfTheWidthIntoTheColour) {
  // The picture has no red, the colour much: along a side band the red rises from 0 to the
  // colour's. How the band's transparent white end mixes with the colour on the way is left to
  // GDI+, so only the red is compared there.
  constexpr COLORREF kPicture = RGB(0, 40, 160);
  constexpr COLORREF kColour = RGB(240, 200, 20);
  const Rgb picture = RgbOf(kPicture);
  const Rgb colour = RgbOf(kColour);
  // Halfway down the bottom band: the colour at half alpha.
  const Rgb bottomHalfway = Blend(picture, colour, 128);

  struct Probe {
    int x, y;
    Rgb expected;
    int tolerance;
  };
  // Red at x along the side band, a quarter, a half and three quarters of the colour's.
  struct RedProbe {
    int x, red;
  };
  struct Case {
    const char* name;
    bool leftBand;
    std::vector<Probe> probes;
    std::vector<RedProbe> ramp;
  };
  const Case cases[] = {
      {"right band",
       false,
       {{10, 10, picture, 0},
        {699, 99, picture, 0},
        {700, 50, picture, 0},  // the band starts after its first column
        {500, 100, picture, 0},
        {999, 50, colour, 4},
        {300, 250, bottomHalfway, 6},
        {300, 399, colour, 4},
        {999, 399, colour, 4}},
       {{775, 60}, {850, 120}, {925, 180}}},
      {"left band",
       true,
       {{990, 10, picture, 0},
        {300, 50, picture, 0},
        {500, 100, picture, 0},
        {0, 50, colour, 4},
        {600, 250, bottomHalfway, 6},
        {600, 399, colour, 4},
        {0, 399, colour, 4}},
       {{75, 180}, {150, 120}, {225, 60}}},
  };
  const runtime::ByteSet original = SolidPicture(1000, 400, kPicture);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const runtime::ByteSet faded = skin::FadePictureEdges(original, {}, kColour, c.leftBand);
    ASSERT_GE(faded.Size(), 8u);
    EXPECT_EQ(std::memcmp(faded.Data(), "\x89PNG", 4), 0);
    const Decoded result(faded);
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.Width(), 1000);
    EXPECT_EQ(result.Height(), 400);
    for (const Probe& probe : c.probes) {
      SCOPED_TRACE(testing::Message() << "at " << probe.x << ", " << probe.y);
      EXPECT_TRUE(Near(result.At(probe.x, probe.y), probe.expected, probe.tolerance));
    }
    for (const RedProbe& probe : c.ramp) {
      EXPECT_NEAR(static_cast<int>(result.At(probe.x, 50) >> 16), probe.red, 6) << "x " << probe.x;
    }
  }
}

TEST(FadePictureEdgesTest, ReadsANamedFileAndGivesNothingForAnUndecodablePicture) {
  const TemporaryFile file(SolidPicture(300, 200, RGB(0, 0, 255)));
  const Decoded fromFile(skin::FadePictureEdges({}, file.Name(), RGB(255, 0, 0), false));
  ASSERT_TRUE(fromFile.Ok());
  EXPECT_EQ(fromFile.Width(), 300);
  EXPECT_EQ(fromFile.At(5, 5), 0x0000FFu);
  EXPECT_TRUE(Near(fromFile.At(299, 5), 0xFF0000, 4));

  const char text[] = "not a picture";
  EXPECT_TRUE(skin::FadePictureEdges(runtime::ByteSet(text, sizeof text), {}, 0, false).Empty());
  EXPECT_TRUE(skin::FadePictureEdges({}, {}, 0, true).Empty());
}

TEST(FadePictureEdgesTest, APictureTooNarrowForABandIsCopied) {
  // Three pixels wide: the band is 0 pixels, so nothing is faded.
  const Decoded result(
      skin::FadePictureEdges(SolidPicture(3, 3, RGB(1, 2, 3)), {}, 0xFFFFFF, false));
  ASSERT_TRUE(result.Ok());
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(result.At(x, y), 0x010203u) << x << ", " << y;
  }
}

TEST(PictureForModeTest, TheFadedModesFadeAndTheOthersKeepThePicture) {
  using Mode = skin::PictureMode;
  const runtime::ByteSet bytes = SolidPicture(300, 200, RGB(0, 0, 255));
  // Values outside the list (a caller's 9 or -1) keep the picture too.
  for (const Mode mode : {Mode::Centred, Mode::Stretched, Mode::TopLeft, Mode{9}, Mode{-1}}) {
    EXPECT_EQ(skin::PictureForMode(bytes, {}, mode, RGB(255, 0, 0)), bytes)
        << "mode " << static_cast<int>(mode);
  }
  const Decoded right(skin::PictureForMode(bytes, {}, Mode::FadedRight, RGB(255, 0, 0)));
  ASSERT_TRUE(right.Ok());
  EXPECT_TRUE(Near(right.At(299, 5), 0xFF0000, 4));
  EXPECT_EQ(right.At(5, 5), 0x0000FFu);
  const Decoded left(skin::PictureForMode(bytes, {}, Mode::FadedLeft, RGB(255, 0, 0)));
  ASSERT_TRUE(left.Ok());
  EXPECT_TRUE(Near(left.At(0, 5), 0xFF0000, 4));
  EXPECT_EQ(left.At(294, 5), 0x0000FFu);
}

TEST(PictureForModeTest, AFileIsKeptAsPngBytes) {
  // A BMP file comes back as a PNG of the same picture.
  const TemporaryFile file(PictureOf(40, 30, {{0, 0, 40, 30, RGB(9, 8, 7)}}, gdip::kBmpFormat));
  const runtime::ByteSet kept =
      skin::PictureForMode({}, file.Name(), skin::PictureMode::TopLeft, 0);
  ASSERT_GE(kept.Size(), 8u);
  EXPECT_EQ(std::memcmp(kept.Data(), "\x89PNG", 4), 0);
  const Decoded decoded(kept);
  ASSERT_TRUE(decoded.Ok());
  EXPECT_EQ(decoded.Width(), 40);
  EXPECT_EQ(decoded.At(20, 15), 0x090807u);
  EXPECT_TRUE(skin::PictureForMode({}, "C:\\no such folder\\no such picture.bmp",
                                   skin::PictureMode::TopLeft, 0)
                  .Empty());
}

}  // namespace
