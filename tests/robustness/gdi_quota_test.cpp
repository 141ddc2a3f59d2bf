// Windows made and skinned while all but 50 of the GDI objects the process may make are taken: the
// gallery window and a window dressed as the quiz. Neither crashes nor shows an error, a real click
// reaches their controls, and once the objects are given back the next full paint is pixel for
// pixel that of an undisturbed window; when they go, nothing the skin made is left behind.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "app/skin_setup.h"
#include "gallery/gallery_window.h"
#include "runtime/gdi_ballast.h"
#include "runtime/program.h"
#include "tests/gallery/gallery_environment.h"
#include "tests/support/gdi_objects.h"
#include "tests/support/pixels.h"
#include "tests/support/pointer.h"
#include "tests/support/pump.h"
#include "tests/support/skinned_windows.h"

namespace {

using test_support::AfterRounds;
using test_support::ClientShot;
using test_support::GdiObjectKinds;
using test_support::LeftByTheSystem;
using test_support::WaitFor;

// GDI objects left to make while a window is made and used: those `--gdi-headroom=50` leaves.
constexpr int kHeadroom = 50;

// The form runtime and the quiz's skin start-up, as both programs begin; the windows come later.
class SkinEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    program_.emplace();
    quiz::StartSkin(*program_);
  }
  void TearDown() override {
    PostQuitMessage(0);  // the gallery's own quit messages went with the test's message pumps
    program_->RunMessageLoop();  // which runs the skin's exit routine
    program_.reset();
  }

 private:
  std::optional<runtime::Program> program_;
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new SkinEnvironment);

// The centre of `window` on the screen.
POINT MiddleOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Whether a real click on `control` makes its state (BM_GETCHECK) `state`.
bool ClickMakes(HWND control, LRESULT state) {
  test_support::ClickAt(MiddleOf(control));
  return WaitFor([&] { return SendMessageA(control, BM_GETCHECK, 0, 0) == state; }, 3000);
}

// ---- the gallery ----

// Whether real clicks reach two of the gallery's check boxes: the grid's turns off, the other on.
bool GalleryTakesClicks(HWND window) {
  return ClickMakes(gallery::FindControl(window, gallery::kGridCheckBox), BST_UNCHECKED) &&
         ClickMakes(gallery::FindControl(window, gallery::kSaveCheckBox), BST_CHECKED);
}

// ---- a window dressed as the quiz ----

constexpr int kStartButton = 2;
constexpr char kQuizLikeClass[] = "QuizmoorQuotaQuiz";

// The window counts the start button's clicks in its user data.
LRESULT CALLBACK QuizLikeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == kStartButton && HIWORD(wParam) == BN_CLICKED) {
    SetWindowLongPtrA(window, GWLP_USERDATA, GetWindowLongPtrA(window, GWLP_USERDATA) + 1);
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// The quiz's window as its description lays it out (380 x 250 at 50, 50; the ready label, the
// start button, the two answers), dressed as the quiz and shown.
HWND MakeQuizLikeWindow() {
  static const ATOM registered = [] {
    const WNDCLASSA windowClass{.lpfnWndProc = QuizLikeProcedure,
                                .hInstance = GetModuleHandleA(nullptr),
                                .hCursor = LoadCursor(nullptr, IDC_ARROW),
                                .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                .lpszClassName = kQuizLikeClass};
    return RegisterClassA(&windowClass);
  }();
  EXPECT_NE(registered, 0);
  const HWND window =
      CreateWindowExA(0, kQuizLikeClass, "Quizmoor---大神专用", WS_POPUP, 50, 50, 380, 250, nullptr,
                      nullptr, GetModuleHandleA(nullptr), nullptr);
  const struct {
    const char* className;
    const char* text;
    DWORD style;
    int id, x, y, width, height;
  } children[] = {{"STATIC", "大神准备好了吗？", 0, 1, 12, 64, 110, 20},
                  {"BUTTON", "开始测试", BS_PUSHBUTTON, kStartButton, 135, 55, 168, 40},
                  {"BUTTON", "是", BS_PUSHBUTTON, 3, 40, 160, 90, 30},
                  {"BUTTON", "不是", BS_PUSHBUTTON, 4, 230, 160, 90, 30}};
  for (const auto& child : children) {
    CreateWindowExA(0, child.className, child.text, WS_CHILD | WS_VISIBLE | child.style, child.x,
                    child.y, child.width, child.height, window,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(child.id)),
                    GetModuleHandleA(nullptr), nullptr);
  }
  quiz::DressAsTheQuiz(window, 0, "MOXU28专用测试系统.");
  ShowWindow(window, SW_SHOWNOACTIVATE);
  UpdateWindow(window);
  return window;
}

// Whether a real click on the start button reaches the window.
bool QuizLikeTakesClicks(HWND window) {
  const LONG_PTR before = GetWindowLongPtrA(window, GWLP_USERDATA);
  test_support::ClickAt(MiddleOf(GetDlgItem(window, kStartButton)));
  return WaitFor([&] { return GetWindowLongPtrA(window, GWLP_USERDATA) == before + 1; }, 3000);
}

// ---- the test ----

struct Subject {
  const char* name;
  std::function<HWND()> make;
  std::function<bool(HWND)> takesClicks;
};

void PrintTo(const Subject& subject, std::ostream* out) { *out << subject.name; }

// A window made by `subject`, made active (a click on an inactive window may only activate it).
HWND MakeActive(const Subject& subject) {
  const HWND window = subject.make();
  SetForegroundWindow(window);
  EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == window; })) << "not active";
  return window;
}

const Subject kSubjects[] = {
    {"Gallery", [] { return gallery::CreateGalleryWindow(); }, GalleryTakesClicks},
    {"QuizLike", MakeQuizLikeWindow, QuizLikeTakesClicks},
};

// The window's pixels after a full paint, the pointer parked on its title area.
ClientShot AtRestPaintedAfresh(HWND window) {
  EXPECT_TRUE(gallery_test::ParkPointerOn(window));
  test_support::PaintAfresh(window);
  EXPECT_TRUE(test_support::WaitUntilSkinAtRest(window));
  return ClientShot(window);
}

void Close(HWND window) {
  DestroyWindow(window);
  test_support::Pump();
}

class NearlyOutOfGdiObjects : public ::testing::TestWithParam<Subject> {};

TEST_P(NearlyOutOfGdiObjects, TheWindowWorksAndShowsTheWholeSkinOnceTheObjectsAreBack) {
  const Subject& subject = GetParam();
  // Undisturbed, twice: the first fills what the process keeps (decoded pictures, fonts, the
  // common controls' own objects); the second's full paint is what the disturbed window must show.
  std::optional<ClientShot> undisturbed;
  std::map<DWORD, int> leftByTheSystem;
  for (int round = 0; round < 2; ++round) {
    const GdiObjectKinds beforeRound = GdiObjectKinds::Now();
    const HWND window = MakeActive(subject);
    ASSERT_TRUE(IsWindow(window));
    ASSERT_TRUE(subject.takesClicks(window)) << "undisturbed, a click did not reach the control";
    undisturbed.emplace(AtRestPaintedAfresh(window));
    Close(window);
    leftByTheSystem = LeftByTheSystem(beforeRound, GdiObjectKinds::Now());
  }

  const GdiObjectKinds before = GdiObjectKinds::Now();
  HWND window = nullptr;
  {
    const runtime::GdiBallast ballast(kHeadroom);
    window = MakeActive(subject);
    ASSERT_TRUE(IsWindow(window));
    EXPECT_TRUE(subject.takesClicks(window)) << "a click did not reach the control";
    EXPECT_TRUE(gallery_test::ParkPointerOn(window));
  }
  EXPECT_EQ(AtRestPaintedAfresh(window).Differences(*undisturbed), 0)
      << "the first full paint with the objects back is not the undisturbed one";
  Close(window);
  EXPECT_EQ(test_support::GainedBesideWindowDcCache(AfterRounds(before, leftByTheSystem, 1),
                                                    GdiObjectKinds::Now()),
            "")
      << "GDI objects left behind";
}

INSTANTIATE_TEST_SUITE_P(Windows, NearlyOutOfGdiObjects, ::testing::ValuesIn(kSubjects),
                         [](const ::testing::TestParamInfo<Subject>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
