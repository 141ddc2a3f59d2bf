// Walking a window's accessible tree from outside: accessible_tree.h.
#include "tools/accessible_tree.h"

#include <utility>

#include "runtime/child_id.h"

namespace accessible_tree {

namespace {

using Microsoft::WRL::ComPtr;
using runtime::ChildId;

// Yields a null pointer when the window gives no client object, which Walk reads as an empty tree.
ComPtr<IAccessible> ClientObject(HWND window) {
  ComPtr<IAccessible> client;
  AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                             reinterpret_cast<void**>(client.GetAddressOf()));
  return client;
}

// A string property, taken over from its BSTR; empty when there is none.
template <typename Get>
std::wstring TextOf(Get get) {
  BSTR text = nullptr;
  if (FAILED(get(&text)) || !text) return {};
  // Copied with SysStringLen, so embedded nulls survive; the BSTR is then freed here, and callers
  // never own it.
  std::wstring taken(text, SysStringLen(text));
  SysFreeString(text);
  return taken;
}

LONG NumberOf(HRESULT result, VARIANT& value) {
  // Only a successful call giving VT_I4 counts, so a role given as a string reads as 0. The value
  // is always cleared, so Describe can reuse one VARIANT for role and state.
  const LONG number = SUCCEEDED(result) && value.vt == VT_I4 ? value.lVal : 0;
  VariantClear(&value);
  return number;
}

// The client object of the window behind `object`; null when it has none.
ComPtr<IAccessible> ClientObjectOf(IDispatch* object) {
  ComPtr<IAccessible> accessible;
  if (FAILED(object->QueryInterface(__uuidof(IAccessible),
                                    reinterpret_cast<void**>(accessible.GetAddressOf())))) {
    return nullptr;
  }
  const HWND window = WindowOf(accessible.Get());
  return window ? ClientObject(window) : nullptr;
}

// Appends every descendant of `object` in depth-first order. A plain child id is listed at `depth`
// and has no children of its own; a child window is listed through its client object, and its own
// children are walked one level deeper.
void WalkBelow(const ComPtr<IAccessible>& object, int depth, std::vector<Element>& elements) {
  LONG count = 0;
  if (FAILED(object->get_accChildCount(&count)) || count <= 0) return;
  // AccessibleChildren may return fewer than `count`, so only the first `got` entries are read and
  // cleared.
  std::vector<VARIANT> children(count);
  LONG got = 0;
  if (FAILED(AccessibleChildren(object.Get(), 0, count, children.data(), &got))) return;
  for (LONG k = 0; k < got; ++k) {
    VARIANT& child = children[k];
    if (child.vt == VT_I4) {
      elements.push_back(Describe(object, child.lVal, depth));
    } else if (child.vt == VT_DISPATCH && child.pdispVal) {
      // A child window comes as its window object; what it shows is its client object's.
      if (const ComPtr<IAccessible> inner = ClientObjectOf(child.pdispVal)) {
        elements.push_back(Describe(inner, CHILDID_SELF, depth));
        WalkBelow(inner, depth + 1, elements);
      }
    }
    // Clearing releases the IDispatch of a window child and leaves a plain id untouched.
    VariantClear(&child);
  }
}

}  // namespace

HWND WindowOf(IAccessible* object) {
  HWND window = nullptr;
  return SUCCEEDED(WindowFromAccessibleObject(object, &window)) ? window : nullptr;
}

// Invokes the default action on the element's own child id, or on the object itself when that id
// is CHILDID_SELF.
HRESULT Element::Press() const { return object->accDoDefaultAction(ChildId(child)); }

Element Describe(ComPtr<IAccessible> object, LONG child, int depth) {
  Element element;
  const VARIANT id = ChildId(child);
  element.name = TextOf([&](BSTR* text) { return object->get_accName(id, text); });
  element.defaultAction =
      TextOf([&](BSTR* text) { return object->get_accDefaultAction(id, text); });
  VARIANT value;
  VariantInit(&value);
  element.role = NumberOf(object->get_accRole(id, &value), value);
  element.state = NumberOf(object->get_accState(id, &value), value);
  LONG x = 0, y = 0, width = 0, height = 0;
  if (SUCCEEDED(object->accLocation(&x, &y, &width, &height, id))) {
    // Width and height become right and bottom: x 10 with width 30 gives right 40. The location
    // stays empty when accLocation fails.
    element.location = {x, y, x + width, y + height};
  }
  // The pointer is moved in only after the lambdas above have used it; moving it sooner would
  // leave them calling through an empty pointer.
  element.object = std::move(object);
  element.child = child;
  element.depth = depth;
  return element;
}

std::vector<Element> Walk(HWND window) {
  const ComPtr<IAccessible> client = ClientObject(window);
  if (!client) return {};
  // The client object is listed first, at depth 0, and its descendants start at depth 1.
  std::vector<Element> elements{Describe(client, CHILDID_SELF, 0)};
  WalkBelow(client, 1, elements);
  return elements;
}

HRESULT PressButton(HWND window, std::wstring_view name) {
  for (const Element& element : Walk(window)) {
    // The first push button whose name matches exactly is pressed. S_FALSE means none was found.
    if (element.role == ROLE_SYSTEM_PUSHBUTTON && element.name == name) return element.Press();
  }
  return S_FALSE;
}

std::wstring Line(const Element& element) {
  wchar_t role[64] = L"";
  GetRoleTextW(element.role, role, ARRAYSIZE(role));
  const RECT& r = element.location;
  // Each depth indents two spaces, so a button at depth 1 prints as "  push button "OK" (10,20
  // 30x15)".
  return std::wstring(2 * element.depth, L' ') + role + L" \"" + element.name + L"\" (" +
         std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L" " +
         std::to_wstring(r.right - r.left) + L"x" + std::to_wstring(r.bottom - r.top) + L")";
}

}  // namespace accessible_tree
