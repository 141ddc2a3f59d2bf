// What the soak tests share: a reading of everything a long-running skin could pile up (GDI
// objects, the thread's windows, memory DCs, private bytes) and the check that a second reading is
// back where the first one stood.
#pragma once

#include <windows.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "skin/paint/memory_dc_table.h"
#include "tests/support/gdi_objects.h"
#include "tests/support/pump.h"
#include "tests/support/window_lists.h"

namespace soak_test {

// Private bytes may grow by less than this over a soak: the heap keeps some slack of its own, but a
// leak of even a few dozen bytes per repaint shows over thousands of them.
inline constexpr SIZE_T kPrivateBytesSlack = 1024 * 1024;

using test_support::Pump;

inline SIZE_T PrivateBytes() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                       sizeof counters);
  return counters.PrivateUsage;
}

struct Reading {
  int gdiObjects = 0;
  int windows = 0;  // of this thread, nested ones included
  int memoryDcs = 0;
  SIZE_T privateBytes = 0;
};

inline Reading Read() {
  return {test_support::LiveGdiObjects(),
          static_cast<int>(test_support::ThreadWindowsAndDescendants(GetCurrentThreadId()).size()),
          skin::MemoryDcTable.Count(), PrivateBytes()};
}

// Everything counted is exactly where it stood, and private bytes grew by less than the slack.
inline void ExpectBackTo(const Reading& before, const Reading& after) {
  EXPECT_EQ(after.gdiObjects, before.gdiObjects) << "GDI objects";
  EXPECT_EQ(after.windows, before.windows) << "windows of the thread";
  EXPECT_EQ(after.memoryDcs, before.memoryDcs) << "memory DCs listed";
  const SIZE_T growth =
      after.privateBytes > before.privateBytes ? after.privateBytes - before.privateBytes : 0;
  EXPECT_LT(growth, kPrivateBytesSlack) << "private bytes grew by " << growth;
}

// Runs `round` `warmUp` times (caches that fill once fill then), reads, runs it `rounds` times,
// reads again and checks that nothing stayed behind. Prints what one round cost, so that the
// counts chosen for the time budget can be checked against the machine.
template <typename Round>
void Soak(const char* surface, int warmUp, int rounds, Round round) {
  for (int i = 0; i < warmUp; ++i) round();
  Pump();
  const Reading before = Read();
  LARGE_INTEGER frequency{}, start{}, end{};
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  for (int i = 0; i < rounds; ++i) round();
  QueryPerformanceCounter(&end);
  Pump();
  const Reading after = Read();
  std::printf("%s: %d rounds, %.3f ms each\n", surface, rounds,
              1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                  static_cast<double>(frequency.QuadPart) / rounds);
  std::fflush(stdout);
  ExpectBackTo(before, after);
}

}  // namespace soak_test
