// Timing for the benchmark: samples timed with the performance counter, in batches long enough to
// time, alone or paired with their floor; the live GDI object count, the DIB surface and the
// message pump come from the tests' support.
#pragma once

#include <windows.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "bench/statistics.h"
#include "tests/support/gdi_objects.h"
#include "tests/support/pixels.h"
#include "tests/support/pump.h"

namespace bench {

// How often each figure is measured: `repetitions` timed samples after `warmUps` untimed runs
// (which also size the batches).
struct Repetitions {
  int warmUps = 3;
  int repetitions = 21;
};

// Milliseconds elapsed on the performance counter since construction.
class Stopwatch {
 public:
  Stopwatch() { QueryPerformanceCounter(&start_); }
  [[nodiscard]] double Milliseconds() const {
    LARGE_INTEGER now{}, frequency{};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(now.QuadPart - start_.QuadPart) /
           static_cast<double>(frequency.QuadPart);
  }

 private:
  LARGE_INTEGER start_{};
};

// Samples of `work` in milliseconds per run. A sample is a batch of runs lasting a few
// milliseconds (one run when a run lasts that long already), its time divided by its runs: a
// run of a tenth of a millisecond is too short for the timer and the scheduler to time alone.
// `between`, when given, runs untimed after every sample (to let the window settle: messages the
// work left behind are dispatched there, not inside the timing).
std::vector<double> TimedSamples(const Repetitions& how, const std::function<void()>& work,
                                 const std::function<void()>& between = {});

// Samples of a figure and of its floor, taken alternately (warm-ups too), so that a slow spell of
// a loaded machine touches both samples of a pair alike. Pair i is figure[i] with floor[i].
struct PairedSamples {
  std::vector<double> figure;
  std::vector<double> floor;
};
// What runs untimed around the pairs: before each pair (to set up what its two samples share), and
// after every sample (as `between` above).
struct Untimed {
  std::function<void()> beforePair;
  std::function<void()> afterEach;
};
PairedSamples TimedPairs(const Repetitions& how, const std::function<void()>& work,
                         const std::function<void()>& floor, const Untimed& untimed = {});

// The size of the client area of `window`.
inline SIZE ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

using test_support::DibSurface;
using test_support::LiveGdiObjects;
using test_support::Pump;

// A failure that ends the benchmark with a message and exit code 1.
class BenchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace bench
