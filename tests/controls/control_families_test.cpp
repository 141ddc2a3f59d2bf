// What every control family installed by a window's installers shares, checked over a table of the
// families (push buttons, check boxes, radio buttons, edits, combo boxes, list boxes, list views,
// tree views, trackbars, progress bars, up-downs, headers): nothing is taken while the window's
// controls are not skinned, running the installers again subclasses nothing twice and leaves a
// control another skin holds alone, and after the window's record has gone a control's messages
// reach its previous procedure while the skin draws nothing.
#include <windows.h>

#include <commctrl.h>

#include "skin/controls/button_skin.h"
#include "skin/controls/edit_combo_skin.h"
#include "skin/controls/header_skin.h"
#include "skin/controls/list_skin.h"
#include "skin/controls/progress_skin.h"
#include "skin/controls/trackbar_skin.h"
#include "skin/controls/updown_skin.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/core/settings.h"
#include "tests/controls/control_fixture.h"

namespace {

using namespace control_test;
using namespace paint_test;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

void InstallButtons(int record, HWND window) {
  skin::SkinPushButtons(record, window);
  skin::SkinCheckBoxesAndRadios(record, window);
}

struct Family {
  const char* name;
  const char* className;
  DWORD style;  // besides WS_CHILD | WS_VISIBLE
  int width, height;
  void (*install)(int record, HWND window);
  // How many controls the family's list in the record holds (its blank first entry is none).
  int (*listed)(const skin::SkinWindowRecord& record);
  // The previous procedure kept in the control's entry; null when it has none.
  WNDPROC (*previousProc)(const skin::SkinWindowRecord& record, HWND control);
};

// A family whose controls the record lists in `kList`.
template <auto kList>
constexpr Family FamilyListedIn(const char* name, const char* className, DWORD style, int width,
                                int height, void (*install)(int, HWND)) {
  return {name, className, style, width, height, install,
          [](const skin::SkinWindowRecord& record) {
            int listed = 0;
            for (const auto& entry : record.*kList) listed += entry.window != nullptr;
            return listed;
          },
          [](const skin::SkinWindowRecord& record, HWND control) -> WNDPROC {
            for (const auto& entry : record.*kList) {
              if (entry.window == control) return entry.previousProc;
            }
            return nullptr;
          }};
}

using WindowRecord = skin::SkinWindowRecord;
const Family kFamilies[] = {
    FamilyListedIn<&WindowRecord::buttonList>("push button", "BUTTON", BS_PUSHBUTTON, 80, 24,
                                        InstallButtons),
    FamilyListedIn<&WindowRecord::buttonList>("check box", "BUTTON", BS_AUTOCHECKBOX, 80, 20,
                                        InstallButtons),
    FamilyListedIn<&WindowRecord::buttonList>("radio button", "BUTTON", BS_AUTORADIOBUTTON, 80, 20,
                                        InstallButtons),
    FamilyListedIn<&WindowRecord::editList>("edit", "EDIT", WS_BORDER | ES_AUTOHSCROLL, 100, 24,
                                      skin::SkinEditsAndCombos),
    FamilyListedIn<&WindowRecord::comboList>("combo box", "COMBOBOX", CBS_DROPDOWN, 100, 120,
                                       skin::SkinEditsAndCombos),
    FamilyListedIn<&WindowRecord::listControlList>("list box", "LISTBOX",
                                             WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 100,
                                             60, skin::SkinListControls),
    FamilyListedIn<&WindowRecord::listControlList>("list view", WC_LISTVIEWA, WS_BORDER | LVS_REPORT,
                                             100, 60, skin::SkinListControls),
    FamilyListedIn<&WindowRecord::listControlList>("tree view", WC_TREEVIEWA, WS_BORDER | TVS_HASLINES,
                                             100, 60, skin::SkinListControls),
    FamilyListedIn<&WindowRecord::trackbarList>("trackbar", TRACKBAR_CLASSA, 0, 120, 32,
                                          skin::SkinTrackbars),
    FamilyListedIn<&WindowRecord::progressList>("progress bar", PROGRESS_CLASSA, 0, 120, 20,
                                          skin::SkinProgressBars),
    FamilyListedIn<&WindowRecord::upDownList>("up-down", UPDOWN_CLASSA, 0, 16, 30, skin::SkinUpDowns),
    FamilyListedIn<&WindowRecord::headerList>("header", WC_HEADERA, HDS_BUTTONS, 120, 24,
                                        skin::SkinHeaders),
};

// Controls of every family on the shared popup, over a one-colour back buffer; each case makes its
// own controls and destroys them before the next.
class ControlFamiliesTest : public PopupTest<Area::kWholeWindow> {
 protected:
  ControlFamiliesTest()
      : PopupTest({.width = 300,
                   .height = 260,
                   .back = OneColour(0x304050),
                   .commonControls = ICC_BAR_CLASSES | ICC_PROGRESS_CLASS | ICC_UPDOWN_CLASS |
                                     ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES}) {}

  // A control of `family` at (x, y) with the recorder in front of its class procedure, destroyed
  // when the case ends.
  HWND Make(const Family& family, int x, int y) {
    const HWND control =
        CreateWindowExA(0, family.className, "", WS_CHILD | WS_VISIBLE | family.style, x, y,
                        family.width, family.height, top_, nullptr, GetModuleHandleA(nullptr),
                        nullptr);
    EXPECT_NE(control, nullptr) << family.name;
    made_.push_back(control);
    PutRecorderInFront(control);
    return control;
  }
  // Ends a case: its controls go, and the record starts again from blank lists.
  void NextCase() {
    for (const HWND control : made_) DestroyWindow(control);
    made_.clear();
    skin::WindowRegistry.Clear();
    record_ = Register(top_, back_.Dc());
    Reached().clear();
  }

 private:
  std::vector<HWND> made_;
};

TEST_F(ControlFamiliesTest, NothingIsTakenWhileControlsAreNotSkinned) {
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.name);
    skin::SkinControls = 0;
    const HWND control = Make(family, 10, 10);
    family.install(record_, top_);
    EXPECT_EQ(family.listed(Record()), 0);
    EXPECT_EQ(WindowProc(control), Recorder);
    EXPECT_EQ(GetPropA(control, skin::property::Hw_FuID), nullptr);
    EXPECT_EQ(GetPropA(control, skin::property::Hw_hProc), nullptr);
    NextCase();
  }
}

// Two controls of the family are taken once each however often the installers run; a third, which
// another skin subclassed already (its previous procedure in Hw_hProc), is left alone.
TEST_F(ControlFamiliesTest, RunningTheInstallersAgainSubclassesNothingTwice) {
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.name);
    const HWND first = Make(family, 10, 10);
    const HWND second = Make(family, 150, 10);
    const HWND foreign = Make(family, 10, 140);
    SetPropA(foreign, skin::property::Hw_hProc, reinterpret_cast<HANDLE>(ClassProcs()[foreign]));
    family.install(record_, top_);
    family.install(record_, top_);
    family.install(record_, top_);

    EXPECT_EQ(family.listed(Record()), 2);
    for (const HWND control : {first, second}) {
      EXPECT_EQ(skin::PropertyInt(control, skin::property::Hw_FuID), record_);
      EXPECT_NE(WindowProc(control), Recorder);
      EXPECT_EQ(reinterpret_cast<WNDPROC>(GetPropA(control, skin::property::Hw_hProc)), Recorder);
      EXPECT_EQ(family.previousProc(Record(), control), Recorder);
      // A message reaches the class procedure once, not through the skin procedure twice.
      EXPECT_EQ(SendMessageA(control, kProbe, 0, 0), kProbeAnswer);
      EXPECT_EQ(TimesReached(control, kProbe), 1);
    }
    EXPECT_EQ(WindowProc(foreign), Recorder);
    EXPECT_EQ(GetPropA(foreign, skin::property::Hw_FuID), nullptr);
    EXPECT_EQ(GetPropA(foreign, skin::property::Hw_lbID), nullptr);
    NextCase();
  }
}

// Whether the control's Hw_FuID names no record any more, or no record is left at all, its skin
// procedure passes every message on and draws nothing: a mouse move lights no hover look.
TEST_F(ControlFamiliesTest, MessagesAfterTheRecordHasGoneReachThePreviousProcedure) {
  enum class Gone { kPropertyNamesNoRecord, kRegistryCleared };
  for (const Family& family : kFamilies) {
    for (const Gone gone : {Gone::kPropertyNamesNoRecord, Gone::kRegistryCleared}) {
      SCOPED_TRACE(family.name);
      SCOPED_TRACE(gone == Gone::kRegistryCleared ? "registry cleared" : "property names none");
      const HWND control = Make(family, 10, 10);
      family.install(record_, top_);
      ASSERT_EQ(family.listed(Record()), 1);
      if (gone == Gone::kRegistryCleared) {
        skin::WindowRegistry.Clear();
      } else {
        SetPropA(control, skin::property::Hw_FuID,
                 skin::PropertyValue(skin::WindowRegistry.Count() + 1));
      }

      // Read before the queue runs again: what the class itself invalidates paints only then.
      Cover(control);
      SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
      EXPECT_TRUE(Untouched(Shown(control))) << "the skin drew on a move";
      SendMessageA(control, WM_NCPAINT, 1, 0);
      EXPECT_EQ(SendMessageA(control, kProbe, 0, 0), kProbeAnswer);
      EXPECT_EQ(TimesReached(control, WM_MOUSEMOVE), 1);
      EXPECT_EQ(TimesReached(control, WM_NCPAINT), 1);
      if (gone == Gone::kPropertyNamesNoRecord) {
        EXPECT_EQ(Record().hotEntry, 0);
      }
      NextCase();
    }
  }
}

}  // namespace
