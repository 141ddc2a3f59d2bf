// The engine's program-wide state: the engine object variable, the appearance settings, the
// background picture, the application icon and the GDI+ token. All zero until start-up writes them.
#pragma once

#include <windows.h>

#include "runtime/byte_set.h"
#include "skin/core/kinds.h"

namespace skin {

class SkinEngine;

// The one engine; its address is the first argument of every engine operation.
extern SkinEngine* EngineObject;
// Drawn at the left of skinned captions; the engine's destructor destroys it.
extern HICON AppIcon;
// The next WM_SIZE seen by any skinned frame is the first one.
extern int FirstSizePending;
// Child controls are skinned, and the frame answers their control-colour messages.
extern int SkinControls;
// Alpha (0-255) of the white veil over the background of skinned controls, and whether it was set.
extern int ControlVeilAlpha;
extern int ControlVeilGiven;
// Highlights and hover outlines of skinned controls.
extern COLORREF AccentColour;
extern int TrackbarOption;
extern ULONG_PTR GdiplusToken;
// Background of skinned windows that have no picture of their own.
extern COLORREF BackgroundColour;
// Placement mode of BackgroundPicture, and the picture as image-file bytes (empty = none).
extern PictureMode BackgroundPictureMode;
extern runtime::ByteSet BackgroundPicture;

// The values the settings take at start-up, and again when a setter is not given one.
inline constexpr int kDefaultVeilAlpha = 160;
inline constexpr COLORREF kDefaultAccentColour = 0xDDCA22;
inline constexpr int kDefaultTrackbarOption = 1;
inline constexpr PictureMode kDefaultBackgroundMode = PictureMode::TopLeft;
inline constexpr COLORREF kDefaultStatusHaloColour = 0xFFFFFF;

// Writes the start-up values: FirstSizePending 1, SkinControls 1, ControlVeilAlpha
// kDefaultVeilAlpha, AccentColour kDefaultAccentColour, TrackbarOption kDefaultTrackbarOption.
void WriteEngineDefaults();

}  // namespace skin
