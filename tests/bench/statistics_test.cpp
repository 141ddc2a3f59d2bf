// The benchmark's statistics: the median and quartiles of samples, and the ratios of paired ones.
#include "bench/statistics.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

struct SpreadCase {
  const char* name;
  std::vector<double> values;
  bench::Spread expected;
};

// Quartiles fall between ranks for most counts; unsorted input and repeated values are common.
const SpreadCase kSpreads[] = {
    {"one value", {7}, {7, 7, 7, 7, 7}},
    {"two values", {4, 2}, {2, 2.5, 3, 3.5, 4}},
    {"odd count, unsorted", {5, 1, 4, 2, 3}, {1, 2, 3, 4, 5}},
    {"even count", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2.75, 4.5, 6.25, 8}},
    {"an outlier moves max only", {1, 1, 1, 1, 100}, {1, 1, 1, 1, 100}},
};

TEST(BenchStatistics, SpreadOfSamples) {
  for (const SpreadCase& c : kSpreads) {
    SCOPED_TRACE(c.name);
    const bench::Spread spread = bench::SpreadOf(c.values);
    EXPECT_DOUBLE_EQ(spread.min, c.expected.min);
    EXPECT_DOUBLE_EQ(spread.q1, c.expected.q1);
    EXPECT_DOUBLE_EQ(spread.median, c.expected.median);
    EXPECT_DOUBLE_EQ(spread.q3, c.expected.q3);
    EXPECT_DOUBLE_EQ(spread.max, c.expected.max);
    EXPECT_DOUBLE_EQ(bench::Median(c.values), c.expected.median);
  }
}

// A slow spell that touches both samples of a pair leaves their ratio alone, where the ratio of
// the two medians takes it in: here the medians are 3 and 3, the pairs say 2.
TEST(BenchStatistics, PairedRatiosFollowEachPair) {
  const std::vector<double> figure = {2, 20, 3};
  const std::vector<double> floor = {1, 10, 3};
  EXPECT_EQ(bench::PairedRatios(figure, floor), (std::vector<double>{2, 2, 1}));
  EXPECT_DOUBLE_EQ(bench::Median(bench::PairedRatios(figure, floor)), 2);
  EXPECT_DOUBLE_EQ(bench::Median(figure) / bench::Median(floor), 1);
}

TEST(BenchStatistics, RefusesWhatHasNoAnswer) {
  EXPECT_THROW(bench::SpreadOf({}), std::invalid_argument);
  EXPECT_THROW(bench::Median({}), std::invalid_argument);
  EXPECT_THROW(bench::PairedRatios({1, 2}, {1}), std::invalid_argument);
  EXPECT_THROW(bench::PairedRatios({1, 2}, {1, 0}), std::invalid_argument);
}

}  // namespace
