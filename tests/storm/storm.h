// The input storm: seeded random real input (pointer moves, clicks, double clicks, drags, keys,
// wheel turns) aimed at one skinned window of this process, driven from a thread of its own while
// the window's thread runs its message loop; after every event the window's thread is let settle,
// message boxes are dismissed and the window's invariants are checked. The storm runs in a child
// process of the test program, so that a crash, a fatal runtime error or a hang is reported with the
// seed and the event it happened at.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "runtime/unique_handle.h"

namespace storm {

// The environment variable that fixes the seed of a run; without it the seed comes from the clock.
inline constexpr char kSeedVariable[] = "QUIZMOOR_STORM_SEED";

// A small generator whose sequence is the same on every system for one seed (splitmix64).
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  // 0 .. count - 1; count > 0.
  int Below(int count) { return static_cast<int>(Next() % static_cast<uint64_t>(count)); }
  // low .. high, both included.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Chance(int percent) { return Below(100) < percent; }

 private:
  uint64_t state_;
};

enum class EventKind { kMove, kClick, kDoubleClick, kTitleDrag, kEdgeDrag, kControlDrag, kKey, kWheel };
inline constexpr int kEventKinds = 8;
const char* KindName(EventKind kind);

// The counts a storm ends with.
struct Summary {
  std::array<int, kEventKinds> events{};
  int messageBoxes = 0;  // dismissed
  int restored = 0;      // the window was minimized and restored
  int movedBack = 0;     // a drag left the window partly off screen: moved back
  int foregroundRestored = 0;  // the window had lost the foreground (where keys go): given back
  int unsettled = 0;           // events after which input still waited after two seconds
};

// Resources of the process, read when the window is quiet.
struct Resources {
  int gdiObjects = 0;
  std::string gdiKinds;  // "kind:count" of each kind of GDI object alive, for a failure's message
  // Of those, the brushes and bitmaps the controls keep from their latest background answer
  // (Kj_dxjb, Kj_wtjb): a control holds them from its latest WM_CTLCOLOR* answer until the next, and
  // none while it has not asked or was answered with the hollow brush, so their number follows
  // which controls painted last.
  int keptBackgrounds = 0;
  // And the caret's bitmap, which the system makes while a control with the focus shows a caret
  // (an edit, say) and deletes when the caret goes: 1 or 0.
  int caretBitmap = 0;
  int memoryDcs = 0;
};

// What a storm aims at and checks.
struct Target {
  HWND window = nullptr;  // skinned, of the thread that calls Run
  int events = 0;
  int warmUp = 0;  // events before the resources are first read
  // The title every message box must have, or null when the window shows none.
  const char* messageBoxTitle = nullptr;
  // Run on the storm's thread after every event, the window's thread settled: what is wrong, or "".
  std::function<std::string()> check;
  // The tips of title buttons a press must stay off besides close and minimize: those that change
  // for good what the window holds, so that the readings before and after would not compare.
  std::vector<runtime::Text> titleButtonsKeptOff;
};

struct Outcome {
  Summary summary;
  std::string failure;  // the first thing found wrong, with its event; "" when none
  Resources afterWarmUp, atEnd;
};

// The seed of this run: kSeedVariable's value when it is set, else one made from the clock.
uint64_t SeedOfThisRun();

// Whether this process is the storm's child process (it runs the storm itself).
bool InStormProcess();

// In the test program: runs the current test again in a child process that runs the storm, after
// printing the seed in a line that repeats the run, and waits up to `milliseconds`. A child that
// dies (a crash, a fatal runtime error) or hangs is a failure naming the seed and the event number.
void RunInStormProcess(DWORD milliseconds);

// In the storm process: the storm over `target` with `seed`. Called on the window's thread, which
// runs its messages until the storm's thread is done.
Outcome Run(const Target& target, uint64_t seed);

// Dismisses the message boxes of `thread` as they come up, on a thread of its own, for its life:
// closing the quiz window shows one.
class BoxDismisser {
 public:
  explicit BoxDismisser(DWORD thread);
  BoxDismisser(const BoxDismisser&) = delete;
  BoxDismisser& operator=(const BoxDismisser&) = delete;
  ~BoxDismisser();

 private:
  static DWORD WINAPI DismissUntilStopped(void* dismisser);

  const DWORD thread_;
  const runtime::UniqueHandle stop_;
  const runtime::UniqueHandle dismisser_;
};

// One line per count of `summary`, for the test's output.
std::string Describe(const Summary& summary);

// The GDI objects of a reading that the skin and the program answer for: all of them but the
// controls' kept backgrounds and the caret's bitmap, whose numbers follow the state the storm
// leaves the controls in. Compared exactly between two quiet moments.
int OwnGdiObjects(const Resources& resources);

// The objects of a reading by kind, with the kept backgrounds and the caret, for a failure's message.
std::string Describe(const Resources& resources);

// Notes what the storm process does now (e.g. "closing"), for the report of a death.
void NotePhase(const char* phase);

}  // namespace storm
