// The settings an application applies before or after skinning: user title buttons, the caption
// style, a window's own picture, the program-wide background, the control-skin options, status
// panes and the status-bar style. The operations on a window return 0, changing nothing, when the
// window is not skinned, and 1 when done.
#pragma once

#include <windows.h>

#include <optional>

#include "runtime/byte_set.h"
#include "runtime/text.h"
#include "skin/core/options.h"
#include "skin/core/records.h"
#include "skin/frame/frame_shared.h"

namespace skin {

// A user button left of the others, running `routine` when clicked.
int AddTitleButton(HWND window, const runtime::ByteSet& picture, const runtime::Text& tip,
                   TitleButtonHandler routine);
// Writes the given caption values and repaints the caption.
int SetCaptionStyle(const FrameShared& shared, HWND window, const CaptionStyle& style);
// The window's own background picture and mode, recomposed at the next paint; 0 also for an empty
// picture.
int SetWindowPicture(HWND window, const runtime::ByteSet& picture, std::optional<PictureMode> mode);
// The program-wide background picture (a file wins over bytes), background and accent colours and
// mode; repaints every visible skinned window.
int SetSkinBackground(const FrameShared& shared, const SkinBackground& background);
// Whether child controls are skinned, the control veil's alpha and the trackbar option.
void SetControlOptions(const ControlOptions& options);
// Pane `position`'s text (none: empty), picture and colour (not given: unchanged); repaints the
// pane. 0 also when the position is outside the panes.
int SetStatusPane(HWND window, int position, const std::optional<runtime::Text>& text,
                  const std::optional<runtime::ByteSet>& picture,
                  std::optional<COLORREF> textColour);
// Inverted text, halo, text and halo colours take the style's values or their defaults; the font
// name and size change only when given.
int SetStatusBarStyle(HWND window, const StatusBarStyle& style);

}  // namespace skin
