// The named GDI+ kinds: each name has the platform header's value, a named value reaches GDI+ as
// that value and comes back as the same name, and the rotations and flips turn pictures as named.
#include "gdiplus/modes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "gdiplus/brush.h"
#include "gdiplus/font.h"
#include "gdiplus/graphics.h"
#include "gdiplus/image.h"
#include "gdiplus/path.h"
#include "gdiplus/pen.h"
#include "gdiplus/string_format.h"
#include "tests/gdiplus/gdiplus_fixture.h"

using namespace gdip;

namespace {

// gtest takes ownership of the environment and runs its SetUp before the first test of the
// program. The returned pointer is kept only so that the registration runs during static
// initialisation, without a main of this file's own.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

// ---- every name has the platform header's value, in a value of GDI+'s size

template <typename Ours, typename Theirs>
constexpr bool Same(Ours ours, Theirs theirs) {
  // A scoped enum cannot be compared with the header's plain enumerators or integer constants
  // directly, so both sides are widened to int64_t and their numbers are compared. For example,
  // Same(SmoothingMode::AntiAlias, Gdiplus::SmoothingModeAntiAlias) is true only if the two
  // enumerators hold the same number. Being constexpr, it can run inside the static_asserts below.
  return static_cast<int64_t>(ours) == static_cast<int64_t>(theirs);
}

// Equal sizes let a named value stand wherever GDI+ expects its own type. PixelFormat is measured
// against INT because the header's pixel formats are plain integer constants, not an enum.
// PathPointType is measured against BYTE because GDI+ keeps one byte of type per path point.
// EncoderValueType is measured against the Type field of an encoder parameter.
static_assert(sizeof(SmoothingMode) == sizeof(Gdiplus::SmoothingMode) &&
              sizeof(Unit) == sizeof(Gdiplus::Unit) && sizeof(PixelFormat) == sizeof(INT) &&
              sizeof(PathPointType) == sizeof(BYTE) &&
              sizeof(EncoderValueType) == sizeof(Gdiplus::EncoderParameter::Type));

// These checks run at compile time, so a name that drifts from the header breaks the build rather
// than a test. A failing static_assert reports its whole conjunction, so the culprit has to be
// found by reading the comparisons one by one.
static_assert(Same(SmoothingMode::Default, Gdiplus::SmoothingModeDefault) &&
              Same(SmoothingMode::HighSpeed, Gdiplus::SmoothingModeHighSpeed) &&
              Same(SmoothingMode::HighQuality, Gdiplus::SmoothingModeHighQuality) &&
              Same(SmoothingMode::None, Gdiplus::SmoothingModeNone) &&
              Same(SmoothingMode::AntiAlias, Gdiplus::SmoothingModeAntiAlias) &&
              Same(SmoothingMode::AntiAlias8x8, Gdiplus::SmoothingModeAntiAlias8x8));
static_assert(Same(InterpolationMode::Default, Gdiplus::InterpolationModeDefault) &&
              Same(InterpolationMode::LowQuality, Gdiplus::InterpolationModeLowQuality) &&
              Same(InterpolationMode::HighQuality, Gdiplus::InterpolationModeHighQuality) &&
              Same(InterpolationMode::Bilinear, Gdiplus::InterpolationModeBilinear) &&
              Same(InterpolationMode::Bicubic, Gdiplus::InterpolationModeBicubic) &&
              Same(InterpolationMode::NearestNeighbor, Gdiplus::InterpolationModeNearestNeighbor) &&
              Same(InterpolationMode::HighQualityBilinear,
                   Gdiplus::InterpolationModeHighQualityBilinear) &&
              Same(InterpolationMode::HighQualityBicubic,
                   Gdiplus::InterpolationModeHighQualityBicubic));
static_assert(Same(CompositingMode::SourceOver, Gdiplus::CompositingModeSourceOver) &&
              Same(CompositingMode::SourceCopy, Gdiplus::CompositingModeSourceCopy));
static_assert(Same(CompositingQuality::Default, Gdiplus::CompositingQualityDefault) &&
              Same(CompositingQuality::HighSpeed, Gdiplus::CompositingQualityHighSpeed) &&
              Same(CompositingQuality::HighQuality, Gdiplus::CompositingQualityHighQuality) &&
              Same(CompositingQuality::GammaCorrected, Gdiplus::CompositingQualityGammaCorrected) &&
              Same(CompositingQuality::AssumeLinear, Gdiplus::CompositingQualityAssumeLinear));
static_assert(Same(PixelOffsetMode::Default, Gdiplus::PixelOffsetModeDefault) &&
              Same(PixelOffsetMode::HighSpeed, Gdiplus::PixelOffsetModeHighSpeed) &&
              Same(PixelOffsetMode::HighQuality, Gdiplus::PixelOffsetModeHighQuality) &&
              Same(PixelOffsetMode::None, Gdiplus::PixelOffsetModeNone) &&
              Same(PixelOffsetMode::Half, Gdiplus::PixelOffsetModeHalf));
static_assert(
    Same(TextRenderingHint::SystemDefault, Gdiplus::TextRenderingHintSystemDefault) &&
    Same(TextRenderingHint::SingleBitPerPixelGridFit,
         Gdiplus::TextRenderingHintSingleBitPerPixelGridFit) &&
    Same(TextRenderingHint::SingleBitPerPixel, Gdiplus::TextRenderingHintSingleBitPerPixel) &&
    Same(TextRenderingHint::AntiAliasGridFit, Gdiplus::TextRenderingHintAntiAliasGridFit) &&
    Same(TextRenderingHint::AntiAlias, Gdiplus::TextRenderingHintAntiAlias) &&
    Same(TextRenderingHint::ClearTypeGridFit, Gdiplus::TextRenderingHintClearTypeGridFit));
static_assert(Same(Unit::World, Gdiplus::UnitWorld) && Same(Unit::Display, Gdiplus::UnitDisplay) &&
              Same(Unit::Pixel, Gdiplus::UnitPixel) && Same(Unit::Point, Gdiplus::UnitPoint) &&
              Same(Unit::Inch, Gdiplus::UnitInch) && Same(Unit::Document, Gdiplus::UnitDocument) &&
              Same(Unit::Millimeter, Gdiplus::UnitMillimeter));
static_assert(Same(MatrixOrder::Prepend, Gdiplus::MatrixOrderPrepend) &&
              Same(MatrixOrder::Append, Gdiplus::MatrixOrderAppend));
static_assert(Same(CoordinateSpace::World, Gdiplus::CoordinateSpaceWorld) &&
              Same(CoordinateSpace::Page, Gdiplus::CoordinateSpacePage) &&
              Same(CoordinateSpace::Device, Gdiplus::CoordinateSpaceDevice));
static_assert(Same(CombineMode::Replace, Gdiplus::CombineModeReplace) &&
              Same(CombineMode::Intersect, Gdiplus::CombineModeIntersect) &&
              Same(CombineMode::Union, Gdiplus::CombineModeUnion) &&
              Same(CombineMode::Xor, Gdiplus::CombineModeXor) &&
              Same(CombineMode::Exclude, Gdiplus::CombineModeExclude) &&
              Same(CombineMode::Complement, Gdiplus::CombineModeComplement));
static_assert(Same(FillMode::Alternate, Gdiplus::FillModeAlternate) &&
              Same(FillMode::Winding, Gdiplus::FillModeWinding) &&
              Same(WarpMode::Perspective, Gdiplus::WarpModePerspective) &&
              Same(WarpMode::Bilinear, Gdiplus::WarpModeBilinear) &&
              Same(FlushIntention::Flush, Gdiplus::FlushIntentionFlush) &&
              Same(FlushIntention::Sync, Gdiplus::FlushIntentionSync));
// TypeMask, DashMode, Marker and CloseSubpath are bit values that share a point's type byte with
// Start, Line or Bezier. The header spells them with an extra "Path" in the name.
static_assert(Same(PathPointType::Start, Gdiplus::PathPointTypeStart) &&
              Same(PathPointType::Line, Gdiplus::PathPointTypeLine) &&
              Same(PathPointType::Bezier, Gdiplus::PathPointTypeBezier) &&
              Same(PathPointType::TypeMask, Gdiplus::PathPointTypePathTypeMask) &&
              Same(PathPointType::DashMode, Gdiplus::PathPointTypePathDashMode) &&
              Same(PathPointType::Marker, Gdiplus::PathPointTypePathMarker) &&
              Same(PathPointType::CloseSubpath, Gdiplus::PathPointTypeCloseSubpath));
static_assert(Same(WrapMode::Tile, Gdiplus::WrapModeTile) &&
              Same(WrapMode::TileFlipX, Gdiplus::WrapModeTileFlipX) &&
              Same(WrapMode::TileFlipY, Gdiplus::WrapModeTileFlipY) &&
              Same(WrapMode::TileFlipXY, Gdiplus::WrapModeTileFlipXY) &&
              Same(WrapMode::Clamp, Gdiplus::WrapModeClamp));
static_assert(Same(LinearGradientMode::Horizontal, Gdiplus::LinearGradientModeHorizontal) &&
              Same(LinearGradientMode::Vertical, Gdiplus::LinearGradientModeVertical) &&
              Same(LinearGradientMode::ForwardDiagonal,
                   Gdiplus::LinearGradientModeForwardDiagonal) &&
              Same(LinearGradientMode::BackwardDiagonal,
                   Gdiplus::LinearGradientModeBackwardDiagonal));
static_assert(Same(BrushType::SolidColor, Gdiplus::BrushTypeSolidColor) &&
              Same(BrushType::HatchFill, Gdiplus::BrushTypeHatchFill) &&
              Same(BrushType::TextureFill, Gdiplus::BrushTypeTextureFill) &&
              Same(BrushType::PathGradient, Gdiplus::BrushTypePathGradient) &&
              Same(BrushType::LinearGradient, Gdiplus::BrushTypeLinearGradient) &&
              Same(PenType::SolidColor, Gdiplus::PenTypeSolidColor) &&
              Same(PenType::HatchFill, Gdiplus::PenTypeHatchFill) &&
              Same(PenType::TextureFill, Gdiplus::PenTypeTextureFill) &&
              Same(PenType::PathGradient, Gdiplus::PenTypePathGradient) &&
              Same(PenType::LinearGradient, Gdiplus::PenTypeLinearGradient));
// The wrapper spells the name Centre while the header spells it Center. The comparison ties the
// two spellings to the same number.
static_assert(Same(PenAlignment::Centre, Gdiplus::PenAlignmentCenter) &&
              Same(PenAlignment::Inset, Gdiplus::PenAlignmentInset));
static_assert(Same(LineCap::Flat, Gdiplus::LineCapFlat) &&
              Same(LineCap::Square, Gdiplus::LineCapSquare) &&
              Same(LineCap::Round, Gdiplus::LineCapRound) &&
              Same(LineCap::Triangle, Gdiplus::LineCapTriangle) &&
              Same(LineCap::NoAnchor, Gdiplus::LineCapNoAnchor) &&
              Same(LineCap::SquareAnchor, Gdiplus::LineCapSquareAnchor) &&
              Same(LineCap::RoundAnchor, Gdiplus::LineCapRoundAnchor) &&
              Same(LineCap::DiamondAnchor, Gdiplus::LineCapDiamondAnchor) &&
              Same(LineCap::ArrowAnchor, Gdiplus::LineCapArrowAnchor) &&
              Same(LineCap::Custom, Gdiplus::LineCapCustom));
static_assert(Same(DashCap::Flat, Gdiplus::DashCapFlat) &&
              Same(DashCap::Round, Gdiplus::DashCapRound) &&
              Same(DashCap::Triangle, Gdiplus::DashCapTriangle) &&
              Same(LineJoin::Miter, Gdiplus::LineJoinMiter) &&
              Same(LineJoin::Bevel, Gdiplus::LineJoinBevel) &&
              Same(LineJoin::Round, Gdiplus::LineJoinRound) &&
              Same(LineJoin::MiterClipped, Gdiplus::LineJoinMiterClipped));
static_assert(Same(DashStyle::Solid, Gdiplus::DashStyleSolid) &&
              Same(DashStyle::Dash, Gdiplus::DashStyleDash) &&
              Same(DashStyle::Dot, Gdiplus::DashStyleDot) &&
              Same(DashStyle::DashDot, Gdiplus::DashStyleDashDot) &&
              Same(DashStyle::DashDotDot, Gdiplus::DashStyleDashDotDot) &&
              Same(DashStyle::Custom, Gdiplus::DashStyleCustom));
// The last term also needs the wrapper's operator| to be usable in a constant expression. It
// checks that combining Bold and Italic gives exactly the BoldItalic enumerator.
static_assert(Same(FontStyle::Regular, Gdiplus::FontStyleRegular) &&
              Same(FontStyle::Bold, Gdiplus::FontStyleBold) &&
              Same(FontStyle::Italic, Gdiplus::FontStyleItalic) &&
              Same(FontStyle::BoldItalic, Gdiplus::FontStyleBoldItalic) &&
              Same(FontStyle::Underline, Gdiplus::FontStyleUnderline) &&
              Same(FontStyle::Strikeout, Gdiplus::FontStyleStrikeout) &&
              (FontStyle::Bold | FontStyle::Italic) == FontStyle::BoldItalic);
// Centre is tied to the header's StringAlignmentCenter by value here, as with the pen alignment
// above.
static_assert(Same(StringAlignment::Near, Gdiplus::StringAlignmentNear) &&
              Same(StringAlignment::Centre, Gdiplus::StringAlignmentCenter) &&
              Same(StringAlignment::Far, Gdiplus::StringAlignmentFar));
static_assert(Same(StringTrimming::None, Gdiplus::StringTrimmingNone) &&
              Same(StringTrimming::Character, Gdiplus::StringTrimmingCharacter) &&
              Same(StringTrimming::Word, Gdiplus::StringTrimmingWord) &&
              Same(StringTrimming::EllipsisCharacter, Gdiplus::StringTrimmingEllipsisCharacter) &&
              Same(StringTrimming::EllipsisWord, Gdiplus::StringTrimmingEllipsisWord) &&
              Same(StringTrimming::EllipsisPath, Gdiplus::StringTrimmingEllipsisPath));
// Each flag is checked alone. Combined flags are checked at run time by the format-flags setting
// in the test below.
static_assert(
    Same(StringFormatFlags::DirectionRightToLeft, Gdiplus::StringFormatFlagsDirectionRightToLeft) &&
    Same(StringFormatFlags::DirectionVertical, Gdiplus::StringFormatFlagsDirectionVertical) &&
    Same(StringFormatFlags::NoFitBlackBox, Gdiplus::StringFormatFlagsNoFitBlackBox) &&
    Same(StringFormatFlags::DisplayFormatControl, Gdiplus::StringFormatFlagsDisplayFormatControl) &&
    Same(StringFormatFlags::NoFontFallback, Gdiplus::StringFormatFlagsNoFontFallback) &&
    Same(StringFormatFlags::MeasureTrailingSpaces,
         Gdiplus::StringFormatFlagsMeasureTrailingSpaces) &&
    Same(StringFormatFlags::NoWrap, Gdiplus::StringFormatFlagsNoWrap) &&
    Same(StringFormatFlags::LineLimit, Gdiplus::StringFormatFlagsLineLimit) &&
    Same(StringFormatFlags::NoClip, Gdiplus::StringFormatFlagsNoClip));
static_assert(Same(HotkeyPrefix::None, Gdiplus::HotkeyPrefixNone) &&
              Same(HotkeyPrefix::Show, Gdiplus::HotkeyPrefixShow) &&
              Same(HotkeyPrefix::Hide, Gdiplus::HotkeyPrefixHide) &&
              Same(StringDigitSubstitute::User, Gdiplus::StringDigitSubstituteUser) &&
              Same(StringDigitSubstitute::None, Gdiplus::StringDigitSubstituteNone) &&
              Same(StringDigitSubstitute::National, Gdiplus::StringDigitSubstituteNational) &&
              Same(StringDigitSubstitute::Traditional, Gdiplus::StringDigitSubstituteTraditional));
static_assert(Same(DriverStringOptions::CmapLookup, Gdiplus::DriverStringOptionsCmapLookup) &&
              Same(DriverStringOptions::Vertical, Gdiplus::DriverStringOptionsVertical) &&
              Same(DriverStringOptions::RealizedAdvance,
                   Gdiplus::DriverStringOptionsRealizedAdvance) &&
              Same(DriverStringOptions::LimitSubpixel, Gdiplus::DriverStringOptionsLimitSubpixel));
// The header's name is ImageLockModeUserInputBuf; the wrapper's is UserInputBuffer.
static_assert(Same(ImageType::Unknown, Gdiplus::ImageTypeUnknown) &&
              Same(ImageType::Bitmap, Gdiplus::ImageTypeBitmap) &&
              Same(ImageType::Metafile, Gdiplus::ImageTypeMetafile) &&
              Same(ImageLockMode::Read, Gdiplus::ImageLockModeRead) &&
              Same(ImageLockMode::Write, Gdiplus::ImageLockModeWrite) &&
              Same(ImageLockMode::UserInputBuffer, Gdiplus::ImageLockModeUserInputBuf));
// The header defines the pixel formats as preprocessor constants, so they carry no Gdiplus::
// prefix.
static_assert(Same(PixelFormat::Indexed1, PixelFormat1bppIndexed) &&
              Same(PixelFormat::Indexed4, PixelFormat4bppIndexed) &&
              Same(PixelFormat::Indexed8, PixelFormat8bppIndexed) &&
              Same(PixelFormat::GrayScale16, PixelFormat16bppGrayScale) &&
              Same(PixelFormat::Rgb555, PixelFormat16bppRGB555) &&
              Same(PixelFormat::Rgb565, PixelFormat16bppRGB565) &&
              Same(PixelFormat::Argb1555, PixelFormat16bppARGB1555) &&
              Same(PixelFormat::Rgb24, PixelFormat24bppRGB) &&
              Same(PixelFormat::Rgb32, PixelFormat32bppRGB) &&
              Same(PixelFormat::Argb32, PixelFormat32bppARGB) &&
              Same(PixelFormat::PArgb32, PixelFormat32bppPARGB) &&
              Same(PixelFormat::Rgb48, PixelFormat48bppRGB) &&
              Same(PixelFormat::Argb64, PixelFormat64bppARGB) &&
              Same(PixelFormat::PArgb64, PixelFormat64bppPARGB));
// In the header, turn-and-flip combinations that give the same picture are aliases of one another.
// Each wrapper name is therefore compared with its own header name, never assumed to be a distinct
// number.
static_assert(Same(RotateFlip::RotateNoneFlipNone, Gdiplus::RotateNoneFlipNone) &&
              Same(RotateFlip::Rotate90FlipNone, Gdiplus::Rotate90FlipNone) &&
              Same(RotateFlip::Rotate180FlipNone, Gdiplus::Rotate180FlipNone) &&
              Same(RotateFlip::Rotate270FlipNone, Gdiplus::Rotate270FlipNone) &&
              Same(RotateFlip::RotateNoneFlipX, Gdiplus::RotateNoneFlipX) &&
              Same(RotateFlip::Rotate90FlipX, Gdiplus::Rotate90FlipX) &&
              Same(RotateFlip::Rotate180FlipX, Gdiplus::Rotate180FlipX) &&
              Same(RotateFlip::Rotate270FlipX, Gdiplus::Rotate270FlipX) &&
              Same(RotateFlip::Rotate180FlipXY, Gdiplus::Rotate180FlipXY) &&
              Same(RotateFlip::Rotate270FlipXY, Gdiplus::Rotate270FlipXY) &&
              Same(RotateFlip::RotateNoneFlipXY, Gdiplus::RotateNoneFlipXY) &&
              Same(RotateFlip::Rotate90FlipXY, Gdiplus::Rotate90FlipXY) &&
              Same(RotateFlip::Rotate180FlipY, Gdiplus::Rotate180FlipY) &&
              Same(RotateFlip::Rotate270FlipY, Gdiplus::Rotate270FlipY) &&
              Same(RotateFlip::RotateNoneFlipY, Gdiplus::RotateNoneFlipY) &&
              Same(RotateFlip::Rotate90FlipY, Gdiplus::Rotate90FlipY));
// The header spells the ASCII type in capitals; the wrapper writes Ascii.
static_assert(Same(EncoderValueType::Byte, Gdiplus::EncoderParameterValueTypeByte) &&
              Same(EncoderValueType::Ascii, Gdiplus::EncoderParameterValueTypeASCII) &&
              Same(EncoderValueType::Short, Gdiplus::EncoderParameterValueTypeShort) &&
              Same(EncoderValueType::Long, Gdiplus::EncoderParameterValueTypeLong) &&
              Same(EncoderValueType::Rational, Gdiplus::EncoderParameterValueTypeRational) &&
              Same(EncoderValueType::LongRange, Gdiplus::EncoderParameterValueTypeLongRange) &&
              Same(EncoderValueType::Undefined, Gdiplus::EncoderParameterValueTypeUndefined) &&
              Same(EncoderValueType::RationalRange,
                   Gdiplus::EncoderParameterValueTypeRationalRange) &&
              Same(EncoderValueType::Pointer, Gdiplus::EncoderParameterValueTypePointer));

// ---- a named value reaches GDI+ and comes back

// What GDI+ holds for `object`, read through the flat getter `get`.
template <typename Native, typename Out>
int Held(Gdiplus::GpStatus(WINGDIPAPI* get)(Native*, Out*), const NativeWrapper& object) {
  // Value-initialised, so if the getter fails the function returns zero rather than an
  // indeterminate value.
  Out out{};
  // The getter's handle type Native is deduced from its signature, and the wrapper's stored
  // pointer is cast to it. Reading through the flat interface bypasses the wrapper's own getter,
  // so this shows what GDI+ really holds. EXPECT is used because ASSERT can only appear in
  // functions returning void.
  EXPECT_EQ(get(static_cast<Native*>(object.GetNative()), &out), Gdiplus::Ok);
  // Enum outputs are turned into int so they compare with the header's enumerators and integer
  // constants alike.
  return static_cast<int>(out);
}

// One setting: made through the wrapper with a name; what GDI+ then holds, read through the flat
// interface; what the wrapper's own getter gives; and the platform header's value for the name.
struct Setting {
  const char* what;
  // Runs the wrapper's setter and returns whether it reported success.
  std::function<bool()> set;
  // Reads the value back through the flat GDI+ getter, as Held does.
  std::function<int()> held;
  // Reads the value back through the wrapper's getter, as an int.
  std::function<int()> given;
  // The number the header gives the chosen name. Both readings are compared with it, not with the
  // named value.
  int gdiplusValue;
};

// A setting of `object` made by its setter `set` and read back by its getter `get`.
template <typename Object, typename Kind, typename Native, typename Out>
Setting SetAndGet(const char* what, Object& object, bool (Object::*set)(Kind),
                  Kind (Object::*get)(), Kind value,
                  Gdiplus::GpStatus(WINGDIPAPI* flatGet)(Native*, Out*), int gdiplusValue) {
  // All three lambdas capture the object by reference, so the object must outlive the Setting; the
  // fixture members do. Kind is deduced from the setter, the getter and the value together. They
  // must agree exactly, so a combined flags value has to keep the flags type for deduction to
  // succeed.
  return {what, [&object, set, value] { return (object.*set)(value); },
          [&object, flatGet] { return Held(flatGet, object); },
          [&object, get] { return static_cast<int>((object.*get)()); }, gdiplusValue};
}

// Each test gets a fresh set of objects, one of each kind whose settings are tried below.
class NamedSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    // The Graphics draws on the DIB surface's device context. Because the surface is declared
    // first, it is destroyed after the Graphics.
    ASSERT_TRUE(graphics.GdipCreateFromHDC(surface.Dc()));
    // A black pen of width 2. A failed ASSERT in SetUp stops the test before any setting is tried.
    ASSERT_TRUE(pen.GdipCreatePen1(0xFF000000, 2));
    // A red-to-blue line brush running from (0, 0) to (10, 0).
    ASSERT_TRUE(line.GdipCreateLineBrush({0, 0}, {10, 0}, 0xFFFF0000, 0xFF0000FF));
    // A path-gradient brush over a three-point triangle.
    ASSERT_TRUE(gradient.GdipCreatePathGradient({{0, 0}, {10, 0}, {10, 10}}));
    ASSERT_TRUE(path.GdipCreatePath());
    ASSERT_TRUE(format.GdipCreateStringFormat());
  }

  DibSurface surface{8, 8};
  Graphics graphics;
  Pen pen;
  LinearGradientBrush line;
  PathGradientBrush gradient;
  GraphicsPath path;
  StringFormat format;
};

// Every setting is applied first and read back at once, before the next setting. Several settings
// share one object, such as the pen or the format, so their order matters only if one setting
// changed another.
TEST_F(NamedSettings, EachNameReachesGdiplusAsItsValueAndComesBack) {
  // Each value differs from what a new object holds, so a setting that went nowhere shows.
  const Setting settings[] = {
      SetAndGet("smoothing", graphics, &Graphics::GdipSetSmoothingMode,
                &Graphics::GdipGetSmoothingMode, SmoothingMode::AntiAlias,
                GDIP_FLAT(GdipGetSmoothingMode), Gdiplus::SmoothingModeAntiAlias),
      SetAndGet("interpolation", graphics, &Graphics::GdipSetInterpolationMode,
                &Graphics::GdipGetInterpolationMode, InterpolationMode::HighQualityBicubic,
                GDIP_FLAT(GdipGetInterpolationMode), Gdiplus::InterpolationModeHighQualityBicubic),
      SetAndGet("compositing mode", graphics, &Graphics::GdipSetCompositingMode,
                &Graphics::GdipGetCompositingMode, CompositingMode::SourceCopy,
                GDIP_FLAT(GdipGetCompositingMode), Gdiplus::CompositingModeSourceCopy),
      SetAndGet("compositing quality", graphics, &Graphics::GdipSetCompositingQuality,
                &Graphics::GdipGetCompositingQuality, CompositingQuality::GammaCorrected,
                GDIP_FLAT(GdipGetCompositingQuality), Gdiplus::CompositingQualityGammaCorrected),
      SetAndGet("pixel offset", graphics, &Graphics::GdipSetPixelOffsetMode,
                &Graphics::GdipGetPixelOffsetMode, PixelOffsetMode::None,
                GDIP_FLAT(GdipGetPixelOffsetMode), Gdiplus::PixelOffsetModeNone),
      SetAndGet("text rendering", graphics, &Graphics::GdipSetTextRenderingHint,
                &Graphics::GdipGetTextRenderingHint, TextRenderingHint::AntiAliasGridFit,
                GDIP_FLAT(GdipGetTextRenderingHint), Gdiplus::TextRenderingHintAntiAliasGridFit),
      SetAndGet("page unit", graphics, &Graphics::GdipSetPageUnit, &Graphics::GdipGetPageUnit,
                Unit::Millimeter, GDIP_FLAT(GdipGetPageUnit), Gdiplus::UnitMillimeter),
      SetAndGet("line join", pen, &Pen::GdipSetPenLineJoin, &Pen::GdipGetPenLineJoin,
                LineJoin::Round, GDIP_FLAT(GdipGetPenLineJoin), Gdiplus::LineJoinRound),
      SetAndGet("dash style", pen, &Pen::GdipSetPenDashStyle, &Pen::GdipGetPenDashStyle,
                DashStyle::DashDot, GDIP_FLAT(GdipGetPenDashStyle), Gdiplus::DashStyleDashDot),
      SetAndGet("start cap", pen, &Pen::GdipSetPenStartCap, &Pen::GdipGetPenStartCap,
                LineCap::Triangle, GDIP_FLAT(GdipGetPenStartCap), Gdiplus::LineCapTriangle),
      SetAndGet("end cap", pen, &Pen::GdipSetPenEndCap, &Pen::GdipGetPenEndCap,
                LineCap::ArrowAnchor, GDIP_FLAT(GdipGetPenEndCap), Gdiplus::LineCapArrowAnchor),
      SetAndGet("dash cap", pen, &Pen::GdipSetPenDashCap197819, &Pen::GdipGetPenDashCap197819,
                DashCap::Round, GDIP_FLAT(GdipGetPenDashCap197819), Gdiplus::DashCapRound),
      SetAndGet("pen alignment", pen, &Pen::GdipSetPenMode, &Pen::GdipGetPenMode,
                PenAlignment::Inset, GDIP_FLAT(GdipGetPenMode), Gdiplus::PenAlignmentInset),
      SetAndGet("line-brush wrap", line, &LinearGradientBrush::GdipSetLineWrapMode,
                &LinearGradientBrush::GdipGetLineWrapMode, WrapMode::TileFlipXY,
                GDIP_FLAT(GdipGetLineWrapMode), Gdiplus::WrapModeTileFlipXY),
      SetAndGet("path-gradient wrap", gradient, &PathGradientBrush::GdipSetPathGradientWrapMode,
                &PathGradientBrush::GdipGetPathGradientWrapMode, WrapMode::TileFlipY,
                GDIP_FLAT(GdipGetPathGradientWrapMode), Gdiplus::WrapModeTileFlipY),
      SetAndGet("fill mode", path, &GraphicsPath::GdipSetPathFillMode,
                &GraphicsPath::GdipGetPathFillMode, FillMode::Winding,
                GDIP_FLAT(GdipGetPathFillMode), Gdiplus::FillModeWinding),
      SetAndGet("alignment", format, &StringFormat::GdipSetStringFormatAlign,
                &StringFormat::GdipGetStringFormatAlign, StringAlignment::Far,
                GDIP_FLAT(GdipGetStringFormatAlign), Gdiplus::StringAlignmentFar),
      SetAndGet("line alignment", format, &StringFormat::GdipSetStringFormatLineAlign,
                &StringFormat::GdipGetStringFormatLineAlign, StringAlignment::Centre,
                GDIP_FLAT(GdipGetStringFormatLineAlign), Gdiplus::StringAlignmentCenter),
      SetAndGet("trimming", format, &StringFormat::GdipSetStringFormatTrimming,
                &StringFormat::GdipGetStringFormatTrimming, StringTrimming::EllipsisWord,
                GDIP_FLAT(GdipGetStringFormatTrimming), Gdiplus::StringTrimmingEllipsisWord),
      SetAndGet("hotkey prefix", format, &StringFormat::GdipSetStringFormatHotkeyPrefix,
                &StringFormat::GdipGetStringFormatHotkeyPrefix, HotkeyPrefix::Hide,
                GDIP_FLAT(GdipGetStringFormatHotkeyPrefix), Gdiplus::HotkeyPrefixHide),
      SetAndGet("format flags", format, &StringFormat::GdipSetStringFormatFlags,
                &StringFormat::GdipGetStringFormatFlags,
                StringFormatFlags::NoWrap | StringFormatFlags::NoClip,
                GDIP_FLAT(GdipGetStringFormatFlags),
                Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsNoClip),
  };
  for (const Setting& s : settings) {
    SCOPED_TRACE(s.what);
    // ASSERT stops at the first setter that fails, because reading back after a failed set would
    // only repeat that failure. The printed status is the one the wrapper last recorded.
    ASSERT_TRUE(s.set()) << "status " << LastGdipStatus;
    // A mismatch here means the wrapper passed GDI+ a different number than the header gives the
    // name.
    EXPECT_EQ(s.held(), s.gdiplusValue) << "as GDI+ holds it";
    // A mismatch here with the line above passing means the wrapper's getter maps GDI+'s number
    // back to the wrong name.
    EXPECT_EQ(s.given(), s.gdiplusValue) << "as the wrapper gives it";
  }
}

TEST(NamedCreations, StylesUnitsAndPixelFormatsReachGdiplus) {
  Font font;
  // Tahoma at 12 points, bold and underlined. The style is a combination of flags, so the round
  // trip below checks both bits.
  ASSERT_TRUE(
      font.CreateFontByName("Tahoma", 12, FontStyle::Bold | FontStyle::Underline, Unit::Point));
  // GDI+ must hold the OR of the header's two flags.
  EXPECT_EQ(Held(GDIP_FLAT(GdipGetFontStyle), font),
            Gdiplus::FontStyleBold | Gdiplus::FontStyleUnderline);
  // The wrapper's getter must give back the combined named value, not just one of the flags.
  EXPECT_EQ(font.GdipGetFontStyle(), FontStyle::Bold | FontStyle::Underline);
  EXPECT_EQ(Held(GDIP_FLAT(GdipGetFontUnit), font), Gdiplus::UnitPoint);
  EXPECT_EQ(font.GdipGetFontUnit(), Unit::Point);

  Bitmap bitmap;
  // An explicit 24-bit format is given, so the check below shows the argument reached GDI+ rather
  // than a default.
  ASSERT_TRUE(bitmap.CreateBitmap(4, 4, PixelFormat::Rgb24));
  EXPECT_EQ(Held(GDIP_FLAT(GdipGetImagePixelFormat), bitmap), PixelFormat24bppRGB);
  EXPECT_EQ(bitmap.GdipGetImagePixelFormat(), PixelFormat::Rgb24);
  // A bitmap created in memory reports the Bitmap image type.
  EXPECT_EQ(bitmap.GdipGetImageType(), ImageType::Bitmap);
}

// ---- rotations and flips

TEST(RotateFlipNames, TurnAndMirrorAsNamed) {
  // 3 x 2, each pixel its own colour: 1 2 3 over 4 5 6.
  constexpr ARGB kPixels[2][3] = {{0xFF000001, 0xFF000002, 0xFF000003},
                                  {0xFF000004, 0xFF000005, 0xFF000006}};
  struct Case {
    RotateFlip turn;
    uint32_t width, height;
    ARGB topLeft, topRight;  // which source pixels land in the top corners
  };
  // The expected corners follow from each turn. For example, under Rotate90FlipNone the 3 x 2
  // picture turned clockwise becomes 2 x 3: the bottom-left source pixel 4 rises to the top left,
  // and the top-left pixel 1 moves to the top right. Under Rotate270FlipNone the top corners are 3
  // and 6. FlipX gives 3 and 1, and FlipY gives 4 and 6.
  const Case cases[] = {
      {RotateFlip::RotateNoneFlipNone, 3, 2, kPixels[0][0], kPixels[0][2]},
      {RotateFlip::Rotate90FlipNone, 2, 3, kPixels[1][0], kPixels[0][0]},  // clockwise
      {RotateFlip::Rotate180FlipNone, 3, 2, kPixels[1][2], kPixels[1][0]},
      {RotateFlip::Rotate270FlipNone, 2, 3, kPixels[0][2], kPixels[1][2]},
      {RotateFlip::RotateNoneFlipX, 3, 2, kPixels[0][2], kPixels[0][0]},
      {RotateFlip::RotateNoneFlipY, 3, 2, kPixels[1][0], kPixels[1][2]},
      {RotateFlip::RotateNoneFlipXY, 3, 2, kPixels[1][2], kPixels[1][0]},  // a half turn
  };
  // A new bitmap is drawn for each case because GdipImageRotateFlip changes the bitmap in place.
  for (const Case& c : cases) {
    // The turn is printed as its number so that a failure names the case.
    SCOPED_TRACE(static_cast<int>(c.turn));
    Bitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(3, 2));
    for (int y = 0; y < 2; ++y) {
      // Each pixel is fully opaque and distinct, so a read-back colour identifies exactly one
      // source pixel.
      for (int x = 0; x < 3; ++x) ASSERT_TRUE(bitmap.GdipBitmapSetPixel(x, y, kPixels[y][x]));
    }
    ASSERT_TRUE(bitmap.GdipImageRotateFlip(c.turn));
    // ASSERT rather than EXPECT, because the top-right read below takes its column from the
    // expected width. For the quarter turns that column is 1, for the others 2.
    ASSERT_EQ(bitmap.GdipGetImageWidth(), c.width);
    ASSERT_EQ(bitmap.GdipGetImageHeight(), c.height);
    EXPECT_EQ(bitmap.GdipBitmapGetPixel(0, 0), c.topLeft);
    EXPECT_EQ(bitmap.GdipBitmapGetPixel(static_cast<int32_t>(c.width) - 1, 0), c.topRight);
  }
}

}  // namespace
