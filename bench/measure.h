// Timing for the benchmark: medians of repeated runs timed with the performance counter; the live
// GDI object count, the DIB surface and the message pump come from the tests' support.
#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "tests/support/gdi_objects.h"
#include "tests/support/pixels.h"
#include "tests/support/pump.h"

namespace bench {

// How often each figure is measured: `repetitions` timed runs after `warmUps` untimed ones.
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

// The median of `values` (the mean of the middle two for an even count). Throws for none.
double Median(std::vector<double> values);

// The median time in milliseconds of `work`, run `how.warmUps` times untimed and then
// `how.repetitions` times timed; `between`, when given, runs untimed after every run (to let the
// window settle: messages the work left behind are dispatched there, not inside the timing).
double MedianMilliseconds(const Repetitions& how, const std::function<void()>& work,
                          const std::function<void()>& between = {});

// The median times of `work` and of `floor`, run alternately (warm-ups and timed runs alike), so
// that a slow spell of a loaded machine touches both alike; `between` as above, after each.
std::pair<double, double> MedianMillisecondsAlternating(const Repetitions& how,
                                                        const std::function<void()>& work,
                                                        const std::function<void()>& floor,
                                                        const std::function<void()>& between = {});

using test_support::DibSurface;
using test_support::LiveGdiObjects;
using test_support::Pump;

// A failure that ends the benchmark with a message and exit code 1.
class BenchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace bench
