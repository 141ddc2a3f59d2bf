// The accessible object of a skinned window's client area: the drawn title buttons and status panes
// as simple children, everything else answered by the system's standard client object.
#include "skin/frame/frame_accessible.h"

#include <windows.h>

#include <oleacc.h>
#include <wrl/client.h>

#include <utility>

#include "runtime/callback_guard.h"
#include "runtime/child_id.h"
#include "runtime/text.h"
#include "skin/core/registry.h"
#include "skin/frame/title_buttons.h"

namespace skin {

namespace {

using Microsoft::WRL::ComPtr;
using runtime::ChildId;
// IAccessible's IID is named with __uuidof throughout: MinGW's oleacc import library also exports
// IID_IAccessible, as a code stub that the linker may pick over the GUID.

// What the system's push buttons call their click under this locale.
constexpr char kPressAction[] = "按下";
// A click asked for by a screen reader runs from a one-shot timer of the window numbered from here
// plus the button's position, so that the call returns before the click opens a modal box.
constexpr UINT_PTR kDeferredClickTimer = 0xACC00;

// What a child id names. The drawn title buttons come first, then the drawn status panes, then the
// standard object's children.
enum class PartKind { None, Self, TitleButton, StatusPane, SystemChild };

struct Part {
  PartKind kind = PartKind::None;
  int position = 0;  // 1-based among its kind; for SystemChild the standard object's child id
};

bool IsDrawn(Part part) {
  return part.kind == PartKind::TitleButton || part.kind == PartKind::StatusPane;
}

// The drawn parts as the object numbers them: only those the window shows.
int TitleButtonCount(const SkinWindowRecord& record) {
  return record.titleButtonsShown ? record.titleButtons.Count() : 0;
}
int StatusPaneCount(const SkinWindowRecord& record) {
  return record.statusBarHeight > 0 ? record.statusPaneRects.Count() : 0;
}
int DrawnCount(const SkinWindowRecord& record) {
  return TitleButtonCount(record) + StatusPaneCount(record);
}

Part PartOf(const VARIANT& child, const SkinWindowRecord& record) {
  if (child.vt != VT_I4 || child.lVal < 0) return {};
  const int id = child.lVal;
  const int buttons = TitleButtonCount(record);
  if (id == CHILDID_SELF) return {PartKind::Self};
  if (id <= buttons) return {PartKind::TitleButton, id};
  if (id <= DrawnCount(record)) return {PartKind::StatusPane, id - buttons};
  return {PartKind::SystemChild, id - DrawnCount(record)};
}

// The id the standard object knows a part by.
VARIANT StandardId(Part part) {
  return ChildId(part.kind == PartKind::SystemChild ? part.position : CHILDID_SELF);
}

// The standard object numbers its children from 1 as well: behind the drawn parts they move on.
HRESULT AfterDrawnParts(HRESULT result, VARIANT* child, int drawn) {
  if (SUCCEEDED(result) && child->vt == VT_I4 && child->lVal != CHILDID_SELF) child->lVal += drawn;
  return result;
}

// `text` (ANSI code page) as a string the caller frees.
HRESULT TextAnswer(const runtime::Text& text, BSTR* answer) {
  const std::wstring wide = runtime::Widened(CP_ACP, text);
  *answer = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  return *answer ? S_OK : E_OUTOFMEMORY;
}

// The client rectangle of a drawn part.
RECT PartRect(const SkinWindowRecord& record, Part part) {
  if (part.kind == PartKind::TitleButton) {
    const gdip::RectF& r = record.titleButtons[part.position].rect;
    return {static_cast<LONG>(r.X), static_cast<LONG>(r.Y), static_cast<LONG>(r.X + r.Width),
            static_cast<LONG>(r.Y + r.Height)};
  }
  const PaneRect& r = record.statusPaneRects[part.position];
  return {r.x, r.y, r.x + r.width, r.y + r.height};
}

// The drawn part at a client point, as a child id; 0 for none. The title buttons take a point as
// a click does.
LONG DrawnPartAt(int recordIndex, POINT point) {
  const SkinWindowRecord& record = WindowRegistry[recordIndex];
  if (TitleButtonCount(record) > 0) {
    if (const int button = TitleButtonAt(recordIndex, point.x, point.y)) return button;
  }
  for (int pane = 1; pane <= StatusPaneCount(record); ++pane) {
    const RECT rect = PartRect(record, {PartKind::StatusPane, pane});
    if (PtInRect(&rect, point)) return TitleButtonCount(record) + pane;
  }
  return 0;
}

void CALLBACK RunDeferredClick(HWND window, UINT, UINT_PTR timer, DWORD) {
  KillTimer(window, timer);
  runtime::Guarded(
      [&] {
        if (const int recordIndex = FindRecordIndex(window)) {
          TitleButtonAction(recordIndex, static_cast<int>(timer - kDeferredClickTimer));
        }
      },
      [] {});
}

class FrameAccessible final : public IAccessible, public IEnumVARIANT {
 public:
  FrameAccessible(HWND window, ComPtr<IAccessible> standard, ComPtr<IEnumVARIANT> standardChildren)
      : window_(window),
        standard_(std::move(standard)),
        standardChildren_(std::move(standardChildren)) {}

  // --- IUnknown ---
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) ||
        IsEqualIID(riid, __uuidof(IAccessible))) {
      *object = static_cast<IAccessible*>(this);
    } else if (IsEqualIID(riid, IID_IEnumVARIANT)) {
      *object = static_cast<IEnumVARIANT*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

  // --- IDispatch: no type information; clients call the IAccessible methods ---
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // --- IAccessible ---
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return runtime::GuardedCall([&]() -> HRESULT {
      if (!Record()) return RPC_E_DISCONNECTED;
      return standard_->get_accParent(parent);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return runtime::GuardedCall([&]() -> HRESULT {
      const SkinWindowRecord* record = Record();
      if (!record) return RPC_E_DISCONNECTED;
      const int drawn = DrawnCount(*record);
      const HRESULT result = standard_->get_accChildCount(count);
      if (SUCCEEDED(result)) *count += drawn;
      return result;
    });
  }
  // The drawn parts are simple elements: no object of their own.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return ForPart(child, [&](const SkinWindowRecord&, Part part) {
      if (!IsDrawn(part)) return standard_->get_accChild(StandardId(part), object);
      *object = nullptr;
      return S_FALSE;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    return ForPart(child, [&](const SkinWindowRecord& record, Part part) {
      *name = nullptr;
      switch (part.kind) {
        case PartKind::TitleButton:
          return TextAnswer(record.titleButtons[part.position].tip, name);
        case PartKind::StatusPane:
          return TextAnswer(part.position <= record.statusPanes.Count()
                                ? record.statusPanes[part.position].text
                                : runtime::Text(),
                            name);
        default:
          return standard_->get_accName(StandardId(part), name);
      }
    });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return NoneForDrawn(child, value, [](IAccessible& s, VARIANT id, BSTR* out) {
      return s.get_accValue(id, out);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return NoneForDrawn(child, description, [](IAccessible& s, VARIANT id, BSTR* out) {
      return s.get_accDescription(id, out);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return ForPart(child, [&](const SkinWindowRecord&, Part part) {
      if (!IsDrawn(part)) return standard_->get_accRole(StandardId(part), role);
      *role = ChildId(part.kind == PartKind::TitleButton ? ROLE_SYSTEM_PUSHBUTTON
                                                         : ROLE_SYSTEM_STATICTEXT);
      return S_OK;
    });
  }
  // A title button is hot while the pointer is on it, and pressed while the left button is held
  // down there as well; a pane is read-only. Drawn parts of a hidden window are invisible.
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return ForPart(child, [&](const SkinWindowRecord& record, Part part) {
      if (!IsDrawn(part)) return standard_->get_accState(StandardId(part), state);
      LONG bits = IsWindowVisible(window_) ? 0 : STATE_SYSTEM_INVISIBLE;
      if (part.kind == PartKind::StatusPane) {
        bits |= STATE_SYSTEM_READONLY;
      } else if (record.hoveredTitleButton == part.position) {
        bits |= STATE_SYSTEM_HOTTRACKED;
        if (GetKeyState(VK_LBUTTON) < 0) bits |= STATE_SYSTEM_PRESSED;
      }
      *state = ChildId(bits);
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return NoneForDrawn(
        child, help, [](IAccessible& s, VARIANT id, BSTR* out) { return s.get_accHelp(id, out); });
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return ForPart(child, [&](const SkinWindowRecord&, Part part) {
      if (!IsDrawn(part)) return standard_->get_accHelpTopic(file, StandardId(part), topic);
      *file = nullptr;
      *topic = -1;
      return S_FALSE;
    });
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return NoneForDrawn(child, shortcut, [](IAccessible& s, VARIANT id, BSTR* out) {
      return s.get_accKeyboardShortcut(id, out);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    return runtime::GuardedCall([&]() -> HRESULT {
      const SkinWindowRecord* record = Record();
      if (!record) return RPC_E_DISCONNECTED;
      const int drawn = DrawnCount(*record);
      return AfterDrawnParts(standard_->get_accFocus(focus), focus, drawn);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return runtime::GuardedCall([&]() -> HRESULT {
      const SkinWindowRecord* record = Record();
      if (!record) return RPC_E_DISCONNECTED;
      const int drawn = DrawnCount(*record);
      return AfterDrawnParts(standard_->get_accSelection(selection), selection, drawn);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return ForPart(child, [&](const SkinWindowRecord&, Part part) {
      *action = nullptr;
      if (part.kind == PartKind::TitleButton) return TextAnswer(kPressAction, action);
      if (part.kind == PartKind::StatusPane) return S_FALSE;
      return standard_->get_accDefaultAction(StandardId(part), action);
    });
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return ForPart(child, [&](const SkinWindowRecord&, Part part) {
      return IsDrawn(part) ? DISP_E_MEMBERNOTFOUND : standard_->accSelect(flags, StandardId(part));
    });
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return ForPart(child, [&](const SkinWindowRecord& record, Part part) {
      if (!IsDrawn(part)) {
        return standard_->accLocation(left, top, width, height, StandardId(part));
      }
      const RECT rect = PartRect(record, part);
      POINT corner{rect.left, rect.top};
      ClientToScreen(window_, &corner);
      *left = corner.x;
      *top = corner.y;
      *width = rect.right - rect.left;
      *height = rect.bottom - rect.top;
      return S_OK;
    });
  }
  // The drawn parts are in a row ahead of the child windows: first child, next and previous walk
  // it; the next after the last drawn part is the first child window.
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return ForPart(start, [&](const SkinWindowRecord& record, Part part) {
      VariantInit(end);
      const int drawn = DrawnCount(record);
      const HWND firstWindow = GetWindow(window_, GW_CHILD);
      if (!IsDrawn(part)) {
        if (part.kind == PartKind::Self && drawn > 0 &&
            (direction == NAVDIR_FIRSTCHILD || (direction == NAVDIR_LASTCHILD && !firstWindow))) {
          *end = ChildId(direction == NAVDIR_FIRSTCHILD ? 1 : drawn);
          return S_OK;
        }
        return AfterDrawnParts(standard_->accNavigate(direction, StandardId(part), end), end,
                               drawn);
      }
      const LONG id = start.lVal;
      if (direction == NAVDIR_PREVIOUS && id > 1) {
        *end = ChildId(id - 1);
        return S_OK;
      }
      if (direction == NAVDIR_NEXT && id < drawn) {
        *end = ChildId(id + 1);
        return S_OK;
      }
      if (direction == NAVDIR_NEXT && firstWindow) {
        IDispatch* object = nullptr;
        const HRESULT result = AccessibleObjectFromWindow(firstWindow, OBJID_WINDOW, IID_IDispatch,
                                                          reinterpret_cast<void**>(&object));
        if (FAILED(result)) return result;
        end->vt = VT_DISPATCH;
        end->pdispVal = object;
        return S_OK;
      }
      return S_FALSE;
    });
  }
  // A child window at the point is the standard object's to answer; a drawn part under no child
  // window is ours.
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* hit) override {
    return runtime::GuardedCall([&]() -> HRESULT {
      if (!hit) return E_POINTER;
      VariantInit(hit);
      const int recordIndex = FindRecordIndex(window_);
      if (!recordIndex) return RPC_E_DISCONNECTED;
      const int drawn = DrawnCount(WindowRegistry[recordIndex]);
      POINT point{x, y};
      ScreenToClient(window_, &point);
      if (ChildWindowFromPointEx(window_, point, CWP_SKIPINVISIBLE) == window_) {
        if (const LONG id = DrawnPartAt(recordIndex, point)) {
          *hit = ChildId(id);
          return S_OK;
        }
      }
      return AfterDrawnParts(standard_->accHitTest(x, y, hit), hit, drawn);
    });
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return ForPart(child, [&](const SkinWindowRecord&, Part part) {
      if (part.kind == PartKind::StatusPane) return DISP_E_MEMBERNOTFOUND;
      if (part.kind != PartKind::TitleButton) {
        return standard_->accDoDefaultAction(StandardId(part));
      }
      return SetTimer(window_, kDeferredClickTimer + part.position, USER_TIMER_MINIMUM,
                      RunDeferredClick)
                 ? S_OK
                 : HRESULT_FROM_WIN32(GetLastError());
    });
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return ForPart(child, [&](const SkinWindowRecord&, Part part) {
      return IsDrawn(part) ? E_NOTIMPL : standard_->put_accName(StandardId(part), name);
    });
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return ForPart(child, [&](const SkinWindowRecord&, Part part) {
      return IsDrawn(part) ? E_NOTIMPL : standard_->put_accValue(StandardId(part), value);
    });
  }

  // --- IEnumVARIANT: the drawn parts' ids, then what the standard object enumerates ---
  HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* children, ULONG* fetched) override {
    return runtime::GuardedCall([&]() -> HRESULT {
      if (fetched) *fetched = 0;
      const SkinWindowRecord* record = Record();
      if (!record) return RPC_E_DISCONNECTED;
      const int drawn = DrawnCount(*record);
      ULONG given = 0;
      for (; given < count && enumerated_ < drawn; ++given)
        children[given] = ChildId(++enumerated_);
      if (given < count && standardChildren_) {
        ULONG more = 0;
        const HRESULT result = standardChildren_->Next(count - given, children + given, &more);
        if (FAILED(result)) {
          for (ULONG k = 0; k < given; ++k) VariantClear(&children[k]);
          return result;
        }
        for (ULONG k = given; k < given + more; ++k) AfterDrawnParts(S_OK, &children[k], drawn);
        given += more;
      }
      if (fetched) *fetched = given;
      return given == count ? S_OK : S_FALSE;
    });
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
    return runtime::GuardedCall([&]() -> HRESULT {
      const SkinWindowRecord* record = Record();
      if (!record) return RPC_E_DISCONNECTED;
      const int drawn = DrawnCount(*record);
      for (; count > 0 && enumerated_ < drawn; --count) ++enumerated_;
      if (count == 0) return S_OK;
      return standardChildren_ ? standardChildren_->Skip(count) : S_FALSE;
    });
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    return runtime::GuardedCall([&]() -> HRESULT {
      if (!Record()) return RPC_E_DISCONNECTED;
      enumerated_ = 0;
      return standardChildren_ ? standardChildren_->Reset() : S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT**) override { return E_NOTIMPL; }

 private:
  ~FrameAccessible() = default;

  // The window's record, looked up afresh: null once the window (or its skin) is gone.
  [[nodiscard]] const SkinWindowRecord* Record() const {
    const int recordIndex = FindRecordIndex(window_);
    return recordIndex ? &WindowRegistry[recordIndex] : nullptr;
  }

  // Runs `answer(record, part)` for the part `child` names, once the window is known to live; every
  // method given a child goes through here, under the guard.
  template <typename Answer>
  HRESULT ForPart(const VARIANT& child, Answer answer) {
    return runtime::GuardedCall([&]() -> HRESULT {
      const SkinWindowRecord* record = Record();
      if (!record) return RPC_E_DISCONNECTED;
      const Part part = PartOf(child, *record);
      if (part.kind == PartKind::None) return E_INVALIDARG;
      return answer(*record, part);
    });
  }

  // A text property the drawn parts lack (S_FALSE and no text); the standard object's otherwise.
  template <typename Get>
  HRESULT NoneForDrawn(const VARIANT& child, BSTR* text, Get get) {
    return ForPart(child, [&](const SkinWindowRecord&, Part part) {
      *text = nullptr;
      return IsDrawn(part) ? S_FALSE : get(*standard_.Get(), StandardId(part), text);
    });
  }

  LONG references_ = 1;
  HWND window_;
  ComPtr<IAccessible> standard_;
  ComPtr<IEnumVARIANT> standardChildren_;  // null when the standard object enumerates nothing
  int enumerated_ = 0;                     // drawn parts the enumeration has handed out
};

// A new accessible object of `window`'s client area through interface `riid`; the caller releases
// it.
HRESULT CreateFrameAccessible(HWND window, REFIID riid, void** object) {
  *object = nullptr;
  ComPtr<IAccessible> standard;
  const HRESULT made = CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                                 reinterpret_cast<void**>(standard.GetAddressOf()));
  if (FAILED(made)) return made;
  ComPtr<IEnumVARIANT> standardChildren;
  standard->QueryInterface(IID_IEnumVARIANT,
                           reinterpret_cast<void**>(standardChildren.GetAddressOf()));
  // Born with one reference, ours (MinGW's ComPtr::Attach would add one more).
  auto* created = new FrameAccessible(window, std::move(standard), std::move(standardChildren));
  const HRESULT result = created->QueryInterface(riid, object);
  created->Release();
  return result;
}

}  // namespace

std::optional<LRESULT> AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam) {
  if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) return std::nullopt;
  ComPtr<IAccessible> object;
  if (FAILED(CreateFrameAccessible(window, __uuidof(IAccessible),
                                   reinterpret_cast<void**>(object.GetAddressOf())))) {
    return std::nullopt;
  }
  // The system keeps its own reference for the caller; ours goes with `object`.
  const LRESULT answer = LresultFromObject(__uuidof(IAccessible), wParam, object.Get());
  if (FAILED(static_cast<HRESULT>(answer))) return std::nullopt;
  return answer;
}

}  // namespace skin
