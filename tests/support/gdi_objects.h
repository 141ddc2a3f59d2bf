// The exact number of GDI objects (DCs included) alive in this process, for leak checks.
#pragma once

namespace test_support {

// GDI objects alive in this process. GetGuiResources reports 0 under wine; there every slot of the
// GDI handle table is asked instead (a handle whose upper word is 0 names its slot's object).
// Pending GDI drawing is flushed first.
int LiveGdiObjects();

}  // namespace test_support
