// Picture buttons: push buttons turned into flat buttons with an icon or into picture buttons with
// a picture per state.
// The button operations return 1 when done, 0 when the button has no skinned top-level ancestor,
// and kPicturesNotRead when a picture could not be read for want of memory or handles (the button
// is then left as it was). A button registered already keeps its subclassing: only its kind,
// pictures and tip change. An empty tip leaves the tooltip as it is.
#pragma once

#include <windows.h>

#include "runtime/byte_set.h"
#include "runtime/text.h"

namespace skin {

// What a button operation answers when a picture could not be read for want of memory or handles.
inline constexpr int kPicturesNotRead = 2;

// Turns `button` into a flat button with `picture` left of its caption (`pictureBeside`) or above
// it, the caption being its current window text.
int SetIconButton(HWND button, const runtime::ByteSet& picture, bool pictureBeside,
                  const runtime::Text& tip);
// Turns `button` into a picture button with a picture per state; a state without one is drawn from
// `normal` with an effect.
int SetImageButton(HWND button, const runtime::ByteSet& normal, const runtime::ByteSet& hover,
                   const runtime::ByteSet& pressed, const runtime::ByteSet& disabled,
                   const runtime::Text& tip);
}  // namespace skin
