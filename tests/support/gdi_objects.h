// The exact number of GDI objects (DCs included) alive in this process, for leak checks. What fails
// when the process's GDI handles are used up is tested with runtime::GdiBallast.
#pragma once

#include <windows.h>

#include <map>
#include <string>

namespace test_support {

// GDI objects alive in this process. GetGuiResources reports 0 under wine; there every slot of the
// GDI handle table is asked instead (a handle whose upper word is 0 names its slot's object).
// Pending GDI drawing is flushed first.
int LiveGdiObjects();

// GDI objects of one kind (OBJ_BRUSH, OBJ_REGION, OBJ_DC, ...) alive in this process, asked of
// every slot of the handle table on every system.
int LiveGdiObjects(DWORD kind);

// The GDI objects alive in this process, counted by kind.
struct GdiObjectKinds {
  static GdiObjectKinds Now();
  [[nodiscard]] int Count(DWORD kind) const;
  // "bitmap 12, brush 3, ...", kinds with none left out.
  [[nodiscard]] std::string Describe() const;

  std::map<DWORD, int> counts;  // by OBJ_* kind
};

// What `now` holds beyond `before`, kind by kind ("DC +1, region +1"; empty when nothing), not
// counting what wine's cache of window DCs gained. Wine keeps the window DCs its cache made, each
// with a clip region, and makes new ones at moments a test cannot steer: a test that read a
// window's pixels from its own thread while the window's thread painted it saw one to three more DCs
// and as many more regions (under load, in about half the runs; holding several DCs up front did
// not prevent it). Such a gain, as many DCs as regions, is left out; any other, and any loss, is
// named.
std::string GainedBesideWindowDcCache(const GdiObjectKinds& before, const GdiObjectKinds& now);

// The objects of each kind a round of making, using and closing a window leaves when nothing fails
// (DCs and regions aside), between `before` and `after` such a round: those its window's maker
// keeps (the quiz's forms keep their fonts for the program's life) or the system's own controls
// never give back (wine's month calendar keeps two fonts for each font it is given). Every other
// round of the same window leaves them as well; the skin's own objects are counted exactly by the
// soak tests.
std::map<DWORD, int> LeftByTheSystem(const GdiObjectKinds& before, const GdiObjectKinds& after);

// `counts` with what `rounds` rounds leave by the system added.
GdiObjectKinds AfterRounds(GdiObjectKinds counts, const std::map<DWORD, int>& leftByTheSystem,
                           int rounds);

}  // namespace test_support
