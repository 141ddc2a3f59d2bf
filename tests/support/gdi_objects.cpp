// The exact live GDI object count.
#include "tests/support/gdi_objects.h"

#include <windows.h>

namespace test_support {

// GdiFlush runs first so that batched drawing calls finish before counting. A nonzero
// GetGuiResources result is returned as it is; a zero result falls through to counting every
// handle-table slot and summing over all kinds.
int LiveGdiObjects() {
  GdiFlush();
  if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) {
    return static_cast<int>(count);
  }
  int count = 0;
  for (const auto& [kind, live] : GdiObjectKinds::Now().counts) count += live;
  return count;
}

int LiveGdiObjects(DWORD kind) { return GdiObjectKinds::Now().Count(kind); }

namespace {

// The kinds that Describe and GainedBesideWindowDcCache name, in the order they name them. A kind
// counted by Now but absent here is never named.
constexpr struct {
  DWORD kind;
  const char* name;
} kKinds[] = {
    {OBJ_PEN, "pen"},       {OBJ_EXTPEN, "extended pen"}, {OBJ_BRUSH, "brush"},
    {OBJ_DC, "DC"},         {OBJ_MEMDC, "memory DC"},     {OBJ_METADC, "metafile DC"},
    {OBJ_PAL, "palette"},   {OBJ_FONT, "font"},           {OBJ_BITMAP, "bitmap"},
    {OBJ_REGION, "region"}, {OBJ_METAFILE, "metafile"},   {OBJ_ENHMETAFILE, "enhanced metafile"}};

}  // namespace

GdiObjectKinds GdiObjectKinds::Now() {
  GdiFlush();
  GdiObjectKinds objects;
  // Every handle value from 1 to 0xFFFF, that is, every value whose upper word is 0, is asked for
  // its type. GetObjectType gives 0 for a value that names no object, so only live objects are
  // counted.
  for (UINT_PTR slot = 1; slot < 0x10000; ++slot) {
    if (const DWORD kind = GetObjectType(reinterpret_cast<HGDIOBJ>(slot))) ++objects.counts[kind];
  }
  return objects;
}

int GdiObjectKinds::Count(DWORD kind) const {
  // find rather than operator[] keeps the map unchanged. An absent kind counts as 0.
  const auto found = counts.find(kind);
  return found == counts.end() ? 0 : found->second;
}

std::string GdiObjectKinds::Describe() const {
  std::string text;
  for (const auto& [kind, name] : kKinds) {
    if (const int count = Count(kind)) {
      // ", " goes before every part but the first, so the text is e.g. "brush 3, font 2".
      text += (text.empty() ? "" : ", ") + std::string(name) + " " + std::to_string(count);
    }
  }
  return text;
}

std::string GainedBesideWindowDcCache(const GdiObjectKinds& before, const GdiObjectKinds& now) {
  const int dcs = now.Count(OBJ_DC) - before.Count(OBJ_DC);
  // With before DC 12, region 10: now DC 14, region 12 gives dcs 2 and a region gain of 2, so both
  // kinds are skipped. Now DC 13, region 12 gives gains of 1 and 2, which differ, so the text is
  // "DC +1, region +2". A loss is never skipped.
  const bool cacheGrew = dcs > 0 && now.Count(OBJ_REGION) - before.Count(OBJ_REGION) == dcs;
  std::string text;
  for (const auto& [kind, name] : kKinds) {
    const int gained = now.Count(kind) - before.Count(kind);
    if (gained == 0 || (cacheGrew && (kind == OBJ_DC || kind == OBJ_REGION))) continue;
    // A loss prints as " -1" because to_string carries the sign.
    text += (text.empty() ? "" : ", ") + std::string(name) + (gained > 0 ? " +" : " ") +
            std::to_string(gained);
  }
  return text;
}

std::map<DWORD, int> LeftByTheSystem(const GdiObjectKinds& before, const GdiObjectKinds& after) {
  std::map<DWORD, int> left;
  for (const auto& [kind, count] : after.counts) {
    // DCs and regions are left out, and only gains are kept: a kind that fell or held steady gets
    // no entry.
    if (kind != OBJ_DC && kind != OBJ_REGION && count > before.Count(kind)) {
      left[kind] = count - before.Count(kind);
    }
  }
  return left;
}

GdiObjectKinds AfterRounds(GdiObjectKinds counts, const std::map<DWORD, int>& leftByTheSystem,
                           int rounds) {
  // Left font 2 and 3 rounds add 6 fonts. A kind missing from counts is inserted by operator[].
  for (const auto& [kind, left] : leftByTheSystem) counts.counts[kind] += left * rounds;
  return counts;
}

}  // namespace test_support
