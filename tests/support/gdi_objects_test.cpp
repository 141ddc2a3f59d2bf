// The live GDI object count every leak check relies on: it rises by exactly the objects made, of
// every kind a skin makes, and falls back when they are deleted; and the used-up handles that the
// failure tests rely on.
#include "tests/support/gdi_objects.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using test_support::LiveGdiObjects;

struct ObjectKind {
  const char* name;
  std::function<HGDIOBJ()> make;
  std::function<void(HGDIOBJ)> release;
};

void Delete(HGDIOBJ object) { DeleteObject(object); }

const ObjectKind kKinds[] = {
    {"brush", [] { return HGDIOBJ(CreateSolidBrush(RGB(1, 2, 3))); }, Delete},
    {"pen", [] { return HGDIOBJ(CreatePen(PS_SOLID, 1, RGB(1, 2, 3))); }, Delete},
    {"bitmap", [] { return HGDIOBJ(CreateBitmap(4, 4, 1, 32, nullptr)); }, Delete},
    {"region", [] { return HGDIOBJ(CreateRectRgn(0, 0, 4, 4)); }, Delete},
    {"font", [] { return HGDIOBJ(CreateFontA(12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Tahoma")); },
     Delete},
    {"memory DC", [] { return HGDIOBJ(CreateCompatibleDC(nullptr)); },
     [](HGDIOBJ dc) { DeleteDC(static_cast<HDC>(dc)); }},
};

TEST(LiveGdiObjects, RisesByExactlyTheObjectsMadeAndFallsBackWhenTheyGo) {
  constexpr int kCount = 25;
  for (const ObjectKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    kind.release(kind.make());  // the first of a kind may make objects the system keeps for good
    const int before = LiveGdiObjects();
    ASSERT_GT(before, 0) << "stock objects are always alive";
    std::vector<HGDIOBJ> made;
    for (int i = 0; i < kCount; ++i) {
      made.push_back(kind.make());
      ASSERT_NE(made.back(), nullptr);
    }
    EXPECT_EQ(LiveGdiObjects(), before + kCount);
    for (HGDIOBJ object : made) kind.release(object);
    EXPECT_EQ(LiveGdiObjects(), before);
  }
}

// While the handles are held no object of any kind is had; afterwards every handle is back.
TEST(HeldGdiHandles, LeaveNoHandleToBeHadAndGiveThemAllBack) {
  const int before = LiveGdiObjects();
  {
    const test_support::HeldGdiHandles held;
    EXPECT_GT(held.Count(), 0);
    for (const ObjectKind& kind : kKinds) {
      const HGDIOBJ made = kind.make();
      EXPECT_EQ(made, nullptr) << kind.name;
      if (made) kind.release(made);
    }
  }
  EXPECT_EQ(LiveGdiObjects(), before);
}

}  // namespace
