// The gallery window: one of every control class the skin engine paints, dressed as the quiz is but
// with the control veil on, so that the controls float on the picture. Shared by gallery.exe and the
// tests, which build the very same window in their own process.
#pragma once

#include <windows.h>

namespace gallery {

inline constexpr char kGalleryClass[] = "QuizmoorGallery";
inline constexpr char kGalleryCaption[] = "Quizmoor 控件展示";

// Size of the gallery's client area, which is all the skinned window shows.
inline constexpr int kClientWidth = 960;
inline constexpr int kClientHeight = 610;

// Control ids of the gallery's children: GetDlgItem(window, id) finds each one.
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
};

// The tree view's item that starts collapsed, with children: "第二部分".
inline constexpr char kCollapsedTreeItem[] = "第二部分";

// Creates the gallery window with all its controls, dresses it in the skin and shows it. The skin
// must have been started (the quiz's StartSkin). The window posts the quit message when it is
// destroyed: it is its program's only window.
HWND CreateGalleryWindow();

}  // namespace gallery
