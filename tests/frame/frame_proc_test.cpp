// The frame window procedure, installed on real windows in front of a procedure that records what
// is passed on: sizing and dragging zones with their cursors, the title-button fades and clicks,
// painting, the window flags, tracking sizes and the work-area fit, the control-colour answers,
// owner-drawn buttons, invalidations, the children clipped out of a present, trimming on
// deactivation, and forgetting destroyed windows.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "skin/core/property_names.h"
#include "skin/frame/frame_paint.h"
#include "skin/frame/title_buttons.h"
#include "skin/paint/window_geometry.h"
#include "skin/trim/memory_trim.h"
#include "tests/frame/frame_fixture.h"
#include "tests/support/pump.h"

namespace {

using namespace frame_test;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

// A message that reached the previous procedure.
struct Seen {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

std::vector<Seen>& SeenMessages() {
  static std::vector<Seen> seen;
  return seen;
}

// What the previous procedure answers to this message, so that tests can see its result returned.
constexpr UINT kProbe = WM_APP + 1;
constexpr LRESULT kProbeAnswer = 0x5A5A;

// The previous procedure of the skinned test windows: records every message. It keeps system
// commands and caption presses from the system, so no window is really sized, moved or closed.
// While a window is being forgotten it sends itself two more messages, as the system may.
LRESULT CALLBACK Recorder(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  SeenMessages().push_back({message, wParam, lParam});
  switch (message) {
    case WM_SYSCOMMAND:
    case WM_NCLBUTTONDOWN:
      return 0;
    case kProbe:
      return kProbeAnswer;
    case WM_NCDESTROY:
      SendMessageA(window, WM_TIMER, reinterpret_cast<WPARAM>(window), 0);
      SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
      break;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

std::vector<Seen> SeenOf(UINT message) {
  std::vector<Seen> out;
  for (const Seen& seen : SeenMessages()) {
    if (seen.message == message) out.push_back(seen);
  }
  return out;
}

// The engine with the painting operations that the procedure calls recorded and carried out, and
// the title-button clicks recorded only. A title button outside the list is recorded instead of
// painted, so that a wrong position fails a test rather than ending the program.
class RecordingEngine : public skin::SkinEngine {
 public:
  struct ButtonPaint {
    int k;
    bool pressed;
    int alpha;
    bool operator==(const ButtonPaint&) const = default;
  };

  void PaintTitleButton(int recordIndex, int k, gdip::Graphics* graphics, bool pressed,
                        int hoverAlpha) override {
    if (!graphics) buttonPaints.push_back({k, pressed, hoverAlpha});  // not a frame composition's
    if (k < 1 || k > skin::WindowRegistry[recordIndex].titleButtons.Count()) return;
    SkinEngine::PaintTitleButton(recordIndex, k, graphics, pressed, hoverAlpha);
  }
  void TitleButtonAction(int, int button) override { actions.push_back(button); }
  void PaintFrame(int recordIndex, bool present) override {
    framePaints.push_back(present);
    SkinEngine::PaintFrame(recordIndex, present);
  }
  MONITORINFO MonitorOf(HWND window) override {
    return monitor ? *monitor : SkinEngine::MonitorOf(window);
  }
  void PresentFrame(int recordIndex, HDC dc) override {
    ++presents;
    SkinEngine::PresentFrame(recordIndex, dc);
  }
  void PaintCaption(int recordIndex, gdip::Graphics* graphics,
                    const std::optional<runtime::Text>& text) override {
    if (!graphics) captions.push_back(text);
    SkinEngine::PaintCaption(recordIndex, graphics, text);
  }

  void Clear() {
    buttonPaints.clear();
    actions.clear();
    framePaints.clear();
    presents = 0;
    captions.clear();
  }

  std::vector<ButtonPaint> buttonPaints;
  std::vector<int> actions;
  std::vector<bool> framePaints;  // the present flag of each composition
  int presents = 0;
  std::vector<std::optional<runtime::Text>> captions;
  std::optional<MONITORINFO> monitor;  // given: the monitor every window is on
};

using Paint = RecordingEngine::ButtonPaint;

HCURSOR SystemCursor(LPCSTR id) { return LoadCursorA(nullptr, id); }

class FrameProcTest : public FrameTest {
 protected:
  // Centres of the three standard buttons on a 300-pixel-wide window (strip at x = 206).
  static constexpr POINT kMinimizeAt{221, 10}, kMaximizeAt{248, 10}, kCloseAt{282, 10};

  void SetUp() override {
    FrameTest::SetUp();
    proc_.gripWidth = 3;
    skin::SkinControls = 1;
    skin::ControlVeilGiven = 0;
    skin::ControlVeilAlpha = 160;
    SeenMessages().clear();
  }
  void TearDown() override {
    for (HWND window : hidden_) {
      if (IsWindow(window)) DestroyWindow(window);  // while their procedure still lives
    }
    Uninstall();
    skin::ControlVeilGiven = 0;
    FrameTest::TearDown();
  }

  // The shared window skinned by hand with a 300 x 200 client area, sizable and maximizable, its
  // frame composed, and the frame procedure in front of Recorder.
  void Skin(runtime::CountedArray<skin::TitleButton> buttons = StandardButtons()) {
    Uninstall();
    MakeWindow(300, 200, std::move(buttons));
    Record().sizable = 1;
    Record().maximizeButton = 1;
    Record().minTrackWidth = 200;
    Record().minTrackHeight = 150;
    Record().maxTrackWidth = 640;
    Record().maxTrackHeight = 480;
    Compose();
    Install(window_);
    replaced_ = true;
    proc_.Clear();
    SeenMessages().clear();
  }

  // Puts the frame procedure of `proc_` in front of Recorder on `window`.
  void Install(HWND window) {
    SetPropA(window, skin::property::Hw_hProc, reinterpret_cast<HANDLE>(Recorder));
    const LONG_PTR old =
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc_.FrameProcedure()));
    if (window == window_) classProc_ = old;
  }

  // The shared window gets its own procedure back; queued timer and hover messages are dropped.
  void Uninstall() {
    if (!replaced_) return;
    KillTimer(window_, reinterpret_cast<UINT_PTR>(window_));
    for (MSG msg; PeekMessageA(&msg, window_, WM_TIMER, WM_TIMER, PM_REMOVE) ||
                  PeekMessageA(&msg, window_, WM_MOUSEHOVER, WM_MOUSELEAVE, PM_REMOVE);) {
    }
    SetWindowLongPtrA(window_, GWLP_WNDPROC, classProc_);
    RemovePropA(window_, skin::property::Hw_hProc);
    replaced_ = false;
  }

  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(window_, message, wParam, lParam);
  }
  LRESULT SendAt(UINT message, POINT point) {
    return Send(message, 0, MAKELPARAM(point.x, point.y));
  }
  void Tick() { Send(WM_TIMER, reinterpret_cast<WPARAM>(window_)); }

  // A hidden top-level window with a 300 x 200 client area, skinned, its frame composed, with the
  // recorder as the procedure its messages go on to. The caller destroys the window.
  HWND HiddenSkinnedWindow(bool maximizeButton = false) {
    const DWORD boxes = WS_MINIMIZEBOX | (maximizeButton ? WS_MAXIMIZEBOX : 0);
    const HWND window = CreateWindowExA(0, TestWindowClass(), "", WS_POPUP | boxes, 0, 0, 300, 200,
                                        nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    proc_.SkinWindow(window, {.titleBarHeight = kTitleHeight});
    SetPropA(window, skin::property::Hw_hProc, reinterpret_cast<HANDLE>(Recorder));
    skin::PaintFrame(proc_.Shared(), skin::FindRecordIndex(window), false);
    hidden_.push_back(window);
    return window;
  }

  RecordingEngine proc_;

 private:
  bool replaced_ = false;
  LONG_PTR classProc_ = 0;
  std::vector<HWND> hidden_;
};

// --- Sizing and dragging ---

TEST_F(FrameProcTest, PressesSizeFromTheEdgesAndCornersAndDragByTheTitleBar) {
  Skin();
  enum Window { kSizable, kFixed, kMaximized, kNoTitleButtons };
  struct Case {
    Window window;
    POINT point;
    WPARAM command;  // the sizing command sent, 0 for none
    LPCSTR cursor;   // the cursor shown on moving there and on pressing; null: left as it was
    bool drag;       // a caption press is sent
    int pressed;     // the title button shown pressed
  };
  const Case cases[] = {
      // On a 300 x 200 client area with the title bar 30 high: corner, edge, corner, title bar.
      {kSizable, {2, 5}, 0xF004, IDC_SIZENWSE, false, 0},
      {kSizable, {2, 50}, 0xF001, IDC_SIZEWE, false, 0},
      {kSizable, {2, 195}, 0xF007, IDC_SIZENESW, false, 0},
      {kSizable, {150, 15}, 0, nullptr, true, 0},
      // Edges: 3-pixel strips that stop 10 pixels short of the corners.
      {kSizable, {3, 11}, 0xF001, IDC_SIZEWE, false, 0},
      {kSizable, {2, 189}, 0xF001, IDC_SIZEWE, false, 0},
      {kSizable, {4, 50}, 0, nullptr, false, 0},
      {kSizable, {297, 100}, 0xF002, IDC_SIZEWE, false, 0},
      {kSizable, {296, 100}, 0, nullptr, false, 0},
      {kSizable, {11, 2}, 0xF003, IDC_SIZENS, false, 0},
      {kSizable, {150, 3}, 0xF003, IDC_SIZENS, false, 0},
      {kSizable, {150, 4}, 0, nullptr, true, 0},
      {kSizable, {150, 197}, 0xF006, IDC_SIZENS, false, 0},
      {kSizable, {289, 197}, 0xF006, IDC_SIZENS, false, 0},
      {kSizable, {150, 196}, 0, nullptr, false, 0},
      // Corners: 10 x 10 squares.
      {kSizable, {10, 10}, 0xF004, IDC_SIZENWSE, false, 0},
      {kSizable, {10, 11}, 0, nullptr, true, 0},
      {kSizable, {2, 190}, 0xF007, IDC_SIZENESW, false, 0},
      {kSizable, {290, 2}, 0xF005, IDC_SIZENESW, false, 3},  // above the strip, yet on the button
      {kSizable, {290, 190}, 0xF008, IDC_SIZENWSE, false, 0},
      {kSizable, {299, 199}, 0xF008, IDC_SIZENWSE, false, 0},
      // The title buttons take a press on the strip; just left of it the title bar drags.
      {kSizable, {kMinimizeAt.x, kMinimizeAt.y}, 0, nullptr, false, 1},
      // A corner to the cursor, but the button takes the press.
      {kSizable, {295, 5}, 0, IDC_SIZENESW, false, 3},
      {kSizable, {205, 10}, 0, nullptr, true, 0},
      // A window that is not sizable only drags, by its title bar.
      {kFixed, {2, 5}, 0, nullptr, true, 0},
      {kFixed, {2, 50}, 0, nullptr, false, 0},
      {kFixed, {299, 199}, 0, nullptr, false, 0},
      // A maximized window neither sizes nor drags, but its buttons still press.
      {kMaximized, {2, 50}, 0, nullptr, false, 0},
      {kMaximized, {150, 15}, 0, nullptr, false, 0},
      {kMaximized, {kMaximizeAt.x, kMaximizeAt.y}, 0, nullptr, false, 2},
      // Without title buttons the frame takes no presses at all.
      {kNoTitleButtons, {2, 50}, 0, nullptr, false, 0},
      {kNoTitleButtons, {150, 15}, 0, nullptr, false, 0},
  };
  const HCURSOR arrow = SystemCursor(IDC_ARROW);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "window " << c.window << " at " << c.point.x << ","
                                    << c.point.y);
    Record().sizable = c.window != kFixed;
    Record().maximized = c.window == kMaximized;
    Record().titleButtonsShown = c.window != kNoTitleButtons;
    Record().pointerInside = 1;
    Record().needsFullRepaint = 0;
    proc_.hoveredButton = 0;
    const HCURSOR expected = c.cursor && c.window == kSizable ? SystemCursor(c.cursor) : arrow;

    SetCursor(arrow);
    SendAt(WM_MOUSEMOVE, c.point);
    EXPECT_EQ(GetCursor(), expected) << "on moving";

    SetCursor(arrow);
    SeenMessages().clear();
    proc_.Clear();
    SendAt(WM_LBUTTONDOWN, c.point);
    std::vector<WPARAM> commands;
    for (const Seen& seen : SeenOf(WM_SYSCOMMAND)) commands.push_back(seen.wParam);
    const std::vector<WPARAM> expectedCommands =
        c.command ? std::vector<WPARAM>{c.command} : std::vector<WPARAM>{};
    EXPECT_EQ(commands, expectedCommands);
    EXPECT_EQ(GetCursor(), c.command ? SystemCursor(c.cursor) : arrow) << "on pressing";
    EXPECT_EQ(Record().needsFullRepaint, c.command ? 1 : 0);
    const std::vector<Seen> drags = SeenOf(WM_NCLBUTTONDOWN);
    ASSERT_EQ(drags.size(), c.drag ? 1u : 0u);
    if (c.drag) {
      EXPECT_EQ(drags[0].wParam, static_cast<WPARAM>(HTCAPTION));
      EXPECT_EQ(drags[0].lParam, 0);
    }
    const std::vector<Paint> pressed =
        c.pressed ? std::vector<Paint>{{c.pressed, true, 0}} : std::vector<Paint>{};
    EXPECT_EQ(proc_.buttonPaints, pressed);
    EXPECT_EQ(proc_.hoveredButton, c.pressed);
    EXPECT_EQ(SeenOf(WM_LBUTTONDOWN).size(), 1u) << "the press goes on";
  }
}

// --- Title-button fades and clicks ---

TEST_F(FrameProcTest, MovingAcrossTheButtonsFadesEachInAndOutInEightTicks) {
  Skin();
  Send(WM_MOUSEHOVER);
  auto ticks = [&](int count) {
    proc_.Clear();
    for (int i = 0; i < count; ++i) Tick();
    return proc_.buttonPaints;
  };

  // Entering the first button: no fade-out yet, so nothing is painted on the move itself.
  SendAt(WM_MOUSEMOVE, kMinimizeAt);
  EXPECT_TRUE(proc_.buttonPaints.empty());
  EXPECT_EQ(Record().fadeTimerRunning, 1);
  EXPECT_EQ(Record().hoveredTitleButton, 1);
  std::vector<Paint> fadeIn;
  for (int step = 1; step <= 8; ++step) fadeIn.push_back({1, false, 30 * step});
  EXPECT_EQ(ticks(8), fadeIn);
  EXPECT_TRUE(ticks(2).empty()) << "a finished fade paints no more";

  // On to the next button: the first one's fade-out and the second one's fade-in run together.
  // The fade-out slot still names no button here; painting "its" button would name position 0.
  proc_.Clear();
  SendAt(WM_MOUSEMOVE, kMaximizeAt);
  EXPECT_TRUE(proc_.buttonPaints.empty());
  std::vector<Paint> both;
  for (int step = 1; step <= 8; ++step) {
    both.push_back({2, false, 30 * step});
    both.push_back({1, false, 240 - 30 * step});
  }
  EXPECT_EQ(ticks(8), both);

  // A move while a fade-out runs ends that fade-out at once, in the plain look.
  SendAt(WM_MOUSEMOVE, kCloseAt);
  ticks(3);
  proc_.Clear();
  SendAt(WM_MOUSEMOVE, kMinimizeAt);
  EXPECT_EQ(proc_.buttonPaints, (std::vector<Paint>{{2, false, 0}}));
  EXPECT_EQ(ticks(1), (std::vector<Paint>{{1, false, 30}, {3, false, 210}}));
  EXPECT_EQ(Record().fadeTimerRunning, 1) << "the pointer is still on the strip";
}

// The hover notification comes only after the pointer has rested; ticks that come before it
// still run the whole fade-in, and the button fades out once the pointer moves off the strip.
TEST_F(FrameProcTest, AFadeStartedBeforeTheHoverNotificationRunsItsCourse) {
  Skin();
  SendAt(WM_MOUSEMOVE, kMinimizeAt);
  EXPECT_EQ(Record().pointerInside, 1) << "a movement in the window puts the pointer inside";
  proc_.Clear();
  for (int i = 0; i < 8; ++i) Tick();
  std::vector<Paint> fadeIn;
  for (int step = 1; step <= 8; ++step) fadeIn.push_back({1, false, 30 * step});
  EXPECT_EQ(proc_.buttonPaints, fadeIn);
  EXPECT_EQ(Record().hoveredTitleButton, 1);
  Send(WM_MOUSEHOVER);

  SendAt(WM_MOUSEMOVE, {60, 100});
  proc_.Clear();
  for (int i = 0; i < 8; ++i) Tick();
  std::vector<Paint> fadeOut;
  for (int step = 1; step <= 8; ++step) fadeOut.push_back({1, false, 240 - 30 * step});
  EXPECT_EQ(proc_.buttonPaints, fadeOut);
  EXPECT_EQ(Record().fadeTimerRunning, 0);
}

TEST_F(FrameProcTest, LeavingOverAHighlightedButtonFadesItOutAndStopsTheTimer) {
  Skin();
  Send(WM_MOUSEHOVER);
  SendAt(WM_MOUSEMOVE, kMaximizeAt);
  for (int i = 0; i < 8; ++i) Tick();

  proc_.Clear();
  Send(WM_MOUSELEAVE);
  EXPECT_EQ(Record().pointerInside, 0);
  EXPECT_EQ(Record().hoveredTitleButton, 0);
  EXPECT_TRUE(proc_.buttonPaints.empty()) << "the fade-in had ended";
  for (int step = 1; step <= 8; ++step) {
    SCOPED_TRACE(testing::Message() << "tick " << step);
    ASSERT_EQ(Record().fadeOut.button, 2) << "stopped early";
    proc_.Clear();
    Tick();
    EXPECT_EQ(proc_.buttonPaints, (std::vector<Paint>{{2, false, 240 - 30 * step}}));
  }
  EXPECT_EQ(Record().fadeTimerRunning, 0);
  EXPECT_EQ(Record().fadeOut.button, 0);
  EXPECT_EQ(Record().fadeIn.button, 0);
  EXPECT_FALSE(KillTimer(window_, reinterpret_cast<UINT_PTR>(window_))) << "the timer still runs";
  proc_.Clear();
  Tick();
  EXPECT_TRUE(proc_.buttonPaints.empty());
}

TEST_F(FrameProcTest, LeavingRightAfterTheFirstHoverPaintsNoButtonZero) {
  Skin();
  Send(WM_MOUSEHOVER);
  SendAt(WM_MOUSEMOVE, kCloseAt);
  Tick();  // the fade-in is under way, the fade-out slot still empty
  proc_.Clear();
  Send(WM_MOUSELEAVE);
  EXPECT_TRUE(proc_.buttonPaints.empty());
  EXPECT_EQ(Record().fadeIn.button, 0) << "the unfinished fade-in is dropped";
  EXPECT_EQ(Record().fadeOut.button, 3);
  EXPECT_EQ(SeenOf(WM_MOUSELEAVE).size(), 1u);
}

TEST_F(FrameProcTest, ReleasingClicksTheButtonLastFoundUnderThePointer) {
  Skin();
  struct Case {
    const char* name;
    int hovered;
    POINT release;
    bool titleButtonsShown;
    std::vector<int> actions;
  };
  const Case cases[] = {
      {"over close", 3, kCloseAt, true, {3}},
      {"over no button", 0, kCloseAt, true, {}},
      {"beyond the buttons", 4, kCloseAt, true, {}},
      {"title buttons hidden", 2, kMaximizeAt, false, {}},
      // The button found last is no longer under the pointer (the press went elsewhere).
      {"close found last, released far from it", 3, {60, 100}, true, {}},
      {"close found last, released on maximize", 3, kMaximizeAt, true, {}},
  };
  for (const Case& c : cases) {
    Record().titleButtonsShown = c.titleButtonsShown;
    proc_.hoveredButton = c.hovered;
    proc_.Clear();
    SendAt(WM_LBUTTONUP, c.release);
    EXPECT_EQ(proc_.actions, c.actions) << c.name;
  }

  // Press and release on the maximize button.
  Record().titleButtonsShown = 1;
  proc_.Clear();
  SendAt(WM_LBUTTONDOWN, kMaximizeAt);
  SendAt(WM_LBUTTONUP, kMaximizeAt);
  EXPECT_EQ(proc_.buttonPaints, (std::vector<Paint>{{2, true, 0}}));
  EXPECT_EQ(proc_.actions, std::vector<int>{2});
  EXPECT_EQ(SeenOf(WM_LBUTTONUP).size(), 7u) << "every release goes on";
}

TEST_F(FrameProcTest, DoubleClickingTheTitleBarOfASizableWindowWorksTheMaximizeButton) {
  struct Case {
    const char* name;
    runtime::CountedArray<skin::TitleButton> buttons;
    bool sizable;
    int y;
    std::vector<int> actions;
  };
  const runtime::ByteSet glyph = SolidPng(26, 18, 0x808080);
  const Case cases[] = {
      {"sizable", StandardButtons(), true, 20, {2}},
      {"at the title bar's last row", StandardButtons(), true, kTitleHeight, {2}},
      {"below the title bar", StandardButtons(), true, kTitleHeight + 1, {}},
      {"not sizable", StandardButtons(), false, 20, {}},
      {"no maximize button", {MakeButton(skin::TitleButtonKind::Close, glyph)}, true, 20, {}},
  };
  for (const Case& c : cases) {
    Skin(c.buttons);
    Record().sizable = c.sizable;
    Send(WM_LBUTTONDBLCLK, 0, MAKELPARAM(100, c.y));
    EXPECT_EQ(proc_.actions, c.actions) << c.name;
    EXPECT_EQ(SeenOf(WM_LBUTTONDBLCLK).size(), 1u) << c.name;
  }
}

// --- Painting and the window flags ---

TEST_F(FrameProcTest, PaintComposesWhenNeededAndOtherwisePresentsTheBackBuffer) {
  Skin();
  struct Case {
    const char* name;
    bool needsFullRepaint, minimized, releaseBackBuffer;
    std::vector<bool> framePaints;
    int presents;
  };
  const Case cases[] = {
      {"full repaint", true, false, false, {true}, 0},
      {"back buffer current", false, false, false, {}, 1},
      {"minimized", true, true, false, {}, 0},
      {"never composed", false, false, true, {true}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.releaseBackBuffer) ReleaseFrame(Record());
    Record().needsFullRepaint = c.needsFullRepaint;
    Record().minimized = c.minimized;
    proc_.Clear();
    SeenMessages().clear();
    EXPECT_EQ(Send(WM_PAINT), 0);
    EXPECT_EQ(proc_.framePaints, c.framePaints);
    EXPECT_EQ(proc_.presents, c.presents);
    EXPECT_EQ(Record().needsFullRepaint, c.framePaints.empty() ? c.needsFullRepaint : false);
    EXPECT_TRUE(SeenOf(WM_PAINT).empty()) << "WM_PAINT went on";
  }
  // What was painted reaches the window.
  Record().minimized = 0;
  Record().needsFullRepaint = 1;
  Send(WM_PAINT);
  EXPECT_EQ(Screen().At(150, 100), Buffer().At(150, 100));
}

// A present clips the children out from the places it keeps, taking them anew after a child is
// moved, sized, hidden, shown, made transparent or opaque, created (announced by WM_PARENTNOTIFY or
// not) or destroyed: after each change its pixels, alpha included, are those of clipping the
// children as they stand now, and it leaves no GDI object behind.
TEST_F(FrameProcTest, APresentClipsTheChildrenAsTheyStandAfterEachChange) {
  Skin();
  const HWND moving = Child(window_, 20, 40, 40, 30);
  const HWND hidden = Child(window_, 80, 40, 40, 30, "BUTTON", 0);
  const HWND clear = Child(window_, 140, 40, 40, 30);
  HWND made = nullptr;
  struct Step {
    const char* change;
    std::function<void()> apply;
  };
  const Step steps[] = {
      {"nothing", [] {}},
      {"moved", [&] { SetWindowPos(moving, nullptr, 30, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
      {"sized", [&] { SetWindowPos(moving, nullptr, 0, 0, 70, 50, SWP_NOMOVE | SWP_NOZORDER); }},
      {"shown", [&] { ShowWindow(hidden, SW_SHOWNA); }},
      {"hidden", [&] { ShowWindow(moving, SW_HIDE); }},
      {"made transparent", [&] { SetWindowLongPtrA(clear, GWL_EXSTYLE, WS_EX_TRANSPARENT); }},
      {"made opaque", [&] { SetWindowLongPtrA(clear, GWL_EXSTYLE, 0); }},
      {"created", [&] { made = Child(window_, 200, 120, 50, 40, "STATIC"); }},
      {"destroyed", [&] { DestroyWindow(hidden); }},
      {"created and moved at once",
       [&] {
         DestroyWindow(made);
         made = Child(window_, 10, 150, 30, 20, "STATIC");
       }},
      {"created without telling its parent",
       [&] {
         Window("STATIC", WS_CHILD | WS_VISIBLE, 250, 20, 40, 30, window_, WS_EX_NOPARENTNOTIFY);
       }},
  };
  constexpr uint32_t kUnpainted = 0x11223344;
  const auto surface = [] {
    auto target = std::make_unique<test_support::DibSurface>(300, 200);
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 300; ++x) target->SetPixel(x, y, kUnpainted);
    }
    return target;
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    const auto expected = surface();
    skin::ExcludeChildWindows(window_, expected->Dc());
    BitBlt(expected->Dc(), 0, 0, 300, 200, Record().backBufferDc, 0, 0, SRCCOPY);
    const auto presented = surface();
    const int live = LiveGdiObjects();
    for (int round = 0; round < 2; ++round) {  // taken anew, then as kept
      skin::PresentFrame(index_, presented->Dc());
      SelectClipRgn(presented->Dc(), nullptr);
    }
    EXPECT_EQ(LiveGdiObjects(), live);
    int differing = 0, unpainted = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 300; ++x) {
        differing += presented->Pixel(x, y) != expected->Pixel(x, y);
        unpainted += expected->Pixel(x, y) == kUnpainted;
      }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(unpainted, 0) << "some child is clipped out";
  }
}

TEST_F(FrameProcTest, EraseBackgroundReturnsOneWithoutReachingThePreviousProcedure) {
  Skin();
  const skin::ScopedWindowDc dc(window_);
  SetBkMode(dc.Get(), OPAQUE);
  EXPECT_EQ(Send(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.Get())), 1);
  EXPECT_EQ(GetBkMode(dc.Get()), TRANSPARENT);
  EXPECT_TRUE(SeenOf(WM_ERASEBKGND).empty());
}

TEST_F(FrameProcTest, ShowingComposesTheFrameUnlessTheWindowComesBackFromMinimized) {
  Skin();
  struct Case {
    const char* name;
    WPARAM shown;
    bool minimized;
    std::vector<bool> framePaints;
    bool minimizedAfter;
  };
  const Case cases[] = {
      {"shown", TRUE, false, {true}, false},
      {"restored from minimized", TRUE, true, {}, false},
      {"hidden", FALSE, true, {}, true},
  };
  for (const Case& c : cases) {
    Record().minimized = c.minimized;
    proc_.Clear();
    SeenMessages().clear();
    Send(WM_SHOWWINDOW, c.shown);
    EXPECT_EQ(proc_.framePaints, c.framePaints) << c.name;
    EXPECT_EQ(Record().minimized, c.minimizedAfter) << c.name;
    EXPECT_EQ(SeenOf(WM_SHOWWINDOW).size(), 1u) << c.name;
  }
}

TEST_F(FrameProcTest, OnlyTheFirstSizeOfAllSkinnedWindowsKeepsTheComposedFrame) {
  Skin();
  skin::FirstSizePending = 1;
  Record().needsFullRepaint = 1;
  Record().hoveredTitleButton = 2;
  Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
  EXPECT_EQ(Record().needsFullRepaint, 0);
  EXPECT_EQ(skin::FirstSizePending, 0);
  EXPECT_EQ(Record().hoveredTitleButton, 0);

  Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
  EXPECT_EQ(Record().needsFullRepaint, 1);
  EXPECT_EQ(SeenOf(WM_SIZE).size(), 2u);
}

TEST_F(FrameProcTest, SystemCommandsSetTheWindowFlags) {
  Skin();
  struct Case {
    const char* name;
    WPARAM command;
    int maximizedBefore, minimizedBefore;
    int maximized, minimized, needsFullRepaint;
  };
  const Case cases[] = {
      {"maximize", SC_MAXIMIZE, 0, 0, 1, 0, 1},
      {"maximize by a caption double-click", SC_MAXIMIZE | 2, 0, 0, 1, 0, 1},
      {"restore", SC_RESTORE, 1, 1, 1, 0, 1},
      {"minimize", SC_MINIMIZE, 0, 0, 0, 1, 1},
      {"close", SC_CLOSE, 0, 1, 0, 1, 0},
  };
  for (const Case& c : cases) {
    Record().maximized = c.maximizedBefore;
    Record().minimized = c.minimizedBefore;
    Record().needsFullRepaint = 0;
    SeenMessages().clear();
    Send(WM_SYSCOMMAND, c.command);
    EXPECT_EQ(Record().maximized, c.maximized) << c.name;
    EXPECT_EQ(Record().minimized, c.minimized) << c.name;
    EXPECT_EQ(Record().needsFullRepaint, c.needsFullRepaint) << c.name;
    ASSERT_EQ(SeenOf(WM_SYSCOMMAND).size(), 1u) << c.name;
    EXPECT_EQ(SeenOf(WM_SYSCOMMAND)[0].wParam, c.command) << c.name;
  }
  Record().minimized = 1;
  Send(WM_QUERYOPEN);
  EXPECT_EQ(Record().minimized, 0);
}

TEST_F(FrameProcTest, NewTextRepaintsTheCaptionAndANullTextClearsIt) {
  Skin();
  SetWindowTextA(window_, "old");
  EXPECT_EQ(proc_.captions, std::vector<std::optional<runtime::Text>>{runtime::Text("old")});
  proc_.Clear();
  Send(WM_SETTEXT, 0, 0);
  EXPECT_EQ(proc_.captions, std::vector<std::optional<runtime::Text>>{runtime::Text()});
  EXPECT_EQ(GetWindowTextLengthA(window_), 0) << "WM_SETTEXT went on";

  proc_.Clear();
  Record().captionText = 0;
  SetWindowTextA(window_, "hidden caption");
  EXPECT_TRUE(proc_.captions.empty());
}

TEST_F(FrameProcTest, MessagesWithoutWorkHereGoOnWithTheirResult) {
  Skin();
  EXPECT_EQ(Send(kProbe, 7, 9), kProbeAnswer);
  const UINT passedOn[] = {WM_QUIT,    WM_DESTROY, WM_MOVE,    WM_MOUSEWHEEL,
                           WM_VSCROLL, WM_HSCROLL, WM_NCPAINT, WM_NCACTIVATE};
  for (UINT message : passedOn) {
    SeenMessages().clear();
    Send(message, 1, 0);
    EXPECT_EQ(SeenOf(message).size(), 1u) << "message " << message;
  }
  // WM_QUIT leaves GDI+ running for the windows that still paint.
  Record().needsFullRepaint = 1;
  EXPECT_EQ(Compose().At(150, 100), kBackground);
}

// --- Tracking sizes and the work area ---

// A taskbar standing at the left edge of the primary monitor, as tall as the screen. Its height is
// no measure of the room left below it: only the monitor's work area tells where a window may go.
class WorkAreaTest : public FrameProcTest {
 protected:
  void SetUp() override {
    FrameProcTest::SetUp();
    WNDCLASSA taskbarClass{};
    taskbarClass.lpfnWndProc = DefWindowProcA;
    taskbarClass.hInstance = GetModuleHandleA(nullptr);
    taskbarClass.lpszClassName = "Shell_TrayWnd";
    RegisterClassA(&taskbarClass);
    taskbar_ = CreateWindowExA(WS_EX_TOOLWINDOW, "Shell_TrayWnd", nullptr, WS_POPUP, 0, 0, 60,
                               GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    ASSERT_EQ(FindWindowA("Shell_TrayWnd", nullptr), taskbar_);
  }
  void TearDown() override {
    DestroyWindow(taskbar_);
    FrameProcTest::TearDown();
  }

  static MONITORINFO MonitorOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
    return info;
  }

 private:
  HWND taskbar_ = nullptr;
};

TEST_F(WorkAreaTest, AMaximizableWindowAsLargeAsItsMonitorIsFittedToTheWorkArea) {
  const HWND window = HiddenSkinnedWindow(true);
  const int recordIndex = skin::FindRecordIndex(window);
  const MONITORINFO monitor = MonitorOf(window);
  const RECT screen = monitor.rcMonitor, work = monitor.rcWork;
  const int screenWidth = screen.right - screen.left, screenHeight = screen.bottom - screen.top;
  struct Case {
    const char* name;
    bool maximizeButton;
    int width, height;
    RECT expected;
    bool fitted;
  };
  // Each case changes the window's size, so that each brings a WM_WINDOWPOSCHANGED.
  const Case cases[] = {
      {"one pixel narrower", true, screenWidth - 1, screenHeight,
       {0, 0, screenWidth - 1, screenHeight}, false},
      {"the monitor's size", true, screenWidth, screenHeight, work, true},
      {"one pixel lower", true, screenWidth, screenHeight - 1,
       {0, 0, screenWidth, screenHeight - 1}, false},
      {"no maximize button", false, screenWidth, screenHeight,
       {0, 0, screenWidth, screenHeight}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    skin::WindowRegistry[recordIndex].maximizeButton = c.maximizeButton;
    skin::WindowRegistry[recordIndex].maximized = 0;
    SetWindowPos(window, nullptr, 0, 0, c.width, c.height, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT now{};
    GetWindowRect(window, &now);
    EXPECT_TRUE(EqualRect(&now, &c.expected))
        << now.left << "," << now.top << "," << now.right << "," << now.bottom;
    EXPECT_EQ(skin::WindowRegistry[recordIndex].maximized, c.fitted);
    // The title buttons follow the new width.
    EXPECT_EQ(skin::WindowRegistry[recordIndex].buttonStripX,
              now.right - now.left - skin::WindowRegistry[recordIndex].buttonStripWidth + 1);
  }
  DestroyWindow(window);
}

// The same fitting on a monitor beside, left of or above the primary one, with the taskbar on each
// side: the window lands on that monitor's work area, not the primary's.
TEST_F(WorkAreaTest, AWindowOnAnyMonitorIsFittedToThatMonitorsWorkArea) {
  const HWND window = HiddenSkinnedWindow(true);
  const int recordIndex = skin::FindRecordIndex(window);
  const struct {
    const char* name;
    RECT monitor, work;
  } cases[] = {
      {"right of the primary, taskbar below", {1280, 0, 2304, 768}, {1280, 0, 2304, 728}},
      {"right of the primary, taskbar right", {1280, 0, 2304, 768}, {1280, 0, 2244, 768}},
      {"left of the primary, taskbar left", {-1024, 0, 0, 768}, {-964, 0, 0, 768}},
      {"above the primary, taskbar above", {0, -900, 1440, 0}, {0, -860, 1440, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    proc_.monitor =
        MONITORINFO{.cbSize = sizeof(MONITORINFO), .rcMonitor = c.monitor, .rcWork = c.work};
    skin::WindowRegistry[recordIndex].maximized = 0;
    // As the system maximizes a window without a caption: the whole monitor.
    SetWindowPos(window, nullptr, c.monitor.left, c.monitor.top, c.monitor.right - c.monitor.left,
                 c.monitor.bottom - c.monitor.top, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT now{};
    GetWindowRect(window, &now);
    EXPECT_TRUE(EqualRect(&now, &c.work))
        << now.left << "," << now.top << "," << now.right << "," << now.bottom;
    EXPECT_EQ(skin::WindowRegistry[recordIndex].maximized, 1);

    MINMAXINFO info{};
    SendMessageA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMaxTrackSize.x, c.work.right - c.work.left);
    EXPECT_EQ(info.ptMaxTrackSize.y, c.work.bottom - c.work.top);
    SetWindowPos(window, nullptr, 0, 0, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  proc_.monitor.reset();
  DestroyWindow(window);
}

TEST_F(WorkAreaTest, TrackingSizesComeFromTheRecordOrTheMonitorsWorkArea) {
  Skin();
  const RECT work = MonitorOf(window_).rcWork;
  for (int maximized : {0, 1}) {
    Record().maximized = maximized;
    MINMAXINFO info{};
    SeenMessages().clear();
    Send(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 200);
    EXPECT_EQ(info.ptMinTrackSize.y, 150);
    EXPECT_EQ(info.ptMaxTrackSize.x, maximized ? work.right - work.left : 640);
    EXPECT_EQ(info.ptMaxTrackSize.y, maximized ? work.bottom - work.top : 480);
    EXPECT_EQ(SeenOf(WM_GETMINMAXINFO).size(), 1u);
  }
}

// --- Child controls ---

class ControlTest : public FrameProcTest {
 protected:
  void SetUp() override {
    FrameProcTest::SetUp();
    Skin();
    skin::ControlVeilGiven = 1;
  }

  // The control's background brush and its bitmap, deleted and forgotten.
  static void DropBrush(HWND control) {
    DeleteObject(RemovePropA(control, skin::property::Kj_dxjb));
    DeleteObject(RemovePropA(control, skin::property::Kj_wtjb));
  }

  LRESULT SendFrom(UINT message, HWND control) {
    const skin::ScopedWindowDc dc(control);
    return Send(message, reinterpret_cast<WPARAM>(dc.Get()), reinterpret_cast<LPARAM>(control));
  }
};

TEST_F(ControlTest, EditsAndStaticsGetTheVeiledBackgroundAsAPatternBrush) {
  const HWND edit = Child(window_, 20, 60, 120, 24, "EDIT", WS_VISIBLE | WS_BORDER);
  SetPropA(edit, skin::property::Kj_Ztys,
           reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(RGB(0, 0, 255))));
  const skin::ScopedWindowDc dc(edit);
  const auto brush = reinterpret_cast<HBRUSH>(Send(
      WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.Get()), reinterpret_cast<LPARAM>(edit)));
  EXPECT_TRUE(SeenOf(WM_CTLCOLOREDIT).empty());
  ASSERT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
  EXPECT_EQ(GetPropA(edit, skin::property::Kj_dxjb), brush);
  EXPECT_EQ(GetObjectType(GetPropA(edit, skin::property::Kj_wtjb)), static_cast<DWORD>(OBJ_BITMAP));
  EXPECT_EQ(GetTextColor(dc.Get()), RGB(0, 0, 255));
  EXPECT_EQ(GetBkMode(dc.Get()), TRANSPARENT);

  // The brush is the frame under the edit's client area, veiled white at ControlVeilAlpha.
  RECT client{};
  GetClientRect(edit, &client);
  POINT origin{0, 0};
  MapWindowPoints(edit, window_, &origin, 1);
  paint_test::Picture filled(client.right, client.bottom, [](int, int) { return 0; });
  FillRect(filled.Dc(), &client, brush);
  const Pixels painted = Pixels::Of(filled.Dc());
  const Pixels frame = Buffer();
  for (POINT p : {POINT{5, 5}, POINT{client.right - 3, client.bottom - 3}}) {
    EXPECT_TRUE(Near(painted.At(p.x, p.y),
                     Blend(frame.At(origin.x + p.x, origin.y + p.y), 0xFFFFFF, 160), 4))
        << "at " << p.x << "," << p.y;
  }
  DropBrush(edit);

  const HWND label = Child(window_, 20, 100, 80, 16, "STATIC");
  EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(SendFrom(WM_CTLCOLORSTATIC, label))),
            static_cast<DWORD>(OBJ_BRUSH));
  EXPECT_EQ(GetObjectType(GetPropA(label, skin::property::Kj_wtjb)),
            static_cast<DWORD>(OBJ_BITMAP));
  DropBrush(label);
}

TEST_F(ControlTest, ButtonsAndListBoxesGetTheHollowBrush) {
  const HWND button = Child(window_, 20, 60, 80, 24, "BUTTON", WS_VISIBLE | BS_CHECKBOX);
  const HWND list = Child(window_, 120, 60, 80, 60, "LISTBOX");
  const HGDIOBJ hollow = GetStockObject(NULL_BRUSH);
  EXPECT_EQ(SendFrom(WM_CTLCOLORBTN, button), reinterpret_cast<LRESULT>(hollow));
  EXPECT_EQ(GetPropA(button, skin::property::Kj_dxjb), hollow);
  EXPECT_EQ(SendFrom(WM_CTLCOLORLISTBOX, list), reinterpret_cast<LRESULT>(hollow));
  EXPECT_TRUE(SeenOf(WM_CTLCOLORBTN).empty());
  EXPECT_TRUE(SeenOf(WM_CTLCOLORLISTBOX).empty());

  // A pattern brush given before is deleted with its bitmap when the hollow brush replaces it.
  SendFrom(WM_CTLCOLORSTATIC, button);
  ASSERT_EQ(GetObjectType(GetPropA(button, skin::property::Kj_wtjb)),
            static_cast<DWORD>(OBJ_BITMAP));
  SendFrom(WM_CTLCOLORBTN, button);
  EXPECT_EQ(GetPropA(button, skin::property::Kj_wtjb), nullptr);
}

TEST_F(ControlTest, ControlColoursGoOnWhenTheFrameDoesNotAnswerThem) {
  const HWND edit = Child(window_, 20, 60, 120, 24, "EDIT");
  const HWND combo = Child(window_, 20, 100, 120, 100, "COMBOBOX", WS_VISIBLE | CBS_DROPDOWN);
  const HWND comboEdit = FindWindowExA(combo, nullptr, "Edit", nullptr);
  ASSERT_NE(comboEdit, nullptr);
  const HWND ownerDrawList =
      Child(window_, 160, 60, 80, 60, "LISTBOX", WS_VISIBLE | LBS_OWNERDRAWFIXED);
  const HWND label = Child(window_, 160, 130, 80, 16, "STATIC");
  struct Case {
    const char* name;
    UINT message;
    HWND control;
    int skinControls, veilGiven;
  };
  const Case cases[] = {
      {"edit without a veil", WM_CTLCOLOREDIT, edit, 1, 0},
      {"edit with controls unskinned", WM_CTLCOLOREDIT, edit, 0, 1},
      {"edit of a combo box", WM_CTLCOLOREDIT, comboEdit, 1, 1},
      {"static without a veil", WM_CTLCOLORSTATIC, label, 1, 0},
      {"static with controls unskinned", WM_CTLCOLORSTATIC, label, 0, 1},
      {"owner-drawn list box", WM_CTLCOLORLISTBOX, ownerDrawList, 1, 1},
      {"not a list box", WM_CTLCOLORLISTBOX, label, 1, 1},
      {"button without a veil", WM_CTLCOLORBTN, label, 1, 0},
      {"scroll bar", WM_CTLCOLORSCROLLBAR, label, 1, 1},
  };
  for (const Case& c : cases) {
    skin::SkinControls = c.skinControls;
    skin::ControlVeilGiven = c.veilGiven;
    SeenMessages().clear();
    SendFrom(c.message, c.control);
    EXPECT_EQ(SeenOf(c.message).size(), 1u) << c.name;
    EXPECT_EQ(GetPropA(c.control, skin::property::Kj_dxjb), nullptr) << c.name;
  }
}

TEST_F(ControlTest, RenewedBrushesReplaceTheOldOnesWithoutLeaking) {
  const HWND edit = Child(window_, 20, 60, 120, 24, "EDIT");
  const HWND button = Child(window_, 20, 100, 80, 24, "BUTTON", WS_VISIBLE | BS_CHECKBOX);
  auto round = [&] {
    SendFrom(WM_CTLCOLOREDIT, edit);
    SendFrom(WM_CTLCOLORSTATIC, button);
    SendFrom(WM_CTLCOLORBTN, button);
  };
  for (int i = 0; i < 3; ++i) round();
  const int before = LiveGdiObjects();
  for (int i = 0; i < 300; ++i) round();
  EXPECT_EQ(LiveGdiObjects(), before);
  DropBrush(edit);
}

// The shared window with a BS_OWNERDRAW button registered in its buttonList at position 1 as the
// button skin registers one, of the given kind.
class OwnerDrawTest : public ControlTest {
 protected:
  HWND OwnerDrawButton(skin::ButtonEntryKind kind) {
    const HWND button = Child(window_, 40, 80, 80, 24, "BUTTON", WS_VISIBLE | BS_OWNERDRAW);
    skin::ButtonEntry& entry = Record().buttonList[1];
    entry.window = button;
    entry.kind = kind;
    entry.caption = "OK";
    entry.fontFamily = "宋体";
    entry.fontSize = 12;
    SetPropA(button, skin::property::Hw_lbID, skin::PropertyValue(1));
    SetPropA(button, skin::property::Hw_FuID, skin::PropertyValue(index_));
    return button;
  }

  // How many pixels of an 80 x 24 item surface WM_DRAWITEM for `button` changed.
  int PaintedPixels(HWND button, UINT ctlType = ODT_BUTTON) {
    constexpr Rgb kMarker = 0x123456;
    paint_test::Picture surface(80, 24, [](int, int) { return kMarker; });
    DRAWITEMSTRUCT item{};
    item.CtlType = ctlType;
    item.hwndItem = button;
    item.hDC = surface.Dc();
    item.rcItem = {0, 0, 80, 24};
    item.itemAction = ODA_DRAWENTIRE;
    Send(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
    const Pixels pixels = Pixels::Of(surface.Dc());
    int changed = 0;
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 80; ++x) changed += pixels.At(x, y) != kMarker;
    }
    return changed;
  }
};

TEST_F(OwnerDrawTest, ARegisteredPushButtonGetsItsFacePainted) {
  for (const skin::ButtonEntryKind kind :
       {skin::ButtonEntryKind::PushButton, skin::ButtonEntryKind::FlatPictureButton,
        skin::ButtonEntryKind::PictureButton}) {
    const HWND button = OwnerDrawButton(kind);
    const int shown = static_cast<int>(kind);
    EXPECT_GT(PaintedPixels(button), 80 * 24 / 2) << "kind " << shown;
    EXPECT_EQ(PaintedPixels(button, ODT_LISTBOX), 0) << "kind " << shown;
  }
  // Check boxes and radio buttons paint themselves.
  EXPECT_EQ(PaintedPixels(OwnerDrawButton(skin::ButtonEntryKind::RadioButton)), 0);
  EXPECT_EQ(SeenOf(WM_DRAWITEM).size(), 7u) << "WM_DRAWITEM goes on";
}

TEST_F(OwnerDrawTest, ButtonsTheSkinDidNotInstallAreLeftToTheApplication) {
  // The application's own owner-drawn button, as every button is while SkinControls is 0.
  const HWND own = Child(window_, 40, 120, 80, 24, "BUTTON", WS_VISIBLE | BS_OWNERDRAW);
  EXPECT_EQ(PaintedPixels(own), 0);

  // Properties that do not lead to this very button in this record's list.
  const HWND button = OwnerDrawButton(skin::ButtonEntryKind::PushButton);
  struct Case {
    const char* name;
    int position, record;
  };
  const Case cases[] = {
      {"position past the list", 2, index_},
      {"another record", 1, index_ + 1},
  };
  for (const Case& c : cases) {
    SetPropA(button, skin::property::Hw_lbID, skin::PropertyValue(c.position));
    SetPropA(button, skin::property::Hw_FuID, skin::PropertyValue(c.record));
    EXPECT_EQ(PaintedPixels(button), 0) << c.name;
  }
  SetPropA(button, skin::property::Hw_lbID, skin::PropertyValue(1));
  SetPropA(button, skin::property::Hw_FuID, skin::PropertyValue(index_));
  SetPropA(own, skin::property::Hw_lbID,
           skin::PropertyValue(1));  // the entry is the other button's
  SetPropA(own, skin::property::Hw_FuID, skin::PropertyValue(index_));
  EXPECT_EQ(PaintedPixels(own), 0) << "another button's entry";
  EXPECT_EQ(SeenOf(WM_DRAWITEM).size(), 4u);
}

TEST_F(ControlTest, NotificationsThatChangeAControlsLookRepaintItsBackground) {
  const HWND edit = Child(window_, 20, 40, 120, 24, "EDIT");
  const HWND list = Child(window_, 20, 70, 120, 60, "LISTBOX");
  const HWND combo = Child(window_, 150, 40, 120, 100, "COMBOBOX", WS_VISIBLE | CBS_DROPDOWNLIST);
  struct Case {
    HWND control;
    WORD code;
    bool repainted;
  };
  const Case cases[] = {
      {edit, EN_CHANGE, true},       {edit, EN_UPDATE, true},        {edit, EN_HSCROLL, true},
      {edit, EN_VSCROLL, true},      {edit, EN_SETFOCUS, false},     {list, LBN_SELCHANGE, true},
      {list, LBN_SELCANCEL, true},   {list, LBN_DBLCLK, false},      {combo, CBN_SELCHANGE, true},
      {combo, CBN_KILLFOCUS, true},  {combo, CBN_DROPDOWN, false},
  };
  for (int veil : {1, 0}) {
    skin::ControlVeilGiven = veil;
    for (const Case& c : cases) {
      ValidateRect(c.control, nullptr);
      Send(WM_COMMAND, MAKEWPARAM(1, c.code), reinterpret_cast<LPARAM>(c.control));
      EXPECT_EQ(GetUpdateRect(c.control, nullptr, FALSE) != 0, c.repainted && veil)
          << "code " << c.code << ", veil " << veil;
    }
  }

  // A tree view's expanding and expanded items, whatever the veil.
  for (const auto& [code, repainted] : {std::pair{TVN_ITEMEXPANDINGA, true},
                                        std::pair{TVN_ITEMEXPANDEDA, true},
                                        std::pair{static_cast<UINT>(NM_CLICK), false}}) {
    ValidateRect(list, nullptr);
    NMHDR header{list, 1, code};
    Send(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(GetUpdateRect(list, nullptr, FALSE) != 0, repainted) << "notification " << code;
  }
  EXPECT_EQ(SeenOf(WM_COMMAND).size(), 22u);
  EXPECT_EQ(SeenOf(WM_NOTIFY).size(), 3u);
}

// --- Deactivation ---

TEST_F(FrameProcTest, LosingActivationTrimsMemoryOnAThreadOfItsOwn) {
  Skin();
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string windir = std::string(temp) + "qmproc" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(windir.c_str(), nullptr);
  char old[MAX_PATH] = {};
  const bool hadWindir = GetEnvironmentVariableA("windir", old, MAX_PATH) > 0;
  SetEnvironmentVariableA("windir", windir.c_str());
  const std::string tool = windir + "\\empty.exe";
  ASSERT_EQ(skin::TrimToolPath(), tool);
  auto waitFor = [](auto done) { return test_support::WaitFor(done, 10000); };
  auto toolWritten = [&] { return GetFileAttributesA(tool.c_str()) != INVALID_FILE_ATTRIBUTES; };

  Send(WM_ACTIVATEAPP, TRUE);
  // A window being closed is hidden before the activation leaves it.
  SendMessageA(HiddenSkinnedWindow(), WM_ACTIVATEAPP, FALSE, 0);
  // A trimming started by either would have written the tool by the time it ends.
  skin::WaitForTrimmings(10000);
  EXPECT_FALSE(toolWritten()) << "trimmed on activation or while closing";

  Send(WM_ACTIVATEAPP, FALSE);
  EXPECT_TRUE(waitFor(toolWritten)) << "not trimmed on deactivation";
  // The file can be deleted once the tool has run and ended.
  EXPECT_TRUE(waitFor([&] { return DeleteFileA(tool.c_str()) != 0 || !toolWritten(); }));
  EXPECT_EQ(SeenOf(WM_ACTIVATEAPP).size(), 3u);

  SetEnvironmentVariableA("windir", hadWindir ? old : nullptr);
  RemoveDirectoryA(windir.c_str());
}

// --- Forgetting destroyed windows ---

TEST_F(FrameProcTest, DestroyingOneOfTwoWindowsRenumbersTheOtherAndItsControls) {
  const HWND first = HiddenSkinnedWindow();
  const HWND second = HiddenSkinnedWindow();
  ASSERT_EQ(skin::PropertyInt(second, skin::property::Hw_lbID), 2);
  skin::SkinWindowRecord& record = skin::WindowRegistry[2];
  const HWND button = CreateWindowExA(0, "BUTTON", "", WS_CHILD, 0, 0, 10, 10, second, nullptr,
                                      nullptr, nullptr);
  const HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 20, 10, 10, second, nullptr,
                                    nullptr, nullptr);
  const HWND keyed = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 40, 10, 10, second, nullptr,
                                     nullptr, nullptr);
  record.buttonList[1].window = button;
  record.editList[1].window = edit;
  record.colourKeyList[1].window = keyed;
  for (HWND control : {button, edit}) {
    SetPropA(control, skin::property::Hw_FuID, skin::PropertyValue(2));
  }
  SetPropA(keyed, skin::property::Kj_FuID, skin::PropertyValue(2));

  DestroyWindow(first);
  ASSERT_EQ(skin::WindowRegistry.Count(), 1);
  EXPECT_EQ(skin::WindowRegistry[1].window, second);
  EXPECT_EQ(skin::PropertyInt(second, skin::property::Hw_lbID), 1);
  EXPECT_EQ(skin::PropertyInt(button, skin::property::Hw_FuID), 1);
  EXPECT_EQ(skin::PropertyInt(edit, skin::property::Hw_FuID), 1);
  EXPECT_EQ(skin::PropertyInt(keyed, skin::property::Kj_FuID), 1);
  // The messages that came after the record had gone went on to the previous procedure.
  EXPECT_EQ(SeenOf(WM_NCDESTROY).size(), 1u);
  EXPECT_EQ(SeenOf(WM_TIMER).size(), 1u);
  EXPECT_EQ(SeenOf(WM_MOUSEMOVE).size(), 1u);

  DestroyWindow(second);
  EXPECT_EQ(skin::WindowRegistry.Count(), 0);
}

TEST_F(FrameProcTest, AWindowWithoutItsRecordHasItsMessagesPassedOn) {
  const HWND window = HiddenSkinnedWindow();
  const HWND other = HiddenSkinnedWindow();
  struct Case {
    const char* name;
    std::optional<int> index;  // Hw_lbID; none: removed
  };
  const Case cases[] = {
      {"no Hw_lbID", std::nullopt},
      {"past the registry", 3},
      {"another window's record", 2},
  };
  for (const Case& c : cases) {
    if (c.index) {
      SetPropA(window, skin::property::Hw_lbID, skin::PropertyValue(*c.index));
    } else {
      RemovePropA(window, skin::property::Hw_lbID);
    }
    SeenMessages().clear();
    const skin::ScopedWindowDc dc(window);
    EXPECT_EQ(CallWindowProcA(proc_.FrameProcedure(), window, kProbe, 0, 0), kProbeAnswer)
        << c.name;
    EXPECT_NE(CallWindowProcA(proc_.FrameProcedure(), window, WM_ERASEBKGND,
                              reinterpret_cast<WPARAM>(dc.Get()), 0),
              1)
        << c.name << ": answered as a skinned window";
    CallWindowProcA(proc_.FrameProcedure(), window, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    CallWindowProcA(proc_.FrameProcedure(), window, WM_TIMER, reinterpret_cast<WPARAM>(window), 0);
    EXPECT_EQ(SeenMessages().size(), 4u) << c.name;
  }
  SetPropA(window, skin::property::Hw_lbID, skin::PropertyValue(1));
  DestroyWindow(other);
  DestroyWindow(window);
  EXPECT_EQ(skin::WindowRegistry.Count(), 0);
}

TEST_F(FrameProcTest, SkinningAndDestroyingWindowsLeavesNoGdiObjectsBehind) {
  skin::ControlVeilGiven = 1;
  // A window with a push button, an edit and a label, skinned, composed, its controls answered
  // and painted, its fade timer running, then destroyed.
  auto cycle = [&] {
    const HWND window = CreateWindowExA(0, TestWindowClass(), "cycle",
                                        WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, 0, 300,
                                        200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    auto child = [window](const char* className, DWORD style, int y) {
      return CreateWindowExA(0, className, "OK", WS_CHILD | WS_VISIBLE | style, 20, y, 80, 24,
                             window, nullptr, nullptr, nullptr);
    };
    const HWND button = child("BUTTON", BS_PUSHBUTTON, 40);
    const HWND edit = child("EDIT", 0, 70);
    const HWND label = child("STATIC", 0, 100);
    proc_.SkinWindow(window);
    SendMessageA(window, WM_PAINT, 0, 0);
    SendMessageA(window, WM_CTLCOLOREDIT, 0, reinterpret_cast<LPARAM>(edit));
    SendMessageA(window, WM_CTLCOLORSTATIC, 0, reinterpret_cast<LPARAM>(label));
    {
      const skin::ScopedWindowDc dc(button);
      DRAWITEMSTRUCT item{ODT_BUTTON, 0, 0, ODA_DRAWENTIRE, 0, button, dc.Get(), {0, 0, 80, 24}, 0};
      SendMessageA(window, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
    }
    SendMessageA(window, WM_MOUSEHOVER, 0, 0);
    SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(kCloseAt.x, kCloseAt.y));  // fade timer
    SendMessageA(window, WM_TIMER, reinterpret_cast<WPARAM>(window), 0);
    DestroyWindow(window);
  };
  for (int i = 0; i < 3; ++i) cycle();
  const int before = LiveGdiObjects();
  for (int i = 0; i < 200; ++i) cycle();
  EXPECT_EQ(LiveGdiObjects(), before);
  EXPECT_EQ(skin::WindowRegistry.Count(), 0);
}

}  // namespace
