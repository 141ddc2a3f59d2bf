// The gallery window, built as gallery.exe builds it, under a storm of seeded random real input: no
// crash, no fatal error, no message box, the window and every control of it alive and skinned
// after every event, and no GDI objects or memory DCs left behind (counted exactly).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/skin_setup.h"
#include "gallery/gallery_window.h"
#include "runtime/program.h"
#include "tests/storm/storm.h"

namespace {

constexpr int kEvents = 5000;
// By then the objects kept for the window's life (brushes and pictures of control states shown a
// first time) have been made.
constexpr int kWarmUp = 2500;
constexpr DWORD kStormProcessLimit = 420000;  // milliseconds: a loaded machine may need three times the usual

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
  storm::Target target;
  target.window = window;
  target.events = kEvents;
  target.warmUp = kWarmUp;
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
