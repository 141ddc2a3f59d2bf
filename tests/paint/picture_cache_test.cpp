// The picture cache through its interface: a picture decoded once for the same bytes, undecodable
// bytes never kept, sixteen pictures kept with the least recently used one giving way to the next,
// decoded pictures and kept variants sharing those places, and a picture handed out replaced by the
// next one kept for the same bytes and variant.
#include "skin/paint/picture_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "resources/pictures.h"
#include "tests/paint/paint_fixture.h"

namespace {

using paint_test::Rgb;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

constexpr int kCapacity = 16;

// PNG bytes of a small picture of one colour: pictures of different colours are different bytes.
runtime::ByteSet Bytes(Rgb colour) { return test_support::SolidPng(2, 2, colour); }

// A picture of one colour, decoded, for the cache to keep.
std::unique_ptr<gdip::Bitmap> Picture(Rgb colour) {
  auto picture = std::make_unique<gdip::Bitmap>();
  EXPECT_TRUE(picture->LoadFromBytes(Bytes(colour)));
  return picture;
}

// The colour of a kept picture; for none, a value that is no colour.
constexpr Rgb kNoPicture = 0xFF000000;
Rgb ColourOf(const gdip::Bitmap* picture) {
  return picture ? picture->GdipBitmapGetPixel(1, 1) & 0xFFFFFF : kNoPicture;
}

// Distinct colours, one for each picture a test keeps.
Rgb Colour(int i) { return 0x102030 + static_cast<Rgb>(i) * 0x050301; }

TEST(PictureCache, TheSameBytesAreDecodedOnceAndUndecodableOnesAreNotKept) {
  skin::PictureCache cache;
  const gdip::Bitmap* first = cache.Decoded(Bytes(0x336699));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ColourOf(first), 0x336699u);
  // Equal bytes in another byte set are the same picture.
  EXPECT_EQ(cache.Decoded(Bytes(0x336699)), first);
  const gdip::Bitmap* second = cache.Decoded(Bytes(0x996633));
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(ColourOf(second), 0x996633u);

  // Bytes that do not decode give nothing, every time, and take no place: a full cache of kept
  // pictures loses none to them.
  for (int i = 0; i < kCapacity; ++i) cache.Keep(Bytes(Colour(i)), 0, Picture(Colour(i)));
  const runtime::ByteSet undecodable("not a picture", 13);
  EXPECT_EQ(cache.Decoded(undecodable), nullptr);
  EXPECT_EQ(cache.Decoded(undecodable), nullptr);
  EXPECT_EQ(cache.Decoded(runtime::ByteSet()), nullptr);
  for (int i = 0; i < kCapacity; ++i) EXPECT_NE(cache.Find(Bytes(Colour(i)), 0), nullptr) << i;
}

// Sixteen pictures are kept; each further one takes the place of the one used longest ago, a find
// counting as a use. A decoded picture takes a place as a kept variant does.
TEST(PictureCache, TheLeastRecentlyUsedPictureGivesWayWhenSixteenAreKept) {
  skin::PictureCache cache;
  std::vector<runtime::ByteSet> bytes;
  for (int i = 0; i < kCapacity + 3; ++i) bytes.push_back(Bytes(Colour(i)));
  for (int i = 0; i < kCapacity; ++i) {
    const gdip::Bitmap* kept = cache.Keep(bytes[i], 0, Picture(Colour(i)));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(ColourOf(kept), Colour(i));
  }
  for (int i = 0; i < kCapacity; ++i) ASSERT_NE(cache.Find(bytes[i], 0), nullptr) << i;
  // The finds above used them in order: picture 0 longest ago. A use of it now leaves picture 1.
  ASSERT_NE(cache.Find(bytes[0], 0), nullptr);

  cache.Keep(bytes[kCapacity], 0, Picture(Colour(kCapacity)));
  EXPECT_EQ(cache.Find(bytes[1], 0), nullptr) << "the least recently used picture was kept";
  EXPECT_NE(cache.Find(bytes[0], 0), nullptr) << "a picture used lately gave way";

  const gdip::Bitmap* decoded = cache.Decoded(bytes[kCapacity + 1]);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(ColourOf(decoded), Colour(kCapacity + 1));
  EXPECT_EQ(cache.Find(bytes[2], 0), nullptr) << "a decoded picture took no place";

  // The same bytes under another variant are another picture, with a place of their own.
  cache.Keep(bytes[0], 1, Picture(0xFFFFFF));
  EXPECT_EQ(cache.Find(bytes[3], 0), nullptr);
  EXPECT_EQ(ColourOf(cache.Find(bytes[0], 1)), 0xFFFFFFu);
  EXPECT_EQ(ColourOf(cache.Find(bytes[0], 0)), Colour(0));
  for (int i = 4; i <= kCapacity; ++i) EXPECT_NE(cache.Find(bytes[i], 0), nullptr) << i;
}

// A picture handed out is good until the next call: the next one kept for the same bytes and
// variant replaces it in its place, which costs no other picture its place.
TEST(PictureCache, KeepingForTheSameBytesAndVariantReplacesThePictureInItsPlace) {
  skin::PictureCache cache;
  for (int i = 0; i < kCapacity; ++i) cache.Keep(Bytes(Colour(i)), 0, Picture(Colour(i)));
  const runtime::ByteSet bytes = Bytes(Colour(5));
  ASSERT_EQ(ColourOf(cache.Find(bytes, 0)), Colour(5));

  const gdip::Bitmap* replacement = cache.Keep(bytes, 0, Picture(0xABCDEF));
  EXPECT_EQ(ColourOf(replacement), 0xABCDEFu);
  EXPECT_EQ(cache.Find(bytes, 0), replacement);
  for (int i = 0; i < kCapacity; ++i) EXPECT_NE(cache.Find(Bytes(Colour(i)), 0), nullptr) << i;
}

// The quiz's background, a JPEG large enough for its decoding to take a while.
runtime::ByteSet QuizPicture() {
  return runtime::ByteSet::FromLayout(resources::QuizBackgroundImage);
}

TEST(PictureCache, APictureDecodedAheadIsKeptAsDecodedWithTheSamePixels) {
  const runtime::ByteSet quiz = QuizPicture();
  skin::PictureCache cache;
  cache.DecodeAhead(quiz);
  // Find decodes nothing itself: what it finds the worker decoded.
  const gdip::Bitmap* ahead = cache.Find(quiz, skin::PictureCache::kDecoded);
  ASSERT_NE(ahead, nullptr);
  EXPECT_EQ(cache.Decoded(quiz), ahead) << "decoded again";
  gdip::Bitmap plain;
  ASSERT_TRUE(plain.LoadFromBytes(quiz));
  const auto width = static_cast<int>(plain.GdipGetImageWidth());
  const auto height = static_cast<int>(plain.GdipGetImageHeight());
  ASSERT_EQ(static_cast<int>(ahead->GdipGetImageWidth()), width);
  ASSERT_EQ(static_cast<int>(ahead->GdipGetImageHeight()), height);
  int differing = 0;
  for (int y = 0; y < height; y += 3) {
    for (int x = 0; x < width; x += 3) {
      differing += ahead->GdipBitmapGetPixel(x, y) != plain.GdipBitmapGetPixel(x, y);
    }
  }
  EXPECT_EQ(differing, 0);

  // Bytes that do not decode keep nothing; a second picture ahead waits for the first.
  const runtime::ByteSet undecodable("not a picture", 13);
  cache.DecodeAhead(undecodable);
  EXPECT_EQ(cache.Find(undecodable, skin::PictureCache::kDecoded), nullptr);
  cache.DecodeAhead(Bytes(0x336699));
  cache.DecodeAhead(Bytes(0x996633));
  EXPECT_EQ(ColourOf(cache.Find(Bytes(0x336699), skin::PictureCache::kDecoded)), 0x336699u);
  EXPECT_EQ(ColourOf(cache.Find(Bytes(0x996633), skin::PictureCache::kDecoded)), 0x996633u);
}

// A worker still running is joined, never left behind: a cache that goes with one would end the
// program (a joinable thread's end), and one cleared keeps nothing of it.
TEST(PictureCache, ACacheClearedOrGoneWhileDecodingAheadWaitsForItsWorker) {
  const runtime::ByteSet quiz = QuizPicture();
  {
    skin::PictureCache going;
    going.DecodeAhead(quiz);
  }
  skin::PictureCache cache;
  cache.DecodeAhead(quiz);
  cache.Clear();
  EXPECT_EQ(cache.Find(quiz, skin::PictureCache::kDecoded), nullptr);
}

}  // namespace
