// The input storm: the generator, the events, the settling after each, the checks, the resource
// readings, and the child process that runs it all.
#include "tests/storm/storm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/text.h"
#include "runtime/unique_handle.h"
#include "skin/core/property_names.h"
#include "skin/core/registry.h"
#include "skin/paint/memory_dc_table.h"
#include "tests/support/child_run.h"
#include "tests/support/gdi_objects.h"
#include "tests/support/pointer.h"
#include "tests/support/pump.h"
#include "tests/support/window_lists.h"

namespace storm {

namespace {

// ---- the child process and its progress ----

// Names the shared progress block of a storm process; set for the child only.
constexpr char kProgressVariable[] = "QUIZMOOR_STORM_PROGRESS";

// What the storm process does now, kept in memory shared with the test program that started it,
// so that the event it died at can be reported.
struct Progress {
  uint64_t seed;
  LONG event;  // 1-based; 0 before the first
  LONG kind;
  char phase[40];
};

struct Unmap {
  void operator()(Progress* view) const { UnmapViewOfFile(view); }
};

// A progress block: its mapping and the view of it.
class SharedProgress {
 public:
  SharedProgress() = default;  // none
  // The block named `name`, made when `create`, else opened; Get() is null when that fails.
  SharedProgress(const char* name, bool create) {
    mapping_ = runtime::UniqueHandle(
        create ? CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                    sizeof(Progress), name)
               : OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, name));
    if (mapping_) {
      view_.reset(static_cast<Progress*>(
          MapViewOfFile(mapping_.Get(), FILE_MAP_ALL_ACCESS, 0, 0, sizeof(Progress))));
    }
  }
  [[nodiscard]] Progress* Get() const { return view_.get(); }

 private:
  runtime::UniqueHandle mapping_;
  std::unique_ptr<Progress, Unmap> view_;
};

// The storm process's view of the block its test program made; null outside a storm process.
Progress* OwnProgress() {
  static const SharedProgress progress = [] {
    char name[96] = "";
    const DWORD length = GetEnvironmentVariableA(kProgressVariable, name, sizeof name);
    return length && length < sizeof name ? SharedProgress(name, false) : SharedProgress();
  }();
  return progress.Get();
}

void NoteEvent(uint64_t seed, int number, EventKind kind) {
  if (Progress* progress = OwnProgress()) {
    progress->seed = seed;
    progress->kind = static_cast<LONG>(kind);
    InterlockedExchange(&progress->event, number);
  }
}

// Under wine with no window manager, hiding a window that X is told a manager looks after waits two
// seconds for a withdrawal nobody announces, and every dismissed message box would cost that. For
// its life, wine leaves the windows of the program `exeName` unmanaged (the program's own settings
// key): that changes how X maps them, nothing that the program sees.
class UnmanagedWindows {
 public:
  explicit UnmanagedWindows(const std::string& exeName)
      : key_("Software\\Wine\\AppDefaults\\" + exeName + "\\X11 Driver") {
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    if (!ntdll || !GetProcAddress(ntdll, "wine_get_version")) return;
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS) {
      return;
    }
    set_ = RegSetValueExA(key, "Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>("N"), 2) ==
           ERROR_SUCCESS;
    RegCloseKey(key);
  }
  UnmanagedWindows(const UnmanagedWindows&) = delete;
  UnmanagedWindows& operator=(const UnmanagedWindows&) = delete;
  ~UnmanagedWindows() {
    if (set_) RegDeleteKeyValueA(HKEY_CURRENT_USER, key_.c_str(), "Managed");
  }

 private:
  const std::string key_;
  bool set_ = false;
};

std::string SeedLine(uint64_t seed) {
  char line[96];
  std::snprintf(line, sizeof line, "%s=%" PRIu64, kSeedVariable, seed);
  return line;
}

// ---- real input ----

void SendKeys(std::initializer_list<std::pair<WORD, bool>> strokes) {  // key, released
  std::vector<INPUT> inputs;
  for (const auto& [key, released] : strokes) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = released ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(input);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Keys a storm presses: none that opens the system menu or closes a window (no Alt, no F10).
constexpr WORD kKeys[] = {VK_TAB,  VK_RETURN, VK_SPACE, VK_ESCAPE, VK_LEFT, VK_RIGHT, VK_UP,
                          VK_DOWN, VK_HOME,   VK_END,   VK_PRIOR,  VK_NEXT, VK_BACK,  VK_DELETE,
                          VK_F4,   'A',       'Q',      'Z',       '1',     '7'};

// Where events are aimed, with their weights.
enum class Zone { kNearControl, kAnywhere, kTitleBar, kTitleButtons, kEdge, kStatusBar, kOutside };
struct ZoneWeight {
  Zone zone;
  int weight;
};
constexpr ZoneWeight kZones[] = {{Zone::kNearControl, 45}, {Zone::kAnywhere, 14},
                                 {Zone::kTitleBar, 12},    {Zone::kTitleButtons, 8},
                                 {Zone::kEdge, 8},         {Zone::kStatusBar, 10},
                                 {Zone::kOutside, 3}};

struct KindWeight {
  EventKind kind;
  int weight;
};
constexpr KindWeight kKinds[] = {{EventKind::kMove, 38},      {EventKind::kClick, 18},
                                 {EventKind::kDoubleClick, 5}, {EventKind::kTitleDrag, 3},
                                 {EventKind::kEdgeDrag, 3},    {EventKind::kControlDrag, 6},
                                 {EventKind::kKey, 18},        {EventKind::kWheel, 9}};

template <typename Weighted, size_t n>
const Weighted& Pick(Random& random, const Weighted (&table)[n]) {
  int total = 0;
  for (const Weighted& entry : table) total += entry.weight;
  int roll = random.Below(total);
  for (const Weighted& entry : table) {
    if (roll < entry.weight) return entry;
    roll -= entry.weight;
  }
  return table[n - 1];
}

bool Inside(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
         point.y < rect.bottom;
}

// ---- message boxes ----

// The message boxes on screen of `thread`.
std::vector<HWND> MessageBoxesOf(DWORD thread) {
  std::vector<HWND> boxes;
  for (const HWND window : test_support::ThreadWindows(thread)) {
    if (IsWindowVisible(window) && test_support::ClassOf(window) == "#32770") boxes.push_back(window);
  }
  return boxes;
}

// Answers the box with OK and waits until it has gone.
void Dismiss(HWND box) {
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(box, WM_COMMAND, IDOK, 0, SMTO_NORMAL, 5000, &answer);
  const ULONGLONG until = GetTickCount64() + 5000;
  while (IsWindow(box) && IsWindowVisible(box) && GetTickCount64() < until) Sleep(1);
}

// ---- the probe: a message-only window on the window's thread ----

// The storm's thread has its checks run on the window's thread, which owns what they read, between
// two of its messages; asks it whether input still waits in its queue; and has it bring the window
// to the foreground, where the keys go.
constexpr UINT kRunCheck = WM_APP + 1;   // wParam: the check; lParam: the string for its answer
constexpr UINT kToForeground = WM_APP + 2;  // wParam: the window
constexpr UINT kInputWaiting = WM_APP + 3;  // answers whether input waits in the thread's queue
constexpr UINT kFadesRunning = WM_APP + 4;  // wParam: the window; answers whether a title fade runs
// wParam: the window; lParam: the Resources to fill. Answers 0 and reads nothing while messages
// other than timers wait in the thread's queue: a paint or a focus change still to come holds
// objects (a DC's regions, a caret's bitmap) that it lets go of before the thread is idle.
constexpr UINT kReadResources = WM_APP + 5;
constexpr char kProbeClass[] = "QuizmoorStormProbe";

// The process's GDI objects and memory DCs, read on the thread of `window`.
Resources ReadResources(HWND window) {
  Resources resources;
  resources.gdiObjects = test_support::LiveGdiObjects();
  for (DWORD kind = OBJ_PEN; kind <= OBJ_COLORSPACE; ++kind) {
    if (const int count = test_support::LiveGdiObjects(kind)) {
      resources.gdiKinds += std::to_string(kind) + ":" + std::to_string(count) + " ";
    }
  }
  const HGDIOBJ hollow = GetStockObject(NULL_BRUSH);
  for (const HWND control : test_support::ChildWindows(window)) {
    const HANDLE brush = GetPropA(control, skin::property::Kj_dxjb);
    resources.keptBackgrounds +=
        (brush && brush != hollow) + (GetPropA(control, skin::property::Kj_wtjb) != nullptr);
  }
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  resources.caretBitmap = GetGUIThreadInfo(GetCurrentThreadId(), &thread) && thread.hwndCaret;
  resources.memoryDcs = skin::MemoryDcTable.Count();
  return resources;
}

LRESULT CALLBACK ProbeProc(HWND probe, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kRunCheck:
      *reinterpret_cast<std::string*>(lParam) =
          (*reinterpret_cast<const std::function<std::string()>*>(wParam))();
      return 1;
    case kToForeground:
      SetForegroundWindow(reinterpret_cast<HWND>(wParam));
      return 1;
    case kInputWaiting:
      return HIWORD(GetQueueStatus(QS_INPUT)) != 0 ? 1 : 0;
    case kFadesRunning: {
      const int index = skin::FindRecordIndex(reinterpret_cast<HWND>(wParam));
      if (!index) return 0;
      const skin::SkinWindowRecord& record = skin::WindowRegistry[index];
      return record.fadeIn.button != 0 || record.fadeOut.button != 0 ? 1 : 0;
    }
    case kReadResources:
      if (HIWORD(GetQueueStatus(QS_ALLINPUT & ~QS_TIMER)) != 0) return 0;
      *reinterpret_cast<Resources*>(lParam) = ReadResources(reinterpret_cast<HWND>(wParam));
      return 1;
    default:
      return DefWindowProcA(probe, message, wParam, lParam);
  }
}

class Probe {
 public:
  Probe() {
    static const ATOM registered = [] {
      WNDCLASSA probeClass{};
      probeClass.lpfnWndProc = &ProbeProc;
      probeClass.hInstance = GetModuleHandleA(nullptr);
      probeClass.lpszClassName = kProbeClass;
      return RegisterClassA(&probeClass);
    }();
    if (registered) {
      window_ = CreateWindowExA(0, kProbeClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    }
  }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;
  ~Probe() {
    if (window_) DestroyWindow(window_);
  }
  [[nodiscard]] HWND Get() const { return window_; }

 private:
  HWND window_ = nullptr;
};

// ---- the storm's thread ----

class Driver {
 public:
  Driver(const Target& target, uint64_t seed, HWND probe, Outcome& outcome)
      : target_(target), seed_(seed), random_(seed),
        windowThread_(GetWindowThreadProcessId(target.window, nullptr)), probe_(probe),
        outcome_(outcome) {
    const skin::SkinWindowRecord& record =
        skin::WindowRegistry[skin::FindRecordIndex(target.window)];
    titleBarHeight_ = record.titleBarHeight;
    statusBarHeight_ = record.statusBarHeight;
    strip_ = {record.buttonStripX, record.buttonStripY,
              record.buttonStripX + record.buttonStripWidth,
              record.buttonStripY + record.buttonStripHeight};
    for (const skin::TitleButton& button : record.titleButtons) {
      // A press must stay off the buttons that close or minimize the window, and those the target
      // names.
      const auto& keptOff = target.titleButtonsKeptOff;
      if (button.kind != skin::TitleButtonKind::Close &&
          button.kind != skin::TitleButtonKind::Minimize &&
          std::find(keptOff.begin(), keptOff.end(), button.tip) == keptOff.end()) {
        continue;
      }
      const gdip::RectF& r = button.rect;
      keepOff_.push_back({static_cast<LONG>(r.X) - 4, static_cast<LONG>(r.Y) - 4,
                          static_cast<LONG>(r.X + r.Width) + 4,
                          static_cast<LONG>(r.Y + r.Height) + 4});
    }
    GetWindowRect(target.window, &home_);
  }

  void Run() {
    if (!Settle()) return Fail("the window's thread does not answer before the storm");
    GrowWindowDcCache(target_.window);
    for (event_ = 1; event_ <= target_.events; ++event_) {
      const EventKind kind = Pick(random_, kKinds).kind;
      NoteEvent(seed_, event_, kind);
      kind_ = kind;
      ++outcome_.summary.events[static_cast<int>(kind)];
      Fire(kind);
      if (!AfterEvent()) return;
      if (event_ == target_.warmUp) outcome_.afterWarmUp = Quiet();
    }
    event_ = target_.events;
    outcome_.atEnd = Quiet();
  }

 private:
  // The system keeps window DCs in a cache that grows, by a DC and its clip region, only when every
  // cached DC is in use at once (so under wine): its size is the deepest nesting of window DCs so
  // far, and it never shrinks. Grown at once past any nesting the window's painting reaches, it
  // stays as it is, and the objects of the process can be counted exactly.
  static void GrowWindowDcCache(HWND window) {
    constexpr int kNesting = 24;
    std::vector<HDC> held;
    for (int i = 0; i < kNesting; ++i) held.push_back(GetDC(window));
    for (const HDC dc : held) ReleaseDC(window, dc);
  }

  void Fail(const std::string& what) {
    if (!outcome_.failure.empty()) return;
    char where[96];
    std::snprintf(where, sizeof where, "event %d (%s): ", event_, KindName(kind_));
    outcome_.failure = where + what;
  }

  // ---- geometry, in the window's client coordinates ----

  RECT Client() const {
    RECT client{};
    GetClientRect(target_.window, &client);
    return client;
  }

  POINT ToScreen(POINT point) const {
    ClientToScreen(target_.window, &point);
    return point;
  }

  bool KeptOff(POINT client) const {
    for (const RECT& rect : keepOff_) {
      if (Inside(rect, client)) return true;
    }
    return false;
  }

  // The visible controls of the window, nested ones too.
  std::vector<HWND> Controls() const {
    std::vector<HWND> controls;
    for (const HWND child : test_support::ChildWindows(target_.window)) {
      if (IsWindowVisible(child)) controls.push_back(child);
    }
    return controls;
  }

  POINT InRect(const RECT& rect) {
    return {random_.Between(rect.left, rect.right - 1), random_.Between(rect.top, rect.bottom - 1)};
  }

  // A point of `zone`, in client coordinates.
  POINT AimAt(Zone zone) {
    const RECT client = Client();
    const int w = client.right, h = client.bottom;
    switch (zone) {
      case Zone::kNearControl: {
        const std::vector<HWND> controls = Controls();
        if (controls.empty()) break;
        RECT rect{};
        GetWindowRect(controls[random_.Below(static_cast<int>(controls.size()))], &rect);
        MapWindowPoints(HWND_DESKTOP, target_.window, reinterpret_cast<POINT*>(&rect), 2);
        InflateRect(&rect, 6, 6);
        return InRect(rect);
      }
      case Zone::kAnywhere:
        break;
      case Zone::kTitleBar:
        return InRect({0, 0, w, titleBarHeight_});
      case Zone::kTitleButtons:
        return InRect({strip_.left - 2, strip_.top, strip_.right + 1, strip_.bottom + 1});
      case Zone::kEdge: {
        const int depth = random_.Between(0, 3);
        switch (random_.Below(4)) {
          case 0: return {depth, random_.Below(h)};
          case 1: return {w - 1 - depth, random_.Below(h)};
          case 2: return {random_.Below(w), depth};
          default: return {random_.Below(w), h - 1 - depth};
        }
      }
      case Zone::kStatusBar:
        return InRect({0, h - statusBarHeight_, w, h});
      case Zone::kOutside: {
        const int away = random_.Between(1, 12);
        return random_.Chance(50) ? POINT{random_.Chance(50) ? -away : w - 1 + away, random_.Below(h)}
                                  : POINT{random_.Below(w), random_.Chance(50) ? -away : h - 1 + away};
      }
    }
    return InRect(client);
  }

  // A point for the pointer: any zone.
  POINT AimMove() { return AimAt(Pick(random_, kZones).zone); }

  // A point where a button may go down or up: inside the window and off the close and minimize
  // buttons. `zone` when given, else any zone.
  POINT AimPress(std::optional<Zone> zone = std::nullopt) {
    const RECT client = Client();
    for (int attempt = 0; attempt < 20; ++attempt) {
      Zone chosen = zone ? *zone : Pick(random_, kZones).zone;
      if (chosen == Zone::kOutside) chosen = Zone::kAnywhere;
      const POINT point = AimAt(chosen);
      if (Inside(client, point) && !KeptOff(point)) return point;
    }
    return {client.right / 4, titleBarHeight_ / 2};
  }

  void PointAt(POINT client) { test_support::MovePointer(ToScreen(client)); }

  // ---- the events ----

  void Fire(EventKind kind) {
    switch (kind) {
      case EventKind::kMove: return Move();
      case EventKind::kClick: return Click(1);
      case EventKind::kDoubleClick: return Click(2);
      case EventKind::kTitleDrag: return Drag(Zone::kTitleBar);
      case EventKind::kEdgeDrag: return Drag(Zone::kEdge);
      case EventKind::kControlDrag: return Drag(Zone::kNearControl);
      case EventKind::kKey: return Key();
      case EventKind::kWheel: return Wheel();
    }
  }

  // Straight to a point, or there along a short path.
  void Move() {
    const POINT to = AimMove();
    const int steps = random_.Chance(70) ? 1 : random_.Between(2, 4);
    POINT from{};
    GetCursorPos(&from);
    ScreenToClient(target_.window, &from);
    for (int step = 1; step <= steps; ++step) {
      PointAt({from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
    }
  }

  // The move and the presses go as one batch, delivered in order: the press lands where the
  // pointer went, never at its last place (which may be a title button).
  void Click(int clicks) {
    using test_support::PointerEvent;
    const POINT aim = AimPress();
    const INPUT move = test_support::MoveTo(ToScreen(aim));
    const INPUT down = PointerEvent(MOUSEEVENTF_LEFTDOWN), up = PointerEvent(MOUSEEVENTF_LEFTUP);
    if (clicks == 1) {
      test_support::SendPointer({move, down, up});
    } else {
      test_support::SendPointer({move, down, up, down, up});
    }
  }

  // Presses in `zone`, moves in a few steps, lets go: the window's own move loop runs for a press
  // on the title bar, so the window's thread is let settle after the press.
  void Drag(Zone zone) {
    const POINT from = AimPress(zone);
    POINT to = {from.x + random_.Between(-140, 140), from.y + random_.Between(-100, 100)};
    if (KeptOff(to)) to.y += 40;
    // The path is in screen coordinates from the press: a window dragged by its title bar moves
    // along under the pointer.
    const POINT press = ToScreen(from);
    test_support::SendPointer(
        {test_support::MoveTo(press), test_support::PointerEvent(MOUSEEVENTF_LEFTDOWN)});
    Settle();
    const int steps = random_.Between(2, 5);
    for (int step = 1; step <= steps; ++step) {
      test_support::MovePointer({press.x + (to.x - from.x) * step / steps,
                                 press.y + (to.y - from.y) * step / steps});
      Settle();
    }
    test_support::SendPointer({test_support::PointerEvent(MOUSEEVENTF_LEFTUP)});
  }

  void Key() {
    const WORD key = kKeys[random_.Below(static_cast<int>(std::size(kKeys)))];
    if (random_.Chance(20)) {
      SendKeys({{VK_SHIFT, false}, {key, false}, {key, true}, {VK_SHIFT, true}});
    } else {
      SendKeys({{key, false}, {key, true}});
    }
  }

  void Wheel() {
    const int notches = random_.Between(1, 3) * (random_.Chance(50) ? 1 : -1);
    test_support::SendPointer(
        {test_support::MoveTo(ToScreen(AimMove())),
         test_support::PointerEvent(MOUSEEVENTF_WHEEL, 0, 0, static_cast<DWORD>(notches * WHEEL_DELTA))});
  }

  // ---- after each event ----

  // Asks the window's thread, until it answers no, whether input still waits in its queue: what the
  // event started has then been handled (or a modal loop it opened runs and has taken it). Sent
  // messages are answered in any message loop, a modal one too.
  bool Settle() {
    const ULONGLONG until = GetTickCount64() + 2000;
    for (;;) {
      DWORD_PTR waiting = 0;
      if (!SendMessageTimeoutA(probe_, kInputWaiting, 0, 0, SMTO_NORMAL, 10000, &waiting)) {
        return false;
      }
      if (!waiting) return true;
      if (GetTickCount64() >= until) {
        ++outcome_.summary.unsettled;
        return true;
      }
      Sleep(0);
    }
  }

  // Keys go to the foreground window's thread: a window of another thread there (the desktop, once
  // the pointer pressed it) gives the foreground back to the window.
  void KeepForeground() {
    const HWND foreground = GetForegroundWindow();
    if (GetWindowThreadProcessId(foreground, nullptr) == windowThread_) return;
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(probe_, kToForeground, reinterpret_cast<WPARAM>(target_.window), 0,
                        SMTO_NORMAL, 10000, &answer);
    ++outcome_.summary.foregroundRestored;
  }

  // Dismisses the message boxes of the window's thread with OK, each one checked against the title
  // expected.
  void DismissMessageBoxes() {
    for (int round = 0; round < 5; ++round) {
      const std::vector<HWND> boxes = MessageBoxesOf(windowThread_);
      if (boxes.empty()) return;
      for (const HWND box : boxes) {
        const runtime::Text title = runtime::WindowText(box);
        if (!target_.messageBoxTitle || title != target_.messageBoxTitle) {
          Fail("a message box titled \"" + title + "\" came up");
        }
        Dismiss(box);
        ++outcome_.summary.messageBoxes;
      }
      Settle();
    }
  }

  // Settles, dismisses message boxes, brings the window back on screen and checks; false when the
  // storm must stop.
  bool AfterEvent() {
    if (!Settle()) {
      Fail("the window's thread does not answer");
      return false;
    }
    DismissMessageBoxes();
    if (!IsWindow(target_.window)) {
      Fail("the window was destroyed");
      return false;
    }
    if (IsIconic(target_.window)) {
      ShowWindow(target_.window, SW_RESTORE);
      ++outcome_.summary.restored;
      Settle();
    }
    RECT frame{};
    GetWindowRect(target_.window, &frame);
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (frame.left < screen.left || frame.top < screen.top || frame.right > screen.right ||
        frame.bottom > screen.bottom) {
      SetWindowPos(target_.window, nullptr, home_.left, home_.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      ++outcome_.summary.movedBack;
      Settle();
    }
    KeepForeground();
    if (skin::FindRecordIndex(target_.window) == 0) Fail("the window is no longer skinned");
    if (target_.check) {
      std::string wrong;
      DWORD_PTR answer = 0;
      if (!SendMessageTimeoutA(probe_, kRunCheck, reinterpret_cast<WPARAM>(&target_.check),
                               reinterpret_cast<LPARAM>(&wrong), SMTO_NORMAL, 10000, &answer)) {
        wrong = "the window's thread does not run the check";
      }
      if (!wrong.empty()) Fail(wrong);
    }
    return outcome_.failure.empty();
  }

  // The window quiet (pointer over its picture, pop-ups closed, fades over, no message box) and
  // the process's resources read.
  Resources Quiet() {
    SendKeys({{VK_ESCAPE, false}, {VK_ESCAPE, true}});
    PointAt({3, titleBarHeight_ / 2});
    Settle();
    // The title buttons' fades run their course.
    test_support::WaitFor([&] {
      DWORD_PTR running = 1;
      SendMessageTimeoutA(probe_, kFadesRunning, reinterpret_cast<WPARAM>(target_.window), 0,
                          SMTO_NORMAL, 10000, &running);
      return running == 0;
    }, 5000);
    Settle();
    DismissMessageBoxes();
    // Read on the window's thread between two of its messages, once it is idle: read from here,
    // the counts raced the thread's own painting and focus changes.
    Resources resources;
    const bool read = test_support::WaitFor(
        [&] {
          DWORD_PTR answer = 0;
          SendMessageTimeoutA(probe_, kReadResources, reinterpret_cast<WPARAM>(target_.window),
                              reinterpret_cast<LPARAM>(&resources), SMTO_NORMAL, 10000, &answer);
          return answer != 0;
        },
        5000);
    if (!read) Fail("the window's thread was never idle for a resource reading");
    return resources;
  }

  const Target& target_;
  const uint64_t seed_;
  Random random_;
  const DWORD windowThread_;
  const HWND probe_;
  Outcome& outcome_;
  int titleBarHeight_ = 0, statusBarHeight_ = 0;
  RECT strip_{};
  std::vector<RECT> keepOff_;  // close and minimize buttons, with a margin
  RECT home_{};
  int event_ = 0;
  EventKind kind_ = EventKind::kMove;
};

DWORD WINAPI Drive(void* driver) {
  static_cast<Driver*>(driver)->Run();
  return 0;
}

}  // namespace

uint64_t Random::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

const char* KindName(EventKind kind) {
  constexpr const char* kNames[kEventKinds] = {"move",       "click",        "double click",
                                               "title drag", "edge drag",    "control drag",
                                               "key",        "wheel"};
  return kNames[static_cast<int>(kind)];
}

uint64_t SeedOfThisRun() {
  char value[32] = "";
  const DWORD length = GetEnvironmentVariableA(kSeedVariable, value, sizeof value);
  if (length && length < sizeof value) return std::strtoull(value, nullptr, 10);
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return static_cast<uint64_t>(now.QuadPart) ^ (static_cast<uint64_t>(GetCurrentProcessId()) << 40);
}

bool InStormProcess() { return OwnProgress() != nullptr; }

void NotePhase(const char* phase) {
  if (Progress* progress = OwnProgress()) {
    std::snprintf(progress->phase, sizeof progress->phase, "%s", phase);
  }
}

void RunInStormProcess(DWORD milliseconds) {
  const uint64_t seed = SeedOfThisRun();
  std::printf("storm seed: %s (set it to repeat this run)\n", SeedLine(seed).c_str());
  std::fflush(stdout);

  char name[64];
  std::snprintf(name, sizeof name, "QuizmoorStorm-%lu-%llu", GetCurrentProcessId(),
                static_cast<unsigned long long>(GetTickCount64()));
  const SharedProgress progress(name, true);
  ASSERT_NE(progress.Get(), nullptr);
  std::snprintf(progress.Get()->phase, sizeof progress.Get()->phase, "starting");

  // Set for the storm process before it starts: its windows go unmanaged.
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  const std::string exePath = path;
  const UnmanagedWindows unmanaged(exePath.substr(exePath.find_last_of("\\/") + 1));

  SetEnvironmentVariableA(kProgressVariable, name);
  SetEnvironmentVariableA(kSeedVariable, std::to_string(seed).c_str());
  const test_support::ThisTestAlone run = test_support::StartThisTestAlone(true);
  SetEnvironmentVariableA(kProgressVariable, nullptr);
  ASSERT_TRUE(run.process) << run.command;
  const HANDLE process = run.process.Get();

  const bool ended = WaitForSingleObject(process, milliseconds) == WAIT_OBJECT_0;
  if (!ended) {
    TerminateProcess(process, 1);
    WaitForSingleObject(process, 10000);
  }
  DWORD exitCode = 0;
  GetExitCodeProcess(process, &exitCode);
  const Progress& last = *progress.Get();
  const LONG event = last.event;
  const std::string where = "at event " + std::to_string(event) +
                            (event ? std::string(" (") + KindName(static_cast<EventKind>(last.kind)) + ")"
                                   : std::string()) +
                            ", " + last.phase + "; repeat with " + SeedLine(seed);
  if (!ended) {
    ADD_FAILURE() << "the storm process hung " << where;
  } else if (exitCode == 1) {
    ADD_FAILURE() << "the storm process found faults (above) " << where;
  } else if (exitCode != 0) {
    ADD_FAILURE() << "the storm process died with exit code " << exitCode << " (0x" << std::hex
                  << exitCode << std::dec << ") " << where;
  }
}

Outcome Run(const Target& target, uint64_t seed) {
  NotePhase("storm");
  Outcome outcome;
  const Probe probe;
  if (!probe.Get()) {
    outcome.failure = "the probe window cannot be made";
    return outcome;
  }
  SetForegroundWindow(target.window);
  Driver driver(target, seed, probe.Get(), outcome);
  const runtime::UniqueHandle thread(CreateThread(nullptr, 0, &Drive, &driver, 0, nullptr));
  if (!thread) {
    outcome.failure = "the storm's thread does not start";
    return outcome;
  }
  // The window's messages run here until the storm is over; a quit message (the window gone) is
  // posted again for the program's own loop.
  std::optional<int> quit;
  const HANDLE waited = thread.Get();
  while (MsgWaitForMultipleObjects(1, &waited, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        quit = static_cast<int>(message.wParam);
        continue;
      }
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  if (quit) PostQuitMessage(*quit);
  NotePhase("after the storm");
  return outcome;
}

BoxDismisser::BoxDismisser(DWORD thread)
    : thread_(thread), stop_(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
      dismisser_(CreateThread(nullptr, 0, &DismissUntilStopped, this, 0, nullptr)) {}

BoxDismisser::~BoxDismisser() {
  SetEvent(stop_.Get());
  WaitForSingleObject(dismisser_.Get(), INFINITE);
}

DWORD WINAPI BoxDismisser::DismissUntilStopped(void* dismisser) {
  const auto& self = *static_cast<const BoxDismisser*>(dismisser);
  while (WaitForSingleObject(self.stop_.Get(), 20) == WAIT_TIMEOUT) {
    for (const HWND box : MessageBoxesOf(self.thread_)) Dismiss(box);
  }
  return 0;
}


int OwnGdiObjects(const Resources& resources) {
  return resources.gdiObjects - resources.keptBackgrounds - resources.caretBitmap;
}

std::string Describe(const Resources& resources) {
  return resources.gdiKinds + "(" + std::to_string(resources.keptBackgrounds) +
         " kept backgrounds, " + std::to_string(resources.caretBitmap) + " caret)";
}

std::string Describe(const Summary& summary) {
  std::string text = "events:";
  for (int kind = 0; kind < kEventKinds; ++kind) {
    text += std::string(" ") + KindName(static_cast<EventKind>(kind)) + " " +
            std::to_string(summary.events[kind]) + (kind + 1 < kEventKinds ? "," : "");
  }
  text += "\nmessage boxes dismissed: " + std::to_string(summary.messageBoxes) +
          "; restored from minimized: " + std::to_string(summary.restored) +
          "; moved back on screen: " + std::to_string(summary.movedBack) +
          "; foreground given back: " + std::to_string(summary.foregroundRestored) +
          "; events not settled in time: " + std::to_string(summary.unsettled);
  return text;
}

}  // namespace storm
