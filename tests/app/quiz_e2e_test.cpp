// The quiz program from outside: started as its own process, driven with real pointer input, its
// state read back from its windows and message boxes.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/text.h"
#include "skin/trim/memory_trim.h"
#include "tests/app/quiz_under_test.h"
#include "tests/gdiplus/gdiplus_fixture.h"
#include "tests/support/keyboard.h"
#include "tests/support/places.h"
#include "tests/support/window_lists.h"

namespace {

using namespace program_under_test;

TEST_F(Quiz, OpensOnTheReadyQuestionAndTheStartButton) {
  EXPECT_TRUE(IsWindowVisible(ready_));
  EXPECT_TRUE(IsWindowVisible(start_));
  EXPECT_FALSE(IsWindowVisible(question_));
  EXPECT_FALSE(IsWindowVisible(yes_));
  EXPECT_FALSE(IsWindowVisible(no_));
  EXPECT_EQ(Top(no_), 168);
}

TEST_F(Quiz, NoButtonDodgesFourTimesThenTradesCaptionsAndEveryAnswerMocks) {
  ASSERT_NO_FATAL_FAILURE(PlayThePrankUntilCaught(133, 168));

  PointAt(yes_);
  ASSERT_TRUE(WaitFor([&] { return Captions("是", "不是"); }));
  Click(yes_);
  EXPECT_EQ(TakeMessage(), "我汗....这智商 这......");

  PointAt(no_);  // caught again, without a jump
  ASSERT_TRUE(WaitFor([&] { return Captions("不是", "是"); }));
  EXPECT_EQ(Top(no_), 168);
  Click(no_);
  EXPECT_EQ(TakeMessage(), "我就知道你会选是的......");
  EXPECT_EQ(Top(no_), 168);
}

struct CloseCase {
  const char* how;
  UINT message;
  WPARAM wParam;
};

void PrintTo(const CloseCase& closing, std::ostream* out) { *out << closing.how; }

class QuizClosing : public Quiz, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(QuizClosing, ShowsTheClosingMessageOnceThenEndsWithExitCodeZero) {
  PostMessageA(window_, GetParam().message, GetParam().wParam, 0);
  ExpectClosingMessageOnceThenExitCodeZero();
}

INSTANTIATE_TEST_SUITE_P(EveryWay, QuizClosing,
                         ::testing::Values(CloseCase{"WM_CLOSE", WM_CLOSE, 0},
                                           CloseCase{"SystemClose", WM_SYSCOMMAND, SC_CLOSE}),
                         [](const auto& info) { return std::string(info.param.how); });

// ---- the quiz at every DPI ---------------------------------------------------------------------

// The quiz started as its own process at a DPI of the table.
class QuizAtDpi : public AtDpi<Quiz> {};

// Its client area and every control stand where the figures it has at 96 DPI put them, scaled;
// the dodge, driven by the pointer, jumps by the scaled distance, and the prank ends as at 96.
TEST_P(QuizAtDpi, LaysOutAndDodgesAtTheScaledFigures) {
  using test_support::Place;
  RECT client{};
  GetClientRect(window_, &client);
  EXPECT_EQ(client.right, Scaled(374));
  EXPECT_EQ(client.bottom, Scaled(225));
  const struct {
    HWND control;
    Place at96;
  } kPlaces[] = {{question_, {32, 96, 264, 24}},
                 {yes_, {56, 168, 88, 32}},
                 {ready_, {16, 64, 112, 24}},
                 {start_, {136, 56, 168, 40}},
                 {no_, {200, 168, 88, 32}}};
  for (const auto& [control, at96] : kPlaces) {
    EXPECT_EQ(test_support::PlaceOf(control), test_support::ScaledPlace(at96, GetParam()))
        << WindowText(control);
  }

  ASSERT_NO_FATAL_FAILURE(PlayThePrankUntilCaught(Scaled(133), Scaled(168)));
  Click(no_);
  EXPECT_EQ(TakeMessage(), "我就知道你会选是的......");
}

INSTANTIATE_TEST_SUITE_P(EveryDpi, QuizAtDpi, ::testing::Values(96u, 120u, 144u, 192u),
                         [](const auto& info) { return std::to_string(info.param); });

// ---- the skin on the running quiz -------------------------------------------------------------

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

TEST_F(Quiz, TheSkinDrawsThePictureCaptionStatusTextAndButtons) {
  RECT client{};
  GetClientRect(window_, &client);
  ASSERT_GT(client.right, 300);

  // The background picture, sampled away from the caption, the controls, the title buttons and
  // the status bar.
  const POINT samples[] = {{20, 130}, {340, 130}, {190, 140}, {60, 40}};
  EXPECT_TRUE(ShowsStretchedPicture(window_, samples));
  const ClientShot shot(window_);

  // Silver caption glyphs on a black halo, in the caption area left of the title buttons.
  EXPECT_TRUE(ShowsSilverCaptionOnBlackHalo(shot, 200));

  // The status text haloed in black: dark pixels in the 25-pixel bar at the bottom.
  int dark = 0;
  for (int y = shot.Height() - 28; y < shot.Height() - 4; ++y) {
    for (int x = 6; x < 150; ++x) dark += Near(shot.At(x, y), 0x000000, 30);
  }
  EXPECT_GT(dark, 20) << "no haloed status text";

  // The start button is painted by the skin: no system button face at its corners, which show the
  // picture through the rounded outline.
  RECT start{};
  GetWindowRect(start_, &start);
  POINT corner{start.left, start.top};
  ScreenToClient(window_, &corner);
  const uint32_t face = GetSysColor(COLOR_BTNFACE);
  const uint32_t systemFace = (face & 0xFF) << 16 | (face & 0xFF00) | (face >> 16 & 0xFF);
  EXPECT_FALSE(Near(shot.At(corner.x, corner.y), systemFace, 6)) << "a system-drawn button";
}

TEST_F(Quiz, TitleButtonsLightUpUnderThePointerAndFadeBack) {
  PointAtClient(190, 140);
  ASSERT_TRUE(WaitUntilSettled(window_)) << "the window kept changing";
  const ClientShot before(window_);
  for (const RECT& button : TitleButtons()) {
    SCOPED_TRACE(button.left);
    PointAtClient((button.left + button.right) / 2, (button.top + button.bottom) / 2);
    bool lit = WaitFor([&] { return ClientShot(window_).Differences(before, button) > 20; }, 400);
    EXPECT_TRUE(lit) << "the button did not light up";
    const ClientShot hovered(window_);
    RECT outside = button;
    OffsetRect(&outside, 0, 30);
    EXPECT_EQ(hovered.Differences(before, outside), 0) << "something below the strip changed";

    PointAtClient(190, 140);
    EXPECT_TRUE(WaitFor([&] { return ClientShot(window_).Differences(before, button) == 0; }, 1000))
        << "the button did not fade back to its plain look";
  }
}

// A button lit by a pointer that rested on it, long enough for its tooltip to show, goes back to
// its plain look once the pointer moves elsewhere in the window: into the client area or onto the
// neighbouring button. (The tooltip's hiding once held the window's thread for two seconds.)
struct LeaveCase {
  const char* name;
  int button;       // the button rested on (0 main menu, 1 minimize, 2 close)
  int destination;  // another button, or -1 for the middle of the client area
};

void PrintTo(const LeaveCase& leave, std::ostream* out) { *out << leave.name; }

class QuizTitleButtonLeft : public Quiz, public ::testing::WithParamInterface<LeaveCase> {
 protected:
  bool TooltipShown() {
    for (const HWND window : test_support::TopLevelWindows()) {
      DWORD owner = 0;
      GetWindowThreadProcessId(window, &owner);
      if (owner == pid_ && IsWindowVisible(window) &&
          lstrcmpiA(test_support::ClassOf(window).c_str(), TOOLTIPS_CLASSA) == 0) {
        return true;
      }
    }
    return false;
  }
};

TEST_P(QuizTitleButtonLeft, EndsItsHoverLook) {
  const std::vector<RECT> buttons = TitleButtons();
  const RECT button = buttons[GetParam().button];
  auto middle = [](const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
  PointAtClient(190, 140);
  ASSERT_TRUE(WaitUntilSettled(window_)) << "the window kept changing";
  const ClientShot plain(window_);
  const POINT on = middle(button);
  PointAtClient(on.x, on.y);
  // Rests there until the fade-in has run its course (the look stops changing) and the tip shows.
  ClientShot lit(window_);
  ASSERT_TRUE(WaitFor([&] {
    const ClientShot now(window_);
    const bool settled = now.Differences(plain, button) > 20 && now.Differences(lit, button) == 0;
    lit = now;
    return settled;
  }, 3000)) << "the button did not light up";
  ASSERT_TRUE(WaitFor([&] { return TooltipShown(); }, 5000)) << "no tooltip";
  const int destination = GetParam().destination;
  const POINT away = destination < 0 ? POINT{190, 140} : middle(buttons[destination]);
  PointAtClient(away.x, away.y);
  EXPECT_TRUE(WaitFor([&] { return ClientShot(window_).Differences(plain, button) == 0; }, 1000))
      << "the button kept its hover look";
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, QuizTitleButtonLeft,
    ::testing::Values(LeaveCase{"CloseToClient", 2, -1}, LeaveCase{"CloseToMinimize", 2, 1},
                      LeaveCase{"MinimizeToClient", 1, -1}, LeaveCase{"MenuToMinimize", 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Alt+F4 on the active quiz closes it as the drawn close button does: the closing message once.
TEST_F(Quiz, AltF4ClosesLikeTheDrawnCloseButton) {
  SetForegroundWindow(window_);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == window_; })) << "not active";
  test_support::PressChord({VK_MENU, VK_F4});
  ExpectClosingMessageOnceThenExitCodeZero();
}

TEST_F(Quiz, TheDrawnCloseButtonClosesLikeTheSystemOne) {
  const RECT close = TitleButtons().back();
  ClickAtClient((close.left + close.right) / 2, (close.top + close.bottom) / 2);
  ExpectClosingMessageOnceThenExitCodeZero();
}

// The press on the title bar starts the system's move loop; each step of the pointer then moves
// the window by as much, and the release ends the loop where the window stands.
TEST_F(Quiz, DraggingTheDrawnTitleBarMovesTheWindow) {
  RECT before{};
  GetWindowRect(window_, &before);
  const DWORD thread = GetWindowThreadProcessId(window_, nullptr);
  const auto inMoveLoop = [thread] {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(thread, &info) && (info.flags & GUI_INMOVESIZE) != 0;
  };
  SendPointer({MoveTo(OnScreen(40, 30)), PointerEvent(MOUSEEVENTF_LEFTDOWN)});
  ASSERT_TRUE(WaitFor(inMoveLoop, 3000)) << "the press did not start moving the window";
  RECT now{};
  for (int step = 1; step <= 10; ++step) {
    SCOPED_TRACE(step);
    SendPointer({PointerEvent(MOUSEEVENTF_MOVE, 6, 4)});
    ASSERT_TRUE(WaitFor([&] {
      GetWindowRect(window_, &now);
      return now.left == before.left + 6 * step && now.top == before.top + 4 * step;
    }, 3000)) << "moved by " << now.left - before.left << "," << now.top - before.top;
  }
  SendPointer({PointerEvent(MOUSEEVENTF_LEFTUP)});
  EXPECT_TRUE(WaitFor([&] { return !inMoveLoop(); }, 3000)) << "the release did not end the move";
  GetWindowRect(window_, &now);
  EXPECT_EQ(now.left - before.left, 60);
  EXPECT_EQ(now.top - before.top, 40);
}

// A plain window of this test's own, 80 by 40, shown without activation on the side of `beside`
// with the most room. Not a static control: that answers WM_NCHITTEST with HTTRANSPARENT and lets
// clicks fall through to whatever lies below.
using OwnedWindow = std::unique_ptr<std::remove_pointer_t<HWND>, decltype(&DestroyWindow)>;

OwnedWindow ShowElsewhere(HWND beside) {
  static const ATOM kind = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    windowClass.lpszClassName = "QuizmoorTestElsewhere";
    return RegisterClassA(&windowClass);
  }();
  RECT quiz{};
  GetWindowRect(beside, &quiz);
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int x = screenWidth - quiz.right > quiz.left ? quiz.right + 40 : quiz.left - 120;
  const HWND window = CreateWindowExA(0, MAKEINTATOM(kind), "elsewhere", WS_POPUP, x,
                                      quiz.top + 40, 80, 40, nullptr, nullptr, nullptr, nullptr);
  if (window) ShowWindow(window, SW_SHOWNA);
  return OwnedWindow(window, &DestroyWindow);
}

// Losing the activation starts the trimming tool once: the job that holds the quiz reports the
// tool's start and its end, and no other process after it.
TEST_F(Quiz, SwitchingToAnotherProgramStartsTheTrimmingToolOnce) {
  // A tool left by another build is not this program's and is never run: start without one.
  DeleteFileA(skin::TrimToolPath().c_str());
  // The quiz is made active by a click on an empty spot of it...
  ClickAtClient(190, 140);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == window_; }, 3000));
  // ...then another program's window takes the activation by a click: this test's own, shown
  // beside the quiz without being activated, so that the click is what moves the activation.
  const OwnedWindow elsewhere = ShowElsewhere(window_);
  const HWND other = elsewhere.get();
  ASSERT_NE(other, nullptr);
  RECT target{};
  GetWindowRect(other, &target);
  ClickAt({(target.left + target.right) / 2, (target.top + target.bottom) / 2});
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == other; }, 3000))
      << "the click did not activate the other window";
  const test_support::JobReport started = NextChildReport(10000);
  ASSERT_EQ(started.message, static_cast<DWORD>(JOB_OBJECT_MSG_NEW_PROCESS)) << "no tool started";
  const test_support::JobReport ended = NextChildReport(20000);
  EXPECT_EQ(ended.message, static_cast<DWORD>(JOB_OBJECT_MSG_EXIT_PROCESS))
      << "the tool did not end";
  EXPECT_EQ(ended.pid, started.pid);
  // The tool runs hidden: the activation stays where the user put it.
  const HWND foreground = GetForegroundWindow();
  EXPECT_EQ(foreground, other) << "the activation went to a window of class "
                               << test_support::ClassOf(foreground);
  EXPECT_EQ(NextChildReport(0).message, 0u) << "another process started";
  EXPECT_NE(GetFileAttributesA(skin::TrimToolPath().c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
