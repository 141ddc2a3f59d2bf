// System values: the default window background colour, the screen size and the date-time.
#include "runtime/system_values.h"

namespace runtime {

COLORREF DefaultBackgroundColour() { return GetSysColor(COLOR_BTNFACE); }

SIZE ScreenSize() { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

double LocalDayCount() {
  // A FILETIME counts 100-nanosecond ticks from 1 January 1601, 109205 days before day 0.
  constexpr double kTicksPerDay = 864e9;
  constexpr double kDaysBeforeDayZero = 109205;
  SYSTEMTIME now{};
  GetLocalTime(&now);
  FILETIME ticks{};
  SystemTimeToFileTime(&now, &ticks);
  ULARGE_INTEGER count{};
  count.LowPart = ticks.dwLowDateTime;
  count.HighPart = ticks.dwHighDateTime;
  return static_cast<double>(count.QuadPart) / kTicksPerDay - kDaysBeforeDayZero;
}

}  // namespace runtime
