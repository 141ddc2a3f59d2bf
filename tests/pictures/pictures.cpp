// What the skin composes, as PNG files for scripts/compare-pictures.sh: the quiz window's and the
// gallery window's frame as their back buffers present it (their controls hidden), and each of the
// gallery's controls as it is painted over that frame, both windows built in this process as their
// programs build them. Usage: quizmoor_pictures.exe <folder> (a Windows path). Not a test.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/quiz_window.h"
#include "app/skin_setup.h"
#include "gallery/gallery_window.h"
#include "runtime/program.h"
#include "tests/app/program_under_test.h"
#include "tests/support/window_lists.h"

namespace {

using program_under_test::SaveWindowPicture;
using program_under_test::WaitUntilSettled;

std::string& Folder() {
  static std::string folder;
  return folder;
}

// The form runtime and the skin, started as the programs start them, with the pointer away from
// every window so that nothing is lit. The windows the pictures were taken of are destroyed at the
// end, and the message loop they end runs the skin's exit routine, as in the programs.
class SkinEnvironment : public ::testing::Environment {
 public:
  static runtime::Program& Program() { return *program_; }
  static void DestroyAtTheEnd(HWND window) { windows_.push_back(window); }

  void SetUp() override {
    program_ = std::make_unique<runtime::Program>();
    quiz::StartSkin(*program_);
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  }
  void TearDown() override {
    for (const HWND window : windows_) DestroyWindow(window);
    if (!windows_.empty()) program_->RunMessageLoop();
    program_.reset();
  }

 private:
  static inline std::unique_ptr<runtime::Program> program_;
  static inline std::vector<HWND> windows_;
};

// Writes the screen's pixels over `window`, frame and all, as <folder>\<name>.png once its look
// has settled.
void Shoot(HWND window, const std::string& name) {
  EXPECT_TRUE(WaitUntilSettled(window)) << name << ": the window kept changing";
  EXPECT_TRUE(SaveWindowPicture(window, Folder() + "\\" + name + ".png")) << name;
}

// The frame's composition as its back buffer presents it: the window's children hidden and the
// window painted again, so that nothing stands over the composition.
void ShootFrame(HWND window, const std::string& name) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    ShowWindow(child, SW_HIDE);
  }
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  Shoot(window, name);
}

// The quiz window as quizmoor.exe loads it, except that destroying it asks nothing.
TEST(Compositions, QuizFrame) {
  runtime::WindowDescription description = quiz::QuizWindow();
  description.events.willBeDestroyed = nullptr;
  const HWND window = SkinEnvironment::Program().Load(std::move(description)).Handle();
  ASSERT_NE(window, nullptr);
  SkinEnvironment::DestroyAtTheEnd(window);
  ShootFrame(window, "quizmoor-frame");
}

// Every control of the gallery at rest, named by its id and class (gallery-control-101-edit.png),
// then the gallery's frame.
TEST(Compositions, GalleryControlsAndFrame) {
  const HWND window = gallery::CreateGalleryWindow();
  ASSERT_NE(window, nullptr);
  SkinEnvironment::DestroyAtTheEnd(window);
  ASSERT_TRUE(WaitUntilSettled(window)) << "the gallery kept changing";
  for (int id = gallery::kFirstControl; id <= gallery::kLastControl; ++id) {
    const HWND control = gallery::FindControl(window, static_cast<gallery::ControlId>(id));
    ASSERT_NE(control, nullptr) << "no control " << id;
    std::string className = test_support::ClassOf(control);
    std::transform(className.begin(), className.end(), className.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    Shoot(control, "gallery-control-" + std::to_string(id) + "-" + className);
  }
  ShootFrame(window, "gallery-frame");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: quizmoor_pictures.exe <folder>\n");
    return 2;
  }
  Folder() = argv[1];
  ::testing::AddGlobalTestEnvironment(new SkinEnvironment);
  return RUN_ALL_TESTS();
}
