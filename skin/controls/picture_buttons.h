// Picture buttons: push buttons turned into flat buttons with an icon or into picture buttons with
// a picture per state.
// The button operations return 0 when the button has no skinned top-level ancestor, else 1. A
// button registered already keeps its subclassing: only its kind, pictures and tip change. An empty
// tip leaves the tooltip as it is. The pictures are kept as given: one that does not decode at a
// paint (its bytes are no picture, or memory is short then) is drawn as none, and a picture that
// could not be decoded for want of memory shows at the first paint once the memory is back.
#pragma once

#include <windows.h>

#include "runtime/byte_set.h"
#include "runtime/text.h"

namespace skin {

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
