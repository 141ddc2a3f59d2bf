// Repaint soak: every surface the skin paints on the gallery window (built in this process as
// gallery.exe builds it), repainted from 15 times (the whole frame, every control) to 1,500 times
// (steady paint messages), leaves no GDI object, window or memory DC behind and lets private bytes
// grow by less than a megabyte.
#include <gtest/gtest.h>

#include <vector>

#include "gallery/gallery_window.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/engine/skin_engine.h"
#include "skin/frame/frame_paint.h"
#include "skin/frame/status_bar.h"
#include "skin/frame/title_buttons.h"
#include "skin/paint/owner_lookup.h"
#include "tests/gallery/gallery_environment.h"
#include "tests/soak/soak_fixture.h"

namespace {

using soak_test::Pump;
using soak_test::Soak;

// The gallery as the program runs it, with the pointer on the picture of the title area, over no
// control and no title button, so that no hover fade runs during the soak.
class GalleryEnvironment : public gallery_test::GalleryEnvironment {
 public:
  void SetUp() override {
    gallery_test::GalleryEnvironment::SetUp();
    EXPECT_TRUE(ParkPointer()) << "a control or title button stayed lit";
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GalleryEnvironment);

class RepaintSoak : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = GalleryEnvironment::Window();
    idx_ = skin::FindRecordIndex(window_);
    ASSERT_GT(idx_, 0);
  }

  skin::SkinEngine& Engine() const { return *skin::EngineObject; }
  skin::SkinWindowRecord& Record() const { return skin::WindowRegistry[idx_]; }

  HWND window_ = nullptr;
  int idx_ = 0;
};

// The target is 10,000 repaints of each surface; what one repaint costs under wine on a loaded
// two-core machine (each test prints it) allows far fewer within the three minutes all soak
// programs share: a whole-frame composition costs about 0.7 s (the 1600 x 900 picture stretched
// over the window), a steady WM_PAINT about 7 ms, a title-button look 4 ms, a status pane in one
// style about 12 ms, a round of every gallery control about 0.7 s. Each count below is what fits
// in about ten seconds. Every count checked is exact, so one object left behind per repaint shows
// after the first repaint of the soak already.

TEST_F(RepaintSoak, ComposingAndPresentingTheFrame) {
  Soak("PaintFrame", 3, 15, [&] { skin::PaintFrame(Engine().Shared(), idx_, true); });
}

TEST_F(RepaintSoak, SteadyPaintMessagesPresentTheBackBuffer) {
  ASSERT_NE(Record().backBufferDc, nullptr);
  Soak("WM_PAINT", 5, 1500, [&] {
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
  });
  // Every paint was answered: nothing is left to paint.
  EXPECT_FALSE(GetUpdateRect(window_, nullptr, FALSE));
  EXPECT_EQ(Record().needsFullRepaint, 0);
}

TEST_F(RepaintSoak, TitleButtonsInEveryLook) {
  const int buttons = Record().titleButtons.Count();
  ASSERT_GE(buttons, 3);
  // One round: every button plain, hot at several fade alphas, and pressed.
  constexpr int kHoverAlphas[] = {0, 40, 128, 200, 255};
  Soak("PaintTitleButton (every look of every button)", 3, 100, [&] {
    for (int k = 1; k <= buttons; ++k) {
      for (const int alpha : kHoverAlphas) {
        skin::PaintTitleButton(Engine().Shared(), idx_, k, nullptr, false, alpha);
      }
      skin::PaintTitleButton(Engine().Shared(), idx_, k, nullptr, true, 0);
    }
  });
  // The buttons back in their plain look.
  for (int k = 1; k <= buttons; ++k) {
    skin::PaintTitleButton(Engine().Shared(), idx_, k, nullptr, false, 0);
  }
}

TEST_F(RepaintSoak, StatusPanesInEachTextStyle) {
  skin::SkinWindowRecord& record = Record();
  const int panes = record.statusPanes.Count();
  ASSERT_GE(panes, 1);
  const int invert = record.statusInvertText, halo = record.statusHalo;
  // Plain, inverted, haloed (its blurred glow is the costliest), and both.
  struct Style {
    int invertText, halo;
  };
  constexpr Style kStyles[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  Soak("PaintStatusPane (each style)", 3, 200, [&] {
    for (const Style& style : kStyles) {
      record.statusInvertText = style.invertText;
      record.statusHalo = style.halo;
      for (int i = 1; i <= panes; ++i) skin::PaintStatusPane(idx_, i, nullptr);
    }
  });
  record.statusInvertText = invert;
  record.statusHalo = halo;
  for (int i = 1; i <= panes; ++i) skin::PaintStatusPane(idx_, i, nullptr);
}

TEST_F(RepaintSoak, EveryGalleryControl) {
  // Containers are repainted without their children, which are in the list themselves.
  struct Repainted {
    HWND control;
    UINT children;
  };
  std::vector<Repainted> controls;
  for (int id = gallery::kFirstControl; id <= gallery::kLastControl; ++id) {
    const HWND control = gallery::FindControl(window_, static_cast<gallery::ControlId>(id));
    ASSERT_NE(control, nullptr) << "control " << id;
    const bool container = FindWindowExA(control, nullptr, nullptr, nullptr) &&
                           skin::FindChildEntryIndex(idx_, control);
    controls.push_back({control, static_cast<UINT>(container ? RDW_NOCHILDREN : RDW_ALLCHILDREN)});
  }
  Soak("gallery controls (every control, whole)", 3, 15, [&] {
    for (const auto& [control, children] : controls) {
      RedrawWindow(control, nullptr, nullptr,
                   RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | children);
    }
    Pump();
  });
}

}  // namespace
