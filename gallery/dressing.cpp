// The gallery's dressing beyond the quiz's: the skin's calls that make its panels, keyed controls,
// picture buttons, title bar and text colours, and its title-bar buttons' routines.
#include "app/skin_setup.h"
#include "gallery/gallery_parts.h"
#include "quizmoor/skin.h"
#include "runtime/callback_guard.h"

namespace gallery {
namespace {

constexpr COLORREF kGroupVeilColour = RGB(0x1C, 0x6E, 0x8C);
constexpr int kGroupVeilAlpha = 110;
constexpr COLORREF kPanelVeilColour = RGB(0x0C, 0x24, 0x4E);
constexpr COLORREF kFrostColour = RGB(0xFF, 0xFF, 0xFF);
// Text on the frosted label backgrounds and the tab's page, and text straight on the dark picture
// or a dark veil.
constexpr COLORREF kLabelTextColour = RGB(0x0C, 0x24, 0x4E);
constexpr COLORREF kTextOnPictureColour = RGB(0xF2, 0xF2, 0xF2);

// Calls `take(control)` for every descendant of `window`, depth first.
template <typename Take>
void ForEachDescendant(HWND window, Take take) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    take(child);
    ForEachDescendant(child, take);
  }
}

// Labels are drawn on the frosted veil, and so are the tab's controls; the other check boxes, radio
// buttons, group-box captions and the flat icon buttons' captions straight on the picture or a
// dark veil.
void SetTextColours(HWND window) {
  const HWND tabs = Control(window, kTabControl);
  ForEachDescendant(window, [tabs](HWND control) {
    char name[16] = "";
    GetClassNameA(control, name, sizeof name);
    if (lstrcmpiA(name, "Static") == 0) {
      quizmoor::SetControlTextColour(control, kLabelTextColour);
    } else if (lstrcmpiA(name, "Button") == 0) {
      quizmoor::SetControlTextColour(
          control, IsChild(tabs, control) ? kLabelTextColour : kTextOnPictureColour);
    }
  });
}

// Sends the message `message` to the first gallery among the windows enumerated.
BOOL CALLBACK SendToGallery(HWND window, LPARAM message) {
  return runtime::Guarded(
      [&] {
        char name[sizeof kGalleryClass] = "";
        if (!GetClassNameA(window, name, sizeof name) || lstrcmpA(name, kGalleryClass) != 0) {
          return TRUE;
        }
        SendMessageA(window, static_cast<UINT>(message), 0, 0);
        return FALSE;
      },
      [] { return FALSE; });
}

// The routines of the gallery's title-bar buttons, which the engine calls without arguments: each
// finds the gallery among this thread's windows.
void CALLBACK NextPanelVeil() {
  EnumThreadWindows(GetCurrentThreadId(), &SendToGallery, kNextPanelVeil);
}
void CALLBACK NextSkin() { EnumThreadWindows(GetCurrentThreadId(), &SendToGallery, kNextSkin); }

}  // namespace

// Containers become panels, the controls the per-class skins do not know are keyed over the skin,
// the push buttons of the fifth column turn into picture buttons, the title bar gets two buttons of
// the gallery's own (the panel's veil, and the next shipped skin) and new minimize and close
// glyphs.
void DressGallery(HWND window) {
  using quizmoor::Text;
  using quiz::PictureOf;
  quizmoor::SkinPanel(Control(window, kVeiledGroupBox),
                      {.veilColour = kGroupVeilColour, .veilAlpha = kGroupVeilAlpha});
  quizmoor::SkinPanel(Control(window, kPlainGroupBox));
  quizmoor::SkinPanel(Control(window, kBorderPanel), {.veilColour = kPanelVeilColour,
                                                      .veilAlpha = kPanelVeilAlphas[0],
                                                      .border = true});
  quizmoor::SkinPanel(Control(window, kNestedGroupBox));

  quizmoor::SkinColourKeyedControl(Control(window, kToolbar));
  // The tab's controls on a white veil, near the frosted page they stand on.
  quizmoor::SkinColourKeyedControl(Control(window, kTabControl),
                                   {.veilColour = kFrostColour, .veilAlpha = kVeilAlpha});
  quizmoor::SkinColourKeyedControl(Control(window, kMonthCalendar),
                                   {.keyColour = kCalendarKeyColour});

  quizmoor::SetIconButton(Control(window, kIconBesideButton), PictureOf(StarPicture(32)),
                          quizmoor::IconPlacement::Beside, Text::FromAnsi("收藏这道题"));
  quizmoor::SetIconButton(Control(window, kIconAboveButton), PictureOf(GearPicture(48)),
                          quizmoor::IconPlacement::Above, Text::FromAnsi("打开设置"));
  quizmoor::SetImageButton(Control(window, kImageButton),
                           {.normal = PictureOf(PlayPicture(0xFF2E9E5B)),
                            .hover = PictureOf(PlayPicture(0xFF44C67A)),
                            .pressed = PictureOf(PlayPicture(0xFF1D6B3D)),
                            .disabled = PictureOf(PlayPicture(0xFF8A8A8A))},
                           Text::FromAnsi("每种状态一张图片"));
  quizmoor::SetImageButton(Control(window, kPlainImageButton),
                           {.normal = PictureOf(PlayPicture(0xFF3B8ED8))},
                           Text::FromAnsi("只有一张图片"));

  quizmoor::AddTitleButton(window, PictureOf(SkinButtonPicture()), Text::FromAnsi(kSkinButtonTip),
                           &NextSkin);
  quizmoor::AddTitleButton(window, PictureOf(VeilButtonPicture()),
                           Text::FromAnsi("换一种面纱浓淡"), &NextPanelVeil);
  quizmoor::SetTitleButtonPictures(
      window, {.minimize = PictureOf(MinimizePicture()), .close = PictureOf(ClosePicture())});
  SetTextColours(window);
}

}  // namespace gallery
