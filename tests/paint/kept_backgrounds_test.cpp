// Kept background layers through their interface: a layer copied back whole, alpha included, for
// the key it was kept under only; one layer per window; nothing kept from a bitmap that is no
// 32-bit section; a forgotten window's layer gone.
#include "skin/paint/kept_backgrounds.h"

#include <gtest/gtest.h>

#include <functional>

#include "runtime/scoped_gdi.h"
#include "skin/paint/scoped_dc.h"
#include "tests/paint/paint_fixture.h"

namespace {

using paint_test::FramePattern;
using paint_test::Picture;

constexpr int kWidth = 64;
constexpr int kHeight = 40;
constexpr uint32_t kUntouched = 0x11223344;
const HWND kWindow = reinterpret_cast<HWND>(0x1234);
const HWND kOtherWindow = reinterpret_cast<HWND>(0x5678);

// A surface every pixel of which holds kUntouched, to restore into.
struct Target : test_support::DibSurface {
  Target() : DibSurface(kWidth, kHeight) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) SetPixel(x, y, kUntouched);
    }
  }
};

// How many pixels of `target`, alpha included, differ from `source`.
int Differences(const test_support::DibSurface& target, const test_support::DibSurface& source) {
  int differing = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) differing += target.Pixel(x, y) != source.Pixel(x, y);
  }
  return differing;
}

class KeptBackgroundsTest : public ::testing::Test {
 protected:
  KeptBackgroundsTest() {
    // Half-transparent pixels in the first row: the copy keeps the alpha byte as it is.
    for (int x = 0; x < kWidth; ++x) source_.SetPixel(x, 0, 0x80000000 | FramePattern(x, 0));
  }

  [[nodiscard]] skin::BackgroundKey Key() const {
    return {.window = kWindow,
            .picture = &picture_,
            .mode = skin::PictureMode::Stretched,
            .width = kWidth,
            .height = kHeight,
            .colour = RGB(0x40, 0x60, 0x80),
            .dpi = 96,
            .glossHeight = 0,
            .border = true};
  }

  const runtime::ByteSet picture_ = test_support::SolidPng(4, 4, 0x336699);
  Picture source_{kWidth, kHeight, FramePattern};
  skin::KeptBackgrounds kept_;
};

TEST_F(KeptBackgroundsTest, TheLayerComesBackWholeForItsOwnKeyOnly) {
  kept_.Keep(Key(), source_.Dc());
  {
    const Target target;
    ASSERT_TRUE(kept_.Restore(Key(), target.Dc()));
    EXPECT_EQ(Differences(target, source_), 0);
  }
  {  // the same bytes held elsewhere are the same picture
    const runtime::ByteSet copy = picture_;
    skin::BackgroundKey key = Key();
    key.picture = &copy;
    const Target target;
    EXPECT_TRUE(kept_.Restore(key, target.Dc()));
  }

  const runtime::ByteSet otherPicture = test_support::SolidPng(4, 4, 0x336698);
  struct Case {
    const char* change;
    std::function<void(skin::BackgroundKey&)> apply;
  };
  const Case cases[] = {
      {"window", [](skin::BackgroundKey& k) { k.window = kOtherWindow; }},
      {"picture bytes", [&](skin::BackgroundKey& k) { k.picture = &otherPicture; }},
      {"mode", [](skin::BackgroundKey& k) { k.mode = skin::PictureMode::Centred; }},
      {"width", [](skin::BackgroundKey& k) { k.width = kWidth - 1; }},
      {"height", [](skin::BackgroundKey& k) { k.height = kHeight + 1; }},
      {"colour", [](skin::BackgroundKey& k) { k.colour = RGB(0x40, 0x60, 0x81); }},
      {"DPI", [](skin::BackgroundKey& k) { k.dpi = 120; }},
      {"gloss", [](skin::BackgroundKey& k) { k.glossHeight = 30; }},
      {"border", [](skin::BackgroundKey& k) { k.border = false; }},
  };
  for (const Case& c : cases) {
    skin::BackgroundKey key = Key();
    c.apply(key);
    const Target target;
    EXPECT_FALSE(kept_.Restore(key, target.Dc())) << c.change;
    EXPECT_EQ(target.Pixel(kWidth / 2, kHeight / 2), kUntouched) << c.change;
  }
}

TEST_F(KeptBackgroundsTest, AWindowKeepsOneLayerAndForgetsItWhenItGoes) {
  kept_.Keep(Key(), source_.Dc());
  skin::BackgroundKey other = Key();
  other.window = kOtherWindow;
  kept_.Keep(other, source_.Dc());

  // A second layer for the window takes the first one's place.
  const Picture second(kWidth, kHeight, paint_test::ContainerPattern);
  skin::BackgroundKey resized = Key();
  resized.colour = RGB(1, 2, 3);
  kept_.Keep(resized, second.Dc());
  {
    const Target target;
    EXPECT_FALSE(kept_.Restore(Key(), target.Dc()));
    ASSERT_TRUE(kept_.Restore(resized, target.Dc()));
    EXPECT_EQ(Differences(target, second), 0);
  }

  kept_.Forget(kWindow);
  const Target target;
  EXPECT_FALSE(kept_.Restore(resized, target.Dc()));
  EXPECT_TRUE(kept_.Restore(other, target.Dc())) << "the other window's layer stays";
}

TEST_F(KeptBackgroundsTest, NothingIsKeptFromOrCopiedIntoABitmapThatIsNoSectionOfTheSize) {
  {  // a device-dependent bitmap
    const skin::ScopedWindowDc screen(nullptr);
    const skin::OwnedMemoryDc dc(screen.Get());
    const runtime::OwnedGdiObject<HBITMAP> bitmap(
        CreateCompatibleBitmap(screen.Get(), kWidth, kHeight));
    const runtime::ScopedSelect select(dc.Get(), bitmap.Get());
    kept_.Keep(Key(), dc.Get());
    const Target target;
    EXPECT_FALSE(kept_.Restore(Key(), target.Dc()));
  }

  kept_.Keep(Key(), source_.Dc());
  const test_support::DibSurface smaller(kWidth, kHeight - 1);
  EXPECT_FALSE(kept_.Restore(Key(), smaller.Dc()));
}

}  // namespace
