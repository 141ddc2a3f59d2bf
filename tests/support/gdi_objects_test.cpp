// The live GDI object count every leak check relies on: it rises by exactly the objects made, of
// every kind a skin makes, and falls back when they are deleted; the ballast that the failure tests
// and the programs' `--gdi-headroom` switch rely on; and the comparison by kind that leaves out
// what wine's cache of window DCs gains.
#include "tests/support/gdi_objects.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/gdi_ballast.h"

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

// How many GDI objects of the kinds above, made in turn, the process can still make; none is kept.
int ObjectsLeftToMake() {
  std::vector<std::pair<const ObjectKind*, HGDIOBJ>> made;
  for (size_t k = 0;; ++k) {
    const ObjectKind& kind = kKinds[k % std::size(kKinds)];
    const HGDIOBJ object = kind.make();
    if (!object) break;
    made.emplace_back(&kind, object);
  }
  for (const auto& [kind, object] : made) kind->release(object);
  return static_cast<int>(made.size());
}

// While the ballast is held exactly its headroom of objects can be made, whatever their kinds;
// afterwards every handle is back.
TEST(GdiBallast, LeavesExactlyItsHeadroomAndGivesEveryHandleBack) {
  const int before = LiveGdiObjects();
  for (const int headroom : {0, 1, 50}) {
    SCOPED_TRACE(headroom);
    {
      const runtime::GdiBallast ballast(headroom);
      EXPECT_GT(ballast.Count(), 1000);
      EXPECT_EQ(ObjectsLeftToMake(), headroom);
    }
    EXPECT_EQ(LiveGdiObjects(), before);
  }
}

// `--gdi-headroom=N` among a program's arguments takes a ballast with headroom N; without it, or
// with anything but a whole number from 0 after it, none is taken.
TEST(BallastAskedFor, TakesTheHeadroomTheSwitchNames) {
  struct Case {
    const char* arguments;
    std::optional<int> headroom;
  };
  const Case cases[] = {
      {"", std::nullopt},
      {"--no-skin", std::nullopt},
      {"--gdi-headroom=50", 50},
      {"--skin \"C:\\my skins\\a.json\"\t--gdi-headroom=7 --no-skin", 7},
      {"  --gdi-headroom=0  ", 0},
      {"--gdi-headroom=", std::nullopt},
      {"--gdi-headroom=-1", std::nullopt},
      {"--gdi-headroom=5x", std::nullopt},
      {"--gdi-headroom 5", std::nullopt},
      {"x--gdi-headroom=5", std::nullopt},
  };
  const int before = LiveGdiObjects();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const std::optional<runtime::GdiBallast> ballast = runtime::BallastAskedFor(c.arguments);
    ASSERT_EQ(ballast.has_value(), c.headroom.has_value());
    if (ballast) {
      EXPECT_EQ(ObjectsLeftToMake(), *c.headroom);
    }
  }
  EXPECT_EQ(LiveGdiObjects(), before);
}

// Objects made of each kind are named by kind, with their number; a gain of as many window DCs as
// regions is the cache's and left out, any other gain or loss of either is named.
TEST(GainedBesideWindowDcCache, NamesEveryGainButTheWindowDcCaches) {
  const test_support::GdiObjectKinds before{
      .counts = {{OBJ_DC, 12}, {OBJ_REGION, 10}, {OBJ_BITMAP, 26}, {OBJ_MEMDC, 3}}};
  struct Case {
    const char* what;
    std::map<DWORD, int> gained;
    std::string named;
  };
  const Case cases[] = {
      {"nothing", {}, ""},
      {"one cache entry", {{OBJ_DC, 1}, {OBJ_REGION, 1}}, ""},
      {"two cache entries", {{OBJ_DC, 2}, {OBJ_REGION, 2}}, ""},
      {"a memory DC and its bitmap", {{OBJ_MEMDC, 1}, {OBJ_BITMAP, 1}}, "memory DC +1, bitmap +1"},
      {"a window DC alone", {{OBJ_DC, 1}}, "DC +1"},
      {"a region alone", {{OBJ_REGION, 1}}, "region +1"},
      {"more regions than DCs", {{OBJ_DC, 1}, {OBJ_REGION, 2}}, "DC +1, region +2"},
      {"a cache entry and a brush", {{OBJ_DC, 1}, {OBJ_REGION, 1}, {OBJ_BRUSH, 1}}, "brush +1"},
      {"a region gone", {{OBJ_REGION, -1}}, "region -1"},
      {"a new kind", {{OBJ_FONT, 2}}, "font +2"},
  };
  for (const Case& c : cases) {
    test_support::GdiObjectKinds now = before;
    for (const auto& [kind, count] : c.gained) now.counts[kind] += count;
    EXPECT_EQ(test_support::GainedBesideWindowDcCache(before, now), c.named) << c.what;
  }
  // Counted from the process: a brush made is named.
  const test_support::GdiObjectKinds start = test_support::GdiObjectKinds::Now();
  const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  EXPECT_EQ(test_support::GainedBesideWindowDcCache(start, test_support::GdiObjectKinds::Now()),
            "brush +1");
  DeleteObject(brush);
  EXPECT_EQ(test_support::GainedBesideWindowDcCache(start, test_support::GdiObjectKinds::Now()),
            "");
}

}  // namespace
