// The dialog example, run as its user would: a resource-template dialog, skinned with its caption
// drawn; typing, Tab and Space reach its controls; Enter, Esc and the drawn close button end it
// with IDOK, IDCANCEL and IDCANCEL; every run after the first leaves exactly the GDI objects the
// first left, besides what wine's cache of window DCs keeps.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "dialog.h"
#include "tests/examples/example_thread.h"
#include "tests/support/gdi_objects.h"
#include "tests/support/keyboard.h"
#include "tests/support/mouse_trace.h"

int WINAPI DialogMain(HINSTANCE, HINSTANCE, LPSTR, int);

namespace examples_test {
namespace {

using test_support::PressKeys;
using test_support::WaitFor;

// The control of the example's thread that has the keyboard focus.
HWND FocusOf(HWND dialog) {
  GUITHREADINFO info{.cbSize = sizeof(GUITHREADINFO)};
  GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
  return info.hwndFocus;
}

std::wstring TextOf(HWND window) {
  wchar_t text[64] = {};
  GetWindowTextW(window, text, 64);
  return text;
}

// What the dialog's thread is doing, for the message of a dialog that did not end.
std::string ThreadState(HWND dialog) {
  GUITHREADINFO info{.cbSize = sizeof(GUITHREADINFO)};
  GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
  std::string state;
  if (info.flags & GUI_INMOVESIZE) state += "; in a move or size loop";
  if (info.flags & GUI_INMENUMODE) state += "; in menu mode";
  if (info.hwndCapture) state += "; a window has the capture";
  if (IsWindow(dialog)) state += "; the dialog is still there";
  if (IsWindowVisible(dialog)) state += " and shown";
  if (GetForegroundWindow() != dialog) state += "; it is not the foreground window";
  RECT frame{};
  GetWindowRect(dialog, &frame);
  RECT close = DrawnCloseButton(dialog);
  MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&close), 2);
  char places[160];
  std::snprintf(places, sizeof places,
                "; window (%ld, %ld)-(%ld, %ld), close button (%ld, %ld)-(%ld, %ld)", frame.left,
                frame.top, frame.right, frame.bottom, close.left, close.top, close.right,
                close.bottom);
  return state + places;
}

struct Ending {
  const char* how;
  std::function<void(HWND dialog)> end;
  int result;
};

// Types a name, moves to the check box with Tab and checks it with Space, then presses Enter.
void FillInAndPressEnter(HWND dialog) {
  const HWND name = GetDlgItem(dialog, IDC_NAME);
  const HWND remember = GetDlgItem(dialog, IDC_REMEMBER);
  ASSERT_TRUE(WaitFor([&] { return FocusOf(dialog) == name; })) << "the name has no focus";
  PressKeys({'A', 'N', 'N'});
  EXPECT_TRUE(WaitFor([&] { return TextOf(name) == L"ann"; })) << "typed text not in the name";
  PressKeys({VK_TAB});
  EXPECT_TRUE(WaitFor([&] { return FocusOf(dialog) == remember; })) << "Tab did not move on";
  PressKeys({VK_SPACE});
  EXPECT_TRUE(WaitFor([&] { return IsDlgButtonChecked(dialog, IDC_REMEMBER) == BST_CHECKED; }));
  PressKeys({VK_RETURN});
}

void RunDialog(const Ending& ending) {
  const ExampleThread example(&DialogMain);
  const test_support::MouseTrace mouse(example.ThreadId());
  const HWND dialog = example.WaitForWindow(L"Quizmoor dialog");
  ASSERT_NE(dialog, nullptr) << "no dialog";
  EXPECT_TRUE(WaitFor([&] { return IsSkinned(dialog) && CaptionTextPixels(dialog) > 30; }))
      << "no drawn caption: " << CaptionTextPixels(dialog) << " caption pixels";
  ASSERT_NO_FATAL_FAILURE(ending.end(dialog));
  int result = 0;
  ASSERT_TRUE(example.WaitForEnd(result))
      << "the dialog did not end" << ThreadState(dialog) << "; its thread took" << mouse.Describe();
  EXPECT_EQ(result, ending.result);
  EXPECT_FALSE(IsWindow(dialog));
}

TEST(DialogExample, EndsWithItsResultAndLeavesNoGdiObjects) {
  const Ending endings[] = {
      {"Enter after filling in", &FillInAndPressEnter, IDOK},
      {"Esc", [](HWND) { PressKeys({VK_ESCAPE}); }, IDCANCEL},
      {"drawn close button",
       [](HWND dialog) {
         ASSERT_TRUE(ClickWhenLit(dialog, DrawnCloseButton(dialog))) << "it did not light up";
       },
       IDCANCEL},
  };
  std::optional<test_support::GdiObjectKinds> afterFirst;
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.how);
    ASSERT_NO_FATAL_FAILURE(RunDialog(ending));
    // The first run leaves what GDI+ keeps for the process; every later one adds nothing.
    if (!afterFirst) afterFirst = test_support::GdiObjectKinds::Now();
    const test_support::GdiObjectKinds now = test_support::GdiObjectKinds::Now();
    EXPECT_EQ(test_support::GainedBesideWindowDcCache(*afterFirst, now), "")
        << "now " << now.Describe() << "; after the first run " << afterFirst->Describe();
  }
}

}  // namespace
}  // namespace examples_test
