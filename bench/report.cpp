// The benchmark's table as text and as CSV.
#include "bench/report.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace bench {

namespace {

constexpr std::array<const char*, 8> kColumns = {"figure", "value", "unit", "floor",
                                                 "floor value", "ratio", "target", "result"};

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::array<std::string, kColumns.size()> Fields(const Row& row) {
  return {row.figure,
          Fixed(row.value, 3),
          row.unit,
          row.floorName,
          Fixed(row.floor, 3),
          Fixed(row.Ratio(), 3),
          row.target ? "<= " + Fixed(*row.target, 2) : "-",
          row.Verdict()};
}

std::string CsvField(const std::string& field) {
  if (field.find_first_of(",\"\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

double Row::Ratio() const { return floor == 0 ? 0 : value / floor; }

std::string Row::Verdict() const {
  if (!target) return "report";
  return floor != 0 && Ratio() <= *target ? "pass" : "miss";
}

void PrintTable(std::ostream& out, const std::vector<Row>& rows) {
  std::array<size_t, kColumns.size()> widths{};
  for (size_t c = 0; c < kColumns.size(); ++c) widths[c] = std::string(kColumns[c]).size();
  for (const Row& row : rows) {
    const auto fields = Fields(row);
    for (size_t c = 0; c < fields.size(); ++c) widths[c] = std::max(widths[c], fields[c].size());
  }
  const auto line = [&](const auto& fields) {
    for (size_t c = 0; c < fields.size(); ++c) {
      const std::string field = fields[c];
      // Text columns are left-aligned, numbers right-aligned.
      const bool text = c == 0 || c == 2 || c == 3 || c == 6 || c == 7;
      const std::string pad(widths[c] - field.size(), ' ');
      out << (c ? " | " : "") << (text ? field + pad : pad + field);
    }
    out << '\n';
  };
  line(kColumns);
  size_t total = 0;
  for (const size_t width : widths) total += width + 3;
  out << std::string(total - 3, '-') << '\n';
  for (const Row& row : rows) line(Fields(row));
}

void WriteCsv(std::ostream& out, const std::vector<Row>& rows) {
  for (size_t c = 0; c < kColumns.size(); ++c) out << (c ? "," : "") << kColumns[c];
  out << '\n';
  for (const Row& row : rows) {
    const auto fields = Fields(row);
    for (size_t c = 0; c < fields.size(); ++c) out << (c ? "," : "") << CsvField(fields[c]);
    out << '\n';
  }
}

}  // namespace bench
