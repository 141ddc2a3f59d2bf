// Both programs started where gdiplus.dll cannot be loaded (wine's override disables it): each
// shows its window in the system's look with no skin drawn, takes real input as usual (the quiz
// plays its prank, the gallery's check box toggles) and ends with exit code 0.
#include <gtest/gtest.h>

#include <windows.h>

#include "tests/app/quiz_under_test.h"
#include "tests/gallery/gallery_under_test.h"
#include "tests/support/process_modules.h"
#include "tests/support/window_lists.h"

namespace {

using namespace program_under_test;

// The plain background both programs' window classes ask for.
test_support::Rgb ButtonFace() { return test_support::RgbOf(GetSysColor(COLOR_BTNFACE)); }

// Pixels of `window`'s client area, outside its visible child windows, in any colour but the plain
// background: the skin's picture, frame, caption, title buttons and status bar would be there.
int PixelsOffThePlainBackground(HWND window) {
  const ClientShot shot(window);
  std::vector<RECT> children;
  for (const HWND child : test_support::ChildWindows(window)) {
    if (GetParent(child) != window || !IsWindowVisible(child)) continue;
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    children.push_back(rect);
  }
  RECT client{};
  GetClientRect(window, &client);
  int off = 0;
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) {
      bool covered = false;
      for (const RECT& rect : children) covered = covered || PtInRect(&rect, {x, y});
      off += !covered && shot.At(x, y) != ButtonFace();
    }
  }
  return off;
}

// `Program` (a ProgramTest of the program `exeName`) started with gdiplus.dll out of its reach.
template <typename Program, const char* exeName>
class WithoutGdiplus : public Program {
 protected:
  void SetUp() override {
    {
      const test_support::ScopedNoGdiplus noGdiplus(exeName);
      ASSERT_TRUE(noGdiplus) << "wine's override could not be written";
      ASSERT_NO_FATAL_FAILURE(Program::SetUp());
    }
    ASSERT_EQ(test_support::HasModule(this->pid_, "gdiplus.dll"), false);
  }
};

constexpr char kQuizProgram[] = "quizmoor.exe";
constexpr char kGalleryProgram[] = "gallery.exe";
using QuizWithoutGdiplus = WithoutGdiplus<Quiz, kQuizProgram>;
using GalleryWithoutGdiplus = WithoutGdiplus<Gallery, kGalleryProgram>;

TEST_F(QuizWithoutGdiplus, ShowsTheSystemLookPlaysThePrankAndEndsWithExitCodeZero) {
  EXPECT_EQ(PixelsOffThePlainBackground(window_), 0);

  ASSERT_NO_FATAL_FAILURE(PlayThePrankUntilCaught(133, 168));
  Click(no_);
  EXPECT_EQ(TakeMessage(), "我就知道你会选是的......");
  EXPECT_EQ(PixelsOffThePlainBackground(window_), 0);

  ASSERT_NO_FATAL_FAILURE(PressAltF4());
  ExpectClosingMessageOnceThenExitCodeZero();
}

TEST_F(GalleryWithoutGdiplus, ShowsTheSystemLookTakesClicksAndEndsWithExitCodeZero) {
  ExpectEveryControlShown();
  EXPECT_EQ(PixelsOffThePlainBackground(window_), 0);

  const HWND grid = Control(gallery::kGridCheckBox);
  ASSERT_EQ(SendMessageA(grid, BM_GETCHECK, 0, 0), BST_CHECKED);
  ClickAt(MiddleOf(grid));
  EXPECT_TRUE(WaitFor([&] { return SendMessageA(grid, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }));

  ASSERT_NO_FATAL_FAILURE(PressAltF4());
  ExpectEndsWithExitCodeZero();
}

}  // namespace
