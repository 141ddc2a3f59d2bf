// A skinned window's accessible object as a screen reader in this process uses it: the drawn title
// buttons and status panes found by point and by walking the tree, their states under real pointer
// input, their clicks, the child windows beside them, and what a held object answers once the
// window is gone.
#include <windows.h>

#include <oleacc.h>
#include <wrl/client.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/child_id.h"
#include "tests/engine/skin_window_fixture.h"
#include "tests/support/com_apartment.h"
#include "tests/support/pointer.h"
#include "tests/support/pump.h"
#include "tools/accessible_tree.h"

namespace {

using Microsoft::WRL::ComPtr;
using runtime::ChildId;
using namespace skin_window_test;
using accessible_tree::WindowOf;
using test_support::MovePointer;
using test_support::PointerEvent;
using test_support::SendPointer;
using test_support::WaitFor;

const auto* const kGdiplus = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);
const auto* const kCom = ::testing::AddGlobalTestEnvironment(new test_support::ComApartment);

// The middle of a client rectangle, on the screen.
POINT MiddleOnScreen(HWND window, const RECT& rect) {
  POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  ClientToScreen(window, &point);
  return point;
}

RECT OnScreen(HWND window, const RECT& rect) {
  POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  MapWindowPoints(window, nullptr, corners, 2);
  return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// A drawn part of the window: its child id, name, role and client rectangle, as the record has it.
struct DrawnPart {
  LONG child;
  std::wstring name;
  LONG role;
  RECT rect;
};

// A shown skinned window at the screen's top-left with minimize, maximize and close, a status bar
// of two panes, and a push button and an edit box inside.
class FrameAccessibleTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    // Left on the strip by an earlier test, the pointer would light a title button.
    MovePointer({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
    window_ = TopLevel(WS_POPUP | WS_VISIBLE | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    button_ = Child(window_, "BUTTON", BS_PUSHBUTTON, 10, 120);
    edit_ = Child(window_, "EDIT", 0, 10, 160);
    engine_.SkinWindow(window_,
                       {.statusBarHeight = 25,
                        .statusPanes = runtime::CountedArray<skin::StatusPane>{
                            {.width = 120, .text = "第一格"}, {.width = -1, .text = "第二格"}}});
    recordIndex_ = skin::PropertyInt(window_, skin::property::Hw_lbID);
    ASSERT_GT(recordIndex_, 0);
    test_support::Pump(0);
  }

  // The title buttons, then the panes, as the object numbers them.
  std::vector<DrawnPart> DrawnParts() {
    const skin::SkinWindowRecord& record = Record(recordIndex_);
    std::vector<DrawnPart> parts;
    for (int k = 1; k <= record.titleButtons.Count(); ++k) {
      const gdip::RectF& r = record.titleButtons[k].rect;
      parts.push_back({k,
                       runtime::Widened(CP_ACP, record.titleButtons[k].tip),
                       ROLE_SYSTEM_PUSHBUTTON,
                       {static_cast<LONG>(r.X), static_cast<LONG>(r.Y),
                        static_cast<LONG>(r.X + r.Width), static_cast<LONG>(r.Y + r.Height)}});
    }
    for (int k = 1; k <= record.statusPaneRects.Count(); ++k) {
      const skin::PaneRect& r = record.statusPaneRects[k];
      parts.push_back({record.titleButtons.Count() + k,
                       runtime::Widened(CP_ACP, record.statusPanes[k].text),
                       ROLE_SYSTEM_STATICTEXT,
                       {r.x, r.y, r.x + r.width, r.y + r.height}});
    }
    return parts;
  }

  ComPtr<IAccessible> ClientObject() {
    ComPtr<IAccessible> object;
    EXPECT_EQ(
        AccessibleObjectFromWindow(window_, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(object.GetAddressOf())),
        S_OK);
    return object;
  }

  LONG StateOf(IAccessible* object, LONG child) {
    VARIANT state;
    VariantInit(&state);
    EXPECT_EQ(object->get_accState(ChildId(child), &state), S_OK);
    return state.vt == VT_I4 ? state.lVal : -1;
  }

  HWND window_ = nullptr;
  HWND button_ = nullptr;
  HWND edit_ = nullptr;
  int recordIndex_ = 0;
};

TEST_F(FrameAccessibleTest, EachDrawnPartIsFoundByPointWithItsNameRoleAndLocation) {
  const std::vector<DrawnPart> parts = DrawnParts();
  ASSERT_EQ(parts.size(), 5u);
  EXPECT_EQ(parts[0].name, L"最小化");
  EXPECT_EQ(parts[1].name, L"最大化");
  EXPECT_EQ(parts[2].name, L"关闭");
  EXPECT_EQ(parts[3].name, L"第一格");
  EXPECT_EQ(parts[4].name, L"第二格");
  for (const DrawnPart& part : parts) {
    SCOPED_TRACE(testing::Message() << "child " << part.child);
    ComPtr<IAccessible> object;
    VARIANT child;
    VariantInit(&child);
    ASSERT_EQ(AccessibleObjectFromPoint(MiddleOnScreen(window_, part.rect), object.GetAddressOf(),
                                        &child),
              S_OK);
    ASSERT_EQ(child.vt, VT_I4);
    EXPECT_EQ(child.lVal, part.child);
    const accessible_tree::Element found = accessible_tree::Describe(object, child.lVal, 0);
    EXPECT_EQ(found.name, part.name);
    EXPECT_EQ(found.role, part.role);
    const RECT expected = OnScreen(window_, part.rect);
    EXPECT_TRUE(EqualRect(&found.location, &expected))
        << found.location.left << "," << found.location.top << " - " << found.location.right << ","
        << found.location.bottom;
    EXPECT_EQ(found.defaultAction, part.role == ROLE_SYSTEM_PUSHBUTTON ? L"按下" : L"");
  }
}

TEST_F(FrameAccessibleTest, WalkingTheTreeFindsTheDrawnPartsThenTheChildWindows) {
  const std::vector<accessible_tree::Element> tree = accessible_tree::Walk(window_);
  std::vector<std::wstring> drawn;
  std::vector<HWND> windows;
  for (const accessible_tree::Element& element : tree) {
    if (element.depth != 1) continue;
    if (element.child == CHILDID_SELF) {
      windows.push_back(WindowOf(element.object.Get()));
    } else {
      EXPECT_TRUE(windows.empty()) << "a drawn part after a child window";
      drawn.push_back(element.name);
    }
  }
  EXPECT_EQ(drawn,
            (std::vector<std::wstring>{L"最小化", L"最大化", L"关闭", L"第一格", L"第二格"}));
  EXPECT_EQ(windows, (std::vector<HWND>{button_, edit_}));

  const ComPtr<IAccessible> object = ClientObject();
  LONG count = 0;
  ASSERT_EQ(object->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 5 + 2);
}

// The drawn parts are a row ahead of the child windows: the first child is the first drawn part,
// and the next after the last drawn part is the first child window.
TEST_F(FrameAccessibleTest, NavigationWalksTheDrawnPartsOnToTheChildWindows) {
  const ComPtr<IAccessible> object = ClientObject();
  struct Case {
    LONG direction, start;
    HRESULT result;
    LONG child;   // the child id reached, when a drawn part is
    HWND window;  // the child window reached, when one is
  };
  const Case cases[] = {
      {NAVDIR_FIRSTCHILD, CHILDID_SELF, S_OK, 1, nullptr},
      {NAVDIR_NEXT, 1, S_OK, 2, nullptr},
      {NAVDIR_NEXT, 4, S_OK, 5, nullptr},
      {NAVDIR_NEXT, 5, S_OK, 0, button_},
      {NAVDIR_PREVIOUS, 3, S_OK, 2, nullptr},
      {NAVDIR_PREVIOUS, 1, S_FALSE, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << " from " << c.start);
    VARIANT end;
    VariantInit(&end);
    ASSERT_EQ(object->accNavigate(c.direction, ChildId(c.start), &end), c.result);
    if (c.window) {
      ASSERT_EQ(end.vt, VT_DISPATCH);
      ComPtr<IAccessible> reached;
      ASSERT_EQ(end.pdispVal->QueryInterface(__uuidof(IAccessible),
                                             reinterpret_cast<void**>(reached.GetAddressOf())),
                S_OK);
      EXPECT_EQ(WindowOf(reached.Get()), c.window);
    } else if (c.result == S_OK) {
      ASSERT_EQ(end.vt, VT_I4);
      EXPECT_EQ(end.lVal, c.child);
    } else {
      EXPECT_EQ(end.vt, VT_EMPTY);
    }
    VariantClear(&end);
  }
  // A drawn part has no object of its own.
  IDispatch* child = reinterpret_cast<IDispatch*>(1);
  EXPECT_EQ(object->get_accChild(ChildId(2), &child), S_FALSE);
  EXPECT_EQ(child, nullptr);
}

// The skin leaves a child control's own object as the system makes it: a skinned push button and a
// plain one, in a window the engine never saw, say the same.
TEST_F(FrameAccessibleTest, AChildControlKeepsTheSystemsObject) {
  bool skinned = false;
  for (const skin::ButtonEntry& entry : Record(recordIndex_).buttonList) {
    skinned |= entry.window == button_;
  }
  ASSERT_TRUE(skinned);
  const HWND plainWindow = TopLevel(WS_POPUP);
  const HWND plain = Child(plainWindow, "BUTTON", BS_PUSHBUTTON, 10, 120);
  for (const LONG id : {OBJID_WINDOW, OBJID_CLIENT}) {
    ComPtr<IAccessible> skinned, reference;
    ASSERT_EQ(AccessibleObjectFromWindow(button_, id, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(skinned.GetAddressOf())),
              S_OK);
    ASSERT_EQ(AccessibleObjectFromWindow(plain, id, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(reference.GetAddressOf())),
              S_OK);
    const accessible_tree::Element a = accessible_tree::Describe(skinned, CHILDID_SELF, 0);
    const accessible_tree::Element b = accessible_tree::Describe(reference, CHILDID_SELF, 0);
    if (id == OBJID_CLIENT) {
      EXPECT_EQ(a.name, L"child");
    }
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.role, b.role);
  }

  // A point on the button reaches the button's own object, not the window's.
  RECT rect{};
  GetWindowRect(button_, &rect);
  ComPtr<IAccessible> object;
  VARIANT child;
  VariantInit(&child);
  ASSERT_EQ(AccessibleObjectFromPoint({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2},
                                      object.GetAddressOf(), &child),
            S_OK);
  EXPECT_EQ(WindowOf(object.Get()), button_);
}

TEST_F(FrameAccessibleTest, AButtonIsHotUnderThePointerAndPressedWhileHeld) {
  const ComPtr<IAccessible> object = ClientObject();
  const DrawnPart maximize = DrawnParts()[1];
  const auto state = [&] { return StateOf(object.Get(), maximize.child); };
  EXPECT_EQ(state() & (STATE_SYSTEM_HOTTRACKED | STATE_SYSTEM_PRESSED), 0);

  MovePointer(MiddleOnScreen(window_, maximize.rect));
  EXPECT_TRUE(WaitFor([&] { return state() == STATE_SYSTEM_HOTTRACKED; })) << state();
  SendPointer({PointerEvent(MOUSEEVENTF_LEFTDOWN)});
  EXPECT_TRUE(WaitFor([&] { return state() == (STATE_SYSTEM_HOTTRACKED | STATE_SYSTEM_PRESSED); }))
      << state();
  // Off the strip before the release, so that nothing is clicked.
  MovePointer(MiddleOnScreen(window_, {10, 60, 10, 60}));
  SendPointer({PointerEvent(MOUSEEVENTF_LEFTUP)});
  EXPECT_TRUE(WaitFor([&] { return state() == 0; })) << state();
  EXPECT_FALSE(IsZoomed(window_));
}

// The click runs after the call has returned, as a click of the pointer would.
TEST_F(FrameAccessibleTest, TheDefaultActionOfMinimizeMinimizesTheWindow) {
  const ComPtr<IAccessible> object = ClientObject();
  ASSERT_EQ(object->accDoDefaultAction(ChildId(DrawnParts()[0].child)), S_OK);
  EXPECT_FALSE(IsIconic(window_));
  EXPECT_TRUE(WaitFor([&] { return IsIconic(window_) != FALSE; }));
  // A pane has no action.
  EXPECT_EQ(object->accDoDefaultAction(ChildId(DrawnParts()[3].child)), DISP_E_MEMBERNOTFOUND);
}

// Every call takes and gives back references in step, the system's hand-over included, and the
// last release ends the object.
TEST_F(FrameAccessibleTest, AnObjectHeldPastItsWindowAnswersWithAnErrorAndGoesWithTheLastRelease) {
  IAccessible* object = ClientObject().Detach();
  ASSERT_NE(object, nullptr);
  std::vector<VARIANT> children(7);
  LONG got = 0;
  ASSERT_EQ(AccessibleChildren(object, 0, 7, children.data(), &got), S_OK);
  EXPECT_EQ(got, 7);
  for (VARIANT& child : children) VariantClear(&child);
  const POINT onClose = MiddleOnScreen(window_, DrawnParts()[2].rect);
  VARIANT hit;
  ASSERT_EQ(object->accHitTest(onClose.x, onClose.y, &hit), S_OK);
  EXPECT_EQ(hit.vt, VT_I4);
  EXPECT_EQ(hit.lVal, 3);

  DestroyWindow(window_);
  BSTR name = nullptr;
  EXPECT_EQ(object->get_accName(ChildId(1), &name), RPC_E_DISCONNECTED);
  EXPECT_EQ(name, nullptr);
  LONG count = 0;
  EXPECT_EQ(object->get_accChildCount(&count), RPC_E_DISCONNECTED);
  EXPECT_EQ(object->accHitTest(onClose.x, onClose.y, &hit), RPC_E_DISCONNECTED);
  EXPECT_EQ(object->accDoDefaultAction(ChildId(1)), RPC_E_DISCONNECTED);
  EXPECT_EQ(AccessibleChildren(object, 0, 7, children.data(), &got), RPC_E_DISCONNECTED);
  EXPECT_EQ(object->Release(), 0u);
}

}  // namespace
