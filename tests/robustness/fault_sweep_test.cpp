// GDI+ and GDI failing anywhere in the skinned frame: each operation is run once with its calls
// counted (every GDI+ flat call and every GDI object or DC the skin makes), then again with one of
// them failing, for every call site at least once and for calls sampled by the run's seed. After
// each fault the window lives, no GDI object is left behind, a real click still reaches its button,
// and once the fault is gone an operation that said it failed works when asked again and the next
// full paint is pixel for pixel the undisturbed one. The window's controls are left to the system:
// this sweep is the frame's.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "quizmoor/skin.h"
#include "runtime/injected_faults.h"
#include "runtime/resource_failures.h"
#include "skin/core/registry.h"
#include "tests/support/gdi_objects.h"
#include "tests/support/pictures.h"
#include "tests/support/pixels.h"
#include "tests/support/pointer.h"
#include "tests/support/pump.h"
#include "tests/support/skinned_windows.h"

namespace {

using runtime::faults::CountedCall;
using runtime::faults::GdiplusFailure;
using runtime::faults::Injection;
using test_support::ClientShot;
using test_support::GdiObjectKinds;

constexpr int kButtonId = 1;
// Faults sampled by the seed in each operation, besides one at every call site.
constexpr int kSampledFaults = 16;

quizmoor::Picture PictureOf(const runtime::ByteSet& png) {
  return quizmoor::Picture(std::as_bytes(std::span(png.Data(), png.Size())));
}

class EngineEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_PROGRESS_CLASS | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    engine_.emplace();
    ASSERT_TRUE(*engine_) << engine_->status().message();
    ASSERT_TRUE(quizmoor::SetControlOptions({.skinControls = false}));
    // A picture under the frame, so that its layer is composed and kept.
    const runtime::ByteSet picture =
        test_support::PatternPng(64, 48, [](int x, int y) { return (x * 4) << 16 | (y * 5) << 8; });
    ASSERT_TRUE(quizmoor::SetBackground(
        {.picture = PictureOf(picture), .mode = quizmoor::PictureMode::Stretched}));
  }
  void TearDown() override { engine_.reset(); }

 private:
  std::optional<quizmoor::Engine> engine_;
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new EngineEnvironment);

// Clicks of the window's button that reached the window.
int& ButtonClicks() {
  static int clicks = 0;
  return clicks;
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == kButtonId && HIWORD(wParam) == BN_CLICKED) {
    ++ButtonClicks();
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

const wchar_t* WindowClass() {
  static const ATOM atom = [] {
    WNDCLASSW windowClass{.lpfnWndProc = WindowProcedure,
                          .hInstance = GetModuleHandleW(nullptr),
                          .hCursor = LoadCursor(nullptr, IDC_ARROW),
                          .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                          .lpszClassName = L"QuizmoorFaultSweep"};
    return RegisterClassW(&windowClass);
  }();
  return atom ? L"QuizmoorFaultSweep" : nullptr;
}

// The pointer where it lights nothing of the window.
void ParkPointer() { SetCursorPos(5, 700); }

// A shown popup with a push button, a check box, an edit, a progress bar and a trackbar, skinned
// unless asked otherwise. Destroyed when it goes.
class Stage {
 public:
  explicit Stage(bool skinned) {
    window_ = CreateWindowExW(0, WindowClass(), L"fault sweep", WS_POPUP, 40, 40, 360, 260, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    button_ = Child(L"BUTTON", L"OK", BS_PUSHBUTTON, kButtonId, 20, 60, 90, 28);
    Child(L"BUTTON", L"check", BS_AUTOCHECKBOX, 2, 130, 60, 100, 24);
    Child(L"EDIT", L"text", WS_BORDER, 3, 20, 100, 150, 24);
    const HWND progress = Child(PROGRESS_CLASSW, L"", 0, 4, 20, 140, 200, 18);
    SendMessageW(progress, PBM_SETPOS, 40, 0);
    Child(TRACKBAR_CLASSW, L"", 0, 5, 20, 170, 200, 30);
    if (skinned) {
      EXPECT_TRUE(Skin()) << "the window could not be skinned undisturbed";
    }
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
    test_support::Pump();
  }
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage() {
    DestroyWindow(window_);
    test_support::Pump();
  }

  [[nodiscard]] HWND Window() const { return window_; }
  [[nodiscard]] HWND Button() const { return button_; }

  [[nodiscard]] quizmoor::Status Skin() const {
    return quizmoor::SkinWindow(window_, {.statusBarHeight = 22, .statusPaneWidths = {120, -1}});
  }

  // The whole window painted afresh: the frame composed anew, every child painted.
  void PaintAfresh() const { test_support::PaintAfresh(window_); }

  // Whether a real click on the button reaches the window.
  [[nodiscard]] bool ClickReachesTheButton() const {
    RECT place{};
    GetWindowRect(button_, &place);
    const int before = ButtonClicks();
    test_support::ClickAt({(place.left + place.right) / 2, (place.top + place.bottom) / 2});
    const bool reached = test_support::WaitFor([&] { return ButtonClicks() == before + 1; }, 3000);
    ParkPointer();
    return reached && test_support::WaitUntilSkinAtRest(window_);
  }

 private:
  HWND Child(const wchar_t* className, const wchar_t* text, DWORD style, int id, int x, int y,
             int width, int height) const {
    return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                           window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
  }

  HWND window_ = nullptr;
  HWND button_ = nullptr;
};

// One operation of the skin, swept: what it starts from and the operation itself, which says
// whether it worked (a paint always does: it has nobody to tell).
struct Operation {
  const char* name;
  bool skinnedBefore = true;
  std::function<bool(const Stage&)> run;
};

const Operation kOperations[] = {
    {"SkinWindow", false,
     [](const Stage& stage) {
       const bool ok = static_cast<bool>(stage.Skin());
       UpdateWindow(stage.Window());
       return ok;
     }},
    {"full paint of the frame", true,
     [](const Stage& stage) {
       stage.PaintAfresh();
       return true;
     }},
    {"SetStatusText", true,
     [](const Stage& stage) {
       const bool ok = static_cast<bool>(quizmoor::SetStatusText(stage.Window(), 1, u8"状态"));
       UpdateWindow(stage.Window());
       return ok;
     }},
};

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

class FaultSweep : public ::testing::TestWithParam<Operation> {};

TEST_P(FaultSweep, EachFaultLeavesAWorkingWindowAndNothingBehind) {
  const Operation& operation = GetParam();
  ParkPointer();

  // Undisturbed, twice: the first round fills what the process keeps (decoded pictures, fonts), so
  // that the second, counted, makes the very calls every later round makes; its pixels after a
  // full paint are what a round must show once its fault is gone.
  std::vector<CountedCall> calls;
  std::optional<ClientShot> undisturbed;
  for (const bool counted : {false, true}) {
    {
      const Stage stage(operation.skinnedBefore);
      const runtime::ResourceFailureWatch failures;
      {
        const Injection counting(0);
        ASSERT_TRUE(operation.run(stage)) << operation.name << " failed undisturbed";
        if (counted) calls = counting.Calls();
      }
      ASSERT_FALSE(failures.Failed()) << "a call failed for want of resources undisturbed";
      ASSERT_TRUE(stage.ClickReachesTheButton()) << "a click undisturbed did not reach the button";
      stage.PaintAfresh();
      if (counted) undisturbed.emplace(stage.Window());
    }
  }
  ASSERT_FALSE(calls.empty()) << operation.name << " makes no call that could fail";

  const GdiObjectKinds atStart = GdiObjectKinds::Now();
  GdiObjectKinds lastRound = atStart;
  const unsigned seed = RunSeed();
  const std::vector<int> faults = CallsToFail(calls, seed);
  int leaks = 0, misdrawn = 0, deaf = 0, reportedFailed = 0;
  for (const int k : faults) {
    const std::string site = runtime::faults::SiteOf(calls[k - 1]);
    SCOPED_TRACE("call " + std::to_string(k) + " of " + std::to_string(calls.size()) + ": " + site);
    {
      const Stage stage(operation.skinnedBefore);
      bool worked = false;
      {
        const Injection fault(k, FailureFor(k));
        worked = operation.run(stage);
        const std::vector<CountedCall> made = fault.Calls();
        ASSERT_GE(made.size(), static_cast<size_t>(k)) << "the operation took another path";
        EXPECT_EQ(runtime::faults::SiteOf(made[k - 1]), site) << "the operation took another path";
      }
      ASSERT_TRUE(IsWindow(stage.Window()));
      if (!worked) {
        ++reportedFailed;
        EXPECT_TRUE(operation.run(stage)) << "asked again without the fault, it failed again";
      }
      deaf += !stage.ClickReachesTheButton();
      stage.PaintAfresh();
      const int differences = ClientShot(stage.Window()).Differences(*undisturbed);
      misdrawn += differences != 0;
      EXPECT_EQ(differences, 0) << "the next full paint is not the undisturbed one";
    }
    const GdiObjectKinds now = GdiObjectKinds::Now();
    const std::string gained = Gained(lastRound, now, false);
    leaks += !gained.empty();
    EXPECT_EQ(gained, "") << "GDI objects left behind";
    lastRound = now;
  }
  EXPECT_EQ(Gained(atStart, GdiObjectKinds::Now(), true), "") << "GDI objects left by the sweep";
  EXPECT_EQ(deaf, 0) << "windows a click no longer reached";
  std::printf(
      "fault sweep: %s: %zu calls at %zu sites, %zu faults injected (seed %u), none crashed, %d "
      "reported as failed, %d leaks, %d misdrawn, %d deaf to a click\n",
      operation.name, calls.size(), SiteCount(calls), faults.size(), seed, reportedFailed, leaks,
      misdrawn, deaf);
}

INSTANTIATE_TEST_SUITE_P(Operations, FaultSweep, ::testing::ValuesIn(kOperations),
                         [](const ::testing::TestParamInfo<Operation>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c && *c != ','; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

}  // namespace

namespace {

// The controls' skins keep the font each button draws its caption in, read when the window is
// skinned: a read that failed for want of a DC or memory is made again at the button's next paint,
// which then draws the caption as if nothing had failed.
TEST(FaultSweepOfControls, AButtonWhoseFontCouldNotBeReadReadsItAgainAtItsNextPaint) {
  ASSERT_TRUE(quizmoor::SetControlOptions({}));
  ParkPointer();
  const auto buttonShot = [](const Stage& stage) {
    stage.PaintAfresh();
    return ClientShot(stage.Button());
  };
  std::optional<ClientShot> undisturbed;
  for (int round = 0; round < 2; ++round) {  // the first fills what the process keeps
    const Stage stage(true);
    undisturbed.emplace(buttonShot(stage));
  }
  for (const char* failing : {"GetDC", "GdipCreateFontFromDC", "GdipGetFontSize"}) {
    SCOPED_TRACE(failing);
    // The first call of that name while a window is skinned: the push button's font read.
    int failAt = 0;
    {
      const Stage probe(false);
      const Injection counting(0);
      ASSERT_TRUE(probe.Skin());
      const std::vector<CountedCall> calls = counting.Calls();
      for (size_t k = 0; k < calls.size() && !failAt; ++k) {
        if (std::string(calls[k].name) == failing) failAt = static_cast<int>(k) + 1;
      }
    }
    ASSERT_NE(failAt, 0) << "skinning makes no such call";
    const Stage stage(false);
    {
      const Injection fault(failAt);
      ASSERT_TRUE(stage.Skin());
      ASSERT_TRUE(fault.Injected());
    }
    EXPECT_EQ(buttonShot(stage).Differences(*undisturbed), 0);
  }
  ASSERT_TRUE(quizmoor::SetControlOptions({.skinControls = false}));
}

}  // namespace
