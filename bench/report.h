// The benchmark's one table: every figure beside the floor measured in the same run, their ratio,
// the target and the verdict; printed as text and written as CSV.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

struct Row {
  std::string figure;  // what was measured
  double value = 0;
  std::string unit;    // of both value and floor: "ms", "MiB", "objects"
  std::string floorName;
  double floor = 0;
  std::optional<double> target;  // the highest ratio that passes; none: the ratio is reported only

  // value / floor; 0 when the floor is 0 (nothing to compare with).
  [[nodiscard]] double Ratio() const;
  // "pass" or "miss" against the target, "report" without one.
  [[nodiscard]] std::string Verdict() const;
};

// The rows as an aligned text table with a header line.
void PrintTable(std::ostream& out, const std::vector<Row>& rows);

// The rows as CSV with a header line; fields holding a comma or a quote are quoted.
void WriteCsv(std::ostream& out, const std::vector<Row>& rows);

}  // namespace bench
