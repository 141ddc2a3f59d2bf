// The quiz program from outside: started as its own process, driven with real pointer input, its
// state read back from its windows and message boxes.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <set>
#include <string>
#include <vector>

#include "runtime/environment.h"
#include "runtime/text.h"
#include "runtime/unique_handle.h"
#include "skin/trim/memory_trim.h"
#include "tests/app/program_under_test.h"
#include "tests/gdiplus/gdiplus_fixture.h"
#include "tests/support/window_lists.h"

namespace {

using namespace program_under_test;
using runtime::Text;
using runtime::WindowText;

constexpr char kWindowTitle[] = "Quizmoor---大神专用";
constexpr char kMessageTitle[] = "提示信息";

// Top-level windows of process `pid` with window class `windowClass` (any class when null) and
// title `title`.
std::vector<HWND> TopLevelWindows(DWORD pid, const char* windowClass, const Text& title) {
  std::vector<HWND> found;
  for (const HWND window : test_support::TopLevelWindows()) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == pid && IsWindowVisible(window) && WindowText(window) == title &&
        (!windowClass || test_support::ClassOf(window) == windowClass)) {
      found.push_back(window);
    }
  }
  return found;
}

// The texts of a message box's static controls (its message; the icon, if any, has none).
Text MessageBoxText(HWND box) {
  Text text;
  for (const HWND child : test_support::ChildWindows(box)) {
    if (lstrcmpiA(test_support::ClassOf(child).c_str(), "Static") == 0) text += WindowText(child);
  }
  return text;
}

// Ids of the running trimming tools started by process `parent`.
std::set<DWORD> TrimToolsOf(DWORD parent) {
  std::set<DWORD> found;
  const runtime::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot.Get(), &entry); more;
       more = Process32Next(snapshot.Get(), &entry)) {
    if (entry.th32ParentProcessID == parent && lstrcmpiA(entry.szExeFile, "empty.exe") == 0) {
      found.insert(entry.th32ProcessID);
    }
  }
  return found;
}

// One running quiz program.
class Quiz : public ProgramTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Start("quizmoor.exe"));
    ASSERT_TRUE(WaitFor([&] { return !TopLevelWindows(pid_, nullptr, kWindowTitle).empty(); }, 30000));
    window_ = TopLevelWindows(pid_, nullptr, kWindowTitle).front();
    // The controls, found by their first captions.
    ready_ = Child("大神准备好了吗？");
    start_ = Child("开始测试");
    question_ = Child("您觉得您是无耻之徒智商低下的大淫魔么？");
    yes_ = Child("是");
    no_ = Child("不是");
  }

  void TearDown() override {
    // A trimming tool whose starter is killed half-way through its start may never finish
    // starting (so under wine): let running ones end first.
    WaitFor([&] { return TrimToolsOf(pid_).empty(); }, 5000);
    ProgramTest::TearDown();
  }

  HWND Child(const char* caption) {
    const HWND child = FindWindowExA(window_, nullptr, nullptr, caption);
    EXPECT_NE(child, nullptr) << "no control captioned " << caption;
    return child;
  }

  int Top(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    POINT corner{rect.left, rect.top};
    ScreenToClient(window_, &corner);
    return corner.y;
  }

  // Moves the pointer onto the middle of `control`.
  static void PointAt(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  }

  static void Click(HWND control) {
    PointAt(control);
    SendMouseButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  }

  HWND MessageBoxShown() {
    const auto boxes = TopLevelWindows(pid_, "#32770", kMessageTitle);
    return boxes.empty() ? nullptr : boxes.front();
  }

  // Waits for the quiz's message box, returns its text and dismisses it with OK. The box is modal:
  // the quiz window takes no input while it is up.
  Text TakeMessage() {
    HWND box = nullptr;
    if (!WaitFor([&] { return (box = MessageBoxShown()) != nullptr; })) return "(no message box)";
    EXPECT_FALSE(IsWindowEnabled(window_));
    const Text text = MessageBoxText(box);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); }));
    return text;
  }

  bool Captions(const char* left, const char* right) {
    return WindowText(yes_) == left && WindowText(no_) == right;
  }

  // After a closing request: the closing message comes once, then the program ends with 0.
  void ExpectClosingMessageOnceThenExitCodeZero() {
    EXPECT_EQ(TakeMessage(), "关闭窗口也掩盖不了你是的事实");
    int later = 0;  // boxes after the first one, until the program has ended
    ASSERT_TRUE(WaitFor([&] {
      if (MessageBoxShown() != nullptr) {
        ++later;
        TakeMessage();
      }
      return !Running();
    }, 20000));
    EXPECT_EQ(later, 0);
    ExpectEndsWithExitCodeZero();
  }

  // The drawn title-bar buttons of the quiz (main menu, minimize, close), left to right, as the
  // skin lays them out: a strip 26 + 26 + 38 pixels plus a pixel between buttons and 3 more wide,
  // ending at the client area's right edge; buttons 27 pixels apart, one pixel below the top.
  std::vector<RECT> TitleButtons() {
    RECT client{};
    GetClientRect(window_, &client);
    const int stripWidth = 26 + 26 + 38 + 2 + 3;
    const int first = client.right - stripWidth + 1 + 2;
    std::vector<RECT> buttons;
    for (int k = 0; k < 3; ++k) {
      const int width = k == 2 ? 38 : 26;
      buttons.push_back({first + 27 * k - 1, 1, first + 27 * k - 1 + width, 1 + 18});
    }
    return buttons;
  }

  HWND ready_ = nullptr, start_ = nullptr, question_ = nullptr, yes_ = nullptr, no_ = nullptr;
};

TEST_F(Quiz, OpensOnTheReadyQuestionAndTheStartButton) {
  EXPECT_TRUE(IsWindowVisible(ready_));
  EXPECT_TRUE(IsWindowVisible(start_));
  EXPECT_FALSE(IsWindowVisible(question_));
  EXPECT_FALSE(IsWindowVisible(yes_));
  EXPECT_FALSE(IsWindowVisible(no_));
  EXPECT_EQ(Top(no_), 168);
}

TEST_F(Quiz, NoButtonDodgesFourTimesThenTradesCaptionsAndEveryAnswerMocks) {
  Click(start_);
  ASSERT_TRUE(WaitFor([&] {
    return IsWindowVisible(question_) && IsWindowVisible(yes_) && IsWindowVisible(no_) &&
           !IsWindowVisible(ready_) && !IsWindowVisible(start_);
  }));

  for (const int expectedTop : {133, 168, 133, 168}) {
    SCOPED_TRACE(expectedTop);
    PointAt(no_);
    ASSERT_TRUE(WaitFor([&] { return Top(no_) == expectedTop; })) << "top is " << Top(no_);
  }

  PointAt(no_);  // the fifth move: caught
  ASSERT_TRUE(WaitFor([&] { return Captions("不是", "是"); }));
  EXPECT_EQ(Top(no_), 168);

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
  Sleep(400);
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
  const POINT away = GetParam().destination < 0 ? POINT{190, 140} : middle(buttons[GetParam().destination]);
  PointAtClient(away.x, away.y);
  EXPECT_TRUE(WaitFor([&] { return ClientShot(window_).Differences(plain, button) == 0; }, 1000))
      << "the button kept its hover look";
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, QuizTitleButtonLeft,
    ::testing::Values(LeaveCase{"CloseToClient", 2, -1}, LeaveCase{"CloseToMinimize", 2, 1},
                      LeaveCase{"MinimizeToClient", 1, -1}, LeaveCase{"MenuToMinimize", 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Quiz, TheDrawnCloseButtonClosesLikeTheSystemOne) {
  const RECT close = TitleButtons().back();
  PointAtClient((close.left + close.right) / 2, (close.top + close.bottom) / 2);
  Sleep(100);
  SendMouseButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  ExpectClosingMessageOnceThenExitCodeZero();
}

TEST_F(Quiz, DraggingTheDrawnTitleBarMovesTheWindow) {
  RECT before{};
  GetWindowRect(window_, &before);
  PointAtClient(40, 30);
  Sleep(100);
  INPUT press{};
  press.type = INPUT_MOUSE;
  press.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  SendInput(1, &press, sizeof press);
  Sleep(100);
  for (int step = 1; step <= 10; ++step) {
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dwFlags = MOUSEEVENTF_MOVE;
    move.mi.dx = 6;
    move.mi.dy = 4;
    SendInput(1, &move, sizeof move);
    Sleep(30);
  }
  INPUT release{};
  release.type = INPUT_MOUSE;
  release.mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(1, &release, sizeof release);

  RECT after{};
  EXPECT_TRUE(WaitFor([&] {
    GetWindowRect(window_, &after);
    return after.left == before.left + 60 && after.top == before.top + 40;
  }, 3000)) << "moved by " << after.left - before.left << "," << after.top - before.top;
}

// Pictures of the quiz in its three states, frame and all, for the README: written as PNG files
// to the folder named by QUIZMOOR_SHOTS (skipped without it).
TEST_F(Quiz, Screenshots) {
  const runtime::Text folder = runtime::EnvironmentVariable("QUIZMOOR_SHOTS");
  if (folder.empty()) GTEST_SKIP() << "QUIZMOOR_SHOTS names no folder";
  auto shoot = [&](const char* name) {
    PointAtClient(190, 140);
    Sleep(800);
    EXPECT_TRUE(SaveWindowPicture(window_, folder + "\\quizmoor-" + name + ".png")) << name;
  };
  shoot("opening");
  Click(start_);
  ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(no_); }));
  shoot("question");
  for (int move = 0; move < 5; ++move) {
    PointAt(no_);
    Sleep(300);
    PointAtClient(190, 140);
    Sleep(100);
  }
  ASSERT_TRUE(WaitFor([&] { return Captions("是", "不是") || Captions("不是", "是"); }));
  PointAt(no_);
  ASSERT_TRUE(WaitFor([&] { return Captions("不是", "是"); }));
  shoot("caught");
}

TEST_F(Quiz, SwitchingToAnotherProgramStartsTheTrimmingToolOnce) {
  // A tool left by another build is not this program's and is never run: start without one.
  DeleteFileA(skin::TrimToolPath().c_str());
  // The quiz is made active by a click on an empty spot of it...
  PointAtClient(190, 140);
  Sleep(100);
  SendMouseButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == window_; }, 3000));
  // ...then another program's window takes the activation by a click: this test's own.
  const HWND other = CreateWindowExA(0, "STATIC", "elsewhere", WS_POPUP | WS_VISIBLE, 600, 400,
                                     80, 40, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(other, nullptr);
  std::set<DWORD> started;
  auto watch = [&] {
    for (DWORD id : TrimToolsOf(pid_)) started.insert(id);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  };
  SetCursorPos(640, 420);
  watch();
  SendMouseButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  const ULONGLONG until = GetTickCount64() + 4000;
  while (GetTickCount64() < until) {
    watch();
    Sleep(1);
  }
  EXPECT_EQ(GetForegroundWindow(), other) << "the activation did not move";
  DestroyWindow(other);
  EXPECT_EQ(started.size(), 1u) << "trimming tools started";
  EXPECT_EQ(GetFileAttributesA(skin::TrimToolPath().c_str()) != INVALID_FILE_ATTRIBUTES, true);
}

}  // namespace
