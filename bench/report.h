// The benchmark's one table: every figure beside the floor measured in the same run, the median of
// their ratios with its spread, the target and the verdict; printed as text and written as CSV.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "bench/statistics.h"

namespace bench {

struct Row {
  std::string figure;  // what was measured
  double value = 0;    // the median of its samples
  std::string unit;    // of both value and floor: "ms", "MiB", "objects"
  std::string floorName;
  double floor = 0;              // the median of its samples
  std::optional<double> target;  // the highest ratio that passes; none: the ratio is reported only
  // One ratio per sample: to the floor sample paired with it, or to the floor's value for a floor
  // without samples of its own. None: the row is one count.
  std::vector<double> ratios;

  // The median of the ratios; value / floor without them; 0 when the floor is 0.
  [[nodiscard]] double Ratio() const;
  // "pass" or "miss" against the target, "report" without one.
  [[nodiscard]] std::string Verdict() const;
};

// What a measured row is called, and its target.
struct RowLabels {
  std::string figure;
  std::string unit;
  std::string floorName;
  std::optional<double> target;
};

// A row of paired samples: judged on the median of the pairs' ratios.
Row PairedRow(RowLabels labels, const std::vector<double>& figure,
              const std::vector<double>& floor);

// A row of samples against a floor of one value (a fixed interval, or a figure of another row).
Row RowAgainst(RowLabels labels, const std::vector<double>& samples, double floor);

// The rows as an aligned text table with a header line.
void PrintTable(std::ostream& out, const std::vector<Row>& rows);

// The rows as CSV with a header line; fields holding a comma or a quote are quoted.
void WriteCsv(std::ostream& out, const std::vector<Row>& rows);

}  // namespace bench
