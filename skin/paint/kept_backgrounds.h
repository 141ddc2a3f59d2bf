// KeptBackgrounds: each window's back buffer as its background layer left it, kept with what it
// was drawn from, so that a recomposition at the same size copies it back instead of drawing the
// picture again.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "runtime/byte_set.h"
#include "skin/core/kinds.h"

namespace skin {

// Everything a background layer's pixels follow from. `picture` is borrowed for the call.
struct BackgroundKey {
  HWND window = nullptr;
  const runtime::ByteSet* picture = nullptr;
  PictureMode mode = PictureMode::TopLeft;
  int width = 0, height = 0;
  COLORREF colour = 0;
  UINT dpi = 0;
  int glossHeight = 0;  // 0 without the gloss
  bool border = false;  // the two-tone border is drawn in the layer
};

class KeptBackgrounds {
 public:
  KeptBackgrounds() = default;
  // Kept pixels are no state worth copying: a copy starts empty.
  KeptBackgrounds(const KeptBackgrounds&) {}
  KeptBackgrounds& operator=(const KeptBackgrounds&) = delete;

  // Copies the layer kept for `key` into the 32-bit DIB section selected into `dc`; false, leaving
  // it alone, when none was kept for the key or the bitmap is not one of its size.
  bool Restore(const BackgroundKey& key, HDC dc) const;
  // Keeps the pixels of the 32-bit DIB section selected into `dc` for `key`, in place of what the
  // window kept before; a bitmap that is no such section keeps nothing and forgets the window's.
  void Keep(const BackgroundKey& key, HDC dc);
  // Drops what `window` kept: when it goes.
  void Forget(HWND window);

 private:
  struct Entry {
    BackgroundKey key;  // without its picture: `picture` holds a copy
    runtime::ByteSet picture;
    std::vector<uint8_t> pixels;  // the section's bits as they lie in memory
  };

  const Entry* Find(const BackgroundKey& key) const;

  std::vector<Entry> entries_;  // one per window at most
};

}  // namespace skin
