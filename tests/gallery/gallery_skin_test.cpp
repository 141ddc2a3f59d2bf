// The gallery's skin button clicked with the real pointer: each click puts the live gallery in the
// next shipped skin, after the last the first again. A program of its own: the skins it leaves
// behind would change what the other gallery tests see.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <variant>

#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "skin/engine/skin_file.h"
#include "tests/gallery/gallery_environment.h"
#include "tests/support/pixels.h"
#include "tests/support/pointer.h"
#include "tests/support/pump.h"

namespace {

using gallery_test::GalleryEnvironment;
using test_support::ClientShot;
using test_support::WaitFor;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GalleryEnvironment);

std::filesystem::path ProgramFolder() {
  wchar_t name[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, name, MAX_PATH);
  return std::filesystem::path(name).parent_path();
}

const skin::SkinWindowRecord& Record() {
  return skin::WindowRegistry[skin::FindRecordIndex(GalleryEnvironment::Window())];
}

// The title button whose tip is `tip`, in screen coordinates; its centre.
POINT TitleButtonCentre(const char* tip) {
  for (const skin::TitleButton& button : Record().titleButtons) {
    if (button.tip != tip) continue;
    POINT centre{static_cast<LONG>(button.rect.X + button.rect.Width / 2),
                 static_cast<LONG>(button.rect.Y + button.rect.Height / 2)};
    ClientToScreen(GalleryEnvironment::Window(), &centre);
    return centre;
  }
  ADD_FAILURE() << "no title button " << tip;
  return {};
}

TEST(GallerySkinButton, EachClickPutsTheGalleryInTheNextShippedSkin) {
  const HWND window = GalleryEnvironment::Window();
  const POINT button = TitleButtonCentre("换一套皮肤");
  const RECT titleArea{0, 0, gallery::kClientWidth, 100};
  constexpr int kSkins = static_cast<int>(std::size(gallery::kShippedSkins));
  for (int click = 0; click <= kSkins; ++click) {
    SCOPED_TRACE(click);
    const auto read = skin::ReadSkinFile(ProgramFolder() / gallery::kShippedSkins[click % kSkins]);
    ASSERT_TRUE(std::holds_alternative<skin::SkinDescription>(read))
        << std::get<skin::SkinFileError>(read).message;
    const skin::SkinDescription& expected = std::get<skin::SkinDescription>(read);
    const ClientShot before(window);

    test_support::SendPointer({test_support::MoveTo(button),
                               test_support::PointerEvent(MOUSEEVENTF_LEFTDOWN),
                               test_support::PointerEvent(MOUSEEVENTF_LEFTUP)});
    EXPECT_TRUE(WaitFor([&] {
      return Record().captionColour == expected.caption.textColour &&
             skin::AccentColour == expected.background.accentColour &&
             skin::ControlVeilAlpha == expected.controls.veilAlpha;
    })) << "the click did not apply the next skin";
    EXPECT_TRUE(WaitFor([&] {
      return ClientShot(window).Differences(before, titleArea) >
             gallery::kClientWidth * titleArea.bottom / 2;
    })) << "the window on screen was not restyled";
  }
}

}  // namespace
