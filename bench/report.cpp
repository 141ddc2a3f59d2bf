// The benchmark's table as text and as CSV.
#include "bench/report.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace bench {

namespace {

// Text is left-aligned in the printed table, numbers right-aligned.
enum class Align { Left, Right };

// One column of the table: its header name, shared by the text table and the CSV, and the side
// PrintTable pads its fields on.
struct Column {
  const char* name;
  Align align;
};

// The ratio is the median of the row's ratios; min, q1, q3 and max give their spread.
constexpr std::array<Column, 12> kColumns = {{
    {"figure", Align::Left},
    {"value", Align::Right},
    {"unit", Align::Left},
    {"floor", Align::Left},
    {"floor value", Align::Right},
    {"ratio", Align::Right},
    {"ratio min", Align::Right},
    {"ratio q1", Align::Right},
    {"ratio q3", Align::Right},
    {"ratio max", Align::Right},
    {"target", Align::Left},
    {"result", Align::Left},
}};

// Formats with exactly `decimals` digits after the point, rounded, so Fixed(1.23456, 3) gives
// "1.235"; snprintf cuts off any text too long for the 64-character buffer instead of writing past
// it.
std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The twelve fields in kColumns order. A row without ratios (one count) shows "-" in the four
// spread columns, because SpreadOf throws on an empty list. A target of 1.3 shows as "<= 1.30".
std::array<std::string, kColumns.size()> Fields(const Row& row) {
  std::array<std::string, 4> spread = {"-", "-", "-", "-"};
  if (!row.ratios.empty()) {
    const Spread of = SpreadOf(row.ratios);
    spread = {Fixed(of.min, 3), Fixed(of.q1, 3), Fixed(of.q3, 3), Fixed(of.max, 3)};
  }
  return {row.figure,
          Fixed(row.value, 3),
          row.unit,
          row.floorName,
          Fixed(row.floor, 3),
          Fixed(row.Ratio(), 3),
          spread[0],
          spread[1],
          spread[2],
          spread[3],
          row.target ? "<= " + Fixed(*row.target, 2) : "-",
          row.Verdict()};
}

// A field with no comma, quote or newline is written as it is; any other is wrapped in quotes with
// each inner quote doubled, so a"b becomes "a""b".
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

// The median of the ratios can differ from the ratio of the medians: figures {2, 3, 10} over
// floors {1, 3, 2} give ratios 2, 1 and 5, a median of 2, while value / floor is 3 / 2 = 1.5.
double Row::Ratio() const {
  if (!ratios.empty()) return Median(ratios);
  return floor == 0 ? 0 : value / floor;
}

// A floor of 0 always misses. Without the check, the 0 that Ratio() returns for it would pass any
// target.
std::string Row::Verdict() const {
  if (!target) return "report";
  return floor != 0 && Ratio() <= *target ? "pass" : "miss";
}

// Each list's median is stored on its own. The ratios come from the pairs, so the lists must be
// the same length and every floor sample must be above 0, or PairedRatios throws.
Row PairedRow(RowLabels labels, const std::vector<double>& figure,
              const std::vector<double>& floor) {
  return {std::move(labels.figure),    Median(figure), std::move(labels.unit),
          std::move(labels.floorName), Median(floor),  labels.target,
          PairedRatios(figure, floor)};
}

// Each sample is paired with a list that repeats the same floor value, so every ratio is sample /
// floor. A floor of 0 or below throws in PairedRatios.
Row RowAgainst(RowLabels labels, const std::vector<double>& samples, double floor) {
  return {std::move(labels.figure),
          Median(samples),
          std::move(labels.unit),
          std::move(labels.floorName),
          floor,
          labels.target,
          PairedRatios(samples, std::vector<double>(samples.size(), floor))};
}

// Works in two passes. First each width is set to the widest of the header and every row's field.
// Then the lines are written, so Fields is built twice for each row.
void PrintTable(std::ostream& out, const std::vector<Row>& rows) {
  std::array<size_t, kColumns.size()> widths{};
  std::array<std::string, kColumns.size()> header;
  for (size_t c = 0; c < kColumns.size(); ++c) {
    header[c] = kColumns[c].name;
    widths[c] = header[c].size();
  }
  for (const Row& row : rows) {
    const auto fields = Fields(row);
    for (size_t c = 0; c < fields.size(); ++c) widths[c] = std::max(widths[c], fields[c].size());
  }
  // Pads each field to its column's width, on the right for text and on the left for numbers, with
  // " | " between columns.
  const auto line = [&](const auto& fields) {
    for (size_t c = 0; c < fields.size(); ++c) {
      const std::string field = fields[c];
      const std::string pad(widths[c] - field.size(), ' ');
      out << (c ? " | " : "") << (kColumns[c].align == Align::Left ? field + pad : pad + field);
    }
    out << '\n';
  };
  line(header);
  // Each column counts its width plus 3 for the separator. The last one has no separator after it,
  // so with widths 6 and 5 the total is 17 and the rule is 14 dashes, which is 6 + 3 + 5.
  size_t total = 0;
  for (const size_t width : widths) total += width + 3;
  out << std::string(total - 3, '-') << '\n';
  for (const Row& row : rows) line(Fields(row));
}

// The header names go out unquoted because none of them holds a comma or a quote. Only the row
// fields pass through CsvField.
void WriteCsv(std::ostream& out, const std::vector<Row>& rows) {
  for (size_t c = 0; c < kColumns.size(); ++c) out << (c ? "," : "") << kColumns[c].name;
  out << '\n';
  for (const Row& row : rows) {
    const auto fields = Fields(row);
    for (size_t c = 0; c < fields.size(); ++c) out << (c ? "," : "") << CsvField(fields[c]);
    out << '\n';
  }
}

}  // namespace bench
