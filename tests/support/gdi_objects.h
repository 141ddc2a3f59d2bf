// The exact number of GDI objects (DCs included) alive in this process, for leak checks; and the
// process's GDI handles used up, for what fails when none is left.
#pragma once

#include <windows.h>

#include <vector>

namespace test_support {

// GDI objects alive in this process. GetGuiResources reports 0 under wine; there every slot of the
// GDI handle table is asked instead (a handle whose upper word is 0 names its slot's object).
// Pending GDI drawing is flushed first.
int LiveGdiObjects();

// GDI objects of one kind (OBJ_BRUSH, OBJ_REGION, OBJ_DC, ...) alive in this process, asked of
// every slot of the handle table on every system.
int LiveGdiObjects(DWORD kind);

// Takes every GDI handle this process can still get and holds them until it goes: the state of a
// program that has used up the system's GDI handles, in which whatever needs a new GDI object
// (a region, a bitmap, a memory DC) fails.
class HeldGdiHandles {
 public:
  HeldGdiHandles();
  HeldGdiHandles(const HeldGdiHandles&) = delete;
  HeldGdiHandles& operator=(const HeldGdiHandles&) = delete;
  ~HeldGdiHandles();

  [[nodiscard]] int Count() const { return static_cast<int>(held_.size()); }

 private:
  std::vector<HRGN> held_;
};

}  // namespace test_support
