// The quiz program under test: started as its own process, its window and controls found, driven
// with real pointer input, its message boxes read and answered.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <sstream>
#include <string>

#include <vector>

#include "runtime/text.h"
#include "tests/app/program_under_test.h"
#include "tests/support/window_lists.h"

namespace program_under_test {

using runtime::Text;
using runtime::WindowText;

inline constexpr char kWindowTitle[] = "Quizmoor---大神专用";
inline constexpr char kMessageTitle[] = "提示信息";

// Top-level windows of process `pid` with window class `windowClass` (any class when null) and
// title `title`.
inline std::vector<HWND> TopLevelWindows(DWORD pid, const char* windowClass, const Text& title) {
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
inline Text MessageBoxText(HWND box) {
  Text text;
  for (const HWND child : test_support::ChildWindows(box)) {
    if (lstrcmpiA(test_support::ClassOf(child).c_str(), "Static") == 0) text += WindowText(child);
  }
  return text;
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
    WaitFor([&] { return ChildrenRunning() == 0; }, 5000);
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
  static void PointAt(HWND control) { MovePointer(MiddleOf(control)); }

  static void Click(HWND control) { ClickAt(MiddleOf(control)); }

  // Where the pointer is against the answer buttons, and what could keep input from them: for the
  // message of a failed dodge.
  std::string WhereThePointerIs() {
    POINT pointer{};
    GetCursorPos(&pointer);
    RECT no{};
    GetWindowRect(no_, &no);
    GUITHREADINFO quizThread{.cbSize = sizeof(GUITHREADINFO)};
    GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &quizThread);
    std::ostringstream out;
    out << "pointer at " << pointer.x << "," << pointer.y << "; the button at " << no.left << ","
        << no.top << "-" << no.right << "," << no.bottom << "; under the pointer "
        << (WindowFromPoint(pointer) == no_ ? "the button" : "another window")
        << (IsWindowEnabled(window_) ? "" : "; the quiz window is disabled")
        << (MessageBoxShown() ? "; a message box is up" : "")
        << (quizThread.hwndCapture ? "; a window of the quiz has the capture" : "");
    return out.str();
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

  // The prank up to its catch: a click on the start button shows the question and the answers;
  // pointed at four times, "不是" jumps up to `up`, back down to `down`, up and down again; the
  // fifth time it is caught: the answers trade captions and it stays at `down`.
  void PlayThePrankUntilCaught(int up, int down) {
    Click(start_);
    ASSERT_TRUE(WaitFor([&] {
      return IsWindowVisible(question_) && IsWindowVisible(yes_) && IsWindowVisible(no_) &&
             !IsWindowVisible(ready_) && !IsWindowVisible(start_);
    }));
    for (const int expectedTop : {up, down, up, down}) {
      SCOPED_TRACE(expectedTop);
      PointAt(no_);
      ASSERT_TRUE(WaitFor([&] { return Top(no_) == expectedTop; }))
          << "top is " << Top(no_) << "; " << WhereThePointerIs();
    }
    PointAt(no_);
    ASSERT_TRUE(WaitFor([&] { return Captions("不是", "是"); }));
    EXPECT_EQ(Top(no_), down);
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

}  // namespace program_under_test
