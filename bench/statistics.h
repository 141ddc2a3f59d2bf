// The benchmark's statistics: medians, quartiles and the ratios of paired samples.
#pragma once

#include <vector>

namespace bench {

// Where a set of samples lies: its least, lower quartile, median, upper quartile and greatest.
// Quartiles interpolate between the two nearest ranks.
struct Spread {
  double min = 0;
  double q1 = 0;
  double median = 0;
  double q3 = 0;
  double max = 0;
};

// The median of `values` (the mean of the middle two for an even count). Throws for none.
double Median(std::vector<double> values);

// The spread of `values`. Throws for none.
Spread SpreadOf(std::vector<double> values);

// figures[i] / floors[i] for every pair: each figure sample against the floor sample taken next to
// it. Throws when the counts differ or a floor sample is not above 0.
std::vector<double> PairedRatios(const std::vector<double>& figures,
                                 const std::vector<double>& floors);

}  // namespace bench
