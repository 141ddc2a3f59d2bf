// The named kinds the engine's records hold: title-button kinds, button-entry kinds, control
// families and picture placement modes. Their values are the ones the records have always held.
#pragma once

namespace skin {

// What a title button does when clicked.
enum class TitleButtonKind : int {
  Close = 0,
  MaximizeRestore = 1,  // shows its restore picture while the window is maximized
  Minimize = 2,
  MainMenu = 3,  // runs the record's menu routine
  Help = 4,      // runs the record's help routine
  User = 5,      // runs its own routine (AddTitleButton)
};

// How a skinned button, check box or radio button is painted (ButtonEntry::kind).
enum class ButtonEntryKind : int {
  PushButton = 0,
  FlatPictureButton = 1,  // SetIconButton: flat, its picture beside or above the caption
  PictureButton = 3,      // SetImageButton: a picture per state
  RadioButton = 4,        // automatic radio button
  CheckBox = 5,
};

// The family of skinned control under the pointer (SkinWindowRecord::hotFamily): with hotEntry it
// names the one control showing its hover look.
enum class ControlFamily : int {
  Button = 0,
  Edit = 1,
  Trackbar = 2,
  Combo = 3,
  List = 4,  // list boxes, list views, tree views, IP-address fields, date-time pickers
  UpDown = 8,
  Header = 9,
};

// Where a background picture is placed in a window's client area. Values outside the list place
// no picture.
enum class PictureMode : int {
  FadedRight = 0,  // at the top left, its right and bottom bands faded into the background colour
  FadedLeft = 1,   // at the top right, its left and bottom bands faded into the background colour
  Centred = 2,
  Stretched = 3,  // over the whole client area
  TopLeft = 4,    // at the top left, as it is
};

}  // namespace skin
