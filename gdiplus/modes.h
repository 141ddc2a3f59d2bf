// The GDI+ enumerations that the wrappers take and give, as named kinds with GDI+'s own values.
// Each is a scoped enumeration of GDI+'s size, so a number or a value of another kind does not pass
// where one is expected; flat::Invoke hands the value on to the flat function unchanged.
#pragma once

#include <cstdint>
#include <type_traits>

namespace gdip {

// ---- drawing quality (Graphics)

enum class SmoothingMode : int32_t {
  Default = 0,
  HighSpeed = 1,
  HighQuality = 2,
  None = 3,
  AntiAlias = 4,
  AntiAlias8x8 = 5,
};

enum class InterpolationMode : int32_t {
  Default = 0,
  LowQuality = 1,
  HighQuality = 2,
  Bilinear = 3,
  Bicubic = 4,
  NearestNeighbor = 5,
  HighQualityBilinear = 6,
  HighQualityBicubic = 7,
};

enum class CompositingMode : int32_t {
  SourceOver = 0,
  SourceCopy = 1,
};

enum class CompositingQuality : int32_t {
  Default = 0,
  HighSpeed = 1,
  HighQuality = 2,
  GammaCorrected = 3,
  AssumeLinear = 4,
};

enum class PixelOffsetMode : int32_t {
  Default = 0,
  HighSpeed = 1,
  HighQuality = 2,
  None = 3,
  Half = 4,
};

enum class TextRenderingHint : int32_t {
  SystemDefault = 0,
  SingleBitPerPixelGridFit = 1,
  SingleBitPerPixel = 2,
  AntiAliasGridFit = 3,
  AntiAlias = 4,
  ClearTypeGridFit = 5,
};

// ---- geometry and clipping

enum class Unit : int32_t {
  World = 0,
  Display = 1,
  Pixel = 2,
  Point = 3,
  Inch = 4,
  Document = 5,
  Millimeter = 6,
};

enum class MatrixOrder : int32_t {
  Prepend = 0,
  Append = 1,
};

enum class CoordinateSpace : int32_t {
  World = 0,
  Page = 1,
  Device = 2,
};

enum class CombineMode : int32_t {
  Replace = 0,
  Intersect = 1,
  Union = 2,
  Xor = 3,
  Exclude = 4,
  Complement = 5,
};

enum class FillMode : int32_t {
  Alternate = 0,
  Winding = 1,
};

enum class WarpMode : int32_t {
  Perspective = 0,
  Bilinear = 1,
};

enum class FlushIntention : int32_t {
  Flush = 0,
  Sync = 1,
};

// One byte per path point: its type in the low three bits, flags above.
enum class PathPointType : uint8_t {
  Start = 0x00,
  Line = 0x01,
  Bezier = 0x03,
  TypeMask = 0x07,
  DashMode = 0x10,
  Marker = 0x20,
  CloseSubpath = 0x80,
};

// ---- brushes and pens

enum class WrapMode : int32_t {
  Tile = 0,
  TileFlipX = 1,
  TileFlipY = 2,
  TileFlipXY = 3,
  Clamp = 4,
};

enum class LinearGradientMode : int32_t {
  Horizontal = 0,
  Vertical = 1,
  ForwardDiagonal = 2,
  BackwardDiagonal = 3,
};

enum class BrushType : int32_t {
  SolidColor = 0,
  HatchFill = 1,
  TextureFill = 2,
  PathGradient = 3,
  LinearGradient = 4,
};

// The kind of brush a pen fills its lines with.
enum class PenType : int32_t {
  SolidColor = 0,
  HatchFill = 1,
  TextureFill = 2,
  PathGradient = 3,
  LinearGradient = 4,
};

enum class PenAlignment : int32_t {
  Centre = 0,
  Inset = 1,
};

enum class LineCap : int32_t {
  Flat = 0,
  Square = 1,
  Round = 2,
  Triangle = 3,
  NoAnchor = 16,
  SquareAnchor = 17,
  RoundAnchor = 18,
  DiamondAnchor = 19,
  ArrowAnchor = 20,
  Custom = 255,
};

enum class DashCap : int32_t {
  Flat = 0,
  Round = 2,
  Triangle = 3,
};

enum class LineJoin : int32_t {
  Miter = 0,
  Bevel = 1,
  Round = 2,
  MiterClipped = 3,
};

enum class DashStyle : int32_t {
  Solid = 0,
  Dash = 1,
  Dot = 2,
  DashDot = 3,
  DashDotDot = 4,
  Custom = 5,
};

// ---- text

// Font styles combine: Bold | Italic is BoldItalic, Underline and Strikeout add to either.
enum class FontStyle : int32_t {
  Regular = 0,
  Bold = 1,
  Italic = 2,
  BoldItalic = 3,
  Underline = 4,
  Strikeout = 8,
};

enum class StringAlignment : int32_t {
  Near = 0,
  Centre = 1,
  Far = 2,
};

enum class StringTrimming : int32_t {
  None = 0,
  Character = 1,
  Word = 2,
  EllipsisCharacter = 3,
  EllipsisWord = 4,
  EllipsisPath = 5,
};

enum class StringFormatFlags : int32_t {
  None = 0,
  DirectionRightToLeft = 0x0001,
  DirectionVertical = 0x0002,
  NoFitBlackBox = 0x0004,
  DisplayFormatControl = 0x0020,
  NoFontFallback = 0x0400,
  MeasureTrailingSpaces = 0x0800,
  NoWrap = 0x1000,
  LineLimit = 0x2000,
  NoClip = 0x4000,
};

enum class HotkeyPrefix : int32_t {
  None = 0,
  Show = 1,
  Hide = 2,
};

enum class StringDigitSubstitute : int32_t {
  User = 0,
  None = 1,
  National = 2,
  Traditional = 3,
};

enum class DriverStringOptions : int32_t {
  CmapLookup = 1,
  Vertical = 2,
  RealizedAdvance = 4,
  LimitSubpixel = 8,
};

// ---- images

enum class ImageType : int32_t {
  Unknown = 0,
  Bitmap = 1,
  Metafile = 2,
};

// Pixel formats, named by layout and bits per pixel: the index in the low byte, the bits per pixel
// in the next, flags (indexed, GDI-compatible, alpha, premultiplied, extended, canonical) above.
enum class PixelFormat : int32_t {
  Indexed1 = 0x030101,
  Indexed4 = 0x030402,
  Indexed8 = 0x030803,
  GrayScale16 = 0x101004,
  Rgb555 = 0x021005,
  Rgb565 = 0x021006,
  Argb1555 = 0x061007,
  Rgb24 = 0x021808,
  Rgb32 = 0x022009,
  Argb32 = 0x26200A,
  PArgb32 = 0x0E200B,
  Rgb48 = 0x10300C,
  Argb64 = 0x34400D,
  PArgb64 = 0x1C400E,
};

enum class ImageLockMode : int32_t {
  Read = 1,
  Write = 2,
  UserInputBuffer = 4,
};

// Turns of 0, 90, 180 and 270 degrees clockwise, with or without a flip; a flip of both axes is a
// half turn, so every name has a twin of the same value.
enum class RotateFlip : int32_t {
  RotateNoneFlipNone = 0,
  Rotate90FlipNone = 1,
  Rotate180FlipNone = 2,
  Rotate270FlipNone = 3,
  RotateNoneFlipX = 4,
  Rotate90FlipX = 5,
  Rotate180FlipX = 6,
  Rotate270FlipX = 7,
  Rotate180FlipXY = 0,
  Rotate270FlipXY = 1,
  RotateNoneFlipXY = 2,
  Rotate90FlipXY = 3,
  Rotate180FlipY = 4,
  Rotate270FlipY = 5,
  RotateNoneFlipY = 6,
  Rotate90FlipY = 7,
};

// The type of an encoder parameter's values.
enum class EncoderValueType : uint32_t {
  Byte = 1,
  Ascii = 2,
  Short = 3,
  Long = 4,
  Rational = 5,
  LongRange = 6,
  Undefined = 7,
  RationalRange = 8,
  Pointer = 9,
};

// ---- kinds whose values are sets of bits

template <typename Kind>
inline constexpr bool kIsBitSet = false;
template <>
inline constexpr bool kIsBitSet<PathPointType> = true;
template <>
inline constexpr bool kIsBitSet<FontStyle> = true;
template <>
inline constexpr bool kIsBitSet<StringFormatFlags> = true;
template <>
inline constexpr bool kIsBitSet<DriverStringOptions> = true;
template <>
inline constexpr bool kIsBitSet<ImageLockMode> = true;

template <typename Kind>
  requires kIsBitSet<Kind>
constexpr Kind operator|(Kind a, Kind b) {
  using Bits = std::underlying_type_t<Kind>;
  return static_cast<Kind>(static_cast<Bits>(a) | static_cast<Bits>(b));
}

// True when `value` has every bit of `bits`.
template <typename Kind>
  requires kIsBitSet<Kind>
constexpr bool HasBits(Kind value, Kind bits) {
  using Bits = std::underlying_type_t<Kind>;
  return (static_cast<Bits>(value) & static_cast<Bits>(bits)) == static_cast<Bits>(bits);
}

}  // namespace gdip
