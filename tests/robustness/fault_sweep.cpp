#include "tests/robustness/fault_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "runtime/injected_faults.h"
#include "runtime/resource_failures.h"
#include "tests/support/gdi_objects.h"
#include "tests/support/pixels.h"
#include "tests/support/pump.h"

namespace fault_sweep {

namespace {

using runtime::faults::CountedCall;
using runtime::faults::GdiplusFailure;
using runtime::faults::Injection;
using test_support::AfterRounds;
using test_support::ClientShot;
using test_support::GdiObjectKinds;
using test_support::LeftByTheSystem;

// Faults sampled by the seed in each operation, besides one at every call site.
constexpr int kSampledFaults = 16;

// The status a fault at call k reports: the three a GDI+ call fails with, in turn.
GdiplusFailure FailureFor(int k) {
  constexpr GdiplusFailure kinds[] = {GdiplusFailure::OutOfMemory, GdiplusFailure::GenericError,
                                      GdiplusFailure::Win32Error};
  return kinds[k % 3];
}

// The run's seed (the test command's, which it prints first), else one of this run's own.
unsigned RunSeed() {
  const char* given = std::getenv("QUIZMOOR_STORM_SEED");
  return given ? static_cast<unsigned>(std::strtoull(given, nullptr, 10))
               : GetTickCount() ^ GetCurrentProcessId();
}

// The calls to fail: the first call of every site, and samples of the rest.
std::vector<int> CallsToFail(const std::vector<CountedCall>& calls, unsigned seed) {
  std::set<int> chosen;
  std::set<std::string> sites;
  for (int k = 1; k <= static_cast<int>(calls.size()); ++k) {
    if (sites.insert(runtime::faults::SiteOf(calls[k - 1])).second) chosen.insert(k);
  }
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> any(1, static_cast<int>(calls.size()));
  for (int sample = 0; sample < kSampledFaults; ++sample) chosen.insert(any(random));
  return {chosen.begin(), chosen.end()};
}

// What `now` holds more of than `before` ("bitmap +1"; empty when nothing); fewer is no leak. Not
// counted: what wine's cache of window DCs gained, and with `windowDcs` false any DC or region.
// Wine makes a cached DC in one round and its clip region in a later one: the skin's own window DCs
// are all scoped, and one that a round failed to release would still show at the end of the sweep.
std::string Gained(const GdiObjectKinds& before, const GdiObjectKinds& now, bool windowDcs) {
  GdiObjectKinds floor = before;
  for (auto& [kind, count] : floor.counts) count = std::min(count, now.Count(kind));
  if (!windowDcs) {
    for (const DWORD kind : {DWORD{OBJ_DC}, DWORD{OBJ_REGION}})
      floor.counts[kind] = now.Count(kind);
  }
  return test_support::GainedBesideWindowDcCache(floor, now);
}

size_t SiteCount(const std::vector<CountedCall>& calls) {
  std::set<std::string> sites;
  for (const CountedCall& call : calls) sites.insert(runtime::faults::SiteOf(call));
  return sites.size();
}

// The window's own frame drawn by the system once: a window whose rounded region could not be
// made shows it, and the first time the system draws a caption it makes objects it keeps for the
// program's life (a small copy of the window's icon, a pen). Here the window gives up its region
// and has its frame drawn; its next full paint gives it back.
void DrawSystemFrame(HWND window) {
  SetWindowRgn(window, nullptr, TRUE);
  RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  test_support::Pump();
}

}  // namespace

void ParkPointer() { SetCursorPos(5, 700); }

void Sweep(const Scenario& scenario) {
  ParkPointer();

  // Undisturbed, twice: the first round fills what the process keeps (decoded pictures, fonts, what
  // the system keeps once it drew the window's own frame), so that the second, counted, makes the
  // very calls every later round makes; its pixels after a full paint are what a round must show
  // once its fault is gone.
  std::vector<CountedCall> calls;
  std::optional<ClientShot> undisturbed;
  std::map<DWORD, int> leftByTheSystem;
  for (const bool counted : {false, true}) {
    const GdiObjectKinds beforeRound = GdiObjectKinds::Now();
    {
      const std::unique_ptr<Round> round = scenario.makeRound();
      const runtime::ResourceFailureWatch failures;
      {
        const Injection counting(0);
        ASSERT_TRUE(round->Run()) << scenario.name << " failed undisturbed";
        if (counted) calls = counting.Calls();
      }
      ASSERT_FALSE(failures.Failed()) << "a call failed for want of resources undisturbed";
      if (!counted) DrawSystemFrame(round->Window());
      ASSERT_TRUE(round->TakesInput()) << "real input undisturbed did not reach the window";
      round->PaintAfresh();
      if (counted) undisturbed.emplace(round->Window());
    }
    if (counted) leftByTheSystem = LeftByTheSystem(beforeRound, GdiObjectKinds::Now());
  }
  ASSERT_FALSE(calls.empty()) << scenario.name << " makes no call that could fail";
  GdiObjectKinds leftEachRound;
  leftEachRound.counts = leftByTheSystem;
  if (!leftByTheSystem.empty()) {
    std::printf("fault sweep: %s: an undisturbed round leaves %s, not counted\n", scenario.name,
                leftEachRound.Describe().c_str());
  }

  const GdiObjectKinds atStart = GdiObjectKinds::Now();
  GdiObjectKinds lastRound = atStart;
  const unsigned seed = RunSeed();
  const std::vector<int> faults = CallsToFail(calls, seed);
  int leaks = 0, misdrawn = 0, deaf = 0, reportedFailed = 0, allRuns = 0;
  for (const int k : faults) {
    bool worked = false;
    const std::string site = runtime::faults::SiteOf(calls[k - 1]);
    SCOPED_TRACE("call " + std::to_string(k) + " of " + std::to_string(calls.size()) + ": " + site);
    {
      const std::unique_ptr<Round> round = scenario.makeRound();
      {
        const Injection fault(k, FailureFor(k));
        worked = round->Run();
        const std::vector<CountedCall> made = fault.Calls();
        ASSERT_GE(made.size(), static_cast<size_t>(k)) << "the operation took another path";
        EXPECT_EQ(runtime::faults::SiteOf(made[k - 1]), site) << "the operation took another path";
      }
      ASSERT_TRUE(IsWindow(round->Window()));
      if (!worked) {
        ++reportedFailed;
        EXPECT_TRUE(round->Run()) << "asked again without the fault, it failed again";
      }
      deaf += !round->TakesInput();
      round->PaintAfresh();
      const int differences = ClientShot(round->Window()).Differences(*undisturbed);
      misdrawn += differences != 0;
      EXPECT_EQ(differences, 0) << "the next full paint is not the undisturbed one";
    }
    const GdiObjectKinds now = GdiObjectKinds::Now();
    // An operation asked again makes its window again.
    const int runs = worked ? 1 : 2;
    allRuns += runs;
    const std::string gained = Gained(AfterRounds(lastRound, leftByTheSystem, runs), now, false);
    leaks += !gained.empty();
    EXPECT_EQ(gained, "") << "GDI objects left behind";
    lastRound = now;
  }
  EXPECT_EQ(Gained(AfterRounds(atStart, leftByTheSystem, allRuns), GdiObjectKinds::Now(), true), "")
      << "GDI objects left by the sweep";
  EXPECT_EQ(deaf, 0) << "windows real input no longer reached";
  std::printf(
      "fault sweep: %s: %zu calls at %zu sites, %zu faults injected (seed %u), none crashed, %d "
      "reported as failed, %d leaks, %d misdrawn, %d deaf to input\n",
      scenario.name, calls.size(), SiteCount(calls), faults.size(), seed, reportedFailed, leaks,
      misdrawn, deaf);
}

}  // namespace fault_sweep
