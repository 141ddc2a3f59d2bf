// Start-up of quizmoor.exe as its own process: from CreateProcess to the first frame on the screen,
// with the skin and without it, and the peak working set the process has reached by then.
#include <windows.h>

#include <psapi.h>

#include <optional>
#include <string>

#include "bench/rows.h"
#include "gdiplus/graphics.h"
#include "gdiplus/image.h"
#include "gdiplus/native_wrapper.h"
#include "resources/pictures.h"
#include "runtime/program.h"
#include "runtime/unique_handle.h"

namespace bench {

namespace {

constexpr double kStartTimeoutMilliseconds = 30000;
// Points of the quiz's client area where nothing is drawn over the background on the opening
// screen (away from the caption, the controls, the title buttons and the status bar).
constexpr POINT kSamples[] = {{20, 130}, {340, 130}, {190, 140}, {60, 40}};
// How far a shown pixel may stray from the expected one in each channel (JPEG decoders and
// stretching differ a little; the empty screen and the plain window differ a lot).
constexpr int kPictureTolerance = 24;
constexpr int kPlainTolerance = 4;
constexpr double kBytesPerMiB = 1024.0 * 1024.0;

std::string ProgramBesideThis(const char* exeName) {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  const std::string folder(path, length);
  return folder.substr(0, folder.find_last_of('\\') + 1) + exeName;
}

struct FormSearch {
  DWORD pid;
  HWND found;
};

BOOL CALLBACK StopAtVisibleForm(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<FormSearch*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char className[64] = "";
  GetClassNameA(window, className, sizeof className);
  if (owner != search.pid || !IsWindowVisible(window) ||
      std::string(className) != runtime::kFormClass) {
    return TRUE;
  }
  search.found = window;
  return FALSE;
}

// The visible form window of process `pid`, or null.
HWND VisibleForm(DWORD pid) {
  FormSearch search{pid, nullptr};
  EnumWindows(&StopAtVisibleForm, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// What the first frame shows at the sample points: the quiz's background picture stretched over
// the client area (skinned), or the window's plain background colour (unskinned).
class FirstFrame {
 public:
  explicit FirstFrame(bool skinned) : skinned_(skinned) {}

  [[nodiscard]] bool ShownBy(HWND window) {
    const SIZE size = ClientSize(window);
    for (const POINT point : kSamples) {
      if (point.x >= size.cx || point.y >= size.cy) return false;
    }
    const test_support::ClientShot shot(window);
    for (const POINT point : kSamples) {
      const test_support::Rgb shown = shot.At(point.x, point.y);
      if (!skinned_) {
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        const uint32_t expected = GetRValue(face) << 16 | GetGValue(face) << 8 | GetBValue(face);
        if (!test_support::ChannelsWithin(shown, expected, kPlainTolerance)) return false;
      } else if (!test_support::ChannelsWithin(shown, Picture(size).Colour(point.x, point.y),
                                               kPictureTolerance)) {
        return false;
      }
    }
    return true;
  }

 private:
  // The picture stretched over a client area of `size`, drawn once for each size met.
  const DibSurface& Picture(SIZE size) {
    if (!picture_ || picture_->Width() != size.cx || picture_->Height() != size.cy) {
      picture_.emplace(size.cx, size.cy);
      gdip::Bitmap decoded;
      if (!decoded.LoadFromBytes(runtime::ByteSet::FromLayout(resources::QuizBackgroundImage))) {
        throw BenchError("the quiz's background picture does not decode");
      }
      gdip::Graphics graphics;
      graphics.GdipCreateFromHDC(picture_->Dc());
      graphics.DrawImageStretched(decoded, 0, 0, size.cx, size.cy);
    }
    return *picture_;
  }

  bool skinned_;
  std::optional<DibSurface> picture_;
};

// Ends the process when it goes, however the measurement ended.
class TerminatedWhenDone {
 public:
  explicit TerminatedWhenDone(HANDLE process) : process_(process) {}
  TerminatedWhenDone(const TerminatedWhenDone&) = delete;
  TerminatedWhenDone& operator=(const TerminatedWhenDone&) = delete;
  ~TerminatedWhenDone() {
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, 10000);
  }

 private:
  HANDLE process_;
};

struct StartUp {
  double milliseconds;
  double peakWorkingSetMiB;
};

// Starts quizmoor.exe (with "--no-skin" when not `skinned`), times it to its first frame on the
// screen, reads its peak working set and ends it. Closing the quiz would ask a question in a
// message box: it is terminated instead.
StartUp StartQuiz(bool skinned, FirstFrame& firstFrame) {
  const std::string program = ProgramBesideThis("quizmoor.exe");
  std::string commandLine = "\"" + program + "\"" + (skinned ? "" : " --no-skin");
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  const Stopwatch watch;
  if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &info)) {
    throw BenchError("could not start " + program);
  }
  const runtime::UniqueHandle process(info.hProcess);
  const runtime::UniqueHandle thread(info.hThread);
  const TerminatedWhenDone ending(process.Get());

  HWND window = nullptr;
  while (!window || !firstFrame.ShownBy(window)) {
    if (watch.Milliseconds() > kStartTimeoutMilliseconds ||
        WaitForSingleObject(process.Get(), 0) != WAIT_TIMEOUT) {
      throw BenchError(std::string("quizmoor.exe") + (skinned ? "" : " --no-skin") +
                       " showed no first frame");
    }
    if (!window) window = VisibleForm(info.dwProcessId);
    Sleep(1);
  }
  const double milliseconds = watch.Milliseconds();
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  const double peak = GetProcessMemoryInfo(process.Get(), &counters, sizeof counters)
                          ? static_cast<double>(counters.PeakWorkingSetSize) / kBytesPerMiB
                          : 0;
  return {milliseconds, peak};
}

}  // namespace

std::vector<Row> StartupRows(int runs) {
  // GDI+ for drawing the expected picture; the skin of this process has ended and shut its own down.
  const ULONG_PTR token = gdip::StartGdiplus();
  std::vector<double> skinnedTimes, plainTimes, skinnedPeaks, plainPeaks;
  {
    FirstFrame skinnedFrame(true), plainFrame(false);
    // The first start of each kind meets a cold file cache and is not counted. The two kinds
    // alternate, so that a slow spell of the machine touches both starts of a pair alike.
    for (int run = 0; run <= runs; ++run) {
      const StartUp skinned = StartQuiz(true, skinnedFrame);
      const StartUp plain = StartQuiz(false, plainFrame);
      if (run == 0) continue;
      skinnedTimes.push_back(skinned.milliseconds);
      skinnedPeaks.push_back(skinned.peakWorkingSetMiB);
      plainTimes.push_back(plain.milliseconds);
      plainPeaks.push_back(plain.peakWorkingSetMiB);
    }
  }
  gdip::StopGdiplus(token);
  return {
      PairedRow({"start-up of quizmoor.exe to its first composed frame", "ms",
                 "quizmoor.exe --no-skin to its painted window", 1.3},
                skinnedTimes, plainTimes),
      PairedRow({"peak working set of the running quiz (at its first frame)", "MiB",
                 "the unskinned quiz", 1.3},
                skinnedPeaks, plainPeaks),
  };
}

}  // namespace bench
