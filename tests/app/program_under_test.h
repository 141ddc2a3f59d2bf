// Support of the end-to-end tests: a program of the build started as its own process, driven with
// real pointer input and read back from the screen.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "gdiplus/graphics.h"
#include "gdiplus/image.h"
#include "gdiplus/image_records.h"
#include "resources/pictures.h"
#include "runtime/dpi.h"
#include "runtime/text.h"
#include "runtime/unique_handle.h"
#include "tests/gdiplus/gdiplus_fixture.h"
#include "tests/support/job_reports.h"
#include "tests/support/keyboard.h"
#include "tests/support/log_pixels.h"
#include "tests/support/pixels.h"
#include "tests/support/pointer.h"
#include "tests/support/pump.h"

namespace program_under_test {

using test_support::ClientShot;
using test_support::WaitFor;
// Whether each channel of two 0x00RRGGBB pixels differs by a tolerance at the most (a bool, so
// that the tests can count matches).
inline constexpr auto& Near = test_support::ChannelsWithin;

// The program `exeName` in the folder of this test program.
inline runtime::Text ProgramBesideThisTest(const char* exeName) {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  const runtime::Text folder(path, length);
  return folder.substr(0, folder.find_last_of('\\') + 1) + exeName;
}

using test_support::ClickAt;
using test_support::MovePointer;
using test_support::MoveTo;
using test_support::PointerEvent;
using test_support::SendPointer;

// The middle of a window, on the screen.
inline POINT MiddleOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Waits until `window` shows the same pixels in two looks a fade step apart and more: its hover
// fades have run their course. Whether it settled within `milliseconds`.
inline bool WaitUntilSettled(HWND window, int milliseconds = 5000) {
  ClientShot last(window);
  return WaitFor([&] {
    const ULONGLONG next = GetTickCount64() + 60;
    while (GetTickCount64() < next) test_support::Pump(10);
    const ClientShot now(window);
    const bool same = now.Differences(last) == 0;
    last = now;
    return same;
  }, milliseconds);
}

// Whether the client area of `window` shows the quiz's background picture stretched over all of
// it, as GDI+ stretches it, at `samples`: points where nothing is drawn over the picture. The
// first paint may still be on its way: waits up to five seconds for it. Needs GDI+ started.
inline ::testing::AssertionResult ShowsStretchedPicture(HWND window, std::span<const POINT> samples) {
  RECT client{};
  GetClientRect(window, &client);
  const DibSurface expected(client.right, client.bottom);
  {
    gdip::Bitmap picture;
    if (!picture.LoadFromBytes(runtime::ByteSet::FromLayout(resources::QuizBackgroundImage))) {
      return ::testing::AssertionFailure() << "the background picture does not load";
    }
    gdip::Graphics graphics;
    graphics.GdipCreateFromHDC(expected.Dc());
    graphics.DrawImageStretched(picture, 0, 0, client.right, client.bottom);
  }
  const auto showsPicture = [&](const ClientShot& shot) {
    for (const POINT point : samples) {
      if (!Near(shot.At(point.x, point.y), expected.Colour(point.x, point.y), 24)) {
        return false;
      }
    }
    return true;
  };
  if (WaitFor([&] { return showsPicture(ClientShot(window)); }, 5000)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the client area does not show the stretched picture";
}

// Whether the caption area of `shot` (rows 5 to 29, columns 29 to `right` - 1: left of the title
// buttons) shows silver caption glyphs on a black halo: more than 30 pixels of each.
inline ::testing::AssertionResult ShowsSilverCaptionOnBlackHalo(const ClientShot& shot, int right) {
  int silver = 0, black = 0;
  for (int y = 5; y < 30; ++y) {
    for (int x = 29; x < right; ++x) {
      silver += Near(shot.At(x, y), 0xC0C0C0, 24);
      black += Near(shot.At(x, y), 0x000000, 24);
    }
  }
  if (silver > 30 && black > 30) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << (silver > 30 ? "" : "no silver caption; ")
                                       << (black > 30 ? "" : "no black halo; ") << silver
                                       << " silver and " << black << " black pixels";
}

// Writes the screen's pixels over `window`, frame and all, as a PNG file at `path`.
inline bool SaveWindowPicture(HWND window, const runtime::Text& path) {
  RECT frame{};
  GetWindowRect(window, &frame);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  const DibSurface copy(width, height);
  HDC screen = GetDC(nullptr);
  BitBlt(copy.Dc(), 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  gdip::Bitmap bitmap;
  bitmap.GdipCreateBitmapFromHBITMAP(static_cast<HBITMAP>(GetCurrentObject(copy.Dc(), OBJ_BITMAP)),
                                     nullptr);
  return bitmap.SaveToFile(path, gdip::kPngFormat);
}

// A test with a program of the build running as its own process; the program is ended at the end
// of the test if it has not ended by itself.
class ProgramTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (Running()) {
      TerminateProcess(process_.Get(), 1);
      WaitForSingleObject(process_.Get(), 10000);
    }
  }

  // Starts the program `exeName` beside this test with `arguments_`; call under
  // ASSERT_NO_FATAL_FAILURE. The caller then finds the program's window and sets `window_`.
  void Start(const char* exeName) {
    // The pointer starts in a corner of the screen, away from where the window opens: left where an
    // earlier test put it, it could light a title button before this test has looked.
    MovePointer({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    const runtime::Text program = ProgramBesideThisTest(exeName);
    std::string commandLine = "\"" + program + "\"" + (arguments_.empty() ? "" : " " + arguments_);
    // Started suspended and put in a job first, so that the job reports every process it starts.
    ASSERT_TRUE(CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                               CREATE_SUSPENDED, nullptr, nullptr, &startup, &info))
        << program << ": error " << GetLastError();
    process_ = runtime::UniqueHandle(info.hProcess);
    const runtime::UniqueHandle thread(info.hThread);
    pid_ = info.dwProcessId;
    ASSERT_TRUE(job_.Hold(process_.Get()));
    ResumeThread(thread.Get());
  }

  // The next report of the job about a process the program started (JOB_OBJECT_MSG_NEW_PROCESS,
  // JOB_OBJECT_MSG_EXIT_PROCESS, ...) within `milliseconds`, this thread's messages dispatched
  // meanwhile: the message and the process id, or {0, 0}.
  test_support::JobReport NextChildReport(int milliseconds) {
    const ULONGLONG until = GetTickCount64() + milliseconds;
    for (;;) {
      const test_support::JobReport report = job_.Next(10);
      if (report.pid != pid_ && (report.message == JOB_OBJECT_MSG_NEW_PROCESS ||
                                 report.message == JOB_OBJECT_MSG_EXIT_PROCESS ||
                                 report.message == JOB_OBJECT_MSG_ABNORMAL_EXIT_PROCESS)) {
        return report;
      }
      test_support::Pump(0);
      if (GetTickCount64() > until) return {};
    }
  }

  bool Running() { return WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT; }

  // How many processes started by the program are still running.
  int ChildrenRunning() { return job_.Running() - (Running() ? 1 : 0); }

  // Waits for the program to end by itself (after a closing request), then expects exit code 0.
  void ExpectEndsWithExitCodeZero() {
    ASSERT_TRUE(WaitFor([&] { return !Running(); }, 20000)) << "the program is still running";
    DWORD exitCode = 1;
    GetExitCodeProcess(process_.Get(), &exitCode);
    EXPECT_EQ(exitCode, 0u);
  }

  // Alt+F4 on the program's window, made active first.
  void PressAltF4() {
    SetForegroundWindow(window_);
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == window_; })) << "not active";
    test_support::PressChord({VK_MENU, VK_F4});
  }

  // A point of the program window's client area, on the screen.
  POINT OnScreen(int x, int y) {
    POINT point{x, y};
    ClientToScreen(window_, &point);
    return point;
  }

  // Moves the pointer to a point of the program window's client area.
  void PointAtClient(int x, int y) { MovePointer(OnScreen(x, y)); }

  // A click at a point of the program window's client area.
  void ClickAtClient(int x, int y) { ClickAt(OnScreen(x, y)); }

  std::string arguments_;  // the program's command line after its name
  runtime::UniqueHandle process_;
  test_support::JobReports job_;  // holds the program, so that it reports the processes it starts
  DWORD pid_ = 0;
  HWND window_ = nullptr;
};

// A test of `ProgramFixture` (a ProgramTest) whose program starts at the DPI of the test's
// parameter.
template <typename ProgramFixture>
class AtDpi : public ProgramFixture, public ::testing::WithParamInterface<UINT> {
 protected:
  void SetUp() override {
    const test_support::ScopedLogPixels dpi(this->GetParam());
    ProgramFixture::SetUp();  // the program has read its DPI once its window is there
  }
  // `value`, written for 96 DPI, at the program's DPI.
  int Scaled(int value) const { return runtime::Scaled(value, this->GetParam()); }
};

}  // namespace program_under_test
