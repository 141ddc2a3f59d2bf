// The engine's program-wide state and its start-up values.
#include "skin/core/settings.h"

namespace skin {

SkinEngine* EngineObject = nullptr;
HICON AppIcon = nullptr;
int FirstSizePending = 0;
int SkinControls = 0;
int ControlVeilAlpha = 0;
int ControlVeilGiven = 0;
COLORREF AccentColour = 0;
int TrackbarOption = 0;
ULONG_PTR GdiplusToken = 0;
COLORREF BackgroundColour = 0;
// Stays FadedRight until a background with a picture is set; SetSkinBackground then writes the
// given mode or kDefaultBackgroundMode.
PictureMode BackgroundPictureMode = PictureMode::FadedRight;
runtime::ByteSet BackgroundPicture;

// ControlVeilGiven, BackgroundColour and the background picture are not touched here; the
// SkinEngine constructor writes BackgroundColour.
void WriteEngineDefaults() {
  FirstSizePending = 1;
  SkinControls = 1;
  ControlVeilAlpha = kDefaultVeilAlpha;
  AccentColour = kDefaultAccentColour;
  TrackbarOption = kDefaultTrackbarOption;
}

}  // namespace skin
