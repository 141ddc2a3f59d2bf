// Medians, quartiles and paired ratios for the benchmark.
#include "bench/statistics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bench {

namespace {

// The value at `fraction` (0..1) of the sorted `values`, between the two nearest ranks.
double Quantile(const std::vector<double>& sorted, double fraction) {
  // Interpolates between ranks. With 4 sorted values and fraction 0.25 the position is 0.75, so
  // the result is sorted[0] + 0.75 × (sorted[1] − sorted[0]). `above` is clamped so that fraction
  // 1 reads the last value. The vector must not be empty; SpreadOf checks that first.
  const double position = fraction * static_cast<double>(sorted.size() - 1);
  const auto below = static_cast<size_t>(std::floor(position));
  const size_t above = std::min(below + 1, sorted.size() - 1);
  const double weight = position - static_cast<double>(below);
  return sorted[below] + weight * (sorted[above] - sorted[below]);
}

}  // namespace

double Median(std::vector<double> values) { return SpreadOf(std::move(values)).median; }

Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) throw std::invalid_argument("the spread of no values");
  std::sort(values.begin(), values.end());
  return {values.front(), Quantile(values, 0.25), Quantile(values, 0.5), Quantile(values, 0.75),
          values.back()};
}

std::vector<double> PairedRatios(const std::vector<double>& figures,
                                 const std::vector<double>& floors) {
  if (figures.size() != floors.size()) {
    throw std::invalid_argument("paired samples of different counts");
  }
  std::vector<double> ratios;
  for (size_t i = 0; i < figures.size(); ++i) {
    // Written as !(x > 0) so that a NaN floor throws too, as well as zero and negatives.
    if (!(floors[i] > 0)) throw std::invalid_argument("a floor sample of 0");
    ratios.push_back(figures[i] / floors[i]);
  }
  return ratios;
}

}  // namespace bench
