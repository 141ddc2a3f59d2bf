// Both programs started with all but 50 of the GDI objects the process may make taken before
// anything else (`--gdi-headroom=50`): the skin falls back to the system's look wherever it cannot
// get its objects, and neither program crashes or shows an error. Driven with real input, the quiz
// plays its prank and mocks every answer, the gallery's check boxes and radio buttons take clicks,
// also inside its containers; both end with exit code 0.
#include <gtest/gtest.h>

#include <windows.h>

#include "tests/app/quiz_under_test.h"
#include "tests/gallery/gallery_under_test.h"

namespace {

using namespace program_under_test;

// `Program` (a ProgramTest) started with 50 GDI objects left to make.
template <typename Program>
class NearlyOutOfGdiObjects : public Program {
 protected:
  void SetUp() override {
    this->arguments_ = "--gdi-headroom=50";
    Program::SetUp();
  }
};

// How many pixels of `control`, as the screen shows it, are black: all of them where a button was
// left blank.
int BlackPixels(HWND control) {
  const ClientShot shot(control);
  int black = 0;
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) black += shot.At(x, y) == 0x000000;
  }
  return black;
}

using QuizNearlyOutOfGdiObjects = NearlyOutOfGdiObjects<Quiz>;
using GalleryNearlyOutOfGdiObjects = NearlyOutOfGdiObjects<Gallery>;

TEST_F(QuizNearlyOutOfGdiObjects, PlaysThePrankMocksEveryAnswerAndEndsWithExitCodeZero) {
  // The start button shows a face, the skin's or else the system's, not a blank.
  RECT start{};
  GetClientRect(start_, &start);
  EXPECT_TRUE(WaitFor([&] { return BlackPixels(start_) < start.right * start.bottom / 4; }));

  ASSERT_NO_FATAL_FAILURE(PlayThePrankUntilCaught(133, 168));

  PointAt(yes_);
  ASSERT_TRUE(WaitFor([&] { return Captions("是", "不是"); }));
  Click(yes_);
  EXPECT_EQ(TakeMessage(), "我汗....这智商 这......");
  PointAt(no_);
  ASSERT_TRUE(WaitFor([&] { return Captions("不是", "是"); }));
  Click(no_);
  EXPECT_EQ(TakeMessage(), "我就知道你会选是的......");

  ASSERT_NO_FATAL_FAILURE(PressAltF4());
  ExpectClosingMessageOnceThenExitCodeZero();
}

TEST_F(GalleryNearlyOutOfGdiObjects, TakesClicksAndEndsWithExitCodeZero) {
  ExpectEveryControlShown();
  // Check boxes turn over, a radio button is chosen: on the window, in a group box, in the panel.
  const struct {
    gallery::ControlId id;
    bool radio;
  } clicks[] = {{gallery::kGridCheckBox, false},
                {gallery::kHardRadio, true},
                {gallery::kGroupCheckBox, false},
                {gallery::kDayRadio, true},
                {gallery::kNestedCheckBox, false}};
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.id);
    const HWND control = Control(click.id);
    const LRESULT before = SendMessageA(control, BM_GETCHECK, 0, 0);
    const LRESULT after = click.radio || before == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED;
    ASSERT_NE(before, after) << "the click would change nothing";
    ClickAt(MiddleOf(control));
    EXPECT_TRUE(WaitFor([&] { return SendMessageA(control, BM_GETCHECK, 0, 0) == after; }));
  }

  ASSERT_NO_FATAL_FAILURE(PressAltF4());
  ExpectEndsWithExitCodeZero();
}

}  // namespace
