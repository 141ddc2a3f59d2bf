// Applying a skin read from a file: the program-wide parts, the window-scoped parts to one window
// or to every skinned window, then the repaint that restyles the live windows.
#include "skin/core/registry.h"
#include "skin/engine/skin_file.h"

namespace skin {

void ApplySkinToWindow(SkinEngine& engine, const SkinDescription& skin, HWND window) {
  engine.SetCaptionStyle(window, skin.caption);
  engine.SetStatusBarStyle(window, skin.statusBar);
  const auto& [minimize, maximize, restore, close] = skin.titleButtons;
  if (minimize || maximize || restore || close) {
    engine.SetTitleButtonPictures(window, minimize, maximize, restore, close);
  }
}

void ApplySkin(SkinEngine& engine, const SkinDescription& skin, HWND window) {
  engine.SetControlOptions(skin.controls);
  if (window) {
    ApplySkinToWindow(engine, skin, window);
  } else {
    for (int recordIndex = 1; recordIndex <= WindowRegistry.Count(); ++recordIndex) {
      ApplySkinToWindow(engine, skin, WindowRegistry[recordIndex].window);
    }
  }
  // Last: a background with a picture or a colour, which every skin has, composes every visible
  // skinned window afresh in the new style and repaints it with its children.
  engine.SetSkinBackground(skin.background);
}

}  // namespace skin
