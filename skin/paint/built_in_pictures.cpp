// The compiled-in pictures' masters for 144 and 192 DPI, and drawing a compiled-in picture at a
// DPI.
#include "skin/paint/built_in_pictures.h"

#include "gdiplus/image.h"
#include "resources/pictures.h"
#include "runtime/dpi.h"

namespace skin {

namespace {

// With the design DPI at 96, these are the 144- and 192-DPI steps the larger masters are drawn
// for.
constexpr UINT kOneAndHalfDpi = runtime::kDesignDpi * 3 / 2;
constexpr UINT kTwiceDpi = runtime::kDesignDpi * 2;

// A compiled-in picture as drawn for 96 DPI, and the same drawn for 144 and 192 DPI.
struct Masters {
  const unsigned char* design;
  const unsigned char* oneAndHalf;
  const unsigned char* twice;
};

// Each row's design pointer is the key that MasterFor and MasterBytesFor look up; a picture
// without a row is always drawn from its own bytes.
constexpr Masters kMasters[] = {
    {resources::HelpButtonImage, resources::HelpButtonImage150, resources::HelpButtonImage200},
    {resources::MenuButtonImage, resources::MenuButtonImage150, resources::MenuButtonImage200},
    {resources::MinimizeButtonImage, resources::MinimizeButtonImage150,
     resources::MinimizeButtonImage200},
    {resources::MaximizeButtonImage, resources::MaximizeButtonImage150,
     resources::MaximizeButtonImage200},
    {resources::RestoreButtonImage, resources::RestoreButtonImage150,
     resources::RestoreButtonImage200},
    {resources::CloseButtonImage, resources::CloseButtonImage150, resources::CloseButtonImage200},
    {resources::CheckBoxImage, resources::CheckBoxImage150, resources::CheckBoxImage200},
    {resources::CheckBoxCheckedImage, resources::CheckBoxCheckedImage150,
     resources::CheckBoxCheckedImage200},
    {resources::ComboArrowImage, resources::ComboArrowImage150, resources::ComboArrowImage200},
    {resources::UpArrowImage, resources::UpArrowImage150, resources::UpArrowImage200},
    {resources::LeftArrowImage, resources::LeftArrowImage150, resources::LeftArrowImage200},
    {resources::RightArrowImage, resources::RightArrowImage150, resources::RightArrowImage200},
};

// Picks the smallest master drawn for at least `dpi`. For example, 120 gives the 144 master and
// 168 the 192 master, while 240 also gets the 192 master, which is then scaled up.
PictureMaster Pick(const Masters& masters, UINT dpi) {
  if (dpi <= runtime::kDesignDpi) return {masters.design, runtime::kDesignDpi};
  if (dpi <= kOneAndHalfDpi) return {masters.oneAndHalf, kOneAndHalfDpi};
  return {masters.twice, kTwiceDpi};
}

}  // namespace

// Matches by pointer, not by content, so only the resources:: constants listed in kMasters are
// found.
PictureMaster MasterFor(const unsigned char* design, UINT dpi) {
  for (const Masters& masters : kMasters) {
    if (masters.design == design) return Pick(masters, dpi);
  }
  return {design, runtime::kDesignDpi};
}

runtime::ByteSet MasterBytesFor(const runtime::ByteSet& bytes, UINT dpi) {
  // At or below the design DPI the design picture is what is drawn, so the table scan is skipped.
  if (dpi <= runtime::kDesignDpi) return bytes;
  for (const Masters& masters : kMasters) {
    // Compares contents, so a program's picture whose bytes equal a compiled-in one's is swapped
    // for that master as well.
    if (bytes == runtime::ByteSet::FromLayout(masters.design)) {
      return runtime::ByteSet::FromLayout(Pick(masters, dpi).layout);
    }
  }
  return bytes;
}

// For example, a 48-pixel master drawn for 144 DPI stands for 32 pixels at 96, which gives 40 at
// 120 DPI.
int PictureSizeAt(int pixels, UINT madeFor, UINT dpi) {
  if (dpi == madeFor) return pixels;
  return runtime::Scaled(runtime::Unscaled(pixels, madeFor), dpi);
}

namespace {

// A compiled-in picture's master, decoded, and the size it is drawn at.
struct DecodedMaster {
  // Decodes anew on every construction, with nothing kept. When decoding fails, `size` stays 0 by
  // 0, and that is the only sign of failure.
  DecodedMaster(const unsigned char* design, UINT dpi) {
    const PictureMaster master = MasterFor(design, dpi);
    if (!image.LoadFromBytes(runtime::ByteSet::FromLayout(master.layout))) return;
    size = {PictureSizeAt(static_cast<int>(image.GdipGetImageWidth()), master.dpi, dpi),
            PictureSizeAt(static_cast<int>(image.GdipGetImageHeight()), master.dpi, dpi)};
  }
  gdip::Image image;
  SIZE size{0, 0};
};

// Draws compiled-in picture `design` at `dpi` with its top-left corner where `place` puts a picture
// of the size it is drawn at.
template <typename Place>
void DrawAt(gdip::Graphics& graphics, const unsigned char* design, UINT dpi, Place place) {
  const DecodedMaster master(design, dpi);
  // A zero width means the master did not decode.
  if (master.size.cx == 0) return;
  const auto width = static_cast<gdip::REAL>(master.size.cx);
  const auto height = static_cast<gdip::REAL>(master.size.cy);
  // `place` gets the drawn size so that the centred variant can offset by it.
  const gdip::PointF corner = place(width, height);
  graphics.DrawImageStretched(master.image, corner.X, corner.Y, width, height);
}

}  // namespace

SIZE BuiltInPictureSize(const unsigned char* design, UINT dpi) {
  return DecodedMaster(design, dpi).size;
}

void DrawBuiltInPicture(gdip::Graphics& graphics, const unsigned char* design, gdip::REAL x,
                        gdip::REAL y, UINT dpi) {
  DrawAt(graphics, design, dpi, [x, y](gdip::REAL, gdip::REAL) { return gdip::PointF{x, y}; });
}

void DrawBuiltInPictureCentred(gdip::Graphics& graphics, const unsigned char* design,
                               const gdip::RectF& box, UINT dpi) {
  DrawAt(graphics, design, dpi, [&box](gdip::REAL width, gdip::REAL height) {
    // For example, a 16-pixel-wide picture in a 20-wide box lands 2 pixels right of the box's left
    // edge.
    return gdip::PointF{box.X + (box.Width - width) / 2, box.Y + (box.Height - height) / 2};
  });
}

}  // namespace skin
