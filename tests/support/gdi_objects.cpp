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

namespace {

constexpr struct {
  DWORD kind;
  const char* name;
} kKinds[] = {
    {OBJ_PEN, "pen"},       {OBJ_EXTPEN, "extended pen"}, {OBJ_BRUSH, "brush"},
    {OBJ_DC, "DC"},         {OBJ_MEMDC, "memory DC"},     {OBJ_METADC, "metafile DC"},
    {OBJ_PAL, "palette"},   {OBJ_FONT, "font"},           {OBJ_BITMAP, "bitmap"},
    {OBJ_REGION, "region"}, {OBJ_METAFILE, "metafile"},   {OBJ_ENHMETAFILE, "enhanced metafile"}};

int CountOf(const GdiObjectKinds& objects, DWORD kind) {
  const auto found = objects.counts.find(kind);
  return found == objects.counts.end() ? 0 : found->second;
}

}  // namespace

GdiObjectKinds GdiObjectKinds::Now() {
  GdiFlush();
  GdiObjectKinds objects;
  for (UINT_PTR slot = 1; slot < 0x10000; ++slot) {
    if (const DWORD kind = GetObjectType(reinterpret_cast<HGDIOBJ>(slot))) ++objects.counts[kind];
  }
  return objects;
}

std::string GdiObjectKinds::Describe() const {
  std::string text;
  for (const auto& [kind, name] : kKinds) {
    if (const int count = CountOf(*this, kind)) {
      text += (text.empty() ? "" : ", ") + std::string(name) + " " + std::to_string(count);
    }
  }
  return text;
}

std::string GainedBesideWindowDcCache(const GdiObjectKinds& before, const GdiObjectKinds& now) {
  const int dcs = CountOf(now, OBJ_DC) - CountOf(before, OBJ_DC);
  const bool cacheGrew = dcs > 0 && CountOf(now, OBJ_REGION) - CountOf(before, OBJ_REGION) == dcs;
  std::string text;
  for (const auto& [kind, name] : kKinds) {
    const int gained = CountOf(now, kind) - CountOf(before, kind);
    if (gained == 0 || (cacheGrew && (kind == OBJ_DC || kind == OBJ_REGION))) continue;
    text += (text.empty() ? "" : ", ") + std::string(name) + (gained > 0 ? " +" : " ") +
            std::to_string(gained);
  }
  return text;
}

HeldGdiHandles::HeldGdiHandles() {
  while (const HRGN region = CreateRectRgn(0, 0, 1, 1)) held_.push_back(region);
}

HeldGdiHandles::~HeldGdiHandles() {
  for (const HRGN region : held_) DeleteObject(region);
}

}  // namespace test_support
