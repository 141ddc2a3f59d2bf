// What screen readers see of a skinned window's client area: the drawn title-bar buttons and
// status panes as children of an accessible object, beside the system's own children.
#pragma once

#include <windows.h>

#include <optional>

namespace skin {

// The answer to WM_GETOBJECT for `window`: for OBJID_CLIENT, an accessible object whose children
// are the drawn title buttons, then the drawn status panes, then what the system's standard
// object has (the child windows); it reads the window's record on every call and fails with
// RPC_E_DISCONNECTED once the record is gone. Nothing for other objects, or when the object cannot
// be handed out (this thread is in no COM apartment): the message then goes on.
std::optional<LRESULT> AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam);

}  // namespace skin
