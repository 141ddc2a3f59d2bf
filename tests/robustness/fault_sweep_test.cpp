// GDI+ and GDI failing anywhere in a skinned window of the test's own (tests/robustness/
// fault_sweep.h): skinning it, a full paint, a status text, a title button's fade, a new background
// picture and an image button's pictures, decoded anew, and a full paint of its controls' skins.
// Its controls are left to the system but in the last operation.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "quizmoor/skin.h"
#include "runtime/injected_faults.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/engine/skin_engine.h"
#include "tests/robustness/fault_sweep.h"
#include "tests/support/pictures.h"
#include "tests/support/pixels.h"
#include "tests/support/pointer.h"
#include "tests/support/pump.h"
#include "tests/support/skinned_windows.h"

namespace {

using runtime::faults::CountedCall;
using runtime::faults::Injection;
using test_support::ClientShot;

constexpr int kButtonId = 1;
// The steps of a title button's fade.
constexpr int kFadeSteps = 8;

quizmoor::Picture PictureOf(const runtime::ByteSet& png) {
  return quizmoor::Picture(std::as_bytes(std::span(png.Data(), png.Size())));
}

// The picture under the frame, so that its layer is composed and kept; and another one that an
// operation puts in its place.
const runtime::ByteSet& FramePicture() {
  static const runtime::ByteSet picture =
      test_support::PatternPng(64, 48, [](int x, int y) { return (x * 4) << 16 | (y * 5) << 8; });
  return picture;
}
const runtime::ByteSet& OtherFramePicture() {
  static const runtime::ByteSet picture =
      test_support::PatternPng(80, 50, [](int x, int y) { return (y * 5) << 16 | (x * 3); });
  return picture;
}

quizmoor::Status SetTheBackground(const runtime::ByteSet& picture) {
  return quizmoor::SetBackground(
      {.picture = PictureOf(picture), .mode = quizmoor::PictureMode::Stretched});
}

// The skin's decoded pictures forgotten, so that the next operation decodes the ones it draws.
void ForgetDecodedPictures() { skin::EngineObject->Shared().pictures.Clear(); }

// A picture button's pictures: the normal and the hover state's.
const runtime::ByteSet& ButtonPicture(bool hover) {
  static const runtime::ByteSet normal = test_support::SolidPng(90, 28, 0x3060A0);
  static const runtime::ByteSet lit = test_support::SolidPng(90, 28, 0x60A0E0);
  return hover ? lit : normal;
}

class EngineEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_PROGRESS_CLASS | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    engine_.emplace();
    ASSERT_TRUE(*engine_) << engine_->status().message();
    ASSERT_TRUE(quizmoor::SetControlOptions({.skinControls = false}));
    ASSERT_TRUE(SetTheBackground(FramePicture()));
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

  void PaintAfresh() const { test_support::PaintAfresh(window_); }

  // Whether a real click on the button reaches the window.
  [[nodiscard]] bool ClickReachesTheButton() const {
    RECT place{};
    GetWindowRect(button_, &place);
    const int before = ButtonClicks();
    test_support::ClickAt({(place.left + place.right) / 2, (place.top + place.bottom) / 2});
    const bool reached = test_support::WaitFor([&] { return ButtonClicks() == before + 1; }, 3000);
    fault_sweep::ParkPointer();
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

// One operation of the skin, swept: what it starts from (a skinned window or not, its controls
// skinned or left to the system, and what is done before the stage is made) and the operation
// itself, which says whether it worked (a paint always does: it has nobody to tell).
struct Operation {
  const char* name;
  bool skinnedBefore = true;
  std::function<bool(const Stage&)> run;
  bool controlsSkinned = false;
  std::function<void()> prepare = [] {};
};

// Whether the pointer put on the window's first title button lit it in full, fading in.
bool FadeInTheFirstTitleButton(const Stage& stage) {
  const RECT strip = quizmoor::TitleButtonStrip(stage.Window());
  POINT point{strip.left + 6, (strip.top + strip.bottom) / 2};
  ClientToScreen(stage.Window(), &point);
  SetCursorPos(point.x, point.y);
  return test_support::WaitFor([&] {
    const skin::SkinWindowRecord& record =
        skin::WindowRegistry[skin::FindRecordIndex(stage.Window())];
    return record.fadeIn.button != 0 && record.fadeIn.step == kFadeSteps;
  });
}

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
    {"title-button fade", true, FadeInTheFirstTitleButton},
    {"SetBackground, its picture decoded", true,
     [](const Stage& stage) {
       const bool ok = static_cast<bool>(SetTheBackground(OtherFramePicture()));
       UpdateWindow(stage.Window());
       return ok;
     },
     false,
     [] {
       ASSERT_TRUE(SetTheBackground(FramePicture()));
       ForgetDecodedPictures();
     }},
    {"SetImageButton and the paint that decodes its pictures", true,
     [](const Stage& stage) {
       const bool ok = static_cast<bool>(quizmoor::SetImageButton(
           stage.Button(),
           {.normal = PictureOf(ButtonPicture(false)), .hover = PictureOf(ButtonPicture(true))}));
       UpdateWindow(stage.Button());
       return ok;
     },
     false, ForgetDecodedPictures},
    {"full paint of the frame and the skinned controls", true,
     [](const Stage& stage) {
       stage.PaintAfresh();
       return true;
     },
     true},
};

// Each operation starts from the environment's background, its controls skinned or not as it
// asks, and leaves them so.
class FaultSweep : public ::testing::TestWithParam<Operation> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(quizmoor::SetControlOptions({.skinControls = GetParam().controlsSkinned}));
  }
  void TearDown() override {
    EXPECT_TRUE(quizmoor::SetControlOptions({.skinControls = false}));
    EXPECT_TRUE(SetTheBackground(FramePicture()));
  }
};

// A round of an operation: its preparation, then its stage.
class StageRound : public fault_sweep::Round {
 public:
  explicit StageRound(const Operation& operation)
      : operation_(operation), stage_(operation.skinnedBefore) {}

  bool Run() override { return operation_.run(stage_); }
  [[nodiscard]] HWND Window() const override { return stage_.Window(); }
  [[nodiscard]] bool TakesInput() const override { return stage_.ClickReachesTheButton(); }
  void PaintAfresh() const override { stage_.PaintAfresh(); }

 private:
  const Operation& operation_;
  Stage stage_;
};

TEST_P(FaultSweep, EachFaultLeavesAWorkingWindowAndNothingBehind) {
  const Operation& operation = GetParam();
  fault_sweep::Sweep({operation.name, [&]() -> std::unique_ptr<fault_sweep::Round> {
                        operation.prepare();
                        return std::make_unique<StageRound>(operation);
                      }});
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
  fault_sweep::ParkPointer();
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

// A background whose picture could not be read for want of memory is not set half-read: the call
// fails and the old background stays, and the next paint of a skinned window sets it, as a program
// that does not look at the status expects.
TEST(FaultSweepOfPictures, ABackgroundThatCouldNotBeReadIsSetAtTheNextPaint) {
  fault_sweep::ParkPointer();
  std::optional<ClientShot> withOther;
  {
    const Stage stage(true);
    ASSERT_TRUE(SetTheBackground(OtherFramePicture()));
    stage.PaintAfresh();
    withOther.emplace(stage.Window());
  }
  ASSERT_TRUE(SetTheBackground(FramePicture()));
  const COLORREF before = quizmoor::BackgroundColour();
  for (const char* failing : {"GdipGetImageWidth", "GdipBitmapGetPixel"}) {
    SCOPED_TRACE(failing);
    ForgetDecodedPictures();
    const Stage stage(true);
    int failAt = 0;
    {
      const Injection counting(0);
      ASSERT_TRUE(SetTheBackground(OtherFramePicture()));
      const std::vector<CountedCall> calls = counting.Calls();
      for (size_t k = 0; k < calls.size() && !failAt; ++k) {
        if (std::string(calls[k].name) == failing) failAt = static_cast<int>(k) + 1;
      }
    }
    ASSERT_NE(failAt, 0) << "setting the background makes no such call";
    ASSERT_TRUE(SetTheBackground(FramePicture()));
    ForgetDecodedPictures();
    stage.PaintAfresh();
    {
      const Injection fault(failAt);
      const quizmoor::Status status = SetTheBackground(OtherFramePicture());
      ASSERT_TRUE(fault.Injected());
      EXPECT_FALSE(status);
      EXPECT_NE(status.message().find("want of memory"), std::string::npos) << status.message();
    }
    EXPECT_EQ(quizmoor::BackgroundColour(), before) << "the background changed half-read";
    stage.PaintAfresh();
    EXPECT_EQ(ClientShot(stage.Window()).Differences(*withOther), 0)
        << "the next paint did not set the background";
    ASSERT_TRUE(SetTheBackground(FramePicture()));
  }
}

}  // namespace
