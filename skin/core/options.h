// The options structs of the engine's operations: what is not given takes its default, written
// beside each value.
#pragma once

#include <windows.h>

#include <optional>

#include "runtime/byte_set.h"
#include "runtime/counted_array.h"
#include "runtime/text.h"
#include "skin/core/kinds.h"
#include "skin/core/records.h"

namespace skin {

// The choices SkinWindow takes; what is not given takes its default (see SkinWindow).
struct SkinWindowOptions {
  std::optional<int> titleBarHeight;      // at least 25
  std::optional<bool> titleButtonsShown;  // default true
  std::optional<bool> sizable;            // default true
  std::optional<bool> helpButton;         // default false
  std::optional<bool> menuButton;         // default false
  std::optional<bool> captionText;        // default true
  std::optional<bool> titleGloss;         // default false
  std::optional<int> statusBarHeight;     // below 1: no status bar
  // Without panes the status bar is one pane that fills it.
  std::optional<runtime::CountedArray<StatusPane>> statusPanes;
  std::optional<runtime::ByteSet>
      picture;                             // the window's own background picture (image-file bytes)
  std::optional<PictureMode> pictureMode;  // default BackgroundPictureMode
  // The skin draws its title area, border and status bar inside the client area. With this, the
  // children first move below the title and inside the border and the window grows by what the
  // skin takes, so that a window laid out for the system's frame keeps its look; default false.
  bool keepClientLayout = false;
};

// The caption values SetCaptionStyle writes; what is not given stays as it is.
struct CaptionStyle {
  std::optional<runtime::Text> fontName;
  std::optional<int> fontSize;
  std::optional<COLORREF> textColour;
  std::optional<COLORREF> shadowColour;
  std::optional<bool> bold;
};

// SetSkinBackground's accent colour that means "the background colour".
inline constexpr COLORREF kAccentFromBackground = 0xFFFFFFFF;

// The program-wide background SetSkinBackground sets. A picture file wins over picture bytes; with
// neither, only the colours change.
struct SkinBackground {
  std::optional<runtime::Text> fileName;
  std::optional<runtime::ByteSet> bytes;
  std::optional<COLORREF> backgroundColour;  // default: the picture's mean colour
  std::optional<COLORREF> accentColour;      // default 0xDDCA22; kAccentFromBackground
  std::optional<PictureMode> mode;           // default PictureMode::TopLeft
};

// The control-skin options SetControlOptions sets.
struct ControlOptions {
  bool skinControls = true;           // child controls are skinned
  std::optional<int> veilAlpha;       // default 160
  std::optional<int> trackbarOption;  // default 1
};

// The status-bar look SetStatusBarStyle sets. The font keeps its name and size when they are not
// given; every other value takes its default.
struct StatusBarStyle {
  std::optional<bool> invertText;      // default true
  std::optional<bool> halo;            // default false
  std::optional<COLORREF> textColour;  // default black
  std::optional<COLORREF> haloColour;  // default white
  std::optional<runtime::Text> fontName;
  std::optional<int> fontSize;
};

// What a container panel looks like (SkinPanel).
struct PanelOptions {
  bool paintsBackground = true;  // the panel paints the skinned background itself
  COLORREF veilColour = 0;       // 0: no veil
  int veilAlpha = 255;           // only the low byte counts
  bool border = false;           // a soft double rounded border inside the panel
};

}  // namespace skin
