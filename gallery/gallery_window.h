// The gallery window: one of every control class the skin engine paints, dressed as the quiz is but
// with the control veil on, so that the controls float on the picture; with group boxes and panels
// holding controls of their own, controls laid over the skin by a key colour, picture buttons, a
// title-bar button of its own and replaced title-bar pictures. Shared by gallery.exe and the tests,
// which build the very same window in their own process.
#pragma once

#include <windows.h>

#include <filesystem>

#include "runtime/callback_guard.h"

namespace gallery {

inline constexpr char kGalleryClass[] = "QuizmoorGallery";
inline constexpr char kGalleryCaption[] = "Quizmoor 控件展示";
// The tip of the title-bar button that puts on the next shipped skin.
inline constexpr char kSkinButtonTip[] = "换一套皮肤";

// Size of the gallery's client area at 96 DPI, which is all the skinned window shows.
inline constexpr int kClientWidth = 1240;
inline constexpr int kClientHeight = 750;

// Control ids of the gallery's controls, unique in the whole window: FindControl finds each one,
// also those inside a container (a group box, the panel, the tab control).
enum ControlId : int {
  kSingleLineEdit = 101,
  kMultiLineEdit,      // both scroll bars
  kDropDownCombo,      // CBS_DROPDOWN
  kDropDownListCombo,  // CBS_DROPDOWNLIST
  kSimpleCombo,        // CBS_SIMPLE
  kIpAddress,
  kDateTimePicker,
  kListBox,
  kOwnerDrawListBox,  // LBS_OWNERDRAWFIXED, drawn by the gallery
  kListView,          // report view with a header
  kTreeView,          // expandable items
  kHeader,            // stand-alone, HDS_BUTTONS
  kHorizontalTrackbar,  // ticks on both sides (TBS_BOTH)
  kVerticalTrackbar,    // selection range (TBS_ENABLESELRANGE)
  kHorizontalProgress,
  kVerticalProgress,  // PBS_VERTICAL
  kVerticalUpDownBuddy,
  kVerticalUpDown,
  kHorizontalUpDownBuddy,
  kHorizontalUpDown,  // UDS_HORZ
  kOkButton,          // BS_DEFPUSHBUTTON
  kCancelButton,
  kGridCheckBox,  // checked
  kSaveCheckBox,
  kEasyRadio,
  kMediumRadio,  // checked
  kHardRadio,
  // Controls the per-class skins do not know, laid over the skin with a key colour.
  kToolbar,
  kTabControl,  // holds the four controls below, so it is a panel as well
  kTabCheckBox,
  kTabFirstRadio,
  kTabSecondRadio,
  kTabButton,
  kMonthCalendar,  // its month background, white, is the key colour
  // Picture buttons.
  kIconBesideButton,  // picture left of the caption
  kIconAboveButton,   // picture above the caption
  kImageButton,       // a picture for each state
  kPlainImageButton,  // the normal picture only: the other states are drawn from it
  // Containers and what they hold.
  kVeiledGroupBox,  // caption on the left, a colour veil
  kGroupCheckBox,
  kDayRadio,
  kNightRadio,
  kPlainGroupBox,  // caption centred, no veil
  kGroupEdit,
  kGroupSaveCheckBox,
  kBorderPanel,  // a plain container with a soft border and a colour veil
  kPanelTrackbar,
  kPanelProgress,
  kNestedGroupBox,  // inside the panel; caption on the right, no veil
  kNestedCheckBox,
  kNestedButton,
};
inline constexpr ControlId kFirstControl = kSingleLineEdit;
inline constexpr ControlId kLastControl = kNestedButton;

struct ControlSearch {
  int id;
  HWND found;
};

// EnumChildWindows' callback of FindControl: stops at the child with the id searched for.
inline BOOL CALLBACK StopAtControl(HWND child, LPARAM data) {
  return runtime::Guarded(
      [&] {
        auto& search = *reinterpret_cast<ControlSearch*>(data);
        if (GetDlgCtrlID(child) != search.id) return TRUE;
        search.found = child;
        return FALSE;
      },
      [] { return FALSE; });
}

// The control with `id` anywhere in the gallery `window`, also in another process: no control
// inside the gallery's controls has an id of this list. Null when there is none.
inline HWND FindControl(HWND window, ControlId id) {
  ControlSearch search{id, nullptr};
  EnumChildWindows(window, &StopAtControl, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The panel's veil alphas, in turn: the gallery's own title-bar button moves the panel on to the
// next one (after the last, the first again).
inline constexpr int kPanelVeilAlphas[] = {110, 190, 40};

// The shipped skins the gallery's skin button goes through in turn, relative to the program's
// folder; after the last comes the first again.
inline constexpr const wchar_t* kShippedSkins[] = {
    L"themes/ember/ember.json", L"themes/glacier/glacier.json", L"themes/meadow/meadow.json"};

// The tree view's item that starts collapsed, with children: "第二部分".
inline constexpr char kCollapsedTreeItem[] = "第二部分";

// Creates the gallery window with all its controls, dresses it in the skin, then in the skin file
// `skin` when one is given, and shows it. The skin must have been started (the quiz's StartSkin).
// The window posts the quit message when it is destroyed: it is its program's only window.
HWND CreateGalleryWindow(const std::filesystem::path& skin = {});

}  // namespace gallery
