// The exact live GDI object count.
#include "tests/support/gdi_objects.h"

#include <windows.h>

namespace test_support {

int LiveGdiObjects() {
  GdiFlush();
  if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) {
    return static_cast<int>(count);
  }
  int count = 0;
  for (UINT_PTR slot = 1; slot < 0x10000; ++slot) {
    count += GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0;
  }
  return count;
}

int LiveGdiObjects(DWORD kind) {
  GdiFlush();
  int count = 0;
  for (UINT_PTR slot = 1; slot < 0x10000; ++slot) {
    count += GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) == kind;
  }
  return count;
}

HeldGdiHandles::HeldGdiHandles() {
  while (const HRGN region = CreateRectRgn(0, 0, 1, 1)) held_.push_back(region);
}

HeldGdiHandles::~HeldGdiHandles() {
  for (const HRGN region : held_) DeleteObject(region);
}

}  // namespace test_support
