// A screen reader's view of a window: its accessible tree walked from outside, and a push button
// pressed by name, with AccessibleObjectFromWindow and AccessibleChildren. The caller's thread is
// in a COM apartment.
#pragma once

#include <windows.h>

#include <oleacc.h>
#include <wrl/client.h>

#include <string>
#include <string_view>
#include <vector>

namespace accessible_tree {

// One element of the tree: an object and a child id of it (CHILDID_SELF for the object itself).
struct Element {
  Microsoft::WRL::ComPtr<IAccessible> object;
  LONG child = CHILDID_SELF;
  int depth = 0;  // 0 for the window's client object
  std::wstring name;
  LONG role = 0;
  LONG state = 0;
  RECT location{};  // on the screen
  std::wstring defaultAction;

  // Carries out the element's default action.
  [[nodiscard]] HRESULT Press() const;
};

// The window an object belongs to; null when it names none.
HWND WindowOf(IAccessible* object);

// What an object says of one of its elements.
Element Describe(Microsoft::WRL::ComPtr<IAccessible> object, LONG child, int depth);

// The client object of `window` and everything below it, depth first, parents before children.
// Empty when the window gives no object.
std::vector<Element> Walk(HWND window);

// The first push button of the tree named `name`, pressed; S_FALSE when there is none.
HRESULT PressButton(HWND window, std::wstring_view name);

// "role name (x,y w×h)" for a line of output, in UTF-16.
std::wstring Line(const Element& element);

}  // namespace accessible_tree
