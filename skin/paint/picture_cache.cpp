// PictureCache: decoded pictures kept by their bytes, the least recently used one giving way.
#include "skin/paint/picture_cache.h"

#include <windows.h>

#include <objbase.h>

#include <algorithm>

namespace skin {

void PictureCache::DecodeAhead(const runtime::ByteSet& bytes) {
  // The earlier decoding is joined first, so at most one Ahead exists. Empty bytes still end the
  // earlier one but start nothing.
  JoinAhead();
  if (bytes.Empty()) return;
  ahead_ = std::make_unique<Ahead>();
  ahead_->bytes = bytes;
  Ahead& ahead = *ahead_;
  // The lambda holds a reference to the heap Ahead, whose address stays fixed while ahead_ owns
  // it. JoinAhead joins the worker before that Ahead is freed.
  ahead.worker = std::thread([&ahead] {
    // GDI+ may decode through COM's imaging components: the worker has an apartment of its own.
    const bool apartment = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    auto picture = std::make_unique<gdip::Bitmap>();
    if (picture->LoadFromBytes(ahead.bytes)) ahead.picture = std::move(picture);
    if (apartment) CoUninitialize();
  });
}

void PictureCache::JoinAhead() {
  if (!ahead_) return;
  // ahead_ is emptied before Keep runs, because Keep calls JoinAhead itself and must find nothing
  // left to join.
  const std::unique_ptr<Ahead> ahead = std::move(ahead_);
  ahead->worker.join();
  if (ahead->picture) Keep(ahead->bytes, kDecoded, std::move(ahead->picture));
}

const gdip::Bitmap* PictureCache::Decoded(const runtime::ByteSet& bytes) {
  // Find joins a running decoding first, so bytes decoded ahead are found here and not decoded
  // again.
  if (const gdip::Bitmap* kept = Find(bytes, kDecoded)) return kept;
  auto picture = std::make_unique<gdip::Bitmap>();
  if (bytes.Empty() || !picture->LoadFromBytes(bytes)) return nullptr;
  return Keep(bytes, kDecoded, std::move(picture));
}

const gdip::Bitmap* PictureCache::Find(const runtime::ByteSet& bytes, int variant) {
  JoinAhead();
  for (Entry& entry : entries_) {
    // A hit stamps the entry with the next use count. That count only grows, so the smallest stamp
    // marks the least recently used entry.
    if (entry.variant == variant && entry.bytes == bytes) {
      entry.lastUse = ++uses_;
      return entry.picture.get();
    }
  }
  return nullptr;
}

const gdip::Bitmap* PictureCache::Keep(const runtime::ByteSet& bytes, int variant,
                                       std::unique_ptr<gdip::Bitmap> picture) {
  JoinAhead();
  auto slot = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return entry.variant == variant && entry.bytes == bytes;
  });
  // An entry with the same bytes and variant is reused, and its old bitmap is destroyed by the
  // move below. Pointers returned before that no longer hold.
  if (slot == entries_.end()) {
    if (entries_.size() < kCapacity) {
      slot = entries_.emplace(entries_.end());
    } else {
      // When all 16 slots are full, the entry with the smallest lastUse is overwritten; on a tie,
      // the first one in the vector goes.
      slot = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.lastUse < b.lastUse;
      });
    }
    slot->bytes = bytes;
    slot->variant = variant;
  }
  slot->picture = std::move(picture);
  slot->lastUse = ++uses_;
  return slot->picture.get();
}

}  // namespace skin
