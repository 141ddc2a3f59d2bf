// Timing and counting for the benchmark.
#include "bench/measure.h"

#include <string>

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

void Pump(int milliseconds) {
  const ULONGLONG until = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
  do {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    if (milliseconds > 0) Sleep(2);
  } while (GetTickCount64() < until);
}

int LiveGdiObjects() {
  if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) {
    return static_cast<int>(count);
  }
  int count = 0;
  for (UINT_PTR slot = 1; slot < 0x10000; ++slot) {
    count += GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0;
  }
  return count;
}

DibSurface::DibSurface(int width, int height) : width_(width), height_(height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  dc_ = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bits_ = static_cast<const uint32_t*>(bits);
  if (bitmap_) displaced_ = SelectObject(dc_, bitmap_);
  if (!dc_ || !bitmap_) {
    Release();
    throw BenchError("could not make a " + std::to_string(width) + " x " + std::to_string(height) +
                     " surface");
  }
}

DibSurface::~DibSurface() { Release(); }

void DibSurface::Release() {
  if (displaced_) SelectObject(dc_, displaced_);
  if (bitmap_) DeleteObject(bitmap_);
  if (dc_) DeleteDC(dc_);
  displaced_ = bitmap_ = nullptr;
  dc_ = nullptr;
}

uint32_t DibSurface::Pixel(int x, int y) const {
  GdiFlush();
  return bits_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] &
         0xFFFFFF;
}

}  // namespace bench
