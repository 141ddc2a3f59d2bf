// MemoryDcTable and the routines that fill and empty it.
#include "skin/paint/memory_dc_table.h"

#include "runtime/gdi_creations.h"
#include "runtime/scoped_gdi.h"
#include "skin/paint/scoped_dc.h"

namespace skin {

// Each memory DC that RegisterMemoryDc listed, with the bitmap it owns and the object that bitmap
// displaced. Positions run from 1 to Count(), so 0 can mean "none".
runtime::CountedArray<MemoryDcEntry> MemoryDcTable;

namespace {

// Position of the entry of `dc`; 0 when it has none.
int FindMemoryDc(HDC dc) {
  for (int j = 1; j <= MemoryDcTable.Count(); ++j) {
    if (MemoryDcTable[j].dc == dc) return j;
  }
  return 0;
}

}  // namespace

void RegisterMemoryDc(HDC dc, HBITMAP bitmap, HGDIOBJ displaced) {
  // Registering a DC that is already listed overwrites its bitmap and displaced object in place,
  // so each DC has one entry at most.
  if (const int j = FindMemoryDc(dc)) {
    MemoryDcTable[j].bitmap = bitmap;
    MemoryDcTable[j].displaced = displaced;
  } else {
    MemoryDcTable.Append({dc, bitmap, displaced});
  }
}

bool ReleaseMemoryDc(HDC dc) {
  if (!dc) return false;
  const int j = FindMemoryDc(dc);
  if (!j) return false;
  const MemoryDcEntry entry = MemoryDcTable[j];
  // The displaced object goes back into the DC first, so the bitmap is no longer selected when
  // DeleteObject is called on it.
  if (entry.displaced) SelectObject(entry.dc, entry.displaced);
  if (entry.bitmap) DeleteObject(entry.bitmap);
  DeleteDC(entry.dc);
  MemoryDcTable.Remove(j);
  return true;
}

// The copy is compatible with the source DC, and the source is released afterwards. The caller's
// DC is used up by this call even though the copy stays with the caller.
HBITMAP CopyDcToBitmap(HDC dc, int width, int height) {
  HBITMAP copy = runtime::gdi::CreateCompatibleBitmap(dc, width, height);
  {
    OwnedMemoryDc target(nullptr);
    // The inner block ends before the return, so the copy no longer sits in the target DC when it
    // is handed out.
    runtime::ScopedSelect selected(target.Get(), copy);
    BitBlt(target.Get(), 0, 0, width, height, dc, 0, 0, SRCCOPY);
  }
  ReleaseMemoryDc(dc);
  return copy;
}

}  // namespace skin
