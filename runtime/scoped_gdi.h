// Owning and scoped GDI helpers: an owned GDI object, icon or memory DC, a BeginPaint/EndPaint
// scope, a scoped selection.
#pragma once

#include <windows.h>

#include <utility>

#include "runtime/gdi_creations.h"

namespace runtime {

// How an owner lets its handle go: a GDI object is deleted, an icon (a USER object holding GDI
// bitmaps of its own) destroyed.
struct DeleteGdiObject {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct DestroyIconHandle {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};

// The one owner of a GDI object (font, brush, pen, bitmap, region), or of an icon with
// DestroyIconHandle; lets it go when it goes. Move-only; Get() lends the handle without giving up
// ownership, Release() gives it up to a caller that hands it to its next owner.
template <typename Handle, typename Free = DeleteGdiObject>
class OwnedGdiObject {
 public:
  OwnedGdiObject() = default;
  explicit OwnedGdiObject(Handle handle) : handle_(handle) {}
  OwnedGdiObject(OwnedGdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  OwnedGdiObject& operator=(OwnedGdiObject&& other) noexcept {
    if (this != &other) {
      Delete();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  OwnedGdiObject(const OwnedGdiObject&) = delete;
  OwnedGdiObject& operator=(const OwnedGdiObject&) = delete;
  ~OwnedGdiObject() { Delete(); }

  [[nodiscard]] Handle Get() const { return handle_; }
  // The handle, which the caller now owns; this owner is left empty.
  [[nodiscard]] Handle Release() { return std::exchange(handle_, nullptr); }

 private:
  void Delete() {
    if (handle_) Free{}(handle_);
    handle_ = nullptr;
  }

  Handle handle_ = nullptr;
};

using OwnedFont = OwnedGdiObject<HFONT>;
using OwnedBrush = OwnedGdiObject<HBRUSH>;
using OwnedIcon = OwnedGdiObject<HICON, DestroyIconHandle>;

// A DC made with CreateCompatibleDC; deleted when it goes.
class OwnedMemoryDc {
 public:
  explicit OwnedMemoryDc(HDC compatibleWith) : dc_(gdi::CreateCompatibleDC(compatibleWith)) {}
  OwnedMemoryDc(const OwnedMemoryDc&) = delete;
  OwnedMemoryDc& operator=(const OwnedMemoryDc&) = delete;
  ~OwnedMemoryDc() {
    if (dc_) DeleteDC(dc_);
  }

  [[nodiscard]] HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

// BeginPaint on construction, EndPaint on destruction.
class ScopedPaint {
 public:
  explicit ScopedPaint(HWND window) : window_(window) { BeginPaint(window_, &paint_); }
  ScopedPaint(const ScopedPaint&) = delete;
  ScopedPaint& operator=(const ScopedPaint&) = delete;
  ~ScopedPaint() { EndPaint(window_, &paint_); }

  [[nodiscard]] HDC Dc() const { return paint_.hdc; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
};

// Selects a borrowed object into a device context and selects the previous one back when it goes.
class ScopedSelect {
 public:
  ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;
  ~ScopedSelect() {
    if (previous_) SelectObject(dc_, previous_);
  }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace runtime
