// The window registry: appending, removing with renumbering, and the two lookups.
#include "skin/core/registry.h"
#include "skin/core/property_names.h"

namespace skin {

// The registry's positions run from 1 to Count(), as every loop below shows, so 0 is left free to
// mean "no record" in both lookups.
runtime::CountedArray<SkinWindowRecord> WindowRegistry;

namespace {

// Sets property `name` = `value` on the window of every registered entry of `list`.
template <typename Entry>
void NumberEntries(runtime::CountedArray<Entry>& list, const char* name, int value) {
  for (const Entry& entry : list) {
    if (entry.window) SetPropA(entry.window, name, PropertyValue(value));
  }
}

// Writes the record's position on its own window and on the window of each child entry (Kj_FuID
// for colour-key entries, Hw_FuID for the rest). Entries whose window is null are skipped.
void NumberRecord(SkinWindowRecord& record, int index) {
  SetPropA(record.window, property::Hw_lbID, PropertyValue(index));
  NumberEntries(record.listControlList, property::Hw_FuID, index);
  NumberEntries(record.buttonList, property::Hw_FuID, index);
  NumberEntries(record.comboList, property::Hw_FuID, index);
  NumberEntries(record.editList, property::Hw_FuID, index);
  NumberEntries(record.headerList, property::Hw_FuID, index);
  NumberEntries(record.upDownList, property::Hw_FuID, index);
  NumberEntries(record.trackbarList, property::Hw_FuID, index);
  NumberEntries(record.progressList, property::Hw_FuID, index);
  NumberEntries(record.panelList, property::Hw_FuID, index);
  NumberEntries(record.colourKeyList, property::Kj_FuID, index);
}

}  // namespace

int AppendRecord(const SkinWindowRecord& record) {
  WindowRegistry.Append(record);
  // After Append, the count is the new record's 1-based position: with two records registered, the
  // appended one is record 3, and 3 is returned.
  return WindowRegistry.Count();
}

void RemoveRecord(int index) {
  WindowRegistry.Remove(index);
  // Remove moves every later record one place forward, so the numbers stored on their windows are
  // now one too high. Every remaining record is renumbered, not only the moved ones. Example:
  // removing 2 of 4 turns old 3 and 4 into 2 and 3.
  for (int j = 1; j <= WindowRegistry.Count(); ++j) NumberRecord(WindowRegistry[j], j);
}

int RecordIndexFromProperty(HWND window) {
  const int index = PropertyInt(window, property::Hw_lbID);
  // A window without the property reads 0, which fails the range test. A number left above the
  // count after removals is also answered 0.
  return index >= 1 && index <= WindowRegistry.Count() ? index : 0;
}

int FindRecordIndex(HWND window) {
  for (int j = 1; j <= WindowRegistry.Count(); ++j) {
    // Compares the stored handles rather than reading Hw_lbID, so it does not depend on the
    // property; the cost is a scan of all records.
    if (WindowRegistry[j].window == window) return j;
  }
  return 0;
}

}  // namespace skin
