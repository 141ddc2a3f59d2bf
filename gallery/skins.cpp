// The gallery in a skin file: loaded and applied to its window, or the reason shown when it is
// refused.
#include "gallery/gallery_parts.h"
#include "quizmoor/skin.h"

namespace gallery {

bool ApplySkinFile(HWND window, const std::filesystem::path& file) {
  const quizmoor::Status loaded = quizmoor::LoadSkin(file.wstring());
  if (!loaded) {
    MessageBoxW(window, quizmoor::Text(loaded.message()).Wide().c_str(), L"Quizmoor",
                MB_OK | MB_ICONWARNING);
  }
  return loaded.ok();
}

}  // namespace gallery
