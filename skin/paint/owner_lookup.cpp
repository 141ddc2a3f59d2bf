// Owner lookups over WindowRegistry and the records' panel lists.
#include "skin/paint/owner_lookup.h"

#include "skin/core/property_names.h"
#include "skin/core/registry.h"

namespace skin {

HWND PropertyWindow(HWND window, const char* name) {
  return static_cast<HWND>(GetPropA(window, name));
}

HDC PropertyDc(HWND window, const char* name) { return static_cast<HDC>(GetPropA(window, name)); }

// Only the value 1 marks a container.
bool IsBackgroundContainer(HWND window) { return PropertyInt(window, "Wxk_Zpf") == 1; }

bool LocateOwner(HWND window, OwnerLocation& found, bool useContainers) {
  // Fields that are not set below stay 0 and null.
  found = {};
  // The window itself is tested as a container before it is tested as a record, so a window that
  // is both reports as a container.
  if (useContainers && IsBackgroundContainer(window)) {
    found.container = window;
    return false;
  }
  if (const int recordIndex = FindRecordIndex(window)) {
    found.recordIndex = recordIndex;
    return true;
  }
  // Parents are walked nearest first. At each ancestor, a container wins over records. Records are
  // scanned from index 1, and within one record the top-level match is tested before the panel
  // match, so the first record that lists the ancestor as a panel decides.
  for (HWND ancestor = GetParent(window); ancestor; ancestor = GetParent(ancestor)) {
    if (useContainers && IsBackgroundContainer(ancestor)) {
      found.container = ancestor;
      return false;
    }
    for (int j = 1; j <= WindowRegistry.Count(); ++j) {
      if (WindowRegistry[j].window == ancestor) {
        found.recordIndex = j;
        return true;
      }
      if (const int k = FindChildEntryIndex(j, ancestor)) {
        // When containers are in use, a panel that carries an Mb_zpf window reports that window
        // instead of the record and panel.
        const HWND container = useContainers ? PropertyWindow(ancestor, property::Mb_zpf) : nullptr;
        if (container) {
          found.container = container;
        } else {
          found.recordIndex = j;
          found.panel = k;
        }
        return false;
      }
    }
  }
  // The parent chain ended unmatched, so `found` stays all zero.
  return false;
}

int FindTopLevelIndex(HWND window) {
  // The search starts at the parent, so a registered window finds its own ancestor's record and
  // never its own.
  for (HWND ancestor = GetParent(window); ancestor; ancestor = GetParent(ancestor)) {
    if (const int recordIndex = FindRecordIndex(ancestor)) return recordIndex;
  }
  return 0;
}

int FindChildEntryIndex(int recordIndex, HWND window) {
  const auto& panels = WindowRegistry[recordIndex].panelList;
  for (int k = 1; k <= panels.Count(); ++k) {
    if (panels[k].window == window) return k;
  }
  return 0;
}

int FindVeiledAncestorEntry(int recordIndex, HWND window, HWND stop) {
  for (HWND ancestor = GetParent(window); ancestor && ancestor != stop;
       ancestor = GetParent(ancestor)) {
    const int k = FindChildEntryIndex(recordIndex, ancestor);
    // A panel without paintsBackground does not end the walk; the search goes on upward. `stop`
    // itself is never tested, and a null `stop` lets the walk reach the top.
    if (k && WindowRegistry[recordIndex].panelList[k].paintsBackground) return k;
  }
  return 0;
}

}  // namespace skin
