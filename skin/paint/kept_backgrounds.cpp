// KeptBackgrounds: background layers kept as the raw bits of the back buffer's DIB section.
#include "skin/paint/kept_backgrounds.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace skin {

namespace {

// The bits of the 32-bit DIB section selected into `dc`, width x height; empty for any other
// bitmap. GDI's pending drawing is flushed first, as direct access to a section needs.
std::span<uint8_t> SectionBits(HDC dc, int width, int height) {
  GdiFlush();
  DIBSECTION section{};
  const HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
  if (!bitmap || GetObjectA(bitmap, sizeof section, &section) != sizeof section) return {};
  const BITMAP& shape = section.dsBm;
  if (!shape.bmBits || shape.bmBitsPixel != 32 || shape.bmWidth != width ||
      shape.bmHeight != height) {
    return {};
  }
  return {static_cast<uint8_t*>(shape.bmBits), static_cast<size_t>(shape.bmWidthBytes) * height};
}

}  // namespace

const KeptBackgrounds::Entry* KeptBackgrounds::Find(const BackgroundKey& key) const {
  for (const Entry& entry : entries_) {
    const BackgroundKey& kept = entry.key;
    if (kept.window == key.window && kept.mode == key.mode && kept.width == key.width &&
        kept.height == key.height && kept.colour == key.colour && kept.dpi == key.dpi &&
        kept.glossHeight == key.glossHeight && kept.border == key.border &&
        entry.picture == *key.picture) {
      return &entry;
    }
  }
  return nullptr;
}

bool KeptBackgrounds::Restore(const BackgroundKey& key, HDC dc) const {
  const Entry* kept = Find(key);
  if (!kept) return false;
  const std::span<uint8_t> bits = SectionBits(dc, key.width, key.height);
  if (bits.size() != kept->pixels.size()) return false;
  std::memcpy(bits.data(), kept->pixels.data(), bits.size());
  return true;
}

void KeptBackgrounds::Keep(const BackgroundKey& key, HDC dc) {
  Forget(key.window);
  const std::span<const uint8_t> bits = SectionBits(dc, key.width, key.height);
  if (bits.empty()) return;
  Entry& entry = entries_.emplace_back();
  entry.key = key;
  entry.key.picture = nullptr;  // the entry's own copy stands for it
  entry.picture = *key.picture;
  entry.pixels.assign(bits.begin(), bits.end());
}

void KeptBackgrounds::Forget(HWND window) {
  std::erase_if(entries_, [window](const Entry& entry) { return entry.key.window == window; });
}

}  // namespace skin
