// Timing and counting for the benchmark: medians of repeated runs timed with the performance
// counter, the live GDI object count, a 32-bit DIB surface to read pixels back, a message pump.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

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

// Dispatches this thread's messages for `milliseconds` (at least once).
void Pump(int milliseconds);

// GDI objects alive in this process. GetGuiResources reports 0 under wine; there every slot of the
// GDI handle table is asked instead (a handle whose upper word is 0 names its slot's object).
int LiveGdiObjects();

// A width x height top-down 32-bit DIB selected into a memory DC of its own, for reading pixels
// back and as a plain copy target; everything is released when it goes.
class DibSurface {
 public:
  DibSurface(int width, int height);
  DibSurface(const DibSurface&) = delete;
  DibSurface& operator=(const DibSurface&) = delete;
  ~DibSurface();

  [[nodiscard]] HDC Dc() const { return dc_; }
  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  // The pixel at (x, y) as 0x00RRGGBB; pending GDI drawing is flushed first.
  [[nodiscard]] uint32_t Pixel(int x, int y) const;

 private:
  void Release();

  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ displaced_ = nullptr;
  const uint32_t* bits_ = nullptr;
};

// A failure that ends the benchmark with a message and exit code 1.
class BenchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace bench
