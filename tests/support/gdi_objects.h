// The exact number of GDI objects (DCs included) alive in this process, for leak checks.
#pragma once

#include <windows.h>

namespace test_support {

// GDI objects alive in this process. GetGuiResources reports 0 under wine; there every slot of the
// GDI handle table is asked instead (a handle whose upper word is 0 names its slot's object).
// Pending GDI drawing is flushed first.
int LiveGdiObjects();

// GDI objects of one kind (OBJ_BRUSH, OBJ_REGION, OBJ_DC, ...) alive in this process, asked of
// every slot of the handle table on every system.
int LiveGdiObjects(DWORD kind);

}  // namespace test_support
