// PictureCache: pictures the painters draw again and again (a window's background picture, the
// title-button glyphs), kept decoded so that a repaint does not decode the same file again; and one
// picture decoded ahead on a worker thread while the program makes its windows.
#pragma once

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "gdiplus/image.h"
#include "runtime/byte_set.h"

namespace skin {

class PictureCache {
 public:
  PictureCache() = default;
  // A cache is no state worth copying: a copy starts empty.
  PictureCache(const PictureCache&) {}
  PictureCache& operator=(const PictureCache&) = delete;
  // Waits for a decoding still running ahead.
  ~PictureCache() { JoinAhead(); }

  // Starts decoding `bytes` on a worker thread (GDI+ must be running), which the first later call
  // on this cache waits for and keeps as Decoded(bytes) would. One decoding ahead at a time: a
  // second call waits for the first.
  void DecodeAhead(const runtime::ByteSet& bytes);

  // The picture `bytes` hold, decoded; null when they do not decode (such bytes are not kept, and
  // are tried again next time). The bitmap stays valid until the next call on this cache and must
  // not be changed.
  const gdip::Bitmap* Decoded(const runtime::ByteSet& bytes);
  // A picture kept earlier for `bytes` under `variant` (0 or more: a form made from them, e.g. a
  // strip of tiles of some width); null when none was kept.
  const gdip::Bitmap* Find(const runtime::ByteSet& bytes, int variant);
  // Keeps `picture` for `bytes` under `variant` (replacing what was kept for them), in place of
  // the least recently used entry when the cache is full, and returns it.
  const gdip::Bitmap* Keep(const runtime::ByteSet& bytes, int variant,
                           std::unique_ptr<gdip::Bitmap> picture);
  // Disposes every kept picture, once a decoding ahead has ended: before GDI+ is shut down.
  void Clear() {
    JoinAhead();
    entries_.clear();
  }

  static constexpr int kDecoded = -1;  // the variant of the picture as decoded

 private:
  static constexpr size_t kCapacity = 16;

  struct Entry {
    runtime::ByteSet bytes;
    int variant = 0;
    std::unique_ptr<gdip::Bitmap> picture;
    uint64_t lastUse = 0;
  };

  // A picture being decoded by `worker`; the worker writes `picture` only, and the cache reads it
  // only after joining the worker.
  struct Ahead {
    runtime::ByteSet bytes;
    std::unique_ptr<gdip::Bitmap> picture;
    std::thread worker;
  };

  // Joins the decoding ahead, if any, and keeps its picture when the bytes decoded.
  void JoinAhead();

  std::vector<Entry> entries_;
  uint64_t uses_ = 0;
  std::unique_ptr<Ahead> ahead_;
};

}  // namespace skin
