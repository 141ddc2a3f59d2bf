// Counted arrays, byte sets and the fatal error that ends a program on a bad array position.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>

#include "runtime/byte_set.h"
#include "runtime/counted_array.h"
#include "runtime/dpi.h"
#include "runtime/fatal_error.h"
#include "runtime/text.h"

namespace runtime {
namespace {

TEST(CountedArray, PositionsStartAtOneAndFollowInsertAndRemove) {
  CountedArray<int> array{10, 20, 30};
  EXPECT_EQ(array[1], 10);
  EXPECT_EQ(array[3], 30);
  array.Insert(1, 5);   // before the first
  // Insert accepts position Count()+1, here 5 on four elements, so 40 is appended.
  array.Insert(5, 40);  // after the last
  array.Remove(3);      // the 20
  EXPECT_EQ(array, (CountedArray<int>{5, 10, 30, 40}));
  EXPECT_EQ(array.Count(), 4);
}

// One bad use: `what` labels the trace, `use` makes the call, and `report` is the pattern
// EXPECT_EXIT looks for in the dying program's error output.
struct BadPosition {
  const char* what;
  std::function<void(CountedArray<int>&)> use;
  const char* report;
};

// Each bad use ends the program with the fatal exit code and names the position and the bounds.
TEST(CountedArrayDeathTest, PositionOutsideTheArrayIsAFatalError) {
  const BadPosition cases[] = {
      {"read before the first", [](auto& a) { (void)a[0]; }, "read or write at position 0 outside 1..2"},
      {"read after the last", [](auto& a) { (void)a[3]; }, "read or write at position 3 outside 1..2"},
      {"insert past the end", [](auto& a) { a.Insert(4, 1); }, "insert at position 4 outside 1..2"},
      {"remove from nothing", [](auto& a) { a.Remove(-1); }, "remove at position -1 outside 1..2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh two-element array, so every report names the bounds 1..2.
    CountedArray<int> array{1, 2};
    EXPECT_EXIT(c.use(array), testing::ExitedWithCode(kFatalExitCode), c.report);
  }
}

TEST(ByteSet, HoldsDimensionCountByteCountThenTheBytes) {
  // The layout is two 32-bit words, dimension count 1 and byte count 3, followed by the bytes from
  // offset 8. FromLayout reads it back into an equal set.
  const ByteSet set("MZ\x90", 3);
  const auto* block = static_cast<const uint8_t*>(set.Layout());
  ASSERT_NE(block, nullptr);
  uint32_t header[2];
  std::memcpy(header, block, sizeof header);
  EXPECT_EQ(header[0], 1u);
  EXPECT_EQ(header[1], 3u);
  EXPECT_EQ(std::memcmp(block + 8, "MZ\x90", 3), 0);
  EXPECT_EQ(ByteSet::FromLayout(block), set);
}

TEST(ByteSet, EmptySetHoldsNoBlockAndCopiesAreIndependent) {
  EXPECT_EQ(ByteSet().Layout(), nullptr);
  // A zero byte count gives no block, the same as a default set.
  EXPECT_EQ(ByteSet("", 0).Layout(), nullptr);

  ByteSet original("ab", 2);
  // The copy owns its bytes, so writing through its Data leaves the original's view as it was.
  ByteSet copy = original;
  copy.Data()[0] = 'x';
  EXPECT_EQ(original.View(), "ab");
  EXPECT_EQ(copy.View(), "xb");
}

TEST(Text, DecimalText) {
  // The ends of the 32-bit signed range are included.
  const struct {
    long long value;
    const char* text;
  } cases[] = {{0, "0"}, {-35, "-35"}, {2147483647, "2147483647"}, {-2147483648LL, "-2147483648"}};
  for (const auto& c : cases) EXPECT_EQ(DecimalText(c.value), c.text);
}

TEST(Dpi, FiguresScaleToTheNearestPixelAndBack) {
  // Halves round away from zero: 27 at 144 is 40.5, giving 41; -35 at 144 is -52.5, giving -53; 2
  // at 120 is 2.5, giving 3. 17 at 120 is 21.25, giving 21, and every scaled figure must unscale
  // back to its value.
  const struct {
    int value;
    UINT dpi;
    int scaled;
  } cases[] = {{32, 96, 32},  {32, 120, 40},   {32, 144, 48}, {32, 192, 64}, {27, 144, 41},
               {17, 120, 21}, {-35, 144, -53}, {1, 120, 1},   {2, 120, 3},   {0, 192, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Scaled(c.value, c.dpi), c.scaled) << c.value << " at " << c.dpi;
    EXPECT_EQ(Scaled(c.value, c.dpi), MulDiv(c.value, c.dpi, kDesignDpi)) << "as the system rounds";
    EXPECT_EQ(Unscaled(c.scaled, c.dpi), c.value) << c.scaled << " at " << c.dpi;
  }
}

}  // namespace
}  // namespace runtime
