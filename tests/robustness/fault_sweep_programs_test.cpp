// GDI+ and GDI failing anywhere while the programs make their skinned windows (tests/robustness/
// fault_sweep.h): the quiz window loaded under the skin the quiz started, dressed and shown, to its
// first composed frame; and the gallery's window, one of every control skin, made, dressed and
// shown. Each round is made as the program makes it, in this process; one that did not come up
// skinned is made again without the fault.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "app/quiz_window.h"
#include "app/skin_setup.h"
#include "gallery/gallery_window.h"
#include "runtime/form.h"
#include "runtime/program.h"
#include "skin/core/registry.h"
#include "tests/robustness/fault_sweep.h"
#include "tests/support/pointer.h"
#include "tests/support/pump.h"
#include "tests/support/skinned_windows.h"

namespace {

// Whether `window` is skinned and its frame composed.
bool ComposedSkinned(HWND window) {
  const int index = skin::FindRecordIndex(window);
  return index != 0 && skin::WindowRegistry[index].backBufferDc != nullptr;
}

// The middle of `window` on the screen.
POINT MiddleOf(HWND window) {
  RECT place{};
  GetWindowRect(window, &place);
  return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

// The message box the quiz shows as its window goes, dismissed as soon as it is up.
void CALLBACK DismissMessageBoxes(HWND, UINT, UINT_PTR, DWORD) {
  for (HWND box = FindWindowA("#32770", nullptr); box; box = FindWindowA("#32770", nullptr)) {
    DWORD process = 0;
    GetWindowThreadProcessId(box, &process);
    if (process != GetCurrentProcessId()) return;
    EndDialog(box, IDOK);
    DestroyWindow(box);
  }
}

// The quiz window loaded and shown as the quiz program loads it, under the skin the program
// started; at the end closed as the user closes it.
class QuizRound : public fault_sweep::Round {
 public:
  explicit QuizRound(runtime::Program& program) : program_(program) {}
  ~QuizRound() override { Close(); }

  bool Run() override {
    Close();
    form_ = &program_.Load(quiz::QuizWindow());
    window_ = form_->Handle();
    test_support::Pump();
    return ComposedSkinned(window_);
  }
  [[nodiscard]] HWND Window() const override { return window_; }

  // A real click on the start button brings up the question and its answers.
  [[nodiscard]] bool TakesInput() const override {
    test_support::ClickAt(MiddleOf(form_->ControlHandle(quiz::kStartButton)));
    const bool asked = test_support::WaitFor([&] {
      return IsWindowVisible(form_->ControlHandle(quiz::kYesButton)) &&
             IsWindowVisible(form_->ControlHandle(quiz::kNoButton));
    });
    fault_sweep::ParkPointer();
    return asked && test_support::WaitUntilSkinAtRest(window_);
  }
  void PaintAfresh() const override { test_support::PaintAfresh(window_); }

 private:
  // The window goes, and the message the quiz shows then is dismissed.
  void Close() {
    if (!window_) return;
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, DismissMessageBoxes);
    DestroyWindow(window_);
    KillTimer(nullptr, timer);
    window_ = nullptr;
    test_support::Pump();
  }

  runtime::Program& program_;
  runtime::Form* form_ = nullptr;
  HWND window_ = nullptr;
};

TEST(FaultSweepOfThePrograms, TheQuizWindowLoadedToItsFirstFrame) {
  runtime::Program program;
  quiz::StartSkin(program);
  fault_sweep::Sweep({"the quiz window loaded to its first frame",
                      [&] { return std::make_unique<QuizRound>(program); }});
  PostQuitMessage(0);
  program.RunMessageLoop();  // its exit routine ends the skin
}

// --- The gallery ---

// The gallery's window, made as gallery.exe makes it under a skin started once for the sweep.
class GalleryRound : public fault_sweep::Round {
 public:
  ~GalleryRound() override { Close(); }

  bool Run() override {
    window_ = gallery::CreateGalleryWindow();
    test_support::Pump();
    return window_ && ComposedSkinned(window_);
  }
  [[nodiscard]] HWND Window() const override { return window_; }

  // A real click on the grid check box turns it over.
  [[nodiscard]] bool TakesInput() const override {
    const HWND grid = gallery::FindControl(window_, gallery::kGridCheckBox);
    const LRESULT before = SendMessageA(grid, BM_GETCHECK, 0, 0);
    test_support::ClickAt(MiddleOf(grid));
    const bool turned =
        test_support::WaitFor([&] { return SendMessageA(grid, BM_GETCHECK, 0, 0) != before; });
    fault_sweep::ParkPointer();
    return turned && test_support::WaitUntilSkinAtRest(window_);
  }
  void PaintAfresh() const override { test_support::PaintAfresh(window_); }

 private:
  // The gallery window goes; the quit message it posts, as its program's only window, is taken.
  void Close() {
    if (!window_) return;
    DestroyWindow(window_);
    window_ = nullptr;
    test_support::Pump();
    MSG quit;
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }

  HWND window_ = nullptr;
};

TEST(FaultSweepOfThePrograms, TheGalleryWindowMadeDressedAndShown) {
  runtime::Program program;
  quiz::StartSkin(program);
  fault_sweep::Sweep(
      {"the gallery's window made and skinned", [] { return std::make_unique<GalleryRound>(); }});
  PostQuitMessage(0);
  program.RunMessageLoop();  // its exit routine ends the skin
}

}  // namespace
