// The gallery program from outside: started as its own process, its window read back from the
// screen, closed in both ways a user closes it; and, on request, photographed at rest, under the
// pointer and with the focus in its controls.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "gallery/gallery_window.h"
#include "gdiplus/graphics.h"
#include "gdiplus/image.h"
#include "gdiplus/image_records.h"
#include "resources/pictures.h"
#include "runtime/environment.h"
#include "runtime/text.h"
#include "runtime/unique_handle.h"
#include "tests/gdiplus/gdiplus_fixture.h"

namespace {

using runtime::Text;

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

// Polls `condition` until it holds or `milliseconds` have passed.
bool WaitFor(const std::function<bool()>& condition, ULONGLONG milliseconds = 10000) {
  const ULONGLONG deadline = GetTickCount64() + milliseconds;
  while (!condition()) {
    if (GetTickCount64() > deadline) return false;
    Sleep(20);
  }
  return true;
}

Text ProgramBesideThisTest() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  const Text folder(path, length);
  return folder.substr(0, folder.find_last_of('\\') + 1) + "gallery.exe";
}

// The visible gallery window of process `pid`, or null.
HWND GalleryWindowOf(DWORD pid) {
  for (HWND window = FindWindowExA(nullptr, nullptr, gallery::kGalleryClass, nullptr); window;
       window = FindWindowExA(nullptr, window, gallery::kGalleryClass, nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == pid && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

// The screen's pixels (0x00RRGGBB) over a window's client area, as shown right now.
class ClientShot {
 public:
  explicit ClientShot(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    width_ = client.right;
    height_ = client.bottom;
    const DibSurface surface(width_, height_);
    HDC screen = GetDC(nullptr);
    BitBlt(surface.Dc(), 0, 0, width_, height_, screen, origin.x, origin.y, SRCCOPY);
    ReleaseDC(nullptr, screen);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) pixels_.push_back(surface.Pixel(x, y) & 0xFFFFFF);
    }
  }
  int Width() const { return width_; }
  int Height() const { return height_; }
  uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
};

bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift : {16, 8, 0}) {
    const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(difference) > tolerance) return false;
  }
  return true;
}

void SendMouseButton(DWORD down, DWORD up) {
  INPUT inputs[2]{};
  inputs[0].type = inputs[1].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = down;
  inputs[1].mi.dwFlags = up;
  SendInput(2, inputs, sizeof(INPUT));
}

// One running gallery.
class Gallery : public ::testing::Test {
 protected:
  void SetUp() override {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    const Text program = ProgramBesideThisTest();
    ASSERT_TRUE(CreateProcessA(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &info))
        << program;
    process_ = runtime::UniqueHandle(info.hProcess);
    const runtime::UniqueHandle thread(info.hThread);
    pid_ = info.dwProcessId;
    ASSERT_TRUE(WaitFor([&] { return (window_ = GalleryWindowOf(pid_)) != nullptr; }, 30000));
  }

  void TearDown() override {
    if (Running()) {
      TerminateProcess(process_.Get(), 1);
      WaitForSingleObject(process_.Get(), 10000);
    }
  }

  bool Running() { return WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT; }

  HWND Control(gallery::ControlId id) { return GetDlgItem(window_, id); }

  void PointAtClient(int x, int y) {
    POINT point{x, y};
    ClientToScreen(window_, &point);
    SetCursorPos(point.x, point.y);
  }
  // The pointer onto a point of `control`, in its window coordinates.
  static void PointAt(HWND control, int x, int y) {
    RECT rect{};
    GetWindowRect(control, &rect);
    SetCursorPos(rect.left + x, rect.top + y);
  }

  // After a closing request the program ends by itself, with exit code 0.
  void ExpectExitCodeZero() {
    ASSERT_TRUE(WaitFor([&] { return !Running(); }, 20000)) << "the gallery is still running";
    DWORD exitCode = 1;
    GetExitCodeProcess(process_.Get(), &exitCode);
    EXPECT_EQ(exitCode, 0u);
  }

  // The drawn close button, last of the title strip (main menu, minimize, close): 38 by 18 pixels,
  // one pixel below the top and one in from the client area's right edge.
  RECT CloseButton() {
    RECT client{};
    GetClientRect(window_, &client);
    return {client.right - 39, 1, client.right - 1, 19};
  }

  runtime::UniqueHandle process_;
  DWORD pid_ = 0;
  HWND window_ = nullptr;
};

TEST_F(Gallery, ShowsTheSkinnedWindowWithEveryControl) {
  EXPECT_EQ(runtime::WindowText(window_), gallery::kGalleryCaption);
  RECT client{};
  GetClientRect(window_, &client);
  EXPECT_EQ(client.right, gallery::kClientWidth);
  EXPECT_EQ(client.bottom, gallery::kClientHeight);
  for (int id = gallery::kSingleLineEdit; id <= gallery::kHardRadio; ++id) {
    const HWND control = Control(static_cast<gallery::ControlId>(id));
    EXPECT_TRUE(control && IsWindowVisible(control)) << "control " << id;
  }

  // The quiz's picture stretched over the client area, seen between the control groups and in the
  // title area away from the caption and the title buttons. The first paint may be on its way.
  DibSurface expected(client.right, client.bottom);
  {
    gdip::Bitmap picture;
    ASSERT_TRUE(picture.LoadFromBytes(runtime::ByteSet::FromLayout(resources::QuizBackgroundImage)));
    gdip::Graphics graphics;
    graphics.GdipCreateFromHDC(expected.Dc());
    graphics.DrawImageStretched(picture, 0, 0, client.right, client.bottom);
  }
  const POINT samples[] = {{420, 60}, {800, 90}, {242, 400}, {476, 250}, {710, 560}};
  const auto showsPicture = [&](const ClientShot& shot) {
    for (const POINT point : samples) {
      if (!Near(shot.At(point.x, point.y), expected.Pixel(point.x, point.y) & 0xFFFFFF, 24)) {
        return false;
      }
    }
    return true;
  };
  EXPECT_TRUE(WaitFor([&] { return showsPicture(ClientShot(window_)); }, 5000))
      << "the client area does not show the stretched picture";

  // The silver caption on its black halo, left of the title buttons.
  const ClientShot shot(window_);
  int silver = 0, black = 0;
  for (int y = 5; y < 30; ++y) {
    for (int x = 29; x < 250; ++x) {
      silver += Near(shot.At(x, y), 0xC0C0C0, 24);
      black += Near(shot.At(x, y), 0x000000, 24);
    }
  }
  EXPECT_GT(silver, 30) << "no silver caption";
  EXPECT_GT(black, 30) << "no black halo";
}

TEST_F(Gallery, ClosingByMessageEndsTheProgramWithExitCodeZero) {
  PostMessageA(window_, WM_CLOSE, 0, 0);
  ExpectExitCodeZero();
}

TEST_F(Gallery, TheDrawnCloseButtonEndsTheProgramWithExitCodeZero) {
  const RECT close = CloseButton();
  PointAtClient((close.left + close.right) / 2, (close.top + close.bottom) / 2);
  Sleep(100);
  SendMouseButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  ExpectExitCodeZero();
}

// Pictures of the gallery for the README, frame and all: at rest, with the pointer over several
// controls, with the focus in an edit and in a list. Written as gallery-*.png to the folder named
// by QUIZMOOR_SHOTS (skipped without it).
TEST_F(Gallery, Screenshots) {
  const Text folder = runtime::EnvironmentVariable("QUIZMOOR_SHOTS");
  if (folder.empty()) GTEST_SKIP() << "QUIZMOOR_SHOTS names no folder";
  const auto shoot = [&](const char* name) {
    Sleep(800);
    RECT frame{};
    GetWindowRect(window_, &frame);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const DibSurface copy(width, height);
    HDC screen = GetDC(nullptr);
    BitBlt(copy.Dc(), 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    gdip::Bitmap bitmap;
    bitmap.GdipCreateBitmapFromHBITMAP(static_cast<HBITMAP>(GetCurrentObject(copy.Dc(), OBJ_BITMAP)),
                                       nullptr);
    EXPECT_TRUE(bitmap.SaveToFile(folder + "\\gallery-" + name + ".png", gdip::kPngFormat)) << name;
  };
  const auto click = [&](gallery::ControlId id, int x, int y) {
    PointAt(Control(id), x, y);
    Sleep(100);
    SendMouseButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  };

  PointAtClient(420, 60);
  shoot("rest");
  struct Hover {
    const char* name;
    gallery::ControlId control;
    int x, y;
  };
  for (const Hover& hover : {Hover{"hover-list", gallery::kListBox, 60, 40},
                             Hover{"hover-trackbar", gallery::kHorizontalTrackbar, 120, 20},
                             Hover{"hover-header", gallery::kHeader, 110, 12},
                             Hover{"hover-combo", gallery::kDropDownListCombo, 100, 10}}) {
    PointAt(Control(hover.control), hover.x, hover.y);
    shoot(hover.name);
  }
  click(gallery::kSingleLineEdit, 150, 10);
  PointAtClient(420, 60);
  shoot("focus-edit");
  click(gallery::kListBox, 60, 40);
  PointAtClient(420, 60);
  shoot("focus-list");
}

}  // namespace
