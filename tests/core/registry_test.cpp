// The window registry: blank first entries, deep copies, removal with renumbering, lookups.
#include "skin/core/registry.h"
#include "skin/core/property_names.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using skin::AppendRecord;
using skin::FindRecordIndex;
using skin::PropertyInt;
using skin::RecordIndexFromProperty;
using skin::RemoveRecord;
using skin::SkinWindowRecord;
using skin::WindowRegistry;

// Real windows, destroyed with the fixture; the registry starts and ends empty.
class RegistryTest : public ::testing::Test {
 protected:
  // Clearing here makes the first AppendRecord of every test return 1, which several tests assert
  // directly.
  void SetUp() override { WindowRegistry.Clear(); }
  // The registry is emptied before any window is destroyed, so no record outlives its window.
  void TearDown() override {
    WindowRegistry.Clear();
    // Windows are destroyed newest first, so each child goes before its parent; destroying a
    // parent also destroys its children, which would leave a later DestroyWindow call with a dead
    // handle.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) DestroyWindow(*it);
  }

  // The window has no WS_VISIBLE, so it stays hidden for the whole test.
  HWND TopLevel() {
    return Keep(CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr));
  }
  // A hidden child button; the parent owns it, and TearDown destroys it before that parent.
  HWND Child(HWND parent) {
    return Keep(CreateWindowExA(0, "BUTTON", "", WS_CHILD, 0, 0, 20, 20, parent, nullptr,
                                GetModuleHandleA(nullptr), nullptr));
  }

  // A record for `window` stored at the next index, with Hw_lbID set as SkinWindow sets it.
  int Skin(HWND window, SkinWindowRecord record = {}) {
    // The window is written into the record before the append, so the stored copy already names
    // its window.
    record.window = window;
    const int index = AppendRecord(record);
    // Hw_lbID can only be set after the append, because the index is known only then; registry
    // indexes start at 1.
    SetPropA(window, skin::property::Hw_lbID, skin::PropertyValue(index));
    return index;
  }

 private:
  // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
  // returns a value; a failed creation is still recorded and the null handle kept.
  HWND Keep(HWND window) {
    EXPECT_NE(window, nullptr);
    windows_.push_back(window);
    return window;
  }
  std::vector<HWND> windows_;
};

// Registers a control in one list of a record, filling the blank entry first.
template <typename Entry>
void Register(runtime::CountedArray<Entry>& list, HWND control) {
  // A list holding only a windowless entry still has the blank entry it was built with, so the
  // first control fills index 1 and the second is appended at index 2.
  if (list.Count() == 1 && !list[1].window) {
    list[1].window = control;
  } else {
    list.Append(Entry{}).window = control;
  }
}

// One registration per control family, each with the property name that carries the record index.
struct Family {
  const char* name;
  // Puts a control into the matching list of the record it is given.
  std::function<void(SkinWindowRecord&, HWND)> add;
  // Nine families carry the record index in Hw_FuID and the colour-keyed family in Kj_FuID.
  const char* indexProperty;
};
// The order matters to the tests: kFamilies[0] is the buttons, and the tenth control made from
// this table is the colour-keyed one.
const std::vector<Family> kFamilies = {
    {"buttons", [](SkinWindowRecord& r, HWND w) { Register(r.buttonList, w); },
     skin::property::Hw_FuID},
    {"combo boxes", [](SkinWindowRecord& r, HWND w) { Register(r.comboList, w); },
     skin::property::Hw_FuID},
    {"list controls", [](SkinWindowRecord& r, HWND w) { Register(r.listControlList, w); },
     skin::property::Hw_FuID},
    {"trackbars", [](SkinWindowRecord& r, HWND w) { Register(r.trackbarList, w); },
     skin::property::Hw_FuID},
    {"progress bars", [](SkinWindowRecord& r, HWND w) { Register(r.progressList, w); },
     skin::property::Hw_FuID},
    {"edits", [](SkinWindowRecord& r, HWND w) { Register(r.editList, w); },
     skin::property::Hw_FuID},
    {"up-downs", [](SkinWindowRecord& r, HWND w) { Register(r.upDownList, w); },
     skin::property::Hw_FuID},
    {"headers", [](SkinWindowRecord& r, HWND w) { Register(r.headerList, w); },
     skin::property::Hw_FuID},
    {"panels", [](SkinWindowRecord& r, HWND w) { Register(r.panelList, w); },
     skin::property::Hw_FuID},
    {"colour-keyed", [](SkinWindowRecord& r, HWND w) { Register(r.colourKeyList, w); },
     skin::property::Kj_FuID},
};

TEST_F(RegistryTest, EveryControlListStartsWithOneBlankEntry) {
  const SkinWindowRecord record;
  // Lists are indexed from 1, so list[1] is the single blank entry.
  auto blank = [](const auto& list) { return list.Count() == 1 && list[1].window == nullptr; };
  EXPECT_TRUE(blank(record.buttonList));
  EXPECT_TRUE(blank(record.comboList));
  EXPECT_TRUE(blank(record.listControlList));
  EXPECT_TRUE(blank(record.trackbarList));
  EXPECT_TRUE(blank(record.progressList));
  EXPECT_TRUE(blank(record.editList));
  EXPECT_TRUE(blank(record.upDownList));
  EXPECT_TRUE(blank(record.headerList));
  EXPECT_TRUE(blank(record.colourKeyList));
  EXPECT_TRUE(blank(record.panelList));
  // Title buttons and status panes, unlike the control lists, start with no entry at all.
  EXPECT_TRUE(record.titleButtons.Empty());
  EXPECT_TRUE(record.statusPanes.Empty());
}

TEST_F(RegistryTest, RemovingTheFirstRecordRenumbersTheSecondWindowAndAllItsControls) {
  const HWND first = TopLevel();
  const HWND second = TopLevel();
  ASSERT_EQ(Skin(first), 1);

  // The second window holds two buttons and one control of every other family.
  SkinWindowRecord record;
  std::vector<std::pair<HWND, const Family*>> controls;
  for (const Family& family : kFamilies) {
    const HWND control = Child(second);
    family.add(record, control);
    // Each control is stamped with 2 by hand, the index the record gets at the Skin call below;
    // RemoveRecord(1) must then rewrite every stamp to 1.
    SetPropA(control, family.indexProperty, skin::PropertyValue(2));
    controls.emplace_back(control, &family);
  }
  // A second button lands at buttonList[2], which checks that renumbering walks every entry of a
  // list, not only the first.
  const HWND secondButton = Child(second);
  Register(record.buttonList, secondButton);
  SetPropA(secondButton, skin::property::Hw_FuID, skin::PropertyValue(2));
  controls.emplace_back(secondButton, &kFamilies[0]);
  ASSERT_EQ(Skin(second, record), 2);
  ASSERT_EQ(FindRecordIndex(second), 2);

  // With two records, removing index 1 shifts the second record down to index 1.
  RemoveRecord(1);

  ASSERT_EQ(WindowRegistry.Count(), 1);
  EXPECT_EQ(WindowRegistry[1].window, second);
  EXPECT_EQ(PropertyInt(second, skin::property::Hw_lbID), 1);
  EXPECT_EQ(FindRecordIndex(second), 1);
  // The first window's record is gone, and 0 is the result for a window with no record.
  EXPECT_EQ(FindRecordIndex(first), 0);
  for (const auto& [control, family] : controls) {
    SCOPED_TRACE(family->name);
    EXPECT_EQ(PropertyInt(control, family->indexProperty), 1);
  }
  // The colour-keyed control carries its index only in Kj_FuID.
  EXPECT_EQ(GetPropA(controls[9].first, skin::property::Hw_FuID), nullptr);
}

// Records 1, 2 and 3 are created; removing 2 leaves window 0 at 1 and moves window 2 from 3 to 2.
TEST_F(RegistryTest, RemovingALaterRecordLeavesEarlierOnesWhereTheyAre) {
  const HWND windows[3] = {TopLevel(), TopLevel(), TopLevel()};
  for (HWND window : windows) Skin(window);
  RemoveRecord(2);
  ASSERT_EQ(WindowRegistry.Count(), 2);
  EXPECT_EQ(PropertyInt(windows[0], skin::property::Hw_lbID), 1);
  EXPECT_EQ(PropertyInt(windows[2], skin::property::Hw_lbID), 2);
  EXPECT_EQ(FindRecordIndex(windows[0]), 1);
  EXPECT_EQ(FindRecordIndex(windows[2]), 2);
}

TEST_F(RegistryTest, LookupByPropertyRefusesIndexesOutsideTheRegistry) {
  const HWND first = TopLevel();
  const HWND second = TopLevel();
  Skin(first);
  Skin(second);
  const HWND probe = TopLevel();
  struct Case {
    INT_PTR property;  // 0: no property
    int expected;
  };
  // With two records only 1 and 2 are accepted: 0 (no property), -1 and 3 fall outside 1..Count,
  // and 0x10000 lies far past the end.
  const Case cases[] = {{0, 0}, {-1, 0}, {1, 1}, {2, 2}, {3, 0}, {0x10000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.property));
    // The property is removed on every pass, so a case with 0 really finds no property and not the
    // previous case's value.
    RemovePropA(probe, skin::property::Hw_lbID);
    if (c.property) SetPropA(probe, skin::property::Hw_lbID, skin::PropertyValue(c.property));
    EXPECT_EQ(RecordIndexFromProperty(probe), c.expected);
  }

  // Once the first record is gone, index 2 is past the end.
  RemoveRecord(1);
  // The registry now holds one record, so a stored 2 is one past the end.
  SetPropA(probe, skin::property::Hw_lbID, skin::PropertyValue(2));
  EXPECT_EQ(RecordIndexFromProperty(probe), 0);
  // RemoveRecord rewrote the second window's Hw_lbID from 2 to 1, so the lookup succeeds.
  EXPECT_EQ(RecordIndexFromProperty(second), 1);
  // A null window finds no record, both through the property and through the search by window.
  EXPECT_EQ(RecordIndexFromProperty(nullptr), 0);
  EXPECT_EQ(FindRecordIndex(nullptr), 0);
}

// Every owned part is set, including entries nested inside lists, so that a shallow copy at any
// level shows up below.
TEST_F(RegistryTest, TheStoredRecordSharesNothingWithTheLocalOne) {
  const HWND window = TopLevel();
  const HWND button = Child(window);
  const uint8_t bytes[] = {1, 2, 3, 4};

  SkinWindowRecord local;
  local.window = window;
  local.picture = runtime::ByteSet(bytes, sizeof bytes);
  local.captionFontName = "Caption";
  skin::TitleButton close;
  close.image = runtime::ByteSet(bytes, 4);
  close.tip = "close";
  local.titleButtons.Append(close);
  skin::StatusPane pane;
  pane.text = "pane";
  pane.picture = runtime::ByteSet(bytes, 2);
  local.statusPanes.Append(pane);
  local.buttonList[1].window = button;
  local.buttonList[1].caption = "OK";
  local.buttonList[1].pictures[0] = runtime::ByteSet(bytes, 3);
  // A real tooltip is needed so that its handle can be compared after the copy.
  ASSERT_NE(local.toolTip.Create(window), nullptr);

  ASSERT_EQ(AppendRecord(local), 1);
  SkinWindowRecord& stored = WindowRegistry[1];
  // The tooltip handle is the one field shared on purpose: both records hold the same handle and
  // do not make a second window.
  EXPECT_EQ(stored.toolTip.GetHandle(), local.toolTip.GetHandle());  // copies drive one tooltip

  // Change every owned part of the local record in place; the stored record keeps its values.
  local.picture.Data()[0] = 9;
  local.captionFontName[0] = 'X';
  local.titleButtons[1].image.Data()[0] = 9;
  local.titleButtons[1].tip = "gone";
  local.statusPanes[1].text = "other";
  local.statusPanes[1].picture.Data()[0] = 9;
  local.buttonList[1].caption = "No";
  local.buttonList[1].pictures[0].Data()[0] = 9;
  // Growing and clearing lists in the local record must not change the counts of the stored lists.
  local.buttonList.Append({});
  local.titleButtons.Clear();

  EXPECT_EQ(stored.picture, runtime::ByteSet(bytes, 4));
  EXPECT_EQ(stored.captionFontName, "Caption");
  ASSERT_EQ(stored.titleButtons.Count(), 1);
  EXPECT_EQ(stored.titleButtons[1].image, runtime::ByteSet(bytes, 4));
  EXPECT_EQ(stored.titleButtons[1].tip, "close");
  EXPECT_EQ(stored.statusPanes[1].text, "pane");
  EXPECT_EQ(stored.statusPanes[1].picture, runtime::ByteSet(bytes, 2));
  EXPECT_EQ(stored.buttonList.Count(), 1);
  EXPECT_EQ(stored.buttonList[1].caption, "OK");
  EXPECT_EQ(stored.buttonList[1].pictures[0], runtime::ByteSet(bytes, 3));

  // And the other way round.
  stored.statusPanes[1].picture.Data()[1] = 7;
  // The write to the stored picture leaves the local byte at its original value of 2.
  EXPECT_EQ(local.statusPanes[1].picture.Data()[1], 2);
}

}  // namespace
