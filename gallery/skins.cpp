// The gallery in a skin file: read, applied to its window, or the reason shown when it is refused.
#include <variant>

#include "gallery/gallery_parts.h"
#include "runtime/text.h"
#include "skin/engine/skin_file.h"

namespace gallery {

bool ApplySkinFile(HWND window, const std::filesystem::path& file) {
  const auto read = skin::ReadSkinFile(file);
  if (const auto* refused = std::get_if<skin::SkinFileError>(&read)) {
    MessageBoxW(window, runtime::WideFromUtf8(refused->message).c_str(), L"Quizmoor",
                MB_OK | MB_ICONWARNING);
    return false;
  }
  skin::ApplySkin(*skin::EngineObject, std::get<skin::SkinDescription>(read), window);
  return true;
}

}  // namespace gallery
