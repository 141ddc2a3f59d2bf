// The quiz program as a screen reader in another process finds it: the drawn title buttons and the
// status pane in its accessible tree beside its controls, and a drawn button pressed by name, both
// from this test and with quizmoor_accessible_walk.exe.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "tests/app/quiz_under_test.h"
#include "tests/support/captured_run.h"
#include "tests/support/com_apartment.h"
#include "tools/accessible_tree.h"

namespace {

using namespace program_under_test;
using accessible_tree::WindowOf;

const auto* const kCom = ::testing::AddGlobalTestEnvironment(new test_support::ComApartment);

TEST_F(Quiz, AScreenReaderFindsTheDrawnTitleButtonsThePaneAndTheControls) {
  std::vector<std::wstring> buttons, texts;
  std::vector<RECT> places;
  std::vector<HWND> controls;
  for (const accessible_tree::Element& element : accessible_tree::Walk(window_)) {
    if (element.depth != 1) continue;
    if (element.child == CHILDID_SELF) {
      controls.push_back(WindowOf(element.object.Get()));
    } else if (element.role == ROLE_SYSTEM_PUSHBUTTON) {
      buttons.push_back(element.name);
      places.push_back(element.location);
    } else if (element.role == ROLE_SYSTEM_STATICTEXT) {
      texts.push_back(element.name);
    }
  }
  EXPECT_EQ(buttons, (std::vector<std::wstring>{L"主菜单", L"最小化", L"关闭"}));
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"MOXU28专用测试系统."}));
  // Each button's place on the screen is where that button is drawn.
  const std::vector<RECT> drawn = TitleButtons();
  ASSERT_EQ(places.size(), drawn.size());
  for (size_t k = 0; k < drawn.size(); ++k) {
    SCOPED_TRACE(k);
    POINT middle{(places[k].left + places[k].right) / 2, (places[k].top + places[k].bottom) / 2};
    ScreenToClient(window_, &middle);
    EXPECT_TRUE(PtInRect(&drawn[k], middle)) << middle.x << "," << middle.y;
  }
  // The controls come as the system's objects of their windows, every one of them.
  for (const HWND control : {ready_, start_, question_, yes_, no_}) {
    EXPECT_EQ(std::count(controls.begin(), controls.end(), control), 1)
        << runtime::WindowText(control);
  }
}

TEST_F(Quiz, AScreenReaderPressesMinimizeAndTheQuizMinimizes) {
  ASSERT_FALSE(IsIconic(window_));
  EXPECT_EQ(accessible_tree::PressButton(window_, L"最小化"), S_OK);
  EXPECT_TRUE(WaitFor([&] { return IsIconic(window_) != FALSE; }));
  EXPECT_TRUE(Running());
}

// The walking tool prints the tree, one element a line, and presses the button it is told.
TEST_F(Quiz, TheWalkingToolPrintsTheDrawnPartsAndPressesMinimize) {
  // Appended piece by piece: a literal + a string sets off a false -Wrestrict of GCC 12 (32-bit).
  runtime::Text command = "\"";
  command.append(ProgramBesideThisTest("quizmoor_accessible_walk.exe"))
      .append("\" \"")
      .append(kWindowTitle)
      .append("\" press ");
  command.append(runtime::Narrowed(CP_ACP, L"最小化"));
  const test_support::Outcome outcome = test_support::RunCaptured(command);
  EXPECT_EQ(outcome.exitCode, 0u) << outcome.output;
  const std::wstring printed = runtime::Widened(CP_UTF8, outcome.output);
  for (const wchar_t* name :
       {L"\"主菜单\"", L"\"最小化\"", L"\"关闭\"", L"\"MOXU28专用测试系统.\"", L"\"开始测试\""}) {
    EXPECT_NE(printed.find(name), std::wstring::npos) << runtime::Narrowed(CP_ACP, name);
  }
  EXPECT_TRUE(WaitFor([&] { return IsIconic(window_) != FALSE; }));
}

}  // namespace
