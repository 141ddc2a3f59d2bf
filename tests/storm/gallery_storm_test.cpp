// The gallery window, built as gallery.exe builds it, under a storm of seeded random real input: no
// crash, no fatal error, no message box, the window and every control of it alive and skinned
// after every event, and no GDI objects or memory DCs left behind (counted exactly).
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/skin_setup.h"
#include "gallery/gallery_window.h"
#include "runtime/program.h"
#include "tests/storm/storm.h"
#include "tests/support/pump.h"

namespace {

constexpr int kEvents = 5000;
// By then the objects kept for the window's life (brushes and pictures of control states shown a
// first time) have been made.
constexpr int kWarmUp = 2500;
constexpr DWORD kStormProcessLimit = 420000;  // milliseconds: a loaded machine may need three times the usual

// The system draws the arrows of a plain up-down from bitmaps it makes the first time and keeps for
// the process's life. The only up-down of the gallery the skin does not paint is the one the month
// calendar shows while its year is edited: opened and closed once here, before the storm, so that
// those bitmaps are there at the first reading too and not taken for objects left behind.
void OpenAndCloseTheYearEditor(HWND calendar) {
  MCHITTESTINFO hit{};
  hit.cbSize = sizeof hit;
  RECT client{};
  GetClientRect(calendar, &client);
  for (hit.pt.y = 0; hit.pt.y < client.bottom; ++hit.pt.y) {
    for (hit.pt.x = 0; hit.pt.x < client.right; ++hit.pt.x) {
      SendMessageA(calendar, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
      if (hit.uHit == MCHT_TITLEYEAR) break;
    }
    if (hit.uHit == MCHT_TITLEYEAR) break;
  }
  ASSERT_EQ(hit.uHit, static_cast<UINT>(MCHT_TITLEYEAR)) << "the calendar shows no year";
  const LPARAM at = MAKELPARAM(hit.pt.x, hit.pt.y);
  SendMessageA(calendar, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(calendar, WM_LBUTTONUP, 0, at);
  const HWND editor = FindWindowExA(calendar, nullptr, "Edit", nullptr);
  ASSERT_NE(editor, nullptr) << "the year editor did not open";
  ASSERT_TRUE(test_support::WaitFor(
      [&] {
        return FindWindowExA(calendar, nullptr, UPDOWN_CLASSA, nullptr) != nullptr &&
               IsWindowVisible(editor);
      },
      3000));
  RedrawWindow(calendar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  SendMessageA(editor, WM_KEYDOWN, VK_RETURN, 0);
  ASSERT_TRUE(test_support::WaitFor(
      [&] { return FindWindowExA(calendar, nullptr, "Edit", nullptr) == nullptr; }, 3000))
      << "the year editor did not close";
}

TEST(GalleryStorm, StaysWholeUnderRandomRealInput) {
  if (!storm::InStormProcess()) return storm::RunInStormProcess(kStormProcessLimit);

  runtime::Program program;
  quiz::StartSkin(program);
  const HWND window = gallery::CreateGalleryWindow();
  ASSERT_NE(window, nullptr);

  std::vector<HWND> controls;
  for (int id = gallery::kFirstControl; id <= gallery::kLastControl; ++id) {
    controls.push_back(gallery::FindControl(window, static_cast<gallery::ControlId>(id)));
    ASSERT_NE(controls.back(), nullptr) << "control " << id;
  }
  ASSERT_NO_FATAL_FAILURE(
      OpenAndCloseTheYearEditor(gallery::FindControl(window, gallery::kMonthCalendar)));
  storm::Target target;
  target.window = window;
  target.events = kEvents;
  target.warmUp = kWarmUp;
  // Each shipped skin holds GDI objects of its own (its caption font, its glyphs), so the readings
  // compare only in one skin: the storm leaves the skin button alone. A round of the skins leaves
  // no object behind (api_test's LoadSkin tests).
  target.titleButtonsKeptOff = {gallery::kSkinButtonTip};
  target.check = [&controls]() -> std::string {
    for (size_t k = 0; k < controls.size(); ++k) {
      if (!IsWindow(controls[k])) {
        return "control " + std::to_string(gallery::kFirstControl + k) + " was destroyed";
      }
    }
    return {};
  };
  const storm::Outcome outcome = storm::Run(target, storm::SeedOfThisRun());

  std::printf("%s\n", storm::Describe(outcome.summary).c_str());
  EXPECT_EQ(outcome.failure, "");
  if (outcome.failure.empty()) {
    EXPECT_EQ(storm::OwnGdiObjects(outcome.atEnd), storm::OwnGdiObjects(outcome.afterWarmUp))
        << "by kind, after the warm-up: " << storm::Describe(outcome.afterWarmUp)
        << "; at the end: " << storm::Describe(outcome.atEnd);
    EXPECT_EQ(outcome.atEnd.memoryDcs, outcome.afterWarmUp.memoryDcs) << "memory DCs";
  }

  // The window's destruction ends the loop, which runs the skin's exit routine.
  storm::NotePhase("closing");
  if (IsWindow(window)) DestroyWindow(window);
  program.RunMessageLoop();
}

}  // namespace
