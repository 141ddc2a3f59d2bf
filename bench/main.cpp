// quizmoor_bench: measures the skin engine against floors measured in the same run and prints one
// table (also written as CSV). Each row's ratio is the median of its samples' ratios to the floor.
//   quizmoor_bench [--quick] [CSV path (default bench.csv)]
// --quick: 3 samples and no start-up rows, a check that every measurement still runs.
// Exit code 0 when every figure was measured (missed targets are reported, not failures), 1 when a
// measurement could not be made.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bench/measure.h"
#include "bench/report.h"
#include "bench/rows.h"

namespace {

constexpr int kStartupRuns = 20;

struct Options {
  bool quick = false;
  std::string csvPath = "bench.csv";
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--quick") {
      options.quick = true;
    } else if (argument.starts_with("--")) {
      throw bench::BenchError("unknown option " + argument +
                              " (usage: quizmoor_bench [--quick] [CSV path])");
    } else {
      options.csvPath = argument;
    }
  }
  return options;
}

int Run(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  const bench::Stopwatch total;
  const bench::Repetitions how = options.quick ? bench::Repetitions{1, 3} : bench::Repetitions{};

  std::vector<bench::Row> rows = bench::InProcessRows(how);
  if (!options.quick) {
    for (bench::Row& row : bench::StartupRows(kStartupRuns)) rows.push_back(std::move(row));
  }

  bench::PrintTable(std::cout, rows);
  std::ofstream csv(options.csvPath);
  bench::WriteCsv(csv, rows);
  csv.close();
  if (!csv) throw bench::BenchError("could not write " + options.csvPath);
  std::cout << "\n"
            << rows.size() << " figures; in this process " << how.repetitions
            << " samples of each (a batch of runs lasting a few ms where one run is shorter) after "
            << how.warmUps << " warm-up runs, figure and floor alternating"
            << (options.quick ? " (quick)"
                              : "; start-up: " + std::to_string(kStartupRuns) +
                                    " starts each way, alternating, after the first of each")
            << "; ratio: the median of the samples' ratios; " << total.Milliseconds() / 1000
            << " s in all\nCSV: " << options.csvPath << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "quizmoor_bench: " << error.what() << std::endl;
    return 1;
  }
}
