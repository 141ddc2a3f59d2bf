// The README's pictures: the quiz in its three states and the gallery at rest, under the pointer,
// with the focus in its controls and in each shipped skin, and both started at 96, 120, 144 and
// 192 DPI; each window photographed frame and all once its look has settled. Usage:
// quizmoor_screenshots.exe <folder> (a Windows path); it writes quizmoor-*.png and gallery-*.png
// there. Not a test: scripts/screenshots.sh runs it on a wine desktop.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "runtime/text.h"
#include "tests/app/quiz_under_test.h"
#include "tests/gallery/gallery_under_test.h"
#include "tests/gdiplus/gdiplus_fixture.h"
#include "tests/support/pixels.h"

namespace {

using namespace program_under_test;
using test_support::ClientShot;

std::string& Folder() {
  static std::string folder;
  return folder;
}

// Photographs `window` as <folder>\<name>.png once its look has settled.
void Shoot(HWND window, const std::string& name) {
  EXPECT_TRUE(WaitUntilSettled(window)) << name << ": the window kept changing";
  EXPECT_TRUE(SaveWindowPicture(window, Folder() + "\\" + name + ".png")) << name;
}

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

TEST_F(Quiz, Pictures) {
  PointAtClient(190, 140);
  Shoot(window_, "quizmoor-opening");
  Click(start_);
  ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(no_); }));
  PointAtClient(190, 140);
  Shoot(window_, "quizmoor-question");
  // Four dodges, then the button gives up and trades captions.
  for (const int top : {133, 168, 133, 168}) {
    PointAt(no_);
    ASSERT_TRUE(WaitFor([&] { return Top(no_) == top; }))
        << "the dodge to " << top << " did not come: " << WhereThePointerIs();
  }
  PointAt(no_);
  ASSERT_TRUE(WaitFor([&] { return Captions("不是", "是"); }));
  Shoot(window_, "quizmoor-caught");
}

TEST_F(Gallery, Pictures) {
  PointAtClient(420, 60);
  Shoot(window_, "gallery-rest");
  struct Hover {
    const char* name;
    gallery::ControlId control;
    int x, y;  // in the control's window coordinates
  };
  for (const Hover& hover : {Hover{"gallery-hover-list", gallery::kListBox, 60, 40},
                             Hover{"gallery-hover-trackbar", gallery::kHorizontalTrackbar, 120, 20},
                             Hover{"gallery-hover-header", gallery::kHeader, 110, 12},
                             Hover{"gallery-hover-combo", gallery::kDropDownListCombo, 100, 10},
                             Hover{"gallery-hover-image", gallery::kImageButton, 25, 25}}) {
    RECT rect{};
    GetWindowRect(Control(hover.control), &rect);
    MovePointer({rect.left + hover.x, rect.top + hover.y});
    Shoot(window_, hover.name);
  }
  struct Focus {
    const char* name;
    gallery::ControlId control;
    int x, y;
  };
  for (const Focus& focus : {Focus{"gallery-focus-edit", gallery::kSingleLineEdit, 150, 10},
                             Focus{"gallery-focus-list", gallery::kListBox, 60, 40}}) {
    RECT rect{};
    GetWindowRect(Control(focus.control), &rect);
    ClickAt({rect.left + focus.x, rect.top + focus.y});
    ASSERT_TRUE(WaitFor([&] {
      GUITHREADINFO info{};
      info.cbSize = sizeof info;
      return GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info) &&
             info.hwndFocus == Control(focus.control);
    })) << focus.name << ": the control did not take the focus";
    PointAtClient(420, 60);
    Shoot(window_, focus.name);
  }
}

// The gallery's skin button clicked once per shipped skin, the gallery photographed in each: the
// pointer first rests on the button until it lights, then clicks; the skin has come when most of
// the title area has changed.
TEST_F(Gallery, SkinPictures) {
  const RECT button = SkinButton();
  const POINT centre = OnScreen((button.left + button.right) / 2, (button.top + button.bottom) / 2);
  const RECT titleArea{0, 30, gallery::kClientWidth, 100};  // below the title buttons
  for (const char* name : {"gallery-skin-ember", "gallery-skin-glacier", "gallery-skin-meadow"}) {
    const ClientShot before(window_);
    MovePointer(centre);
    ASSERT_TRUE(WaitFor([&] { return ClientShot(window_).Differences(before, button) > 0; }))
        << name << ": the skin button did not light under the pointer";
    ClickAt(centre);
    ASSERT_TRUE(WaitFor([&] {
      return ClientShot(window_).Differences(before, titleArea) >
             gallery::kClientWidth * (titleArea.bottom - titleArea.top) / 2;
    })) << name
        << ": the skin button did not restyle the gallery";
    PointAtClient(420, 60);
    Shoot(window_, name);
  }
}

// ---- at every DPI: the quiz with its question up, the gallery at rest -------------------------

class QuizAtDpi : public AtDpi<Quiz> {};

TEST_P(QuizAtDpi, Picture) {
  Click(start_);
  ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(no_); }));
  PointAtClient(Scaled(190), Scaled(140));
  Shoot(window_, "quizmoor-dpi-" + std::to_string(GetParam()));
}

class GalleryAtDpi : public AtDpi<Gallery> {};

TEST_P(GalleryAtDpi, Picture) {
  PointAtClient(Scaled(420), Scaled(60));
  Shoot(window_, "gallery-dpi-" + std::to_string(GetParam()));
}

constexpr UINT kDpis[] = {96, 120, 144, 192};
INSTANTIATE_TEST_SUITE_P(EveryDpi, QuizAtDpi, ::testing::ValuesIn(kDpis));
INSTANTIATE_TEST_SUITE_P(EveryDpi, GalleryAtDpi, ::testing::ValuesIn(kDpis));

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: quizmoor_screenshots.exe <folder>\n");
    return 2;
  }
  Folder() = argv[1];
  return RUN_ALL_TESTS();
}
