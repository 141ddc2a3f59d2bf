// Timing for the benchmark: batches sized to last a few milliseconds.
#include "bench/measure.h"

#include <algorithm>
#include <cmath>

namespace bench {

namespace {

// How long a batch lasts at least, and the most runs one holds.
constexpr double kSampleMilliseconds = 4;
constexpr int kMostRunsPerSample = 5000;

// The time of `runs` runs of `work` divided by `runs`, then `between` untimed.
double TimeBatch(const std::function<void()>& work, int runs,
                 const std::function<void()>& between) {
  const Stopwatch watch;
  for (int i = 0; i < runs; ++i) work();
  // Drawing that GDI still holds in its batch belongs to the work.
  GdiFlush();
  const double milliseconds = watch.Milliseconds() / runs;
  if (between) between();
  return milliseconds;
}

// The warm-up runs size the batches: runs enough for a batch to last kSampleMilliseconds at the
// quickest warm-up's pace (the slower ones met a cold cache or a slow spell).
class BatchSize {
 public:
  void WarmUp(const std::function<void()>& work, const std::function<void()>& between) {
    quickest_ = std::min(quickest_, TimeBatch(work, 1, between));
  }
  [[nodiscard]] int Runs() const {
    if (quickest_ <= 0) return kMostRunsPerSample;
    return std::clamp(static_cast<int>(std::ceil(kSampleMilliseconds / quickest_)), 1,
                      kMostRunsPerSample);
  }

 private:
  double quickest_ = kSampleMilliseconds;
};

}  // namespace

std::vector<double> TimedSamples(const Repetitions& how, const std::function<void()>& work,
                                 const std::function<void()>& between) {
  BatchSize batch;
  for (int i = 0; i < how.warmUps; ++i) batch.WarmUp(work, between);
  const int runs = batch.Runs();
  std::vector<double> samples;
  for (int i = 0; i < how.repetitions; ++i) samples.push_back(TimeBatch(work, runs, between));
  return samples;
}

PairedSamples TimedPairs(const Repetitions& how, const std::function<void()>& work,
                         const std::function<void()>& floor, const Untimed& untimed) {
  const auto before = [&] {
    if (untimed.beforePair) untimed.beforePair();
  };
  BatchSize workBatch, floorBatch;
  for (int i = 0; i < how.warmUps; ++i) {
    before();
    workBatch.WarmUp(work, untimed.afterEach);
    floorBatch.WarmUp(floor, untimed.afterEach);
  }
  const int workRuns = workBatch.Runs(), floorRuns = floorBatch.Runs();
  PairedSamples samples;
  for (int i = 0; i < how.repetitions; ++i) {
    before();
    samples.figure.push_back(TimeBatch(work, workRuns, untimed.afterEach));
    samples.floor.push_back(TimeBatch(floor, floorRuns, untimed.afterEach));
  }
  return samples;
}

}  // namespace bench
