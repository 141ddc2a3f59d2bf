// An allocation that throws inside a skinned window's paint, each allocation of the paint in turn:
// the exception stops at the frame procedure, the message goes on to the window's own procedure,
// which paints the window plain; the window lives on, the next paint is the skin's again pixel for
// pixel, and no GDI object is left behind.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "runtime/scoped_gdi.h"
#include "skin/core/registry.h"
#include "tests/engine/skin_window_fixture.h"
#include "tests/support/gdi_objects.h"
#include "tests/support/pixels.h"

namespace {

// Allocations on this thread while `counting`; the one numbered `failAt` (from 1) throws instead.
struct AllocationFault {
  bool counting = false;
  int count = 0;
  int failAt = 0;
  bool thrown = false;
};
thread_local AllocationFault fault;

}  // namespace

// Every allocation of the program comes through here: the seam that makes one of them throw.
void* operator new(std::size_t size) {
  if (fault.counting && ++fault.count == fault.failAt) {
    fault.thrown = true;
    throw std::bad_alloc();
  }
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}

namespace {

using test_support::ClientShot;
using test_support::LiveGdiObjects;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

// WM_PAINT messages that reached the window's own procedure: behind the frame procedure only a
// paint the skin gave up on gets there.
int& PaintsSeenBehind() {
  static int seen = 0;
  return seen;
}

LRESULT CALLBACK OwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) ++PaintsSeenBehind();
  return DefWindowProcA(window, message, wParam, lParam);
}

// A class whose background is the system's button face: the plain look.
const char* PlainClass() {
  static const ATOM atom = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = OwnProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = "QuizmoorThrownInPaint";
    return RegisterClassA(&windowClass);
  }();
  return atom ? "QuizmoorThrownInPaint" : nullptr;
}

test_support::Rgb PlainColour() { return test_support::RgbOf(GetSysColor(COLOR_BTNFACE)); }

// Whether the window's region (its rounded outline) holds the client point (x, y); a window
// without a region holds every point.
bool InWindowRegion(HWND window, int x, int y) {
  const runtime::OwnedGdiObject<HRGN> region(CreateRectRgn(0, 0, 0, 0));
  if (GetWindowRgn(window, region.Get()) == ERROR) return true;
  return PtInRegion(region.Get(), x, y) != FALSE;
}

// A visible popup of the plain class skinned with a status bar by an engine of its own (no test
// double in between, whose own allocations would be counted), painted once.
class ThrownInPaint : public skin_window_test::SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    skin::EngineObject = &plain_;
    window_ = CreateWindowExA(0, PlainClass(), "thrown in paint", WS_POPUP | WS_VISIBLE, 0, 0, 320,
                              200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
    plain_.SkinWindow(window_, {.statusBarHeight = 22});
    recordIndex_ = skin::FindRecordIndex(window_);
    ASSERT_NE(recordIndex_, 0);
    Repaint();
  }
  void TearDown() override {
    DestroyWindow(window_);
    SkinTest::TearDown();
  }

  // One synchronous repaint of the whole window, the frame composed afresh. (A repaint that only
  // presents the composed frame again allocates nothing.)
  void Repaint() {
    skin::WindowRegistry[recordIndex_].needsFullRepaint = 1;
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }

  // The repaint with allocations counted, the one numbered `failAt` failing (0: none): how many
  // there were.
  int RepaintCounted(int failAt) {
    fault = {.counting = true, .failAt = failAt};
    Repaint();
    fault.counting = false;
    return fault.count;
  }

  // Client pixels within the window's region that are not the plain background.
  int NotPlain() {
    RECT client{};
    GetClientRect(window_, &client);
    const ClientShot shot(window_);
    int count = 0;
    for (int y = 0; y < client.bottom; ++y) {
      for (int x = 0; x < client.right; ++x) {
        count += InWindowRegion(window_, x, y) && shot.At(x, y) != PlainColour();
      }
    }
    return count;
  }

  skin::SkinEngine plain_;
  HWND window_ = nullptr;
  int recordIndex_ = 0;
};

TEST_F(ThrownInPaint, EachAllocationFailingLeavesThePlainWindowThenTheSkinReturns) {
  const ClientShot skinned(window_);
  ASSERT_GT(NotPlain(), 0) << "the skin is not drawn";
  const int allocations = RepaintCounted(0);
  ASSERT_FALSE(fault.thrown);
  ASSERT_EQ(ClientShot(window_).Differences(skinned), 0);
  ASSERT_GT(allocations, 0) << "the paint allocates nothing: no fault to inject";

  const int objects = LiveGdiObjects();
  for (int failAt = 1; failAt <= allocations; ++failAt) {
    SCOPED_TRACE("allocation " + std::to_string(failAt) + " of " + std::to_string(allocations));
    PaintsSeenBehind() = 0;
    RepaintCounted(failAt);
    ASSERT_TRUE(fault.thrown);
    ASSERT_TRUE(IsWindow(window_));
    EXPECT_EQ(skin::FindRecordIndex(window_), recordIndex_);
    EXPECT_EQ(PaintsSeenBehind(), 1);
    EXPECT_EQ(NotPlain(), 0);

    PaintsSeenBehind() = 0;
    Repaint();
    EXPECT_EQ(ClientShot(window_).Differences(skinned), 0);
    EXPECT_EQ(PaintsSeenBehind(), 0);
    EXPECT_EQ(LiveGdiObjects(), objects);
  }
}

}  // namespace
