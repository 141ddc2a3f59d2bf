// Timing and counting for the benchmark.
#include "bench/measure.h"

namespace bench {

double Median(std::vector<double> values) {
  if (values.empty()) throw BenchError("a median of no values");
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

namespace {

// The time of one run of `work`, then `between` untimed.
double TimeOnce(const std::function<void()>& work, const std::function<void()>& between) {
  const Stopwatch watch;
  work();
  // Drawing that GDI still holds in its batch belongs to the work.
  GdiFlush();
  const double milliseconds = watch.Milliseconds();
  if (between) between();
  return milliseconds;
}

}  // namespace

double MedianMilliseconds(const Repetitions& how, const std::function<void()>& work,
                          const std::function<void()>& between) {
  for (int i = 0; i < how.warmUps; ++i) TimeOnce(work, between);
  std::vector<double> times;
  for (int i = 0; i < how.repetitions; ++i) times.push_back(TimeOnce(work, between));
  return Median(std::move(times));
}

std::pair<double, double> MedianMillisecondsAlternating(const Repetitions& how,
                                                        const std::function<void()>& work,
                                                        const std::function<void()>& floor,
                                                        const std::function<void()>& between) {
  for (int i = 0; i < how.warmUps; ++i) {
    TimeOnce(work, between);
    TimeOnce(floor, between);
  }
  std::vector<double> workTimes, floorTimes;
  for (int i = 0; i < how.repetitions; ++i) {
    workTimes.push_back(TimeOnce(work, between));
    floorTimes.push_back(TimeOnce(floor, between));
  }
  return {Median(std::move(workTimes)), Median(std::move(floorTimes))};
}

}  // namespace bench
